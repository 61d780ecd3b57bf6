/*
 * Fills a document's view stylesheet and embeds it in the document. LoadXsltView takes the file
 * name from the integrator table or from the kind's default, and reads the file through the
 * template cache. FillXsltView then gathers placeholder values in a TViewReplacements, adds the
 * document references, and stores the filled text, with its comments removed, as Base64 in the
 * empty binary object. TViewReplacements::Apply replaces every placeholder in one left-to-right
 * pass, and reuses a per-thread scan when the same stylesheet comes back with the same placeholder
 * list. The escaping helpers shape values for XML text, for CDATA sections and for JavaScript
 * string literals.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/DocumentFolders.h"
#include "core/DocumentsWithoutView.h"
#include "core/UBLSpecialBuyer.h"
#include "core/UBLWriter.h"
#include "core/UBLWriterCache.h"
#include "core/UBLXsltView.h"
#include "foundation/DateUtils.h"
#include "foundation/FileUtils.h"
#include "foundation/NumberFormat.h"
#include "foundation/ServerProgramPath.h"
#include "foundation/SqlLib.h"
#include "foundation/TextUtils.h"
#include "foundation/VersionInfo.h"
#include "platform/host/CaseFold.h"
#include "platform/host/FormatSettings.h"
#include "platform/host/HostIdentity.h"
#include "platform/host/RegularFileRead.h"
#include "platform/xml/XmlEscape.h"
#include "resources/ViewLogo.h"

// The view stylesheet embedded in a document: loading, placeholders, logos and the two references.
namespace morvant::core {

using foundation::TDocumentType;

namespace {

// When the document has no company logo this whole tag is replaced by nothing, so the page shows
// no broken image. Apply compares bytes exactly, so the text must match the stylesheet's tag
// character for character.
constexpr std::string_view CompanyLogoTag =
    R"(<img style="width:100%;" align="middle" alt="Company Logo" src="data:image/jpeg;base64,#COMPANY_LOGO#"/>)";
// When no sign is shown, each of these forms is blanked in turn, so whichever one the stylesheet
// holds is removed.
constexpr std::string_view CompanySignTags[] = {
    R"(<img height="30px" style="width:80%;" align="center" alt="Company Sign" src="data:image/jpeg;base64,#COMPANY_SIGN#"/>)",
    R"(<img height="30px" style="width:91px" align="center" alt="Company Sign" src="data:image/jpeg;base64,#COMPANY_SIGN#"/>)",
};
// Serves as the address separator and as the one piece that QRCodeExpression passes through
// without quoting.
constexpr std::string_view LineBreak = "\r\n";

std::string Bool(bool value) {
    return value ? "true" : "false";
}

// Either text alone, or both joined by " / ".
std::string Either(const std::string& first, const std::string& second) {
    // No duplicate check: Either("a", "") gives "a", Either("", "b") gives "b", and Either("a",
    // "a") gives "a / a".
    if (first.empty()) {
        return second;
    }
    return second.empty() ? first : first + " / " + second;
}

// The delivery table: person, tax number, tax office, address, district/city, country, telephone.
std::string DeliveryTable(const std::array<std::string, 7>& values) {
    // The labels line up by index with the seven values, so the caller's order fixes which label
    // each value gets.
    static constexpr std::string_view labels[] = {
        "Teslim Alacak Kişi", "Vergi No", "Vergi Dairesi", "Teslimat Adresi", "İlçe/İl", "Ülke", "Telefon"};
    std::string table =
        "<hr/><hr/><table border=\"0\">\r\n<tbody>\r\n<tr>\r\n<td colspan=\"3\"><center><strong>Teslimat "
        "Adresi</strong></center><br/></td>\r\n</tr>\r\n";
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Every value passes through ViewCDataText, so text in the data cannot end the CDATA
        // section early.
        table += "<tr>\r\n<td>" + std::string(labels[i]) + "</td>\r\n<td>:</td>\r\n<td><![CDATA[" +
                 ViewCDataText(values[i]) + "]]></td>\r\n</tr>\r\n";
    }
    return table + "</tbody>\r\n</table>\r\n";
}

std::string BankRow(const TBank& bank) {
    std::string row = "<tr>\r\n";
    // The cells hold name, currency, IBAN and branch with class bank_td, and the account number
    // comes last with class bank_tdo.
    for (const std::string* value : {&bank.Name, &bank.CurrType, &bank.Iban, &bank.Branch}) {
        row += "<td class=\"bank_td\"><![CDATA[" + ViewCDataText(*value) + "]]></td>\r\n";
    }
    return row + "<td class=\"bank_tdo\"><![CDATA[" + ViewCDataText(bank.AccountNo) + "]]></td>\r\n</tr>";
}

std::string DocCreatorID() {
    // The program's own version does not change while it runs; only the name it was started under is asked
    // for each document.
    static const std::string version = [] {
        std::string hash;
        for (const auto& [key, value] : foundation::GetVersionInfoList({"Hash"})) {
            if (key == "Hash") {
                hash = value;
            }
        }
        return foundation::GetFileVersionStr() + "(" + hash + ")";
    }();
    // The check ignores case, for example an executable called "apppro.exe" becomes "APPPRO.EXE",
    // which contains "PRO" and gives the "Pro - " prefix.
    const bool pro = platform::host::AsciiUpper(platform::host::ExeName()).find("PRO") != std::string::npos;
    return (pro ? "Pro - " : "") + version;
}

std::vector<std::string> SplitAt(const std::string& text, char separator) {
    // Starting with one empty piece means n separators always give n+1 pieces. For example,
    // "a\x1d\x1db" gives "a", "", "b", and an empty text gives a single empty piece.
    std::vector<std::string> pieces(1);
    for (char ch : text) {
        if (ch == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += ch;
        }
    }
    return pieces;
}

// The QR code's value as a JavaScript expression: the fields of the encoded description, each followed by a
// group separator.
std::string QRCodeExpression(const std::string& encoded) {
    std::string decoded;
    try {
        // A decoding failure is turned into a UBL error that names the field, so the document
        // stops here.
        decoded = foundation::Base64ToAnsiString(encoded);
    } catch (const std::exception&) {
        RaiseUBLError("İrsaliye karekod bilgisi (MasterDescription1) Base64 biçiminde değil!");
    }
    std::string result;
    // For example, decoded "AB\x1dC" gives "+'AB' + String.fromCharCode(29)+'C' +
    // String.fromCharCode(29)". The leading "+" is cut below. An empty piece adds only the
    // separator call.
    for (const std::string& piece : SplitAt(decoded, '\x1d')) {
        if (piece == LineBreak) {
            result += LineBreak;
        } else if (piece.empty()) {
            result += " + String.fromCharCode(29)";
        } else {
            result += '+';
            result += ViewJsString(piece);
            result += " + String.fromCharCode(29)";
        }
    }
    // Trimmed first, so that a leading line break cannot hide the leading "+".
    result = foundation::TrimStr(result);
    result = foundation::CutSuffix(result, "+", true, true);
    result = foundation::CutSuffix(result, "''", true, true);
    result = foundation::CutPrefix(result, "+", true, true);
    return foundation::TrimStr(result);
}

std::string NotesText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        // Every line, even an empty one, adds CRLF, so a note list with at least one line never
        // gives empty text. Only an empty list gives "".
        text += line + "\r\n";
    }
    return text;
}

xml::Node ReferenceBeforeSignature(xml::Node root) {
    // The new reference is placed relative to the root's cac:Signature child, which FindChild
    // looks up in the cac namespace.
    return AddUBLNode(root, NsCac, "cac:AdditionalDocumentReference", 0,
                      root.FindChild("cac:Signature", NsCac));
}

// The delivery table of the view, from the receiver's delivery data when it names another person than the
// receiver, otherwise from the receiver itself. A despatch advice marks the empty tax office with "---" and
// lists the receiver's telephone after its mobile number only.
std::string ReceiverDeliveryTable(const TMuhatap& receiver, bool despatch) {
    const bool deliveryData = !receiver.Delivery_Name.empty() &&
                              receiver.Delivery_Name != receiver.Receiver_Name &&
                              receiver.TeslimatAdresiniKullan;
    if (deliveryData) {
        return DeliveryTable(
            {receiver.Delivery_Name, receiver.Delivery_TCNO, despatch ? "---" : "___",
             receiver.Delivery_Address1 + std::string(LineBreak) + receiver.Delivery_Address2,
             receiver.Delivery_Town + "/" + receiver.Delivery_City, receiver.Delivery_Country,
             Either(receiver.Delivery_Gsm, receiver.Delivery_Phone)});
    }
    // Either joins both numbers for an invoice even when they are equal. A despatch advice shows
    // the mobile number and adds the telephone only when both exist and differ, so Gsm "" with
    // Phone "123" shows "".
    std::string phone = Either(receiver.Receiver_Gsm, receiver.Receiver_Phone);
    if (despatch) {
        phone = receiver.Receiver_Gsm;
        if (!phone.empty() && !receiver.Receiver_Phone.empty() && receiver.Receiver_Phone != phone) {
            phone += " / " + receiver.Receiver_Phone;
        }
    }
    return DeliveryTable({receiver.Receiver_Name, receiver.Receiver_Taxno, receiver.Receiver_Taxoffice,
                          receiver.Receiver_Address, receiver.Receiver_Town + "/" + receiver.Receiver_City,
                          receiver.Receiver_Country, phone});
}

// A despatch advice's placeholders: the QR code, its descriptions and the delivery address.
void AddDespatchPlaceholders(TUBLDocument& doc, const TMuhatap& receiver, TViewReplacements& r) {
    bool rebuilt = false;
    // The QR value is rebuilt from the Base64 description only when the note list gives non-empty
    // text. The description is then cleared, so it is not shown a second time.
    if (doc.Not2 && !NotesText(*doc.Not2).empty()) {
        doc.DescriptionToQRCodeValue = QRCodeExpression(doc.MasterDescription1);
        doc.MasterDescription1.clear();
        // 29 is the character code that the rebuilt expression passes to String.fromCharCode.
        r.Add("[GS]", "29");
        rebuilt = true;
    }
    r.Add("[_delimiter]", ":");
    r.Add("[_UCdelimiter]", ",");
    const std::string qr = foundation::TurkishCharsToAscii(doc.DescriptionToQRCodeValue);
    // A rebuilt value is already a JavaScript expression of quoted pieces; any other value is
    // quoted here as a single literal.
    r.Add("[QR2CodeValue]", rebuilt ? qr : ViewJsString(qr));
    r.Add("[DespatchNoteLine]", Bool(doc.DocumentLineNote));
    r.Add("[MasterDescription1]", ViewXmlText(doc.MasterDescription1));
    r.Add("[MasterDescription2]", ViewXmlText(doc.MasterDescription2));
    // Apply never searches inserted values again, so these two placeholders put the literal text
    // "[MasterDescription1]" and "[MasterDescription2]" into the result.
    r.Add("[MasterDescription1Value]", "[MasterDescription1]");
    r.Add("[MasterDescription2Value]", "[MasterDescription2]");

    // The address table is used when a delivery name comes with some address text, or whenever
    // TeslimatAdresiniKullan is set. [ViewDeliveryAddr] is the opposite of that choice.
    const bool used = (!receiver.Delivery_Name.empty() &&
                       !(receiver.Delivery_Address1 + receiver.Delivery_Address2).empty()) ||
                      receiver.TeslimatAdresiniKullan;
    r.Add("[ExtraDeliveryAddress]", used ? ReceiverDeliveryTable(receiver, true) : "");
    r.Add("[ViewDeliveryAddr]", used ? "false" : "true");
}

// An invoice's placeholders: the delivery address, the description, export amounts and discount columns.
void AddInvoicePlaceholders(const TUBLDocument& doc, const TMuhatap& receiver, TViewReplacements& r) {
    // Here the condition looks at the receiver's own name and tax number, not at the delivery
    // fields.
    const bool used = (!receiver.Receiver_Name.empty() && !receiver.Receiver_Taxno.empty()) ||
                      receiver.TeslimatAdresiniKullan;
    r.Add("[ExtraDeliveryAddress]", used ? ReceiverDeliveryTable(receiver, false) : "");
    r.Add("[UseDeliveryAddr]", used ? "true" : "false");
    r.Add("[Description1]", ViewXmlText(doc.MasterDescription1));
    r.Add("[_delimiter]", ":");
    if (doc.isEIhracat) {
        r.Add("[DeclaredForCarriageValueAmount]",
              foundation::FloatToFixedStr(0, static_cast<double>(doc.Navlun)));
        r.Add("[InsuranceValueAmount]", foundation::FloatToFixedStr(0, static_cast<double>(doc.Sigorta)));
    }
    r.Add("[MaxDiscountColumns]", std::to_string(doc.MaxDiscountColumns));
}

// The internet-sale reference when there is one, then the stylesheet's reference; the stylesheet's binary
// object, still empty.
xml::Node AddViewReferences(xml::Node root, const TUBLDocument& doc) {
    // Both references carry the document date in one format, worked out once.
    const std::string issueDate = foundation::FormatDateTime("yyyy-mm-dd", doc.Tarih);
    if (doc.InternetSatisi) {
        xml::Node sale = ReferenceBeforeSignature(root);
        SetCbcValue(sale, NsCbc, "cbc:ID", "IsInternetSale");
        SetCbcValue(sale, NsCbc, "cbc:IssueDate", issueDate);
        SetCbcValue(sale, NsCbc, "cbc:DocumentType", "true");
        SetCbcValue(sale, NsCbc, "cbc:DocumentDescription", "Bu satış internet üzerinden yapılmıştır.");
    }
    // Built after the internet-sale reference, so the two never share a node.
    xml::Node reference = ReferenceBeforeSignature(root);
    SetCbcValue(reference, NsCbc, "cbc:ID", "1");
    SetCbcValue(reference, NsCbc, "cbc:IssueDate", issueDate);
    SetCbcValue(reference, NsCbc, "cbc:DocumentType", "XSLT");
    // The binary object stays empty at this point; FillXsltView sets its Base64 text as its last
    // step, after filling the placeholders.
    xml::Node object = SetCbcValue(AddUBLNode(reference, NsCac, "cac:Attachment"), NsCbc,
                                   "cbc:EmbeddedDocumentBinaryObject", "");
    object.SetAttribute("characterSetCode", "UTF-8");
    object.SetAttribute("encodingCode", "Base64");
    object.SetAttribute("filename", doc.No + ".xslt");
    object.SetAttribute("mimeCode", "application/xml");
    return object;
}

// The stylesheet's text as documents carry it: without its preview image and theme name. Nothing for a file
// that gave no bytes.
std::string ViewStylesheetText(const platform::host::RegularFileRead& read) {
    // Both nodes are removed before the text is used, so a file that holds nothing but them counts
    // as empty.
    const std::string text = foundation::RemoveXmlNode("preViewImg", read.Bytes, false);
    return foundation::RemoveXmlNode("ThemaName", text, false);
}

std::string ReadViewStylesheet(const std::filesystem::path& path) {
    return ViewStylesheetText(platform::host::ReadRegularFile(path));
}

}  // namespace

bool IsBareFileName(std::string_view Name) {
    // "." and ".." name folders, so they are refused even though they contain no separator.
    if (Name.empty() || Name == "." || Name == "..") {
        return false;
    }
    // The explicit length 4 keeps the NUL inside the set of characters to reject. For example,
    // "a/b", "a\b" and "C:x" fail, while "view.xslt" passes.
    return Name.find_first_of(std::string_view("/\\\0:", 4)) == std::string_view::npos;
}

void LoadXsltView(TUBLDocument* Doc, int Column, std::string& Text) {
    namespace fs = std::filesystem;
    Text.clear();
    const TDocumentType kind = Doc->DokumanTipi;
    std::string name;
    // The growers kind never reads the integrator table, so it always uses the kind's default
    // file.
    if (kind != TDocumentType::dteGrowers) {
        const bool invoiceKind =
            kind == TDocumentType::dteInvoice || kind == TDocumentType::dteArchiveInvoice;
        const bool exportProfile =
            Doc->Senaryo == TFaturaSenaryo::IHRACAT || Doc->Senaryo == TFaturaSenaryo::YOLCUBERABERFATURA;
        // An invoice or archive invoice with the IHRACAT or YOLCUBERABERFATURA profile uses
        // EINVEXPXSLTFILE instead of its kind's own column.
        std::string column = kind == TDocumentType::dteArchiveInvoice ? "EARCHXSLTFILE"
                             : kind == TDocumentType::dteDespatch     ? "EDESXSLTFILE"
                                                                      : "EINVXSLTFILE";
        if (invoiceKind && exportProfile) {
            column = "EINVEXPXSLTFILE";
        }
        int account = 0;
        const std::string& code = Doc->ProviderCode;
        // The whole ProviderCode must parse as an int. Trailing text such as "12a" fails through
        // the end check, and an empty code fails before the query runs.
        const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), account);
        if (code.empty() || error != std::errc() || end != code.data() + code.size()) {
            RaiseUBLError("Görsel şablon için entegratör hesabı geçersiz (UNIID: '" + code + "')!");
        }
        foundation::TdataClass query({});
        // The column comes from the fixed set of names above; only the account number is bound as
        // a parameter.
        query.SetSQL("SELECT " + column + " FROM EINVENTEGRATOR WHERE UNIID = :UNIID");
        query.ParamByName("UNIID").SetAsInteger(account);
        query.Open();
        // When there is no row or the value is NULL, the name stays empty and the kind's default
        // is used below.
        if (!query.Eof() && !query.Fields(0).IsNull()) {
            name = foundation::TrimStr(query.Fields(0).AsString());
        }
        // A configured name with a folder part is refused, so the table cannot point the read
        // outside the template folder.
        if (!name.empty() && !IsBareFileName(name)) {
            RaiseUBLError("Görsel şablon dosya adı geçersiz: '" + name + "' (" + column +
                          " yalnızca bir dosya adı olmalı)!");
        }
    }
    if (name.empty()) {
        // UBLTemplateFiles is indexed by kind and then by the caller's Column.
        name = std::string(UBLTemplateFiles[kind][Column]);
    }

    const fs::path root(foundation::ServerProgramPath);
    const fs::path path = root / XMLTempDir / name;
    // The cache is given the template folder path, the root-folder path and the loader, so cached
    // text has already been through ViewStylesheetText.
    if (std::optional<std::string> text = CachedTemplateFolderText(path, root / name, ReadViewStylesheet)) {
        Text = std::move(*text);
    }
    // Not an error: the document goes out without its view. But the operator must hear which documents
    // did, and why. A file filled since it was read was empty for this document.
    if (Text.empty()) {
        // Fault gives "" for a missing file. It gives nullopt when the file now holds a view,
        // which value_or turns into EmptyTemplateFileCause.
        NoteDocumentWithoutView(path.string(), ViewStylesheetFault(path).value_or(EmptyTemplateFileCause),
                                Doc->No);
    }
}

std::optional<std::string> ViewStylesheetFault(const platform::host::RegularFileRead& Read) {
    // A missing file has an empty cause, which sets it apart from nullopt (the file gives a view).
    if (Read.Result == platform::host::RegularFileRead::Outcome::Missing) {
        return std::string();
    }
    // A file can be read and still fail here when only preViewImg and ThemaName nodes made it
    // non-empty.
    if (Read.Result == platform::host::RegularFileRead::Outcome::Read && !ViewStylesheetText(Read).empty()) {
        return std::nullopt;
    }
    return TemplateFileCause(Read);
}

std::optional<std::string> ViewStylesheetFault(const std::filesystem::path& Path) {
    return ViewStylesheetFault(platform::host::ReadRegularFile(Path));
}

void TUBLWriter::FillXsltView() {
    TUBLDocument& doc = *FDoc;
    std::string stylesheet;
    LoadXsltView(&doc, ViewStylesheetColumn, stylesheet);

    const TDocumentType kind = doc.DokumanTipi;
    const bool despatch = kind == TDocumentType::dteDespatch;
    const TMuhatap none("", &doc);
    // Without a buyer an empty TMuhatap stands in, so every receiver field below reads as empty
    // and no null check is needed.
    const TMuhatap& receiver = doc.Alici ? *doc.Alici : none;
    TViewReplacements r;

    r.Add("[sExchangeRate]", "Döviz Kuru :");
    r.Add("[WMark_Css]", "");
    r.Add("[WMark_Data]", "");
    // The creator text is escaped like any other value, since it holds the executable name and
    // version text.
    r.Add("[DocCreatorID]", ViewXmlText(DocCreatorID()));
    r.Add("[ShowBuyerCodeProduct]", Bool(!doc.DMOInvoice && IsSpecialBuyer(receiver.VKNTCKN)));

    // The despatch placeholders run before the others, so the despatch values for [_delimiter] and
    // [ExtraDeliveryAddress] win where both kinds add them.
    if (despatch) {
        AddDespatchPlaceholders(doc, receiver, r);
    }
    if (IsInvoiceKind()) {
        AddInvoicePlaceholders(doc, receiver, r);
    }

    if (!despatch) {
        std::string rows;
        for (const TBank& bank : doc.Banks) {
            if (!doc.KamuFaturasi) {
                rows += BankRow(bank);
                continue;
            }
            // For a public-sector invoice, a bank row is added once for each company IBAN that
            // equals the bank's IBAN after trimming, so banks with no match are left out.
            for (const TIban& account : doc.SirketIban.IBANLAR) {
                if (foundation::TrimStr(account.Iban) == foundation::TrimStr(bank.Iban)) {
                    rows += BankRow(bank);
                }
            }
        }
        r.Add("[Banks]", rows);
        r.Add("[Yazıile]", ViewXmlText(doc.YazileBelgeTutari));
    }

    if (IsInvoiceKind()) {
        r.Add("[ManuelAddr]", Bool(receiver.Receiver_GibEtiket.empty() && !receiver.Receiver_Name.empty() &&
                                   !receiver.Receiver_Taxno.empty()));
    }

    if (doc.Not2) {
        r.Add("[ConcreteImgPrint]", "true");
        // An empty note block still takes its placeholder away, so it never shows on the page.
        r.Add("#NOTES2#", ViewXmlText(NotesText(*doc.Not2)));
    } else {
        r.Add("[BetonImgPrint]", "false");
    }

    bool otherDiscounts = false;
    // The loop stops at once when there are no lines; the flag becomes true as soon as any line
    // has other discount rates.
    for (int i = 0; doc.Kalemler && i < doc.Kalemler->Count(); ++i) {
        otherDiscounts = otherDiscounts || !doc.Kalemler->Get(i)->DigerIndOranlari.empty();
    }
    r.Add("[UseDrivePersonDesPatchContact]", Bool(!receiver.TeslimEdenAlan.empty()));
    r.Add("[DisplayTaxAccomColumn]", Bool(doc.Tipi == TBelgeTipi::KONAKLAMAVERGISI));
    r.Add("[IsGovInvoice]", Bool(doc.KamuFaturasi));
    r.Add("[IfExistsInvoiceNoteLineValue]", Bool(doc.DocumentLineNote));
    r.Add("[DateSeperator]", ".");
    r.Add("[IfExistsOtherDisCountsValue]", Bool(otherDiscounts));
    // These three amounts use the Turkish thousands grouping from FormatThousands2.
    r.Add("MalHizmetToplamTL", FormatThousands2(doc.TLKalemToplamTutar));
    r.Add("VergilerDahilToplamTL", FormatThousands2(doc.TLVergiDahilTutar));
    r.Add("OdenecekTutarTL", FormatThousands2(doc.TLOdenecekTutar));

    // With no stylesheet the placeholders gathered above are never applied, and the document gets
    // no XSLT reference at all.
    if (stylesheet.empty()) {
        return;
    }

    xml::Node object = AddViewReferences(FRoot, doc);
    r.Add("#GIB_LOGO#", ViewLogoBase64());
    if (!doc.CompanyLogo.empty()) {
        r.Add("#COMPANY_LOGO#", ViewXmlText(doc.CompanyLogo));
    } else {
        // The whole img tag is blanked, not just its data placeholder, so no empty image source is
        // left behind.
        r.Add(std::string(CompanyLogoTag), "");
    }
    // A sign is shown only on an e-archive document that has a sign image.
    if (!doc.SignLogo.empty() && doc.isEArchive) {
        r.Add("#COMPANY_SIGN#", ViewXmlText(doc.SignLogo));
    } else {
        for (std::string_view tag : CompanySignTags) {
            r.Add(std::string(tag), "");
        }
    }

    // Comments are removed after filling. ViewCDataText splits "<!--" and "-->", and ViewXmlText
    // escapes "<", so inserted data cannot open or close a comment that this would delete.
    const std::string filled = foundation::DeleteBetween(r.Apply(stylesheet), true, true, "<!--", "-->");
    object.SetText(foundation::EncodeBase64Lines(filled));
}

// ---- text of the placeholders

void TViewReplacements::Add(std::string Placeholder, std::string Value) {
    // Pairs are kept in the order added, duplicates included. At any position the earliest
    // matching placeholder wins, so adding order decides between a placeholder and a longer one
    // with the same start.
    FPairs.emplace_back(std::move(Placeholder), std::move(Value));
}

namespace {

using TPlaceholderPair = std::pair<std::string, std::string>;

// A placeholder found in the text: where it stands and which pair it is.
struct TPlaceholderAt {
    // The byte offset in the scanned text where the placeholder starts.
    std::size_t At;
    // The index into the pair list, which is valid only for a list holding the same placeholders
    // in the same order.
    std::size_t Pair;
};

// The first byte from at on that a placeholder begins with, or end.
const char* NextPlaceholderByte(const char* at, const char* end, const std::array<bool, 256>& begins) {
    // The table has one entry per byte value, so the cast to unsigned char keeps negative chars
    // inside it.
    while (at != end && !begins[static_cast<unsigned char>(*at)]) {
        ++at;
    }
    return at;
}

// The placeholders of the text from its start, none overlapping the one before, at each place the first
// pair added that matches there. The pairs are grouped by their placeholder's first byte, each group in the
// order added, and only a byte that begins a placeholder is tried, against its group: the same as trying
// every pair at every place.
std::vector<TPlaceholderAt> FindPlaceholders(std::string_view Text,
                                             const std::vector<TPlaceholderPair>& Pairs) {
    // This is a counting sort by first byte. With pairs "[A]", "#X#", "[B]", the group for '#'
    // (0x23) covers slots [0,1) and the group for '[' (0x5B) covers [1,3), so grouped is {1, 0,
    // 2}.
    std::array<std::size_t, 257> groupStart{};
    for (const TPlaceholderPair& pair : Pairs) {
        // An empty placeholder joins no group, so it can never match.
        if (!pair.first.empty()) {
            ++groupStart[static_cast<unsigned char>(pair.first[0]) + 1];
        }
    }
    std::array<bool, 256> begins{};
    for (std::size_t byte = 0; byte < begins.size(); ++byte) {
        begins[byte] = groupStart[byte + 1] != 0;
        // The prefix sum turns each count into its group's end, which is also the next group's
        // start. begins is read before the sum, while the entry still holds only that byte's
        // count.
        groupStart[byte + 1] += groupStart[byte];
    }
    std::vector<std::size_t> grouped(groupStart.back());
    std::array<std::size_t, 256> filled{};
    for (std::size_t k = 0; k < Pairs.size(); ++k) {
        if (!Pairs[k].first.empty()) {
            const auto byte = static_cast<unsigned char>(Pairs[k].first[0]);
            // filled counts slots already used in each group, so every group keeps the order in
            // which its pairs were added.
            grouped[groupStart[byte] + filled[byte]++] = k;
        }
    }

    std::vector<TPlaceholderAt> found;
    const char* const text = Text.data();
    const std::size_t size = Text.size();
    std::size_t i = 0;
    // Bytes that begin no placeholder are skipped in bulk; the loop ends once NextPlaceholderByte
    // returns the end of the text.
    while ((i = static_cast<std::size_t>(NextPlaceholderByte(text + i, text + size, begins) - text)) < size) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t k = groupStart[byte];
        for (; k < groupStart[byte + 1u]; ++k) {
            const std::string& placeholder = Pairs[grouped[k]].first;
            // The second byte first: most bytes that begin a placeholder begin ordinary text too ("<", "M").
            if (placeholder.size() <= size - i &&
                (placeholder.size() == 1 || text[i + 1] == placeholder[1]) &&
                std::memcmp(text + i, placeholder.data(), placeholder.size()) == 0) {
                break;
            }
        }
        // When no pair matches, the scan moves on by one byte, so a match can start inside text
        // that only nearly matched.
        if (k == groupStart[byte + 1u]) {
            ++i;
            continue;
        }
        found.push_back({i, grouped[k]});
        // The scan jumps past the match, so a placeholder inside a matched one is never found.
        i += Pairs[grouped[k]].first.size();
    }
    return found;
}

// The text last looked through on this thread, its placeholders and where they stand: a service fills the
// same stylesheet with the same placeholders document after document, only their values change.
struct TLastPlaceholderScan {
    // A copy of the text is kept, so the cache never depends on the caller's buffer staying alive.
    std::string Text;
    std::vector<std::string> Placeholders;
    std::vector<TPlaceholderAt> Found;

    bool Holds(std::string_view text, const std::vector<TPlaceholderPair>& pairs) const {
        // The check compares the text and the placeholders in order, with lengths included, but
        // not the values, because Found holds only positions and pair indexes.
        return Text == text &&
               std::equal(Placeholders.begin(), Placeholders.end(), pairs.begin(), pairs.end(),
                          [](const std::string& a, const TPlaceholderPair& b) { return a == b.first; });
    }
};

}  // namespace

std::string TViewReplacements::Apply(std::string_view Text) const {
    // The cache is per thread, so threads filling different stylesheets never share or overwrite
    // each other's scan.
    thread_local TLastPlaceholderScan last;
    if (!last.Holds(Text, FPairs)) {
        last.Found = FindPlaceholders(Text, FPairs);
        last.Text.assign(Text);
        last.Placeholders.clear();
        for (const TPlaceholderPair& pair : FPairs) {
            last.Placeholders.push_back(pair.first);
        }
    }
    std::string result;
    result.reserve(Text.size());
    std::size_t copied = 0;
    for (const TPlaceholderAt& found : last.Found) {
        // Each step copies the text up to the placeholder, then the value, and skips the
        // placeholder's length in the source, so inserted values are never scanned.
        result.append(Text, copied, found.At - copied);
        result += FPairs[found.Pair].second;
        copied = found.At + FPairs[found.Pair].first.size();
    }
    result.append(Text, copied);
    return result;
}

namespace {

// Characters XML 1.0 cannot carry: the C0 controls other than TAB, LF and CR.
bool XmlForbidden(char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    // Bytes of 0x80 and above pass through, so multi-byte UTF-8 characters stay whole.
    return byte < 0x20 && ch != '\t' && ch != '\n' && ch != '\r';
}

}  // namespace

std::string ViewXmlText(std::string_view Value) {
    // Control characters are dropped instead of escaped; for example, a value holding 0x01 loses
    // that byte.
    return platform::xml::EscapeText(Value, platform::xml::ControlCharacters::Drop);
}

std::string ViewCDataText(std::string_view Value) {
    std::string result;
    std::size_t i = 0;
    while (i < Value.size()) {
        const std::string_view rest = Value.substr(i);
        if (rest.starts_with("]]>")) {
            // "]]" stays in the first section and ">" opens the next, so "a]]>b" becomes
            // "a]]]]><![CDATA[>b".
            result += "]]]]><![CDATA[>";
            i += 3;
        } else if (rest.starts_with("<!--")) {
            result += "<!]]><![CDATA[--";
            i += 4;
        } else if (rest.starts_with("-->")) {
            result += "--]]><![CDATA[>";
            i += 3;
        } else {
            // Forbidden control bytes are dropped; every other byte, including a lone "]", is
            // copied as it is.
            if (!XmlForbidden(Value[i])) {
                result += Value[i];
            }
            ++i;
        }
    }
    return result;
}

std::string ViewJsString(std::string_view Value) {
    static constexpr char hex[] = "0123456789abcdef";
    auto unicode = [](std::string& out, unsigned code) {
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) {
            out += hex[(code >> shift) & 0xF];
        }
    };
    std::string result = "'";
    for (std::size_t i = 0; i < Value.size(); ++i) {
        const auto byte = static_cast<unsigned char>(Value[i]);
        if (byte == '\\' || byte == '\'' || byte == '"' || byte == '<' || byte == '>' || byte == '&' ||
            byte < 0x20 || byte == 0x7F) {
            unicode(result, byte);
        } else if (byte == 0xE2 && i + 2 < Value.size() && static_cast<unsigned char>(Value[i + 1]) == 0x80 &&
                   (static_cast<unsigned char>(Value[i + 2]) == 0xA8 ||
                    static_cast<unsigned char>(Value[i + 2]) == 0xA9)) {
            // U+2028 and U+2029 end a line inside a JavaScript string.
            unicode(result, 0x2000u | (static_cast<unsigned char>(Value[i + 2]) - 0x80u));
            // The two extra bytes of the three-byte UTF-8 form are consumed here. E2 80 A8 gives
            // 0x2000 | 0x28 = 0x2028.
            i += 2;
        } else {
            result += Value[i];
        }
    }
    return result + "'";
}

std::string FormatThousands2(long double Value) {
    const auto& format = platform::host::TurkishFormatSettings();
    std::string text = foundation::FormatFixed(static_cast<double>(Value), 2, format.DecimalSeparator);
    // A leading minus sign is not counted as a digit, so "-123,00" gets no separator after the
    // minus.
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    std::size_t integerEnd = text.find(format.DecimalSeparator);
    if (integerEnd == std::string::npos) {
        integerEnd = text.size();
    }
    // Separators are inserted from the decimal point leftward. For example, "1234567,89" becomes
    // "1234.567,89" and then "1.234.567,89"; the loop stops at 1, which is not above 3.
    for (std::size_t at = integerEnd; at > start + 3; at -= 3) {
        text.insert(at - 3, 1, format.ThousandSeparator);
    }
    return text;
}

const std::string& ViewLogoBase64() {
    static const std::string logo = [] {
        std::string text = foundation::EncodeBase64Lines(resources::ViewLogoPng());
        // The Base64 text is made once and then stripped of the line breaks that EncodeBase64Lines
        // writes, so it fits inside a single-line data URI.
        std::erase_if(text, [](char ch) { return ch == '\r' || ch == '\n'; });
        return text;
    }();
    return logo;
}

}  // namespace morvant::core
