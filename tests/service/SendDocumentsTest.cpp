#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "SendFixture.h"
#include "foundation/WriteBackJournal.h"
#include "platform/host/Environment.h"
#include "service/SendCycle.h"

namespace morvant::service {
namespace {

using foundation::TDocumentType;
using testing::SendFixture;

class SendDocumentsTest : public SendFixture {
  protected:
    // Sends the documents of a kind with the given receipts, in receipt order.
    TeDocumentSendResult Send(TDocumentType kind, const std::string& receipts,
                              const std::string& code = "DTP") {
        service->DocumentType = kind;
        platform::db::Query selection;
        selection.SetConnection(&service->DBCon);
        selection.SetSQL("SELECT * FROM " + std::string(foundation::DocumentViewNames[kind]) +
                         " WHERE COMPANYID = 1 AND RECEIPTID IN (" + receipts + ") ORDER BY RECEIPTID");
        selection.Open();
        core::tEProvider account(code);
        account.CompanyName = "Anadolu Gıda";
        account.VKN = "1234567890";
        TeDocumentSendResult result;
        service->SendDocuments(selection, account, result);
        return result;
    }
};

// What a document row holds after the send: status text, GUID, AUTOSENDED.
TEST_F(SendDocumentsTest, WriteBackByRowsAnswerAndKind) {
    struct Case {
        TDocumentType kind;
        bool several;
        std::string answer;
        std::string status;    // status text of the answered document
        std::string guid;      // its GUID column
        std::string autoSent;  // its AUTOSENDED
        std::string logged;    // a line the log must hold ("" none)
    };
    const std::string okStatus = "İşlem Başarı İle Tamamlandı. :";
    const std::vector<Case> cases = {
        {TDocumentType::dteInvoice, false, "ok", "<NULL>", "<NULL>", "True", "İşlem Başarı İle Tamamlandı."},
        {TDocumentType::dteInvoice, false, "Hata 17", "<NULL>", "", "False", "Hata 17"},
        {TDocumentType::dteInvoice, false, "", "<NULL>", "", "False", ""},
        {TDocumentType::dteInvoice, true, "ok", okStatus, "<NULL>", "True", ""},
        {TDocumentType::dteInvoice, true, "Hata 17", "Hata 17", "", "False", ""},
        {TDocumentType::dteInvoice, true, "", "", "", "False", ""},
        {TDocumentType::dteDespatch, false, "ok", "<NULL>", "<NULL>", "True", "İşlem Başarı İle Tamamlandı."},
        {TDocumentType::dteDespatch, false, "Hata 17", "<NULL>", "", "False", ""},
        {TDocumentType::dteDespatch, false, "", "<NULL>", "", "False", ""},
        {TDocumentType::dteDespatch, true, "ok", okStatus, "<NULL>", "True", ""},
        {TDocumentType::dteDespatch, true, "Hata 17", "Hata 17", "", "False", ""},
        {TDocumentType::dteDespatch, true, "", "", "", "False", "RECEIPTID = 2002 olan fiş gönderilemedi."},
    };
    for (const Case& c : cases) {
        const bool invoice = c.kind == TDocumentType::dteInvoice;
        const int first = invoice ? 1001 : 2001;
        const int answered = c.several ? (invoice ? 1002 : 2002) : first;
        const std::string table = invoice ? "INVOICE" : "DELIVERY";
        const std::string status = invoice ? "EINVSTATUSDESC" : "EDESSTATUSDESC";
        const std::string guid = invoice ? "EINVGUID" : "EDESGUID";
        service->DBCon.ExecSQL("UPDATE " + table + " SET " + status + " = NULL, " + guid +
                               " = NULL, AUTOSENDED = 0 WHERE COMPANYID = 1");
        adapter->Answers = {{answered, c.answer}};
        adapter->Calls.clear();
        const std::string receipts =
            c.several ? std::to_string(first) + "," + std::to_string(answered) : std::to_string(first);
        const TeDocumentSendResult result = Send(c.kind, receipts);
        const std::string where =
            " FROM " + table + " WHERE COMPANYID = 1 AND RECEIPTID = " + std::to_string(answered);
        SCOPED_TRACE(table + (c.several ? " several, answer " : " one, answer ") + c.answer + "\n" +
                     LogText());
        EXPECT_EQ(result.eDocumentSendResultType, TeDocumentSendResultType::seSuccessSend)
            << result.Description;
        ASSERT_EQ(adapter->Calls.size(), c.several ? 2u : 1u);
        EXPECT_EQ(Value("SELECT " + status + where), c.status);
        EXPECT_EQ(Value("SELECT " + guid + where), c.guid);
        EXPECT_EQ(Value("SELECT AUTOSENDED" + where), c.autoSent);
        if (!c.logged.empty()) {
            EXPECT_NE(LogText().find(c.logged), std::string::npos);
        }
        if (c.several) {  // the first document was accepted
            EXPECT_EQ(Value("SELECT " + status + " FROM " + table +
                            " WHERE COMPANYID = 1 AND RECEIPTID = " + std::to_string(first)),
                      okStatus);
        }
    }
    // A despatch is handed over five minutes from now.
    EXPECT_NE(Value("SELECT ACTUALDESPATCHTIME FROM DELIVERY WHERE RECEIPTID = 2001"), "<NULL>");
}

// One document whose adapter raises: its status text carries the error, the others are still sent and
// counted.
TEST_F(SendDocumentsTest, AnErrorOfOneDocumentIsItsFailureText) {
    adapter->Answers = {{1002, "!Beklenmeyen hata: <Tutar> & 'ş'"}};
    Send(TDocumentType::dteInvoice, "1001,1002,1004");
    const std::string log = LogText();
    SCOPED_TRACE(log);
    EXPECT_EQ(adapter->Calls.size(), 3u);
    EXPECT_EQ(Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1002"),
              "Beklenmeyen hata: <Tutar> & 'ş'");
    EXPECT_EQ(Value("SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1002"), "False");
    EXPECT_EQ(Value("SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1004"), "True");
    EXPECT_NE(log.find("Toplamda 3 adetten 2 adedi gönderildi."), std::string::npos);
}

// The request went out but its answer leaves it open whether the integrator took the document: the row keeps
// the UUID the document was built with and says why it is in doubt; it is not counted as sent, and no record
// of a send on its way is left behind. An offline document's "OFFL" goes, so the selection does not take it
// again. The other documents still go.
TEST_F(SendDocumentsTest, AnUnclearAnswerKeepsTheUUIDItWentOutWith) {
    std::filesystem::copy(
        std::filesystem::path(MORVANT_BINARY_DIR) / "templates", root.Path(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "prepared offline" : "new");
        service->DBCon.ExecSQL(
            "UPDATE INVOICE SET EINVGUID = NULL, EINVSTATUS = NULL, EINVSTATUSDESC = NULL, AUTOSENDED = 0");
        if (offline) {
            service->DBCon.ExecSQL(
                "UPDATE INVOICE SET EINVGUID = '0f1e2d3c-4b5a-4968-8776-655443322110', "
                "EINVSTATUS = 'OFFL' WHERE RECEIPTID = 1002");
        }
        // The documents it accepts get their UUID written back, as a real adapter's do.
        adapter->Builds = true;
        adapter->WritesBack = true;
        adapter->Answers = {{1002, "?zaman aşımı (cevap gelmedi)"}};
        Send(TDocumentType::dteInvoice, "1001,1002,1004");
        SCOPED_TRACE(LogText());
        const std::string guid = Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1002");
        EXPECT_EQ(guid.size(), 36u) << guid;
        if (offline) {
            EXPECT_EQ(guid, "0f1e2d3c-4b5a-4968-8776-655443322110");
        }
        const std::string text = Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1002");
        EXPECT_EQ(text.rfind("Gönderimin sonucu belirsiz: zaman aşımı (cevap gelmedi)", 0), 0u) << text;
        EXPECT_NE(text.find(guid), std::string::npos) << text;
        EXPECT_EQ(Value("SELECT ISNULL(EINVSTATUS, '') FROM INVOICE WHERE RECEIPTID = 1002"), "");
        EXPECT_EQ(Value("SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1002"), "False");
        EXPECT_EQ(Value("SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1004"), "True");
        EXPECT_NE(LogText().find("Toplamda 3 adetten 2 adedi gönderildi."), std::string::npos);
        EXPECT_FALSE(foundation::PendingWriteBacks().IsSending("1/DTP", 1002));
        EXPECT_EQ(foundation::PendingWriteBacks().Count(), 0u);
        EXPECT_EQ(Value("SELECT COUNT(*) FROM VE_INVOICE WHERE COMPANYID = 1 AND RECEIPTID = 1002 AND "
                        "(ISNULL(EINVGUID, '') = '' OR EINVSTATUS = 'OFFL')"),
                  "0")
            << "the selection's rule does not take it again";
    }
}

// An unclear outcome's row that loses its UUID right after the update (an ERP trigger) would be selected and
// sent again under a new one: its write-back is read back, refused, kept whole and holds the sending; once
// the trigger is gone the row keeps the UUID the document went out with.
TEST_F(SendDocumentsTest, AnUnclearOutcomeWhoseRowLosesItsUuidHoldsTheSending) {
    std::filesystem::copy(
        std::filesystem::path(MORVANT_BINARY_DIR) / "templates", root.Path(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    service->DBCon.ExecSQL(
        "CREATE TRIGGER CLEARS_UUID AFTER UPDATE OF EINVGUID ON INVOICE WHEN NEW.RECEIPTID = 1002 AND "
        "IFNULL(NEW.EINVGUID, '') <> '' BEGIN UPDATE INVOICE SET EINVGUID = NULL WHERE RECEIPTID = 1002; "
        "END");
    adapter->Builds = true;
    adapter->WritesBack = true;
    adapter->Answers = {{1002, "?zaman aşımı (cevap gelmedi)"}};
    Send(TDocumentType::dteInvoice, "1002,1004");
    SCOPED_TRACE(LogText());
    EXPECT_EQ(adapter->Calls.size(), 1u);
    EXPECT_EQ(Value("SELECT IFNULL(EINVGUID, '') || '|' || IFNULL(EINVSTATUSDESC, '') FROM INVOICE WHERE "
                    "RECEIPTID = 1002"),
              "|");
    EXPECT_TRUE(foundation::PendingWriteBacks().HasPending("1/DTP", 1002));
    const std::string held = foundation::PendingWriteBacks().SendingHeld();
    for (const char* named :
         {"INVOICE RECEIPTID = 1002", "satırda EINVGUID = ''", "Gönderimin sonucu belirsiz"}) {
        EXPECT_NE(held.find(named), std::string::npos) << named << "\n" << held;
    }

    service->DBCon.ExecSQL("DROP TRIGGER CLEARS_UUID");
    adapter->Calls.clear();
    Send(TDocumentType::dteInvoice, "1004");
    EXPECT_TRUE(adapter->Calls.empty());
    EXPECT_EQ(foundation::PendingWriteBacks().SendingHeld(), "");
    const std::string guid = Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1002");
    EXPECT_EQ(guid.size(), 36u) << guid;
    EXPECT_NE(held.find("'" + guid + "'"), std::string::npos) << held;
    EXPECT_EQ(Value("SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1002"), "False");
}

// The integrator took the document but the database refuses its answer (an ERP trigger on the number):
// nothing of the document's write-back goes in, the whole of it is kept, the batch ends and the sending waits
// with a hold that names the document, its values and the database's error. Once the trigger is gone the kept
// answer goes in whole before anything is sent, and the next document follows.
TEST_F(SendDocumentsTest, AnAcceptedAnswerTheDatabaseRefusesIsKeptWholeAndHoldsTheSending) {
    std::filesystem::copy(
        std::filesystem::path(MORVANT_BINARY_DIR) / "templates", root.Path(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    service->DBCon.ExecSQL(
        "CREATE TRIGGER REFUSE_NUMBER BEFORE UPDATE OF DOCUMENTNO ON INVOICE "
        "WHEN NEW.RECEIPTID = 1002 BEGIN SELECT RAISE(ABORT, 'numara zaten kullanılmış'); END");
    adapter->Builds = true;
    adapter->WritesBack = true;
    const std::string row1002 =
        "SELECT IFNULL(EINVGUID, '') || '|' || IFNULL(DOCUMENTNO, '') || '|' || IFNULL(EINVSTATUSDESC, '') "
        "|| "
        "'|' || AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1002";
    const std::string before = Value(row1002);
    const std::string guid1004 = Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1004");
    Send(TDocumentType::dteInvoice, "1001,1002,1004");
    SCOPED_TRACE(LogText());
    EXPECT_EQ(adapter->Calls.size(), 2u);
    EXPECT_EQ(Value(row1002), before);
    EXPECT_EQ(Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1004"), guid1004);
    EXPECT_TRUE(foundation::PendingWriteBacks().HasPending("1/DTP", 1002));
    const std::string held = foundation::PendingWriteBacks().SendingHeld();
    for (const char* named : {"INVOICE RECEIPTID = 1002", "'GIB20241002'", "'İşlem Başarı İle Tamamlandı. :'",
                              "AUTOSENDED = 1", "numara zaten kullanılmış"}) {
        EXPECT_NE(held.find(named), std::string::npos) << named << "\n" << held;
    }

    service->DBCon.ExecSQL("DROP TRIGGER REFUSE_NUMBER");
    adapter->Calls.clear();
    Send(TDocumentType::dteInvoice, "1004");
    EXPECT_TRUE(adapter->Calls.empty());
    EXPECT_EQ(foundation::PendingWriteBacks().SendingHeld(), "");
    EXPECT_EQ(foundation::PendingWriteBacks().Count(), 0u);
    const std::string guid = Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1002");
    EXPECT_EQ(Value(row1002), guid + "|GIB20241002|İşlem Başarı İle Tamamlandı. :|1");
    EXPECT_NE(held.find("'" + guid + "'"), std::string::npos) << held;
    Send(TDocumentType::dteInvoice, "1004");
    EXPECT_EQ(adapter->Calls.size(), 1u);
    EXPECT_EQ(Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1004"), "uuid-1004");
}

// The database file is replaced while the integrator's answer is on its way back: the answer is kept, the
// document is not counted as sent, the account sends nothing more, and the answer reaches the new file
// before the account sends again.
TEST_F(SendDocumentsTest, AnAcceptedAnswerSurvivesAReplacedDatabase) {
    adapter->WritesBack = true;
    const std::filesystem::path database = root.Database();
    adapter->BeforeWriteBack = [&](int id) {
        if (id == 1002) {
            std::filesystem::copy_file(database, root.Path() / "erp.new");
            std::filesystem::rename(root.Path() / "erp.new", database);
        }
    };
    Send(TDocumentType::dteInvoice, "1001,1002,1004");
    std::string log = LogText();
    SCOPED_TRACE(log);
    EXPECT_EQ(adapter->Calls.size(), 2u);  // 1004 waits for the next tick
    EXPECT_NE(log.find("Toplamda 2 adetten 1 adedi gönderildi."), std::string::npos);
    EXPECT_EQ(log.find("Toplamda 2 adetten 2"), std::string::npos);
    EXPECT_TRUE(foundation::PendingWriteBacks().HasPending("1/DTP", 1002));
    EXPECT_TRUE(std::filesystem::exists(root.Path() / "writeback.journal"));
    EXPECT_FALSE(service->DBCon.Connected());

    // The next tick connects to the new file; the kept answer goes in before anything is sent.
    adapter->BeforeWriteBack = nullptr;
    service->TryConnectToServer();
    ASSERT_TRUE(service->DBCon.Connected());
    adapter->Calls.clear();
    Send(TDocumentType::dteInvoice, "1004");
    EXPECT_TRUE(adapter->Calls.empty());
    EXPECT_EQ(foundation::PendingWriteBacks().Count(), 0u);
    EXPECT_FALSE(std::filesystem::exists(root.Path() / "writeback.journal"));
    EXPECT_EQ(Value("SELECT DOCUMENTNO FROM INVOICE WHERE RECEIPTID = 1002"), "GIB20241002");
    EXPECT_EQ(Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1002"), "uuid-1002");
    EXPECT_EQ(Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1002"),
              "İşlem Başarı İle Tamamlandı. :");
    EXPECT_EQ(Value("SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1002"), "True");
    EXPECT_EQ(Value("SELECT DOCUMENTNO FROM INVOICE WHERE RECEIPTID = 1001"), "GIB20241001");

    Send(TDocumentType::dteInvoice, "1004");
    EXPECT_EQ(adapter->Calls.size(), 1u);
    EXPECT_EQ(Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1004"), "uuid-1004");
}

// A stop request ends the batch after the document being sent, whose write-back is complete.
TEST_F(SendDocumentsTest, StopsAfterTheCurrentDocument) {
    service->StopRequested = [&] { return !adapter->Calls.empty(); };
    Send(TDocumentType::dteInvoice, "1001,1002,1003");
    SCOPED_TRACE(LogText());
    EXPECT_EQ(adapter->Calls.size(), 1u);
    EXPECT_EQ(Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1001"),
              "İşlem Başarı İle Tamamlandı. :");
    EXPECT_NE(LogText().find("Toplamda 1 adetten 1 adedi gönderildi."), std::string::npos);
}

// Test mode holds documents back: no success text, nothing counted as sent, a log line per document.
TEST_F(SendDocumentsTest, TestModeHoldsDocumentsBack) {
    {
        const platform::host::ScopedEnvironment testMode([](platform::host::Environment& e) {
            e.CommandLineParams = {"-FC", "/NOSEND"};
        });
        Send(TDocumentType::dteInvoice, "1001,1002");
    }
    const std::string log = LogText();
    SCOPED_TRACE(log);
    for (const char* id : {"1001", "1002"}) {
        const std::string where = std::string(" FROM INVOICE WHERE RECEIPTID = ") + id;
        EXPECT_EQ(Value("SELECT EINVSTATUSDESC" + where), "Test kipi (/NOSEND): belge gönderilmedi.");
        EXPECT_EQ(Value("SELECT AUTOSENDED" + where), "False");
        EXPECT_NE(
            log.find(std::string("RECEIPTID = ") + id + " olan fiş test kipinde (/NOSEND) gönderilmedi"),
            std::string::npos);
    }
    EXPECT_NE(log.find("Toplamda 2 adetten 0 adedi gönderildi."), std::string::npos);
    EXPECT_EQ(log.find("İşlem Başarı İle Tamamlandı."), std::string::npos);
}

// A document that is not sent and gets no status text (alone in its batch, or a producer receipt, which has
// none) names itself and its cause in one line of the log; its row stays to be selected again as before.
TEST_F(SendDocumentsTest, ADocumentNotSentWithoutStatusTextNamesItsCauseInOneLine) {
    struct Case {
        TDocumentType kind;
        int receipt;
        std::string answer;  // the adapter's; "!" raises
        std::string cause;   // the reason the line gives
    };
    const std::string hostile = "Şablon <Fatura.Govde.xml> & \"yok\" 'İĞÜ'\t~";
    const std::string missing =
        "KAYNAK /kök/eIrsaliye/XMLTemp/Irsaliye.govde.xml yüklenemedi! (/kök/eIrsaliye/XMLTemp/ Bulunamadı)";
    const std::vector<Case> cases = {
        {TDocumentType::dteInvoice, 1001, hostile, hostile},
        {TDocumentType::dteInvoice, 1001, "!" + missing, missing},
        {TDocumentType::dteInvoice, 1001, "", "Belge gönderilemedi."},
        {TDocumentType::dteArchiveInvoice, 1011, "UBL belge oluşturulamadı. (Hata : " + missing + ")",
         "UBL belge oluşturulamadı. (Hata : " + missing + ")"},
        {TDocumentType::dteDespatch, 2001, "UBL belge oluşturulamadı. (Hata : " + missing + ")",
         "UBL belge oluşturulamadı. (Hata : " + missing + ")"},
        {TDocumentType::dteDespatch, 2001, "!" + hostile, hostile},
        {TDocumentType::dteDespatch, 2001, "", "Belge gönderilemedi."},
        {TDocumentType::dteGrowers, 4001, hostile, hostile},
        {TDocumentType::dteGrowers, 4001, "!" + missing, missing},
    };
    for (const Case& c : cases) {
        const auto& fields = foundation::DocumentFields[c.kind];
        const std::string where = std::string(" FROM ") + std::string(fields.TableName) +
                                  " WHERE COMPANYID = 1 AND RECEIPTID = " + std::to_string(c.receipt);
        const std::string guidBefore =
            Value("SELECT IFNULL(" + std::string(fields.GuidField) + ", '')" + where);
        const std::string statusBefore = Value("SELECT " + std::string(fields.StatusField) + where);
        const std::size_t logged = LogText().size();
        adapter->Answers = {{c.receipt, c.answer}};
        adapter->Calls.clear();
        Send(c.kind, std::to_string(c.receipt));
        const std::string log = LogText().substr(logged);
        SCOPED_TRACE(std::to_string(c.receipt) + " answer " + c.answer + "\n" + log);
        ASSERT_EQ(adapter->Calls.size(), 1u);
        const std::string named = "RECEIPTID = " + std::to_string(c.receipt) + " olan fiş gönderilemedi.";
        const std::size_t at = log.find(named);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(log.find(named, at + 1), std::string::npos) << "named twice";
        EXPECT_NE(log.find("Gönderilememe Nedeni : \"" + c.cause + "\""), std::string::npos);
        EXPECT_EQ(Value("SELECT AUTOSENDED" + where), "False");
        // Selected again at the next tick with the UUID it had: nothing of the selection's columns changed.
        EXPECT_EQ(Value("SELECT IFNULL(" + std::string(fields.GuidField) + ", '')" + where), guidBefore);
        EXPECT_EQ(Value("SELECT " + std::string(fields.StatusField) + where), statusBefore);
    }
}

// The summary of a group counts what the integrator accepted, of every kind; a group ends also after a
// document that was passed over, and the next group counts only its own.
TEST_F(SendDocumentsTest, SummariesCountWhatWasSent) {
    Send(TDocumentType::dteDespatch, "2001,2002");
    EXPECT_NE(
        LogText().find("Satış İrsaliyesi işlemleri  tamamlandı. Toplamda 2 adetten 2 adedi gönderildi."),
        std::string::npos)
        << LogText();

    // 1002's receiver must not be sent to: it is passed over at the end of the sales group.
    service->DBCon.ExecSQL("UPDATE ACT SET GIBETIKET = 'NoSend!' WHERE COMPANYID = 1 AND ACTID = 5");
    service->DBCon.ExecSQL("UPDATE INVOICE SET TRANSTYPE = 204 WHERE RECEIPTID = 1004");
    const std::size_t logged = LogText().size();
    Send(TDocumentType::dteInvoice, "1001,1002,1004");
    const std::string log = LogText().substr(logged);
    SCOPED_TRACE(log);
    EXPECT_EQ(adapter->Calls.size(), 4u);  // the despatches, 1001 and 1004
    EXPECT_NE(log.find("Satış Faturası işlemleri  tamamlandı. Toplamda 1 adetten 1 adedi gönderildi."),
              std::string::npos);
    EXPECT_NE(
        log.find("Satınalma İade Faturası işlemleri  tamamlandı. Toplamda 1 adetten 1 adedi gönderildi."),
        std::string::npos);
}

// A document prepared offline keeps its stored UUID when its send fails.
TEST_F(SendDocumentsTest, FailedOfflineDocumentKeepsItsUuid) {
    const std::string stored = Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1004");
    ASSERT_NE(stored, "");
    adapter->Answers = {{1004, "Hata 18"}};
    Send(TDocumentType::dteInvoice, "1001,1004");
    EXPECT_EQ(Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1004"), stored) << LogText();
    EXPECT_EQ(Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1004"), "Hata 18");
}

// The receiver's alias decides what is sent: none in test mode, "NoSend!", a passenger invoice through FIT.
TEST_F(SendDocumentsTest, ReceiverAliasRules) {
    service->DBCon.ExecSQL("UPDATE ACT SET GIBETIKET = '' WHERE COMPANYID = 1 AND ACTID = 1");
    {
        const platform::host::ScopedEnvironment testMode([](platform::host::Environment& e) {
            e.CommandLineParams = {"-FC", "/NOSEND"};
        });
        Send(TDocumentType::dteInvoice, "1001");
    }
    ASSERT_EQ(adapter->Calls.size(), 1u);
    EXPECT_EQ(adapter->Calls[0].Alias, "test@etiket");
    EXPECT_EQ(Value("SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1001"), "False");  // test mode

    adapter->Calls.clear();
    service->DBCon.ExecSQL("UPDATE INVOICE SET EXWITHPASSENGER = 1 WHERE RECEIPTID = 1001");
    Send(TDocumentType::dteInvoice, "1001", "FIT");
    ASSERT_EQ(adapter->Calls.size(), 1u);
    EXPECT_EQ(adapter->Calls[0].Scenario, "YOLCUBERABERFATURA");
    EXPECT_EQ(adapter->Calls[0].Alias, DefaultCustomsExportAlias);
    EXPECT_EQ(Value("SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1001"), "True");

    adapter->Calls.clear();
    service->DBCon.ExecSQL("UPDATE ACT SET GIBETIKET = 'NoSend!' WHERE COMPANYID = 1 AND ACTID = 5");
    Send(TDocumentType::dteDespatch, "2001,2002");
    ASSERT_EQ(adapter->Calls.size(), 1u);
    EXPECT_EQ(adapter->Calls[0].ReceiptID, 2002);
    EXPECT_EQ(
        Value("SELECT EDESSTATUSDESC FROM DELIVERY WHERE RECEIPTID = 2001"),
        "<b>Alıcı Carinin </b><font color=Red><b>Gib Etiket Numarasını</b></font> Kontrol Ediniz!\r\n\r\n"
        "<b><u>Belge gönderilmedi.</u></b>");
    EXPECT_EQ(Value("SELECT AUTOSENDED FROM DELIVERY WHERE RECEIPTID = 2001"), "False");
}

// A document passed over for its receiver's number leaves nothing of its reads behind: another program
// writes at once, and the service reads what it wrote.
TEST_F(SendDocumentsTest, APassedOverDocumentLeavesTheDatabaseToOthers) {
    service->DBCon.ExecSQL(
        "UPDATE ACT SET TAXNO = '          ', TCNO = NULL WHERE COMPANYID = 1 AND ACTID = 1");
    const TeDocumentSendResult result = Send(TDocumentType::dteInvoice, "1001");
    EXPECT_EQ(result.eDocumentSendResultType, TeDocumentSendResultType::seSuccessSend);
    EXPECT_TRUE(adapter->Calls.empty());
    EXPECT_NE(LogText().find("Cari Vergi/TC Numarası Hatalı veya Eksik!"), std::string::npos) << LogText();

    platform::db::Connection erp(platform::db::Provider::Sqlite, root.Database().string());
    erp.Open();
    erp.SetCommandTimeout(2);
    erp.ExecSQL("UPDATE ACT SET TAXNO = '6120045678' WHERE COMPANYID = 1 AND ACTID = 1");
    EXPECT_EQ(Value("SELECT TAXNO FROM ACT WHERE COMPANYID = 1 AND ACTID = 1"), "6120045678");
}

class ShortReceiptNumberTest : public SendDocumentsTest {
  protected:
    // Four copies of invoice 1001; the third document's receipt number has 15 characters.
    std::string ExtraSql() const override {
        return "CREATE TEMP TABLE C AS SELECT * FROM INVOICE WHERE RECEIPTID = 1001;"
               "UPDATE C SET RECEIPTID = 1901, RECEIPTNO = 'ANA2026000000901'; INSERT INTO INVOICE SELECT * "
               "FROM C;"
               "UPDATE C SET RECEIPTID = 1902, RECEIPTNO = 'ANA202600000092'; INSERT INTO INVOICE SELECT * "
               "FROM C;"
               "UPDATE C SET RECEIPTID = 1903, RECEIPTNO = 'ANA2026000000903'; INSERT INTO INVOICE SELECT * "
               "FROM C;"
               "UPDATE C SET RECEIPTID = 1904, RECEIPTNO = 'ANA2026000000904'; INSERT INTO INVOICE SELECT * "
               "FROM C;";
    }
};

TEST_F(ShortReceiptNumberTest, EndsTheBatchAfterTwoSent) {
    const TeDocumentSendResult result = Send(TDocumentType::dteInvoice, "1001,1901,1902,1903,1904");
    EXPECT_EQ(result.eDocumentSendResultType, TeDocumentSendResultType::seDataLengthIsNotEnough);
    EXPECT_EQ(result.Description, "RECEIPTNO 16 haneden küçük olmaz");
    ASSERT_EQ(adapter->Calls.size(), 2u);
    EXPECT_EQ(adapter->Calls[0].ReceiptID, 1001);
    EXPECT_EQ(adapter->Calls[1].ReceiptID, 1901);
    EXPECT_EQ(Value("SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1903"), "False");
    const std::string log = LogText();
    EXPECT_NE(log.find("RECEIPTNO alanının uzunluğu 16 olması gerekirken, şu anda sadece 15 karakter."),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Satış Faturası işlemleri  tamamlandı. Toplamda 2 adetten 2 adedi gönderildi."),
              std::string::npos)
        << log;
    EXPECT_FALSE(service->SendingContinue);
}

class ChecksTest : public SendDocumentsTest {
  protected:
    std::string Check(int receipt) {
        service->DocumentType = TDocumentType::dteInvoice;
        platform::db::Query document;
        document.SetConnection(&service->DBCon);
        document.SetSQL("SELECT * FROM VE_INVOICE WHERE COMPANYID = 1 AND RECEIPTID = " +
                        std::to_string(receipt));
        document.Open();
        core::tEProvider account("DTP");
        return service->CheckDocumentRequirements(document, &account);
    }
};

TEST_F(ChecksTest, CustomerNumbers) {
    struct Case {
        std::string taxNo, tcNo, reason;
    };
    const std::vector<Case> cases = {
        {"6120045678", "", ""},
        {"61200456781", "", "Cari vergi numarasını kontrol edin."},
        {"612004567", "12345678950", "Cari vergi numarasını kontrol edin."},
        {"", "12345678950", ""},
        {"", "1234567895", "Cari TC numarasını kontrol edin."},
        {"", "", "Cari TC numarasını kontrol edin."},
    };
    for (const Case& c : cases) {
        service->DBCon.ExecSQL("UPDATE ACT SET TAXNO = '" + c.taxNo + "', TCNO = '" + c.tcNo +
                               "' WHERE COMPANYID = 1 AND ACTID = 1");
        EXPECT_EQ(Check(1001), c.reason) << c.taxNo << " / " << c.tcNo;
    }
}

// The checks read the customer as another program left it a moment ago, and hold nothing of the database
// between two documents: that program's writes go through at once.
TEST_F(ChecksTest, SeeWhatAnotherProgramWroteSinceTheLastCheck) {
    platform::db::Connection erp(platform::db::Provider::Sqlite, root.Database().string());
    erp.Open();
    erp.SetCommandTimeout(2);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"61200456781", "Cari vergi numarasını kontrol edin."},
        {"6120045678", ""},
        {"612004567", "Cari vergi numarasını kontrol edin."},
    };
    for (const auto& [taxNo, reason] : cases) {
        erp.ExecSQL("UPDATE ACT SET TAXNO = '" + taxNo + "' WHERE COMPANYID = 1 AND ACTID = 1");
        EXPECT_EQ(Check(1001), reason) << taxNo;
    }
}

// Stock, income/expense and fixture lines in turn, each checked against its own kind of card: a card without
// a unit in the unit list in line order, a stock card without origin in the origin list (an income/expense
// card has none), a fixture line not at all; names keep their quotes, markup characters and Turkish letters.
TEST_F(ChecksTest, ItemCardsOfLinesOfEveryKind) {
    service->DBCon.ExecSQL("UPDATE EXPREV SET UNITID = 0 WHERE COMPANYID = 1 AND EXPREVID = 1");
    service->DBCon.ExecSQL(
        "INSERT INTO STOCK (COMPANYID, STOCKID, STOCKNO, STOCKNAME, UNITID, GTYPEID, ORIGIN) VALUES "
        "(1, 5, 'KRU-001', 'Kuru \"Üzüm\" & <Çekirdeksiz> ''Ege''', 0, 1, NULL)");
    service->DBCon.ExecSQL("UPDATE STOCK SET ORIGIN = '' WHERE COMPANYID = 1 AND STOCKID = 3");
    service->DBCon.ExecSQL("UPDATE INVOICE SET ISGOVINVOICE = 1 WHERE COMPANYID = 1 AND RECEIPTID = 1001");
    service->DBCon.ExecSQL("DELETE FROM INVOICEITEM WHERE COMPANYID = 1 AND RECEIPTID = 1001");
    struct Line {
        const char* action;
        int stock, card;
    };
    const std::vector<Line> lines = {{"STOCK", 1, 0},   {"EXPREV", 0, 1}, {"", 5, 0},
                                     {"FIXTURE", 0, 0}, {"EXPREV", 0, 1}, {"STOCK", 3, 0}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        service->DBCon.ExecSQL(
            "INSERT INTO INVOICEITEM (COMPANYID, CPERIODID, RECEIPTID, ITEMNO, ACTIONCODE, STOCKID, "
            "EXPREVID, "
            "UNITID) VALUES (1, 102, 1001, " +
            std::to_string(i + 1) + ", '" + lines[i].action + "', " + std::to_string(lines[i].stock) + ", " +
            std::to_string(lines[i].card) + ", 1)");
    }
    const std::string raisins = "'Kuru \"Üzüm\" & <Çekirdeksiz> ''Ege'''";
    EXPECT_EQ(Check(1001),
              "\r\n\r\nStok ad(lar)ı : \r\n'Nakliye Hizmet Bedeli',\r\n" + raisins +
                  ",\r\n'Nakliye Hizmet Bedeli',"
                  "\r\n olan(lar)ın Stok kartında, stok birimi tanımlanmamış.\r\n\r\nİlgili stok(lar) için, "
                  "Stok Kartı'nda stok birimi belirtilmesi zorunludur."
                  "\r\n\r\nStok/Gelir-Gider ad(lar)ı : \r\n" +
                  raisins +
                  " - (Stok),\r\n'Gün Kurusu Kayısı 250 g' - (Stok)"
                  "\r\n olan(lar)ın Stok/Gelir-Gider kartında,\r\n\"Menşei\" tanımlanmamış.\r\n\r\nİlgili "
                  "stok(lar)/Gelir için, Kamu birimine kesilen e-Faturada Stok/Gelir-Gider Kartı'nda\r\n"
                  "\"Menşei\" belirtilmesi zorunludur.\r\n\r\n");
}

// A document in a currency the currency table does not know is refused before it is built, with its code
// named as stored (shown without control characters); the code is a value, never SQL.
TEST_F(ChecksTest, CurrencyTheCurrencyTableDoesNotKnow) {
    struct Case {
        std::string code;   // an SQLite expression
        std::string named;  // what the refusal shows; empty: no refusal
    };
    const std::vector<Case> cases = {
        {"'TL'", ""},
        {"'USD'", ""},
        {"'XYZ'", "'XYZ'"},
        {"''", "''"},
        {"NULL", "''"},
        {"'TL'' OR ''1''=''1'", "'TL' OR '1'='1'"},
        {"'T' || char(10) || 'L' || char(1)", "'T?L?'"},
    };
    for (const Case& c : cases) {
        service->DBCon.ExecSQL("UPDATE INVOICE SET CURRCODE = " + c.code +
                               " WHERE COMPANYID = 1 AND RECEIPTID = 1001");
        const std::string reason = Check(1001);
        if (c.named.empty()) {
            EXPECT_EQ(reason, "") << c.code;
            continue;
        }
        EXPECT_NE(reason.find(c.named), std::string::npos) << c.code << ": " << reason;
        EXPECT_NE(reason.find("GLBCURR"), std::string::npos) << reason;
    }
}

TEST_F(ChecksTest, PublicSectorBank) {
    const std::string heading = "Kamuya kesilen faturalarda şirket tanımlarında;\r\n\r\n";
    const std::string note =
        "\r\n Not : Kamu kurumlarına kesilen faturalarda şirket tanımlarında\r\niban ve kur kodu tanımlanmış "
        "olmalı "
        "ve ayrıca\r\n birden fazla banka var ise biri seçilmelidir.";
    struct Case {
        std::string name, sql, expected;
    };
    const std::vector<Case> cases = {
        {"not public", "UPDATE INVOICE SET ISGOVINVOICE = 0", ""},
        {"complete", "UPDATE INVOICE SET ISGOVINVOICE = 1", ""},
        {"none chosen", "UPDATE COMPANYBANK SET PUBLICUSE = 0",
         heading +
             " - Kamuya kesilen fatura da şirket tanımlarında hangi IBAN ve\r\nKur Kodu kullanılacak "
             "seçilmemiş.\r\n" +
             note},
        {"chosen without IBAN", "UPDATE COMPANYBANK SET PUBLICUSE = 1, IBAN_NO = '' WHERE COMPANYBANKID = 1",
         heading + "- IBAN numarası tanımlanmamış.\r\n" + note},
        {"no bank account", "DELETE FROM COMPANYBANK",
         heading + "- IBAN numarası tanımlanmamış.\r\n- Kur kodu tanımlanmamış.\r\n" + note},
    };
    for (const Case& c : cases) {
        service->DBCon.ExecSQL(c.sql);
        platform::db::Query document;
        document.SetConnection(&service->DBCon);
        document.SetSQL("SELECT * FROM VE_INVOICE WHERE COMPANYID = 1 AND RECEIPTID = 1001");
        document.Open();
        EXPECT_EQ(service->CheckPublicInvoiceBank(document), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace morvant::service
