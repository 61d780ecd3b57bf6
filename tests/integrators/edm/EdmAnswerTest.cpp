/*
 * Drives one send per case through the EDM module against a scripted test server and checks two
 * outcomes: the text the send returns and the document's row afterwards. Each AnswerCase can run
 * SQL first. It then makes the server answer the send action with either an answer element or a
 * SOAP fault, picks the module by document kind and sends. Both outcomes are compared after every
 * "{UID}" is replaced with the module's UID. A separate test expects an accepted archive invoice
 * to leave no offline XML copy under the stored archive UUID.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/integrators/edm/EdmFixture.h"

// What each answer of EDM leaves in the document's row and which text the send answers.
namespace morvant::integrators::edm::testing {
namespace {

// Expected result when the answer is a refusal carrying kRefusedWarning. The warning appears
// decoded here, with plain & and <UUID>, inside the two parenthesised slots.
const std::string kRefused =
    "* Hata : [ \r(Belge reddedildi: \"ID\" & <UUID>\r\n)Referans No (1),\r\n"
    "(Belge reddedildi: \"ID\" & <UUID>\r\n) ]";
// The warning as it travels inside the answer XML, so its ampersand and angle brackets are
// entity-escaped; kRefused shows the same text after reading.
const std::string kRefusedWarning = "<WARNINGS>Belge reddedildi: \"ID\" &amp; &lt;UUID&gt;</WARNINGS>";
// Expected result for a refusal with no WARNINGS element: the same frame as kRefused with both
// parenthesised slots empty.
const std::string kNoWarnings = "* Hata : [ \r()Referans No (1),\r\n() ]";
// Expected row text when the send writes none of the four compared columns; row texts join the
// columns with '|'.
const std::string kUntouched = "<NULL>|<NULL>|<NULL>|<NULL>";

// One parameterised case: the setup, the server's answer and the two outcomes the test compares.
struct AnswerCase {
    // Also becomes the generated test name through the INSTANTIATE_TEST_SUITE_P name generator, so
    // each Name must be unique and usable as a test name.
    const char* Name;
    // Selects the module name, the SOAP action and element, and which row Row() reads.
    TDocumentType Kind;
    const char* Before;  // SQL run before the send
    std::string Answer;  // the answer element's content; empty: a fault
    std::string Fault;   // the fault text when Answer is empty
    // Expected return of Send; every "{UID}" is expanded before comparing.
    std::string Result;  // "{UID}" stands for the document's UUID
    // Expected Row(Kind) text after the send; "{UID}" is expanded here too, as in
    // InvoiceAcceptedWithoutUuidIsHeldUnderTheSentOne, where an entry without a UUID leaves the
    // sent UUID in the row.
    std::string RowAfter;
};

// Marks "no SQL before the send"; the test checks only the first character of Before.
const char* const kNothing = "";

// Notable expectations: with two entries the row takes the last; an accepted answer with no
// entries, or with empty identifiers, returns NoIdentifiersText and keeps stored values (OLD1,
// OLDENV). A refusal whose entry number equals the DOCUMENTNO already stored for the same company
// and receipt 1101 returns "ok" and rewrites the row. The same number stored on receipt 1111
// appends that receipt to the refusal. Stored under company 1, it appends an empty reference. An
// accepted archive invoice leaves the fourth column <NULL>.
const AnswerCase kCases[] = {
    {"InvoiceAccepted",
     TDocumentType::dteInvoice,
     kNothing,
     ReturnXml(0) + EntryXml("INVOICE", "EGE2026000000901", "5A1B-Ü", "ENV-1"),
     {},
     "ok",
     "EGE2026000000901|5A1B-Ü|ENV-1|"},
    {"InvoiceAcceptedKeepsTheLastEntry",
     TDocumentType::dteInvoice,
     kNothing,
     ReturnXml(0) + EntryXml("INVOICE", "A1", "U1", "E1") + EntryXml("INVOICE", "A2", "U2", "E2"),
     {},
     "ok",
     "A2|U2|E2|"},
    {"InvoiceAcceptedWithoutEntriesIsInDoubt",
     TDocumentType::dteInvoice,
     kNothing,
     ReturnXml(0),
     {},
     NoIdentifiersText,
     kUntouched},
    {"InvoiceAcceptedWithHostileValuesStoresThemVerbatim",
     TDocumentType::dteInvoice,
     kNothing,
     ReturnXml(0) + EntryXml("INVOICE", "X'); DROP TABLE INVOICE; --", "&quot;ğüşİ&quot;", "&lt;&amp;&gt;"),
     {},
     "ok",
     "X'); DROP TABLE INVOICE; --|\"ğüşİ\"|<&>|"},
    {"InvoiceAcceptedWithEmptyIdentifiersIsInDoubtAndKeepsTheStoredNumber",
     TDocumentType::dteInvoice,
     "UPDATE INVOICE SET DOCUMENTNO = 'OLD1', EENVGUID = 'OLDENV' WHERE COMPANYID = 2 AND RECEIPTID = 1101",
     ReturnXml(0) + EntryXml("INVOICE", "", "", ""),
     {},
     NoIdentifiersText,
     "OLD1|<NULL>|OLDENV|<NULL>"},
    {"InvoiceAcceptedWithoutUuidIsHeldUnderTheSentOne",
     TDocumentType::dteInvoice,
     kNothing,
     ReturnXml(0) + EntryXml("INVOICE", "EGE2026000000901", "", "ENV-1"),
     {},
     "ok",
     "EGE2026000000901|{UID}|ENV-1|"},
    {"InvoiceRefusedWithoutEntries",
     TDocumentType::dteInvoice,
     kNothing,
     ReturnXml(1, kRefusedWarning),
     {},
     kRefused,
     kUntouched},
    {"InvoiceRefusedWithoutWarnings",
     TDocumentType::dteInvoice,
     kNothing,
     ReturnXml(1),
     {},
     kNoWarnings,
     kUntouched},
    {"InvoiceDuplicateRecoveredChangesTheRow",
     TDocumentType::dteInvoice,
     "UPDATE INVOICE SET DOCUMENTNO = 'EGE2026000000900', EENVGUID = 'ENV-0' WHERE COMPANYID = 2 AND "
     "RECEIPTID = 1101",
     ReturnXml(1, kRefusedWarning) + EntryXml("INVOICE", "EGE2026000000900", "U-AT-EDM", "ENV-9"),
     {},
     "ok",
     "EGE2026000000900|U-AT-EDM|ENV-9|"},
    {"InvoiceDuplicateOfAnotherReceiptNamesIt",
     TDocumentType::dteInvoice,
     "UPDATE INVOICE SET DOCUMENTNO = 'EGE2026000000900', EENVGUID = 'ENV-0' WHERE COMPANYID = 2 AND "
     "RECEIPTID = 1111",
     ReturnXml(1, kRefusedWarning) + EntryXml("INVOICE", "EGE2026000000900", "U-AT-EDM", "ENV-9"),
     {},
     kRefused + "\r\n(İlgili Fiş Ref. : 1111,Satış Faturası)",
     kUntouched},
    {"InvoiceDuplicateOfAnotherCompanyIsNotItsOwn",
     TDocumentType::dteInvoice,
     "UPDATE INVOICE SET DOCUMENTNO = 'EGE2026000000900', EENVGUID = 'ENV-0' WHERE COMPANYID = 1 AND "
     "RECEIPTID = 1001",
     ReturnXml(1) + EntryXml("INVOICE", "EGE2026000000900", "U-AT-EDM", "ENV-9"),
     {},
     kNoWarnings + "\r\n(İlgili Fiş Ref. : ,)",
     kUntouched},
    {"InvoiceAnswerWithoutReturnIsInDoubt",
     TDocumentType::dteInvoice,
     kNothing,
     EntryXml("INVOICE", "A1", "U1", "E1"),
     {},
     NoReturnText,
     kUntouched},
    {"InvoiceSentBeforeFault",
     TDocumentType::dteInvoice,
     kNothing,
     {},
     "Daha önce gönderdiğiniz bir faturayı tekrar göndermeye çalıştınız",
     "UUID={UID} ID=EGE2026000000201 için Daha önce gönderdiğiniz bir {e-Fatura}yı tekrar göndermeye "
     "çalıştınız",
     kUntouched},
    {"InvoiceOtherFault",
     TDocumentType::dteInvoice,
     kNothing,
     {},
     "Geçersiz <belge> & \"içerik\"",
     "Geçersiz <belge> & \"içerik\"",
     kUntouched},
    {"DespatchAccepted",
     TDocumentType::dteDespatch,
     kNothing,
     ReturnXml(0) + EntryXml("DESPATCH", "EIR2026000000500", "D-U-1", "D-ENV-1"),
     {},
     "ok",
     "EIR2026000000500|D-U-1|D-ENV-1|"},
    {"DespatchDuplicateRecovered",
     TDocumentType::dteDespatch,
     "UPDATE DELIVERY SET DOCUMENTNO = 'EIR2026000000500', EDESGUID = 'OLD-U', EEDESGUID = 'OLD', "
     "EDESSTATUS = 'OFFL' WHERE COMPANYID = 2 AND RECEIPTID = 2101",
     ReturnXml(1) + EntryXml("DESPATCH", "EIR2026000000500", "D-U-2", "D-ENV-2"),
     {},
     "ok",
     "EIR2026000000500|D-U-2|D-ENV-2|"},
    {"DespatchDuplicateNotRecovered",
     TDocumentType::dteDespatch,
     kNothing,
     ReturnXml(1, kRefusedWarning) + EntryXml("DESPATCH", "EIR2026000000500", "D-U-2", "D-ENV-2"),
     {},
     kRefused + "\r\n(İlgili Fiş Ref. : ,)",
     kUntouched},
    {"ArchiveAccepted",
     TDocumentType::dteArchiveInvoice,
     kNothing,
     ReturnXml(0) + EntryXml("INVOICE", "EAR2026000000077", "A-U-1", "A-ENV"),
     {},
     "ok",
     "EAR2026000000077|A-U-1|A-ENV|<NULL>"},
    {"ArchiveRefused",
     TDocumentType::dteArchiveInvoice,
     kNothing,
     ReturnXml(1, kRefusedWarning) + EntryXml("INVOICE", "EAR2026000000077", "A-U-1", "A-ENV"),
     {},
     kRefused,
     kUntouched},
    {"ArchiveAcceptedWithoutEntriesIsInDoubt",
     TDocumentType::dteArchiveInvoice,
     kNothing,
     ReturnXml(0),
     {},
     NoIdentifiersText,
     kUntouched},
    {"ArchiveRefusedWithoutEntries",
     TDocumentType::dteArchiveInvoice,
     kNothing,
     ReturnXml(1),
     {},
     kNoWarnings,
     kUntouched},
};

// gtest calls this to print a parameter in failure messages, so only the case name appears instead
// of a byte dump of the struct.
void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.Name;
}

// Joins EdmFixture's server, database and send helpers with the AnswerCase parameter.
class EdmAnswer : public EdmFixture, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(EdmAnswer, LeavesItsRowAndResult) {
    const AnswerCase& c = GetParam();
    // Before is a C string, so kNothing (first character '\0') skips the script; any other text
    // runs as SQL before the server is scripted.
    if (*c.Before != '\0') {
        db_->ExecScript(c.Before);
    }
    // Only despatch uses its own action and element; archive invoices travel with the invoice
    // action and SendInvoiceResponse.
    const bool despatch = c.Kind == TDocumentType::dteDespatch;
    const std::string action = despatch ? "SendDespatchRequest" : "SendInvoiceRequest";
    const std::string element = despatch ? "SendDespatchResponse" : "SendInvoiceResponse";
    // An empty Answer means the server replies with a SOAP fault carrying c.Fault instead of an
    // answer element.
    if (c.Answer.empty()) {
        server.On(action, Reply::Fault(c.Fault));
    } else {
        server.On(action, EdmAnswerReply(element, c.Answer));
    }
    // The module is picked by kind: dteArchiveInvoice gives "EDM_eArsiv", dteDespatch
    // "EDM_eIrsaliye", and everything else "EDM".
    auto module = Module(c.Kind == TDocumentType::dteArchiveInvoice ? "EDM_eArsiv"
                         : despatch                                 ? "EDM_eIrsaliye"
                                                                    : "EDM");
    const std::string result = Send(*module, c.Kind);

    // Exactly one send request must reach the server; the result text is printed on failure to
    // show why.
    ASSERT_EQ(Requests(action).size(), 1u) << result;
    // Replaces every "{UID}" (5 characters) with module->UID, searching again from the start after
    // each replacement; e.g. "UUID={UID} ID=..." becomes "UUID=" followed by the module's UID.
    auto expand = [&](std::string text) {
        for (auto at = text.find("{UID}"); at != std::string::npos; at = text.find("{UID}")) {
            text.replace(at, 5, module->UID);
        }
        return text;
    };
    EXPECT_EQ(result, expand(c.Result));
    EXPECT_EQ(Row(c.Kind), expand(c.RowAfter));
}

// The lambda names each instantiation after its case's Name.
INSTANTIATE_TEST_SUITE_P(KindAndAnswer, EdmAnswer, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AnswerCase>& param) { return param.param.Name; });

// Sets receipt 1111's archive UUID, places a file under that UUID in the offline folder, sends the
// receipt, and expects the file to be removed once the answer is accepted.
TEST_F(EdmFixture, AnAcceptedArchiveInvoiceLosesItsOfflineCopy) {
    server.On("SendInvoiceRequest",
              EdmAnswerReply("SendInvoiceResponse",
                             ReturnXml(0) + EntryXml("INVOICE", "EAR2026000000077", "A-U-1", "A-ENV")));
    // The UUID stored here must match both the file name below and the UUID passed to
    // SendEArchiveData.
    Exec(
        "UPDATE INVOICE SET EARCHGUID = 'B3F0C1D2-0000-4000-8000-00000000ABCD' WHERE COMPANYID = 2 AND "
        "RECEIPTID = 1111");
    auto module = Module("EDM_eArsiv");
    // Called before the copy's path is built from core::XmlOutOffLineDir.
    core::SetDocumentFolders(TDocumentType::dteArchiveInvoice);
    const std::filesystem::path copy =
        root_ / (core::XmlOutOffLineDir + "/B3F0C1D2-0000-4000-8000-00000000ABCD.xml");
    // Creates the folder chain first, since std::ofstream does not create directories.
    std::filesystem::create_directories(copy.parent_path());
    std::ofstream(copy) << "<Invoice/>";
    // Sets the method class for archive invoices before the send call.
    module->SetMethodClass(TDocumentType::dteArchiveInvoice);
    const std::string result = module->SendEArchiveData(
        1111, "TEMELFATURA", false, "B3F0C1D2-0000-4000-8000-00000000ABCD", TDocumentType::dteArchiveInvoice);

    EXPECT_EQ(result, "ok");
    // The module's UID ends up as the UUID passed to the send.
    EXPECT_EQ(module->UID, "B3F0C1D2-0000-4000-8000-00000000ABCD");
    EXPECT_FALSE(std::filesystem::exists(copy));
}

}  // namespace
}  // namespace morvant::integrators::edm::testing
