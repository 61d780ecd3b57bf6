#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/DocumentFolders.h"
#include "core/SendRecord.h"
#include "foundation/CompanyContext.h"
#include "foundation/LogFile.h"
#include "foundation/TextUtils.h"
#include "foundation/WriteBackJournal.h"
#include "foundation/uIniUtils.h"
#include "platform/db/DateTime.h"
#include "platform/host/BoundedText.h"
#include "service/SendCycle.h"
#include "service/ServiceHelpers.h"
#include "service/ServiceQueries.h"
#include "service/eDocService.h"

namespace morvant::service {

using foundation::Log;
using foundation::TDocumentType;
using platform::db::Variant;

namespace {

constexpr const char* SuccessText = "İşlem Başarı İle Tamamlandı.";
constexpr const char* SuccessStatusText = "İşlem Başarı İle Tamamlandı. :";
constexpr const char* InvoicePersonEmptyText =
    "Ticari Fatura da Cari Adı Soyadı mutlaka girilmiş olmalıdır.\r\nAlıcı Cari Kartı CARIAD ve CARIAD2 "
    "alanlarını "
    "eksiksiz tamamlayınız !";
constexpr const char* DespatchPersonEmptyText =
    "İrsaliyede Cari Adı Soyadı mutlaka girilmiş olmalıdır.\r\nAlıcı Cari Kartı CARIAD ve CARIAD2 alanlarını "
    "eksiksiz tamamlayınız !";
constexpr const char* NoSendAlias = "NoSend!";
constexpr const char* BranchAlias = "Continue";
constexpr const char* TestAlias = "test@etiket";
constexpr const char* HeldBackStatusText = "Test kipi (/NOSEND): belge gönderilmedi.";

bool IsDocumentTransType(int TransType) {
    return TransType == 101 || TransType == 204 || TransType == 102 || TransType == 220;
}

// The profile of a type value: 2 the kind's commercial profile where it has one, anything else the basic one.
std::string ProfileOf(TDocumentType Kind, int TypeValue) {
    const auto& profiles = foundation::DocumentProfiles[Kind];
    if (TypeValue == 2 && !profiles.CommercialProfile.empty()) {
        return std::string(profiles.CommercialProfile);
    }
    return std::string(profiles.BasicProfile);
}

// An integrator's status text as the status column and the log keep it: without the module's secrets and
// bounded (masked before it is cut, so that the cut splits no secret).
std::string StoredStatusText(const core::TdataModuleDocument& Module, const std::string& Text) {
    return platform::host::BoundedText(Module.WithoutSecrets(Text));
}

std::string NullableFieldText(const platform::db::DataSet& Query, const std::string& Name) {
    const platform::db::Field* field = Query.FindField(Name);
    return field == nullptr || field->IsNull() ? std::string() : field->AsString();
}

std::string DocumentRefusalText(const platform::db::DataSet& Query, const std::string& Reason) {
    const std::string id = NullableFieldText(Query, "RECEIPTID");
    return "RECEIPTID = " + id + " olan fiş gönderilemedi.\r\nFiş RECEIPTID : " + id +
           "\r\nFiş RECEIPTNO : \"" + NullableFieldText(Query, "RECEIPTNO") +
           "\"\r\nŞirket Kimlik No : " + std::to_string(foundation::CurrentCompanyID) +
           "\r\nŞirket Kimlik No : " + std::to_string(foundation::CurrentPeriodID) +
           "\r\n\r\nGönderilememe Nedeni : \"" + Reason + "\"";
}

// The despatch answer when the customer's alias forbids sending.
std::string NoSendDespatchAnswer() {
    return "<b>Alıcı Carinin </b><font color=Red><b>Gib Etiket Numarasını</b></font> Kontrol Ediniz!\r\n\r\n"
           "<b><u>Belge gönderilmedi.</u></b>";
}

// The statement that writes the columns of one document row into its kind's table, by company and receipt.
foundation::PendingWriteBack DocumentUpdate(const std::string& Account, TDocumentType Kind, int CompanyID,
                                            int ReceiptID,
                                            const std::vector<std::pair<std::string, Variant>>& Values) {
    foundation::PendingWriteBack entry;
    entry.Account = Account;
    entry.ReceiptID = ReceiptID;
    entry.Sql = "UPDATE " + std::string(foundation::DocumentFields[Kind].TableName) + " SET ";
    for (std::size_t i = 0; i < Values.size(); ++i) {
        entry.Sql += (i == 0 ? "" : ", ") + Values[i].first + " = :V" + std::to_string(i);
        entry.Params.emplace_back("V" + std::to_string(i), Values[i].second);
    }
    entry.Sql += " WHERE COMPANYID = :CID AND RECEIPTID = :RID";
    entry.Params.emplace_back("CID", Variant(CompanyID));
    entry.Params.emplace_back("RID", Variant(ReceiptID));
    return entry;
}

// A row that is not there any more is an error: the answer would otherwise be lost silently.
void CheckUpdated(const std::optional<std::int64_t>& Rows, TDocumentType Kind, int ReceiptID) {
    if (Rows && *Rows == 0) {
        throw std::runtime_error(std::string(foundation::DocumentFields[Kind].TableName) +
                                 " RECEIPTID = " + std::to_string(ReceiptID) + " güncellenemedi.");
    }
}

// Writes the columns at once; a database that cannot take them now raises (the document was not sent).
void UpdateDocument(platform::db::Connection& Db, TDocumentType Kind, int CompanyID, int ReceiptID,
                    const std::vector<std::pair<std::string, Variant>>& Values) {
    if (Values.empty()) {
        return;
    }
    const foundation::PendingWriteBack entry = DocumentUpdate({}, Kind, CompanyID, ReceiptID, Values);
    platform::db::Query update;
    update.SetConnection(&Db);
    update.SetSQL(entry.Sql);
    for (const auto& [name, value] : entry.Params) {
        update.ParamByName(name).SetValue(value);
    }
    CheckUpdated(update.ExecSQL(), Kind, ReceiptID);
}

}  // namespace

std::string TeDocumentSendingService::GetReceiverAlias(const std::string& TaxNo,
                                                       const core::tEProvider* Provider,
                                                       core::TdataModuleDocument* AModule,
                                                       const std::string& DefaultAlias) {
    core::TdataModuleDocument* module = AModule != nullptr ? AModule : Module();
    platform::db::DataSet* list = nullptr;
    if (Provider != nullptr && module != nullptr) {
        list = module->GetKullaniciListesi(TaxNo, "", Provider->Provider != "EFB",
                                           foundation::TDocumentsType{TDocumentType::dteInvoice}, nullptr);
    }
    if (list == nullptr || !list->Active() || list->RecordCount() <= 1) {
        return DefaultAlias;
    }
    return BranchAlias;
}

void TeDocumentSendingService::LogTransTypeSummary(int TransType, std::string Msg) {
    int index = -1;
    switch (TransType) {
        case 101:
            index = 0;
            break;
        case 204:
            index = 1;
            break;
        case 102:
            index = 2;
            break;
        case 220:
            index = 3;
            break;
        default:
            break;
    }
    if (index >= 0 && Msg.empty()) {
        Msg = TransTypeNames[static_cast<std::size_t>(index)] + " işlemleri  tamamlandı. Toplamda " +
              std::to_string(groupCount) + " adetten " + std::to_string(sentCount) + " adedi gönderildi.";
    }
    if (!Msg.empty()) {
        Log(Msg, 0);
    }
}

namespace {

// One document of the selection on its way through the steps.
struct TDocumentSend {
    int ReceiptID = 0;
    int CompanyID = 0;
    int TypeValue = 0;     // the kind's type column, 1 once the document is prepared as a basic one
    std::string Scenario;  // the profile it is sent with
    std::string
        PreparedGuid;       // the UUID it was prepared with (an offline document's); a failed send keeps it
    std::string TaxNo;      // the receiver's tax or identity number
    std::string Alias;      // the receiver's GİB alias
    bool IsExport = false;  // export or passenger invoice: no Turkish receiver number needed
    std::string Answer;     // the adapter's answer; "ok" when it went out
    std::string Cause;      // why it was not handed over when the adapter gave no answer
    bool CauseLogged = false;  // a line naming the document and why it was not sent is in the log
    bool NotSent = false;
};

// What became of one document: handled (sent or refused by the adapter), passed over, or the end of the
// batch.
enum class TSendStep { Handled, Skipped, EndBatch };

// The per-document loop over the selection of one account, as named steps over one record per document.
class TSendBatch {
  public:
    TSendBatch(TeDocumentSendingService& Service, platform::db::Query& Query,
               const core::tEProvider& Provider, TeDocumentSendResult& Result)
        : service_(Service),
          query_(Query),
          account_(Provider.Provider),
          result_(Result),
          kind_(Service.DocumentType),
          guidField_(foundation::DocumentFields[kind_].GuidField),
          typeField_(foundation::DocumentFields[kind_].TypeField),
          statusField_(foundation::DocumentFields[kind_].StatusDescField),
          invoiceKind_(kind_ == TDocumentType::dteInvoice || kind_ == TDocumentType::dteArchiveInvoice),
          // Test mode sends nothing, so it never marks a document as sent.
          testMode_(foundation::GetParamIndex("/NOSEND") >= 0),
          journal_(foundation::PendingWriteBacks()) {
        account_.Assign(&Provider);
        journalAccount_ = foundation::WriteBackAccount(foundation::CurrentCompanyID, account_.Provider);
    }

