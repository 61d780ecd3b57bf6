/*
 * Packages a built UBL document for sending: as raw bytes, as a ZIP of the saved XML, or as Base64
 * of the BOM-prefixed XML. The ZIP and Base64 forms also record the MD5 of what goes out in
 * HashMD5. It also prepares the SOAP link and the exchange-file hooks, whose request dumps are
 * masked by a cached table of known secrets. That table is built from the configured passwords,
 * login secrets learned at run time and secrets remembered for the same users. eMsgAnalysis
 * rewrites an EDM-family "sent before" error into the form kept for the document's kind.
 */
#include <Poco/MD5Engine.h>
#include <Poco/Zip/Compress.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "core/DocumentFolders.h"
#include "core/dseDocumentBase.h"
#include "core/ueDocumentProvider.h"
#include "foundation/FileUtils.h"
#include "foundation/LogFile.h"
#include "foundation/LoginSecrets.h"
#include "foundation/ServerProgramPath.h"
#include "foundation/WriteBackJournal.h"
#include "foundation/uProxySettings.h"
#include "platform/host/AtomicFile.h"
#include "platform/host/CaseFold.h"
#include "platform/soap/KnownSecrets.h"

// Packaging a built document for the integrators (bytes, ZIP, Base64), the SOAP client set-up with its
// request dump, and the analysis of "sent before" replies.
namespace morvant::core {

using foundation::TDocumentType;

namespace {

// Texts of a reply that the document was sent before, per kind; only e-invoices have one.
const foundation::ByDocumentType<std::string_view> ResendErrorFormats{
    {"UUID=%s ID=%s için Daha önce gönderdiğiniz bir {%s}yı tekrar göndermeye çalıştınız", "", "", ""}};

// Replaces each "%s" in order with the next value and substitutes an empty text once the values
// run out. Everything else is copied, braces included, so "ID=%s {%s}" with {"7","x"} gives "ID=7
// {x}".
std::string FormatParts(std::string_view format, const std::vector<std::string>& values) {
    std::string result;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's') {
            result += next < values.size() ? values[next] : std::string();
            ++next;
            ++i;
        } else {
            result += format[i];
        }
    }
    return result;
}

// The whole file or, when it cannot be written, the earlier one unchanged; flushed as SaveXmlLines.
void WriteBytes(const std::string& fileName, std::string_view bytes) {
    try {
        platform::host::ReplaceFileAtomically(fileName, bytes, foundation::DeferredFileOptions());
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("Dosya yazılamadı: ") + e.what());
    }
}

// Returns the MD5 of the bytes as 32 hex digits.
std::string Md5Hex(std::string_view bytes) {
    Poco::MD5Engine md5;
    md5.update(bytes.data(), bytes.size());
    return Poco::DigestEngine::digestToHex(md5.digest());
}

// Prefixes "is" to the provider name, or to its part up to and including the first underscore, and
// compares the result with "ISEDM" ignoring ASCII case. So "edm" gives "isedm" and matches. A null
// provider never matches.
bool IsEDMFamily(const tEProvider* provider) {
    if (provider == nullptr) {
        return false;
    }
    const std::string& name = provider->Provider;
    const std::size_t underscore = name.find('_');
    const std::string family =
        "is" + (underscore == std::string::npos ? name : name.substr(0, underscore + 1));
    return platform::host::EqualsIgnoringAsciiCase(family, "ISEDM");
}

}  // namespace

ByteArray TdataModuleDocument::GenerateEDocumentByte_Data(int _ReceiptId, const std::string& _faturaSenaryo,
                                                          const std::string& /*MusteriAlias*/,
                                                          TDocumentType DocumentType, bool iseDocOffLine,
                                                          const std::string& UseExistsETTN) {
    // The document is built even when it is prepared offline, so its side effects happen, but no
    // bytes are returned in that case.
    const std::string xml =
        MakeDocumentUBL(_ReceiptId, _faturaSenaryo, iseDocOffLine, UseExistsETTN, DocumentType);
    if (iseDocOffLine) {
        return {};
    }
    return ByteArray(xml.begin(), xml.end());
}

