#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/dseDocumentBase.h"
#include "integrators/finansbank/FB_connectorServices.h"

// The adapter of FINANSBANK accounts: e-invoices through the connector service's belgeGonderExt, e-archive
// invoices through the e-archive service's faturaOlustur. The envelope is written here, with the account's
// credentials in a WS-Security user-name token; the answer is read from its raw bytes.
namespace morvant::integrators::finansbank {

using foundation::TDocumentType;

// The connector's service description when the account names none.
inline const std::string kFbDefaultConnectorWsdl =
    "https://efatura.uut.cs.com.tr/connector/ws/connectorService?wsdl";

class TdmFINANSBANK : public core::TdataModuleDocument {
  public:
    explicit TdmFINANSBANK(platform::db::Connection* Connection);

    std::string ClassName() const override { return "TdmFINANSBANK"; }

    void SetProviderAyarlar(const core::tEProvider* aProvider, const std::string& pSirketKodu) override;
    std::string SendeDocumentData(int ReceiptID, const std::string& MusteriTCKVVN,
                                  const std::string& MusteriAlias, const std::string& FaturaSenaryo,
                                  TDocumentType DocumentType, bool iseDocOffLine) override;
    std::string SendEArchiveData(int ReceiptID, const std::string& FaturaTipi, bool iseDocOffLine,
                                 const std::string& UseExistsETTN, TDocumentType DocumentType) override;
    platform::db::DataSet* GetCustomerByVN(const std::string& VN, foundation::TDocumentsType ForDocuments,
                                           core::TComponent* dmBase) override;

    // Operations FINANSBANK's services are not used for answer fixed values.
    int LoadEkleBelge(const std::string& FileName, core::TComponent* Sender) override;
    platform::db::DataSet* GetKullaniciListesi(const std::string& VN, const std::string& StartDateStr,
                                               bool ReLoad, foundation::TDocumentsType ForDocuments,
                                               core::TComponent* dmBase) override;
    int GetAvailableDocsByDate(platform::db::DateTime BasTarih, platform::db::DateTime BitTarih,
                               core::TComponent* Sender) override;
    std::string GetEArchiveInvoicePDF(const std::string& VUUID, const std::string& FileName,
                                      const std::string& InvType, const std::string& InvDirection) override;
    std::string CheckeDocumentState(int ReceiptID, TDocumentType DocumentType, bool strBoolValue) override;
    std::string CheckEArchiveInvoiceState(int ReceiptID, bool strBoolValue) override;
    std::string AcceptDocument(const std::string& VUUID, const std::string& DocNo, TDocumentType DocumentType,
                               core::TdataModuleDocument* Module) override;
    int GetPDF(const std::string& VUUID, const std::string& FileName, const std::string& Type,
               TDocumentType DocumentType, core::TComponent* ThisModule) override;
    int GetGidenPDF(const std::string& VUUID, const std::string& FileName) override;
    std::string GeteDocument(const std::string& VUUID, const std::string& FileName,
                             platform::db::DateTime FromDate, platform::db::DateTime ToDate,
                             core::TComponent* Sender) override;
    std::string GetGidenInvoice(const std::string& oid, const std::string& FileName) override;

    // Lines 1 to 14 of the envelope: declaration, namespaces and the WS-Security header.
    void WriteSecurityHeader(const std::string& UserName, const std::string& Password,
                             std::vector<std::string>& Lines) const;
    // The body of the module's kind and the envelope's end.
    void WriteRequestBody(const std::string& Hash, const std::string& DocumentNo, const std::string& TaxNo,
                          const std::string& CompanyCode, const std::string& Base64,
                          std::vector<std::string>& Lines) const;

    // Puts the hand-written request in place of the proxy's and saves it (password masked).
    void HTTPRIO1BeforeExecute(const std::string& MethodName, std::string& SOAPRequest);
    // Keeps the answer's bytes and saves them.
    void HTTPRIO1AfterExecute(const std::string& MethodName, std::string& SOAPResponse);

    std::shared_ptr<platform::soap::THTTPRIO> HTTPRIO1();
    ConnectorService GetConnectorServicePort(const std::string& Address);
    EarsivWebService GetEarsivWebServicePort(const std::string& Address);

    std::string ResStream;
    std::vector<std::string> reqLines;

  private:
    std::string Send(int ReceiptID, const std::string& Scenario, bool Archive);
    std::string ReadInvoiceAnswer(int ReceiptID);
    std::string ReadArchiveAnswer(int ReceiptID);

    std::shared_ptr<platform::soap::THTTPRIO> rio_;
};

// Text for an XML element's content or an attribute value in double quotes.
std::string XmlEscaped(const std::string& Text);
// Text for a JSON string's content.
std::string JsonEscaped(const std::string& Text);

}  // namespace morvant::integrators::finansbank
