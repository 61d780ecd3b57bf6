/*
 * Tests the send cycle's tables, selections and runs against the fixture's demo database.
 * AdapterClassName and DocumentKindFromCode are checked code by code. DocumentSelectionSql is
 * compared as exact text and then run to see which receipts it picks. The selection is checked
 * against ReadRowOut's refusal for every GUID and status state. Whole RunSendCycle ticks are also
 * run with a scripted adapter registered under TdmDTP, checking the log, the number of modules
 * made and the flags left behind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "SendFixture.h"
#include "core/eDocumentIntf.h"
#include "foundation/DocumentDue.h"
#include "platform/host/Environment.h"
#include "service/SendCycle.h"
#include "service/ServiceGlobals.h"

namespace morvant::service {
namespace {

using foundation::TDocumentType;
using testing::SendFixture;

// In these cases an empty class name means no adapter. A code without a known suffix ("dtp",
// "XYZ") is taken as an invoice, and an unknown or differently cased suffix ("DTP_eFoo",
// "DTP_earsiv") gives no kind.
TEST(SendCycleTables, AdapterClassAndKindByCode) {
    struct Case {
        std::string code;
        std::string className;
        std::optional<TDocumentType> kind;
    };
    const std::vector<Case> cases = {
        {"DTP", "TdmDTP", TDocumentType::dteInvoice},
        {"DTP_eArsiv", "TdmDTP", TDocumentType::dteArchiveInvoice},
        {"DTP_eIrsaliye", "TdmDTP", TDocumentType::dteDespatch},
        {"DTP_eMustahsil", "TdmDTP", TDocumentType::dteGrowers},
        {"SEN_eMustahsil", "TdmSEN", TDocumentType::dteGrowers},
        {"DTP_eFoo", "", std::nullopt},
        {"EFB_eArsiv", "TdmFINANSBANK", TDocumentType::dteArchiveInvoice},
        {"EFB_eIrsaliye", "", TDocumentType::dteDespatch},
        {"ING", "TdmING", TDocumentType::dteInvoice},
        {"FIT_eArsiv", "TdmFIT", TDocumentType::dteArchiveInvoice},
        {"PARK_eIrsaliye", "TdmPark", TDocumentType::dteDespatch},
        {"EDM_eIrsaliye", "TdmEDM", TDocumentType::dteDespatch},
        {"dtp", "", TDocumentType::dteInvoice},
        {"XYZ", "", TDocumentType::dteInvoice},
        {"DTP_earsiv", "", std::nullopt},
    };
    for (const Case& c : cases) {
        // Streaming the code labels a failing case, since all cases run in one test.
        EXPECT_EQ(AdapterClassName(c.code), c.className) << c.code;
        EXPECT_EQ(DocumentKindFromCode(c.code), c.kind) << c.code;
    }
}

// Empty subclass: gives the selection tests their own suite name while keeping SendFixture's
// database and service.
class SelectionTest : public SendFixture {};

// The selections as the server receives them, and what they select from the demo data.
TEST_F(SelectionTest, GoldenTextsRunOnTheDemoData) {
    struct Case {
        TDocumentType kind;
        bool autoSend;
        bool autoSendReceipt;
        std::string sql;
        std::vector<int> receipts;
        // When set, the selection gains a second TRANSDATE floor at this moment, as the last case
        // shows.
        std::optional<platform::db::DateTime> registered = std::nullopt;
    };
    // Date floor shared by the invoice texts. It comes from the year 2025 passed below; style 104
    // is SQL Server's dd.mm.yyyy conversion.
    const std::string tail = " AND TRANSDATE >= CONVERT(DATETIME, '01.01.2025 00:00:00', 104) AND ";
    // The archive-invoice cases show how the two flags pick SALESTYPE: both true gives IN(5,6),
    // receipt only gives '6', autoSend only gives '5', and neither gives '', which selects
    // nothing.
    const std::vector<Case> cases = {
        {TDocumentType::dteInvoice,
         true,
         false,
         "SELECT * FROM VE_INVOICE\r\nWHERE COMPANYID = 1 AND CPERIODID = 102AND TRANSTYPE IN(101,204) AND "
         "SALESTYPE = 4" +
             tail +
             "(ISNULL(EINVGUID,'')  = '' OR EINVSTATUS = 'OFFL' ) AND STATUS='2'\r\nORDER BY TRANSTYPE, "
             "TRANSDATE",
         {1001, 1002, 1003, 1004}},
        {TDocumentType::dteArchiveInvoice,
         true,
         true,
         "SELECT * FROM VE_INVOICE\r\nWHERE COMPANYID = 1 AND CPERIODID = 102AND TRANSTYPE IN(101,204) "
         "AND\r\n "
         "SALESTYPE IN(5,6)" +
             tail +
             "(ISNULL(EARCHGUID,'')  = '' OR EINVSTATUS = 'OFFL' ) AND STATUS='2'\r\nORDER BY TRANSTYPE, "
             "TRANSDATE",
         {1011, 1012, 1013}},
        {TDocumentType::dteArchiveInvoice,
         false,
         true,
         "SELECT * FROM VE_INVOICE\r\nWHERE COMPANYID = 1 AND CPERIODID = 102AND TRANSTYPE IN(101,204) "
         "AND\r\n "
         "SALESTYPE ='6'" +
             tail +
             "(ISNULL(EARCHGUID,'')  = '' OR EINVSTATUS = 'OFFL' ) AND STATUS='2'\r\nORDER BY TRANSTYPE, "
             "TRANSDATE",
         {1013}},
        {TDocumentType::dteArchiveInvoice,
         true,
         false,
         "SELECT * FROM VE_INVOICE\r\nWHERE COMPANYID = 1 AND CPERIODID = 102AND TRANSTYPE IN(101,204) "
         "AND\r\n "
         "SALESTYPE ='5'" +
             tail +
             "(ISNULL(EARCHGUID,'')  = '' OR EINVSTATUS = 'OFFL' ) AND STATUS='2'\r\nORDER BY TRANSTYPE, "
             "TRANSDATE",
         {1011, 1012}},
        {TDocumentType::dteArchiveInvoice,
         false,
         false,
         "SELECT * FROM VE_INVOICE\r\nWHERE COMPANYID = 1 AND CPERIODID = 102AND TRANSTYPE IN(101,204) "
         "AND\r\n "
         "SALESTYPE =''" +
             tail +
             "(ISNULL(EARCHGUID,'')  = '' OR EINVSTATUS = 'OFFL' ) AND STATUS='2'\r\nORDER BY TRANSTYPE, "
             "TRANSDATE",
         {}},
        {TDocumentType::dteDespatch,
         true,
         false,
         "SELECT * FROM VE_DELIVERY\r\nWHERE COMPANYID = 1 AND CPERIODID = 102AND (ISEDOC=1 OR RECEIPTTYPE "
         "IN(SELECT DOCUMENTTYPEID\r\nFROM DOCUMENTTYPE WHERE  COMPANYID = 1AND DOCUMENTTYPEID = RECEIPTTYPE "
         "AND "
         "EDESPATCH = 1))\r\nAND  TRANSTYPE IN(102,220) AND ACTID IN (\r\nSELECT A.ACTID FROM ACT A\r\nWHERE "
         "A.COMPANYID = VE_DELIVERY.COMPANYID AND\r\nA.ACTID = VE_DELIVERY.ACTID) AND TRANSDATE >= "
         "(\r\nSELECT TOP 1 "
         "CONVERT(DATE, ISNULL(A.EIRSALIYEREGISTERDATE, TRANSDATE))\r\n FROM ACT A WHERE A.COMPANYID = "
         "VE_DELIVERY.COMPANYID\r\n AND A.ACTID = VE_DELIVERY.ACTID)\r\nAND TRANSDATE >= CONVERT(DATETIME, "
         "'01.01.2025 00:00:00', 104) AND (ISNULL(EDESGUID,'')  = '' OR EDESSTATUS = 'OFFL')\r\nORDER BY "
         "TRANSTYPE,TRANSDATE",
         {2001, 2002}},
        {TDocumentType::dteGrowers,
         true,
         false,
         "SELECT * FROM VE_MUSTAHSIL\r\nWHERE COMPANYID = 1 AND CPERIODID = 102AND TRANSDATE >= "
         "CONVERT(DATETIME, '01.01.2025 00:00:00', 104) AND (ISNULL(EGROWGUID,'')  = '' OR EGROWSTATUS = "
         "'OFFL' ) "
         "AND STATUS='2'\r\nORDER BY TRANSTYPE, TRANSDATE",
         {4001}},
        // Registered for producer receipts after the waiting one was written: nothing to send.
        {TDocumentType::dteGrowers,
         true,
         false,
         "SELECT * FROM VE_MUSTAHSIL\r\nWHERE COMPANYID = 1 AND CPERIODID = 102AND TRANSDATE >= "
         "CONVERT(DATETIME, '01.01.2025 00:00:00', 104) AND TRANSDATE >= CONVERT(DATETIME, '10.12.2026 "
         "08:30:00', 104) AND (ISNULL(EGROWGUID,'')  = '' OR EGROWSTATUS = 'OFFL' ) AND STATUS='2'\r\nORDER "
         "BY "
         "TRANSTYPE, TRANSDATE",
         {},
         platform::db::DateTime::FromParts(2026, 12, 10, 8, 30)},
    };
    // Each text is compared exactly, then opened on the demo data, so both the wording and its
    // result are pinned.
    for (const Case& c : cases) {
        const std::string sql =
            DocumentSelectionSql(c.kind, 2025, c.autoSend, c.autoSendReceipt, c.registered);
        EXPECT_EQ(sql, c.sql);
        platform::db::Query q;
        q.SetConnection(&service->DBCon);
        q.SetSQL(sql);
        q.Open();
        std::vector<int> receipts;
        // Receipts are kept in the query's own order, so the ORDER BY clause is part of what is
        // checked.
        for (q.First(); !q.Eof(); q.Next()) {
            receipts.push_back(q.FieldByName("RECEIPTID").AsInteger());
        }
        EXPECT_EQ(receipts, c.receipts) << sql;
    }
}

// The selection takes a row while it is due, and the read-back of a write-back refuses its row while it is
// due: for every kind and every state of its GUID and status columns the two agree, since both put the same
// question to the database, which compares as it does ('offl' and 'OFFL ' are no offline mark to SQLite,
// as they would be to a case-insensitive SQL Server).
TEST_F(SelectionTest, TheReadBackRefusesARowExactlyWhileTheSelectionTakesIt) {
    // Fixed 36-character UUID that the read-back is told the write-back would leave in the GUID
    // column.
    constexpr const char* kUuid = "7c2e4a10-3b5d-4f6e-8a9b-0c1d2e3f4a5b";
    const std::pair<TDocumentType, int> kinds[] = {{TDocumentType::dteInvoice, 1001},
                                                   {TDocumentType::dteArchiveInvoice, 1011},
                                                   {TDocumentType::dteDespatch, 2001},
                                                   {TDocumentType::dteGrowers, 4001}};
    // One state to write into a row's GUID and status columns, with whether the selection should
    // then take the row.
    struct RowState {
        const char* Guid;  // nullptr: NULL
        const char* Status;
        bool Due;
    };
    // A NULL or empty GUID is due whatever the status. A set GUID is due only with status exactly
    // 'OFFL'; lowercase or a trailing space is not.
    const RowState states[] = {
        {nullptr, nullptr, true},   {"", "", true},          {"", "Kuyrukta", true},
        {nullptr, "OFFL", true},    {kUuid, nullptr, false}, {kUuid, "", false},
        {kUuid, "Kuyrukta", false}, {kUuid, "OFFL", true},   {kUuid, "offl", false},
        {kUuid, "OFFL ", false},
    };
    // Maps nullptr to a database NULL so NULL and empty string are tested as separate states.
    const auto value = [](const char* text) {
        return text == nullptr ? platform::db::Variant::Null() : platform::db::Variant(std::string(text));
    };
    // One demo receipt of each kind; the same row is rewritten for every state.
    for (const auto& [kind, receipt] : kinds) {
        // DocumentFields gives the kind's table and its GUID and status column names, so the loop
        // needs no per-kind SQL.
        const foundation::TDocumentFieldNames& fields = foundation::DocumentFields[kind];
        const std::string guid(fields.GuidField);
        const std::string status(fields.StatusField);
        for (const RowState& state : states) {
            SCOPED_TRACE(guid + " = " + (state.Guid ? state.Guid : "NULL") + ", " + status + " = " +
                         (state.Status ? state.Status : "NULL"));
            platform::db::Query update;
            update.SetConnection(&service->DBCon);
            update.SetSQL("UPDATE " + std::string(fields.TableName) + " SET " + guid + " = :G, " + status +
                          " = :S WHERE COMPANYID = 1 AND RECEIPTID = :RID");
            update.ParamByName("G").SetValue(value(state.Guid));
            update.ParamByName("S").SetValue(value(state.Status));
            update.ParamByName("RID").SetValue(platform::db::Variant(receipt));
            // Exactly one row must change; otherwise a missing receipt would let every later check
            // pass vacuously.
            ASSERT_EQ(update.ExecSQL(), 1);

            platform::db::Query selection;
            selection.SetConnection(&service->DBCon);
            // Both flags true and no registration date, so for archive invoices both sales types
            // are taken and only the row state decides.
            selection.SetSQL(DocumentSelectionSql(kind, 2025, true, true, std::nullopt));
            selection.Open();
            bool selected = false;
            for (selection.First(); !selection.Eof(); selection.Next()) {
                // The receipt may appear anywhere in the result; the other demo rows do not
                // matter.
                selected = selected || selection.FieldByName("RECEIPTID").AsInteger() == receipt;
            }
            // Reads the row back as a write-back would, given its table, GUID column, company 1,
            // the receipt and the UUID it expects to find.
            const foundation::RowReadOut out = foundation::ReadRowOut(
                service->DBCon,
                {std::string(fields.TableName), guid, {}, 1, receipt, kUuid, "ANA2026000000001"});
            EXPECT_EQ(selected, state.Due);
            // The row was just updated, so it is never reported as gone.
            EXPECT_FALSE(out.Gone);
            // A refusal is expected exactly when the selection takes the row, so the two rules
            // cannot drift apart.
            EXPECT_EQ(!out.Refusal.empty(), state.Due) << out.Refusal;
            // With a set GUID only the status keeps the row due, so the refusal must quote that
            // status value.
            if (state.Due && state.Guid != nullptr && *state.Guid != '\0') {
                // The hold names the column and the value that keep the row due.
                EXPECT_NE(out.Refusal.find(status + " = '" + state.Status + "'"), std::string::npos)
                    << out.Refusal;
            }
        }
    }
}

}  // namespace
}  // namespace morvant::service

namespace morvant::service {
namespace {

// Counts modules built by the factory below. It sits at file scope so the capture-less lambda can
// reach it, and SetUp zeroes it for each test.
int modulesMade = 0;

class CycleTest : public SendFixture {
  protected:
    void SetUp() override {
        SendFixture::SetUp();
        // The static makes the registration run once per process; later tests reuse the same
        // factory. Every code whose class is TdmDTP then gets a ScriptedAdapter on the given
        // connection.
        static const bool registered = core::RegisterModuleClass("TdmDTP", [](platform::db::Connection* db) {
            ++modulesMade;
            return std::unique_ptr<core::TdataModuleDocument>(std::make_unique<testing::ScriptedAdapter>(db));
        });
        ASSERT_TRUE(registered);
        modulesMade = 0;
        // Reset so each test counts only its own warnings.
        NoEntegratorWarnCount = 0;
    }
};

// Accounts without an adapter are passed over; a producer-receipt account sends its receipts; a selection
// that fails to open costs only its own account; no module outlives the account it was made for.
TEST_F(CycleTest, AccountsSkippedAndFailedSelection) {
    // Without the view, the despatch selection fails to open; the test checks that only that
    // account is lost.
    service->DBCon.ExecScript("DROP VIEW VE_DELIVERY;");
    service->RunSendCycle();
    const std::string log = LogText();
    SCOPED_TRACE(log);
    // Each line must appear somewhere in the log; order is not checked.
    for (const std::string line : {
             "'e-Müstahsil' belgeler gönderilmeye hazırlanıyor..",
             "eBelge (EDM) Dağıtım modülü yüklenemedi! Hesap atlandı.",
             "\"e-İrsaliye\" SQL Hatası meydana geldi.",
             "[no such table: VE_DELIVERY]",
             "Satış Faturası işlemleri  tamamlandı. Toplamda 4 adetten 4 adedi gönderildi.",
             "CPeriodID : 102",
             "DTPsonrası  SELECT STARTDATE FROM COMPANY WHERE PARENTID",
             "Gönderim için entegratör bilgileri alındı. eBelge gönderim işlemleri tamamlandı.",
         }) {
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }
    // One module per due account with a TdmDTP adapter.
    EXPECT_EQ(modulesMade, 4);  // DTP, DTP_eArsiv, DTP_eIrsaliye, DTP_eMustahsil
    // The last due account (SEN_eMustahsil) has no adapter here: no module of an earlier account is kept.
    EXPECT_EQ(service->Module(), nullptr);
    // The cycle must leave the busy flag cleared after its last account.
    EXPECT_FALSE(SendingBusy);
    EXPECT_EQ(Value("SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1011"), "True");    // e-archive sent
    EXPECT_EQ(Value("SELECT AUTOSENDED FROM MUSTAHSIL WHERE RECEIPTID = 4001"), "True");  // producer receipt
    EXPECT_EQ(log.find("hesabı için gönderilecek belge seçimi tanımlı değil"), std::string::npos);
}

// A working folder that cannot be made (a file stands where it belongs, as a read-only root would refuse it)
// is told once a tick, with the folder and the system's reason, not once for each document that needs it.
TEST_F(CycleTest, AFolderThatCannotBeMadeIsToldOncePerTick) {
    // A file at the folder's path makes directory creation fail with not_a_directory, standing in
    // for any refusal.
    std::ofstream(root.Path() / "eFatura") << "a file where the folder belongs";
    {
        // Test mode keeps the documents due for the second tick.
        const platform::host::ScopedEnvironment testMode([](platform::host::Environment& e) {
            // /NOSEND keeps documents unsent, so the second tick meets the same due documents
            // again.
            e.CommandLineParams = {"-FC", "/NOSEND"};
        });
        service->RunSendCycle();
        service->RunSendCycle();
    }
    const std::string log = LogText();
    SCOPED_TRACE(log);
    const std::string line = "Klasör oluşturulamadı : ";
    int lines = 0;
    // Each occurrence must name the folder followed by " (" and the system's message for
    // not_a_directory.
    for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) {
        ++lines;
        const std::string text = log.substr(at, log.find('\n', at) - at);
        EXPECT_NE(text.find((root.Path() / "eFatura").string() + " ("), std::string::npos) << text;
        EXPECT_NE(text.find(std::make_error_code(std::errc::not_a_directory).message()), std::string::npos)
            << text;
    }
    // Two ticks give two lines: the error is told once per tick, not once per document.
    EXPECT_EQ(lines, 2);
    // Without their folders the e-invoices and e-archive invoices cannot be built: neither tick tries one, so
    // no line for each of them repeats the folders' cause.
    EXPECT_EQ(log.find("RECEIPTID = 1011 olan fiş"), std::string::npos);
    EXPECT_EQ(log.find("RECEIPTID = 1001 olan fiş"), std::string::npos);
}

// With AUTOSEND and AUTOSENDERECEIPT zero on every integrator row, no account is due in either
// tick.
TEST_F(CycleTest, NoDueAccountWarnsOnce) {
    service->DBCon.ExecSQL("UPDATE EINVENTEGRATOR SET AUTOSEND = 0, AUTOSENDERECEIPT = 0");
    service->RunSendCycle();
    service->RunSendCycle();
    const std::string log = LogText();
    const std::string warning =
        "Entegratör Ayarları : (Tanımlı herhangi bir eBelge Gönderim Şirketi mevcut değil.)";
    const auto first = log.find(warning);
    ASSERT_NE(first, std::string::npos) << log;
    // The log holds the warning once, while the counter below records both ticks.
    EXPECT_EQ(log.find(warning, first + 1), std::string::npos) << log;
    EXPECT_EQ(NoEntegratorWarnCount, 2);
}

}  // namespace
}  // namespace morvant::service
