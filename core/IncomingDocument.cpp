/*
 * Reads a received UBL-TR XML file into nine in-memory tables. Read checks and parses the file,
 * picks the element names for the document kind, and redefines every table, which empties it. It
 * then appends the header row and fills it, the parties, notes, references, lines with their taxes
 * and the document taxes, and posts the header last. Every value passes through Put, which turns
 * element text into the field's type; a missing element gives empty text, so zero, a cleared date,
 * false or an empty string. Any exception while reading empties all tables before leaving Read.
 */
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>

#include "core/IncomingDocument.h"
#include "core/UBLWriter.h"
#include "foundation/NumberFormat.h"
#include "foundation/TextUtils.h"
#include "platform/xml/XmlDocument.h"

// Reading a received UBL-TR document into its tables.
namespace morvant::core {

using foundation::TDocumentType;
using platform::db::DataSet;
using platform::db::FieldType;
namespace xml = platform::xml;

namespace {

// Prefix map passed to every XPath selection here; the cbc and cac prefixes in the paths resolve
// through it.
const std::map<std::string, std::string> kNs = {{"cbc", std::string(NsCbc)}, {"cac", std::string(NsCac)}};

// Each table with allowances gets this many pairs of columns; allowances past the fifth on a
// header or line are not read.
constexpr int kAllowanceColumns = 5;

// Local names of the elements that differ between kinds. quantity is a prefix joined to
// "Quantity", so "Invoiced" selects cbc:InvoicedQuantity. An empty currency leaves paraBirimi
// empty, and an empty altCustomer means there is no second place to look for the buyer.
struct KindElements {
    std::string typeCode, currency, supplier, customer, line, quantity, altCustomer, allowance;
};

// Only an invoice has a fallback buyer element: BuyerCustomerParty is tried first, then
// AccountingCustomerParty. Only a despatch advice has no currency. Any kind not named here is read
// as a credit note.
KindElements ElementsOf(TDocumentType kind) {
    switch (kind) {
        case TDocumentType::dteInvoice:
            return {"InvoiceTypeCode",         "DocumentCurrencyCode", "AccountingSupplierParty",
                    "BuyerCustomerParty",      "InvoiceLine",          "Invoiced",
                    "AccountingCustomerParty", "AllowanceCharge"};
        case TDocumentType::dteArchiveInvoice:
            return {"InvoiceTypeCode",
                    "DocumentCurrencyCode",
                    "AccountingSupplierParty",
                    "AccountingCustomerParty",
                    "InvoiceLine",
                    "Invoiced",
                    "",
                    ""};
        case TDocumentType::dteDespatch:
            return {"DespatchAdviceTypeCode",
                    "",
                    "DespatchSupplierParty",
                    "DeliveryCustomerParty",
                    "DespatchLine",
                    "Delivered",
                    "",
                    ""};
        default:
            return {"CreditNoteTypeCode",
                    "DocumentCurrencyCode",
                    "AccountingSupplierParty",
                    "AccountingCustomerParty",
                    "CreditNoteLine",
                    "Credited",
                    "",
                    ""};
    }
}

// Text of the first node matching path under at. It is empty when at is null, path is empty or
// nothing matches, so absent elements and absent parents read alike.
std::string Value(const xml::Node& at, const std::string& path) {
    if (!at || path.empty()) {
        return {};
    }
    const xml::Node node = at.SelectSingleNode(path, kNs);
    return node ? node.Text() : std::string();
}

// Commas become dots, so "12,50" reads as 12.5. from_chars rejects leading spaces and '+', hence
// the skip. It stops at the first character it cannot take, so "12.5 TRY" gives 12.5, and it
// leaves value untouched on failure, so empty or unreadable text gives 0.
double Number(std::string text) {
    for (char& c : text) {
        if (c == ',') {
            c = '.';
        }
    }
    double value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    while (begin < end && (*begin == ' ' || *begin == '+')) {
        ++begin;
    }
    std::from_chars(begin, end, value);
    return value;
}

// True only for non-empty text made wholly of ASCII digits.
bool Digits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An xs:date may carry a zone ("Z", "+03:00"); the date stands as written.
bool IsZone(std::string_view zone) {
    // A zone is "Z", or a sign, two digits, ':' and two digits; the range of the digits is not
    // checked.
    return zone == "Z" || (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') &&
                           Digits(zone.substr(1, 2)) && zone[3] == ':' && Digits(zone.substr(4, 2)));
}

// yyyy-mm-dd (with a time or a zone), or day, month and year between two "/" or two "-". Nothing for a
// text that is no date.
std::optional<platform::db::DateTime> DateOf(std::string text) {
    text = foundation::TrimStr(text);
    // Only what follows the tenth character is tested. A ten-character date followed by "+03:00"
    // is cut to its ten characters, while a text carrying a time after the date goes to ParseIso
    // whole.
    if (text.size() > 10 && IsZone(std::string_view(text).substr(10))) {
        text.resize(10);
    }
    if (auto iso = platform::db::DateTime::ParseIso(text)) {
        return iso;
    }
    // Any '/' makes '/' the separator, else '-'. A yyyy-mm-dd text that ParseIso refused also
    // lands here and is rejected, since its first part has four digits.
    const char sep = text.find('/') != std::string::npos ? '/' : '-';
    const std::size_t a = text.find(sep);
    const std::size_t b = a == std::string::npos ? a : text.find(sep, a + 1);
    // Exactly two separators are needed: fewer, or a third one, means no date.
    if (b == std::string::npos || text.find(sep, b + 1) != std::string::npos) {
        return std::nullopt;
    }
    const std::string day = text.substr(0, a);
    const std::string month = text.substr(a + 1, b - a - 1);
    const std::string year = text.substr(b + 1);
    // Day and month take one or two digits and the year exactly four, so both "d/m/yyyy" and
    // "dd-mm-yyyy" forms pass.
    if (!Digits(day) || day.size() > 2 || !Digits(month) || month.size() > 2 || !Digits(year) ||
        year.size() != 4) {
        return std::nullopt;
    }
    try {
        // The parts are at most four digits, so stoi cannot overflow; any exception, from stoi or
        // FromParts, gives no date.
        return platform::db::DateTime::FromParts(std::stoi(year), std::stoi(month), std::stoi(day));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Stores text in the field by its type.
void Put(DataSet& table, const std::string& field, const std::string& text) {
    platform::db::Field& f = table.FieldByName(field);
    if (platform::db::IsFloatType(f.DataType())) {
        f.SetAsFloat(Number(text));
    } else if (f.DataType() == FieldType::Integer) {
        // An Integer field takes the number truncated toward zero: "7,9" gives 7.
        f.SetAsInteger(static_cast<int>(Number(text)));
    } else if (f.DataType() == FieldType::DateTime) {
        // A missing date stays empty and an unreadable one stops the reading: a received document never
        // shows a date it does not carry.
        if (foundation::TrimStr(text).empty()) {
            f.Clear();
        } else if (const auto date = DateOf(text)) {
            f.SetAsDateTime(*date);
        } else {
            // The message names the field and the raw text; Read empties every table and rethrows
            // it.
            throw std::runtime_error("Belgedeki tarih okunamadı (" + field + "): " + text);
        }
    } else if (f.DataType() == FieldType::Boolean) {
        // Any non-empty text is true; the callers here pass "1" or an empty text.
        f.SetAsBoolean(!text.empty());
    } else {
        f.SetAsString(text);
    }
}

void Define(DataSet& table, const std::vector<std::pair<std::string, FieldType>>& fields) {
    // Columns are replaced only while the table is closed. Each WideString column gets size 500,
    // and other types get none.
    table.Close();
    table.FieldDefs().clear();
    for (const auto& [name, type] : fields) {
        table.AddFieldDef(name, type, type == FieldType::WideString ? 500 : 0);
    }
    table.Open();
}

std::vector<std::pair<std::string, FieldType>> WithAllowances(
    std::vector<std::pair<std::string, FieldType>> f) {
    // Appends iskonto1, iskontoToplami1 through iskonto5, iskontoToplami5: ten columns in all.
    for (int n = 1; n <= kAllowanceColumns; ++n) {
        f.emplace_back("iskonto" + std::to_string(n), FieldType::Float);
        f.emplace_back("iskontoToplami" + std::to_string(n), FieldType::Float);
    }
    return f;
}

// Columns shared by the buyer and seller tables; saticiACTID is filled only on the seller row.
const std::vector<std::pair<std::string, FieldType>> kPartyFields = {
    {"vergiNo", FieldType::WideString},   {"unvan", FieldType::WideString},
    {"adi", FieldType::WideString},       {"soyadi", FieldType::WideString},
    {"sahis", FieldType::Boolean},        {"vergiDairesi", FieldType::WideString},
    {"ulke", FieldType::WideString},      {"sehir", FieldType::WideString},
    {"ilce", FieldType::WideString},      {"caddeSokak", FieldType::WideString},
    {"kasabaKoy", FieldType::WideString}, {"binaAdi", FieldType::WideString},
    {"binaNo", FieldType::WideString},    {"kapiNo", FieldType::WideString},
    {"postaKodu", FieldType::WideString}, {"tel", FieldType::WideString},
    {"fax", FieldType::WideString},       {"eposta", FieldType::WideString},
    {"webSitesi", FieldType::WideString}, {"saticiACTID", FieldType::WideString}};

// Columns shared by the document and line tax tables. parent_id is 0 for document taxes and the
// line's 1-based position for line taxes.
const std::vector<std::pair<std::string, FieldType>> kTaxFields = {{"parent_id", FieldType::Integer},
                                                                   {"ad", FieldType::WideString},
                                                                   {"kod", FieldType::WideString},
                                                                   {"matrah", FieldType::Float},
                                                                   {"oran", FieldType::Float},
                                                                   {"vergiTutari", FieldType::Float},
                                                                   {"muafiyetSebebi", FieldType::WideString},
                                                                   {"hesapOnceligi", FieldType::WideString},
                                                                   {"tevkifat", FieldType::Boolean}};

// The sum of the amounts at path (a line may carry one withholding total per tax), as text.
std::string Sum(const xml::Node& at, const std::string& path) {
    // When nothing matches the result is empty text, which Put stores as 0 in a Float field, just
    // as it would a zero sum.
    double sum = 0;
    bool any = false;
    for (const xml::Node& node : at.SelectNodes(path, kNs)) {
        sum += Number(node.Text());
        any = true;
    }
    return any ? foundation::FloatToDotStr(2, sum) : std::string();
}

void ReadAllowances(DataSet& table, const xml::Node& at, const std::string& element) {
    if (element.empty()) {
        return;
    }
    // Only allowances (ChargeIndicator false) are read, never charges: three allowances and a
    // charge fill columns 1 to 3 and leave 4 and 5 as appended.
    int n = 0;
    for (const xml::Node& allowance :
         at.SelectNodes("cac:" + element + "[cbc:ChargeIndicator='false']", kNs)) {
        // The counter is raised before the test, so the sixth match stops the loop.
        if (++n > kAllowanceColumns) {
            break;
        }
        Put(table, "iskonto" + std::to_string(n), Value(allowance, "cbc:MultiplierFactorNumeric"));
        Put(table, "iskontoToplami" + std::to_string(n), Value(allowance, "cbc:Amount"));
    }
}

void ReadParty(DataSet& table, const xml::Node& party) {
    // The row is appended but not posted: the caller posts it after adding what it needs, such as
    // the seller's saticiACTID.
    table.Append();
    for (const xml::Node& id : party.SelectNodes("cac:PartyIdentification/cbc:ID", kNs)) {
        const std::string scheme = id.Attribute("schemeID");
        // The first VKN or TCKN identifier wins; identifiers under other schemes are passed over.
        if (scheme == "VKN" || scheme == "TCKN") {
            Put(table, "vergiNo", id.Text());
            break;
        }
    }
    Put(table, "unvan", Value(party, "cac:PartyName/cbc:Name"));
    const xml::Node person = party.SelectSingleNode("cac:Person", kNs);
    Put(table, "adi", Value(person, "cbc:FirstName"));
    Put(table, "soyadi", Value(person, "cbc:FamilyName"));
    // sahis is true exactly when a cac:Person element exists; without one, adi and soyadi read
    // empty.
    Put(table, "sahis", person ? "1" : "");
    Put(table, "vergiDairesi", Value(party, "cac:PartyTaxScheme/cac:TaxScheme/cbc:Name"));
    // A missing PostalAddress leaves every address field empty, since Value returns empty text for
    // a null node.
    const xml::Node address = party.SelectSingleNode("cac:PostalAddress", kNs);
    Put(table, "ulke", Value(address, "cac:Country/cbc:Name"));
    Put(table, "sehir", Value(address, "cbc:CityName"));
    Put(table, "ilce", Value(address, "cbc:CitySubdivisionName"));
    Put(table, "caddeSokak", Value(address, "cbc:StreetName"));
    Put(table, "kasabaKoy", Value(address, "cbc:Region"));
    Put(table, "binaAdi", Value(address, "cbc:BuildingName"));
    Put(table, "binaNo", Value(address, "cbc:BuildingNumber"));
    Put(table, "kapiNo", Value(address, "cbc:Room"));
    Put(table, "postaKodu", Value(address, "cbc:PostalZone"));
    Put(table, "tel", Value(party, "cac:Contact/cbc:Telephone"));
    Put(table, "fax", Value(party, "cac:Contact/cbc:Telefax"));
    Put(table, "eposta", Value(party, "cac:Contact/cbc:ElectronicMail"));
    Put(table, "webSitesi", Value(party, "cbc:WebsiteURI"));
}

// The tax subtotals, then the withholding subtotals (marked "tevkifat"), of a document or a line.
void ReadTaxes(DataSet& table, const xml::Node& at, int parentId) {
    // Each subtotal under either kind of total becomes one posted row tied to parentId.
    for (const xml::Node& sub :
         at.SelectNodes("cac:TaxTotal/cac:TaxSubtotal | cac:WithholdingTaxTotal/cac:TaxSubtotal", kNs)) {
        table.Append();
        table.FieldByName("parent_id").SetAsInteger(parentId);
        // The local name of the parent element tells withholding subtotals apart from plain tax
        // subtotals.
        table.FieldByName("tevkifat").SetAsBoolean(sub.Parent().LocalName() == "WithholdingTaxTotal");
        Put(table, "ad", Value(sub, "cac:TaxCategory/cac:TaxScheme/cbc:Name"));
        Put(table, "kod", Value(sub, "cac:TaxCategory/cac:TaxScheme/cbc:TaxTypeCode"));
        Put(table, "matrah", Value(sub, "cbc:TaxableAmount"));
        Put(table, "oran", Value(sub, "cbc:Percent"));
        Put(table, "vergiTutari", Value(sub, "cbc:TaxAmount"));
        Put(table, "muafiyetSebebi", Value(sub, "cac:TaxCategory/cbc:TaxExemptionReason"));
        std::string sequence = Value(sub, "cbc:CalculationSequenceNumeric");
        // A trailing ".0" is dropped, so "1.0" is stored as "1" while "1.5" stays as written.
        if (sequence.size() >= 2 && sequence.compare(sequence.size() - 2, 2, ".0") == 0) {
            sequence.resize(sequence.size() - 2);
        }
        Put(table, "hesapOnceligi", sequence);
        table.Post();
    }
}

// The tables' columns; an open table is emptied.
void DefineTables(TIncomingDocument& d) {
    // The header and line tables get the allowance columns besides their own. Buyer and seller
    // share one column list, as do the two tax tables, and orders and despatch references both
    // keep ID and ISSUEDATE.
    Define(d.qBaslik_, WithAllowances({{"faturaId", FieldType::WideString},
                                       {"faturaNo", FieldType::WideString},
                                       {"faturaTarihi", FieldType::DateTime},
                                       {"faturaZamani", FieldType::WideString},
                                       {"faturaTipi", FieldType::WideString},
                                       {"faturaTuru", FieldType::WideString},
                                       {"paraBirimi", FieldType::WideString},
                                       {"toplamMalHizmetMiktari", FieldType::Float},
                                       {"toplamIskontoTutari", FieldType::Float},
                                       {"toplamArtirimTutari", FieldType::Float},
                                       {"vergiHaricToplam", FieldType::Float},
                                       {"vergiDahilTutar", FieldType::Float},
                                       {"yuvarlamaTutari", FieldType::Float},
                                       {"odenecekTutar", FieldType::Float},
                                       {"tevkifatTutari", FieldType::Float}}));
    Define(d.qAlici_, kPartyFields);
    Define(d.qSatici_, kPartyFields);
    Define(d.qBaslikVergi_, kTaxFields);
    Define(d.qDetayVergi_, kTaxFields);
    Define(d.qDetay_, WithAllowances({{"id", FieldType::Integer},
                                      {"siraNo", FieldType::WideString},
                                      {"not", FieldType::WideString},
                                      {"birimKodu", FieldType::WideString},
                                      {"miktar", FieldType::Float},
                                      {"malHizmetMiktari", FieldType::Float},
                                      {"birimFiyat", FieldType::Float},
                                      {"urunAdi", FieldType::WideString},
                                      {"markaAdi", FieldType::WideString},
                                      {"modelAdi", FieldType::WideString},
                                      {"Tanim", FieldType::WideString},
                                      {"aliciUrunKodu", FieldType::WideString},
                                      {"saticiUrunKodu", FieldType::WideString},
                                      {"ureticiUrunKodu", FieldType::WideString},
                                      {"toplamVergiTutari", FieldType::Float},
                                      {"tevkifatTutari", FieldType::Float}}));
    Define(d.qSiparisler_, {{"ID", FieldType::WideString}, {"ISSUEDATE", FieldType::DateTime}});
    Define(d.qIrsaliyeler_, {{"ID", FieldType::WideString}, {"ISSUEDATE", FieldType::DateTime}});
    Define(d.qNotlar_, {{"not", FieldType::WideString}});
}

void ReadHeader(TIncomingDocument& d, const xml::Node& root, const KindElements& e) {
    // Writes into the header row that Read appended and leaves it unposted; Read posts it after
    // everything else.
    Put(d.qBaslik_, "faturaId", Value(root, "cbc:UUID"));
    Put(d.qBaslik_, "faturaNo", Value(root, "cbc:ID"));
    Put(d.qBaslik_, "faturaTarihi", Value(root, "cbc:IssueDate"));
    Put(d.qBaslik_, "faturaZamani", Value(root, "cbc:IssueTime"));
    Put(d.qBaslik_, "faturaTipi", e.typeCode.empty() ? std::string() : Value(root, "cbc:" + e.typeCode));
    Put(d.qBaslik_, "faturaTuru", Value(root, "cbc:ProfileID"));
    Put(d.qBaslik_, "paraBirimi", e.currency.empty() ? std::string() : Value(root, "cbc:" + e.currency));
    // When the document has no LegalMonetaryTotal, total is null and every total field gets 0.
    const xml::Node total = root.SelectSingleNode("cac:LegalMonetaryTotal", kNs);
    Put(d.qBaslik_, "toplamMalHizmetMiktari", Value(total, "cbc:LineExtensionAmount"));
    Put(d.qBaslik_, "toplamIskontoTutari", Value(total, "cbc:AllowanceTotalAmount"));
    Put(d.qBaslik_, "toplamArtirimTutari", Value(total, "cbc:ChargeTotalAmount"));
    Put(d.qBaslik_, "vergiHaricToplam", Value(total, "cbc:TaxExclusiveAmount"));
    Put(d.qBaslik_, "vergiDahilTutar", Value(total, "cbc:TaxInclusiveAmount"));
    Put(d.qBaslik_, "yuvarlamaTutari", Value(total, "cbc:PayableRoundingAmount"));
    Put(d.qBaslik_, "odenecekTutar", Value(total, "cbc:PayableAmount"));
    // Withholding amounts are summed over every WithholdingTaxTotal of the document.
    Put(d.qBaslik_, "tevkifatTutari", Sum(root, "cac:WithholdingTaxTotal/cbc:TaxAmount"));
    // Every kind reads AllowanceCharge: the kinds with an empty allowance name fall back to it.
    ReadAllowances(d.qBaslik_, root, e.allowance.empty() ? "AllowanceCharge" : e.allowance);
}

// The seller (stamped with SenderACTID) and the buyer.
void ReadParties(TIncomingDocument& d, const xml::Node& root, const KindElements& e,
                 const std::string& SenderACTID) {
    // The seller row is posted only once saticiACTID is set; without a supplier element no seller
    // row is written.
    if (const xml::Node supplier = root.SelectSingleNode("cac:" + e.supplier + "/cac:Party", kNs)) {
        ReadParty(d.qSatici_, supplier);
        d.qSatici_.FieldByName("saticiACTID").SetAsString(SenderACTID);
        d.qSatici_.Post();
    }
    xml::Node customer = root.SelectSingleNode("cac:" + e.customer + "/cac:Party", kNs);
    // Only the invoice kind has a second element to try.
    if (!customer && !e.altCustomer.empty()) {
        customer = root.SelectSingleNode("cac:" + e.altCustomer + "/cac:Party", kNs);
    }
    // Without either element the buyer table stays empty.
    if (customer) {
        ReadParty(d.qAlici_, customer);
        d.qAlici_.Post();
    }
}

void ReadNotesAndReferences(TIncomingDocument& d, const xml::Node& root, TDocumentType DocumentType) {
    // Each document-level note becomes its own row.
    for (const xml::Node& note : root.SelectNodes("cbc:Note", kNs)) {
        d.qNotlar_.Append();
        Put(d.qNotlar_, "not", note.Text());
        d.qNotlar_.Post();
    }
    // Both reference tables take the reference's ID and IssueDate; an unreadable date raises
    // through Put like any other.
    const auto reference = [](DataSet& table, const xml::Node& node) {
        table.Append();
        Put(table, "ID", Value(node, "cbc:ID"));
        Put(table, "ISSUEDATE", Value(node, "cbc:IssueDate"));
        table.Post();
    };
    // A despatch advice does not have its own despatch references read.
    if (DocumentType != TDocumentType::dteDespatch) {
        for (const xml::Node& node : root.SelectNodes("cac:DespatchDocumentReference", kNs)) {
            reference(d.qIrsaliyeler_, node);
        }
    }
    // Orders come both from OrderReference and from additional references typed ORDERREFERENCE.
    for (const xml::Node& node : root.SelectNodes(
             "cac:OrderReference | cac:AdditionalDocumentReference[cbc:DocumentType='ORDERREFERENCE']",
             kNs)) {
        reference(d.qSiparisler_, node);
    }
}

void ReadLines(TIncomingDocument& d, const xml::Node& root, const KindElements& e) {
    // lineId counts lines from 1 in the order selected, whatever their cbc:ID says. It keys
    // qDetay_.id and the parent_id of each line's taxes.
    int lineId = 0;
    for (const xml::Node& line : root.SelectNodes("cac:" + e.line, kNs)) {
        ++lineId;
        d.qDetay_.Append();
        d.qDetay_.FieldByName("id").SetAsInteger(lineId);
        Put(d.qDetay_, "siraNo", Value(line, "cbc:ID"));
        std::string notes;
        for (const xml::Node& note : line.SelectNodes("cbc:Note", kNs)) {
            // Several line notes are joined with CRLF into one field.
            notes += (notes.empty() ? "" : "\r\n") + note.Text();
        }
        Put(d.qDetay_, "not", notes);
        // With no quantity element, the unit is empty and miktar is 0.
        const xml::Node quantity = line.SelectSingleNode("cbc:" + e.quantity + "Quantity", kNs);
        Put(d.qDetay_, "birimKodu", quantity ? quantity.Attribute("unitCode") : std::string());
        Put(d.qDetay_, "miktar", quantity ? quantity.Text() : std::string());
        Put(d.qDetay_, "malHizmetMiktari", Value(line, "cbc:LineExtensionAmount"));
        Put(d.qDetay_, "birimFiyat", Value(line, "cac:Price/cbc:PriceAmount"));
        Put(d.qDetay_, "urunAdi", Value(line, "cac:Item/cbc:Name"));
        Put(d.qDetay_, "markaAdi", Value(line, "cac:Item/cbc:BrandName"));
        Put(d.qDetay_, "modelAdi", Value(line, "cac:Item/cbc:ModelName"));
        Put(d.qDetay_, "Tanim", Value(line, "cac:Item/cbc:Description"));
        Put(d.qDetay_, "aliciUrunKodu", Value(line, "cac:Item/cac:BuyersItemIdentification/cbc:ID"));
        Put(d.qDetay_, "saticiUrunKodu", Value(line, "cac:Item/cac:SellersItemIdentification/cbc:ID"));
        Put(d.qDetay_, "ureticiUrunKodu", Value(line, "cac:Item/cac:ManufacturersItemIdentification/cbc:ID"));
        // Only the first TaxTotal's TaxAmount is taken, while withholding is summed over all of
        // its totals.
        Put(d.qDetay_, "toplamVergiTutari", Value(line, "cac:TaxTotal/cbc:TaxAmount"));
        Put(d.qDetay_, "tevkifatTutari", Sum(line, "cac:WithholdingTaxTotal/cbc:TaxAmount"));
        ReadAllowances(d.qDetay_, line, "AllowanceCharge");
        // The line is posted before its taxes are read into their own table.
        d.qDetay_.Post();
        ReadTaxes(d.qDetayVergi_, line, lineId);
    }
}

}  // namespace

int TIncomingDocument::Read(const std::string& UBLFile, TDocumentType Kind, const std::string& SenderACTID) {
    // Directories and missing paths both give -1. These early returns leave the tables as the last
    // read left them.
    if (!std::filesystem::is_regular_file(UBLFile)) {
        return -1;
    }
    xml::Document document;
    try {
        document = xml::Document::ParseFile(UBLFile, xml::ParseMode::Outside);
    } catch (const std::exception&) {
        return -2;
    }
    const xml::Node root = document.Root();
    // A parse that yields no root element counts as no XML document.
    if (!root) {
        return -2;
    }
    const KindElements e = ElementsOf(Kind);
    // From here on the earlier read's rows are gone, even if this read fails.
    DefineTables(*this);
    try {
        // The header row is appended first and stays unposted while the other tables are filled,
        // then it is posted last.
        qBaslik_.Append();
        ReadHeader(*this, root, e);
        ReadParties(*this, root, e, SenderACTID);
        ReadNotesAndReferences(*this, root, Kind);
        ReadLines(*this, root, e);
        // Document-level taxes come after the lines and carry parent_id 0.
        ReadTaxes(qBaslikVergi_, root, 0);
        qBaslik_.Post();
    } catch (...) {
        // Nothing half read stays behind.
        for (DataSet* table : {static_cast<DataSet*>(&qBaslik_), static_cast<DataSet*>(&qAlici_),
                               static_cast<DataSet*>(&qSatici_), static_cast<DataSet*>(&qBaslikVergi_),
                               static_cast<DataSet*>(&qDetay_), static_cast<DataSet*>(&qDetayVergi_),
                               static_cast<DataSet*>(&qSiparisler_), static_cast<DataSet*>(&qIrsaliyeler_),
                               static_cast<DataSet*>(&qNotlar_)}) {
            // Cancel drops a row still being appended or edited, such as the unposted header, and
            // EmptyTable removes the posted rows.
            table->Cancel();
            table->EmptyTable();
        }
        // The original exception, such as an unreadable date, reaches the caller.
        throw;
    }
    return 0;
}

}  // namespace morvant::core