ByteArray TdataModuleDocument::GenerateEDocumentByte_Data(int _ReceiptId, const std::string& _faturaSenaryo,
                                                          const std::string& MusteriAlias,
                                                          TDocumentType DocumentType, bool iseDocOffLine,
                                                          const char* UseExistsETTN) {
    // A null ETTN becomes empty, and longer ones are cut to 255 bytes before the string overload
    // is called.
    std::string ettn = UseExistsETTN != nullptr ? std::string(UseExistsETTN) : std::string();
    if (ettn.size() > 255) {
        ettn.resize(255);
    }
    return GenerateEDocumentByte_Data(_ReceiptId, _faturaSenaryo, MusteriAlias, DocumentType, iseDocOffLine,
                                      ettn);
}

ByteArray TdataModuleDocument::GenerateEfaturaZIP_Data(int _ReceiptId, const std::string& _faturaSenaryo,
                                                       const std::string& /*MusteriAlias*/,
                                                       bool iseDocOffLine, const std::string& UseExistsETTN,
                                                       TDocumentType DocumentType) {
    const std::string xml =
        MakeDocumentUBL(_ReceiptId, _faturaSenaryo, iseDocOffLine, UseExistsETTN, DocumentType);
    // No document, no package: an empty archive must never travel as one.
    if (xml.empty()) {
        return {};
    }
    // The XML must be on disk before the archive is built, because addFile reads the entry from
    // this path. The entry is stored under the plain name UID.xml.
    const std::string xmlFile = foundation::ServerProgramPath + XmlOutDir + "/" + UID + ".xml";
    WriteBytes(xmlFile, xml);
    const std::string zipFile = foundation::ServerProgramPath + DataOutDir + "/" + UID + ".zip";
    std::string zip;
    {
        // Built in memory, then written whole.
        std::ostringstream archive;
        Poco::Zip::Compress compress(archive, true);
        compress.addFile(Poco::Path(xmlFile), Poco::Path(UID + ".xml"), Poco::Zip::ZipCommon::CM_DEFLATE,
                         Poco::Zip::ZipCommon::CL_NORMAL);
        compress.close();
        zip = std::move(archive).str();
    }
    WriteBytes(zipFile, zip);
    // The bytes written are the bytes sent; the file is not read back for them.
    HashMD5 = Md5Hex(zip);
    return ByteArray(zip.begin(), zip.end());
}

std::string TdataModuleDocument::GenerateEfaturaBase64_Data(int _ReceiptId, const std::string& _faturaSenaryo,
                                                            const std::string& /*MusteriAlias*/) {
    return EfaturaBase64Under(_ReceiptId, _faturaSenaryo, {});
}

std::string TdataModuleDocument::EfaturaBase64Under(int ReceiptId, const std::string& Scenario,
                                                    const std::string& UseExistsETTN) {
    // Always builds an e-invoice, not offline, and writes it to eDocumentXmlFile, the path that
    // MakeDocumentQuery sets for the receipt.
    const std::string xml =
        MakeDocumentUBL(ReceiptId, Scenario, false, UseExistsETTN, TDocumentType::dteInvoice);
    if (xml.empty()) {
        return {};
    }
    // UTF-8 with its byte order mark, as saved and as sent.
    std::string bytes;
    bytes.reserve(3 + xml.size());
    bytes.append("\xEF\xBB\xBF").append(xml);
    try {
        platform::host::ReplaceFileAtomically(eDocumentXmlFile, bytes, foundation::DeferredFileOptions());
    } catch (const std::exception& e) {
        throw std::runtime_error("Cannot write file \"" + eDocumentXmlFile + "\". " + e.what());
    }
    // The hash covers the BOM as well, the same bytes that are Base64-encoded.
    HashMD5 = Md5Hex(bytes);
    return foundation::EncodeBase64Lines(bytes);
}

