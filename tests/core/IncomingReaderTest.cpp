/*
 * Tests the incoming reader, UBLDocumentReader, from the outside: each test writes a UBL document
 * to gelen.xml under the fixture's root_, has module_ read it for a document kind, then checks the
 * tables module_->IncomingDocument() exposes. Document() builds every text in the namespaces the
 * writer uses. The parameterised cases pair one document with its own check, which runs only after
 * a zero result and one header record. Further tests cover legitimate shapes that must be read
 * whole, hostile shapes that must end in time, dates that must throw and leave the tables empty,
 * and fuzz seeds that must reach the reader whole.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "DemoModule.h"
#include "core/UBLWriter.h"
#include "tests/support/HostileXml.h"
#include "tests/support/LegitimateXml.h"

// What the incoming reader takes from received documents: withholding totals, a producer receipt's type and
// currency, every line note, dates with a time zone; and what it refuses: a date it cannot read.
namespace morvant::core::test {
namespace {

using foundation::TDocumentType;

// A received document: the root element's name and its children, in the writer's namespaces (the root's own
// namespace differs from the basic components' only in its name).
std::string Document(const std::string& root, const std::string& body) {
    // The root namespace is NsCbc with its "CommonBasicComponents" segment replaced by the root's
    // name, such as "Invoice". NsCbc must contain that segment: if find returns npos, replace
    // throws std::out_of_range.
    std::string rootNs(NsCbc);
    const std::string_view basic = "CommonBasicComponents";
    rootNs.replace(rootNs.find(basic), basic.size(), root);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + " xmlns=\"" + rootNs + "\" xmlns:cac=\"" +
           std::string(NsCac) + "\" xmlns:cbc=\"" + std::string(NsCbc) + "\">\n" + body + "</" + root + ">\n";
}

// A VAT subtotal with code 0015: 20 percent of a 1000.00 base gives the 200.00 tax. The same text
// is used in the document's tax total and in the line's.
const std::string kVatSubtotal =
    "<cac:TaxSubtotal><cbc:TaxableAmount currencyID=\"TRY\">1000.00</cbc:TaxableAmount>"
    "<cbc:TaxAmount currencyID=\"TRY\">200.00</cbc:TaxAmount><cbc:Percent>20</cbc:Percent>"
    "<cac:TaxCategory><cac:TaxScheme><cbc:Name>KDV</cbc:Name><cbc:TaxTypeCode>0015</cbc:TaxTypeCode>"
    "</cac:TaxScheme></cac:TaxCategory></cac:TaxSubtotal>";

// A withholding total with code 616: 50 percent of a 200.00 base gives 100.00. It is added at both
// the document and the line level, so both tevkifatTutari fields are expected to be 100.
const std::string kWithholding =
    "<cac:WithholdingTaxTotal><cbc:TaxAmount currencyID=\"TRY\">100.00</cbc:TaxAmount>"
    "<cac:TaxSubtotal><cbc:TaxableAmount currencyID=\"TRY\">200.00</cbc:TaxableAmount>"
    "<cbc:TaxAmount currencyID=\"TRY\">100.00</cbc:TaxAmount><cbc:Percent>50</cbc:Percent>"
    "<cac:TaxCategory><cac:TaxScheme><cbc:Name>Temizlik Hizmeti</cbc:Name>"
    "<cbc:TaxTypeCode>616</cbc:TaxTypeCode></cac:TaxScheme></cac:TaxCategory></cac:TaxSubtotal>"
    "</cac:WithholdingTaxTotal>";

// name becomes the instantiated test's name suffix, so it may hold only letters, digits and
// underscores. kind is passed to the reader with xml, and check runs on the module after the
// common assertions pass.
struct ReaderCase {
    const char* name;
    TDocumentType kind;
    std::string xml;
    std::function<void(TdataModuleDocument&)> check;
};

// gtest prints a parameter through PrintTo when a case fails, so a failure shows the case's name
// instead of a byte dump of the struct.
void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

// A null field becomes "(empty)", so a date that was never set can be compared as text like any
// real date.
std::string Date(platform::db::Field& field) {
    return field.IsNull() ? "(empty)" : field.AsDateTime().ToIsoDate();
}

const ReaderCase kCases[] = {
    {"WithholdingOfDocumentAndLine", TDocumentType::dteInvoice,
     Document("Invoice",
              "<cbc:ID>TEV2026000000001</cbc:ID><cbc:IssueDate>2026-12-08</cbc:IssueDate>"
              "<cbc:InvoiceTypeCode>TEVKIFAT</cbc:InvoiceTypeCode>"
              "<cac:TaxTotal><cbc:TaxAmount currencyID=\"TRY\">200.00</cbc:TaxAmount>" +
                  kVatSubtotal + "</cac:TaxTotal>" + kWithholding +
                  "<cac:InvoiceLine><cbc:ID>1</cbc:ID>"
                  "<cbc:InvoicedQuantity unitCode=\"C62\">1</cbc:InvoicedQuantity>"
                  "<cac:TaxTotal><cbc:TaxAmount currencyID=\"TRY\">200.00</cbc:TaxAmount>" +
                  kVatSubtotal + "</cac:TaxTotal>" + kWithholding +
                  "<cac:Item><cbc:Name>Temizlik</cbc:Name></cac:Item></cac:InvoiceLine>"),
     [](TdataModuleDocument& m) {
         // The header's tevkifatTutari takes the withholding total, 100, not the VAT total, 200.
         EXPECT_DOUBLE_EQ(m.IncomingDocument().qBaslik_.FieldByName("tevkifatTutari").AsFloat(), 100.0);
         auto& taxes = m.IncomingDocument().qBaslikVergi_;
         // Two tax rows in document order: the VAT subtotal first, then the withholding one, which
         // alone has tevkifat set and carries its 50 percent, 200 base and 100 tax.
         ASSERT_EQ(taxes.RecordCount(), 2);
         taxes.First();
         EXPECT_EQ(taxes.FieldByName("kod").AsString(), "0015");
         EXPECT_FALSE(taxes.FieldByName("tevkifat").AsBoolean());
         taxes.Next();
         EXPECT_EQ(taxes.FieldByName("kod").AsString(), "616");
         EXPECT_TRUE(taxes.FieldByName("tevkifat").AsBoolean());
         EXPECT_DOUBLE_EQ(taxes.FieldByName("oran").AsFloat(), 50.0);
         EXPECT_DOUBLE_EQ(taxes.FieldByName("matrah").AsFloat(), 200.0);
         EXPECT_DOUBLE_EQ(taxes.FieldByName("vergiTutari").AsFloat(), 100.0);

         EXPECT_DOUBLE_EQ(m.IncomingDocument().qDetay_.FieldByName("tevkifatTutari").AsFloat(), 100.0);
         auto& lineTaxes = m.IncomingDocument().qDetayVergi_;
         ASSERT_EQ(lineTaxes.RecordCount(), 2);
         // The last line tax row is the withholding one, and parent_id 1 ties it to the document's
         // only line.
         lineTaxes.Last();
         EXPECT_EQ(lineTaxes.FieldByName("parent_id").AsInteger(), 1);
         EXPECT_EQ(lineTaxes.FieldByName("kod").AsString(), "616");
         EXPECT_TRUE(lineTaxes.FieldByName("tevkifat").AsBoolean());
     }},
    {"ProducerReceiptTypeAndCurrency", TDocumentType::dteGrowers,
     Document("CreditNote",
              "<cbc:ProfileID>EARSIVBELGE</cbc:ProfileID><cbc:ID>MST2026000000007</cbc:ID>"
              "<cbc:IssueDate>2026-12-09</cbc:IssueDate>"
              "<cbc:CreditNoteTypeCode>MUSTAHSILMAKBUZ</cbc:CreditNoteTypeCode>"
              "<cbc:DocumentCurrencyCode>TRY</cbc:DocumentCurrencyCode>"
              "<cac:CreditNoteLine><cbc:ID>1</cbc:ID>"
              "<cbc:CreditedQuantity unitCode=\"KGM\">2000</cbc:CreditedQuantity>"
              "<cac:Item><cbc:Name>Fındık</cbc:Name></cac:Item></cac:CreditNoteLine>"),
     [](TdataModuleDocument& m) {
         // A CreditNote root read as dteGrowers: faturaTipi takes CreditNoteTypeCode, and the unit
         // and quantity come from CreditedQuantity rather than InvoicedQuantity.
         EXPECT_EQ(m.IncomingDocument().qBaslik_.FieldByName("faturaTipi").AsString(), "MUSTAHSILMAKBUZ");
         EXPECT_EQ(m.IncomingDocument().qBaslik_.FieldByName("paraBirimi").AsString(), "TRY");
         EXPECT_EQ(m.IncomingDocument().qDetay_.FieldByName("birimKodu").AsString(), "KGM");
         EXPECT_DOUBLE_EQ(m.IncomingDocument().qDetay_.FieldByName("miktar").AsFloat(), 2000.0);
     }},
    {"EveryLineNote", TDocumentType::dteInvoice,
     Document("Invoice",
              "<cbc:IssueDate>2026-12-08</cbc:IssueDate>"
              "<cac:InvoiceLine><cbc:ID>1</cbc:ID><cbc:Note>Renk: lacivert</cbc:Note>"
              "<cbc:Note>A &amp; B &lt;c&gt; \"d\" 'e'</cbc:Note><cbc:Note>ığüşöç İĞÜŞÖÇ</cbc:Note>"
              "<cbc:InvoicedQuantity unitCode=\"C62\">1</cbc:InvoicedQuantity></cac:InvoiceLine>"),
     [](TdataModuleDocument& m) {
         // All three notes of one line are joined with CRLF into one field. Entities such as &amp;
         // and &lt; arrive decoded, and the Turkish letters are kept as they were written.
         EXPECT_EQ(m.IncomingDocument().qDetay_.FieldByName("not").AsString(),
                   "Renk: lacivert\r\nA & B <c> \"d\" 'e'\r\nığüşöç İĞÜŞÖÇ");
     }},
    {"IssueDateWithZone", TDocumentType::dteInvoice,
     Document("Invoice",
              "<cbc:IssueDate>2018-06-25+03:00</cbc:IssueDate>"
              "<cac:DespatchDocumentReference><cbc:ID>IRS1</cbc:ID>"
              "<cbc:IssueDate>2018-06-24Z</cbc:IssueDate></cac:DespatchDocumentReference>"),
     [](TdataModuleDocument& m) {
         // The "+03:00" and "Z" zone suffixes are dropped and the calendar day is kept as written,
         // both for the issue date and for the despatch reference's ISSUEDATE.
         EXPECT_EQ(Date(m.IncomingDocument().qBaslik_.FieldByName("faturaTarihi")), "2018-06-25");
         EXPECT_EQ(Date(m.IncomingDocument().qIrsaliyeler_.FieldByName("ISSUEDATE")), "2018-06-24");
     }},
    {"DayMonthYearDate", TDocumentType::dteInvoice,
     Document("Invoice", "<cbc:IssueDate>25/06/2018</cbc:IssueDate>"),
     [](TdataModuleDocument& m) {
         // A day/month/year date written with slashes is read into the same field as the ISO form.
         EXPECT_EQ(Date(m.IncomingDocument().qBaslik_.FieldByName("faturaTarihi")), "2018-06-25");
     }},
    {"MissingDateStaysEmpty", TDocumentType::dteInvoice, Document("Invoice", "<cbc:ID>X</cbc:ID>"),
     [](TdataModuleDocument& m) {
         // A missing IssueDate is not an error: the field stays null. An IssueDate that is present
         // but unreadable throws instead (see IncomingDateThatCannotBeReadIsAnError).
         EXPECT_EQ(Date(m.IncomingDocument().qBaslik_.FieldByName("faturaTarihi")), "(empty)");
     }},
};

class IncomingReader : public DemoModuleTest, public testing::WithParamInterface<ReaderCase> {};

TEST_P(IncomingReader, ReadsWhatTheDocumentCarries) {
    const ReaderCase& c = GetParam();
    const auto file = root_ / "gelen.xml";
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before the reader opens it. Binary mode writes the bytes without newline translation.
    std::ofstream(file, std::ios::binary) << c.xml;
    ASSERT_EQ(module_->UBLDocumentReader(file.string(), c.kind), 0);
    // Every case must produce exactly one header record before its own check runs.
    ASSERT_EQ(module_->IncomingDocument().qBaslik_.RecordCount(), 1);
    c.check(*module_);
}

INSTANTIATE_TEST_SUITE_P(Received, IncomingReader, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Received documents of every legitimate shape (a 12 MB attachment in one text, a comment, an instruction,
// 250 attributes, the Turkish 8-bit encodings and UTF-16 as their declarations name them) are read whole.
class LegitimateIncoming : public DemoModuleTest, public testing::WithParamInterface<tests::LegitimateXml> {};

TEST_P(LegitimateIncoming, IsRead) {
    const tests::LegitimateXml& shape = GetParam();
    std::string xml =
        Document("Invoice",
                 "<cbc:ID>LEG2026000000001</cbc:ID><cbc:IssueDate>2026-12-08</cbc:IssueDate>" + shape.Before +
                     "<cbc:Note" + shape.Attributes + ">" + std::string(tests::kLegitimateValue) +
                     "</cbc:Note><cac:AdditionalDocumentReference><cbc:ID>EK-1</cbc:ID><cac:Attachment>"
                     "<cbc:EmbeddedDocumentBinaryObject mimeCode=\"application/pdf\" filename=\"ek.pdf\">" +
                     shape.Filler +
                     "</cbc:EmbeddedDocumentBinaryObject></cac:Attachment></cac:AdditionalDocumentReference>"
                     "<cac:InvoiceLine><cbc:ID>1</cbc:ID>"
                     "<cbc:InvoicedQuantity unitCode=\"C62\">1</cbc:InvoicedQuantity></cac:InvoiceLine>");
    // The writer's declaration, everything up to the first newline, is replaced by the shape's
    // declaration, so the encoding it names matches the bytes LegitimateBytes writes.
    xml = tests::LegitimateDeclaration(shape) + xml.substr(xml.find('\n') + 1);
    const auto file = root_ / "gelen.xml";
    std::ofstream(file, std::ios::binary) << tests::LegitimateBytes(shape, xml);
    ASSERT_EQ(module_->UBLDocumentReader(file.string(), TDocumentType::dteInvoice), 0);
    EXPECT_EQ(module_->IncomingDocument().qBaslik_.FieldByName("faturaNo").AsString(), "LEG2026000000001");
    // The document-level note goes to qNotlar_ as its single record and must come back equal to
    // kLegitimateValue, whatever encoding or attributes surrounded it.
    ASSERT_EQ(module_->IncomingDocument().qNotlar_.RecordCount(), 1);
    EXPECT_EQ(module_->IncomingDocument().qNotlar_.FieldByName("not").AsString(), tests::kLegitimateValue);
    // The single invoice line is still found after the large attachment text.
    EXPECT_EQ(module_->IncomingDocument().qDetay_.RecordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LegitimateIncoming, testing::ValuesIn(tests::LegitimateXmlShapes()),
                         [](const auto& shapeInfo) { return shapeInfo.param.Name; });

// Received files shaped to be slow to read, at 2 MiB: read or refused within seconds.
TEST_F(DemoModuleTest, HostileIncomingFilesAreReadOrRefusedInTime) {
    for (const tests::HostileXml& shape : tests::HostileXmlShapes()) {
        SCOPED_TRACE(shape.Name);
        const auto file = root_ / "gelen.xml";
        // 2u << 20 is 2 × 1,048,576 = 2,097,152 bytes per shape.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << shape.Make(2u << 20);
        const auto start = std::chrono::steady_clock::now();
        const int read = module_->UBLDocumentReader(file.string(), TDocumentType::dteInvoice);
        // 0 (read) and -2 (refused) both pass. Any other result fails and is printed.
        EXPECT_TRUE(read == 0 || read == -2) << read;
        // Time is measured on the steady clock, so changes to the wall clock cannot move it. Each
        // shape gets its own limit of 60 seconds.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    }
}

// A date that is no date stops the reading with its text; nothing half read stays in the tables, and no
// date is made up.
TEST_F(DemoModuleTest, IncomingDateThatCannotBeReadIsAnError) {
    // The five texts are a month written out in words, month 13, a zone without hours and minutes,
    // the 31st of February, and a date with an extra part.
    for (const char* date : {"25 Haziran 2018", "2018-13-01", "2018-06-25+3", "31/02/2018", "2018/06/25/1"}) {
        const auto file = root_ / "gelen.xml";
        std::ofstream(file, std::ios::binary)
            << Document("Invoice", std::string("<cbc:ID>X</cbc:ID><cbc:IssueDate>") + date +
                                       "</cbc:IssueDate><cbc:Note>not</cbc:Note>");
        try {
            module_->UBLDocumentReader(file.string(), TDocumentType::dteInvoice);
            // Returning at all, even with an error code, counts as a failure here: an unreadable
            // date must throw.
            ADD_FAILURE() << date << " was read";
        } catch (const std::runtime_error& e) {
            // The exception's message must quote the offending date text.
            EXPECT_NE(std::string(e.what()).find(date), std::string::npos) << e.what();
        }
        // The note comes after the bad date in the document. Its table must still be empty, as
        // must the header, so nothing half read is kept.
        EXPECT_EQ(module_->IncomingDocument().qBaslik_.RecordCount(), 0) << date;
        EXPECT_EQ(module_->IncomingDocument().qNotlar_.RecordCount(), 0) << date;
    }
}

// The incoming-document fuzz target takes its first byte for the kind (its value modulo 4) and the rest for
// the file, so its seeds start with a digit; each must be a whole document the reader takes, and together
// they cover every kind, or a fuzzing run starts from nothing the reader gets far into. Seeds named
// "-refused-" start it at the gate instead: bytes in an encoding not read, refused as unreadable.
TEST_F(DemoModuleTest, FuzzSeedsReachTheReaderWhole) {
    const auto folder = std::filesystem::path(MORVANT_SOURCE_DIR) / "tests/fuzz/seeds/FuzzIncomingUbl";
    std::set<TDocumentType> kinds;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        const std::string seed = platform::host::ReadFile(entry.path());
        ASSERT_GT(seed.size(), 1u);
        // The byte is cast to unsigned char before the modulo, so a byte of 128 or more cannot
        // give a negative kind. For example, '1' is 49 and 49 % 4 = 1, so the digits '0' to '3'
        // select kinds 0 to 3.
        const auto kind = static_cast<TDocumentType>(static_cast<unsigned char>(seed[0]) % 4);
        const auto file = root_ / "gelen.xml";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << seed.substr(1);
        // A refused seed must give -2 and is skipped without adding its kind, so only seeds that
        // read whole count toward coverage.
        if (entry.path().filename().string().find("-refused-") != std::string::npos) {
            EXPECT_EQ(module_->UBLDocumentReader(file.string(), kind), -2);
            continue;
        }
        ASSERT_EQ(module_->UBLDocumentReader(file.string(), kind), 0);
        // A seed that reads whole must yield a document number, a date and at least one line.
        EXPECT_FALSE(module_->IncomingDocument().qBaslik_.FieldByName("faturaNo").AsString().empty());
        EXPECT_FALSE(module_->IncomingDocument().qBaslik_.FieldByName("faturaTarihi").IsNull());
        EXPECT_GT(module_->IncomingDocument().qDetay_.RecordCount(), 0);
        kinds.insert(kind);
    }
    // The distinct kinds read whole must equal the number of document types, so every kind needs
    // at least one accepted seed.
    EXPECT_EQ(kinds.size(), foundation::AllDocumentTypes.size());
}

}  // namespace
}  // namespace morvant::core::test
