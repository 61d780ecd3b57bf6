/*
 * Base data module for the document adapters. It holds the company code, one owned copy of the
 * provider account and the header queries. Sends delegate to MakeDocumentQuery and incoming reads
 * go to fIncoming; header fields are read from the current header data set. Operations an adapter
 * must supply go through Abstract, which throws, while operations shared by all adapters answer
 * with nullptr, an empty string or a fixed code.
 */
#include "core/dseDocumentBase.h"

#include <exception>

#include "core/UBLXsltView.h"
#include "core/ueDocumentProvider.h"
#include "foundation/CompanyContext.h"
#include "foundation/FileUtils.h"
#include "foundation/LogFile.h"
#include "foundation/SqlLib.h"
#include "foundation/TextUtils.h"

namespace morvant::core {

using platform::db::FieldType;

// With no connection given, the module's queries use the default connection.
TdataModuleDocument::TdataModuleDocument(platform::db::Connection* Connection)
    : fQueries(this, Connection != nullptr ? Connection : foundation::DefaultConnection()) {}

// The account copy is freed here, where its class is complete.
TdataModuleDocument::~TdataModuleDocument() = default;

// ---- virtual operations

void TdataModuleDocument::SetProviderAyarlar(const tEProvider* aProvider, const std::string& pSirketKodu) {
    // An empty code keeps the company code set earlier.
    if (!pSirketKodu.empty()) {
        fSirketKodu = pSirketKodu;
    }
    // A null account or one without a Provider leaves the stored account as it was.
    if (aProvider == nullptr || aProvider->Provider.empty()) {
        return;
    }
    // One copy for the module's life: a later account overwrites it instead of adding another.
    if (!fProvider) {
        fProvider = std::make_unique<tEProvider>(std::string());
    }
    // Assign copies into the module's own object, so the caller keeps ownership of aProvider.
    fProvider->Assign(aProvider);
}

std::string TdataModuleDocument::SendeDocumentData(int ReceiptID, const std::string& MusteriTCKVVN,
                                                   const std::string& MusteriAlias,
                                                   const std::string& FaturaSenaryo,
                                                   TDocumentType DocumentType, bool iseDocOffLine) {
    // The two send paths share one query builder. Note that iseDocOffLine comes before
    // DocumentType in its parameter order.
    return MakeDocumentQuery(ReceiptID, MusteriTCKVVN, MusteriAlias, FaturaSenaryo, iseDocOffLine,
                             DocumentType);
}

std::string TdataModuleDocument::SendEArchiveData(int ReceiptID, const std::string& FaturaSenaryo,
                                                  bool iseDocOffLine, const std::string& /*UseExistsETTN*/,
                                                  TDocumentType DocumentType) {
    // An e-archive send passes an empty customer tax number and alias.
    return MakeDocumentQuery(ReceiptID, {}, {}, FaturaSenaryo, iseDocOffLine, DocumentType);
}

platform::db::DataSet* TdataModuleDocument::GetCustomerByVN(const std::string& /*VN*/,
                                                            TDocumentsType /*ForDocuments*/,
                                                            TComponent* /*dmBase*/) {
    return nullptr;
}

int TdataModuleDocument::UBLDocumentReader(const std::string& UBLFile, TDocumentType DocumentType) {
    // The seller account is passed as text, empty when the id is negative (unset).
    return fIncoming.Read(UBLFile, DocumentType, sSaticiACTID());
}

void TdataModuleDocument::ShowPdf(const std::string& /*_PdfFileName*/, int /*RECEIPTID*/,
                                  TDocumentType /*DocumentType*/) {}

// ---- properties

void TdataModuleDocument::SetProvider(std::unique_ptr<tEProvider> Value) {
    fProvider = std::move(Value);
}

tEProvider* TdataModuleDocument::ProviderEArsiv() const {
    // Without a separate e-archive account, the general account is used.
    return fProviderEArsiv != nullptr ? fProviderEArsiv : fProvider.get();
}

std::string TdataModuleDocument::sSaticiACTID() const {
    return fSaticiACTID < 0 ? std::string() : std::to_string(fSaticiACTID);
}

std::string TdataModuleDocument::DefaultCurrency() const {
    std::string unicode;
    try {
        // Both queries use the module's connection. A missing company currency skips the second
        // query.
        const std::string code = foundation::GetSqlValue(
            "SELECT CURRCODE FROM COMPANY WHERE COMPANYID=" + std::to_string(foundation::CurrentCompanyID),
            DBConnection());
        if (!code.empty()) {
            unicode = foundation::GetSqlValue(
                "SELECT UNICODE FROM GLBCURR WHERE CURRCODE=" + foundation::QuotedText(code), DBConnection());
        }
    } catch (const std::exception& e) {
        // Any failure in either query is logged rather than passed on, and the fallback below
        // applies.
        foundation::Log(std::string("DefaultCurrency : ") + e.what(), 1);
    }
    // "TRL" is returned both after a failure and when no code was found.
    return unicode.empty() ? "TRL" : unicode;
}

const std::string& TdataModuleDocument::LogoGIB_64() const {
    // The same cached logo text the view stylesheet uses.
    return ViewLogoBase64();
}

std::string TdataModuleDocument::LogoCOMPANY_64() {
    return fQueries.CompanyLogoBase64();
}

std::string TdataModuleDocument::HeaderText(const std::string& Column) const {
    const platform::db::Field* field = fQueries.Header().FindField(Column);
    // An absent column and a NULL value both give empty text.
    return field == nullptr || field->IsNull() ? std::string() : field->AsString();
}

platform::db::DateTime TdataModuleDocument::HeaderDate(const std::string& Column) const {
    const platform::db::Field* field = fQueries.Header().FindField(Column);
    return field == nullptr || field->IsNull() ? platform::db::DateTime() : field->AsDateTime();
}

// ---- operations an adapter provides

void TdataModuleDocument::Abstract(const char* Operation) const {
    // Throws every time, so none of the operations below that call it ever returns a value.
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
    // The count operation is not supported here and returns -767 as its result.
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
    // Without an adapter no PDF is fetched, and -1 is returned.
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
