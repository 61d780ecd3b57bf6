#include "service/SendCycle.h"

#include <array>
#include <cstdio>
#include <exception>
#include <memory>
#include <set>
#include <utility>

#include "core/DocumentFolders.h"
#include "core/DocumentsWithoutView.h"
#include "core/eDocumentIntf.h"
#include "foundation/CompanyContext.h"
#include "foundation/DocumentDue.h"
#include "foundation/LogFile.h"
#include "foundation/TextUtils.h"
#include "foundation/WriteBackJournal.h"
#include "foundation/uIniUtils.h"
#include "platform/db/DateTime.h"
#include "service/ServiceGlobals.h"
#include "service/ServiceQueries.h"
#include "service/ServiceTexts.h"
#include "service/eDocService.h"

namespace morvant::service {

using foundation::Log;
using foundation::TDocumentType;

namespace {

struct AdapterCodes {
    const char* ClassName;
    std::array<const char*, 4> Codes;
};

// In the order in which the codes are tested.
constexpr std::array<AdapterCodes, 7> AdapterTable = {{
    {"TdmDTP", {"DTP", "DTP_eIrsaliye", "DTP_eArsiv", "DTP_eMustahsil"}},
    {"TdmSEN", {"SEN", "SEN_eIrsaliye", "SEN_eArsiv", "SEN_eMustahsil"}},
    {"TdmFINANSBANK", {"EFB", "EFB_eArsiv", nullptr, nullptr}},
    {"TdmING", {"ING", "ING_eArsiv", nullptr, nullptr}},
    {"TdmFIT", {"FIT", "FIT_eArsiv", nullptr, nullptr}},
    {"TdmPark", {"PARK", "PARK_eIrsaliye", "PARK_eArsiv", nullptr}},
    {"TdmEDM", {"EDM", "EDM_eIrsaliye", "EDM_eArsiv", nullptr}},
}};

std::string AccountListSql() {
    return std::string("SELECT * FROM EINVENTEGRATOR\r\nWHERE ") + DueAccountFilter;
}

std::string PeriodSql() {
    return "SELECT (SELECT COMPANYID FROM VE_COMPANY WHERE VE_COMPANY.PARENTID=COMPANY.COMPANYID)  AS "
           "CPERIODID "
           "FROM COMPANY WHERE COMPANYTYPE = 1 AND  COMPANYID=" +
           std::to_string(foundation::CurrentCompanyID);
}

bool FlagOf(const platform::db::DataSet& Row, const char* Name) {
    const platform::db::Field* field = Row.FindField(Name);
    return field != nullptr && foundation::VarToBoolSafe(field->Value());
}

// The account's registration date for producer receipts, when the row has one.
std::optional<platform::db::DateTime> GrowersRegisterDate(const platform::db::DataSet& Row) {
    const platform::db::Field* field = Row.FindField("EMUSTAHSILREGISTERDATE");
    if (field == nullptr || field->IsNull()) {
        return std::nullopt;
    }
    return field->AsDateTime();
}

// An account's failure as the log tells it: a database's error names the database (the file, or the server
// and database), since the same words come from any file.
std::string AccountFailureText(const std::exception& Error, const platform::db::Connection& Db,
                               const DatabaseSettings& Settings) {
    std::string cause = Error.what();
    if (dynamic_cast<const platform::db::DatabaseError*>(&Error) != nullptr) {
        const std::string name = Db.GetProvider() == platform::db::Provider::Sqlite
                                     ? Db.ConnectionString()
                                     : Settings.ServerName + "/" + Settings.DataBaseName;
        cause = "'" + name + "' veritabanı: " + cause;
    }
    return "0.Entegratör Ayarları Açma Hatası : (" + cause + ")";
}

}  // namespace

std::string AdapterClassName(const std::string& Code) {
    for (const AdapterCodes& adapter : AdapterTable) {
        for (const char* code : adapter.Codes) {
            if (code != nullptr && Code == code) {
                return adapter.ClassName;
            }
        }
    }
    return {};
}

std::optional<TDocumentType> DocumentKindFromCode(const std::string& Code) {
    if (Code.find("_eArsiv") != std::string::npos) {
        return TDocumentType::dteArchiveInvoice;
    }
    if (Code.find("_eIrsaliye") != std::string::npos) {
        return TDocumentType::dteDespatch;
    }
    if (Code.find("_eMustahsil") != std::string::npos) {
        return TDocumentType::dteGrowers;
    }
    if (Code.find('_') == std::string::npos) {
        return TDocumentType::dteInvoice;
    }
    return std::nullopt;
}

std::string DocumentSelectionSql(TDocumentType Kind, int StartYear, bool AutoSend, bool AutoSendReceipt,
                                 const std::optional<platform::db::DateTime>& KindRegisterDate) {
    // The date in the fixed Turkish format that style 104 reads.
    const std::string from = foundation::QuotedText("01.01." + std::to_string(StartYear) + " 00:00:00");
    const std::string filter = foundation::GetCompanyPeriodFilter();
    switch (Kind) {
        case TDocumentType::dteInvoice:
            return "SELECT * FROM VE_INVOICE\r\nWHERE " + filter +
                   "AND TRANSTYPE IN(101,204) AND SALESTYPE = 4 AND TRANSDATE >= CONVERT(DATETIME, " + from +
                   ", 104) AND (" + foundation::DueCondition(Kind) +
                   " ) AND STATUS='2'\r\n"
                   "ORDER BY TRANSTYPE, TRANSDATE";
        case TDocumentType::dteArchiveInvoice: {
            std::string salesType = "=''";
            if (AutoSend && AutoSendReceipt) {
                salesType = "IN(5,6)";
            } else if (AutoSendReceipt) {
                salesType = "='6'";
            } else if (AutoSend) {
                salesType = "='5'";
            }
            return "SELECT * FROM VE_INVOICE\r\nWHERE " + filter +
                   "AND TRANSTYPE IN(101,204) AND\r\n SALESTYPE " + salesType +
                   " AND TRANSDATE >= CONVERT(DATETIME, " + from + ", 104) AND (" +
                   foundation::DueCondition(Kind) +
                   " ) AND STATUS='2'\r\n"
                   "ORDER BY TRANSTYPE, TRANSDATE";
        }
        case TDocumentType::dteDespatch:
            return "SELECT * FROM VE_DELIVERY\r\nWHERE " + filter +
                   "AND (ISEDOC=1 OR RECEIPTTYPE IN(SELECT DOCUMENTTYPEID\r\nFROM DOCUMENTTYPE WHERE  "
                   "COMPANYID = " +
                   std::to_string(foundation::CurrentCompanyID) +
                   "AND DOCUMENTTYPEID = RECEIPTTYPE AND EDESPATCH = 1))\r\n"
                   "AND  TRANSTYPE IN(102,220) AND ACTID IN (\r\n"
                   "SELECT A.ACTID FROM ACT A\r\n"
                   "WHERE A.COMPANYID = VE_DELIVERY.COMPANYID AND\r\n"
                   "A.ACTID = VE_DELIVERY.ACTID) AND TRANSDATE >= (\r\n"
                   "SELECT TOP 1 CONVERT(DATE, ISNULL(A.EIRSALIYEREGISTERDATE, TRANSDATE))\r\n"
                   " FROM ACT A WHERE A.COMPANYID = VE_DELIVERY.COMPANYID\r\n"
                   " AND A.ACTID = VE_DELIVERY.ACTID)\r\n"
                   "AND TRANSDATE >= CONVERT(DATETIME, " +
                   from + ", 104) AND (" + foundation::DueCondition(Kind) +
                   ")\r\n"
                   "ORDER BY TRANSTYPE,TRANSDATE";
        case TDocumentType::dteGrowers: {
            std::string registered;
            if (KindRegisterDate) {
                const platform::db::DateParts p = KindRegisterDate->Parts();
                char text[32];
                std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", p.Day, p.Month, p.Year,
                              p.Hour, p.Minute, p.Second);
                registered = " AND TRANSDATE >= CONVERT(DATETIME, " + foundation::QuotedText(text) + ", 104)";
            }
            return "SELECT * FROM VE_MUSTAHSIL\r\nWHERE " + filter + "AND TRANSDATE >= CONVERT(DATETIME, " +
                   from + ", 104)" + registered + " AND (" + foundation::DueCondition(Kind) +
                   " ) AND STATUS='2'\r\n"
                   "ORDER BY TRANSTYPE, TRANSDATE";
        }
        default:
            throw std::invalid_argument("no selection for this document kind");
    }
}

