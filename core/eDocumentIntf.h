#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FileUtils.h"
#include "foundation/uUtility_eBelge.h"

namespace morvant::platform::db {
class Connection;
class DataSet;
}  // namespace morvant::platform::db

// The adapter interface every integrator module implements, the small types shared by the modules, and the
// registry through which a module class is made from its class name.
namespace morvant::core {

class tEProvider;
class TdataModuleDocument;

using foundation::ByteArray;
using foundation::TDocumentsType;
using foundation::TDocumentType;

// What the modules pass where a caller or owner is handed along (never dereferenced by the base).
class TComponent {
  public:
    virtual ~TComponent() = default;
};

// The message parts of an integrator's error reply, in the order they were added.
struct RErrMsg {
    std::vector<std::string> Msg;

    // Clear first empties Msg; Value then becomes the last part.
    void Add(const std::string& Value, bool Clear = false);
    void Clear() { Msg.clear(); }
};

// Which of its SOAP service registrations an adapter switches to before a call.
enum class TRegisterType { rtGUL, rtToken, rtNone };

// Whether a UBL node name is meant with the cbc or cac prefix (PR_) or with that namespace (NS_).
enum class TNodeType { PR_cbc, NS_cbc, PR_cac, NS_cac };

struct TNode {
    std::string Name;
    TNodeType NodeType = TNodeType::PR_cbc;
};

// The operations every adapter offers, in the order of the module's virtual operations, then eMsgAnalysis.
// Sending operations answer "ok" or the reason of the failure. Returned data sets belong to the module.
class IeDocumentIntf {
  public:
    virtual ~IeDocumentIntf() = default;

    virtual void SetProviderAyarlar(const tEProvider* aProvider, const std::string& pSirketKodu) = 0;
    virtual std::string SendeDocumentData(int ReceiptID, const std::string& MusteriTCKVVN,
                                          const std::string& MusteriAlias, const std::string& FaturaSenaryo,
                                          TDocumentType DocumentType, bool iseDocOffLine) = 0;
    virtual std::string SendEArchiveData(int ReceiptID, const std::string& FaturaSenaryo, bool iseDocOffLine,
                                         const std::string& UseExistsETTN, TDocumentType DocumentType) = 0;
    virtual platform::db::DataSet* GetCustomerByVN(const std::string& VN, TDocumentsType ForDocuments,
                                                   TComponent* dmBase) = 0;
    virtual void ShowPdf(const std::string& _PdfFileName, int RECEIPTID, TDocumentType DocumentType) = 0;
    virtual int UBLDocumentReader(const std::string& UBLFile, TDocumentType DocumentType) = 0;
    virtual ByteArray GenerateEfaturaZIP_Data(int _ReceiptId, const std::string& _faturaSenaryo,
                                              const std::string& MusteriAlias, bool iseDocOffLine,
                                              const std::string& UseExistsETTN,
                                              TDocumentType DocumentType) = 0;
    virtual std::string GenerateEfaturaBase64_Data(int _ReceiptId, const std::string& _faturaSenaryo,
                                                   const std::string& MusteriAlias) = 0;
    virtual ByteArray GenerateEDocumentByte_Data(int _ReceiptId, const std::string& _faturaSenaryo,
                                                 const std::string& MusteriAlias, TDocumentType DocumentType,
                                                 bool iseDocOffLine, const std::string& UseExistsETTN) = 0;
    // The second form takes the existing UUID as a short single-byte string (at most 255 characters).
    virtual ByteArray GenerateEDocumentByte_Data(int _ReceiptId, const std::string& _faturaSenaryo,
                                                 const std::string& MusteriAlias, TDocumentType DocumentType,
                                                 bool iseDocOffLine, const char* UseExistsETTN) = 0;
    virtual std::string eMsgAnalysis(const std::string& eMsg, const RErrMsg& ErrMsg, bool isReplaceErr) = 0;
};

// Makes a new module of one adapter class on the given database connection.
using TModuleFactory = std::function<std::unique_ptr<TdataModuleDocument>(platform::db::Connection*)>;

// Registers an adapter class under its class name ("TdmDTP"). A name that is already taken keeps its first
// factory and the answer is false.
bool RegisterModuleClass(const std::string& ClassName, TModuleFactory Factory);
// Whether a class of that exact name is registered.
bool IsModuleClassRegistered(const std::string& ClassName);
// The registered class names in the order of registration.
std::vector<std::string> RegisteredModuleClasses();
// A new module of the class registered under that exact name; none when the name is unknown.
std::unique_ptr<TdataModuleDocument> CreateModule(const std::string& ClassName,
                                                  platform::db::Connection* Connection);

}  // namespace morvant::core
