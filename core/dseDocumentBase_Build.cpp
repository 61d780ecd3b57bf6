#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "core/DocumentBuildFields.h"
#include "core/DocumentFolders.h"
#include "core/ScalarSQL.h"
#include "core/UBLContractNames.h"
#include "core/UBLErrors.h"
#include "core/UBLWriter.h"
#include "core/dseDocumentBase.h"
#include "core/ueDocumentProvider.h"
#include "foundation/CompanyContext.h"
#include "foundation/DateUtils.h"
#include "foundation/LogFile.h"
#include "foundation/NumberFormat.h"
#include "foundation/RoundValue.h"
#include "foundation/ServerProgramPath.h"
#include "foundation/SgkTaxNumber.h"
#include "foundation/SqlLib.h"
#include "foundation/TextUtils.h"
#include "foundation/WriteBackJournal.h"
#include "foundation/uUtility_eBelge.h"
#include "platform/xml/XmlDocument.h"

// Building the UBL document of the receipt that MakeDocumentQuery opened: the model from its rows, the XML
// from the model, saved under the document's name in the kind's output folder.
namespace morvant::core {

using foundation::TDocumentType;
using namespace build;

namespace {

std::string UuidColumn(TDocumentType kind) {
    switch (kind) {
        case TDocumentType::dteInvoice:
            return "EINVGUID";
        case TDocumentType::dteArchiveInvoice:
            return "EARCHGUID";
        case TDocumentType::dteDespatch:
            return "EDESGUID";
        default:
            return "EGROWGUID";
    }
}

std::string KindWord(TDocumentType kind) {
    switch (kind) {
        case TDocumentType::dteInvoice:
            return "eFatura";
        case TDocumentType::dteArchiveInvoice:
            return "eArsiv";
        case TDocumentType::dteDespatch:
            return "eİrsaliye";
        default:
            return {};
    }
}

// Text lines each ended by CR LF, UTF-8 without byte order mark; an existing file is replaced whole, or
// kept when the new one cannot be written. The file reaches the disk before the integrator's answer is
// written back (the write-back journal flushes it): until then the document is built again from the
// database if it is lost.
void SaveXmlLines(const std::string& xml, const std::string& fileName) {
    try {
        platform::host::AtomicFileWriter file(fileName, foundation::DeferredFileOptions());
        foundation::CrLfLines(xml, [&file](std::string_view piece) { file.Write(piece); });
        file.Commit();
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("Dosya yazılamadı: ") + e.what());
    }
}

// Nothing that is not well-formed XML is saved or handed to an integrator.
// The stock mark goes to the lines whose action code is empty (not NULL); the lines read are exactly the
// lines the mark's update selects. Where none is empty, the update through the lines view and the re-read
// of the lines would change nothing.
bool HasUnmarkedLines(platform::db::DataSet& lines) {
    const platform::db::Field& action = lines.FieldByName("ACTIONCODE");
    bool unmarked = false;
    for (lines.First(); !unmarked && !lines.Eof(); lines.Next()) {
        unmarked = !action.IsNull() && action.AsString().empty();
    }
    lines.First();
    return unmarked;
}

void CheckWellFormed(const std::string& xml) {
    try {
        platform::xml::Document::CheckWellFormed(xml);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("Oluşturulan UBL belgesi geçerli bir XML değil: ") + e.what());
    }
}

}  // namespace

// The writer leaves the reason of its failures in UBLErrorText only; the failure of the document carries it,
// so that each adapter's status text and log line say what went wrong (a missing template, say) rather than
// an empty "** HATA ** ()".
std::string TdataModuleDocument::MakeDocumentUBL(int ReceiptID_, const std::string& FaturaSenaryo,
                                                 bool iseDocOffLine, const std::string& UseExistsETTN,
                                                 TDocumentType DocumentType) try {
    const std::uint8_t senaryoIndex = StrToSenaryo(FaturaSenaryo);
    if (senaryoIndex == 255) {
        foundation::Log("MakeDocumentUBL.Result :  Senaryo Algılanamadı.", 2);
        return {};
    }
    const auto senaryo = static_cast<TFaturaSenaryo>(senaryoIndex);
    if (Provider() == nullptr) {
        throw std::runtime_error("MakeDocumentUBL: belge için entegratör hesabı seçilmedi.");
    }
    // Everything the document is built from is read as of one moment, under one lock; the lock goes before
    // the file is saved.
    std::optional<platform::db::ReadTransaction> reads(std::in_place, DBConnection());
    fQueries.ResetLookups();
    const platform::db::DataSet& h = fQueries.Header();
    const long double r = CheckedDivisor(Float(h, "CURREXC"), "Döviz kuru (CURREXC)");
    TDocumentModelBuilder builder(fQueries, *Provider(), DocumentType, MethodClass(), fManualReceiver);
    builder.ReadExportAddress(senaryo);

    std::string ettn = UseExistsETTN;
    if (ettn.empty()) {
        ettn = Text(h, UuidColumn(DocumentType));
    }
    std::unique_ptr<TUBLDocument> model = iseDocOffLine
                                              ? std::make_unique<TUBLDocument>(ettn, this, true, DocumentType)
                                              : std::make_unique<TUBLDocument>(this, ettn, DocumentType);
    // The model lives for this call only; whatever happens, the next document starts without it.
    struct Release {
        TdataModuleDocument& module;
        ~Release() { module.fUBLDocument = nullptr; }
    } release{*this};
    fUBLDocument = model.get();
    TUBLDocument& doc = *model;
    doc.iseDocOffLine = iseDocOffLine;
    doc.DocumentLineNote = false;
    doc.ProviderName = Provider()->Provider;
    doc.ProviderCode = std::to_string(Provider()->UNIID);
    UID = doc.ETTN;

    const std::string kindWord = KindWord(MethodClass());
    IrsaliyeSiparisReQuery(DocumentType);
    doc.isEArchive = MethodClass() == TDocumentType::dteArchiveInvoice;
    HashMD5.clear();
    builder.Build(doc, senaryo, r, ReceiptID_);

    std::string xml;
    GenerateUBLXml(&doc, kindWord, xml);
    CheckWellFormed(xml);
    Provider()->FaturaTarih = doc.Tarih;
    model.reset();

    const std::string folder = iseDocOffLine ? XmlOutOffLineDir : XmlOutDir;
    const std::string name =
        foundation::SelectDocName(UID, Provider()->UNIID, DocumentType, ReceiptID_, false);
    reads.reset();
    SaveXmlLines(xml, foundation::ServerProgramPath + folder + "/" + (name.empty() ? UID : name) + ".xml");
    if (fQueries.Items().FindField("ACTIONCODE") != nullptr && HasUnmarkedLines(fQueries.Items())) {
        fQueries.MarkStockItems(DocumentType, ReceiptID_);
    }
    RecordOutgoing(iseDocOffLine);
    return xml;
} catch (const UBLError& e) {
    const std::string messages = TakeUBLErrorMessages();
    throw std::runtime_error(messages.empty() ? std::string(e.what()) : messages);
}

}  // namespace morvant::core
