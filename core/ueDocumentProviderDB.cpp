/*
 * Loads integrator accounts from EINVENTEGRATOR into tProviderList, making each account from one
 * row. AddProviderFromDB2 sets the list's company, builds a condition on the account code and
 * registration dates, runs AddProviderFromDB and stores the condition in LastProviderFilter.
 * AddProviderFromDB reads the company's tax number, then clears the list and adds one account per
 * row through CreateProviderFromRow. That call queries COMPANY again for an account without an
 * address. Load errors are logged, not thrown.
 */
#include "core/ScalarSQL.h"
#include "core/ueDocumentProvider.h"
#include "foundation/CompanyContext.h"
#include "foundation/DateUtils.h"
#include "foundation/LastProviderFilter.h"
#include "foundation/LogFile.h"
#include "foundation/SqlLib.h"
#include "foundation/TextUtils.h"

#include <algorithm>
#include <exception>
#include <iterator>

namespace morvant::core {

using foundation::QuotedText;
using foundation::TDocumentType;
using platform::db::DataSet;

namespace {

std::string ColumnText(const DataSet& row, const std::string& column) {
    return row.FieldByName(column).AsString();
}
bool ColumnFlag(const DataSet& row, const std::string& column) {
    return row.FieldByName(column).AsBoolean();
}

// Today (from the service's clock) minus a number of days.
DateTime ServerDateMinusDays(int days) {
    // The subtraction runs on whole days through chrono, so month and year borders are handled
    // there; only year, month and day reach the result.
    const std::chrono::sys_days today{foundation::GetServerDateTime()};
    const std::chrono::year_month_day date{today - std::chrono::days{days}};
    return DateTime::FromParts(static_cast<int>(date.year()),
                               static_cast<int>(static_cast<unsigned>(date.month())),
                               static_cast<int>(static_cast<unsigned>(date.day())));
}

// The company's own address block, for an account that carries none.
void TakeCompanyAddress(tEProvider& provider) {
    // Overwrites all sixteen listed fields from the COMPANY query, even with empty values,
    // including TICSICNO and MERSISNO already read from the account row.
    foundation::TdataClass company("SELECT * FROM COMPANY where " + foundation::GetCompanyFilter());
    const std::pair<const char*, std::string*> columns[] = {
        {"CONTACTNAME", &provider.A_ContactName},
        {"WEB", &provider.A_WEB},
        {"COUNTRY", &provider.A_Country},
        {"CITY", &provider.A_City},
        {"ADRESS1", &provider.A_Address1},
        {"ADRESS2", &provider.A_Address2},
        {"ADRESS3", &provider.A_Address3},
        {"TOWN", &provider.A_Town},
        {"POSTCODE", &provider.A_PostCode},
        {"PHONEAREACODE", &provider.A_PhoneAreaCode},
        {"PHONE1", &provider.A_Phone1},
        {"FAX", &provider.A_Fax},
        {"EMAIL", &provider.A_Email},
        {"TAXOFFICE", &provider.A_TaxOffice},
        {"TICSICILNO", &provider.TICSICNO},
        {"MERSISNO", &provider.MERSISNO},
    };
    for (const auto& [column, target] : columns) {
        *target = ColumnText(company, column);
    }
}

// Accounts that suit a document kind, by the word in their code and their registration dates.
std::string KindCondition(TDocumentType kind) {
    // The archive kind needs eArsiv or eArşiv in the code and an e-invoice registration date above
    // zero. The growers kind needs eMustahsil and an EMUSTAHSILREGISTERDATE above zero. E-invoice
    // and despatch reach the default, which excludes both archive spellings and needs an e-invoice
    // or e-despatch date. charindex is 1-based, so > 0 means found and < 1 absent.
    switch (kind) {
        case TDocumentType::dteArchiveInvoice:
            return " and (charindex(" + QuotedText("eArsiv") + ",ENTEGRATORCODE) > 0 or charindex(" +
                   QuotedText("eArşiv") + ",ENTEGRATORCODE) > 0) and EFATURAREGISTERDATE > 0 ";
        case TDocumentType::dteGrowers:
            return " and (charindex(" + QuotedText("eMustahsil") + ",ENTEGRATORCODE) > 0 or charindex(" +
                   QuotedText("eMustahsil") + ",ENTEGRATORCODE) > 0) and EMUSTAHSILREGISTERDATE > 0 ";
        case TDocumentType::dteInvoice:
        case TDocumentType::dteDespatch:
            break;
    }
    return " and charindex(" + QuotedText("eArsiv") + ",ENTEGRATORCODE) < 1 and charindex(" +
           QuotedText("eArşiv") +
           ",ENTEGRATORCODE) < 1 and (EFATURAREGISTERDATE > 0 or EIRSALIYEREGISTERDATE > 0) ";
}

}  // namespace

std::string CompanyTaxNumber() {
    return GetScalarSQL("SELECT TAXNO FROM COMPANY WHERE " + foundation::GetCompanyFilter());
}

std::unique_ptr<tEProvider> CreateProviderFromRow(const DataSet& row, const std::string& companyTaxNo) {
    const std::string code = ColumnText(row, "ENTEGRATORCODE");
    auto p = std::make_unique<tEProvider>(code);
    p->Corporate = ColumnText(row, "CORPORATECODE");
    p->CompanyName = ColumnText(row, "COMPANYNAME");
    p->UNIID = row.FieldByName("UNIID").AsInteger();
    p->CompanyID = row.FieldByName("COMPANYID").AsInteger();
    p->Description = ColumnText(row, "DESCRIPTION");
    (companyTaxNo.empty() ? p->TCK : p->VKN) = ColumnText(row, "TCVKN");
    if (p->VKN.empty()) {
        p->VKN = companyTaxNo;
    }
    p->Etiket = ColumnText(row, "ETIKET");
    p->EtiketPK = ColumnText(row, "ETIKETPK");
    p->UserName = ColumnText(row, "USERNAME");
    p->SubeKodu = ColumnText(row, "SUBEKODU");
    p->Password = ColumnText(row, "PASSWORD");
    p->TempCode = ColumnText(row, "TEMPCODE");
    p->wsURL = ColumnText(row, "WSURL");
    p->TokenURL = ColumnText(row, "TOKENURL");
    p->PDFFileDateFormat = ColumnText(row, "PDFFILEDATEFORMAT");
    p->XMLFileDateFormat = ColumnText(row, "XMLFILEDATEFORMAT");
    p->GULURL = ColumnText(row, "GULURL");
    p->IrsWsURL = ColumnText(row, "DESPATCH_WSURL");
    p->MusWsURL = ColumnText(row, "GROWER_WSURL");
    p->wsUserURL = ColumnText(row, "WSUSERURL");
    p->IsDefault = ColumnFlag(row, "ISDEFAULT");
    p->DataMapperFile = ColumnText(row, "DATAMAPPER");
    p->RegisterDate = row.FieldByName("EFATURAREGISTERDATE").AsDateTime();
    p->RegisterDateeArsiv = row.FieldByName("EARSIVREGISTERDATE").AsDateTime();
    p->RegisterDateeDesPatch = row.FieldByName("EIRSALIYEREGISTERDATE").AsDateTime();
    // Only when both the e-invoice and e-despatch dates are zero does RegisterDate get a date 360
    // days before the server's date; a despatch-only account keeps a zero RegisterDate.
    if (p->RegisterDate.IsZero() && p->RegisterDateeDesPatch.IsZero()) {
        p->RegisterDate = ServerDateMinusDays(360);
    }
    p->TempFromReceipt = ColumnFlag(row, "TEMPFROMRECEIPT");
    p->SerieFromGroup = ColumnFlag(row, "SERIEFROMGROUP");
    p->SerieFromReceiptType = ColumnFlag(row, "SERIEFROMRECEIPTTYPE");
    p->TempManual = ColumnFlag(row, "TEMPMANUAL");
    // A negative PROVIDERID such as -1 is stored as 0.
    p->ProviderId = std::max(row.FieldByName("PROVIDERID").AsInteger(), 0);
    // Taken from the code alone, true when it contains eArsiv; no column is read.
    p->ProviderEarsiv = code.find("eArsiv") != std::string::npos;
    p->eDocSendNow = ColumnFlag(row, "EDOCSENDNOW");
    p->isOffLine = ColumnFlag(row, "OFFLINE");
    p->DocSendToDraft = ColumnFlag(row, "DOCSENDTODRAFT");
    p->TestAccount = ColumnFlag(row, "TESTACCOUNT");
    const std::pair<const char*, std::string*> texts[] = {
        {"A_CONTACTNAME", &p->A_ContactName},
        {"A_WEB", &p->A_WEB},
        {"A_Country", &p->A_Country},
        {"A_City", &p->A_City},
        {"A_Address1", &p->A_Address1},
        {"A_Address2", &p->A_Address2},
        {"A_Address3", &p->A_Address3},
        {"A_Town", &p->A_Town},
        {"A_PostCode", &p->A_PostCode},
        {"A_PhoneAreaCode", &p->A_PhoneAreaCode},
        {"A_Phone1", &p->A_Phone1},
        {"A_Fax", &p->A_Fax},
        {"A_Email", &p->A_Email},
        {"A_TaxOffice", &p->A_TaxOffice},
        {"A_TICSICILINO", &p->TICSICNO},
        {"A_MERSISNO", &p->MERSISNO},
        {"S_BRANCHNAME", &p->S_BranchName},
        {"S_Country", &p->S_Country},
        {"S_City", &p->S_City},
        {"S_Address1", &p->S_Address1},
        {"S_Address2", &p->S_Address2},
        {"S_Address3", &p->S_Address3},
        {"S_Town", &p->S_Town},
        {"S_PostCode", &p->S_PostCode},
        {"S_PhoneAreaCode", &p->S_PhoneAreaCode},
        {"S_Phone1", &p->S_Phone1},
        {"S_Fax", &p->S_Fax},
        {"S_Email", &p->S_Email},
        {"S_TICSICILINO", &p->S_TicSicNo},
    };
    for (const auto& [column, target] : texts) {
        *target = ColumnText(row, column);
    }
    // An empty A_Country counts as a missing address block. Every A_ field, TICSICNO and MERSISNO
    // are then replaced from COMPANY, including any the row filled; S_ fields keep the row's
    // values.
    if (p->A_Country.empty()) {
        TakeCompanyAddress(*p);
    }
    return p;
}

void tProviderList::AddProviderFromDB(const std::string& sql) {
    try {
        const std::string companyTaxNo = CompanyTaxNumber();
        foundation::TdataClass query(sql);
        // The list is cleared only after the tax number and the query succeed, so a failure there
        // keeps the old accounts. A row that throws midway leaves the accounts added before it.
        Clear();
        for (query.First(); !query.Eof(); query.Next()) {
            Add(CreateProviderFromRow(query, companyTaxNo));
        }
    } catch (const std::exception& error) {
        // No one can answer a message box on a service host; the loading goes on without waiting.
        foundation::Log(
            std::string("Fatura Dağıtım Modülleri oluşturulurken Hata Oluştu:\r\n") + error.what(), 1);
    }
}

void tProviderList::AddProviderFromDB2(std::int32_t companyID, TDocumentType documentType,
                                       std::string_view sqlEk) {
    // The company is set before the load, so it changes even when the load fails and entries of
    // another company remain.
    thisCompanyID = companyID;
    const std::string condition = KindCondition(documentType) + std::string(sqlEk);
    AddProviderFromDB("SELECT * FROM EINVENTEGRATOR WHERE COMPANYID=" + std::to_string(companyID) + " " +
                      condition);
    // This runs after the load whatever its outcome, since AddProviderFromDB catches its errors.
    // It pairs the session's company filter with the same kind condition and extra SQL, not with
    // COMPANYID=companyID.
    foundation::LastProviderFilter = foundation::GetCompanyFilter() + " " + condition;
}

}  // namespace morvant::core
