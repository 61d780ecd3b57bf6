/*
 * Prepares the reading of one document. Under a single read transaction it opens the header and
 * lines, decides where the document's XML is kept and sets the receiver's tax number and e-mail.
 * The receiver comes from the header's receiver fields when they are filled, and from the linked
 * account otherwise. DetectProFileID derives profile-related values from a dataset field, and
 * IrsaliyeSiparisReQuery opens the despatch and order links.
 */
#include <stdexcept>

#include "core/DocumentFolders.h"
#include "core/ServiceErrors.h"
#include "core/dseDocumentBase.h"
#include "foundation/CompanyContext.h"
#include "foundation/ServerProgramPath.h"
#include "foundation/SgkTaxNumber.h"
#include "platform/host/CaseFold.h"

// Reading one document: its header and item rows, the receiver, the path of its XML file, and the despatch
// advices and orders linked to it.
namespace morvant::core {

using foundation::TDocumentType;

namespace {

std::string FieldAsText(const platform::db::DataSet& table, const char* field) {
    return table.FieldByName(field).AsString();
}

}  // namespace

// An empty scenario reads nothing and returns an empty text; otherwise the header is left open in
// fQueries and "ok" is returned. The receipt id is kept in fReceiptID for dump file names.
std::string TdataModuleDocument::MakeDocumentQuery(int _ReceiptId, const std::string& /*MusteriTCKVVN*/,
                                                   const std::string& /*MusteriAlias*/,
                                                   const std::string& FaturaSenaryo, bool iseDocOffLine,
                                                   TDocumentType DocumentType) {
    if (FaturaSenaryo.empty()) {
        return {};
    }
    fReceiptID = _ReceiptId;
    // The header, its lines and the receiver as of one moment, read under one lock.
    const platform::db::ReadTransaction reads(DBConnection());
    // Line taxes kept from a previous document are cleared before the new receipt is opened.
    fQueries.ResetLineTaxes();
    fQueries.OpenReceipt(DocumentType, _ReceiptId);
    const std::string receipt = std::to_string(_ReceiptId);
    const platform::db::DataSet& header = fQueries.Header();

    // Documents prepared offline keep their XML apart, except despatch advices and producer receipts.
    const bool offlineFolder = iseDocOffLine && (fDocumentType == TDocumentType::dteArchiveInvoice ||
                                                 DocumentType == TDocumentType::dteInvoice);
    eDocumentXmlFile = foundation::ServerProgramPath + (offlineFolder ? XmlOutOffLineDir : XmlOutDir) + "/" +
                       std::string(foundation::DocumentFilePrefixes[DocumentType]) + receipt + ".xml";

    // Both flags are reset first, so a grower receipt or a header without a receiver never keeps
    // the values from an earlier document.
    fManualReceiver.Archive = false;
    fManualReceiver.Invoice = false;
    if (DocumentType != TDocumentType::dteGrowers) {
        const std::string name = FieldAsText(header, "RECEIVER_NAME");
        const std::string taxNo = FieldAsText(header, "RECEIVER_TAXNO");
        const std::string alias = FieldAsText(header, "RECEIVER_GIBINVTAG");
        // A header receiver counts only with both name and tax number set. Without an alias it is
        // an e-archive receiver; with one it is an e-invoice receiver.
        fManualReceiver.Archive = !name.empty() && !taxNo.empty() && alias.empty();
        fManualReceiver.Invoice = !name.empty() && !taxNo.empty() && !alias.empty();
    }
    if (fManualReceiver.Archive || fManualReceiver.Invoice) {
        AliciVKN = FieldAsText(header, "RECEIVER_TAXNO");
        AliciePosta = FieldAsText(header, "RECEIVER_EMAIL");
    } else {
        fQueries.OpenAct(header.FieldByName("ACTID").AsInteger());
        const platform::db::DataSet& act = fQueries.Act();
        AliciVKN = FieldAsText(act, "TAXNO");
        if (AliciVKN.empty()) {
            AliciVKN = FieldAsText(act, "TCNO");
        }
        if (AliciVKN.empty()) {
            AliciVKN = "???";
        }
        AliciePosta = FieldAsText(act, "EMAIL");
    }
    return "ok";
}

void TdataModuleDocument::IrsaliyeSiparisReQuery(TDocumentType DocumentType) {
    fQueries.OpenLinks(DocumentType);
}

// An inactive dataset gives an empty variant. Field names are compared upper-cased, and a field
// not listed below also gives an empty variant.
platform::db::Variant TdataModuleDocument::DetectProFileID(platform::db::DataSet& DataSet,
                                                           const std::string& FieldName) {
    if (!DataSet.Active()) {
        return {};
    }
    const std::string name = platform::host::AsciiUpper(FieldName);
    if (platform::db::Field* field = DataSet.FindField(name)) {
        // An EINVTYPE of 2 means the commercial profile; any other value means the basic profile.
        if (name == "EINVTYPE") {
            return std::string(field->AsInteger() == 2 ? "TICARIFATURA" : "TEMELFATURA");
        }
        if (name == "ISGOVINVOICE") {
            return std::string(field->AsBoolean() ? "KAMU" : "");
        }
        if (name == "RECEIPTTYPE") {
            // An export receipt type: the INVEXPORT flag of the company's receipt type.
            std::string receiptType = field->AsString();
            // An empty receipt type is looked up as "0". The result is a boolean that is true only
            // when the company's document type exists and is flagged INVEXPORT.
            if (receiptType.empty()) {
                receiptType.push_back('0');
            }
            TupQuery receiptTypes("qryReceiptType", this);
            receiptTypes.SetConnection(DBConnection());
            receiptTypes.SetSQL(
                "SELECT INVEXPORT FROM DOCUMENTTYPE WHERE COMPANYID = :CID AND DOCUMENTTYPEID = "
                ":RECEIPTTYPE");
            receiptTypes.ParamByName("CID").SetAsInteger(foundation::CurrentCompanyID);
            receiptTypes.ParamByName("RECEIPTTYPE").SetAsString(receiptType);
            receiptTypes.Open();
            const bool isExport =
                !receiptTypes.IsEmpty() && receiptTypes.FieldByName("INVEXPORT").AsBoolean();
            return isExport;
        }
        return {};
    }
    // When no field has this name but the name contains the SGK tax number, the part before the
    // first ';' decides. It must equal that number exactly for the basic profile; otherwise the
    // result is empty text.
    if (name.find(foundation::SgkTaxNumber) != std::string::npos) {
        const std::string head = name.substr(0, name.find(';'));
        return std::string(head == foundation::SgkTaxNumber ? "TEMELFATURA" : "");
    }
    return {};
}

}  // namespace morvant::core
