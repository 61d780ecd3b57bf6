#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/dseDocumentBase.h"
#include "integrators/finansbank/FB_connectorServices.h"
#include "platform/xml/XmlDocument.h"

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

    std::string SendeDocumentData(int ReceiptID, const std::string& MusteriTCKVVN,
                                  const std::string& MusteriAlias, const std::string& FaturaSenaryo,
                                  TDocumentType DocumentType, bool iseDocOffLine) override;
    std::string SendEArchiveData(int ReceiptID, const std::string& FaturaTipi, bool iseDocOffLine,
                                 const std::string& UseExistsETTN, TDocumentType DocumentType) override;

    // Operations FINANSBANK's services are not used for answer the base's fixed values, but these answers of
    // their own; sending by e-mail and rejecting are not offered at all (the base's "Abstract Error").
    int GetAvailableDocsByDate(platform::db::DateTime BasTarih, platform::db::DateTime BitTarih,
                               core::TComponent* Sender) override;
    std::string CheckEArchiveInvoiceState(int ReceiptID, bool strBoolValue) override;
    int GetGidenPDF(const std::string& VUUID, const std::string& FileName) override;
    std::string GetGidenInvoice(const std::string& oid, const std::string& FileName) override;
    std::string SendInvoiceAsEmail(const std::string& ticket, const std::string& Sender,
                                   const std::string& receiver, const std::string& uuid) override;
    std::string RejectDocument(const std::string& VUUID, const std::string& Sebep, const std::string& AliciPK,
                               const std::string& aliciVKN, const std::string& DocNo,
                               TDocumentType DocumentType, core::TdataModuleDocument* Module) override;

    // Lines 1 to 14 of the envelope: declaration, namespaces and the WS-Security header.
    void WriteSecurityHeader(const std::string& UserName, const std::string& Password,
                             std::vector<std::string>& Lines) const;
    // The body of the module's kind and the envelope's end.
    void WriteRequestBody(const std::string& Hash, const std::string& DocumentNo, const std::string& TaxNo,
                          const std::string& CompanyCode, const std::string& Base64,
                          std::vector<std::string>& Lines) const;

    // Puts the hand-written request in place of the proxy's; the proxy saves it (secrets masked).
    void HTTPRIO1BeforeExecute(const std::string& MethodName, std::string& SOAPRequest);
    // Keeps the answer's bytes; the proxy saves them (secrets masked).
    void HTTPRIO1AfterExecute(const std::string& MethodName, std::string& SOAPResponse);

    std::shared_ptr<platform::soap::THTTPRIO> HTTPRIO1();
    ConnectorService GetConnectorServicePort(const std::string& Address);
    EarsivWebService GetEarsivWebServicePort(const std::string& Address);

    std::string ResStream;
    std::vector<std::string> reqLines;

  private:
    // UseExistsETTN: the UUID the document keeps (an offline preparation's), or empty.
    std::string Send(int ReceiptID, const std::string& Scenario, bool Archive,
                     const std::string& UseExistsETTN);
    std::string ReadInvoiceAnswer(int ReceiptID);
    std::string ReadArchiveAnswer(int ReceiptID);
    // The answer's bytes as a document; one that cannot be parsed is an empty one.
    platform::xml::Document ParsedAnswer() const;
    // An answer that leaves open whether the integrator took the document: marked, logged, its text.
    std::string Unclear(const std::string& Reason, const char* LogPrefix);
    // A fault the integrator answered with, read from the answer's bytes: a refusal with its text, logged.
    std::string Refused(const std::string& Said, const char* LogPrefix);
    // Writes an accepted document's identifiers; an offline document's "OFFL" goes with them.
    void WriteAccepted(int ReceiptID, std::vector<TAnswerColumn> Columns);

    std::shared_ptr<platform::soap::THTTPRIO> rio_;
    bool requestWritten_ = false;  // the current call got past the service description
};

// Text for an XML element's content or an attribute value in double quotes.
std::string XmlEscaped(const std::string& Text);
// Text for a JSON string's content.
std::string JsonEscaped(const std::string& Text);

}  // namespace morvant::integrators::finansbank
