/*
 * Checks a document's master data before it is sent and answers the reasons it cannot go, or
 * nothing when it can. CheckDocumentRequirements runs every check inside one read transaction. For
 * an export receipt type it checks the provider and then the item lines, with their tariff
 * numbers. For any other document it checks the customer's tax or identity number, the item lines
 * and the public-invoice bank accounts. The currency is checked only when nothing else has failed.
 * CheckPublicInvoiceBank leaves its rows in the shared qryTemp, and CheckPublicBankFields reads
 * the current row of that query, so it must follow the query for public-use accounts.
 */
#include <exception>
#include <string>

#include "core/ScalarSQL.h"
#include "foundation/CompanyContext.h"
#include "foundation/TextUtils.h"
#include "foundation/uIniUtils.h"
#include "service/SendCycle.h"
#include "service/ServiceQueries.h"
#include "service/eDocService.h"

// The checks of a document's master data before it is sent as an e-document.
namespace morvant::service {

using foundation::TDocumentType;
using platform::db::Variant;

namespace {

constexpr const char* CRLF = "\r\n";
// CheckPublicInvoiceBank compares its result with this heading: a result that is the heading alone
// means nothing was found, and it is cleared.
constexpr const char* BankHeading = "Kamuya kesilen faturalarda şirket tanımlarında;\r\n\r\n";

// The card a document line names, by its action code: an income/expense card or a stock card.
struct TLineCard {
    const char* Label;
    const char* Columns;
    const char* Table;
    const char* IdColumn;
    const char* NameColumn;
};
// This card has no ORIGIN column, so FindField("ORIGIN") answers null for it and the origin check
// passes over every expense line.
constexpr TLineCard kExpenseCard{" - (Gelir/Gider)", "CLASSIFICATIONCODE,UNITID,EXPREVNAME", "EXPREV",
                                 "EXPREVID", "EXPREVNAME"};
constexpr TLineCard kStockCard{" - (Stok)", "ORIGIN,CLASSIFICATIONCODE,UNITID,STOCKNAME", "STOCK", "STOCKID",
                               "STOCKNAME"};

// The field is looked up before the set's state is tested. A missing or null field, a closed set
// or an empty set all give "", and otherwise the current row's text is returned.
std::string FieldText(const platform::db::DataSet& Set, const std::string& Name) {
    const platform::db::Field* field = Set.FindField(Name);
    return field == nullptr || field->IsNull() || !Set.Active() || Set.IsEmpty() ? std::string()
                                                                                 : field->AsString();
}

// A data set without an ISGOVINVOICE column counts as not a government invoice.
bool IsGovernmentInvoice(const platform::db::DataSet& Query) {
    const platform::db::Field* field = Query.FindField("ISGOVINVOICE");
    return field != nullptr && foundation::VarToBoolSafe(field->Value());
}

// The item lines of each kind live in its own table.
const char* ItemTable(TDocumentType Kind) {
    // Every other kind, the invoice and the archive invoice among them, reads INVOICEITEM.
    switch (Kind) {
        case TDocumentType::dteDespatch:
            return "DELIVERYTRANS";
        case TDocumentType::dteGrowers:
            return "MUSTAHSILITEM";
        default:
            return "INVOICEITEM";
    }
}

// Adds 'Name', and a line break to a list; Header goes before the first entry.
void AddEntry(std::string& List, bool& Started, const char* Header, const std::string& Entry) {
    // The header is written once, because Started is set by the first entry even when Header is
    // null. For example, entries A and B with header H give "HA,\r\nB,\r\n".
    if (!Started && Header != nullptr) {
        List += Header;
    }
    Started = true;
    List += Entry + "," + CRLF;
}

// A currency that the currency table does not know would leave the document without a currency code;
// nothing stands in for it. The code is looked up as a value, never as SQL.
std::string CheckDocumentCurrency(platform::db::Connection& Db, const platform::db::DataSet& Query) {
    // A data set without a CURRCODE column is not checked at all. An empty or null code is still
    // looked up as "".
    if (Query.FindField("CURRCODE") == nullptr) {
        return {};
    }
    const std::string code = FieldText(Query, "CURRCODE");
    try {
        platform::db::Query currency("qryCurrency");
        currency.SetConnection(&Db);
        currency.SetSQL("SELECT UNICODE FROM GLBCURR WHERE CURRCODE = :CODE");
        currency.ParamByName("CODE").SetAsString(code);
        currency.Open();
        // The check passes only for a row that has a non-empty UNICODE. No row, or an empty
        // UNICODE, falls through to the unknown-currency text.
        if (!FieldText(currency, "UNICODE").empty()) {
            return {};
        }
    } catch (const std::exception& e) {
        // When the lookup fails, its own message is given in place of the unknown-currency text.
        return std::string("Belgenin para birimi denetlenemedi: ") + e.what();
    }
    return core::UnknownCurrencyText(code);
}

// Without surrounding blanks and its final comma.
std::string TrimList(const std::string& List) {
    std::string trimmed = foundation::TrimStr(List);
    if (!trimmed.empty()) {
        // The last character left is taken as the comma that AddEntry writes before each line
        // break. A list of blanks alone, such as the " " starters, trims to empty and is left as
        // it is.
        trimmed.pop_back();
    }
    return trimmed;
}

}  // namespace

std::string TeDocumentSendingService::CheckDocumentRequirements(platform::db::DataSet& Query,
                                                                const core::tEProvider* Provider) {
    std::string Reason;
    // The document's master data as of one moment, with the database's locks taken once for all the reads.
    const platform::db::ReadTransaction reads(&DBCon);
    // With no module, the document is treated as not an export.
    const bool isExport =
        Module() != nullptr && foundation::VarToBoolSafe(Module()->DetectProFileID(Query, "RECEIPTTYPE"));

    const std::string customerSql = CustomerQuerySql(DocumentType);
    // The text is set only when the document kind changes it, so a check of the same kind leaves
    // the query as it is.
    if (qryCariKart.SQL() != customerSql) {
        qryCariKart.SetSQL(customerSql);
    }
    // The query is closed at the end only when this call was the one that opened it.
    const bool wasOpen = qryCariKart.Active();
    // These values fill the :RID and :CID parameters of CustomerQuerySql, in that order.
    OpenQuery(qryCariKart, {Query.FieldByName("RECEIPTID").Value(), Query.FieldByName("COMPANYID").Value()});

    // Each branch stops at its first failure. The item lines are checked only once the provider
    // has passed.
    if (isExport) {
        if (Provider == nullptr) {
            Reason = "Bir Provider seçin.";
        } else if (Provider->CompanyName.empty()) {
            Reason = "Provider'a ait şirket ünvanı tanımlı değildir.\r\nEntegratör tanımlarını kontrol edin.";
        } else if (FieldText(Query, "TAXNO") == SgkTaxNumber && FieldText(Query, "FILENUMBER").empty()) {
            Reason = "SGK'ya kesilen faturalarda, dosya numarası belirtilmesi zorunludur.";
        } else if (Provider->A_ContactName.empty()) {
            Reason =
                "Şirket veya Entegratör tanımlarından, adres tanımlama/sekmesi altındaki \"İlgili\" kısımını "
                "kontrol ediniz.";
        } else {
            Reason = CheckItemDefinitions(Query, true);
        }
    } else {
        // A tax number must have exactly 10 characters, counted as UTF-8 characters. Without one,
        // the identity number must have 11: an empty TCNO counts 0 and fails.
        const std::string taxNo = FieldText(qryCariKart, "TAXNO");
        if (!taxNo.empty()) {
            if (foundation::Utf8Length(taxNo) != 10) {
                Reason = "Cari vergi numarasını kontrol edin.";
            }
        } else if (foundation::Utf8Length(FieldText(qryCariKart, "TCNO")) != 11) {
            Reason = "Cari TC numarasını kontrol edin.";
        }
        if (Reason.empty()) {
            // The bank check runs even when the item lines already gave reasons; the two texts are
            // joined.
            Reason = CheckItemDefinitions(Query, false) + CheckPublicInvoiceBank(Query);
        }
    }
    if (Reason.empty()) {
        Reason = CheckDocumentCurrency(DBCon, Query);
    }
    if (!wasOpen) {
        qryCariKart.Close();
    }
    return Reason;
}

std::string TeDocumentSendingService::CheckItemDefinitions(platform::db::DataSet& Query, bool isExport) {
    // The company comes from CurrentCompanyID, not from the document's COMPANYID, for the item,
    // stock and card reads.
    const std::string company = std::to_string(foundation::CurrentCompanyID);
    std::string R;
    try {
        platform::db::Query items("qryItems");
        items.SetConnection(&DBCon);
        items.SetSQL(std::string("SELECT STOCKID,UNITID,EXPREVID,FIXTUREID,ACTIONCODE FROM ") +
                     ItemTable(DocumentType) +
                     "\r\nWHERE RECEIPTID = " + std::to_string(Query.FieldByName("RECEIPTID").AsInteger()) +
                     "\r\nAND COMPANYID = " + company);
        items.Open();

        std::string unitCodes = " ";  // stays empty: there is no list of international unit codes to check
        std::string tariffs = " ";
        std::string noUnit;
        std::string origins;
        bool tariffsStarted = false;
        bool noUnitStarted = false;
        bool originsStarted = false;
        // Read once for all the lines, since it depends only on the document.
        const bool government = IsGovernmentInvoice(Query);

        // One query per kind of card for all lines: opened again on the same columns, it keeps its fields.
        platform::db::Query stock("qryStock");
        stock.SetConnection(&DBCon);
        platform::db::Query stockCard("qryCard");
        stockCard.SetConnection(&DBCon);
        platform::db::Query expenseCard("qryCard");
        expenseCard.SetConnection(&DBCon);

        for (items.First(); !items.Eof(); items.Next()) {
            try {
                const std::string action = items.FieldByName("ACTIONCODE").AsString();
                // Export documents only: a stock whose GTYPEID is 0 is named in the tariff list. A
                // stock with no row adds nothing.
                if (isExport) {
                    stock.SetSQL(
                        "SELECT STOCKNAME,GTYPEID FROM STOCK\r\nWHERE COMPANYID = " + company +
                        "\r\nAND STOCKID = " + std::to_string(items.FieldByName("STOCKID").AsInteger()));
                    stock.Open();
                    if (!stock.IsEmpty() && stock.FieldByName("GTYPEID").AsInteger() == 0) {
                        AddEntry(tariffs, tariffsStarted, "Stok ad(lar)ı : \r\n",
                                 foundation::QuotedText(stock.FieldByName("STOCKNAME").AsString()));
                    }
                }
                // "EXPREV" reads the expense card, and an empty code or "STOCK" reads the stock
                // card. Any other action code is not checked.
                const TLineCard* kind = action == "EXPREV"                    ? &kExpenseCard
                                        : action.empty() || action == "STOCK" ? &kStockCard
                                                                              : nullptr;
                if (kind == nullptr) {
                    continue;
                }
                // Each kind keeps its own query, so every time that query opens again it selects
                // the same columns.
                platform::db::Query& card = kind == &kExpenseCard ? expenseCard : stockCard;
                card.SetSQL(std::string("SELECT ") + kind->Columns + " FROM " + kind->Table +
                            "\r\nWHERE COMPANYID = " + company + "\r\nAND " + kind->IdColumn + " = " +
                            std::to_string(items.FieldByName(kind->IdColumn).AsInteger()));
                card.Open();
                if (card.IsEmpty()) {
                    continue;
                }
                const std::string name =
                    foundation::QuotedText(card.FieldByName(kind->NameColumn).AsString());
                // A UNITID of 0 puts the card's quoted name in the no-unit list.
                if (card.FieldByName("UNITID").AsInteger() == 0) {
                    AddEntry(noUnit, noUnitStarted, "Stok ad(lar)ı : \r\n", name);
                }
                const platform::db::Field* origin = card.FindField("ORIGIN");
                // Only government invoices are checked, and only on cards that select ORIGIN,
                // where a null or empty origin adds the name with the card's label.
                if (government && origin != nullptr && (origin->IsNull() || origin->AsString().empty())) {
                    AddEntry(origins, originsStarted, "Stok/Gelir-Gider ad(lar)ı : \r\n", name + kind->Label);
                }
            } catch (const std::exception&) {
                // A line that cannot be checked does not hold up the others.
            }
        }

        // unitCodes is still " " here, so it trims to empty and its message never appears.
        unitCodes = TrimList(unitCodes);
        tariffs = TrimList(tariffs);
        origins = TrimList(origins);
        noUnit = foundation::TrimStr(noUnit);
        if (!unitCodes.empty()) {
            // Each list found adds its own message after a blank line. For example, with missing
            // tariffs only, R begins with "\r\n\r\n" followed by the names.
            R = unitCodes + " şeklide tanımlanmıştır.\r\nHatalı tanımlamalar düzeltilmelidir.";
        }
        if (!tariffs.empty()) {
            R += "\r\n\r\n" + tariffs +
                 "\r\n olan(lar)ın GTIP numarası belirtilmemiş.\r\n\r\nİhracat faturasında ilgili stok(lar) "
                 "için "
                 "GTIP numarası belirtilmesi zorunludur.";
        }
        if (!noUnit.empty()) {
            R += "\r\n\r\n" + noUnit +
                 "\r\n olan(lar)ın Stok kartında, stok birimi tanımlanmamış.\r\n\r\nİlgili stok(lar) için, "
                 "Stok "
                 "Kartı'nda stok birimi belirtilmesi zorunludur.";
        }
        if (!origins.empty()) {
            R += "\r\n\r\n" + origins +
                 "\r\n olan(lar)ın Stok/Gelir-Gider kartında,\r\n\"Menşei\" tanımlanmamış.\r\n\r\nİlgili "
                 "stok(lar)/Gelir için, Kamu birimine kesilen e-Faturada Stok/Gelir-Gider "
                 "Kartı'nda\r\n\"Menşei\" "
                 "belirtilmesi zorunludur.";
        }
    } catch (const std::exception& e) {
        // A failure outside a single line, such as the item query itself, replaces every message
        // gathered so far.
        R = std::string("(3) Hata : ") + e.what();
    }
    if (!R.empty()) {
        // A non-empty answer ends in a blank line, so the bank text that CheckDocumentRequirements
        // appends starts on a line of its own.
        R += "\r\n\r\n";
    }
    return R;
}

std::string TeDocumentSendingService::CheckPublicInvoiceBank(platform::db::DataSet& Query) {
    std::string Result;
    // Only government invoices are checked. Any other document gives an empty answer.
    if (IsGovernmentInvoice(Query)) {
        ExecuteTempSQL("SELECT Count(IBAN_NO) rc FROM COMPANYBANK WHERE " + foundation::GetCompanyFilter());
        const int accounts =
            qryTemp.Active() && !qryTemp.IsEmpty() ? foundation::VarToIntSafe(qryTemp.Fields(0).Value()) : 0;
        Result = BankHeading;
        ExecuteTempSQL("SELECT IBAN_NO,CURRCODE FROM COMPANYBANK WHERE " + foundation::GetCompanyFilter() +
                       " AND PUBLICUSE = 1");
        // When the company has no accounts, or has at least one public-use account, the fields of
        // the first public-use row are checked. With no rows, FieldText answers "", so both fields
        // are reported missing. When accounts exist but none is for public use, the answer is that
        // none has been chosen.
        if (accounts <= 0 || (qryTemp.Active() && !qryTemp.IsEmpty())) {
            Result += CheckPublicBankFields();
        } else {
            Result +=
                " - Kamuya kesilen fatura da şirket tanımlarında hangi IBAN ve\r\nKur Kodu kullanılacak "
                "seçilmemiş.\r\n";
        }
    }
    // The note is added only when something follows the heading.
    if (!Result.empty() && Result != BankHeading) {
        Result +=
            "\r\n Not : Kamu kurumlarına kesilen faturalarda şirket tanımlarında\r\niban ve kur kodu "
            "tanımlanmış olmalı ve ayrıca\r\n birden fazla banka var ise biri seçilmelidir.";
    }
    // For example, a public-use account with both IBAN and currency code filled leaves the heading
    // alone, and the answer becomes empty.
    if (Result == BankHeading) {
        Result.clear();
    }
    return Result;
}

std::string TeDocumentSendingService::CheckPublicBankFields() {
    std::string Result;
    // This reads the row that the last ExecuteTempSQL left current. A value of blanks only counts
    // as missing.
    if (foundation::TrimStr(FieldText(qryTemp, "IBAN_NO")).empty()) {
        Result += "- IBAN numarası tanımlanmamış.\r\n";
    }
    if (foundation::TrimStr(FieldText(qryTemp, "CURRCODE")).empty()) {
        Result += "- Kur kodu tanımlanmamış.\r\n";
    }
    return Result;
}

}  // namespace morvant::service
