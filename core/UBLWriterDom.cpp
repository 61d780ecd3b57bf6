/*
 * Finds, reads and reports on template files, and holds the small XML helpers the UBL writer
 * builds its documents with. LoadUBLTemplate works out a kind's template name with
 * TemplateFileName, reads it through the process cache, and converts ANSI text to UTF-8 on the way
 * in. MissingTemplateFile, LookAtTemplateFile, TemplateFileCause and TemplateFault each look at
 * the same two places, the kind's XMLTemp folder and the root folder, to report why a template is
 * absent. SetChildText, SetCbcValue, AddUBLNode, CountNamedSiblings and SetAmount edit or insert
 * child elements, and all number text passes through UBLNumber.
 */
#include <cmath>
#include <filesystem>
#include <utility>
#include <vector>

#include "core/DocumentFolders.h"
#include "core/UBLWriter.h"
#include "core/UBLWriterCache.h"
#include "foundation/NumberFormat.h"
#include "foundation/ServerProgramPath.h"
#include "platform/host/CodePage.h"
#include "platform/host/RegularFileRead.h"
#include "platform/host/Utf8.h"

namespace morvant::core {

namespace {

// Templates are UTF-8 files; one saved in the ANSI code page is converted.
std::string ReadTemplateText(const std::filesystem::path& path) {
    platform::host::RegularFileRead read = platform::host::ReadRegularFile(path);
    // an unreadable template reads as an empty one
    std::string bytes = std::move(read.Bytes);
    // A leading three-byte prefix is dropped before the UTF-8 check, so it never reaches the
    // template text or the parser.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) {
        bytes.erase(0, 3);
    }
    // Text that is valid UTF-8 is kept as it is; anything else is taken to be in the ANSI code
    // page and converted, so a template saved either way reads the same.
    return platform::host::IsValidUtf8(bytes) ? bytes : platform::host::AnsiToUtf8(bytes);
}

}  // namespace

void LoadUBLTemplate(foundation::TDocumentType Kind, const std::string& Suffix, TInvoiceResultType& Result) {
    namespace fs = std::filesystem;
    // The content is cleared first, so a template that cannot be found leaves Result empty rather
    // than holding an earlier template's text.
    Result.Content.clear();
    const std::string name = TemplateFileName(Kind, 0, Suffix);
    const fs::path root(foundation::ServerProgramPath);
    const fs::path path = root / XMLTempDir / name;
    // FileName is always the path in the template folder, even when no file is there, so a later
    // message names the place the file belongs.
    Result.FileName = path.string();
    // ReadTemplateText is part of the cache key, so this text is cached apart from any other
    // loader's reading of the same path.
    if (std::optional<std::string> text = CachedTemplateFolderText(path, root / name, ReadTemplateText)) {
        Result.Content = std::move(*text);
    }
}

namespace {

std::filesystem::path KindTemplateFolder(const std::filesystem::path& Root, foundation::TDocumentType Kind) {
    // Every kind other than despatch and growers uses the eFatura folder.
    const char* folder = Kind == foundation::TDocumentType::dteDespatch  ? "eIrsaliye"
                         : Kind == foundation::TDocumentType::dteGrowers ? "eMustahsil"
                                                                         : "eFatura";
    return Root / folder / "XMLTemp";
}

}  // namespace

std::string MissingTemplateFile(const std::filesystem::path& Root, foundation::TDocumentType Kind,
                                const std::string& Name) {
    namespace fs = std::filesystem;
    const fs::path path = KindTemplateFolder(Root, Kind) / Name;
    std::error_code ec;
    // A file in either place counts as present, because a root-folder file is moved into the
    // kind's folder when the document is sent; only when neither exists is the kind-folder path
    // returned.
    if (fs::is_regular_file(path, ec) || fs::is_regular_file(Root / Name, ec)) {
        return {};
    }
    return path.string();
}

TTemplateFileLook LookAtTemplateFile(const std::filesystem::path& Root, foundation::TDocumentType Kind,
                                     const std::string& Name) {
    namespace fs = std::filesystem;
    const fs::path path = KindTemplateFolder(Root, Kind) / Name;
    std::error_code ec;
    // Where older installations kept it: the send moves it into the kind's folder before reading it.
    if (const fs::path stray = Root / Name; !fs::exists(path, ec) && fs::exists(stray, ec)) {
        // The stray path is reported so that a read failure names the file that was actually read.
        return {stray.string(), platform::host::ReadRegularFile(stray)};
    }
    return {path.string(), platform::host::ReadRegularFile(path)};
}

std::string TemplateFileCause(const platform::host::RegularFileRead& Read) {
    using Outcome = platform::host::RegularFileRead::Outcome;
    switch (Read.Result) {
        // Missing and Read both end in the shared empty-file cause, because a read that finds
        // nothing is reported the same way as an empty file.
        case Outcome::NotRegular:
            return "sıradan bir dosya değil";
        case Outcome::Unreadable:
            return "okunamadı: " + Read.Reason;
        case Outcome::Missing:
        case Outcome::Read:
            break;
    }
    return EmptyTemplateFileCause;
}

