#include "tests/support/ubl/UBLTestWriter.h"

#include <unistd.h>
#include <atomic>

#include "core/DocumentFolders.h"
#include "service/context/ServerProgramPath.h"

namespace morvant::testsupport {

using namespace morvant::core;
using foundation::TDocumentType;

TemplateRoot::TemplateRoot(const std::filesystem::path& builtTemplates)
    : previousRoot_(service::ServerProgramPath), previousTemplates_(XMLTempDir) {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("morvant-ubl-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    std::filesystem::copy(builtTemplates, path_, std::filesystem::copy_options::recursive);
    service::ServerProgramPath = path_.string() + "/";
}

TemplateRoot::~TemplateRoot() {
    service::ServerProgramPath = previousRoot_;
    XMLTempDir = previousTemplates_;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void SelectTemplateFolder(TDocumentType kind) {
    XMLTempDir = kind == TDocumentType::dteDespatch  ? "eIrsaliye/XMLTemp/"
                 : kind == TDocumentType::dteGrowers ? "eMustahsil/XMLTemp/"
                                                     : "eFatura/XMLTemp/";
}

void TUBLTestWriter::AddSignature(TMuhatap* Party, xml::Node Signature, std::string_view NamespaceURI) {
    (void)NamespaceURI;
    if (Signature && Party != nullptr) {
        SetCbcValue(Signature, NsCbc, "cbc:ID", Party->VKNTCKN);
    }
}

void TUBLTestWriter::AddDocumentLinesXml(TKalem* Kalem) {
    const auto& stems = foundation::DocumentLineElements[FDoc->DokumanTipi];
    const TAttribute currency("currencyID", FDoc->BelgeParaBirimi);
    xml::Node line = AddUBLNode(FRoot, NsCac, "cac:" + std::string(stems.LineElement) + "Line");
    SetCbcValue(line, NsCbc, "cbc:ID", std::to_string(Kalem->KalemNo));
    const TAttribute unit("unitCode", Kalem->OlcuBirimi);
    SetCbcValue(line, NsCbc, "cbc:" + std::string(stems.QuantityElement) + "Quantity",
                UBLNumber(0, Kalem->Miktar), xml::Node(), "", &unit);
    if (FDoc->DokumanTipi == TDocumentType::dteDespatch) {
        SetCbcValue(AddUBLNode(line, NsCac, "cac:OrderLineReference"), NsCbc, "cbc:LineID",
                    std::to_string(Kalem->KalemNo));
        SetCbcValue(AddUBLNode(line, NsCac, "cac:Item"), NsCbc, "cbc:Name", Kalem->UrunAdi);
        return;
    }
    SetCbcValue(line, NsCbc, "cbc:LineExtensionAmount", UBLNumber(2, Kalem->Tutar), xml::Node(), "",
                &currency);
    WriteTaxTotal(AddUBLNode(line, NsCac, "cac:TaxTotal"), &Kalem->Vergiler, FDoc->BelgeParaBirimi, Kalem,
                  line, false, FDoc);
    SetCbcValue(AddUBLNode(line, NsCac, "cac:Item"), NsCbc, "cbc:Name", Kalem->UrunAdi);
    SetCbcValue(AddUBLNode(line, NsCac, "cac:Price"), NsCbc, "cbc:PriceAmount",
                UBLNumber(5, Kalem->BirimFiyat), xml::Node(), "", &currency);
}

}  // namespace morvant::testsupport
