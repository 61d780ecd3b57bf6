#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/DocumentFolders.h"
#include "foundation/CompanyContext.h"
#include "foundation/LogFile.h"
#include "foundation/TextUtils.h"
#include "foundation/WriteBackJournal.h"
#include "foundation/uIniUtils.h"
#include "platform/db/DateTime.h"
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

std::string FieldText(const platform::db::DataSet& Query, const std::string& Name) {
    const platform::db::Field* field = Query.FindField(Name);
    return field == nullptr || field->IsNull() ? std::string() : field->AsString();
}

std::string RefusalText(const platform::db::DataSet& Query, const std::string& Reason) {
    const std::string id = FieldText(Query, "RECEIPTID");
    return "RECEIPTID = " + id + " olan fiş gönderilemedi.\r\nFiş RECEIPTID : " + id +
           "\r\nFiş RECEIPTNO : \"" + FieldText(Query, "RECEIPTNO") +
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

void TeDocumentSendingService::SendDocuments(platform::db::Query& Query, const core::tEProvider& Provider,
                                             TeDocumentSendResult& Result) {
    Result = TeDocumentSendResult{};
    core::tEProvider account(Provider.Provider);
    account.Assign(&Provider);
    const bool saved = SendingContinue;
    SendingContinue = true;
    groupCount = 0;
    sentCount = 0;
    bool notSent = false;
    int TransType = 0;

    const TDocumentType kind = DocumentType;
    const auto& names = foundation::DocumentFields[kind];
    const std::string guidField(names.GuidField);
    const std::string typeField(names.TypeField);
    const std::string statusField(names.StatusDescField);
    const bool invoiceKind = kind == TDocumentType::dteInvoice || kind == TDocumentType::dteArchiveInvoice;
    // Test mode sends nothing, so it never marks a document as sent.
    const bool testMode = foundation::GetParamIndex("/NOSEND") >= 0;
    const std::string journalAccount =
        foundation::WriteBackAccount(foundation::CurrentCompanyID, account.Provider);
    foundation::WriteBackJournal& journal = foundation::PendingWriteBacks();

    auto finish = [&] {
        if (groupCount > 0) {
            LogTransTypeSummary(TransType);
        }
        SendingContinue = saved;
    };

    // What became of one document: handled (sent or refused by the adapter), passed over, or the end of the
    // batch.
    enum class Step { Handled, Skipped, EndBatch };
    bool oneRow = false;

    auto sendOne = [&]() -> Step {
        TransType = Query.FieldByName("TRANSTYPE").AsInteger();
        const int receiptId = Query.FieldByName("RECEIPTID").AsInteger();
        const int companyId = Query.FieldByName("COMPANYID").AsInteger();
        int typeValue = 0;
        if (IsDocumentTransType(TransType) && !typeField.empty()) {
            typeValue = Query.FieldByName(typeField).AsInteger();
        }
        if (kind == TDocumentType::dteGrowers) {
            typeValue = 1;
        }
        std::string scenario = ProfileOf(kind, typeValue);
        // The UUID the document was prepared with (an offline document's); a failed send keeps it.
        const std::string preparedGuid = FieldText(Query, guidField);

        if (!typeField.empty() && TransType == 204 && (typeValue == 0 || typeValue == 2)) {
            UpdateDocument(DBCon, kind, companyId, receiptId, {{typeField, Variant(1)}});
            typeValue = 1;
        }
        if (!typeField.empty() && (TransType == 102 || TransType == 220)) {
            const platform::db::DateTime dispatch(platform::db::DateTime::Now().Days() + 300.0 / 86400.0);
            UpdateDocument(DBCon, kind, companyId, receiptId,
                           {{typeField, Variant(1)}, {"ACTUALDESPATCHTIME", Variant(dispatch)}});
            typeValue = 1;
        }

        const std::string receiptNo = FieldText(Query, "RECEIPTNO");
        const int receiptNoLength = foundation::Utf8Length(receiptNo);
        if (receiptNoLength < 16) {
            Log(RefusalText(Query, "RECEIPTNO alanının uzunluğu 16 olması gerekirken, şu anda sadece " +
                                       std::to_string(receiptNoLength) + " karakter."),
                2);
            Result = {TeDocumentSendResultType::seDataLengthIsNotEnough, "RECEIPTNO 16 haneden küçük olmaz"};
            return Step::EndBatch;
        }

        UBLErrorText.clear();
        if (!CheckInternetConnection(true)) {
            Log("Internet bağlantısı mevcut değil.\r\nGönderim daha sonra yeniden denenecek.", 2);
            Result = {TeDocumentSendResultType::seNoInternetConnection, "Bağlantı yok."};
            return Step::EndBatch;
        }
        CheckInternetConnection(false, {},
                                kind == TDocumentType::dteGrowers ? account.MusWsURL : account.wsURL);
        core::SetDocumentFolders(kind);

        const std::string reason = CheckDocumentRequirements(Query, &account);
        if (!reason.empty()) {
            Log(RefusalText(Query, reason), 2);
            Result = {TeDocumentSendResultType::seRequriedFieldsAreNotEnough,
                      "Yeterlillik koşullarından biri sağlanmıyor."};
            return Step::EndBatch;
        }
        if (Module()->Provider() == nullptr) {
            auto copy = std::make_unique<core::tEProvider>(account.Provider);
            copy->Assign(&account);
            Module()->SetProvider(std::move(copy));
        }
        UBLErrorText.clear();
        CheckInternetConnection(true);

        std::string taxNo;
        std::string alias;
        qryCariKart.SetSQL(CustomerQuerySql(kind));
        OpenQuery(qryCariKart, {Variant(receiptId), Variant(companyId)});
        if (qryCariKart.Active() && !qryCariKart.IsEmpty()) {
            taxNo = FieldText(qryCariKart, "TAXNO");
            if (taxNo.empty() && !qryCariKart.FieldByName("TCNO").IsNull()) {
                taxNo = qryCariKart.FieldByName("TCNO").AsString();
            }
            alias = FieldText(qryCariKart, "GIBETIKET");
        }
        qryCariKart.Close();
        if (foundation::TrimStr(taxNo).empty()) {
            const platform::db::Field* documentTaxNo = Query.FindField("TAXNO");
            if (documentTaxNo != nullptr && !documentTaxNo->IsNull()) {
                taxNo = documentTaxNo->AsString();
            }
        }

        bool isExport = false;
        if (typeValue == 2) {
            scenario = ProfileOf(kind, 2);
        }
        if (taxNo == SgkTaxNumber) {
            scenario = ProfileOf(kind, 1);
        }
        if (foundation::VarToBoolSafe(Module()->DetectProFileID(Query, "RECEIPTTYPE"))) {
            scenario = "IHRACAT";
            isExport = true;
        }
        if (const platform::db::Field* passenger = Query.FindField("EXWITHPASSENGER");
            passenger != nullptr && foundation::VarToBoolSafe(passenger->Value())) {
            scenario = "YOLCUBERABERFATURA";
            isExport = true;
        }
        // A foreign buyer has no Turkish number; everyone else needs a full one.
        if (!isExport && (foundation::TrimStr(taxNo).empty() || foundation::Utf8Length(taxNo) < 10)) {
            Log(RefusalText(Query, "Cari Vergi/TC Numarası Hatalı veya Eksik!"), 1);
            return Step::Skipped;
        }

        // An error of the adapter (a broken document, an unreadable answer) is this document's failure.
        auto send = [&](auto&& call) -> std::string {
            try {
                return call();
            } catch (const std::exception& e) {
                if (foundation::IsTransientDatabaseFailure(DBCon, e)) {
                    throw;
                }
                std::string text = e.what();
                if (!UBLErrorText.empty()) {
                    text += UBLErrorText;
                }
                if (text.empty()) {
                    text = "Belge gönderilemedi.";
                }
                Log(RefusalText(Query, text), 1);
                return text;
            }
        };

        std::string answer;
        switch (kind) {
            case TDocumentType::dteInvoice:
                if (!isExport) {
                    alias = GetReceiverAlias(taxNo, &account, nullptr, alias);
                }
                if (testMode && alias.empty()) {
                    alias = TestAlias;
                }
                if (alias == BranchAlias) {
                    Log(RefusalText(Query, "Şubeli Alıcı, manuel gönderilecek."), 2);
                    return Step::Skipped;
                } else if ((!alias.empty() && alias != NoSendAlias) || isExport) {
                    if (account.Provider == "FIT" && isExport) {
                        alias = CustomsExportAlias;
                    }
                    Module()->DocDirection = foundation::TeDocDirection::edocOut;
                    answer = send([&] {
                        return Module()->SendeDocumentData(receiptId, taxNo, alias, scenario,
                                                           TDocumentType::dteInvoice, false);
                    });
                } else if (alias == NoSendAlias) {
                    return Step::Skipped;
                } else {
                    Log(taxNo + " Vergi Numaralı Müşterinizin GIB Alici Posta Kutusuna Ulaşılamadı", 2);
                }
                break;
            case TDocumentType::dteArchiveInvoice:
                Module()->DocumentType = TDocumentType::dteArchiveInvoice;
                Module()->DocDirection = foundation::TeDocDirection::edocOut;
                answer = send([&] {
                    return Module()->SendEArchiveData(receiptId, scenario, false,
                                                      FieldText(Query, "EARCHGUID"),
                                                      TDocumentType::dteArchiveInvoice);
                });
                break;
            case TDocumentType::dteDespatch:
                alias = GetReceiverAlias(taxNo, &account, nullptr, alias);
                if (testMode && alias.empty()) {
                    alias = TestAlias;
                }
                if (alias != NoSendAlias) {
                    Module()->DocDirection = foundation::TeDocDirection::edocOut;
                    answer = send([&] {
                        return Module()->SendeDocumentData(receiptId, taxNo, alias, scenario,
                                                           TDocumentType::dteDespatch, false);
                    });
                    notSent = answer != "ok";
                } else {
                    notSent = true;
                    answer = NoSendDespatchAnswer();
                }
                break;
            case TDocumentType::dteGrowers:
                Module()->DocumentType = TDocumentType::dteGrowers;
                Module()->DocDirection = foundation::TeDocDirection::edocOut;
                answer = send([&] {
                    return Module()->SendeDocumentData(receiptId, taxNo, alias, scenario,
                                                       TDocumentType::dteGrowers, false);
                });
                break;
        }

        // Write-back. A failed document gets back the UUID it was prepared with, so it is selected again
        // and an offline document keeps its own. In test mode an "ok" only means that nothing went out.
        std::vector<std::pair<std::string, Variant>> values;
        const bool ok = answer == "ok";
        const bool accepted = ok && !testMode;
        const bool personEmpty = answer == "PersonEmpty";
        if (ok && testMode) {
            Log("RECEIPTID = " + std::to_string(receiptId) +
                    " olan fiş test kipinde (/NOSEND) gönderilmedi, bekletildi.",
                0);
            notSent = true;
            if (kind != TDocumentType::dteGrowers && !oneRow) {
                values.emplace_back(statusField, Variant(HeldBackStatusText));
            }
        } else if (kind != TDocumentType::dteGrowers) {
            if (!ok) {
                notSent = true;
                values.emplace_back(guidField, Variant(preparedGuid));
            }
            if (oneRow) {
                if (personEmpty) {
                    Log(invoiceKind ? InvoicePersonEmptyText : DespatchPersonEmptyText, 1);
                } else if (!ok && invoiceKind && !answer.empty()) {
                    Log(answer, 1);
                }
            } else if (ok) {
                values.emplace_back(statusField, Variant(SuccessStatusText));
            } else {
                values.emplace_back(statusField, Variant(personEmpty ? (invoiceKind ? InvoicePersonEmptyText
                                                                                    : DespatchPersonEmptyText)
                                                                     : answer));
            }
        } else if (!ok) {
            notSent = true;
        }
        if (!notSent && Query.FindField("AUTOSENDED") != nullptr) {
            values.emplace_back("AUTOSENDED", Variant(true));
        }
        // The adapter's own write-back may have been kept already; ours then waits behind it.
        bool kept = journal.HasPending(journalAccount, receiptId);
        if (!values.empty()) {
            const auto rows =
                journal.Write(DBCon, DocumentUpdate(journalAccount, kind, companyId, receiptId, values));
            CheckUpdated(rows, kind, receiptId);
            kept = kept || !rows;
        }
        notSent = false;
        if (kept) {
            // Accepted, but not counted as sent until its answer is in the database; the account's next
            // documents wait for that too.
            Log("RECEIPTID = " + std::to_string(receiptId) +
                    " olan fişin cevabı veritabanına yazılamadı; sonraki gönderimden önce yazılacak.",
                2);
            return Step::EndBatch;
        }
        if (accepted) {
            if (invoiceKind) {
                ++sentCount;
            }
            if (oneRow && kind != TDocumentType::dteGrowers) {
                Log(SuccessText, 0);
            }
        }
        return Step::Handled;
    };

    try {
        if (Module() == nullptr) {
            throw std::runtime_error("eBelge (" + account.Provider + ") Dağıtım modülü yüklenemedi!");
        }
        // Answers of this account that are not in the database yet go first. The selection was made before
        // they were written, so it may hold their documents as unsent: this batch sends nothing.
        if (journal.HasPending(journalAccount)) {
            journal.Flush(DBCon, journalAccount);
            Log("eBelge (" + account.Provider + ") " + PendingAnswersText, 2);
            finish();
            return;
        }
        oneRow = Query.RecordCount() == 1;
        Query.First();
        while (!Query.Eof()) {
            Step step = Step::Handled;
            try {
                step = sendOne();
            } catch (const std::exception& e) {
                // A lost database ends the batch; anything else is this document's failure.
                if (foundation::IsTransientDatabaseFailure(DBCon, e)) {
                    throw;
                }
                Log(RefusalText(Query, e.what()), 1);
                notSent = false;
                step = Step::Handled;
            }
            if (step == Step::EndBatch) {
                // A document whose answer was kept was handled all the same.
                if (journal.HasPending(journalAccount)) {
                    ++groupCount;
                }
                break;
            }
            if (step == Step::Handled) {
                ++groupCount;
            }
            Query.Next();
            if (step == Step::Handled && !Query.Eof() &&
                Query.FieldByName("TRANSTYPE").AsInteger() != TransType) {
                LogTransTypeSummary(TransType);
                groupCount = 0;
                sentCount = 0;
            }
            // A stop request waits for the current document only.
            if (StopRequested && StopRequested()) {
                SendingContinue = false;
                break;
            }
        }
    } catch (...) {
        finish();
        throw;
    }
    const bool stopping = !SendingContinue;
    finish();
    if (stopping) {
        SendingContinue = false;
    }
}

}  // namespace morvant::service
