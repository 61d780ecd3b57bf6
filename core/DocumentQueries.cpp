/*
 * Holds the queries and in-memory tables that read one document. OpenReceipt opens the header and
 * item rows from the kind's view. OpenAct and OpenCompany open the party and company rows, and
 * OpenLinks opens the despatch advices and orders linked to the header. The unit lookups cache
 * their answers per company until ResetLookups, which OpenReceipt calls first. OpenLinks reads
 * TRANSTYPE and RECEIPTID from the header row, so it needs OpenReceipt first, and the logo readers
 * need OpenCompany.
 */
#include "core/DocumentQueries.h"

#include <stdexcept>

#include "core/ServiceErrors.h"
#include "foundation/CompanyContext.h"
#include "foundation/FileUtils.h"
#include "foundation/LogFile.h"
#include "foundation/SqlLib.h"
#include "foundation/TextUtils.h"

namespace morvant::core {

using foundation::TDocumentType;
using foundation::TupQuery;
using platform::db::FieldType;

namespace {

// The lines (A) joined to their receipts (B), in the company.
const std::string kRowsOfTheCompany =
    "WHERE A.COMPANYID = B.COMPANYID\r\n"
    "AND A.CPERIODID = B.CPERIODID\r\n"
    "AND A.RECEIPTID = B.RECEIPTID\r\n"
    "AND  A.COMPANYID = @_CompID\r\n";

// The despatch advices of the document, which the orders query reads twice: for their kinds and their ids.
const std::string kDespatchesOfRoot = "FROM DELIVERYTRANS A, DELIVERY B\r\n" + kRowsOfTheCompany +
                                      "AND  A.CPERIODID  =@_Period\r\n"
                                      "AND A.ROOT = @_Root\r\n"
                                      "AND A.ROOTID = @_RootID\r\n";

// Closes before replacing the SQL, so the new statement's rows replace the open result; used where
// the text depends on the kind or receipt.
void Reopen(TupQuery& query, std::string sql) {
    query.Close();
    query.SetSQL(std::move(sql));
    query.Open();
}

}  // namespace

// Each query gets its name and Owner here. The connection and fixed SQL are set in CreateQueries,
// so the queries cannot open before the constructor body runs.
TDocumentQueries::TDocumentQueries(foundation::TQueryOwner* Owner, platform::db::Connection* Connection)
    : qryBaslik("qryBaslik", Owner),
      qryDetay_("qryDetay_", Owner),
      qryAct("qryAct", Owner),
      qryCompany("qryCompany", Owner),
      qryGlbAdres("qryGlbAdres", Owner),
      qryUnit("qryUnit", Owner),
      qryGetBirimCevrim("qryGetBirimCevrim", Owner),
      qryBagliIrsaliye("qryBagliIrsaliye", Owner),
      qryBagliSiparisler("qryBagliSiparisler", Owner),
      qryTemp("qryTemp", Owner) {
    CreateQueries(Connection);
    CreateMemoryTables();
}

void TDocumentQueries::CreateQueries(platform::db::Connection* Connection) {
    // qryTemp is given the connection as well, because Connection() reads it back from qryTemp.
    for (TupQuery* query : {&qryBaslik, &qryDetay_, &qryAct, &qryCompany, &qryGlbAdres, &qryUnit,
                            &qryGetBirimCevrim, &qryBagliIrsaliye, &qryBagliSiparisler, &qryTemp}) {
        query->SetConnection(Connection);
    }
    qryCompany.SetSQL("SELECT * FROM COMPANY WHERE COMPANYID = :CID");
    // The address must match the party (CARDID) and the company as well as the id.
    qryGlbAdres.SetSQL(
        "SELECT * FROM GLBADDRESS WHERE GLBADDRESSID = :GAID\r\n"
        "AND CARDID =:GACTID\r\n"
        "AND COMPANYID = :GCOMPID");
    qryUnit.SetSQL("SELECT UNITCODE FROM STOCKUNIT WHERE COMPANYID = :CID AND UNITID = :UID");
    // Returns the stock's main unit as ITEMNO 0, then at most two alternative units, ordered by
    // item number; SelectedUnitID relies on this order.
    qryGetBirimCevrim.SetSQL(
        "DECLARE\r\n"
        "  @COMPANYID INT,\r\n"
        "  @STOCKID INT \r\n"
        "\r\n"
        "SELECT @COMPANYID = :COMPANYID, @STOCKID = :STOCKID\r\n"
        "\r\n"
        "SELECT 0 ITEMNO, UNITID FROM STOCK\r\n"
        "WHERE COMPANYID=@COMPANYID\r\n"
        "AND STOCKID = @STOCKID  \r\n"
        "UNION ALL\r\n"
        "SELECT TOP 2 ITEMNO, UNITID FROM VE_STOCKUNITS\r\n"
        "WHERE COMPANYID=@COMPANYID\r\n"
        "AND STOCKID = @STOCKID  \r\n"
        "ORDER BY 1");
    // Lists the despatch advices whose lines name this document as ROOT (its TRANSTYPE) and ROOTID
    // (its RECEIPTID) in the current period. The parameters are copied into T-SQL variables, so
    // each is bound once but used in several clauses.
    qryBagliIrsaliye.SetSQL(
        "DECLARE \r\n"
        " @_CompID INT,\r\n"
        " @_Period INT,\r\n"
        " @_RootID INT,\r\n"
        " @_Root INT\r\n"
        "\r\n"
        "SELECT \r\n"
        " @_CompID = :CID,\r\n"
        " @_Period  = :CPID,\r\n"
        " @_Root = :ROOT,\r\n"
        " @_RootID = :ROOTID\r\n"
        "\r\n"
        "SELECT DISTINCT B.RECEIPTNO, B.TRANSDATE,\r\n"
        "B.TRANSTYPE,B.RECEIPTID,B.DOCUMENTNO\r\n"
        "FROM DELIVERYTRANS A, DELIVERY B\r\n" +
        kRowsOfTheCompany +
        "AND  A.CPERIODID  =  @_Period\r\n"
        "AND A.ROOT = @_Root\r\n"
        "AND A.ROOTID = @_RootID");
    // The orders the document was made from: directly, or through the despatch advices made from it.
    qryBagliSiparisler.SetSQL(
        "DECLARE\r\n"
        " @_CompID INT,\r\n"
        " @_Period INT,\r\n"
        " @_RootID INT,\r\n"
        " @_Root INT\r\n"
        "\r\n"
        "SELECT\r\n"
        " @_CompID = :CID,\r\n"
        " @_Period  = :CPID,\r\n"
        " @_RootID = :ROOTID,\r\n"
        " @_Root = :ROOT\r\n"
        "\r\n"
        " SELECT DISTINCT B.DOCUMENTNO,'Sipariş' AS YERI, B.TRANSDATE\r\n"
        "FROM ORDERSTRANS A, ORDERS B\r\n" +
        kRowsOfTheCompany +
        "AND  A.CPERIODID  = @_Period\r\n"
        "AND A.ROOT = @_Root\r\n"
        "AND A.ROOTID = @_RootID\r\n"
        "UNION ALL\r\n"
        "SELECT DISTINCT B.DOCUMENTNO,'Sipariş' AS YERI, B.TRANSDATE\r\n"
        "FROM ORDERSTRANS A, ORDERS B\r\n" +
        kRowsOfTheCompany +
        "AND  A.CPERIODID  = @_Period\r\n"
        "AND A.ROOT IN\r\n"
        "(\r\n"
        "SELECT   B.TRANSTYPE\r\n" +
        kDespatchesOfRoot +
        ")\r\n"
        "AND A.ROOTID IN (SELECT   B.RECEIPTID\r\n" +
        kDespatchesOfRoot +
        ")\r\n"
        "\r\n"
        "\r\n");
}

void TDocumentQueries::CreateMemoryTables() {
    // The three line tax tables get their columns once here; ResetLineTaxes only empties their
    // rows.
    tmpSatirKdv.AddFieldDef("VAT", FieldType::Float);
    tmpSatirKdv.AddFieldDef("VATTOTAL", FieldType::Float);

    tmpSatirOTV.AddFieldDef("TAXPRIVATE", FieldType::Float);
    tmpSatirOTV.AddFieldDef("TAXPRIVATETOTAL", FieldType::Float);
    tmpSatirOTV.AddFieldDef("TYPECODE", FieldType::WideString, 20);
    tmpSatirOTV.AddFieldDef("DESCRIPTION", FieldType::WideString, 200);

    tmpSatirTevkifat.AddFieldDef("TAKEUPPERCENT", FieldType::Float);
    tmpSatirTevkifat.AddFieldDef("TAKEUPTOTAL", FieldType::Float);
}

void TDocumentQueries::ResetLineTaxes() {
    for (foundation::TupMemoryData* table : {&tmpSatirKdv, &tmpSatirOTV, &tmpSatirTevkifat}) {
        table->CloseOpen();
    }
}

void TDocumentQueries::OpenReceipt(TDocumentType Kind, int ReceiptID) {
    // Clears the unit caches first, so each receipt reads its units afresh.
    ResetLookups();
    const std::string view(foundation::DocumentViewNames[Kind]);
    const std::string receipt = std::to_string(ReceiptID);
    // The header adds the party's CUSTOMERCODE by subquery and the note texts by a left join, so a
    // header without a note still yields a row.
    Reopen(qryBaslik,
           "SELECT A.*,(SELECT CUSTOMERCODE FROM ACT WHERE ACTID=A.ACTID AND COMPANYID=A.COMPANYID) AS "
           "CUSTOMERCODE,B.NOTES, B.NOTES2 FROM " +
               view + " A LEFT OUTER JOIN NOTES B ON " +
               "A.COMPANYID = B.COMPANYID AND A.NOTEID = B.NOTESID WHERE " +
               foundation::GetCompanyFilter("A") + " AND A.RECEIPTID = " + receipt);
    // Every later step reads the header row: a receipt that is not in the view stops here, by name.
    if (qryBaslik.IsEmpty()) {
        throw std::runtime_error(GetServiceErrorText(11) + " : " + view + " RECEIPTID = " + receipt);
    }
    // UNITNAME2 is the first alternative unit for QTYSELECT 2, the second for 3, and the line's
    // own unit name otherwise. The item view's name is the header view's name plus ITEM.
    Reopen(qryDetay_,
           "SELECT SI.*, CASE WHEN QTYSELECT = 2 THEN (SELECT UNITNAME FROM VE_STOCKUNITS WHERE "
           "STOCKID=SI.STOCKID AND ITEMNO=1 AND COMPANYID=SI.COMPANYID) WHEN QTYSELECT = 3 THEN (SELECT "
           "UNITNAME "
           "FROM VE_STOCKUNITS WHERE STOCKID=SI.STOCKID AND ITEMNO=2 AND COMPANYID=SI.COMPANYID) ELSE "
           "SI.UNITIDNAME END UNITNAME2 FROM " +
               view + "ITEM SI " + "WHERE " + foundation::GetCompanyFilter("SI") +
               " AND SI.RECEIPTID = " + receipt);
}

void TDocumentQueries::OpenAct(int ActID) {
    Reopen(qryAct, "SELECT * FROM ACT WHERE COMPANYID = " + std::to_string(foundation::CurrentCompanyID) +
                       " AND ACTID = " + std::to_string(ActID));
}

void TDocumentQueries::OpenCompany() {
    qryCompany.Close();
    qryCompany.ParamByName("CID").SetAsInteger(foundation::CurrentCompanyID);
    qryCompany.Open();
}

void TDocumentQueries::OpenLinks(TDocumentType Kind) {
    const int transType = qryBaslik.FieldByName("TRANSTYPE").AsInteger();
    const int receiptId = qryBaslik.FieldByName("RECEIPTID").AsInteger();
    const auto open = [&](TupQuery& query) {
        query.ParamByName("CID").SetAsInteger(foundation::CurrentCompanyID);
        query.ParamByName("CPID").SetAsInteger(foundation::CurrentPeriodID);
        query.ParamByName("ROOT").SetAsInteger(transType);
        query.ParamByName("ROOTID").SetAsInteger(receiptId);
        // An open query is requeried with the new parameters instead of being opened again.
        if (query.Active()) {
            query.Requery();
        } else {
            query.Open();
        }
    };
    // Despatch advices are read only for invoice kinds; for other kinds qryBagliIrsaliye keeps
    // whatever it last held.
    if (Kind == TDocumentType::dteInvoice || Kind == TDocumentType::dteArchiveInvoice) {
        open(qryBagliIrsaliye);
    }
    open(qryBagliSiparisler);
}

void TDocumentQueries::ResetLookups() {
    unitCodes_.clear();
    stockUnits_.clear();
}

std::string TDocumentQueries::UnitCode(int UnitID) {
    // The key includes the company, so a unit cached under another company is not reused. A
    // missing unit caches the empty string and is not queried again.
    const std::pair<int, int> key{foundation::CurrentCompanyID, UnitID};
    if (const auto known = unitCodes_.find(key); known != unitCodes_.end()) {
        return known->second;
    }
    qryUnit.Close();
    qryUnit.ParamByName("CID").SetAsInteger(foundation::CurrentCompanyID);
    qryUnit.ParamByName("UID").SetAsInteger(UnitID);
    qryUnit.Open();
    std::string code = qryUnit.IsEmpty() ? std::string() : qryUnit.FieldByName("UNITCODE").AsString();
    unitCodes_.emplace(key, code);
    return code;
}

// For example, with ids {10, 20, 30}: an empty QtySelect gives 10, "2" gives 20, and "5" or any
// unmatched text gives 30, the last one. A stock with no rows caches an empty list and returns
// none.
std::optional<int> TDocumentQueries::SelectedUnitID(int StockID, const std::string& QtySelect) {
    const std::pair<int, int> key{foundation::CurrentCompanyID, StockID};
    auto known = stockUnits_.find(key);
    if (known == stockUnits_.end()) {
        TupQuery& units = qryGetBirimCevrim;
        units.Close();
        units.ParamByName("COMPANYID").SetAsInteger(foundation::CurrentCompanyID);
        units.ParamByName("STOCKID").SetAsInteger(StockID);
        units.Open();
        std::vector<int> ids;
        const platform::db::Field& unit = units.FieldByName("UNITID");
        for (units.First(); !units.Eof(); units.Next()) {
            ids.push_back(unit.AsInteger());
        }
        // Leaves the query on its first row for callers that read it through UnitConversion().
        units.First();
        known = stockUnits_.emplace(key, std::move(ids)).first;
    }
    const std::vector<int>& ids = known->second;
    if (ids.empty()) {
        return std::nullopt;
    }
    for (std::size_t position = 1; position <= ids.size(); ++position) {
        if (QtySelect.empty() || QtySelect == std::to_string(position)) {
            return ids[position - 1];
        }
    }
    return ids.back();
}

std::string TDocumentQueries::CompanyLogoBase64() {
    // Any exception while reading or encoding the image is logged with a prefix, and the method
    // returns an empty string instead of raising.
    try {
        return foundation::EncodeBase64Lines(qryCompany.FieldByName("COMPANYLOGO").AsString());
    } catch (const std::exception& e) {
        foundation::LogToFile(std::string("GetLogo_COMPANY :") + e.what());
        return {};
    }
}

std::string TDocumentQueries::CompanySignBase64() {
    try {
        return foundation::EncodeBase64Lines(qryCompany.FieldByName("COMPANYSIGNLOGO").AsString());
    } catch (const std::exception& e) {
        foundation::LogToFile(std::string("GetSignLog_COMPANY :") + e.what());
        return {};
    }
}

void TDocumentQueries::MarkStockItems(TDocumentType Kind, int ReceiptID) {
    // The update runs on the queries' connection and changes only rows whose ACTIONCODE is empty.
    // qryDetay_ is then reopened with its current SQL, so the items show the new code.
    foundation::TdataClass update("", Connection());
    update.ReQuerySql("UPDATE " + std::string(foundation::DocumentViewNames[Kind]) +
                          "ITEM SET ACTIONCODE= 'STOCK'\r\nWHERE " + foundation::GetCompanyFilter() +
                          " AND RECEIPTID = " + foundation::QuotedText(std::to_string(ReceiptID)) +
                          " AND ACTIONCODE = ''",
                      true);
    qryDetay_.Close();
    qryDetay_.Open();
}

}  // namespace morvant::core