std::string CustomerQuerySql(TDocumentType Kind) {
    return "SELECT B.TAXNO,B.TCNO,B.GIBETIKET FROM " +
           std::string(foundation::DocumentFields[Kind].TableName) +
           " A, ACT B \r\nWHERE A.COMPANYID = B.COMPANYID AND A.ACTID = B.ACTID AND \r\n"
           "A.RECEIPTID = :RID AND A.COMPANYID = :CID";
}

std::unique_ptr<core::tEProvider> TeDocumentSendingService::LoadEntegratorProvider(
    platform::db::DataSet* Query, std::string Code) {
    if (Query == nullptr) {
        return nullptr;
    }
    if (Code.empty()) {
        Code = Query->FieldByName("ENTEGRATORCODE").AsString();
    }
    std::unique_ptr<core::tEProvider> provider;
    std::exception_ptr rowError;
    try {
        provider = core::CreateProviderFromRow(*Query, core::CompanyTaxNumber());
        provider->Provider = Code;
    } catch (...) {
        rowError = std::current_exception();
        provider = std::make_unique<core::tEProvider>(Code);
    }
    // Never the module of an earlier account: a code without an adapter leaves none.
    SetModule(nullptr);
    const std::string className = AdapterClassName(provider->Provider);
    if (!className.empty()) {
        std::unique_ptr<core::TdataModuleDocument> module = core::CreateModule(className, &DBCon);
        if (module) {
            module->SetProviderAyarlar(provider.get(), "");
            SetModule(std::move(module));
        }
    }
    if (rowError) {
        std::rethrow_exception(rowError);
    }
    return provider;
}

