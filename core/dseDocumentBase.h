#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DocumentModelBuilder.h"
#include "core/DocumentQueries.h"
#include "core/GibAliasList.h"
#include "core/IncomingDocument.h"
#include "core/SendRecord.h"
#include "core/UBLContractDocument.h"
#include "core/UBLContractTypes.h"
#include "core/eDocumentIntf.h"
#include "foundation/LogSecrets.h"
#include "foundation/upMemoryData.h"
#include "foundation/upQuery.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/db/Variant.h"
#include "platform/soap/THTTPRIO.h"

// The base of every integrator adapter: it owns the queries and in-memory tables with which one document is
// read from the database, the per-document state that the adapters read after it has worked, and the
// account the module sends for. The adapters override its operations and call the base versions first.
namespace morvant::core {

using foundation::TupMemoryData;
using foundation::TupQuery;

// A call of an operation that the module's adapter does not provide.
class EAbstractError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

class TdataModuleDocument : public TComponent,
                            public foundation::TQueryOwner,
                            public TDocumentOwner,
                            public IeDocumentIntf {
  public:
    // Builds the module's queries on the connection (none: the service's connection) and its in-memory tables
    // with their columns.
    explicit TdataModuleDocument(platform::db::Connection* Connection);
    ~TdataModuleDocument() override;
    TdataModuleDocument(const TdataModuleDocument&) = delete;
    TdataModuleDocument& operator=(const TdataModuleDocument&) = delete;

    // The adapter's class name ("TdmDTP"); the registry and the UBL writer know a module by it.
    std::string ClassName() const override = 0;

    // ---- virtual operations, in slot order
    // Keeps a non-empty company code; copies an account that has a code into the module's own account.
    void SetProviderAyarlar(const tEProvider* aProvider, const std::string& pSirketKodu) override;
    // Reads the document (MakeDocumentQuery): "ok", or empty text for an empty scenario.
    std::string SendeDocumentData(int ReceiptID, const std::string& MusteriTCKVVN,
                                  const std::string& MusteriAlias, const std::string& FaturaSenaryo,
                                  TDocumentType DocumentType, bool iseDocOffLine) override;
    // The same without receiver number and alias; UseExistsETTN is the adapters' business.
    std::string SendEArchiveData(int ReceiptID, const std::string& FaturaSenaryo, bool iseDocOffLine,
                                 const std::string& UseExistsETTN, TDocumentType DocumentType) override;
    platform::db::DataSet* GetCustomerByVN(const std::string& VN, TDocumentsType ForDocuments,
                                           TComponent* dmBase) override;
    void ShowPdf(const std::string& _PdfFileName, int RECEIPTID, TDocumentType DocumentType) override;
    int UBLDocumentReader(const std::string& UBLFile, TDocumentType DocumentType) override;
    ByteArray GenerateEfaturaZIP_Data(int _ReceiptId, const std::string& _faturaSenaryo,
                                      const std::string& MusteriAlias, bool iseDocOffLine,
                                      const std::string& UseExistsETTN, TDocumentType DocumentType) override;
    std::string GenerateEfaturaBase64_Data(int _ReceiptId, const std::string& _faturaSenaryo,
                                           const std::string& MusteriAlias) override;
    ByteArray GenerateEDocumentByte_Data(int _ReceiptId, const std::string& _faturaSenaryo,
                                         const std::string& MusteriAlias, TDocumentType DocumentType,
                                         bool iseDocOffLine, const std::string& UseExistsETTN) override;
    ByteArray GenerateEDocumentByte_Data(int _ReceiptId, const std::string& _faturaSenaryo,
                                         const std::string& MusteriAlias, TDocumentType DocumentType,
                                         bool iseDocOffLine, const char* UseExistsETTN) override;
    std::string eMsgAnalysis(const std::string& eMsg, const RErrMsg& ErrMsg, bool isReplaceErr) override;

    // ---- operations an adapter provides; the base raises EAbstractError
    virtual int LoadEkleBelge(const std::string& FileName, TComponent* Sender);
    virtual void UBLToXML(const std::string& UBLFileName, const std::string& XMLFileName);
    virtual int GetEArchiveInvoicesByDate(platform::db::DateTime BasTarih, platform::db::DateTime BitTarih);
    virtual int GetGidenPDF(const std::string& VUUID, const std::string& FileName);
    virtual std::string GetGidenInvoice(const std::string& oid, const std::string& FileName);

    // ---- operations no integrator's service is used for. The base gives the answer the adapters share: no
    // user list, -767 available documents, PDF -1, empty text for the rest; an adapter overrides only an
    // answer of its own.
    virtual platform::db::DataSet* GetKullaniciListesi(const std::string& VN, const std::string& StartDateStr,
                                                       bool ReLoad, TDocumentsType ForDocuments,
                                                       TComponent* dmBase);
    virtual int GetAvailableDocsByDate(platform::db::DateTime BasTarih, platform::db::DateTime BitTarih,
                                       TComponent* Sender);
    virtual std::string GetEArchiveInvoicePDF(const std::string& VUUID, const std::string& FileName,
                                              const std::string& InvType, const std::string& InvDirection);
    virtual std::string SendInvoiceAsEmail(const std::string& ticket, const std::string& Sender,
                                           const std::string& receiver, const std::string& uuid);
    virtual std::string CheckeDocumentState(int ReceiptID, TDocumentType DocumentType, bool strBoolValue);
    virtual std::string CheckEArchiveInvoiceState(int ReceiptID, bool strBoolValue);
    virtual std::string AcceptDocument(const std::string& VUUID, const std::string& DocNo,
                                       TDocumentType DocumentType, TdataModuleDocument* Module);
    virtual int GetPDF(const std::string& VUUID, const std::string& FileName, const std::string& Type,
                       TDocumentType DocumentType, TComponent* ThisModule);
    virtual std::string GeteDocument(const std::string& VUUID, const std::string& FileName,
                                     platform::db::DateTime FromDate, platform::db::DateTime ToDate,
                                     TComponent* Sender);
    virtual std::string RejectDocument(const std::string& VUUID, const std::string& Sebep,
                                       const std::string& AliciPK, const std::string& aliciVKN,
                                       const std::string& DocNo, TDocumentType DocumentType,
                                       TdataModuleDocument* Module);

    // ---- reading one document
    // Opens the header and item rows of the receipt, sets the XML file path and the receiver data. "ok" after
    // the document was read; empty text for an empty scenario, and then nothing changes. A receipt without a
    // header row raises. MusteriTCKVVN and MusteriAlias are not used.
    std::string MakeDocumentQuery(int _ReceiptId, const std::string& MusteriTCKVVN,
                                  const std::string& MusteriAlias, const std::string& FaturaSenaryo,
                                  bool iseDocOffLine, TDocumentType DocumentType);
    // Re-opens, for the header row MakeDocumentQuery read, the despatch advices made from the document
    // (invoice kinds only; for another kind they stay as they were) and the orders it was made from, directly
    // or through those despatch advices. Without a header row it raises.
    void IrsaliyeSiparisReQuery(TDocumentType DocumentType);
    // A column of the document's header row as text, or its date; empty (or no date) when the row has no
    // such column or it is NULL.
    std::string HeaderText(const std::string& Column) const;
    platform::db::DateTime HeaderDate(const std::string& Column) const;
    // The connection the module reads and writes on; none once it is gone.
    platform::db::Connection* DBConnection() const { return fQueries.Connection(); }

    // ---- a received document
    // The tables UBLDocumentReader filled (its seller row stamped with sSaticiACTID).
    TIncomingDocument& IncomingDocument() { return fIncoming; }
    // The receiver's GİB aliases.
    TGibAliasList& GIBAdresList() { return fAliasList; }

    // ---- writing an integrator's answer back
    // Runs one statement that writes what the integrator answered for ReceiptID (document number, UUIDs,
    // status) into the document tables: the system's SQL dialect, values as :NAME parameters or quoted
    // literals. When the database cannot take it now (lost connection, replaced file, full disk) the
    // statement is kept durably and written before this account sends again; the send loop then does not
    // count the document as sent until it is written. The rows it changed, or nothing when it was kept. A
    // wrong statement raises.
    // RowUuid is the UUID the statement writes into the GUID column of the document's kind, empty when it
    // writes none: the row of an accepted document is read back for it (RowUuid()), whatever the SQL says.
    std::optional<std::int64_t> WriteBackAnswer(
        int ReceiptID, const std::string& Sql,
        const std::vector<std::pair<std::string, platform::db::Variant>>& Params, const std::string& RowUuid);
    // An identifier the answer gave for the invoice row. A blank optional one is left out, so an answer
    // without it erases nothing stored.
    struct TAnswerColumn {
        std::string Column;
        std::string Value;
        bool Optional = false;
    };
    // WriteBackAnswer with "UPDATE INVOICE SET <column> = :<column>, ... WHERE <company and period> AND
    // RECEIPTID = :RID"; the value of the column named as the GUID column of the document's kind is its
    // RowUuid.
    std::optional<std::int64_t> WriteBackInvoiceAnswer(int ReceiptID,
                                                       const std::vector<TAnswerColumn>& Columns);

    // ---- the send a document is on
    // The send loop names the row before it hands the module a document, and drops it afterwards. While it is
    // named, the document's build keeps durably, before any request can carry it, the record that it is on
    // its way under the UUID just built (the write-back journal's BeginSending): a process that ends before
    // the outcome is written leaves the row with that UUID and an unclear outcome, never to be sent under
    // another.
    void BeginSendRecord(TSendRecord Record);
    void EndSendRecord();
    // The UUID the named document was built with for this send; empty before its build.
    const std::string& SentUUID() const { return fSentUUID; }
    // The UUID the adapter's write-back of this send last wrote into the row's GUID column (WriteBackAnswer);
    // empty when it wrote none.
    const std::string& RowUuid() const { return fRowUuid; }
    // The request that carried the document went out, but its answer does not say whether the integrator took
    // it (accepted without identifiers, an empty or unreadable answer, a time-out or lost connection after
    // sending). Reason names the doubt; the send loop then keeps the UUID on the row and does not send it
    // again. The adapters say so where their answer leaves the doubt.
    void SetAnswerUnclear(const std::string& Reason);
    // The doubt of the current send; empty when its outcome was clear (sent, refused, never sent).
    const std::string& AnswerUnclear() const { return fAnswerUnclear; }
    // Whether a failure of the call that carried the document leaves that doubt (see
    // platform::soap::MayHaveBeenCarriedOut); when it does, it is noted with the failure's text.
    bool NoteSendFailure(const std::exception& Error);
    // Test mode (/NOSEND on the command line): no request that carries a document may leave.
    static bool TestMode();

    // ---- SOAP client set-up
    // Sets up the caller's client (or a new one) for the account's service: proxy, addresses, request dump,
    // time-outs. The EDM family gets the client back for its invoice and despatch ports; everything else
    // gets none (a client of the caller's stays set up in place).
    std::shared_ptr<platform::soap::THTTPRIO> GeteDocLink(
        foundation::TISoap ISoap, TDocumentType DocumentType,
        std::shared_ptr<platform::soap::THTTPRIO> HTTPRIO = nullptr);
    // Saves the request about to be sent under XmlOutDir, secrets masked; the request is not changed.
    void RequestDumpBeforeExecute(const std::string& MethodName, const std::string& Request);
    // The request files GeteDocLink attaches: MethodName_FileTag_Before_ReceiptID.xml under XmlOutDir
    // (in the current folder when XmlOutDir cannot be made); no answer files. An answer file an adapter adds
    // that cannot be written is logged as an error, and the answer is read all the same.
    platform::soap::ExchangeFiles RequestFiles();
    // Such a file for stage "_Before_" or "_After_".
    std::string ExchangeFileName(const std::string& MethodName, const char* Stage) const;
    // The secrets no saved file, log line or status text shows: the passwords of the module's accounts, every
    // login result (ticket, token, session id, credential) the module has handed to its integrator or
    // received from it in its life, the cached ones it took included, and the login results the process has
    // received for any account that logs in as one of the module's users (the most recent
    // foundation::LoginSecretsPerAccount of each).
    std::vector<std::string> ExchangeSecrets() const;
    // Their table, built again only when they change.
    std::shared_ptr<const platform::soap::KnownSecrets> SecretTable() const;
    // The text with every spelling of those secrets masked, as the saved files mask them.
    std::string WithoutSecrets(const std::string& Text) const;

    // "TICARIFATURA"/"TEMELFATURA" for EINVTYPE, "KAMU" for ISGOVINVOICE, whether the receipt type is an
    // export type for RECEIPTTYPE; unassigned when the set is closed or has no such field.
    platform::db::Variant DetectProFileID(platform::db::DataSet& DataSet, const std::string& FieldName);

    // ---- properties
    bool isUseManualAddreArch() const { return fManualReceiver.Archive; }
    void SetisUseManualAddreArch(bool Value) { fManualReceiver.Archive = Value; }
    bool isUseManualAddreInv() const { return fManualReceiver.Invoice; }
    void SetisUseManualAddreInv(bool Value) { fManualReceiver.Invoice = Value; }
    // The module's own copy of its account; none before the first SetProviderAyarlar with an account.
    tEProvider* Provider() const { return fProvider.get(); }
    // Hands the module another account of its own (none clears it).
    void SetProvider(std::unique_ptr<tEProvider> Value);
    // A separate e-archive account when one was given, otherwise Provider.
    tEProvider* ProviderEArsiv() const;
    // The e-archive account stays its giver's; the module never frees it.
    void SetProviderEArsiv(tEProvider* Value) { fProviderEArsiv = Value; }
    const std::string& SirketKodu() const { return fSirketKodu; }
    void SetSirketKodu(const std::string& Value) { fSirketKodu = Value; }
    std::int32_t SaticiACTID() const { return fSaticiACTID; }
    void SetSaticiACTID(std::int32_t Value) { fSaticiACTID = Value; }
    // Empty while no seller party is known (negative), otherwise its decimal text.
    std::string sSaticiACTID() const;
    // The numeric currency code of the current company (its CURRCODE as GLBCURR knows it); "TRL" when it has
    // none, GLBCURR does not know it or the database cannot answer (then logged).
    std::string DefaultCurrency() const;
    // The kind of the document being sent.
    TDocumentType MethodClass() const { return fDocumentType; }
    void SetMethodClass(TDocumentType Value) { fDocumentType = Value; }
    // The receipt being sent.
    std::int32_t CurrentReceiptID() const { return fReceiptID; }
    void SetCurrentReceiptID(std::int32_t Value) { fReceiptID = Value; }
    TUBLDocument* UBLDocument() const { return fUBLDocument; }
    void SetUBLDocument(TUBLDocument* Value) { fUBLDocument = Value; }
    // The current company's logo (COMPANYLOGO of qryCompany's row) as Base64 with CR LF after 76 characters;
    // empty when there is none or it cannot be read.
    std::string LogoCOMPANY_64();
    // The program's own logo, the one a document's view shows for the revenue administration's, as Base64.
    const std::string& LogoGIB_64() const;
    const std::string& ReturnErrorCode() const { return FRetError; }
    void SetReturnErrorCode(const std::string& Value) { FRetError = Value; }
    const std::string& ReturnMessage() const { return FRetMessage; }
    void SetReturnMessage(const std::string& Value) { FRetMessage = Value; }

    // ---- per-document state
    foundation::TeDocDirection DocDirection = foundation::TeDocDirection::edocIn;
    std::string FileTag;  // placed in request-file names; each adapter sets it
    std::string _BeforeExecFileName = "before_Execute_.xml";
    std::string _AfterExecFileName = "eBelgeKullaniciBilgisi_.xml";
    std::string eDocumentXmlFile;  // full path of the document's XML file
    // The account's connection settings; each adapter copies them from Provider.
    std::string WSUrl;
    std::string WSCorporateCode;
    std::string CompanyName;
    std::string WSTempCode;
    std::string WSUserName;
    std::string WSPassword;
    std::string WSTokenURL;
    std::string WSGULURL;
    std::string UID;        // UUID (ETTN) of the document last built
    std::string ReceiptNo;  // kept by adapters
    std::string HashMD5;    // MD5 of the last package
    std::string AliciVKN;   // receiver's tax or identity number, "???" when the party has neither
    std::string AliciePosta;

    // Longer than any ticket, token or session id an integrator hands out (they are a few hundred bytes): a
    // log-in result over it is a failed log-in, never a secret to mask.
    static constexpr std::size_t MaxLoginResultSize = 16 * 1024;

  protected:
    // A login result (or a credential derived from the password) that the account's texts must not show from
    // now on, nor, for as long as the process runs, those of the accounts of the same user; empty text is
    // ignored.
    void KnowSecret(const std::string& Secret);
    // Empty when Result can be a log-in result; otherwise the text of the failed log-in, logged.
    std::string LoginResultRefusal(const std::string& Result, const std::string& Integrator) const;

    // Raises EAbstractError "Abstract Error: <ClassName>.<Operation>": the module does not offer the
    // operation.
    [[noreturn]] void Abstract(const char* Operation) const;

    // The rows of the document being read, for the module's own steps.
    TDocumentQueries& Queries() { return fQueries; }

    // What GenerateEfaturaBase64_Data gives, the document built under UseExistsETTN when that is given (the
    // UUID an offline preparation stored, which the document keeps), else under the one its row holds.
    std::string EfaturaBase64Under(int ReceiptId, const std::string& Scenario,
                                   const std::string& UseExistsETTN);

    TDocumentType fDocumentType = TDocumentType::dteInvoice;
    std::int32_t fReceiptID = 0;
    TManualReceiver fManualReceiver;
    std::int32_t fSaticiACTID = -1;
    tEProvider* fProviderEArsiv = nullptr;
    std::unique_ptr<tEProvider> fProvider;
    std::string fSirketKodu;
    std::string FRetError;
    std::string FRetMessage;
    TUBLDocument* fUBLDocument = nullptr;
    TDocumentQueries fQueries;
    TIncomingDocument fIncoming;
    TGibAliasList fAliasList;
    std::optional<TSendRecord> fSendRecord;
    std::string fSentUUID;
    std::string fRowUuid;
    std::string fAnswerUnclear;

  private:
    std::vector<std::string> fLoginSecrets;
    // The users the module's accounts log in as.
    std::vector<std::string> UserNames() const;
    // SecretTable and what it was built from.
    mutable std::shared_ptr<const platform::soap::KnownSecrets> fSecretTable;
    mutable std::vector<std::string> fSecretTableOf;
    // Masks the lines this module's thread logs while it lives; made last, so it goes first.
    foundation::TLogSecrets fLogSecrets{[this] { return SecretTable(); }};

    void RecordOutgoing(bool iseDocOffLine);
    // Builds the document that MakeDocumentQuery opened into UBL-TR XML, saves it in the kind's output folder
    // and returns the text; empty text (and a warning) for an unknown scenario. Failures raise; the model is
    // released in every case.
    std::string MakeDocumentUBL(int ReceiptID, const std::string& FaturaSenaryo, bool iseDocOffLine,
                                const std::string& UseExistsETTN, TDocumentType DocumentType);
};

}  // namespace morvant::core
