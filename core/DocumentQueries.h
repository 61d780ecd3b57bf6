#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/uUtility_eBelge.h"
#include "foundation/upMemoryData.h"
#include "foundation/upQuery.h"
#include "platform/db/Connection.h"

// Reading one document from the database: its header and item rows, the party and company rows, units,
// and the despatch advices and orders linked to it. The document module and its model builder read the
// rows; nothing else writes them.
namespace morvant::core {

class TDocumentQueries {
  public:
    // Builds the queries on Connection (owned by Owner, whose tag they report) and the line tax tables.
    TDocumentQueries(foundation::TQueryOwner* Owner, platform::db::Connection* Connection);
    TDocumentQueries(const TDocumentQueries&) = delete;
    TDocumentQueries& operator=(const TDocumentQueries&) = delete;

    // The connection the queries use; none once it is gone.
    platform::db::Connection* Connection() const { return qryTemp.GetConnection(); }

    // Empties the line tax tables for the next document.
    void ResetLineTaxes();
    // Opens the header and item rows of the receipt in the kind's views. A receipt without a header row
    // raises, naming the view and the receipt.
    void OpenReceipt(foundation::TDocumentType Kind, int ReceiptID);
    // Opens the party row of ActID in the current company.
    void OpenAct(int ActID);
    // Opens the current company's row.
    void OpenCompany();
    // Re-opens the despatch advices (invoices only) and orders linked to the current header row.
    void OpenLinks(foundation::TDocumentType Kind);
    // Forgets the units read for the previous document: within one build (one read transaction) a unit read
    // once is read from memory, lines that share it cost no statement.
    void ResetLookups();
    // The code of the company's unit UnitID; empty when there is none.
    std::string UnitCode(int UnitID);
    // The unit of the stock that the line's quantity selection names (its main unit for none, else the n-th
    // of the main unit and its two alternatives, the last one when there are fewer); none without units.
    std::optional<int> SelectedUnitID(int StockID, const std::string& QtySelect);
    // The company row's logo (COMPANYLOGO) and signature image (COMPANYSIGNLOGO) as Base64 with CR LF after
    // 76 characters; empty when there is none or it cannot be read.
    std::string CompanyLogoBase64();
    std::string CompanySignBase64();
    // Marks the receipt's item rows without an action code as stock lines, then reads the item rows again.
    void MarkStockItems(foundation::TDocumentType Kind, int ReceiptID);

    foundation::TupQuery& Header() { return qryBaslik; }
    const foundation::TupQuery& Header() const { return qryBaslik; }
    foundation::TupQuery& Items() { return qryDetay_; }
    foundation::TupQuery& Act() { return qryAct; }
    foundation::TupQuery& Company() { return qryCompany; }
    foundation::TupQuery& GlobalAddress() { return qryGlbAdres; }
    foundation::TupQuery& Unit() { return qryUnit; }
    foundation::TupQuery& UnitConversion() { return qryGetBirimCevrim; }
    foundation::TupQuery& LinkedDespatches() { return qryBagliIrsaliye; }
    foundation::TupQuery& LinkedOrders() { return qryBagliSiparisler; }
    foundation::TupMemoryData& LineVat() { return tmpSatirKdv; }
    foundation::TupMemoryData& LineSpecialTax() { return tmpSatirOTV; }
    foundation::TupMemoryData& LineWithholding() { return tmpSatirTevkifat; }

  private:
    void CreateQueries(platform::db::Connection* Connection);
    void CreateMemoryTables();

    foundation::TupQuery qryBaslik;
    foundation::TupQuery qryDetay_;
    foundation::TupQuery qryAct;
    foundation::TupQuery qryCompany;
    foundation::TupQuery qryGlbAdres;
    foundation::TupQuery qryUnit;
    foundation::TupQuery qryGetBirimCevrim;
    foundation::TupQuery qryBagliIrsaliye;
    foundation::TupQuery qryBagliSiparisler;
    foundation::TupQuery qryTemp;

    // The units read during this build: by company and unit, and the unit list of each company's stock.
    std::map<std::pair<int, int>, std::string> unitCodes_;
    std::map<std::pair<int, int>, std::vector<int>> stockUnits_;

    foundation::TupMemoryData tmpSatirKdv{"tmpSatirKdv"};
    foundation::TupMemoryData tmpSatirOTV{"tmpSatirOTV"};
    foundation::TupMemoryData tmpSatirTevkifat{"tmpSatirTevkifat"};
};

}  // namespace morvant::core
