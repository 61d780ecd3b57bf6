/*
 * Exercises the SEN adapter one send at a time against the fixture's test server. Each
 * parameterised suite gives SEN's answer elements for one document kind. It then checks the text
 * the send returns, what is written back to that document's row, and the single request that
 * reached the server. The reconciliation cases drive the list lookups that find an invoice SEN
 * already holds, first by document date and then by creation date. The remaining tests count Login
 * calls across sends, kinds and accounts, check which request and answer files are saved and that
 * they hold no password or token, and pin the text helpers and the fixed answers of other
 * operations.
 */
#include <gtest/gtest.h>

#include <string>

#include "SenFixture.h"
#include "integrators/sen/SenTexts.h"

namespace morvant::integrators::sen::testing {
namespace {

// Turkish letters, XML specials, an SQL quote and control characters: SEN's texts arrive as they are.
const std::string kHostile = "Ağır hata: &lt;x&gt; \"q\" 'O''Neil'; DROP TABLE INVOICE;--";
// The same text with the XML entities decoded. Each expected row text built from it shows that the
// adapter unescapes &lt; and &gt; but keeps quotes, the doubled quote, the semicolon and the
// dashes unchanged.
const std::string kHostileText = "Ağır hata: <x> \"q\" 'O''Neil'; DROP TABLE INVOICE;--";

// ---- e-invoices: (status value, status text, description) -> (result, row written)

struct InvoiceCase {
    std::string Name;
    std::string Children;  // the SendInvoiceResponse's elements
    // What the send returns: "ok" on success, otherwise the reason that is also the row's status
    // text.
    std::string Result;
    std::string DocumentNo;  // INVOICE.DOCUMENTNO afterwards ("<NULL>": untouched)
};

// Lets gtest print a case by its name in failure messages instead of dumping its strings.
void PrintTo(const InvoiceCase& c, std::ostream* os) {
    *os << c.Name;
}

// The identifiers of an accepted invoice. Every "ok" case expects DOCUMENTNO, EINVGUID and
// EENVGUID to take exactly these values.
const std::string kIds = El("InvoiceId", "SEN2026000000001") +
                         El("InvoiceUUID", "7F3B1C2D-0000-4000-8000-000000000001") +
                         El("EnvelopeUUID", "ENV-1");

// Status values 0 and 1 both count as success. LowBitsZero shows that only the low 32 bits are
// read: 4294967296 is 2^32, whose low 32 bits are 0. A negative value is a refusal carrying SEN's
// description, or UnknownErrorText when none is given. A positive value other than 1 is an error
// formatted as "(TraceId : id/value) description/details". A duplicate UUID names the receipt that
// already holds SEN's InvoiceId, which here is 1000; an unknown number leaves the reference as "
// ,".
std::vector<InvoiceCase> InvoiceCases() {
    return {
        {"Zero", kIds + El("StatusEnumValue", "0"), "ok", "SEN2026000000001"},
        {"One", kIds + El("StatusEnumValue", "1"), "ok", "SEN2026000000001"},
        {"LowBitsZero", kIds + El("StatusEnumValue", "4294967296"), "ok", "SEN2026000000001"},
        // A status SEN leaves out, or sends nil, is 0: success.
        {"NoStatus", kIds, "ok", "SEN2026000000001"},
        {"NilStatus",
         kIds + "<StatusEnumValue xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" i:nil=\"true\"/>",
         "ok", "SEN2026000000001"},
        {"AcceptedWithoutNumber", El("StatusEnumValue", "0"), NoIdentifiersText, "<NULL>"},
        {"SendingError",
         kIds + El("Status", "SendingError") + El("StatusEnumValue", "-1") +
             El("StatusDescription", kHostile),
         kHostileText, "<NULL>"},
        {"DuplicateUuidOfAnotherReceipt",
         El("InvoiceId", "ANA2026000000100") + El("InvoiceUUID", "U-9") + El("Status", "DUPLICATEUUID") +
             El("StatusEnumValue", "-2") + El("StatusDescription", "Aynı UUID ile fatura var"),
         "Aynı UUID ile fatura var\r\n(İlgili Fiş Ref. : 1000,Satış Faturası)", "<NULL>"},
        {"DuplicateUuidUnknown",
         El("InvoiceId", "YOK2026") + El("Status", "DuplicateUUID") + El("StatusEnumValue", "-1") +
             El("StatusDescription", "Mükerrer"),
         "Mükerrer\r\n(İlgili Fiş Ref. : ,)", "<NULL>"},
        {"MinusThree", kIds + El("StatusEnumValue", "-3") + El("StatusDescription", "x"), "x", "<NULL>"},
        {"MinusThreeSilent", kIds + El("StatusEnumValue", "-3"), UnknownErrorText, "<NULL>"},
        {"PositiveError",
         kIds + El("StatusEnumValue", "7") + El("StatusDescription", "Şema") +
             El("StatusDetails", "satır 3") + El("TraceId", "tr-7"),
         "(TraceId : tr-7/7) Şema/satır 3", "<NULL>"},
    };
}

// Combines the adapter fixture (server, module, Value, Calls, the Send helpers) with a parameter,
// so each case starts from a fresh fixture.
class SenInvoiceAnswer : public SenAdapterTest, public ::testing::WithParamInterface<InvoiceCase> {};

// Sends invoice 1001 of company 1 once against the case's answer and compares the returned text
// with the DOCUMENTNO written back. A failing case expects "<NULL>", meaning the row was not given
// a number.
TEST_P(SenInvoiceAnswer, ResultAndWriteBack) {
    server.On("SendInvoice", Answer("SendInvoiceResponse", EInvoiceNs(), GetParam().Children));
    EXPECT_EQ(SendInvoice(), GetParam().Result);
    EXPECT_EQ(Value("SELECT DOCUMENTNO FROM INVOICE WHERE COMPANYID = 1 AND RECEIPTID = 1001"),
              GetParam().DocumentNo);
    // The GUID and envelope are checked only on success; refusals are judged by DOCUMENTNO alone.
    if (GetParam().Result == "ok") {
        EXPECT_EQ(Value("SELECT EINVGUID FROM INVOICE WHERE COMPANYID = 1 AND RECEIPTID = 1001"),
                  "7F3B1C2D-0000-4000-8000-000000000001");
        EXPECT_EQ(Value("SELECT EENVGUID FROM INVOICE WHERE COMPANYID = 1 AND RECEIPTID = 1001"), "ENV-1");
    }
    EXPECT_NE(Value("SELECT COUNT(*) FROM INVOICE"), "0");  // SEN's texts travel as bound values
    // Exactly one SendInvoice must reach the server: no answer shape makes the adapter retry
    // within the same send.
    const auto sent = Calls("SendInvoice");
    ASSERT_EQ(sent.size(), 1u);
    // The request names the document by its own number as ErpReferenceId and carries the token
    // "tok-1" that the fixture's login hands out.
    EXPECT_NE(sent[0].Body.find("<ErpReferenceId>ANA2026000000101</ErpReferenceId>"), std::string::npos);
    EXPECT_NE(sent[0].Body.find(">tok-1</"), std::string::npos);
}

// Each case's Name becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(Statuses, SenInvoiceAnswer, ::testing::ValuesIn(InvoiceCases()),
                         [](const auto& param) { return param.param.Name; });

// ---- the reconciliation of an invoice SEN already holds

struct ReconcileCase {
    std::string Name;
    // The SendInvoice answer that starts the lookup: either status value 100, or DuplicateID with
    // -1.
    std::string DuplicateAnswer;
    // The GetInvoiceList answer when the request filters by DocumentDate; every other list request
    // receives ByCreateDate.
    Reply ByDocumentDate;
    Reply ByCreateDate;
    std::string Result;
    std::string DocumentNo;
    std::string Status;
    // How many list calls the lookup makes. It is 1 when the document-date list settles the
    // matter, whether by a match, a refusal or a fault, and 2 when the creation-date list is also
    // asked.
    std::size_t ListCalls;
};

void PrintTo(const ReconcileCase& c, std::ostream* os) {
    *os << c.Name;
}

// A GetInvoiceListResponse around the given entries; a status other than "0" marks the list as
// refused.
Reply InvoiceList(const std::string& entries, const std::string& status = "0") {
    return Answer("GetInvoiceListResponse", EInvoiceNs(), entries + El("StatusEnumValue", status));
}

// One list entry whose UUID and envelope are derived from its number. For example,
// Entry("ANA2026000000101", "1300", "Completed") carries InvoiceUUID "UUID-ANA2026000000101".
std::string Entry(const std::string& documentId, const std::string& gibStatus, const std::string& status) {
    return "<InvoiceList>" + El("Id", "1") + El("InvoiceUUID", "UUID-" + documentId) +
           El("DocumentId", documentId) + El("Status", status) + El("EnvelopeUUID", "ENV-" + documentId) +
           El("GibStatus", gibStatus) + "</InvoiceList>";
}

// A match needs the invoice's own number and GibStatus 1300. In FoundByDocumentDate the first
// entry has 1200 and the second " 1300 " with spaces; the row takes "Completed", so the value is
// trimmed before comparing. "abc" or another number never match. The status is written as SEN
// gives it, single quote included.
std::vector<ReconcileCase> ReconcileCases() {
    const std::string duplicate100 = El("StatusEnumValue", "100") + El("Status", "Other");
    const std::string duplicateId = El("StatusEnumValue", "-1") + El("Status", "DuplicateID");
    const Reply empty = InvoiceList("");
    return {
        {"FoundByDocumentDate", duplicate100,
         InvoiceList(Entry("ANA2026000000101", "1200", "x") +
                     Entry("ANA2026000000101", " 1300 ", "Completed")),
         empty, "ok", "ANA2026000000101", "Completed", 1},
        {"FoundOnSecondDateFilter", duplicateId, empty,
         InvoiceList(Entry("ANA2026000000101", "1300", "Say 'hi'")), "ok", "ANA2026000000101", "Say 'hi'", 2},
        {"NotFound", duplicateId, empty, empty, DuplicateNotFoundText, "<NULL>", "<NULL>", 2},
        {"OnlyOtherNumbersOrStatuses", duplicate100,
         InvoiceList(Entry("ANA2026000000999", "1300", "x") + Entry("ANA2026000000101", "abc", "y")), empty,
         DuplicateNotFoundText, "<NULL>", "<NULL>", 1},
        {"ListRefused", duplicate100, InvoiceList(Entry("ANA2026000000101", "1300", "z"), "-1"), empty,
         DuplicateNotFoundText, "<NULL>", "<NULL>", 1},
        {"Failing", duplicate100, SenFault("Servis meşgul", EInvoiceNs()), empty,
         std::string(ReconcileFailedText) + "Servis meşgul", "<NULL>", "<NULL>", 1},
    };
}

class SenInvoiceReconcile : public SenAdapterTest, public ::testing::WithParamInterface<ReconcileCase> {};

// The handler reads the filter type from the request body, so the two date filters can be answered
// differently within one send.
TEST_P(SenInvoiceReconcile, FindsWhatSenHolds) {
    const ReconcileCase& c = GetParam();
    server.On("SendInvoice", Answer("SendInvoiceResponse", EInvoiceNs(), c.DuplicateAnswer));
    server.On("GetInvoiceList", [&](const RecordedRequest& r) {
        return r.Body.find("<FilterDateType>DocumentDate</FilterDateType>") != std::string::npos
                   ? c.ByDocumentDate
                   : c.ByCreateDate;
    });
    EXPECT_EQ(SendInvoice(), c.Result);
    EXPECT_EQ(Value("SELECT DOCUMENTNO FROM INVOICE WHERE COMPANYID = 1 AND RECEIPTID = 1001"), c.DocumentNo);
    EXPECT_EQ(Value("SELECT EINVSTATUS FROM INVOICE WHERE COMPANYID = 1 AND RECEIPTID = 1001"), c.Status);
    const auto lists = Calls("GetInvoiceList");
    // Asserted before lists[0] is read below; every case makes at least one list call.
    ASSERT_EQ(lists.size(), c.ListCalls);
    // One day from the header's INSERTDATE.
    EXPECT_NE(
        lists[0].Body.find("<StartDate>2026-12-10T10:15:00</StartDate><EndDate>2026-12-11T10:15:00</EndDate>"
                           "<DocumentDirection>Outgoing</DocumentDirection>"),
        std::string::npos)
        << lists[0].Body;
}

INSTANTIATE_TEST_SUITE_P(Paths, SenInvoiceReconcile, ::testing::ValuesIn(ReconcileCases()),
                         [](const auto& param) { return param.param.Name; });

// ---- e-despatch advices

struct DespatchCase {
    std::string Name;
    std::string Children;
    std::string Result;
    std::string DocumentNo;
};

void PrintTo(const DespatchCase& c, std::ostream* os) {
    *os << c.Name;
}

// A UUID of the form "AA-11-2222-33-BB" gives "Hatalı UID :" yet still writes SEN's number. The
// "already processed" description matches even in upper-case Turkish and gets the related-receipt
// suffix; the unknown Id "YOK" leaves it as " ,". Description and details are joined by CRLF. A
// missing status counts as success, and -5 without a description gives UnknownErrorText.
std::vector<DespatchCase> DespatchCases() {
    const std::string ids = El("DespatchAdviceId", "IRS2026SEN00001") + El("DespatchAdviceUUID", "D-UUID-1") +
                            El("EnvelopeUUID", "D-ENV");
    return {
        {"Accepted", ids + El("StatusEnumValue", "0"), "ok", "IRS2026SEN00001"},
        {"MarkerUuid",
         El("DespatchAdviceId", "IRS2026SEN00002") + El("DespatchAdviceUUID", "AA-11-2222-33-BB") +
             El("StatusEnumValue", "1"),
         "Hatalı UID :AA-11-2222-33-BB", "IRS2026SEN00002"},
        {"AlreadyProcessedElsewhere",
         El("DespatchAdviceId", "YOK") + El("StatusEnumValue", "-1") +
             El("StatusDescription", "BU İRSALİYE DAHA ÖNCE İŞLENMİŞTİR") + El("StatusDetails", "ayrıntı"),
         "BU İRSALİYE DAHA ÖNCE İŞLENMİŞTİR\r\nayrıntı\r\n(İlgili Fiş Ref. : ,)", "<NULL>"},
        {"Refused",
         ids + El("StatusEnumValue", "-2") + El("StatusDescription", kHostile) + El("StatusDetails", "d"),
         kHostileText + "\r\nd", "<NULL>"},
        {"NoStatus", ids, "ok", "IRS2026SEN00001"},
        {"Unknown", ids + El("StatusEnumValue", "-5"), UnknownErrorText, "<NULL>"},
    };
}

class SenDespatchAnswer : public SenAdapterTest, public ::testing::WithParamInterface<DespatchCase> {};

// Sends delivery 2001 of company 1 and checks only the number written back and that exactly one
// request reached SEN.
TEST_P(SenDespatchAnswer, ResultAndWriteBack) {
    server.On("SendDespatchAdvice", Answer("SendDespatchAdviceResponse", EDespatchNs(), GetParam().Children));
    EXPECT_EQ(SendDespatch(), GetParam().Result);
    EXPECT_EQ(Value("SELECT DOCUMENTNO FROM DELIVERY WHERE COMPANYID = 1 AND RECEIPTID = 2001"),
              GetParam().DocumentNo);
    ASSERT_EQ(Calls("SendDespatchAdvice").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Statuses, SenDespatchAnswer, ::testing::ValuesIn(DespatchCases()),
                         [](const auto& param) { return param.param.Name; });

// ---- producer receipts

struct GrowersCase {
    std::string Name;
    std::string Children;
    std::string Result;
    std::string Guid;
};

void PrintTo(const GrowersCase& c, std::ostream* os) {
    *os << c.Name;
}

// A refusal shows SEN's description and details joined by CRLF. Without a description, the Status
// text ("SchemaError") is used, and only with neither does UnknownErrorText appear. A positive
// value reads "(TraceId : t/12) a/", the trailing slash standing for empty details.
std::vector<GrowersCase> GrowersCases() {
    const std::string ids = El("DocumentId", "MST2026SEN0001") + El("DocumentUuid", "G-UUID-1");
    return {
        {"Accepted", ids + El("StatusEnumValue", "0") + El("StatusDescription", "Başarılı"), "ok",
         "G-UUID-1"},
        // A refusal is SEN's own words, never "Bilinmeyen Hata !" while SEN says why.
        {"Refused",
         ids + El("Status", "Error") + El("StatusEnumValue", "-1") +
             El("StatusDescription", "Aynı ETTN ile gönderilmiş bir fatura var") +
             El("StatusDetails", "G-UUID-1"),
         "Aynı ETTN ile gönderilmiş bir fatura var\r\nG-UUID-1", "<NULL>"},
        {"RefusedByStatusOnly", ids + El("Status", "SchemaError") + El("StatusEnumValue", "-2"),
         "SchemaError", "<NULL>"},
        {"RefusedSilently", ids + El("StatusEnumValue", "-1"), UnknownErrorText, "<NULL>"},
        {"Positive", ids + El("StatusEnumValue", "12") + El("TraceId", "t") + El("StatusDescription", "a"),
         "(TraceId : t/12) a/", "<NULL>"},
        {"NoStatus", ids + El("StatusDescription", "Başarılı"), "ok", "G-UUID-1"},
    };
}

class SenGrowersAnswer : public SenAdapterTest, public ::testing::WithParamInterface<GrowersCase> {};

TEST_P(SenGrowersAnswer, ResultAndWriteBack) {
    server.On("SendDocument", Answer("SendDocumentResponse", EProducersReceiptNs(), GetParam().Children));
    EXPECT_EQ(SendGrowers(), GetParam().Result);
    // The producer receipt is judged by EGROWGUID on VE_MUSTAHSIL row 4001.
    const std::string guid =
        Value("SELECT EGROWGUID FROM VE_MUSTAHSIL WHERE COMPANYID = 1 AND RECEIPTID = 4001");
    // An empty GUID and a NULL one both count as "<NULL>" here.
    EXPECT_EQ(guid == "" ? "<NULL>" : guid, GetParam().Guid);
    // On success the receipt also takes SEN's DocumentId as DOCUMENTNO and StatusDescription as
    // EGROWSTATUS.
    if (GetParam().Result == "ok") {
        EXPECT_EQ(Value("SELECT DOCUMENTNO FROM VE_MUSTAHSIL WHERE COMPANYID = 1 AND RECEIPTID = 4001"),
                  "MST2026SEN0001");
        EXPECT_EQ(Value("SELECT EGROWSTATUS FROM VE_MUSTAHSIL WHERE COMPANYID = 1 AND RECEIPTID = 4001"),
                  "Başarılı");
    }
    const auto sent = Calls("SendDocument");
    ASSERT_EQ(sent.size(), 1u);
    // The receipt's own number travels as ErpReferenceId, immediately followed by the DocumentData
    // element.
    EXPECT_NE(sent[0].Body.find("<ErpReferenceId>MST2026000000007</ErpReferenceId><DocumentData>"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Statuses, SenGrowersAnswer, ::testing::ValuesIn(GrowersCases()),
                         [](const auto& param) { return param.param.Name; });

// ---- e-archive invoices

struct ArchiveCase {
    std::string Name;
    std::string Children;
    Reply List;
    std::string Result;
    std::string Guid;
};

void PrintTo(const ArchiveCase& c, std::ostream* os) {
    *os << c.Name;
}

// Unlike the invoice list, the status value precedes the entries here.
Reply DocumentList(const std::string& entries) {
    return Answer("GetDocumentListResponse", EArchiveNs(), El("StatusEnumValue", "0") + entries);
}

// Success is read from Status Accepted or AcceptedAsDraft, with no status value needed.
// DuplicateId, status 100 and a bare DuplicateID all look SEN's list up; a match gives the held
// UUID "A-UUID-OLD". A malformed UUID and other errors are wrapped in "* Hata : [ ... ]". The
// description and details appear twice, the second time in parentheses after a CRLF.
std::vector<ArchiveCase> ArchiveCases() {
    const std::string ids = El("InvoiceId", "EAR2026000000001") + El("InvoiceUUID", "A-UUID-1");
    const Reply found = DocumentList("<EarchiveInvoices>" + El("Id", "3") + El("InvoiceUUID", "A-UUID-OLD") +
                                     El("DocumentId", "ARS2026000000051") + "</EarchiveInvoices>");
    const Reply none = DocumentList("");
    return {
        {"Accepted", ids + El("Status", "Accepted") + El("StatusEnumValue", "0"), none, "ok", "A-UUID-1"},
        {"AcceptedAsDraft", ids + El("Status", "AcceptedAsDraft"), none, "ok", "A-UUID-1"},
        {"AcceptedWithoutNumber", El("Status", "Accepted"), none, NoIdentifiersText, "<NULL>"},
        {"MarkerUuidWithoutDescription",
         El("InvoiceId", "EAR2") + El("InvoiceUUID", "X-11-2222-33") + El("Status", "Accepted"), none,
         "* Hata : [ \r\nHatalı UID :X-11-2222-33 ]", "<NULL>"},
        {"MarkerUuidWithDescription",
         El("InvoiceId", "EAR2") + El("InvoiceUUID", "X-11-2222-33") + El("Status", "Accepted") +
             El("StatusDescription", "Test") + El("StatusDetails", "kimlik"),
         none, "* Hata : [ \r\nHatalı UID :X-11-2222-33\r\n(Test/kimlik) ]", "<NULL>"},
        {"DuplicateId", El("Status", "DuplicateID") + El("StatusEnumValue", "-1"), found, "ok", "A-UUID-OLD"},
        {"Status100", El("Status", "InputValidationFailed") + El("StatusEnumValue", "100"), found, "ok",
         "A-UUID-OLD"},
        {"DuplicateNotFound", El("Status", "DuplicateID"), none, DuplicateNotFoundText, "<NULL>"},
        {"ErrorWithDescription",
         El("Status", "SendingError") + El("StatusEnumValue", "-1") + El("StatusDescription", kHostile) +
             El("StatusDetails", "ayrıntı") + El("TraceId", "T1"),
         none, "* Hata : [ \r" + kHostileText + "/ayrıntı TraceId (T1),\r\n(" + kHostileText + "/ayrıntı) ]",
         "<NULL>"},
        {"ErrorWithoutDescription", El("Status", "SendingError") + El("TraceId", "T2"), none,
         "* Hata : [ \r/ TraceId (T2) ]", "<NULL>"},
    };
}

class SenArchiveAnswer : public SenAdapterTest, public ::testing::WithParamInterface<ArchiveCase> {};

// Invoice 1011 is not a retail receipt, so it goes through SendDocument. Its request is sent as
// paper ("KAGIT" before InvoiceData) and not as an online sale.
TEST_P(SenArchiveAnswer, ResultAndWriteBack) {
    server.On("SendDocument", Answer("SendInvoiceResponse", EArchiveNs(), GetParam().Children));
    server.On("GetDocumentList", GetParam().List);
    EXPECT_EQ(SendArchive(), GetParam().Result);
    EXPECT_EQ(Value("SELECT EARCHGUID FROM INVOICE WHERE COMPANYID = 1 AND RECEIPTID = 1011"),
              GetParam().Guid);
    const auto sent = Calls("SendDocument");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].Body.find("<SendingType>KAGIT</SendingType><InvoiceData>"), std::string::npos);
    EXPECT_NE(sent[0].Body.find("<IsOnlineSale>false</IsOnlineSale>"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Statuses, SenArchiveAnswer, ::testing::ValuesIn(ArchiveCases()),
                         [](const auto& param) { return param.param.Name; });

// A test alias builds the document but sends nothing, and says so: it must not count as sent.
TEST_F(SenAdapterTest, TestAliasSendsNothing) {
    // The document folders for invoices are set before the module builds a document.
    core::SetDocumentFolders(TDocumentType::dteInvoice);
    // The third argument is a test alias: the send returns TestAliasNotSentText instead of "ok".
    EXPECT_EQ(module->SendeDocumentData(1001, "1111111111", "urn:mail:test@etiket", "TEMELFATURA",
                                        TDocumentType::dteInvoice, false),
              TestAliasNotSentText);
    // A UID is still assigned, which shows the document was built even though nothing was sent.
    EXPECT_FALSE(module->UID.empty());
    EXPECT_TRUE(Calls("SendInvoice").empty());
}

// Invoice 1013 is a retail receipt, routed to SendEReceipt and never to SendDocument; its
// DOCUMENTNO becomes SEN's InvoiceId.
TEST_F(SenAdapterTest, RetailReceiptGoesThroughSendEReceipt) {
    server.On("SendEReceipt",
              Answer("SendInvoiceResponse", EArchiveNs(),
                     El("InvoiceId", "EAR6") + El("InvoiceUUID", "R-6") + El("Status", "Accepted")));
    EXPECT_EQ(SendArchive(1013), "ok");
    EXPECT_EQ(Calls("SendEReceipt").size(), 1u);
    EXPECT_TRUE(Calls("SendDocument").empty());
    EXPECT_EQ(Value("SELECT DOCUMENTNO FROM INVOICE WHERE COMPANYID = 1 AND RECEIPTID = 1013"), "EAR6");
}

// A SOAP fault on an e-archive send becomes the invoice's reason, prefixed by the kind caption and
// ArchiveSendFailedText, and EARCHGUID stays NULL.
TEST_F(SenAdapterTest, ArchiveFaultIsThatInvoicesReason) {
    server.On("SendDocument", SenFault("Geçersiz imza", EArchiveNs()));
    EXPECT_EQ(SendArchive(), std::string("e-Arşiv Fatura") + ArchiveSendFailedText + "Geçersiz imza");
    EXPECT_EQ(Value("SELECT EARCHGUID FROM INVOICE WHERE COMPANYID = 1 AND RECEIPTID = 1011"), "<NULL>");
}

// ---- the token

TEST_F(SenAdapterTest, TokenIsFetchedOncePerAccountAndKind) {
    server.On("SendInvoice", Answer("SendInvoiceResponse", EInvoiceNs(), kIds + El("StatusEnumValue", "0")));
    server.On("SendDespatchAdvice", Answer("SendDespatchAdviceResponse", EDespatchNs(),
                                           El("DespatchAdviceId", "I1") + El("DespatchAdviceUUID", "U1") +
                                               El("StatusEnumValue", "0")));
    // Two invoices of the same account share one login; the despatch advice of the same account
    // needs its own, making two.
    EXPECT_EQ(SendInvoice(1001), "ok");
    EXPECT_EQ(SendInvoice(1002), "ok");
    EXPECT_EQ(Calls("Login").size(), 1u);
    EXPECT_EQ(SendDespatch(2001), "ok");
    EXPECT_EQ(Calls("Login").size(), 2u);

    // Another account of the same kind never sees this account's token.
    core::tEProvider other("SEN");
    other.CompanyID = 2;
    other.UserName = "ege.sen";
    other.TokenURL = server.Url("/token");
    other.wsURL = server.Url("/einvoice");
    TdmSEN second(connection_.get());
    second.SetProviderAyarlar(&other, "");
    // Even though the server hands out the same "tok-1", the third Login proves the token is kept
    // per account and not shared.
    EXPECT_EQ(second.GetTicket(false, TDocumentType::dteInvoice, false, TRegisterType::rtToken), "tok-1");
    EXPECT_EQ(Calls("Login").size(), 3u);
}

TEST_F(SenAdapterTest, FailedLoginSendsNothing) {
    // A failed login returns TokenFailedText with SEN's fault text in parentheses.
    server.On("Login", SenFault("Kullanıcı adı veya şifre hatalı", AuthNs()));
    EXPECT_EQ(SendInvoice(), std::string(TokenFailedText) + " (Kullanıcı adı veya şifre hatalı)");
    // An empty token also fails, but with no reason appended.
    server.On("Login", LoginAnswer(""));
    EXPECT_EQ(SendInvoice(), TokenFailedText);
    // Neither failed login lets a SendInvoice through, and the invoice keeps no number.
    EXPECT_TRUE(Calls("SendInvoice").empty());
    EXPECT_EQ(Value("SELECT DOCUMENTNO FROM INVOICE WHERE COMPANYID = 1 AND RECEIPTID = 1001"), "<NULL>");
    // e-archive as well
    EXPECT_EQ(SendArchive(), TokenFailedText);
    EXPECT_TRUE(Calls("SendDocument").empty());
}

TEST_F(SenAdapterTest, RefusedTokenIsDroppedAndTheNextSendLogsInAgain) {
    // A fault saying the token is invalid or expired fails this send and makes the module drop its
    // token.
    server.On("SendInvoice", SenFault("Token geçersiz veya süresi dolmuş", EInvoiceNs()));
    EXPECT_EQ(SendInvoice(), std::string("e-Fatura") + SendFailedText + "Token geçersiz veya süresi dolmuş");
    server.On("Login", LoginAnswer("tok-2"));
    server.On("SendInvoice", Answer("SendInvoiceResponse", EInvoiceNs(), kIds + El("StatusEnumValue", "0")));
    // The next send logs in again and carries the new token "tok-2" in its body.
    EXPECT_EQ(SendInvoice(), "ok");
    EXPECT_EQ(Calls("Login").size(), 2u);
    EXPECT_NE(Calls("SendInvoice").back().Body.find(">tok-2</"), std::string::npos);
}

TEST_F(SenAdapterTest, OtherFaultsKeepTheToken) {
    // A schema fault and an HTTP 503 fail their sends but keep the token, so only one Login is
    // made in all.
    server.On("SendInvoice", SenFault("Şema hatası", EInvoiceNs()));
    EXPECT_EQ(SendInvoice(), std::string("e-Fatura") + SendFailedText + "Şema hatası");
    server.On("SendInvoice", Reply::Http(503, "bakım"));
    // rfind(..., 0) == 0 checks only the prefix, because the text after it depends on how the 503
    // is reported.
    EXPECT_EQ(SendInvoice().rfind(std::string("e-Fatura") + SendFailedText, 0), 0u);
    EXPECT_EQ(Calls("Login").size(), 1u);
}

TEST_F(SenAdapterTest, MissingAddressIsTheReason) {
    core::tEProvider account("SEN_eIrsaliye");
    // Copies the fixture's despatch account and clears its despatch address, so the send finds no
    // address to go to.
    account.Assign(module->Provider());
    account.IrsWsURL.clear();
    TdmSEN bare(connection_.get());
    bare.SetProviderAyarlar(&account, "");
    core::SetDocumentFolders(TDocumentType::dteDespatch);
    // Returns MissingDefinitionsText before any request, including the login.
    EXPECT_EQ(bare.SendeDocumentData(2001, "1111111111", "urn:x", "TEMELIRSALIYE", TDocumentType::dteDespatch,
                                     false),
              MissingDefinitionsText);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(SenAdapterTest, OfflineDocumentNeedsNoToken) {
    // With the offline flag set, GetTicket returns "OFFLINEDOCUMENT" without a login. This holds
    // even for a module that was never given provider settings.
    EXPECT_EQ(module->GetTicket(false, TDocumentType::dteInvoice, true, TRegisterType::rtToken),
              "OFFLINEDOCUMENT");
    TdmSEN bare(connection_.get());
    EXPECT_EQ(bare.GetTicket(false, TDocumentType::dteInvoice, true, TRegisterType::rtToken),
              "OFFLINEDOCUMENT");
    EXPECT_TRUE(server.Requests().empty());
}

// ---- request and answer files

TEST_F(SenAdapterTest, RequestFilesNeverHoldThePasswordOrToken) {
    server.On("SendInvoice", Answer("SendInvoiceResponse", EInvoiceNs(), kIds + El("StatusEnumValue", "0")));
    EXPECT_EQ(SendInvoice(), "ok");
    // SavedFiles lists each saved file under a "== name" header: the login's request only, and the
    // invoice's request and answer under its receipt id.
    const std::string files = SavedFiles();
    EXPECT_NE(files.find("== Login__Before_0.xml"), std::string::npos) << files;
    EXPECT_NE(files.find("== SendInvoice_eFatura__Before_1001.xml"), std::string::npos);
    EXPECT_NE(files.find("== SendInvoice_eFatura__After_1001.xml"), std::string::npos);
    EXPECT_EQ(files.find("Login__After"), std::string::npos);
    // The password and the token appear in no saved file, while the user name sent as EMail does.
    EXPECT_EQ(files.find("gizli-Parola-42"), std::string::npos);
    EXPECT_EQ(files.find("tok-1"), std::string::npos);
    EXPECT_NE(files.find("<EMail>anadolu.sen</EMail>"), std::string::npos);
}

TEST_F(SenAdapterTest, DespatchAnswersAreNotSaved) {
    server.On("SendDespatchAdvice", Answer("SendDespatchAdviceResponse", EDespatchNs(),
                                           El("DespatchAdviceId", "I1") + El("DespatchAdviceUUID", "U1") +
                                               El("StatusEnumValue", "0")));
    EXPECT_EQ(SendDespatch(), "ok");
    const std::string files = SavedFiles();
    // Despatch sends save their request but not SEN's answer.
    EXPECT_NE(files.find("SendDespatchAdvice_eIrsaliye__Before_2001.xml"), std::string::npos);
    EXPECT_EQ(files.find("SendDespatchAdvice_eIrsaliye__After"), std::string::npos);
}

TEST(SenText, TurkishFoldingIgnoresTheLocale) {
    EXPECT_EQ(FoldTurkish("DUPLICATEID"), "duplicateid");
    EXPECT_EQ(FoldTurkish("İRSALİYE DAHA ÖNCE İŞLENMİŞTİR"), FoldTurkish("irsaliye daha önce işlenmiştir"));
    EXPECT_EQ(FoldTurkish("IĞDIR"), "iğdir");
    // StatusLow32 keeps the low 32 bits as a signed value. 4294967297 is 2^32+1, giving 1;
    // 8589934591 is 2^33-1, whose low 32 bits are all ones, giving -1.
    EXPECT_EQ(StatusLow32(4294967296LL), 0);
    EXPECT_EQ(StatusLow32(4294967297LL), 1);
    EXPECT_EQ(StatusLow32(-1), -1);
    EXPECT_EQ(StatusLow32(8589934591LL), -1);
}

TEST_F(SenAdapterTest, FixedAnswersOfTheOtherOperations) {
    // Each of these operations returns a fixed value and sends no request; LoadEkleBelge throws
    // EAbstractError.
    EXPECT_EQ(module->GetCustomerByVN("1", {}, nullptr), nullptr);
    EXPECT_EQ(module->GetKullaniciListesi("1", "", true, {}, nullptr), nullptr);
    EXPECT_EQ(module->GetAvailableDocsByDate({}, {}, nullptr), -767);
    EXPECT_EQ(module->GetEArchiveInvoicesByDate({}, {}), 0);
    EXPECT_EQ(module->GetPDF("", "", "", TDocumentType::dteInvoice, nullptr), -1);
    EXPECT_EQ(module->CheckeDocumentState(1, TDocumentType::dteInvoice, false), "");
    EXPECT_EQ(module->RejectDocument("", "", "", "", "", TDocumentType::dteInvoice, nullptr), "");
    EXPECT_THROW(module->LoadEkleBelge("x", nullptr), core::EAbstractError);
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace morvant::integrators::sen::testing
