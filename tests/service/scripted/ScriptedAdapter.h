#pragma once

#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/dseDocumentBase.h"

// A test-only adapter: it sends nothing and answers "ok", or the answer scripted for a receipt ("!" followed
// by a text raises that text; "?" followed by a text builds the document and leaves its outcome unclear for
// that reason). It records what the send loop handed it. With WritesBack an accepted document
// gets a number and UUID written back the way the integrator adapters do it (an offline document's mark
// cleared, or every tick would select it again); with Builds the document is
// built (and saved in its working folder) first.
namespace morvant::service::testing {

class ScriptedAdapter : public core::TdataModuleDocument {
  public:
    struct Call {
        int ReceiptID = 0;
        std::string TaxNo;
        std::string Alias;
        std::string Scenario;
        foundation::TDocumentType Kind = foundation::TDocumentType::dteInvoice;
        std::string ExistingUUID;
    };

    explicit ScriptedAdapter(platform::db::Connection* Connection, std::string Class = "TdmDTP")
        : TdataModuleDocument(Connection), class_(std::move(Class)) {}

    std::string ClassName() const override { return class_; }

    std::string SendeDocumentData(int ReceiptID, const std::string& MusteriTCKVVN,
                                  const std::string& MusteriAlias, const std::string& FaturaSenaryo,
                                  foundation::TDocumentType DocumentType, bool /*iseDocOffLine*/) override {
        Calls.push_back({ReceiptID, MusteriTCKVVN, MusteriAlias, FaturaSenaryo, DocumentType, {}});
        return Answer(ReceiptID, FaturaSenaryo, DocumentType, {});
    }

    std::string SendEArchiveData(int ReceiptID, const std::string& FaturaSenaryo, bool /*iseDocOffLine*/,
                                 const std::string& UseExistsETTN,
                                 foundation::TDocumentType DocumentType) override {
        Calls.push_back({ReceiptID, {}, {}, FaturaSenaryo, DocumentType, UseExistsETTN});
        return Answer(ReceiptID, FaturaSenaryo, DocumentType, UseExistsETTN);
    }

    // No receiver has several mailboxes.
    platform::db::DataSet* GetKullaniciListesi(const std::string&, const std::string&, bool,
                                               foundation::TDocumentsType, core::TComponent*) override {
        return nullptr;
    }

    // "1002=text|1004=" : receipt 1002 answers "text", 1004 an empty text; every other receipt "ok".
    void Script(const std::string& Text) {
        std::size_t at = 0;
        while (at < Text.size()) {
            std::size_t end = Text.find('|', at);
            if (end == std::string::npos) {
                end = Text.size();
            }
            const std::string item = Text.substr(at, end - at);
            const std::size_t eq = item.find('=');
            if (eq != std::string::npos) {
                Answers[std::stoi(item.substr(0, eq))] = item.substr(eq + 1);
            }
            at = end + 1;
        }
    }

    std::map<int, std::string> Answers;
    std::vector<Call> Calls;
    bool WritesBack = false;
    bool Builds = false;
    // Runs between the answer and its write-back.
    std::function<void(int)> BeforeWriteBack;
    // Each accepted receipt leaves an empty file in this folder, named by its kind's UUID column and its
    // number ("EDESGUID-2001"); none: not recorded.
    std::string AcceptedFolder;

  private:
    std::string Answer(int ReceiptID, const std::string& Scenario, foundation::TDocumentType Kind,
                       const std::string& ExistingUUID) {
        std::string answer = AnswerFor(ReceiptID);
        if (!answer.empty() && answer[0] == '!') {
            throw std::runtime_error(answer.substr(1));
        }
        if (!answer.empty() && answer[0] == '?') {
            // Built and sent, but the answer leaves it open whether the integrator took it.
            MakeDocumentQuery(ReceiptID, {}, {}, Scenario, false, Kind);
            GenerateEDocumentByte_Data(ReceiptID, Scenario, {}, Kind, false, ExistingUUID);
            SetAnswerUnclear(answer.substr(1));
            return "Gönderilemedi: " + answer.substr(1);
        }
        if (answer != "ok") {
            return answer;
        }
        if (Builds) {
            MakeDocumentQuery(ReceiptID, {}, {}, Scenario, false, Kind);
            GenerateEDocumentByte_Data(ReceiptID, Scenario, {}, Kind, false, ExistingUUID);
        }
        if (!AcceptedFolder.empty()) {
            // An empty file per receipt, so that a full disk cannot hide an acceptance; a second acceptance
            // of the same receipt leaves a second file.
            const std::string name = AcceptedFolder + "/" +
                                     std::string(foundation::DocumentFields[Kind].GuidField) + "-" +
                                     std::to_string(ReceiptID);
            std::ofstream(std::ifstream(name).good() ? name + ".again" : name);
        }
        if (BeforeWriteBack) {
            BeforeWriteBack(ReceiptID);
        }
        if (WritesBack) {
            const auto& names = foundation::DocumentFields[Kind];
            WriteBackAnswer(ReceiptID,
                            "UPDATE " + std::string(names.TableName) + " SET DOCUMENTNO = :NO, " +
                                std::string(names.GuidField) + " = :UUID, " + std::string(names.StatusField) +
                                " = '' WHERE COMPANYID = :CID AND RECEIPTID = :RID",
                            {{"NO", platform::db::Variant("GIB2024" + std::to_string(ReceiptID))},
                             {"UUID", platform::db::Variant("uuid-" + std::to_string(ReceiptID))},
                             {"CID", platform::db::Variant(1)},
                             {"RID", platform::db::Variant(ReceiptID)}},
                            "uuid-" + std::to_string(ReceiptID));
        }
        return answer;
    }

    std::string AnswerFor(int ReceiptID) const {
        const auto found = Answers.find(ReceiptID);
        return found == Answers.end() ? "ok" : found->second;
    }

    std::string class_;
};

}  // namespace morvant::service::testing
