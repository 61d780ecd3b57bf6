#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/UBLContract.h"
#include "core/UBLNamespaces.h"
#include "foundation/uUtility_eBelge.h"
#include "platform/host/RegularFileRead.h"
#include "platform/xml/XmlDocument.h"

// The UBL-TR writer: fills a body template of the document's kind from a TUBLDocument and serializes it.
namespace morvant::core {

namespace xml = platform::xml;

// Per kind: the body template ("%s" takes a suffix), the view stylesheet and a second view stylesheet.
inline constexpr foundation::ByDocumentType<std::array<std::string_view, 3>> UBLTemplateFiles{{{
    {"Fatura.Govde%s.xml", "Fatura.gorsel.xslt", "Fatura.gorsel.export.xslt"},
    {"Fatura.Govde%s.xml", "Fatura.gorsel.earsiv.xslt", ""},
    {"Irsaliye.govde.xml", "Irsaliye.gorsel.xslt", ""},
    {"Mustahsil.govde.xml", "Mustahsil.gorsel.xslt", ""},
}}};

// Per kind: the element after which references are placed (none for producer receipts).
inline constexpr foundation::ByDocumentType<std::string_view> UBLReferenceAnchors{
    {"LineCountNumeric", "LineCountNumeric", "DespatchAdviceTypeCode", ""}};

// Unit codes whose quantities are written without decimals.
inline constexpr std::array<std::string_view, 9> CountableUnitCodes{"C62", "BX", "PR",  "NCL", "SET",
                                                                    "CS",  "CT", "CPR", "T3"};
bool IsCountableUnit(const std::string& UnitCode);

// Finds the kind's body template in the kind's template folder; a template still lying in the root folder
// is moved there first. Content stays empty when there is no file.
void LoadUBLTemplate(foundation::TDocumentType Kind, const std::string& Suffix, TInvoiceResultType& Result);
// The name of a kind's template file: column 0 of UBLTemplateFiles with Suffix in place of its "%s" (the
// body template), 1 or 2 a view stylesheet.
std::string TemplateFileName(foundation::TDocumentType Kind, int Column, const std::string& Suffix = {});
// A template file of Kind (a body template or a view stylesheet) that is neither in the kind's template
// folder below Root nor in Root itself, as the full path of where it belongs; empty when the file is there.
std::string MissingTemplateFile(const std::filesystem::path& Root, foundation::TDocumentType Kind,
                                const std::string& Name);
// Why the template FileName gave no text, for the error that names it: its folder followed by " Bulunamadı"
// when there is no such file, otherwise TemplateFileCause.
std::string TemplateFault(const std::string& FileName);
// A template file of Kind (a body template or a view stylesheet) as a send will find it below Root: read from
// the kind's template folder, or from Root itself while it still lies there (a send moves it first). Path
// is where it was looked at.
struct TTemplateFileLook {
    std::string Path;
    platform::host::RegularFileRead Read;
};
TTemplateFileLook LookAtTemplateFile(const std::filesystem::path& Root, foundation::TDocumentType Kind,
                                     const std::string& Name);
// Why a template file that is there gave no text, in the words every report of it uses: "sıradan bir dosya
// değil", "okunamadı: <the system's reason>", or EmptyTemplateFileCause for one read whole.
inline constexpr const char* EmptyTemplateFileCause = "dosya boş";
std::string TemplateFileCause(const platform::host::RegularFileRead& Read);

// ---- DOM operations shared by every step of the writer

// The first matching child of Node gets Value as its text, or is removed when Value is empty.
void SetChildText(xml::Node Node, std::string_view Name, std::string_view NamespaceURI,
                  const std::string& Value);
// Creates TagName with Value (an empty element for an empty Value) after InsertAfter, or as Parent's last
// child. ExtraAttr becomes "schemaID" ("BaseAmount" on cbc:Percent); otherwise Attr is set when given.
xml::Node SetCbcValue(xml::Node Parent, std::string_view NamespaceURI, std::string_view TagName,
                      const std::string& Value, xml::Node InsertAfter = {}, const std::string& ExtraAttr = {},
                      const TAttribute* Attr = nullptr);
// An empty element at IndexOf(Ref) + Offset among Parent's children, or appended when Ref is absent.
xml::Node AddUBLNode(xml::Node Parent, std::string_view NamespaceURI, std::string_view TagName,
                     int Offset = 0, xml::Node Ref = {});
// The writer's steps' shorthands: an empty cac element, and a cbc element with Value, appended to Parent.
inline xml::Node Cac(xml::Node Parent, std::string_view TagName) {
    return AddUBLNode(Parent, NsCac, TagName);
}
inline xml::Node Cbc(xml::Node Parent, std::string_view TagName, const std::string& Value) {
    return SetCbcValue(Parent, NsCbc, TagName, Value);
}
// The first child of Node named LocalName and its following siblings of that name, up to the first
// cac:TaxTotal.
int CountNamedSiblings(xml::Node Node, std::string_view LocalName, std::string_view NamespaceURI);
// Sets the amount and currency of Parent's child LocalName when there is one.
void SetAmount(xml::Node Parent, std::string_view LocalName, std::string_view NamespaceURI, int Decimals,
               long double TLValue, long double Value, const std::string& Currency);

// A number as written into UBL: a point as decimal separator, the given decimals, "0" for zero. A value that
// is no finite number fails the document.
std::string UBLNumber(int Decimals, long double Value);
// The rate of a tax as a percent text: withholdings without decimals, others in the shortest form.
std::string PercentText(const TVergi& Tax, double Rate);

class TUBLWriter {
  public:
    TUBLWriter(TUBLDocument* Doc, std::string KindWord);
    virtual ~TUBLWriter() = default;

