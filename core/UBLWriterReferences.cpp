/*
 * Writes the reference elements of a UBL document into the tree under FRoot, using values from
 * FDoc: order, despatch, sending-type, customer-invoice and cash-register references. Each method
 * finds an anchor child of FRoot and places its new cac elements relative to it, or after elements
 * the schema puts first, so the children keep schema order. IdAndDate writes the cbc:ID and
 * cbc:IssueDate pair that most of these references share. WriteOrderReferences and
 * WriteDespatchReferences sort FDoc's lists in place before writing, so the stored order of
 * Siparisler and Irsaliyeler changes as a side effect.
 */
#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "core/UBLWriter.h"
#include "foundation/DateUtils.h"
#include "foundation/TextUtils.h"
#include "platform/host/CaseFold.h"

namespace morvant::core {

using foundation::TDocumentType;

namespace {

std::string YearMonthDay(TDateTime value) {
    return foundation::FormatDateTime("yyyy-mm-dd", value);
}

// Inserts `node` after the last child of `root` named one of `before` (the elements the schema puts
// ahead of it), or before the first child when there is none.
xml::Node InsertAfterLastOf(xml::Node root, xml::OwnedNode node,
                            std::initializer_list<std::string_view> before) {
    // Stays null unless a child matches. Matching is on local name only, so the prefix is ignored.
    // The loop walks every child, so the last match wins even when other elements lie between
    // matches.
    xml::Node last;
    for (xml::Node child = root.FirstChild(); child; child = child.NextSibling()) {
        if (std::find(before.begin(), before.end(), child.LocalName()) != before.end()) {
            last = child;
        }
    }
    return last ? root.InsertAfter(std::move(node), last) : root.InsertAt(0, std::move(node));
}

// Used by every reference here except the cash-register one. That method sets ID and IssueDate
// itself from strings that are already formatted.
void IdAndDate(xml::Node reference, const std::string& id, TDateTime date) {
    SetCbcValue(reference, NsCbc, "cbc:ID", id);
    SetCbcValue(reference, NsCbc, "cbc:IssueDate", YearMonthDay(date));
}

}  // namespace

void TUBLWriter::WriteOrderReferences(xml::Node Node, bool InvoiceForm) {
    TUBLDocument& doc = *FDoc;
    // In invoice form the anchor is always LineCountNumeric. Otherwise it is the caller's node,
    // which must be a direct child of FRoot or the check below raises.
    xml::Node anchor = InvoiceForm ? FRoot.FindChild("cbc:LineCountNumeric", NsCbc) : Node;
    // This check runs before the empty-list return, so a template without the anchor raises an
    // error even when there are no orders to write.
    if (!anchor || FRoot.IndexOf(anchor) < 0) {
        RaiseUBLError("Hatalı UBL " + std::string(foundation::DocumentTypeCaptions[doc.DokumanTipi]) +
                      "-govde (ASS1)");
    }
    if (!doc.Siparisler || doc.Siparisler->Count() == 0) {
        return;
    }
    doc.Siparisler->QSort("", TSortType::stAsc);
    // This provider gets no order reference at all, but the list has already been sorted in place
    // above.
    if (doc.ProviderName == "EFB") {
        return;
    }
    if (doc.ProviderName == "EFB_eArsiv") {
        const TUBLSiparis& first = *doc.Siparisler->Get(0);
        // Only the first entry after sorting is written; the other entries are dropped for this
        // provider.
        IdAndDate(AddUBLNode(FRoot, NsCac, "cac:OrderReference", 1, anchor), first.EvrakNo, first.Tarih);
        return;
    }
    if (!InvoiceForm) {
        xml::Node previous = anchor;
        for (int i = 0; i < doc.Siparisler->Count(); ++i) {
            const TUBLSiparis& order = *doc.Siparisler->Get(i);
            // Each reference is positioned against the one written before it rather than the fixed
            // anchor, so the sorted order carries into the tree.
            previous = AddUBLNode(FRoot, NsCac, "cac:OrderReference", 1, previous);
            IdAndDate(previous, order.EvrakNo, order.Tarih);
        }
        return;
    }
    if (doc.DMOInvoice) {
        xml::Node reference = AddUBLNode(FRoot, NsCac, "cac:OrderReference", 1, anchor);
        for (int i = 0; i < doc.Siparisler->Count(); ++i) {
            const TUBLSiparis& order = *doc.Siparisler->Get(i);
            // One OrderReference holds the first entry; every later entry becomes a nested
            // cac:DocumentReference. For example, three entries give one OrderReference with the
            // first's ID and date, plus two DocumentReference children.
            IdAndDate(i == 0 ? reference : AddUBLNode(reference, NsCac, "cac:DocumentReference"),
                      order.EvrakNo, order.Tarih);
        }
        return;
    }
    for (int i = 0; i < doc.Siparisler->Count(); ++i) {
        const TUBLSiparis& order = *doc.Siparisler->Get(i);
        xml::OwnedNode owned = FRoot.CreateElement("cac:AdditionalDocumentReference", NsCac);
        // The handle is taken before owned is moved into the tree, so the element can still be
        // filled after insertion.
        xml::Node reference(owned.get());
        // Before the first additional reference; without one, where the schema puts them: before the
        // signature.
        if (xml::Node first = FRoot.FindChild("cac:AdditionalDocumentReference", NsCac)) {
            // Each later entry lands in front of the earlier ones, so entries sorted as A, B, C
            // appear as C, B, A.
            FRoot.InsertBefore(std::move(owned), first);
        } else if (xml::Node signature = FRoot.FindChild("cac:Signature", NsCac)) {
            FRoot.InsertBefore(std::move(owned), signature);
        } else {
            // Used only when the root has neither additional references nor a signature.
            InsertAfterLastOf(FRoot, std::move(owned),
                              {"LineCountNumeric", "InvoicePeriod", "OrderReference", "BillingReference",
                               "DespatchDocumentReference", "ReceiptDocumentReference",
                               "OriginatorDocumentReference", "ContractDocumentReference"});
        }
        IdAndDate(reference, order.EvrakNo, order.Tarih);
        SetCbcValue(reference, NsCbc, "cbc:DocumentType", "ORDERREFERENCE");
    }
}

void TUBLWriter::WriteDespatchReferences() {
    TUBLDocument& doc = *FDoc;
    xml::Node anchor = FRoot.FindChild("cbc:LineCountNumeric", NsCbc);
    if (!anchor) {
        RaiseUBLError("Hatalı UBL Fatura.govde (AI1)");
    }
    // The position is computed once. Every insert goes to the same index, which pushes earlier
    // references down. Sorted [A, B] therefore ends up as B, A directly after LineCountNumeric.
    const auto position = static_cast<std::size_t>(FRoot.IndexOf(anchor) + 1);
    auto insert = [&](const std::string& id, TDateTime date) {
        xml::Node reference =
            FRoot.InsertAt(position, FRoot.CreateElement("cac:DespatchDocumentReference", NsCac));
        IdAndDate(reference, id, date);
    };
    if (doc.Irsaliyeler && doc.Irsaliyeler->Count() > 0) {
        doc.Irsaliyeler->QSort("", TSortType::stAsc);
        for (int i = 0; i < doc.Irsaliyeler->Count(); ++i) {
            insert(doc.Irsaliyeler->Get(i)->IrsaliyeNo, doc.Irsaliyeler->Get(i)->Tarih);
        }
    } else if (doc.DMOInvoice) {
        // With no Irsaliyeler, a DMO invoice references its own number and date. Without either,
        // nothing is written.
        insert(doc.No, doc.Tarih);
    }
}

void TUBLWriter::AddSendingTypeReference() {
    TUBLDocument& doc = *FDoc;
    xml::Node reference = FRoot.InsertBefore(FRoot.CreateElement("cac:AdditionalDocumentReference", NsCac),
                                             FRoot.FindChild("cac:Signature", NsCac));
    // The count is taken after the new element is inserted. The ID is that count plus one, so a
    // count of 2 gives ID "3".
    const int count = CountNamedSiblings(FRoot, "AdditionalDocumentReference", NsCac);
    IdAndDate(reference, std::to_string(count + 1), doc.Tarih);
    // The match is a case-insensitive substring test on the provider name. These providers get
    // only a DocumentTypeCode and no DocumentType.
    if (platform::host::AsciiUpper(doc.ProviderName).find("FIT") != std::string::npos) {
        SetCbcValue(reference, NsCbc, "cbc:DocumentTypeCode", "EREPSENDT");
        return;
    }
    // A missing Alici or a blank or whitespace-only EMail selects "KAGIT".
    const bool email = doc.Alici && !foundation::TrimStr(doc.Alici->EMail).empty();
    SetCbcValue(reference, NsCbc, "cbc:DocumentTypeCode", "SendingType");
    SetCbcValue(reference, NsCbc, "cbc:DocumentType", email ? "ELEKTRONIK" : "KAGIT");
}

void TUBLWriter::AddCustomerInvoiceReference() {
    TUBLDocument& doc = *FDoc;
    xml::Node reference = FRoot.InsertBefore(FRoot.CreateElement("cac:AdditionalDocumentReference", NsCac),
                                             FRoot.FindChild("cac:Signature", NsCac));
    IdAndDate(reference, doc.No, doc.Tarih);
    SetCbcValue(reference, NsCbc, "cbc:DocumentTypeCode", "CUST_INV_ID");
}

void TUBLWriter::WriteCashRegisterReference() {
    TUBLDocument& doc = *FDoc;
    // Only e-archive documents that have YazarKasaBilgisi get this reference. It is called at the
    // end of WriteLegalMonetaryTotal.
    if (!doc.isEArchive || !doc.YazarKasaBilgisi) {
        return;
    }
    const TCashRegisterInfo& info = *doc.YazarKasaBilgisi;
    // Billing references stand after the order reference and before the despatch references.
    xml::Node billing = InsertAfterLastOf(
        FRoot, FRoot.CreateElement("cac:BillingReference", NsCac),
        {"LineCountNumeric", "BuyerReference", "InvoicePeriod", "OrderReference", "BillingReference"});
    xml::Node reference = AddUBLNode(billing, NsCac, "cac:AdditionalDocumentReference");
    SetCbcValue(reference, NsCbc, "cbc:ID", info.Id);
    // IssueDate and StartDate are written as the strings given in info, not through YearMonthDay.
    SetCbcValue(reference, NsCbc, "cbc:IssueDate", info.IssueDate);
    SetCbcValue(reference, NsCbc, "cbc:DocumentTypeCode", "OKCBF");
    // GİB accepts an OKCBF reference only as a cash-register information slip.
    SetCbcValue(reference, NsCbc, "cbc:DocumentType", "OKCBilgiFisi");
    SetCbcValue(reference, NsCbc, "cbc:DocumentDescription", info.DocumentDescription);
    xml::Node external =
        AddUBLNode(AddUBLNode(reference, NsCac, "cac:Attachment"), NsCac, "cac:ExternalReference");
    SetCbcValue(external, NsCbc, "cbc:URI", info.URI);
    xml::Node period = AddUBLNode(reference, NsCac, "cac:ValidityPeriod");
    SetCbcValue(period, NsCbc, "cbc:StartDate", info.StartDate);
    SetCbcValue(period, NsCbc, "cbc:StartTime", info.StartTime);
    // The end date and time are fixed values, whatever info holds.
    SetCbcValue(period, NsCbc, "cbc:EndDate", "0001-01-01");
    SetCbcValue(period, NsCbc, "cbc:EndTime", "00:00:00");
    SetCbcValue(AddUBLNode(reference, NsCac, "cac:IssuerParty"), NsCbc, "cbc:EndpointID", info.EndpointID);
}

}  // namespace morvant::core
