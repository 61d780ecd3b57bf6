#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/DocumentFolders.h"
#include "foundation/CompanyContext.h"
#include "foundation/LogFile.h"
#include "foundation/TextUtils.h"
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
constexpr const char* SgkTaxNumber = "7750409379";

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

// Writes the columns of one document row into its kind's table, by company and receipt. A row that is not
// there any more is an error: the answer would otherwise be lost silently.
void UpdateDocument(platform::db::Connection& Db, TDocumentType Kind, int CompanyID, int ReceiptID,
                    const std::vector<std::pair<std::string, Variant>>& Values) {
    if (Values.empty()) {
        return;
    }
    const std::string table(foundation::DocumentFields[Kind].TableName);
    std::string sql = "UPDATE " + table + " SET ";
    for (std::size_t i = 0; i < Values.size(); ++i) {
        sql += (i == 0 ? "" : ", ") + Values[i].first + " = :V" + std::to_string(i);
    }
    sql += " WHERE COMPANYID = :CID AND RECEIPTID = :RID";
    platform::db::Query update;
    update.SetConnection(&Db);
    update.SetSQL(sql);
    for (std::size_t i = 0; i < Values.size(); ++i) {
        update.ParamByName("V" + std::to_string(i)).SetValue(Values[i].second);
    }
    update.ParamByName("CID").SetAsInteger(CompanyID);
    update.ParamByName("RID").SetAsInteger(ReceiptID);
    if (update.ExecSQL() == 0) {
        throw std::runtime_error(table + " RECEIPTID = " + std::to_string(ReceiptID) + " güncellenemedi.");
    }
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

    auto finish = [&] {
        if (groupCount > 0) {
            LogTransTypeSummary(TransType);
        }
        SendingContinue = saved;
    };

    try {
        if (Module() == nullptr) {
            throw std::runtime_error("eBelge (" + account.Provider + ") Dağıtım modülü yüklenemedi!");
        }
        const bool oneRow = Query.RecordCount() == 1;
        Query.First();
        while (!Query.Eof()) {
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
                Result = {TeDocumentSendResultType::seDataLengthIsNotEnough,
                          "RECEIPTNO 16 haneden küçük olmaz"};
                break;
            }

            UBLErrorText.clear();
            if (!CheckInternetConnection(true)) {
                Log("Internet bağlantısı mevcut değil.\r\nGönderim daha sonra yeniden denenecek.", 2);
                Result = {TeDocumentSendResultType::seNoInternetConnection, "Bağlantı yok."};
                break;
            }
            CheckInternetConnection(false, {},
                                    kind == TDocumentType::dteGrowers ? account.MusWsURL : account.wsURL);
            core::SetDocumentFolders(kind);

            const std::string reason = CheckDocumentRequirements(Query, &account);
            if (!reason.empty()) {
                Log(RefusalText(Query, reason), 2);
                Result = {TeDocumentSendResultType::seRequriedFieldsAreNotEnough,
                          "Yeterlillik koşullarından biri sağlanmıyor."};
                break;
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
                Query.Next();
                continue;
            }

            std::string answer;
            bool skip = false;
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
                        skip = true;
                    } else if ((!alias.empty() && alias != NoSendAlias) || isExport) {
                        if (account.Provider == "FIT" && isExport) {
                            alias = CustomsExportAlias;
                        }
                        Module()->DocDirection = foundation::TeDocDirection::edocOut;
                        answer = Module()->SendeDocumentData(receiptId, taxNo, alias, scenario,
                                                             TDocumentType::dteInvoice, false);
                    } else if (alias == NoSendAlias) {
                        skip = true;
                    } else {
                        Log(taxNo + " Vergi Numaralı Müşterinizin GIB Alici Posta Kutusuna Ulaşılamadı", 2);
                    }
                    break;
                case TDocumentType::dteArchiveInvoice:
                    Module()->DocumentType = TDocumentType::dteArchiveInvoice;
                    Module()->DocDirection = foundation::TeDocDirection::edocOut;
                    answer =
                        Module()->SendEArchiveData(receiptId, scenario, false, FieldText(Query, "EARCHGUID"),
                                                   TDocumentType::dteArchiveInvoice);
                    break;
                case TDocumentType::dteDespatch:
                    alias = GetReceiverAlias(taxNo, &account, nullptr, alias);
                    if (testMode && alias.empty()) {
                        alias = TestAlias;
                    }
                    if (alias != NoSendAlias) {
                        Module()->DocDirection = foundation::TeDocDirection::edocOut;
                        answer = Module()->SendeDocumentData(receiptId, taxNo, alias, scenario,
                                                             TDocumentType::dteDespatch, false);
                        notSent = answer != "ok";
                    } else {
                        notSent = true;
                        answer = NoSendDespatchAnswer();
                    }
                    break;
                case TDocumentType::dteGrowers:
                    Module()->DocumentType = TDocumentType::dteGrowers;
                    Module()->DocDirection = foundation::TeDocDirection::edocOut;
                    answer = Module()->SendeDocumentData(receiptId, taxNo, alias, scenario,
                                                         TDocumentType::dteGrowers, false);
                    break;
            }
            if (skip) {
                Query.Next();
                continue;
            }

            // Write-back. A failed document gets back the UUID it was prepared with, so it is selected again
            // and an offline document keeps its own.
            std::vector<std::pair<std::string, Variant>> values;
            const bool ok = answer == "ok";
            const bool personEmpty = answer == "PersonEmpty";
            if (kind != TDocumentType::dteGrowers) {
                if (!ok) {
                    notSent = true;
                    values.emplace_back(guidField, Variant(preparedGuid));
                }
                if (oneRow) {
                    if (ok) {
                        if (invoiceKind) {
                            ++sentCount;
                        }
                        Log(SuccessText, 0);
                    } else if (personEmpty) {
                        Log(invoiceKind ? InvoicePersonEmptyText : DespatchPersonEmptyText, 1);
                    } else if (invoiceKind && !answer.empty()) {
                        Log(answer, 1);
                    }
                } else if (ok) {
                    if (invoiceKind) {
                        ++sentCount;
                    }
                    values.emplace_back(statusField, Variant(SuccessStatusText));
                } else {
                    values.emplace_back(
                        statusField,
                        Variant(personEmpty ? (invoiceKind ? InvoicePersonEmptyText : DespatchPersonEmptyText)
                                            : answer));
                }
            } else if (!ok) {
                notSent = true;
            }
            if (!notSent && !testMode && Query.FindField("AUTOSENDED") != nullptr) {
                values.emplace_back("AUTOSENDED", Variant(true));
            }
            UpdateDocument(DBCon, kind, companyId, receiptId, values);

            ++groupCount;
            notSent = false;
            Query.Next();
            if (!Query.Eof() && Query.FieldByName("TRANSTYPE").AsInteger() != TransType) {
                LogTransTypeSummary(TransType);
                groupCount = 0;
                sentCount = 0;
            }
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

}  // namespace morvant::service