void TeDocumentSendingService::SendAccount(platform::db::Query& accounts, platform::db::Query& documents) {
    foundation::CurrentCompanyID = accounts.FieldByName("COMPANYID").AsInteger();
    const std::string code = accounts.FieldByName("ENTEGRATORCODE").AsString();
    const std::unique_ptr<core::tEProvider> provider = LoadEntegratorProvider(&accounts, code);
    SendingBusy = true;
    if (provider && Module()) {
        Log(provider->Provider, 2);
    }
    if (Module() == nullptr) {
        Log("eBelge (" + code + ") Dağıtım modülü yüklenemedi! Hesap atlandı.", 2);
        return;
    }
    const std::optional<TDocumentType> kind = DocumentKindFromCode(code);
    if (!kind) {
        Log("eBelge (" + code + ") hesabı için gönderilecek belge seçimi tanımlı değil. Hesap atlandı.", 2);
        return;
    }

    const auto period = GetData(PeriodSql());
    foundation::CurrentPeriodID = foundation::VarToIntSafe(period ? *period : platform::db::Variant::Null());
    Log("CPeriodID : " + std::to_string(foundation::CurrentPeriodID), 0);

    platform::db::DateTime start = platform::db::DateTime::Today();
    documents.SetSQL("SELECT STARTDATE FROM COMPANY WHERE PARENTID = " +
                     std::to_string(foundation::CurrentCompanyID));
    try {
        documents.Open();
        start = documents.IsEmpty() ? platform::db::DateTime() : documents.Fields(0).AsDateTime();
    } catch (const std::exception& e) {
        Log(SqlErrorText("[Tablo : \"COMPANY\"]", documents.SQL(), e.what()), 1);
        start = platform::db::DateTime::Today();
    }
    Log(code + "sonrası  SELECT STARTDATE FROM COMPANY WHERE PARENTID", 2);

    const std::string caption(foundation::DocumentTypeCaptions[*kind]);
    // Kept answers of the account go into the database before its documents are selected again.
    if (!foundation::PendingWriteBacks().Flush(
            DBCon, foundation::WriteBackAccount(foundation::CurrentCompanyID, code))) {
        Log("eBelge (" + code + ") " + PendingAnswersText, 2);
        return;
    }
    documents.Close();
    documents.SetSQL(DocumentSelectionSql(
        *kind, start.Parts().Year, FlagOf(accounts, "AUTOSEND"), FlagOf(accounts, "AUTOSENDERECEIPT"),
        *kind == TDocumentType::dteGrowers ? GrowersRegisterDate(accounts) : std::nullopt));
    foundation::LogToFile("'" + caption + "' belgeler gönderilmeye hazırlanıyor..");
    try {
        documents.Open();
    } catch (const std::exception& e) {
        Log(SqlErrorText(caption, documents.SQL(), e.what()), 1);
        return;
    }
    DocumentType = *kind;
    TeDocumentSendResult result;
    SendDocuments(documents, *provider, result);
    // A batch ended for want of its folders has nothing to add to their line.
    if (result.eDocumentSendResultType != TeDocumentSendResultType::seSuccessSend &&
        result.eDocumentSendResultType != TeDocumentSendResultType::seFoldersNotMade) {
        Log(result.Description, 1);
    }
}

