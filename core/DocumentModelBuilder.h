#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/DocumentBuildFields.h"
#include "core/DocumentQueries.h"
#include "core/UBLContractDocument.h"
#include "core/UBLContractTypes.h"

// Building the UBL model of the document that the queries opened, from its rows: header, parties, lines,
// taxes, totals, discounts, withholding, references, notes, despatch data and bank accounts.
namespace morvant::core {

class tEProvider;

// Whether the receiver stands on the header row (entered by hand) instead of the party table; the
// document module keeps both flags.
struct TManualReceiver {
    bool Archive = false;  // a name and a number without alias: an e-archive receiver
    bool Invoice = false;  // a name, a number and an alias: an e-invoice receiver
};

class TDocumentModelBuilder {
  public:
    // Kind is the kind being built, MethodClass the kind the module sends. Receiver gets the receiver's
    // flags when the receiver party is filled.
    TDocumentModelBuilder(TDocumentQueries& Queries, const tEProvider& Provider,
                          foundation::TDocumentType Kind, foundation::TDocumentType MethodClass,
                          TManualReceiver& Receiver);

    // The delivery address of an export or passenger invoice; raises when the header names none.
    void ReadExportAddress(TFaturaSenaryo Senaryo);
    // Fills Doc (made with its ETTN and provider data) from the open rows; r is the exchange rate.
    void Build(TUBLDocument& Doc, TFaturaSenaryo Senaryo, long double r, int ReceiptID);

    // The type-code name of the open header and its lines, or empty text.
    std::string GetDocumentType(platform::db::DataSet& DS, platform::db::DataSet& Detail);
    // The text of the document's exemption code, as the company's code list names it; empty when not listed.
    std::string GetMuafiyetString(const platform::db::DataSet& DS) const;
    // The export registration reason; the ERP keeps none, so it is empty.
    std::string GetIhracatKayitString(const platform::db::DataSet& DS) const;
    // Fills a party of the model by its name: "Alıcı", "Gönderici", "KamuOYK" or "Gümrük".
    void FillParty(TMuhatap& Party);
    // One line per item row, with units, discounts, prices and taxes.
    void AddDocumentLines(TUBLDocument& Doc, long double r, int ReceiptID);

  private:
    // ---- header
    void ReadHeaderFields(TUBLDocument& Doc);
    void ReadDocumentType(TUBLDocument& Doc, TFaturaSenaryo Senaryo);
    void AddParties(TUBLDocument& Doc);
    void AddWithholding(TUBLDocument& Doc, long double r);
    void AddExemptVat(TUBLDocument& Doc);
    void ComputeTotals(TUBLDocument& Doc, long double r);
    void ComputeDiscounts(TUBLDocument& Doc, long double r);
    void AddReferences(TUBLDocument& Doc);
    void AddNotes(TUBLDocument& Doc, TFaturaSenaryo Senaryo);
    void AddExemption(TUBLDocument& Doc);
    void AddExportNotes(TUBLDocument& Doc);
    void AddDespatchData(TUBLDocument& Doc);
    void AddBanks(TUBLDocument& Doc);
    void AddDescriptions(TUBLDocument& Doc);
    // ---- parties
    void FillReceiver(TMuhatap& Party);
    void FillReceiverFromHeader(TMuhatap& Party);
    void FillReceiverFromAct(TMuhatap& Party);
    void FillTourist(TMuhatap& Party);
    void FillReceiverDelivery(TMuhatap& Party, bool HeaderWithAlias);
    void FillSender(TMuhatap& Party);
    void FillPublicBuyer(TMuhatap& Party);
    // ---- lines
    // The columns the lines read, of the item rows and of the header; each looked up once per build.
    struct TLineColumns {
        TLineColumns(const platform::db::DataSet& d, const platform::db::DataSet& h);
        build::TColumn StockName, Description, Description2, StockNo, QtySelect, StockId, ExprevId, UnitId,
            ActionCode, Quantity, Quantity2, Quantity3, Price, CurrPrice, Total, NetTotal, CurrTotal,
            DiscountTotal, FobTotal, PackingTypeCode, PackingId, PQuantity, Vat, VatTotal, TaxPrivate,
            TaxPrivateTotal, TaxAccomRate, TaxAccomTotal, TakeUpMultItem, TakeUpDivItem, TakeUpTaxSumItem;
        build::TColumn Discount[6];
        // The producer receipt's deductions: rate and amount of each.
        build::TColumn ProducerRate[4], ProducerTotal[4];
        build::TColumn HeaderInsuranceAmount, HeaderTransportAmount, HeaderIncoTerms, HeaderTransportMode,
            HeaderStopajRate, HeaderTaxAccomRate, HeaderDmoInvoice;
    };
    // What every line of the document shares.
    struct TLineContext {
        explicit TLineContext(const platform::db::DataSet& d, const platform::db::DataSet& h) : Col(d, h) {}
        TLineColumns Col;
        long double r = 1;  // the exchange rate
        int ReceiptID = 0;
        bool Invoice = false;
        bool HasActionCode = false;
        bool ExportScenario = false;
        bool Lira = false;
        bool SpecialBuyerVat = false;
        long double HeaderCurrTotal = 0;
        std::string ExemptionCode;
        std::string ExemptionText;
    };
    void AddLine(TUBLDocument& Doc, const TLineContext& C, int Index);
    void AddLineUnits(TKalem& Line, const TLineContext& C, std::string& Name);
    void AddLineDiscounts(TUBLDocument& Doc, TKalem& Line, const TLineContext& C);
    void AddLineExportAmounts(TKalem& Line, const TLineContext& C);
    void AddLineExport(TKalem& Line, const TLineContext& C);
    void AddLineTaxes(TUBLDocument& Doc, TKalem& Line, const TLineContext& C);
    void AddLineVat(TKalem& Line, const TLineContext& C);
    void AddLineAction(TUBLDocument& Doc, TKalem& Line, const TLineContext& C);

    platform::db::Connection* Connection() const { return q_.Connection(); }
    // The text the company's code list gives the exemption code, as stored; empty for a blank code or one
    // the list lacks. Read once per build: the lines and the notes ask for the same code.
    const std::string& ExemptionDescription(const std::string& Code) const;

    TDocumentQueries& q_;
    const tEProvider& provider_;
    const foundation::TDocumentType kind_;
    const foundation::TDocumentType methodClass_;
    TManualReceiver& receiver_;
    // Delivery address of an export or passenger invoice while its lines are built.
    std::unique_ptr<TAddress> teslimAdresi_;
    // The last exemption code looked up and its text.
    mutable std::optional<std::pair<std::string, std::string>> exemption_;
};

}  // namespace morvant::core