std::shared_ptr<platform::soap::THTTPRIO> TdataModuleDocument::GeteDocLink(
    foundation::TISoap ISoap, TDocumentType DocumentType, std::shared_ptr<platform::soap::THTTPRIO> HTTPRIO) {
    using foundation::TISoap;
    // A link passed in is configured in place; otherwise a new one is made.
    std::shared_ptr<platform::soap::THTTPRIO> rio =
        HTTPRIO ? HTTPRIO : std::make_shared<platform::soap::THTTPRIO>();
    foundation::ApplyProxySettings(rio->HTTPWebNode, foundation::ProxySettings);
    // EDM links get only a URL and no WSDL location, and DTP links are bound to a fixed service
    // and port.
    if (ISoap != TISoap::isEDM) {
        rio->WSDLLocation = WSUrl;
    }
    rio->URL = WSUrl;
    std::shared_ptr<platform::soap::THTTPRIO> result;
    if (ISoap == TISoap::isDTP) {
        rio->Service = "IntegrationService";
        rio->Port = "IntegrationServiceSoap";
    } else if (ISoap == TISoap::isEDM && DocumentType != TDocumentType::dteGrowers) {
        result = rio;
    }
    // Every link dumps its requests through RequestFiles and gets the same connect, send and
    // receive timeouts.
    rio->Files = RequestFiles();
    rio->HTTPWebNode.ConnectTimeout = 200000;
    rio->HTTPWebNode.SendTimeout = 200000;
    rio->HTTPWebNode.ReceiveTimeout = 200000;
    return result;
}

// Names the dump file, for example "Login_" + FileTag + "_Before_" + receipt id + ".xml". When the
// XML folder cannot be created or is not a directory, the bare file name is returned instead.
std::string TdataModuleDocument::ExchangeFileName(const std::string& MethodName, const char* Stage) const {
    std::string folder;
    try {
        const std::filesystem::path path(foundation::ServerProgramPath + XmlOutDir);
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        if (!ec && std::filesystem::is_directory(path)) {
            folder = path.string() + "/";
        }
    } catch (const std::exception&) {
        folder.clear();
    }
    return folder + MethodName + "_" + FileTag + Stage + std::to_string(fReceiptID) + ".xml";
}

// The web-service user always comes first, followed by the user of each configured e-invoice and
// e-archive account.
std::vector<std::string> TdataModuleDocument::UserNames() const {
    std::vector<std::string> users = {WSUserName};
    for (const tEProvider* account : {Provider(), ProviderEArsiv()}) {
        if (account != nullptr) {
            users.push_back(account->UserName);
        }
    }
    return users;
}

// Gathers the texts to mask in dumps and logs: passwords first, then secrets learned in this
// module, then remembered secrets of these users. Only the remembered ones are checked for
// duplicates.
std::vector<std::string> TdataModuleDocument::ExchangeSecrets() const {
    std::vector<std::string> secrets = {WSPassword};
    if (Provider() != nullptr) {
        secrets.push_back(Provider()->Password);
    }
    secrets.insert(secrets.end(), fLoginSecrets.begin(), fLoginSecrets.end());
    for (std::string& secret : foundation::RememberedLoginSecrets(UserNames())) {
        if (std::find(secrets.begin(), secrets.end(), secret) == secrets.end()) {
            secrets.push_back(std::move(secret));
        }
    }
    return secrets;
}

std::shared_ptr<const platform::soap::KnownSecrets> TdataModuleDocument::SecretTable() const {
    // Asked at every log line: the secrets are gathered (a copy of a few short texts), the table is built
    // only when they are not the ones it was built from.
    std::vector<std::string> secrets = ExchangeSecrets();
    // The table is rebuilt whenever the gathered list differs in content or order, and the stored
    // list is kept to compare with next time.
    if (!fSecretTable || secrets != fSecretTableOf) {
        fSecretTable = std::make_shared<const platform::soap::KnownSecrets>(secrets);
        fSecretTableOf = std::move(secrets);
    }
    return fSecretTable;
}

