/*
 * Finds the UBL documents carried in a request body and writes them to a folder. DocumentsIn
 * parses the body as XML, and Collect walks it depth-first. The text of each leaf element that is
 * long enough is Base64-decoded. A ZIP result is unpacked entry by entry, and any other result is
 * tried directly. AddIfUbl keeps each piece that parses with one of five UBL root names.
 * DocumentStore::Keep then writes each kept document under a name built from letters and digits,
 * holding a mutex so that concurrent requests share one counter and one folder.
 */
#include "tools/demo-integrator/ReceivedDocuments.h"

#include <Poco/Zip/ZipArchive.h>
#include <Poco/Zip/ZipStream.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/xml/XmlDocument.h"
#include "tools/demo-integrator/Base64Payload.h"

namespace morvant::tools::demo {
namespace {

namespace xml = platform::xml;

// Namespace URIs for child lookups: cbc for simple values such as ID, UUID and IssueDate, and cac
// for AdditionalDocumentReference.
const std::string kCommonBasic(core::NsCbc);
const std::string kCommonAggregate(core::NsCac);

// Shorter texts are identifiers, flags and tokens, never a document.
constexpr std::size_t kShortestPayload = 64;

// Only the root's local name is compared; its namespace is not checked here.
bool IsUblRoot(const std::string& name) {
    static const std::set<std::string> roots = {"Invoice", "CreditNote", "DespatchAdvice", "ReceiptAdvice",
                                                "ApplicationResponse"};
    return roots.count(name) > 0;
}

// A body of exactly four bytes is only the signature with nothing after it, so it is not taken as
// an archive.
bool IsZip(const std::string& bytes) {
    return bytes.size() > 4 && bytes.compare(0, 4, "PK\x03\x04") == 0;
}

// Exceptions from reading the archive are not caught here; Collect catches them. Directory entries
// are skipped.
std::vector<std::string> Unzipped(const std::string& bytes) {
    std::vector<std::string> entries;
    std::istringstream zip(bytes);
    Poco::Zip::ZipArchive archive(zip);
    for (auto it = archive.headerBegin(); it != archive.headerEnd(); ++it) {
        if (!it->second.isFile()) {
            continue;
        }
        // A previous entry read to its end can leave end-of-file flags on the shared stream, and
        // these must be cleared before the next entry can be read.
        zip.clear();
        Poco::Zip::ZipInputStream entry(zip, it->second);
        std::ostringstream text;
        text << entry.rdbuf();
        entries.push_back(text.str());
    }
    return entries;
}

// An absent child and an empty one both give an empty string.
std::string ChildText(const xml::Node& root, const char* name) {
    const xml::Node child = root.FindChild(name, kCommonBasic);
    return child ? child.Text() : std::string();
}

// A document that the integrator numbers carries no ID of its own; the ERP's number travels in the
// reference of type CUST_INV_ID.
std::string CustomerNumber(const xml::Node& root) {
    // Only direct children of the root are scanned, and the first matching reference wins.
    for (xml::Node child = root.FirstChild(); child; child = child.NextSibling()) {
        if (child.IsElement() && child.LocalName() == "AdditionalDocumentReference" &&
            child.NamespaceUri() == kCommonAggregate &&
            ChildText(child, "DocumentTypeCode") == "CUST_INV_ID") {
            return ChildText(child, "ID");
        }
    }
    return {};
}

// Uses UTC; tm_year counts years since 1900, hence the addition.
std::string CurrentYear() {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    return std::to_string(parts.tm_year + 1900);
}

// Text that fails to parse is dropped silently. The year is taken as the first four characters of
// IssueDate as they stand, with no digit check.
void AddIfUbl(const std::string& bytes, std::vector<ReceivedDocument>& found) {
    try {
        const xml::Document doc = xml::Document::Parse(bytes, xml::ParseMode::Outside);
        const xml::Node root = doc.Root();
        if (!root || !IsUblRoot(root.LocalName())) {
            return;
        }
        ReceivedDocument document;
        document.Root = root.LocalName();
        document.Number = ChildText(root, "ID");
        if (document.Number.empty()) {
            document.Number = CustomerNumber(root);
        }
        document.Uuid = ChildText(root, "UUID");
        const std::string issued = ChildText(root, "IssueDate");
        document.Year = issued.size() >= 4 ? issued.substr(0, 4) : CurrentYear();
        document.Xml = bytes;
        found.push_back(std::move(document));
    } catch (const std::exception&) {
        // Not XML: some other payload.
    }
}

// Only elements without element children have their text decoded, so the text around nested
// elements is never tried. The recursion depth follows the nesting of the request.
void Collect(const xml::Node& node, std::vector<ReceivedDocument>& found) {
    bool hasElements = false;
    for (xml::Node child = node.FirstChild(); child; child = child.NextSibling()) {
        if (child.IsElement()) {
            hasElements = true;
            Collect(child, found);
        }
    }
    if (hasElements) {
        return;
    }
    const std::string letters = Base64Letters(node.Text());
    // Base64 comes in groups of four letters, so a length that is not a multiple of four cannot be
    // a whole payload.
    if (letters.size() < kShortestPayload || letters.size() % 4 != 0) {
        return;
    }
    const std::string bytes = DecodedBase64(letters);
    if (IsZip(bytes)) {
        try {
            for (const std::string& entry : Unzipped(bytes)) {
                AddIfUbl(entry, found);
            }
        } catch (const std::exception&) {
            // A damaged archive carries no document.
        }
        // Returns so that the archive's own bytes are never parsed as XML.
        return;
    }
    AddIfUbl(bytes, found);
}

// Letters and digits of the number; the rest of a name is ours.
std::string FileNamePart(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0 && out.size() < 40) {
            out += c;
        }
    }
    return out;
}

}  // namespace

// Gives an empty vector when the body is not XML or has no root.
std::vector<ReceivedDocument> DocumentsIn(const std::string& requestBody) {
    std::vector<ReceivedDocument> found;
    try {
        const xml::Document envelope = xml::Document::Parse(requestBody, xml::ParseMode::Outside);
        if (envelope.Root()) {
            Collect(envelope.Root(), found);
        }
    } catch (const std::exception&) {
        // An unreadable request carries no document; the caller answers it as such.
    }
    return found;
}

// Any failure to create the folder throws from the constructor.
DocumentStore::DocumentStore(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

// A second document with the same integrator and number truncates and replaces the earlier file.
// The lock covers both the counter and the write.
std::filesystem::path DocumentStore::Keep(const std::string& integrator, const ReceivedDocument& document) {
    std::lock_guard guard(lock_);
    std::string name = FileNamePart(integrator) + "_" + FileNamePart(document.Number);
    // A number with no letters or digits gets a per-store counter starting at 1, e.g. integrator
    // "dtp" gives "dtp_unnamed1.xml".
    if (FileNamePart(document.Number).empty()) {
        name += "unnamed" + std::to_string(++unnamed_);
    }
    const std::filesystem::path path = folder_ / (name + ".xml");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << document.Xml;
    return path;
}

}  // namespace morvant::tools::demo