    void Run();

  private:
    TSendStep SendOne();
    TDocumentSend ReadDocument();
    void MarkTypeColumns(TDocumentSend& Doc);
    bool CheckReceiptNo();
    bool PrepareSending();
    void ReadReceiver(TDocumentSend& Doc);
    bool ChooseScenario(TDocumentSend& Doc);
    bool SendToIntegrator(TDocumentSend& Doc);
    std::string Guarded(TDocumentSend& Doc, const std::function<std::string()>& Call);
    TSendStep WriteBack(TDocumentSend& Doc);
    TSendStep WriteUnclear(TDocumentSend& Doc);
    void LogNotSent(TDocumentSend& Doc, const std::string& Cause);
    void Loop();
    void Finish();

    TeDocumentSendingService& service_;
    platform::db::Query& query_;
    core::tEProvider account_;
    TeDocumentSendResult& result_;
    const TDocumentType kind_;
    const std::string guidField_;
    const std::string typeField_;
    const std::string statusField_;
    const bool invoiceKind_;
    const bool testMode_;
    std::string journalAccount_;
    foundation::WriteBackJournal& journal_;
    bool saved_ = false;   // SendingContinue before the batch
    bool oneRow_ = false;  // a selection of one document reports in the log instead of the status column
    int transType_ = 0;    // the transaction type of the group being sent
};

TDocumentSend TSendBatch::ReadDocument() {
    TDocumentSend doc;
    transType_ = query_.FieldByName("TRANSTYPE").AsInteger();
    doc.ReceiptID = query_.FieldByName("RECEIPTID").AsInteger();
    doc.CompanyID = query_.FieldByName("COMPANYID").AsInteger();
    if (IsDocumentTransType(transType_) && !typeField_.empty()) {
        doc.TypeValue = query_.FieldByName(typeField_).AsInteger();
    }
    if (kind_ == TDocumentType::dteGrowers) {
        doc.TypeValue = 1;
    }
    doc.Scenario = ProfileOf(kind_, doc.TypeValue);
    doc.PreparedGuid = NullableFieldText(query_, guidField_);
    return doc;
}

// A return goes out as a basic document; a despatch advice is basic and leaves in five minutes.
void TSendBatch::MarkTypeColumns(TDocumentSend& Doc) {
    if (!typeField_.empty() && transType_ == 204 && (Doc.TypeValue == 0 || Doc.TypeValue == 2)) {
        UpdateDocument(service_.DBCon, kind_, Doc.CompanyID, Doc.ReceiptID, {{typeField_, Variant(1)}});
        Doc.TypeValue = 1;
    }
    if (!typeField_.empty() && (transType_ == 102 || transType_ == 220)) {
        const platform::db::DateTime dispatch(platform::db::DateTime::Now().Days() + 300.0 / 86400.0);
        UpdateDocument(service_.DBCon, kind_, Doc.CompanyID, Doc.ReceiptID,
                       {{typeField_, Variant(1)}, {"ACTUALDESPATCHTIME", Variant(dispatch)}});
        Doc.TypeValue = 1;
    }
}

bool TSendBatch::CheckReceiptNo() {
    const std::string receiptNo = NullableFieldText(query_, "RECEIPTNO");
    const int receiptNoLength = foundation::Utf8Length(receiptNo);
    if (receiptNoLength < 16) {
        Log(DocumentRefusalText(query_, "RECEIPTNO alanının uzunluğu 16 olması gerekirken, şu anda sadece " +
                                            std::to_string(receiptNoLength) + " karakter."),
            2);
        result_ = {TeDocumentSendResultType::seDataLengthIsNotEnough, "RECEIPTNO 16 haneden küçük olmaz"};
        return false;
    }
    return true;
}

// The connection, the kind's folders, the document's requirements and the module's account.
bool TSendBatch::PrepareSending() {
    UBLErrorText.clear();
    if (!CheckInternetConnection(true)) {
        Log("Internet bağlantısı mevcut değil.\r\nGönderim daha sonra yeniden denenecek.", 2);
        result_ = {TeDocumentSendResultType::seNoInternetConnection, "Bağlantı yok."};
        return false;
    }
    CheckInternetConnection(false, {},
                            kind_ == TDocumentType::dteGrowers ? account_.MusWsURL : account_.wsURL);
    core::SetDocumentFolders(kind_);
    // Every document is built into this folder before it is sent: without it none of the kind can go, and
    // trying each (and logging in for it) would only repeat the folder's line, said once this tick already.
    if (!core::DocumentFolderExists(core::XmlOutDir)) {
        result_ = {TeDocumentSendResultType::seFoldersNotMade, {}};
        return false;
    }

    const std::string reason = service_.CheckDocumentRequirements(query_, &account_);
    if (!reason.empty()) {
        Log(DocumentRefusalText(query_, reason), 2);
        result_ = {TeDocumentSendResultType::seRequriedFieldsAreNotEnough,
                   "Yeterlillik koşullarından biri sağlanmıyor."};
        return false;
    }
    if (service_.Module()->Provider() == nullptr) {
        auto copy = std::make_unique<core::tEProvider>(account_.Provider);
        copy->Assign(&account_);
        service_.Module()->SetProvider(std::move(copy));
    }
    UBLErrorText.clear();
    CheckInternetConnection(true);
    return true;
}

// The receiver's number and alias from its card, the number from the document when the card has none.
void TSendBatch::ReadReceiver(TDocumentSend& Doc) {
    platform::db::Query& card = service_.qryCariKart;
    card.SetSQL(CustomerQuerySql(kind_));
    OpenQuery(card, {Variant(Doc.ReceiptID), Variant(Doc.CompanyID)});
    if (card.Active() && !card.IsEmpty()) {
        Doc.TaxNo = NullableFieldText(card, "TAXNO");
        if (Doc.TaxNo.empty() && !card.FieldByName("TCNO").IsNull()) {
            Doc.TaxNo = card.FieldByName("TCNO").AsString();
        }
        Doc.Alias = NullableFieldText(card, "GIBETIKET");
    }
    card.Close();
    if (foundation::TrimStr(Doc.TaxNo).empty()) {
        const platform::db::Field* documentTaxNo = query_.FindField("TAXNO");
        if (documentTaxNo != nullptr && !documentTaxNo->IsNull()) {
            Doc.TaxNo = documentTaxNo->AsString();
        }
    }
}

// The profile by type, special buyer, export and passenger flags; false when the receiver's number is wrong.
bool TSendBatch::ChooseScenario(TDocumentSend& Doc) {
    if (Doc.TypeValue == 2) {
        Doc.Scenario = ProfileOf(kind_, 2);
    }
    if (Doc.TaxNo == SgkTaxNumber) {
        Doc.Scenario = ProfileOf(kind_, 1);
    }
    if (foundation::VarToBoolSafe(service_.Module()->DetectProFileID(query_, "RECEIPTTYPE"))) {
        Doc.Scenario = "IHRACAT";
        Doc.IsExport = true;
    }
    if (const platform::db::Field* passenger = query_.FindField("EXWITHPASSENGER");
        passenger != nullptr && foundation::VarToBoolSafe(passenger->Value())) {
        Doc.Scenario = "YOLCUBERABERFATURA";
        Doc.IsExport = true;
    }
    // A foreign buyer has no Turkish number; everyone else needs a full one.
    if (!Doc.IsExport && (foundation::TrimStr(Doc.TaxNo).empty() || foundation::Utf8Length(Doc.TaxNo) < 10)) {
        Log(DocumentRefusalText(query_, "Cari Vergi/TC Numarası Hatalı veya Eksik!"), 1);
        return false;
    }
    return true;
}

// An error of the adapter (a broken document, an unreadable answer) is this document's failure.
std::string TSendBatch::Guarded(TDocumentSend& Doc, const std::function<std::string()>& Call) {
    try {
        return Call();
    } catch (const std::exception& e) {
        if (foundation::IsTransientDatabaseFailure(service_.DBCon, e)) {
            throw;
        }
        // An error after the document's request went out leaves the integrator's answer in doubt; before its
        // build (a log-in, say) nothing of the document can have left.
        if (!service_.Module()->SentUUID().empty()) {
            service_.Module()->NoteSendFailure(e);
        }
        std::string text = e.what();
        if (!UBLErrorText.empty()) {
            text += UBLErrorText;
        }
        if (text.empty()) {
            text = "Belge gönderilemedi.";
        }
        Log(DocumentRefusalText(query_, text), 1);
        Doc.CauseLogged = true;
        return text;
    }
}

// Hands the document to the adapter by its kind; false when it is passed over.
bool TSendBatch::SendToIntegrator(TDocumentSend& Doc) {
    core::TdataModuleDocument& module = *service_.Module();
    switch (kind_) {
        case TDocumentType::dteInvoice:
            if (!Doc.IsExport) {
                Doc.Alias = service_.GetReceiverAlias(Doc.TaxNo, &account_, nullptr, Doc.Alias);
            }
            if (testMode_ && Doc.Alias.empty()) {
                Doc.Alias = TestAlias;
            }
            if (Doc.Alias == BranchAlias) {
                Log(DocumentRefusalText(query_, "Şubeli Alıcı, manuel gönderilecek."), 2);
                return false;
            } else if ((!Doc.Alias.empty() && Doc.Alias != NoSendAlias) || Doc.IsExport) {
                if (account_.Provider == "FIT" && Doc.IsExport) {
                    Doc.Alias = CustomsExportAlias;
                }
                module.DocDirection = foundation::TeDocDirection::edocOut;
                Doc.Answer = Guarded(Doc, [&] {
                    return module.SendeDocumentData(Doc.ReceiptID, Doc.TaxNo, Doc.Alias, Doc.Scenario,
                                                    TDocumentType::dteInvoice, false);
                });
            } else if (Doc.Alias == NoSendAlias) {
                return false;
            } else {
                // Written back with an empty answer; the line names the document it was for.
                Doc.Cause = Doc.TaxNo + " Vergi Numaralı Müşterinizin GIB Alici Posta Kutusuna Ulaşılamadı";
                Log(DocumentRefusalText(query_, Doc.Cause), 2);
                Doc.CauseLogged = true;
            }
            break;
        case TDocumentType::dteArchiveInvoice:
            module.SetMethodClass(TDocumentType::dteArchiveInvoice);
            module.DocDirection = foundation::TeDocDirection::edocOut;
            Doc.Answer = Guarded(Doc, [&] {
                return module.SendEArchiveData(Doc.ReceiptID, Doc.Scenario, false,
                                               NullableFieldText(query_, "EARCHGUID"),
                                               TDocumentType::dteArchiveInvoice);
            });
            break;
        case TDocumentType::dteDespatch:
            Doc.Alias = service_.GetReceiverAlias(Doc.TaxNo, &account_, nullptr, Doc.Alias);
            if (testMode_ && Doc.Alias.empty()) {
                Doc.Alias = TestAlias;
            }
            if (Doc.Alias != NoSendAlias) {
                module.DocDirection = foundation::TeDocDirection::edocOut;
                Doc.Answer = Guarded(Doc, [&] {
                    return module.SendeDocumentData(Doc.ReceiptID, Doc.TaxNo, Doc.Alias, Doc.Scenario,
                                                    TDocumentType::dteDespatch, false);
                });
                Doc.NotSent = Doc.Answer != "ok";
            } else {
                Doc.NotSent = true;
                Doc.Answer = NoSendDespatchAnswer();
            }
            break;
        case TDocumentType::dteGrowers:
            module.SetMethodClass(TDocumentType::dteGrowers);
            module.DocDirection = foundation::TeDocDirection::edocOut;
            Doc.Answer = Guarded(Doc, [&] {
                return module.SendeDocumentData(Doc.ReceiptID, Doc.TaxNo, Doc.Alias, Doc.Scenario,
                                                TDocumentType::dteGrowers, false);
            });
            break;
    }
    return true;
}

// Writes the outcome into the document's row. A failed document gets back the UUID it was prepared with, so
// it is selected again and an offline document keeps its own. In test mode an "ok" only means that nothing
// went out.
// The request went out and its answer leaves it open whether the integrator took the document: the row keeps
// the UUID it went out with and a status text naming the doubt; it is not counted as sent, and the selection
// does not take it again.
TSendStep TSendBatch::WriteUnclear(TDocumentSend& Doc) {
    core::TdataModuleDocument& module = *service_.Module();
    const std::string uuid = !module.SentUUID().empty() ? module.SentUUID() : module.UID;
    const std::string text = module.WithoutSecrets(core::UnclearOutcomeText(module.AnswerUnclear(), uuid));
    Log(DocumentRefusalText(query_, text), 2);
    Doc.NotSent = true;
    const core::TSendRecord record{journalAccount_, Doc.CompanyID, kind_, Doc.ReceiptID};
    const auto rows =
        journal_.Write(service_.DBCon, core::UnclearOutcomeWriteBack(record, uuid, text, false));
    CheckUpdated(rows, kind_, Doc.ReceiptID);
    // Read back as an accepted document's: a row that lost the UUID would be sent again under another.
    const foundation::RowReadBack readBack =
        core::UnclearOutcomeRow(record, uuid, NullableFieldText(query_, "RECEIPTNO"), false);
    if (!journal_.EndDocument(&readBack) || !rows) {
        Log("RECEIPTID = " + std::to_string(Doc.ReceiptID) +
                " olan fişin cevabı veritabanına yazılamadı; sonraki gönderimden önce yazılacak.",
            2);
        return TSendStep::EndBatch;
    }
    return TSendStep::Handled;
}

// One line that names the document and why it was not sent, unless one is in the log already.
void TSendBatch::LogNotSent(TDocumentSend& Doc, const std::string& Cause) {
    if (Doc.CauseLogged) {
        return;
    }
    const std::string& cause = !Cause.empty() ? Cause : Doc.Cause;
    Log(DocumentRefusalText(query_, cause.empty() ? "Belge gönderilemedi." : cause), 1);
    Doc.CauseLogged = true;
}

TSendStep TSendBatch::WriteBack(TDocumentSend& Doc) {
    std::vector<std::pair<std::string, Variant>> values;
    const bool ok = Doc.Answer == "ok";
    if (!ok && !testMode_ && !service_.Module()->AnswerUnclear().empty() &&
        (!service_.Module()->SentUUID().empty() || !service_.Module()->UID.empty())) {
        return WriteUnclear(Doc);
    }
    const bool accepted = ok && !testMode_;
    const bool personEmpty = Doc.Answer == "PersonEmpty";
    if (ok && testMode_) {
        Log("RECEIPTID = " + std::to_string(Doc.ReceiptID) +
                " olan fiş test kipinde (/NOSEND) gönderilmedi, bekletildi.",
            0);
        Doc.NotSent = true;
        if (kind_ != TDocumentType::dteGrowers && !oneRow_) {
            values.emplace_back(statusField_, Variant(HeldBackStatusText));
        }
    } else if (kind_ != TDocumentType::dteGrowers) {
        if (!ok) {
            Doc.NotSent = true;
            values.emplace_back(guidField_, Variant(Doc.PreparedGuid));
        }
        if (oneRow_) {
            // A batch of one reports in the log, naming the document.
            if (!ok) {
                LogNotSent(Doc, personEmpty
                                    ? (invoiceKind_ ? InvoicePersonEmptyText : DespatchPersonEmptyText)
                                    : StoredStatusText(*service_.Module(), Doc.Answer));
            }
        } else if (ok) {
            values.emplace_back(statusField_, Variant(SuccessStatusText));
        } else if (personEmpty) {
            values.emplace_back(statusField_,
                                Variant(invoiceKind_ ? InvoicePersonEmptyText : DespatchPersonEmptyText));
        } else {
            // The integrator's text may repeat what the module logged in with, and be of any length.
            values.emplace_back(
                statusField_,
                Variant(StoredStatusText(*service_.Module(), Doc.Answer.empty() ? Doc.Cause : Doc.Answer)));
            // An adapter that answers nothing leaves the status text empty: the log names the document.
            if (Doc.Answer.empty() && Doc.Cause.empty()) {
                LogNotSent(Doc, {});
            }
        }
    } else if (!ok) {
        // A producer receipt has no status text of its own: the log tells why it was not sent.
        Doc.NotSent = true;
        LogNotSent(Doc, StoredStatusText(*service_.Module(), Doc.Answer));
    }
    if (!Doc.NotSent && query_.FindField("AUTOSENDED") != nullptr) {
        values.emplace_back("AUTOSENDED", Variant(true));
    }
    // The adapter's own write-back may have been kept already; ours then waits behind it.
    bool kept = journal_.HasPending(journalAccount_, Doc.ReceiptID);
    if (!values.empty()) {
        const auto rows = journal_.Write(
            service_.DBCon, DocumentUpdate(journalAccount_, kind_, Doc.CompanyID, Doc.ReceiptID, values));
        // An accepted document's row is read back instead: it tells a row that is gone from one that
        // ignored the update.
        if (!accepted) {
            CheckUpdated(rows, kind_, Doc.ReceiptID);
        }
        kept = kept || !rows;
    }
    // The adapter's write-back and this one reach the database as one commit, once the row shows the UUID
    // (the one the adapter wrote into it, as the integrator may hold the document under the UUID of an
    // earlier send, else the one it went out with) and the selection no longer takes it. Kept, the write-back
    // keeps this with it for every replay.
    std::optional<foundation::RowReadBack> readBack;
    if (accepted) {
        core::TdataModuleDocument& module = *service_.Module();
        readBack = foundation::RowReadBack{std::string(foundation::DocumentFields[kind_].TableName),
                                           guidField_,
                                           !Doc.NotSent && query_.FindField("AUTOSENDED") != nullptr
                                               ? std::string("AUTOSENDED")
                                               : std::string(),
                                           Doc.CompanyID,
                                           Doc.ReceiptID,
                                           !module.RowUuid().empty()    ? module.RowUuid()
                                           : !module.SentUUID().empty() ? module.SentUUID()
                                                                        : module.UID,
                                           NullableFieldText(query_, "RECEIPTNO")};
    }
    kept = !journal_.EndDocument(readBack ? &*readBack : nullptr) || kept;
    if (kept) {
        // Accepted, but not counted as sent until its answer is in the database; the account's next
        // documents wait for that too.
        Log("RECEIPTID = " + std::to_string(Doc.ReceiptID) +
                " olan fişin cevabı veritabanına yazılamadı; sonraki gönderimden önce yazılacak.",
            2);
        return TSendStep::EndBatch;
    }
    if (accepted) {
        ++service_.sentCount;
        if (oneRow_ && kind_ != TDocumentType::dteGrowers) {
            Log(SuccessText, 0);
        }
    }
    return TSendStep::Handled;
}

TSendStep TSendBatch::SendOne() {
    TDocumentSend doc = ReadDocument();
    MarkTypeColumns(doc);
    if (!CheckReceiptNo() || !PrepareSending()) {
        return TSendStep::EndBatch;
    }
    {
        // The receiver's card and the receipt type are read under the database's locks taken once.
        const platform::db::ReadTransaction reads(&service_.DBCon);
        ReadReceiver(doc);
        if (!ChooseScenario(doc)) {
            return TSendStep::Skipped;
        }
    }
    core::TdataModuleDocument& module = *service_.Module();
    // The module keeps the record of the send on its way from the build until the outcome is written; any way
    // out of here ends it, and one whose outcome was not written stays to be written later.
    struct SendRecordScope {
        core::TdataModuleDocument& Module;
        foundation::WriteBackJournal& Journal;
        const std::string& Account;
        int ReceiptID;
        bool Settled = false;
        ~SendRecordScope() {
            if (Settled) {
                Journal.EndDocument();
                Journal.EndSending(Account, ReceiptID);
            } else {
                // Left on an error: the document's write-back is kept whole, never committed in part.
                Journal.AbandonDocument("belgenin cevabı yazılırken bir hata oldu");
                Journal.AbandonSending(Account, ReceiptID);
            }
            Module.EndSendRecord();
        }
    } scope{module, journal_, journalAccount_, doc.ReceiptID};
    module.BeginSendRecord({journalAccount_, doc.CompanyID, kind_, doc.ReceiptID});
    journal_.BeginDocument(service_.DBCon);
    if (!SendToIntegrator(doc)) {
        scope.Settled = true;
        return TSendStep::Skipped;
    }
    const TSendStep step = WriteBack(doc);
    scope.Settled = true;
    return step;
}

void TSendBatch::Finish() {
    if (service_.groupCount > 0) {
        service_.LogTransTypeSummary(transType_);
    }
    service_.SendingContinue = saved_;
}

void TSendBatch::Loop() {
    oneRow_ = query_.RecordCount() == 1;
    query_.First();
    while (!query_.Eof()) {
        TSendStep step = TSendStep::Handled;
        try {
            step = SendOne();
        } catch (const std::exception& e) {
            // A lost database ends the batch; anything else is this document's failure.
            if (foundation::IsTransientDatabaseFailure(service_.DBCon, e)) {
                throw;
            }
            Log(DocumentRefusalText(query_, e.what()), 1);
            // Its answer kept, the account's next documents wait for it.
            step = journal_.HasPending(journalAccount_) ? TSendStep::EndBatch : TSendStep::Handled;
        }
        if (step == TSendStep::EndBatch) {
            // A document whose answer was kept was handled all the same.
            if (journal_.HasPending(journalAccount_)) {
                ++service_.groupCount;
            }
            break;
        }
        if (step == TSendStep::Handled) {
            ++service_.groupCount;
        }
        query_.Next();
        // A group ends also after a document that was passed over: the next group counts only its own.
        if (!query_.Eof() && query_.FieldByName("TRANSTYPE").AsInteger() != transType_) {
            if (service_.groupCount > 0) {
                service_.LogTransTypeSummary(transType_);
            }
            service_.groupCount = 0;
            service_.sentCount = 0;
        }
        // A stop request waits for the current document only.
        if (service_.StopRequested && service_.StopRequested()) {
            service_.SendingContinue = false;
            break;
        }
    }
}

void TSendBatch::Run() {
    result_ = TeDocumentSendResult{};
    saved_ = service_.SendingContinue;
    service_.SendingContinue = true;
    service_.groupCount = 0;
    service_.sentCount = 0;
    try {
        if (service_.Module() == nullptr) {
            throw std::runtime_error("eBelge (" + account_.Provider + ") Dağıtım modülü yüklenemedi!");
        }
        // Answers of this account that are not in the database yet go first. The selection was made before
        // they were written, so it may hold their documents as unsent: this batch sends nothing.
        if (journal_.HasPending(journalAccount_)) {
            journal_.Flush(service_.DBCon, journalAccount_);
            Log("eBelge (" + account_.Provider + ") " + PendingAnswersText, 2);
            Finish();
            return;
        }
        Loop();
    } catch (...) {
        Finish();
        throw;
    }
    const bool stopping = !service_.SendingContinue;
    Finish();
    if (stopping) {
        service_.SendingContinue = false;
    }
}

}  // namespace

void TeDocumentSendingService::SendDocuments(platform::db::Query& Query, const core::tEProvider& Provider,
                                             TeDocumentSendResult& Result) {
    TSendBatch(*this, Query, Provider, Result).Run();
}

}  // namespace morvant::service