std::string TdataModuleDocument::WithoutSecrets(const std::string& Text) const {
    return SecretTable()->Masked(Text);
}

// Empty secrets are ignored and duplicates are stored once. The remembered entry is keyed by
// provider, company and UNI ids, with an empty key and the web-service user when there is no
// account.
void TdataModuleDocument::KnowSecret(const std::string& Secret) {
    if (Secret.empty()) {
        return;
    }
    // A refused login result is dropped from the cache, but the integrator's refusal may still repeat it.
    if (std::find(fLoginSecrets.begin(), fLoginSecrets.end(), Secret) == fLoginSecrets.end()) {
        fLoginSecrets.push_back(Secret);
    }
    // The next tick's module, or another account of the same user, may hear it repeated as well.
    const tEProvider* account = Provider();
    const std::string key = account == nullptr
                                ? std::string()
                                : account->Provider + "\n" + std::to_string(account->CompanyID) + "\n" +
                                      std::to_string(account->UNIID);
    foundation::RememberLoginSecret(key, account != nullptr ? account->UserName : WSUserName, Secret);
}

std::string TdataModuleDocument::LoginResultRefusal(const std::string& Result,
                                                    const std::string& Integrator) const {
    // An empty result means the login result is acceptable. Otherwise the refusal text is logged
    // and returned, naming the integrator and both sizes.
    if (Result.size() <= MaxLoginResultSize) {
        return {};
    }
    const std::string text = "(" + Integrator + ") Giriş yapılamadı: entegratörün verdiği oturum bilgisi " +
                             std::to_string(Result.size()) + " bayt, en çok " +
                             std::to_string(MaxLoginResultSize) + " bayt olabilir.";
    foundation::Log(text, 1);
    return text;
}

// The hooks capture this, so the returned files must not outlive the module. Only the request
// stage has a file path; for the reply stage the path is empty.
platform::soap::ExchangeFiles TdataModuleDocument::RequestFiles() {
    platform::soap::ExchangeFiles files;
    files.PathOf = [this](const std::string& operation, platform::soap::ExchangeStage stage) {
        return stage == platform::soap::ExchangeStage::Request ? ExchangeFileName(operation, "_Before_")
                                                               : std::string();
    };
    files.Secrets = [this] { return ExchangeSecrets(); };
    files.Table = [this] { return SecretTable(); };
    // The answer is read and written back all the same; the operator learns which file is missing.
    files.OnFileError = [](const std::string& text) {
        foundation::Log("Cevap dosyası yazılamadı: " + text, 1);
    };
    return files;
}

void TdataModuleDocument::RequestDumpBeforeExecute(const std::string& MethodName,
                                                   const std::string& Request) {
    RequestFiles().SaveRequest(MethodName, Request);
}

std::string TdataModuleDocument::eMsgAnalysis(const std::string& eMsg, const RErrMsg& ErrMsg,
                                              bool isReplaceErr) {
    std::string result = eMsg;
    // Any other message, or any provider outside the EDM family, comes back unchanged.
    if (result.find("tekrar göndermeye çalıştınız") == std::string::npos || !IsEDMFamily(Provider())) {
        return result;
    }
    // When replacing, the error code 11048 and the original text are stored, and the message is
    // returned as it was.
    if (isReplaceErr) {
        FRetMessage = result;
        FRetError = "11048";
    } else if (ErrMsg.Msg.size() == 2 && !ResendErrorFormats[fDocumentType].empty()) {
        FRetError = "11048";
        result = FormatParts(
            ResendErrorFormats[fDocumentType],
            {ErrMsg.Msg[0], ErrMsg.Msg[1], std::string(foundation::DocumentTypeCaptions[fDocumentType])});
    }
    return result;
}

}  // namespace morvant::core