std::string TeDocumentSendingService::WriteKeptAnswers() {
    foundation::WriteBackJournal& journal = foundation::PendingWriteBacks();
    // Only the process that serves the root touches its journal; a root that was missing is locked once
    // it is back, before its journal is read.
    if (!PrgPath.empty()) {
        if (const LockClaim root = locks_.ClaimRoot(PrgPath); !root.Text.empty()) {
            return root.Text;
        }
        if (journalAwaitsRootLock_) {
            journalAwaitsRootLock_ = false;
            journal.SetFile(std::filesystem::path(PrgPath) / WriteBackJournalFileName);
        }
    }
    // A root folder that was missing may be back, with the journal it holds; one that is another folder now
    // (a share mounted over its mount point) or another journal file is read again before anything is sent.
    journal.LookAgain();
    // Kept answers go in first, each whole; one the database refused before goes in once its cause is mended.
    // They need no integrator.
    try {
        if (journal.Count() > 0 && DBCon.Connected()) {
            journal.FlushAll(DBCon);
        }
    } catch (const std::exception& e) {
        Log(std::string("Saklanan cevaplar yazılamadı: ") + e.what(), 1);
    }
    return journal.SendingHeld();
}

// One line per missing or unusable stylesheet for the whole tick: the documents concerned are named, so that
// the operator knows which went out without their view, without a line for each of them.
void LogDocumentsWithoutView() {
    for (const core::TDocumentsWithoutView& missing : core::TakeDocumentsWithoutView()) {
        std::string numbers;
        for (const std::string& no : missing.Documents) {
            numbers += (numbers.empty() ? "" : ", ") + (no.empty() ? std::string("(numarasız)") : no);
        }
        Log(core::ViewStylesheetFaultText(missing.Stylesheet, missing.Fault) +
                ". Şu belgeler gömülü görünümü olmadan gönderime hazırlandı: " + numbers + ".",
            2);
    }
}

void TeDocumentSendingService::RunSendCycle() {
    foundation::WriteBackJournal& journal = foundation::PendingWriteBacks();
    // A journal that cannot be kept or seen, lines of it kept aside whose documents nobody can name, or an
    // answer the database refuses, hold every account of this database: nothing is sent and no account logs
    // in until it is put right.
    if (const std::string held = WriteKeptAnswers(); !held.empty()) {
        HoldSending(held);
        return;
    }
    // A working folder that cannot be made is told once a tick, however many documents need it.
    core::ForgetFolderFailures();
    SendingContinue = true;
    platform::db::Query accounts("qryEntegrator");
    accounts.SetConnection(&DBCon);
    platform::db::Query documents("qryDocuments");
    documents.SetConnection(&DBCon);
    // An account's failure is told once a tick: a database that refuses every account alike makes one line.
    std::set<std::string> told;
    try {
        try {
            accounts.SetSQL(AccountListSql());
            try {
                accounts.Open();
            } catch (const std::exception& e) {
                Log(SqlErrorText("Entegratör Listesi", accounts.SQL(), e.what()), 1);
                SendingContinue = false;
                throw;
            }
            if (accounts.IsEmpty()) {
                ++NoEntegratorWarnCount;
                if (NoEntegratorWarnCount < 2) {
                    Log("Entegratör Ayarları : (Tanımlı herhangi bir eBelge Gönderim Şirketi mevcut değil.)",
                        2);
                }
                return;
            }
            for (accounts.First(); !accounts.Eof() && SendingContinue; accounts.Next()) {
                // One account's error is logged; the next account still runs, unless the connection is gone.
                // A database that is there but refuses now (read-only, busy, full) may refuse the next
                // account too, or not: it is tried.
                try {
                    SendAccount(accounts, documents);
                } catch (const std::exception& e) {
                    if (!DBCon.Connected() || DBCon.Lost()) {
                        throw;
                    }
                    ++NoEntegratorWarnCount;
                    if (const std::string text = AccountFailureText(e, DBCon, Settings);
                        told.insert(text).second) {
                        Log(text, 1);
                    }
                }
                // An answer the database refused during this account's sending holds the accounts after it.
                if (const std::string held = journal.SendingHeld(); !held.empty()) {
                    SendingContinue = false;
                    SendingBusy = false;
                    HoldSending(held);
                    return;
                }
                if (StopRequested && StopRequested()) {
                    SendingContinue = false;
                }
            }
        } catch (...) {
            if (SendingContinue) {
                LogDocumentsWithoutView();
                Log("Gönderim için entegratör bilgileri alındı. eBelge gönderim işlemleri tamamlandı.", 0);
            }
            SendingBusy = false;
            throw;
        }
        if (SendingContinue) {
            LogDocumentsWithoutView();
            Log("Gönderim için entegratör bilgileri alındı. eBelge gönderim işlemleri tamamlandı.", 0);
        }
        SendingBusy = false;
    } catch (const std::exception& e) {
        ++NoEntegratorWarnCount;
        Log(AccountFailureText(e, DBCon, Settings), 1);
    }
}

// A held tick says so in one line, and not that the sending was done.
void TeDocumentSendingService::HoldSending(const std::string& Reason) {
    Log(std::string(SendingHeldText) + Reason, 1);
}

}  // namespace morvant::service