    // Every step in order; the document's text.
    std::string Generate();

    // Steps 1 to 5: template, checks, parsing. Afterwards Root() is the template's document element.
    void LoadTemplate();
    xml::Node Root() const { return FRoot; }
    xml::Document& Dom() { return FDom; }
    TUBLDocument* Doc() const { return FDoc; }
    bool IsFinansbank() const;
    bool IsInvoiceKind() const;

    // ---- taxes, withholding, allowances and totals
    void WriteTaxTotal(xml::Node Node, TVergiler* Taxes, const std::string& Currency, TKalem* Line,
                       xml::Node LineNode, bool IsHeader, TUBLDocument* Doc);
    void WriteTaxSubtotal(xml::Node Node, TVergi& Tax, const std::string& Currency, TKalem* Line,
                          xml::Node LineNode, TUBLDocument* Doc);
    void WriteWithholdingTotal(xml::Node Node, TVergi& Tevkifat, const std::string& Currency,
                               TKalemler* Lines);
    void WritePricingExchangeRate();
    void WriteLegalMonetaryTotal();
    void AddHeaderAllowances();

    // ---- document references
    void WriteOrderReferences(xml::Node Node, bool InvoiceForm);
    void WriteDespatchReferences();
    void AddSendingTypeReference();
    void AddCustomerInvoiceReference();
    void WriteCashRegisterReference();

  protected:
    // Steps of the signature, party, shipment, line and view-stylesheet writers. Each leaves the template's
    // elements as they are until its writer fills them.
    virtual void AddSignature(TMuhatap* Party, xml::Node Signature, std::string_view NamespaceURI);
    virtual void AddParty(xml::Node Container, TMuhatap* Party, const std::string& Prefix,
                          foundation::TDocumentType Kind);
    virtual void AddSpecialBuyerParty(xml::Node Container, TMuhatap* Party);
    virtual void WriteDespatchShipment(xml::Node Shipment);
    virtual void AddDocumentLinesXml(TKalem* Kalem);
    virtual void FillXsltView();

    TUBLDocument* FDoc;
    std::string FKindWord;
    xml::Document FDom;
    xml::Node FRoot;
    std::vector<std::string> FNotes;
    xml::Node FNotesAnchor;  // producer receipts: cbc:IssueTime

  private:
    void WritePaymentMeans();
    void WriteProfileAndTypeCodes();
    void WriteSignatureAndParties();
    void WriteNotes();
    void WriteSgkReference();
    void WriteTaxBaseNotes();
    xml::Node TypeCodeElement() const;
    std::string CurrencyAttrValue() const { return FDoc->BelgeParaBirimi; }
    xml::Node Amount(xml::Node Parent, std::string_view TagName, long double Value, int Decimals = 2);
};

// Turns the document into UBL-TR XML. KindWord is "eFatura", "eArsiv", "eİrsaliye" or empty; "eArsiv"
// marks an e-archive invoice. Failures raise (UBLError with the reason in UBLErrorText, or the DOM's error).
void GenerateUBLXml(TUBLDocument* Doc, const std::string& KindWord, std::string& Xml);

}  // namespace morvant::core
