/*
 * Builds the UBL-TR text of one document by filling a parsed body template. LoadTemplate picks and
 * parses the template, then Generate runs the header, payment, profile, party, note, reference,
 * total, line, tax and view steps against FRoot and serializes FDom. Notes are not written as they
 * arise: earlier steps push them into FNotes, and WriteNotes inserts them all at once after an
 * anchor, which WriteProfileAndTypeCodes may set in FNotesAnchor. LoadTemplate must run before any
 * other step.
 */
#include "core/UBLWriter.h"
#include "core/UBLWriterCache.h"

#include <chrono>
#include <filesystem>

#include "foundation/DateUtils.h"
#include "foundation/NumberFormat.h"
#include "foundation/TextUtils.h"

namespace morvant::core {

using foundation::TDocumentType;

namespace {

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

std::string IsoDate(TDateTime value) {
    return foundation::FormatDateTime("yyyy-mm-dd", value);
}

// A withholding return is written with the return's type code; every other type is written under
// its own enumerator name.
std::string TypeCodeName(TBelgeTipi tipi) {
    return BelgeTipiName(tipi == TBelgeTipi::TEVKIFATIADE ? TBelgeTipi::IADE : tipi);
}

}  // namespace

TUBLWriter::TUBLWriter(TUBLDocument* Doc, std::string KindWord) : FDoc(Doc), FKindWord(std::move(KindWord)) {}

bool TUBLWriter::IsFinansbank() const {
    return FDoc->Owner() != nullptr && FDoc->Owner()->ClassName() == "TdmFINANSBANK";
}

bool TUBLWriter::IsInvoiceKind() const {
    return FDoc->DokumanTipi == TDocumentType::dteInvoice ||
           FDoc->DokumanTipi == TDocumentType::dteArchiveInvoice;
}

// Each later load looks for a more specific Finansbank variant, and only the result the last call
// leaves in loaded is checked and parsed.
void TUBLWriter::LoadTemplate() {
    if (FDoc == nullptr) {
        RaiseUBLError("UBL dokuman ataması yapılmamış! (UBLFatura=NULL)");
    }
    TInvoiceResultType loaded;
    LoadUBLTemplate(FDoc->DokumanTipi, "", loaded);
    if (IsFinansbank()) {
        LoadUBLTemplate(FDoc->DokumanTipi, ".efb", loaded);
        if (FDoc->isEArchive) {
            LoadUBLTemplate(FDoc->DokumanTipi, ".efb-earsiv", loaded);
        }
    }
    if (foundation::TrimStr(loaded.Content).empty()) {
        RaiseUBLError("KAYNAK " + loaded.FileName + " yüklenemedi! (" + TemplateFault(loaded.FileName) + ")");
    }
    // The flag is set only after the templates are chosen, so the Finansbank e-archive variant
    // depends on isEArchive as the document already had it.
    if (FKindWord == "eArsiv") {
        FDoc->isEArchive = true;
    }
    if (Contains(FDoc->ProviderName, "EDM")) {
        // EDM documents go without the template's extensions element, which is removed from the
        // text before parsing.
        loaded.Content = foundation::RemoveXmlNode("ext:UBLExtensions", loaded.Content, false);
    }
    FDom = ParsedTemplate(loaded.Content);
    FRoot = FDom.Root();
    // Notes and their anchor start empty for every loaded template; later steps only append to
    // them.
    FNotes.clear();
    FNotesAnchor = xml::Node();
}

std::string TUBLWriter::Generate() {
    LoadTemplate();
    TUBLDocument& doc = *FDoc;
    const bool despatch = doc.DokumanTipi == TDocumentType::dteDespatch;

    // For FIT and ING, outside e-archive, the template's first cbc:ID is dropped before the
    // customer invoice reference is added.
    if (!doc.isEArchive && (doc.ProviderName == "FIT" || doc.ProviderName == "ING")) {
        SetChildText(FRoot, "cbc:ID", NsCbc, "");
        AddCustomerInvoiceReference();
    }
    SetChildText(FRoot, "cbc:ID", NsCbc, doc.No);
    SetChildText(FRoot, "cbc:UUID", NsCbc, doc.ETTN);
    SetChildText(FRoot, "cbc:IssueDate", NsCbc, IsoDate(doc.Tarih));
    SetChildText(FRoot, "cbc:IssueTime", NsCbc, foundation::FormatDateTime("hh:nn:ss", doc.Saat));

    // Payment notes are pushed before the balance note. The balance note shows "---" when there is
    // no buyer or its balance is empty, and WriteNotes decides the final order of all notes.
    if (!despatch) {
        WritePaymentMeans();
        if (IsInvoiceKind()) {
            const bool known = doc.Alici && !doc.Alici->TLBakiye.empty();
            FNotes.push_back("Bakiye : " + (known ? doc.Alici->TLBakiye : std::string("---")));
        }
        WriteProfileAndTypeCodes();
    }

    if (despatch) {
        // Unlike InvoiceTypeCode, the despatch type is written from Tipi without mapping, and the
        // order references go right after it.
        SetChildText(FRoot, "cbc:DespatchAdviceTypeCode", NsCbc, BelgeTipiName(doc.Tipi));
        WriteOrderReferences(FRoot.FindChild("cbc:DespatchAdviceTypeCode", NsCbc), false);
    } else {
        SetChildText(FRoot, "cbc:DocumentCurrencyCode", NsCbc, doc.BelgeParaBirimi);
        // A document without a line list writes "0". The check below catches a template that has
        // no line count.
        SetChildText(FRoot, "cbc:LineCountNumeric", NsCbc,
                     std::to_string(doc.Kalemler ? doc.Kalemler->Count() : 0));
        // Every invoice reference is placed relative to the line count: without it the template is unusable.
        if (IsInvoiceKind() && !FRoot.FindChild("cbc:LineCountNumeric", NsCbc)) {
            RaiseUBLError("Hatalı UBL " + std::string(foundation::DocumentTypeCaptions[doc.DokumanTipi]) +
                          "-govde (ASS1)");
        }
    }

    WriteSignatureAndParties();
    WriteNotes();

    if (IsInvoiceKind()) {
        WriteSgkReference();
        // The withholding total is filled only for withholding and withholding-return types that
        // carry a Tevkifat tax. Any other invoice loses the template's element.
        xml::Node withholding = FRoot.FindChild("cac:WithholdingTaxTotal", NsCac);
        const bool withholdingType = doc.Tipi == TBelgeTipi::TEVKIFAT || doc.Tipi == TBelgeTipi::TEVKIFATIADE;
        if (doc.Tevkifat && withholdingType) {
            if (withholding) {
                WriteWithholdingTotal(withholding, *doc.Tevkifat, doc.BelgeParaBirimi, doc.Kalemler.get());
            }
        } else if (withholding) {
            FRoot.Remove(withholding);
        }

        WriteDespatchReferences();
        // Removes the foreign-currency elements from a lira document; other currencies keep
        // whatever the template has.
        if (doc.BelgeParaBirimi == "TRY") {
            for (const char* name : {"cbc:TaxCurrencyCode", "cbc:PricingCurrencyCode",
                                     "cbc:PaymentCurrencyCode", "cbc:PaymentAlternativeCurrencyCode"}) {
                SetChildText(FRoot, name, NsCbc, "");
            }
        }
    }

    WriteLegalMonetaryTotal();
    WritePricingExchangeRate();

    if (doc.Kalemler) {
        for (int i = 0; i < doc.Kalemler->Count(); ++i) {
            AddDocumentLinesXml(doc.Kalemler->Get(i));
        }
    }

    // A document without taxes still fills the header tax total, from an empty list; IsHeader is
    // true and no line is given.
    if (xml::Node taxTotal = FRoot.FindChild("cac:TaxTotal", NsCac)) {
        TVergiler none;
        WriteTaxTotal(taxTotal, doc.Vergiler ? doc.Vergiler.get() : &none, doc.BelgeParaBirimi, nullptr,
                      xml::Node(), true, &doc);
    }

    FillXsltView();

    // These run last because the order references go into the finished root, and the tax-base
    // notes need a cbc:Note that WriteNotes inserted.
    if (IsInvoiceKind()) {
        WriteOrderReferences(FRoot, true);
        WriteTaxBaseNotes();
    }

    return FDom.Xml(doc.iseDocOffLine ? xml::XmlDeclaration::None : xml::XmlDeclaration::Utf8);
}

xml::Node TUBLWriter::TypeCodeElement() const {
    if (xml::Node code = FRoot.FindChild("cbc:InvoiceTypeCode", NsCbc)) {
        return code;
    }
    return FRoot.FindChild("cbc:DespatchAdviceTypeCode", NsCbc);
}

// The first matching case wins: export and passenger invoices lose the element, and public-sector
// invoices get the first company IBAN. A due date after the issue date adds due notes, an internet
// sale writes its payment data, and anything else clears the due date and the instruction.
void TUBLWriter::WritePaymentMeans() {
    TUBLDocument& doc = *FDoc;
    xml::Node means = FRoot.FindChild("cac:PaymentMeans", NsCac);
    if (doc.Senaryo == TFaturaSenaryo::IHRACAT || doc.Senaryo == TFaturaSenaryo::YOLCUBERABERFATURA) {
        if (means) {
            FRoot.Remove(means);
        }
        return;
    }
    if (doc.KamuFaturasi) {
        SetChildText(means, "cbc:PaymentDueDate", NsCbc, "");
        SetChildText(means, "cbc:InstructionNote", NsCbc, "");
        // With no IBAN configured, the empty fields remove the account's ID and currency code.
        const TIban first = doc.SirketIban.IBANLAR.empty() ? TIban{} : doc.SirketIban.IBANLAR.front();
        xml::Node account = means.FindChild("cac:PayeeFinancialAccount", NsCac);
        SetChildText(account, "cbc:ID", NsCbc, first.Iban);
        SetChildText(account, "cbc:CurrencyCode", NsCbc, first.KurKod);
        return;
    }
    // Only date parts are compared, so a due date on the issue day, at any time, falls to the
    // cases below. VadeGun is written as stored, not derived from the two dates.
    if (doc.Vade.DatePart() > doc.Tarih.DatePart()) {
        FNotes.push_back("Vade Tarihi : " + foundation::FormatDateTime("dd.mm.yyyy", doc.Vade));
        FNotes.push_back("Vade Gün : " + std::to_string(doc.VadeGun));
        SetChildText(means, "cbc:PaymentDueDate", NsCbc, IsoDate(doc.Vade));
        SetChildText(means, "cbc:InstructionNote", NsCbc, "Ödeme vadesinde yapılacaktır.");
        return;
    }
    if (doc.InternetSatisi) {
        FNotes.push_back("Bu satış internet üzerinden yapılmıştır.");
        SetChildText(means, "cbc:PaymentMeansCode", NsCbc, std::to_string(doc.OdemeSekli));
        SetChildText(means, "cbc:PaymentDueDate", NsCbc, doc.OdemeTarihi);
        SetChildText(means, "cbc:InstructionNote", NsCbc, doc.OdemeNotu);
        SetChildText(means, "cbc:PaymentChannelCode", NsCbc, doc.OdemeAracisi);
        return;
    }
    SetChildText(means, "cbc:PaymentDueDate", NsCbc, "");
    SetChildText(means, "cbc:InstructionNote", NsCbc, "");
}

void TUBLWriter::WriteProfileAndTypeCodes() {
    TUBLDocument& doc = *FDoc;
    SetChildText(FRoot, "cbc:ProfileID", NsCbc,
                 doc.ProviderName == "FIT_eArsiv" ? std::string("EARSIVFATURA") : SenaryoName(doc.Senaryo));

    std::string sendingWord;
    // Only e-archive documents keep SendingType: ELEKTRONIK when the buyer has a non-blank e-mail,
    // otherwise KAGIT. FIT, EDM and SEN accounts and "PARK_eArsiv" drop the element.
    if (doc.isEArchive) {
        const std::string& account = doc.ProviderName;
        if (Contains(account, "FIT") || Contains(account, "EDM") || Contains(account, "SEN")) {
            SetChildText(FRoot, "cbc:SendingType", NsCbc, "");
        } else {
            const bool email = doc.Alici && !foundation::TrimStr(doc.Alici->EMail).empty();
            sendingWord = email ? "ELEKTRONIK" : "KAGIT";
            if (account == "PARK_eArsiv") {
                SetChildText(FRoot, "cbc:SendingType", NsCbc, "");
                // The word is cleared as well, so the note written below carries none for this
                // account.
                sendingWord.clear();
            } else {
                SetChildText(FRoot, "cbc:SendingType", NsCbc, sendingWord);
            }
        }
    } else {
        SetChildText(FRoot, "cbc:SendingType", NsCbc, "");
    }

    if (doc.DokumanTipi == TDocumentType::dteGrowers) {
        FNotesAnchor = FRoot.FindChild("cbc:IssueTime", NsCbc);
    }
    if (xml::Node code = FRoot.FindChild("cbc:InvoiceTypeCode", NsCbc)) {
        code.SetText(TypeCodeName(doc.Tipi));
    }

    if (doc.isEArchive && IsFinansbank()) {
        // Among the notes, where the schema has them (the template's second child is no place for a note).
        xml::Node code = TypeCodeElement();
        xml::OwnedNode note = FRoot.CreateElement("cbc:Note", NsCbc);
        xml::Node(note.get()).SetText("Gönderim Şekli: " + sendingWord);
        code ? FRoot.InsertAfter(std::move(note), code) : FRoot.InsertAt(1, std::move(note));
    }
}

void TUBLWriter::WriteSignatureAndParties() {
    TUBLDocument& doc = *FDoc;
    const TDocumentType kind = doc.DokumanTipi;
    const bool despatch = kind == TDocumentType::dteDespatch;
    auto removeChild = [this](std::string_view name) {
        if (xml::Node node = FRoot.FindChild(name, NsCac)) {
            FRoot.Remove(node);
        }
    };

    AddSignature(doc.Gonderici.get(), FRoot.FindChild("cac:Signature", NsCac), NsCac);
    if (kind == TDocumentType::dteArchiveInvoice && doc.isEArchive && !IsFinansbank()) {
        AddSendingTypeReference();
    }
    // role is the prefix of the party element name: "Accounting" or "Despatch" for the supplier,
    // then Accounting, Delivery or Buyer for the customer.
    std::string role = "Accounting";
    if (doc.Gonderici) {
        if (despatch) {
            role = "Despatch";
        }
        AddParty(FRoot.FindChild("cac:" + role + "SupplierParty", NsCac), doc.Gonderici.get(), "", kind);
    }
    // Export invoices bill the customs party as an ordinary invoice's accounting customer and put
    // the real buyer in BuyerCustomerParty. They then return early, so none of the removals below
    // touch that element.
    if (doc.isEIhracat) {
        AddParty(FRoot.FindChild("cac:AccountingCustomerParty", NsCac), doc.Gumruk_Mustesarligi.get(), "",
                 TDocumentType::dteInvoice);
        AddSpecialBuyerParty(FRoot.FindChild("cac:BuyerCustomerParty", NsCac), doc.Alici.get());
        AddHeaderAllowances();
        return;
    }
    if (despatch) {
        role = "Delivery";
    }
    // Public-sector invoices write the buyer into AccountingCustomerParty and switch role. The
    // AddParty below then fills BuyerCustomerParty with KamuOYK when there is one, otherwise with
    // the buyer again.
    if (doc.KamuFaturasi) {
        role = "Buyer";
        if (xml::Node accounting = FRoot.FindChild("cac:AccountingCustomerParty", NsCac)) {
            AddParty(accounting, doc.Alici.get(), "", kind);
        }
    }
    // EDM takes no buyer party, except on a public-sector invoice, where the buyer is the public body.
    if (Contains(doc.ProviderName, "EDM") && !doc.KamuFaturasi) {
        removeChild("cac:BuyerCustomerParty");
    }
    // SEN producer receipts need an ext:ExtensionContent, placed under the first ext:UBLExtension
    // or under a new one.
    if (kind == TDocumentType::dteGrowers && Contains(doc.ProviderName, "SEN")) {
        if (xml::Node extensions = FRoot.FindChild("ext:UBLExtensions", NsExt)) {
            xml::Node extension = extensions.FindChild("ext:UBLExtension", NsExt);
            if (!extension) {
                extension = AddUBLNode(extensions, NsExt, "ext:UBLExtension");
            }
            AddUBLNode(extension, NsExt, "ext:ExtensionContent");
        }
    }
    if (role == "Buyer" && doc.KamuOYK && doc.KamuFaturasi) {
        AddParty(FRoot.FindChild("cac:BuyerCustomerParty", NsCac), doc.KamuOYK.get(), "", kind);
    } else {
        AddParty(FRoot.FindChild("cac:" + role + "CustomerParty", NsCac), doc.Alici.get(), "", kind);
    }
    if (!doc.KamuFaturasi && !doc.isEIhracat) {
        removeChild("cac:BuyerCustomerParty");
    }
    AddHeaderAllowances();
    if (despatch) {
        removeChild("cac:BuyerCustomerParty");
        removeChild("cac:SellerSupplierParty");
        removeChild("cac:OriginatorCustomerParty");
        WriteDespatchShipment(FRoot.FindChild("cac:Shipment", NsCac));
    }
}

// Document notes follow the notes collected by earlier steps, then come the return and offline
// markers.
void TUBLWriter::WriteNotes() {
    TUBLDocument& doc = *FDoc;
    for (const std::string& note : doc.Notlar) {
        FNotes.push_back(note);
    }
    if (doc.IrsaliyeTipi == 220) {
        FNotes.push_back("* IADE *");
    }
    if (doc.iseDocOffLine) {
        FNotes.push_back("** OFFL **");
    }
    const std::string& currency = doc.BelgeParaBirimi;
    // For a currency other than TL, TRL and TRY, a rate note is added unless a collected note
    // already holds the marker text. For example, USD at 32.5 gives "Döviz Kuru : 1 USD = 32.50000
    // TL".
    if (currency != "TL" && currency != "TRL" && currency != "TRY") {
        std::string joined;
        for (const std::string& note : FNotes) {
            joined += note + "\r\n";
        }
        if (!Contains(joined, " DÖVİZ KURU : ")) {
            FNotes.push_back("Döviz Kuru : 1 " + currency + " = " + UBLNumber(5, doc.CurrExchange) + " TL");
        }
    }

    // Each note goes right after the same anchor (or to index 0), so it lands before the notes
    // inserted earlier: A, B, C inserted in that order read C, B, A. Blank notes are skipped and
    // the others are trimmed.
    xml::Node anchor = doc.DokumanTipi == TDocumentType::dteGrowers ? FNotesAnchor : TypeCodeElement();
    auto insert = [&](const std::string& text) {
        const std::string trimmed = foundation::TrimStr(text);
        if (trimmed.empty()) {
            return;
        }
        xml::OwnedNode note = FRoot.CreateElement("cbc:Note", NsCbc);
        xml::Node node(note.get());
        node.SetText(trimmed);
        node.SetAttribute("languageID", "tr-TR");
        anchor ? FRoot.InsertAfter(std::move(note), anchor) : FRoot.InsertAt(0, std::move(note));
    };
    // Despatch advices feed the notes backwards and so show them in collected order; other kinds
    // show them reversed.
    if (doc.DokumanTipi == TDocumentType::dteDespatch) {
        for (auto it = FNotes.rbegin(); it != FNotes.rend(); ++it) {
            insert(*it);
        }
    } else {
        for (const std::string& note : FNotes) {
            insert(note);
        }
    }
}

// Runs only for SGK buyers. AccountingCost goes before the line count, or after the type code when
// the template has none. The file-number reference lands at the line count's index plus one, right
// after it, or last when there is no line count.
void TUBLWriter::WriteSgkReference() {
    TUBLDocument& doc = *FDoc;
    if (!doc.Alici || !doc.Alici->SGK) {
        return;
    }
    // The schema puts the accounting cost right before the line count, after the notes.
    xml::Node lineCount = FRoot.FindChild("cbc:LineCountNumeric", NsCbc);
    xml::OwnedNode cost = FRoot.CreateElement("cbc:AccountingCost", NsCbc);
    xml::Node(cost.get()).SetText("MAL_HIZMET");
    if (lineCount) {
        FRoot.InsertBefore(std::move(cost), lineCount);
    } else {
        FRoot.InsertAfter(std::move(cost), TypeCodeElement());
    }

    xml::Node reference = AddUBLNode(FRoot, NsCac, "cac:AdditionalDocumentReference", 1, lineCount);
    SetCbcValue(reference, NsCbc, "cbc:ID", "1234");
    SetCbcValue(reference, NsCbc, "cbc:IssueDate", IsoDate(doc.Tarih));
    SetCbcValue(reference, NsCbc, "cbc:DocumentTypeCode", "DOSYA_NO");
    SetCbcValue(reference, NsCbc, "cbc:DocumentType", doc.Alici->SGKDosyaNo);
    SetCbcValue(reference, NsCbc, "cbc:DocumentDescription", "Harcama Referans No");
}

// Each tax base becomes "Kodu:Matrah" with two decimals, inserted right after the first note, so
// later bases come before earlier ones. For example, code 0015 with base 100 gives "0015:100.00".
// Nothing is written when the root has no note.
void TUBLWriter::WriteTaxBaseNotes() {
    xml::Node first = FRoot.FindChild("cbc:Note", NsCbc);
    if (!first) {
        return;
    }
    for (const TVergi& base : FDoc->Matrahlar) {
        const std::string text = foundation::TrimStr(base.Kodu + ":" + UBLNumber(2, base.Matrah.Value()));
        SetCbcValue(FRoot, NsCbc, "cbc:Note", text, first);
    }
}

xml::Node TUBLWriter::Amount(xml::Node Parent, std::string_view TagName, long double Value, int Decimals) {
    const TAttribute currency("currencyID", CurrencyAttrValue());
    return SetCbcValue(Parent, NsCbc, TagName, UBLNumber(Decimals, Value), xml::Node(), "", &currency);
}

// A new writer is made for each call. Xml is assigned only when Generate returns, so a failure
// leaves it as it was.
void GenerateUBLXml(TUBLDocument* Doc, const std::string& KindWord, std::string& Xml) {
    TUBLWriter writer(Doc, KindWord);
    Xml = writer.Generate();
}

}  // namespace morvant::core
