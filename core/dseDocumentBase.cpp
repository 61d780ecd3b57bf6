#include "core/dseDocumentBase.h"

#include <exception>

#include "core/ueDocumentProvider.h"
#include "foundation/FileUtils.h"
#include "foundation/LogFile.h"
#include "foundation/SqlLib.h"

namespace morvant::core {

using platform::db::FieldType;

TdataModuleDocument::TdataModuleDocument(platform::db::Connection* Connection) {
    CreateQueries(Connection != nullptr ? Connection : foundation::DefaultConnection());
    CreateMemoryTables();
}

// The account copy is freed here, where its class is complete.
TdataModuleDocument::~TdataModuleDocument() = default;

void TdataModuleDocument::CreateQueries(platform::db::Connection* Connection) {
    for (TupQuery* query : {&qryBaslik, &qryDetay_, &qryAct, &qryCompany, &qryGlbAdres, &qryUnit,
                            &qryGetBirimCevrim, &qryBagliIrsaliye, &qryBagliSiparisler, &qryTemp}) {
        query->SetConnection(Connection);
    }
    qryCompany.SetSQL("SELECT * FROM COMPANY WHERE COMPANYID = :CID");
    qryGlbAdres.SetSQL(
        "SELECT * FROM GLBADDRESS WHERE GLBADDRESSID = :GAID\r\n"
        "AND CARDID =:GACTID\r\n"
        "AND COMPANYID = :GCOMPID");
    qryUnit.SetSQL("SELECT UNITCODE FROM STOCKUNIT WHERE COMPANYID = :CID AND UNITID = :UID");
    qryGetBirimCevrim.SetSQL(
        "DECLARE\r\n"
        "  @COMPANYID INT,\r\n"
        "  @STOCKID INT \r\n"
        "\r\n"
        "SELECT @COMPANYID = :COMPANYID, @STOCKID = :STOCKID\r\n"
        "\r\n"
        "SELECT 0 ITEMNO, UNITID FROM STOCK\r\n"
        "WHERE COMPANYID=@COMPANYID\r\n"
        "AND STOCKID = @STOCKID  \r\n"
        "UNION ALL\r\n"
        "SELECT TOP 2 ITEMNO, UNITID FROM VE_STOCKUNITS\r\n"
        "WHERE COMPANYID=@COMPANYID\r\n"
        "AND STOCKID = @STOCKID  \r\n"
        "ORDER BY 1");
    qryBagliIrsaliye.SetSQL(
        "DECLARE \r\n"
        " @_CompID INT,\r\n"
        " @_Period INT,\r\n"
        " @_RootID INT,\r\n"
        " @_Root INT\r\n"
        "\r\n"
        "SELECT \r\n"
        " @_CompID = :CID,\r\n"
        " @_Period  = :CPID,\r\n"
        " @_Root = :ROOT,\r\n"
        " @_RootID = :ROOTID\r\n"
        "\r\n"
        "SELECT DISTINCT B.RECEIPTNO, B.TRANSDATE,\r\n"
        "B.TRANSTYPE,B.RECEIPTID,B.DOCUMENTNO\r\n"
        "FROM DELIVERYTRANS A, DELIVERY B\r\n"
        "WHERE A.COMPANYID = B.COMPANYID\r\n"
        "AND A.CPERIODID = B.CPERIODID\r\n"
        "AND A.RECEIPTID = B.RECEIPTID\r\n"
        "AND  A.COMPANYID = @_CompID\r\n"
        "AND  A.CPERIODID  =  @_Period\r\n"
        "AND A.ROOT = @_Root\r\n"
        "AND A.ROOTID = @_RootID");
    // The orders the document was made from: directly, or through the despatch advices made from it.
    qryBagliSiparisler.SetSQL(
        "DECLARE\r\n"
        " @_CompID INT,\r\n"
        " @_Period INT,\r\n"
        " @_RootID INT,\r\n"
        " @_Root INT\r\n"
        "\r\n"
        "SELECT\r\n"
        " @_CompID = :CID,\r\n"
        " @_Period  = :CPID,\r\n"
        " @_RootID = :ROOTID,\r\n"
        " @_Root = :ROOT\r\n"
        "\r\n"
        " SELECT DISTINCT B.DOCUMENTNO,'Sipariş' AS YERI, B.TRANSDATE\r\n"
        "FROM ORDERSTRANS A, ORDERS B\r\n"
        "WHERE A.COMPANYID = B.COMPANYID\r\n"
        "AND A.CPERIODID = B.CPERIODID\r\n"
        "AND A.RECEIPTID = B.RECEIPTID\r\n"
        "AND  A.COMPANYID = @_CompID\r\n"
        "AND  A.CPERIODID  = @_Period\r\n"
        "AND A.ROOT = @_Root\r\n"
        "AND A.ROOTID = @_RootID\r\n"
        "UNION ALL\r\n"
        "SELECT DISTINCT B.DOCUMENTNO,'Sipariş' AS YERI, B.TRANSDATE\r\n"
        "FROM ORDERSTRANS A, ORDERS B\r\n"
        "WHERE A.COMPANYID = B.COMPANYID\r\n"
        "AND A.CPERIODID = B.CPERIODID\r\n"
        "AND A.RECEIPTID = B.RECEIPTID\r\n"
        "AND  A.COMPANYID = @_CompID\r\n"
        "AND  A.CPERIODID  = @_Period\r\n"
        "AND A.ROOT IN\r\n"
        "(\r\n"
        "SELECT   B.TRANSTYPE\r\n"
        "FROM DELIVERYTRANS A, DELIVERY B\r\n"
        "WHERE A.COMPANYID = B.COMPANYID\r\n"
        "AND A.CPERIODID = B.CPERIODID\r\n"
        "AND A.RECEIPTID = B.RECEIPTID\r\n"
        "AND  A.COMPANYID = @_CompID\r\n"
        "AND  A.CPERIODID  =@_Period\r\n"
        "AND A.ROOT = @_Root\r\n"
        "AND A.ROOTID = @_RootID\r\n"
        ")\r\n"
        "AND A.ROOTID IN (SELECT   B.RECEIPTID\r\n"
        "FROM DELIVERYTRANS A, DELIVERY B\r\n"
        "WHERE A.COMPANYID = B.COMPANYID\r\n"
        "AND A.CPERIODID = B.CPERIODID\r\n"
        "AND A.RECEIPTID = B.RECEIPTID\r\n"
        "AND  A.COMPANYID = @_CompID\r\n"
        "AND  A.CPERIODID  =@_Period\r\n"
        "AND A.ROOT = @_Root\r\n"
        "AND A.ROOTID = @_RootID\r\n"
        ")\r\n"
        "\r\n"
        "\r\n");
}

void TdataModuleDocument::CreateMemoryTables() {
    tmpSatirKdv.AddFieldDef("VAT", FieldType::Float);
    tmpSatirKdv.AddFieldDef("VATTOTAL", FieldType::Float);

    tmpSatirOTV.AddFieldDef("TAXPRIVATE", FieldType::Float);
    tmpSatirOTV.AddFieldDef("TAXPRIVATETOTAL", FieldType::Float);
    tmpSatirOTV.AddFieldDef("TYPECODE", FieldType::WideString, 20);
    tmpSatirOTV.AddFieldDef("DESCRIPTION", FieldType::WideString, 200);

    tmpSatirTevkifat.AddFieldDef("TAKEUPPERCENT", FieldType::Float);
    tmpSatirTevkifat.AddFieldDef("TAKEUPTOTAL", FieldType::Float);

    tmpGIBAdresList.AddFieldDef("rowno", FieldType::Integer);
    tmpGIBAdresList.AddFieldDef("etiket", FieldType::WideString, 50);
    tmpGIBAdresList.AddFieldDef("kamuKurulusu", FieldType::Boolean);
    tmpGIBAdresList.AddFieldDef("kayitZamani", FieldType::WideString, 20);
    tmpGIBAdresList.AddFieldDef("unvan", FieldType::WideString, 50);
    tmpGIBAdresList.AddFieldDef("vergiTcKimlikNo", FieldType::WideString, 20);
    tmpGIBAdresList.AddFieldDef("subeli", FieldType::Boolean);
    tmpGIBAdresList.AddFieldDef("Sec", FieldType::Boolean);
    tmpGIBAdresList.AddFieldDef("iseDesPatch", FieldType::Boolean);
    tmpGIBAdresList.BeforePost = [this](platform::db::DataSet& table) { GIBAdresListBeforePost(table); };
    tmpGIBAdresList.AfterPost = [this](platform::db::DataSet& table) { GIBAdresListAfterPost(table); };
}

// ---- virtual operations

void TdataModuleDocument::SetProviderAyarlar(const tEProvider* aProvider, const std::string& pSirketKodu) {
    if (!pSirketKodu.empty()) {
        fSirketKodu = pSirketKodu;
    }
    if (aProvider == nullptr || aProvider->Provider.empty()) {
        return;
    }
    // One copy for the module's life: a later account overwrites it instead of adding another.
    if (!fProvider) {
        fProvider = std::make_unique<tEProvider>(std::string());
    }
    fProvider->Assign(aProvider);
}

std::string TdataModuleDocument::SendeDocumentData(int ReceiptID, const std::string& MusteriTCKVVN,
                                                   const std::string& MusteriAlias,
                                                   const std::string& FaturaSenaryo,
                                                   TDocumentType DocumentType, bool iseDocOffLine) {
    return MakeDocumentQuery(ReceiptID, MusteriTCKVVN, MusteriAlias, FaturaSenaryo, iseDocOffLine,
                             DocumentType);
}

std::string TdataModuleDocument::SendEArchiveData(int ReceiptID, const std::string& FaturaSenaryo,
                                                  bool iseDocOffLine, const std::string& /*UseExistsETTN*/,
                                                  TDocumentType DocumentType) {
    return MakeDocumentQuery(ReceiptID, {}, {}, FaturaSenaryo, iseDocOffLine, DocumentType);
}

platform::db::DataSet* TdataModuleDocument::GetCustomerByVN(const std::string& /*VN*/,
                                                            TDocumentsType /*ForDocuments*/,
                                                            TComponent* /*dmBase*/) {
    return nullptr;
}

void TdataModuleDocument::ShowPdf(const std::string& /*_PdfFileName*/, int /*RECEIPTID*/,
                                  TDocumentType /*DocumentType*/) {}

// ---- properties

void TdataModuleDocument::SetProvider(std::unique_ptr<tEProvider> Value) {
    fProvider = std::move(Value);
}

tEProvider* TdataModuleDocument::ProviderEArsiv() const {
    return fProviderEArsiv != nullptr ? fProviderEArsiv : fProvider.get();
}

std::string TdataModuleDocument::sSaticiACTID() const {
    return fSaticiACTID < 0 ? std::string() : std::to_string(fSaticiACTID);
}

std::string TdataModuleDocument::LogoCOMPANY_64() {
    try {
        return foundation::EncodeBase64Lines(qryCompany.FieldByName("COMPANYLOGO").AsString());
    } catch (const std::exception& e) {
        foundation::LogToFile(std::string("GetLogo_COMPANY :") + e.what());
        return {};
    }
}

// ---- operations an adapter provides

void TdataModuleDocument::Abstract(const char* Operation) const {
    throw EAbstractError("Abstract Error: " + ClassName() + "." + Operation);
}

int TdataModuleDocument::LoadEkleBelge(const std::string&, TComponent*) {
    Abstract("LoadEkleBelge");
}

void TdataModuleDocument::UBLToXML(const std::string&, const std::string&) {
    Abstract("UBLToXML");
}

int TdataModuleDocument::GetEArchiveInvoicesByDate(platform::db::DateTime, platform::db::DateTime) {
    Abstract("GetEArchiveInvoicesByDate");
}

int TdataModuleDocument::GetGidenPDF(const std::string&, const std::string&) {
    Abstract("GetGidenPDF");
}

std::string TdataModuleDocument::GetGidenInvoice(const std::string&, const std::string&) {
    Abstract("GetGidenInvoice");
}

// ---- operations no integrator's service is used for: the answers the adapters share

platform::db::DataSet* TdataModuleDocument::GetKullaniciListesi(const std::string&, const std::string&, bool,
                                                                TDocumentsType, TComponent*) {
    return nullptr;
}

int TdataModuleDocument::GetAvailableDocsByDate(platform::db::DateTime, platform::db::DateTime, TComponent*) {
    return -767;
}

std::string TdataModuleDocument::GetEArchiveInvoicePDF(const std::string&, const std::string&,
                                                       const std::string&, const std::string&) {
    return {};
}

std::string TdataModuleDocument::SendInvoiceAsEmail(const std::string&, const std::string&,
                                                    const std::string&, const std::string&) {
    return {};
}

std::string TdataModuleDocument::CheckeDocumentState(int, TDocumentType, bool) {
    return {};
}

std::string TdataModuleDocument::CheckEArchiveInvoiceState(int, bool) {
    return {};
}

std::string TdataModuleDocument::AcceptDocument(const std::string&, const std::string&, TDocumentType,
                                                TdataModuleDocument*) {
    return {};
}

int TdataModuleDocument::GetPDF(const std::string&, const std::string&, const std::string&, TDocumentType,
                                TComponent*) {
    return -1;
}

std::string TdataModuleDocument::GeteDocument(const std::string&, const std::string&, platform::db::DateTime,
                                              platform::db::DateTime, TComponent*) {
    return {};
}

std::string TdataModuleDocument::RejectDocument(const std::string&, const std::string&, const std::string&,
                                                const std::string&, const std::string&, TDocumentType,
                                                TdataModuleDocument*) {
    return {};
}

}  // namespace morvant::core
