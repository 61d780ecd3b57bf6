#include <stdexcept>

#include "core/DocumentFolders.h"
#include "core/ServiceErrors.h"
#include "core/dseDocumentBase.h"
#include "foundation/CompanyContext.h"
#include "foundation/ServerProgramPath.h"
#include "foundation/SgkTaxNumber.h"

// Reading one document: its header and item rows, the receiver, the path of its XML file, and the despatch
// advices and orders linked to it.
namespace morvant::core {

using foundation::TDocumentType;

namespace {

void Reopen(TupQuery& query, std::string sql) {
    query.Close();
    query.SetSQL(std::move(sql));
    query.Open();
}

std::string Text(const platform::db::DataSet& table, const char* field) {
    return table.FieldByName(field).AsString();
}

// Letters a to z only: a field name must not change with the host's language.
std::string AsciiUpper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

}  // namespace

std::string TdataModuleDocument::MakeDocumentQuery(int _ReceiptId, const std::string& /*MusteriTCKVVN*/,
                                                   const std::string& /*MusteriAlias*/,
                                                   const std::string& FaturaSenaryo, bool iseDocOffLine,
                                                   TDocumentType DocumentType) {
    if (FaturaSenaryo.empty()) {
        return {};
    }
    fReceiptID = _ReceiptId;
    for (TupMemoryData* table : {&tmpSatirKdv, &tmpSatirOTV, &tmpSatirTevkifat}) {
        table->CloseOpen();
    }

    const std::string view(foundation::DocumentViewNames[DocumentType]);
    const std::string receipt = std::to_string(_ReceiptId);
    Reopen(qryBaslik,
           "SELECT A.*,(SELECT CUSTOMERCODE FROM ACT WHERE ACTID=A.ACTID AND COMPANYID=A.COMPANYID) AS "
           "CUSTOMERCODE,B.NOTES, B.NOTES2 FROM " +
               view + " A LEFT OUTER JOIN NOTES B ON " +
               "A.COMPANYID = B.COMPANYID AND A.NOTEID = B.NOTESID WHERE " +
               foundation::GetCompanyFilter("A") + " AND A.RECEIPTID = " + receipt);
    // Every later step reads the header row: a receipt that is not in the view stops here, by name.
    if (qryBaslik.IsEmpty()) {
        throw std::runtime_error(GetServiceErrorText(11) + " : " + view + " RECEIPTID = " + receipt);
    }
    Reopen(qryDetay_,
           "SELECT SI.*, CASE WHEN QTYSELECT = 2 THEN (SELECT UNITNAME FROM VE_STOCKUNITS WHERE "
           "STOCKID=SI.STOCKID AND ITEMNO=1 AND COMPANYID=SI.COMPANYID) WHEN QTYSELECT = 3 THEN (SELECT "
           "UNITNAME "
           "FROM VE_STOCKUNITS WHERE STOCKID=SI.STOCKID AND ITEMNO=2 AND COMPANYID=SI.COMPANYID) ELSE "
           "SI.UNITIDNAME END UNITNAME2 FROM " +
               view + "ITEM SI " + "WHERE " + foundation::GetCompanyFilter("SI") +
               " AND SI.RECEIPTID = " + receipt);

    // Documents prepared offline keep their XML apart, except despatch advices and producer receipts.
    const bool offlineFolder = iseDocOffLine && (fDocumentType == TDocumentType::dteArchiveInvoice ||
                                                 DocumentType == TDocumentType::dteInvoice);
    eDocumentXmlFile = foundation::ServerProgramPath + (offlineFolder ? XmlOutOffLineDir : XmlOutDir) + "/" +
                       std::string(foundation::DocumentFilePrefixes[DocumentType]) + receipt + ".xml";

    fisUseManualAddreArch = false;
    fisUseManualAddreInv = false;
    if (DocumentType != TDocumentType::dteGrowers) {
        const std::string name = Text(qryBaslik, "RECEIVER_NAME");
        const std::string taxNo = Text(qryBaslik, "RECEIVER_TAXNO");
        const std::string alias = Text(qryBaslik, "RECEIVER_GIBINVTAG");
        fisUseManualAddreArch = !name.empty() && !taxNo.empty() && alias.empty();
        fisUseManualAddreInv = !name.empty() && !taxNo.empty() && !alias.empty();
    }
    if (fisUseManualAddreArch || fisUseManualAddreInv) {
        AliciVKN = Text(qryBaslik, "RECEIVER_TAXNO");
        AliciePosta = Text(qryBaslik, "RECEIVER_EMAIL");
    } else {
        Reopen(qryAct, "SELECT * FROM ACT WHERE COMPANYID = " + std::to_string(foundation::CurrentCompanyID) +
                           " AND ACTID = " + std::to_string(qryBaslik.FieldByName("ACTID").AsInteger()));
        AliciVKN = Text(qryAct, "TAXNO");
        if (AliciVKN.empty()) {
            AliciVKN = Text(qryAct, "TCNO");
        }
        if (AliciVKN.empty()) {
            AliciVKN = "???";
        }
        AliciePosta = Text(qryAct, "EMAIL");
    }
    return "ok";
}

void TdataModuleDocument::IrsaliyeSiparisReQuery(TDocumentType DocumentType) {
    const int transType = qryBaslik.FieldByName("TRANSTYPE").AsInteger();
    const int receiptId = qryBaslik.FieldByName("RECEIPTID").AsInteger();
    const auto open = [&](TupQuery& query) {
        query.ParamByName("CID").SetAsInteger(foundation::CurrentCompanyID);
        query.ParamByName("CPID").SetAsInteger(foundation::CurrentPeriodID);
        query.ParamByName("ROOT").SetAsInteger(transType);
        query.ParamByName("ROOTID").SetAsInteger(receiptId);
        if (query.Active()) {
            query.Requery();
        } else {
            query.Open();
        }
    };
    if (DocumentType == TDocumentType::dteInvoice || DocumentType == TDocumentType::dteArchiveInvoice) {
        open(qryBagliIrsaliye);
    }
    open(qryBagliSiparisler);
}

platform::db::Variant TdataModuleDocument::DetectProFileID(platform::db::DataSet& DataSet,
                                                           const std::string& FieldName) {
    if (!DataSet.Active()) {
        return {};
    }
    const std::string name = AsciiUpper(FieldName);
    if (platform::db::Field* field = DataSet.FindField(name)) {
        if (name == "EINVTYPE") {
            return std::string(field->AsInteger() == 2 ? "TICARIFATURA" : "TEMELFATURA");
        }
        if (name == "ISGOVINVOICE") {
            return std::string(field->AsBoolean() ? "KAMU" : "");
        }
        if (name == "RECEIPTTYPE") {
            // An export receipt type: the INVEXPORT flag of the company's receipt type.
            std::string receiptType = field->AsString();
            if (receiptType.empty()) {
                receiptType = "0";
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
    if (name.find(foundation::SgkTaxNumber) != std::string::npos) {
        const std::string head = name.substr(0, name.find(';'));
        return std::string(head == foundation::SgkTaxNumber ? "TEMELFATURA" : "");
    }
    return {};
}

}  // namespace morvant::core