std::string TemplateFileName(foundation::TDocumentType Kind, int Column, const std::string& Suffix) {
    std::string name(UBLTemplateFiles[Kind][Column]);
    // Only the first "%s" is replaced; for example, a pattern "A%s.xml" with Suffix "_2" gives
    // "A_2.xml", and a pattern without "%s" is returned unchanged.
    if (const auto pos = name.find("%s"); pos != std::string::npos) {
        name.replace(pos, 2, Suffix);
    }
    return name;
}

std::string TemplateFault(const std::string& FileName) {
    const std::filesystem::path path(FileName);
    const platform::host::RegularFileRead read = platform::host::ReadRegularFile(path);
    // A missing file is reported by its folder, followed by "/ Bulunamadı".
    if (read.Result == platform::host::RegularFileRead::Outcome::Missing) {
        return path.parent_path().string() + "/ Bulunamadı";
    }
    return TemplateFileCause(read);
}

void SetChildText(xml::Node Node, std::string_view Name, std::string_view NamespaceURI,
                  const std::string& Value) {
    xml::Node child = Node.FindChild(Name, NamespaceURI);
    if (!child) {
        return;
    }
    // An empty value removes the element instead of leaving it empty; a parent without that child
    // is left alone.
    if (Value.empty()) {
        Node.Remove(child);
    } else {
        child.SetText(Value);
    }
}

xml::Node SetCbcValue(xml::Node Parent, std::string_view NamespaceURI, std::string_view TagName,
                      const std::string& Value, xml::Node InsertAfter, const std::string& ExtraAttr,
                      const TAttribute* Attr) {
    xml::OwnedNode element = Parent.CreateElement(TagName, NamespaceURI);
    xml::Node node(element.get());
    // Attributes are only added when there is a value, so an empty value gives a bare element;
    // ExtraAttr wins over Attr, and it is named BaseAmount only on cbc:Percent.
    if (!Value.empty()) {
        node.SetText(Value);
        if (!ExtraAttr.empty()) {
            node.SetAttribute(TagName == "cbc:Percent" ? "BaseAmount" : "schemaID", ExtraAttr);
        } else if (Attr != nullptr) {
            node.SetAttribute(Attr->Name, Attr->Value);
        }
    }
    return InsertAfter ? Parent.InsertAfter(std::move(element), InsertAfter)
                       : Parent.Append(std::move(element));
}

xml::Node AddUBLNode(xml::Node Parent, std::string_view NamespaceURI, std::string_view TagName, int Offset,
                     xml::Node Ref) {
    xml::OwnedNode element = Parent.CreateElement(TagName, NamespaceURI);
    if (!Ref) {
        return Parent.Append(std::move(element));
    }
    // The offset is counted from Ref's index and clamped at 0: with Ref at index 3, an Offset of
    // -1 inserts at 2 and +1 inserts at 4, and with Ref at 0 an Offset of -1 still inserts at 0.
    const int index = Parent.IndexOf(Ref) + Offset;
    return Parent.InsertAt(static_cast<std::size_t>(index < 0 ? 0 : index), std::move(element));
}

int CountNamedSiblings(xml::Node Node, std::string_view LocalName, std::string_view NamespaceURI) {
    xml::Node first = Node.FindChild(LocalName, NamespaceURI);
    if (!first) {
        return 0;
    }
    int count = 1;
    // The count stops at the first TaxTotal sibling; for example, children Note, Note, TaxTotal,
    // Note counted for Note give 2.
    for (xml::Node sibling = first.NextSibling(); sibling && sibling.LocalName() != "TaxTotal";
         sibling = sibling.NextSibling()) {
        if (sibling.LocalName() == LocalName) {
            ++count;
        }
    }
    return count;
}

void SetAmount(xml::Node Parent, std::string_view LocalName, std::string_view NamespaceURI, int Decimals,
               long double /*TLValue*/, long double Value, const std::string& Currency) {
    xml::Node child = Parent.FindChild(LocalName, NamespaceURI);
    if (!child) {
        return;
    }
    // The text is set before currencyID, so a non-finite value raises in UBLNumber before the
    // element is changed at all.
    child.SetText(UBLNumber(Decimals, Value));
    child.SetAttribute("currencyID", Currency);
}

std::string UBLNumber(int Decimals, long double Value) {
    // Infinity and NaN raise a UBL error instead of writing unreadable text; finite values are
    // narrowed to double before formatting.
    if (!std::isfinite(Value)) {
        RaiseUBLError("Geçersiz sayısal değer (sonsuz veya tanımsız)!");
    }
    return foundation::FloatToDotStr(Decimals, static_cast<double>(Value));
}

std::string PercentText(const TVergi& Tax, double Rate) {
    // Both forms are the shortest decimal text of the rate ("18", "0.5", "50"); no exponent.
    (void)Tax;
    return UBLNumber(0, Rate);
}

}  // namespace morvant::core
