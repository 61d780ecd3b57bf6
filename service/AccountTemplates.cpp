#include "service/AccountTemplates.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/UBLWriter.h"
#include "core/UBLXsltView.h"
#include "foundation/TextUtils.h"
#include "platform/db/Query.h"
#include "service/SendCycle.h"
#include "service/ServiceGlobals.h"

namespace morvant::service {
namespace {

using foundation::TDocumentType;

// A file of a kind that an account needs.
struct TemplateUse {
    TDocumentType Kind;
    std::string Name;
};

// The files one account row needs: the body template its adapter loads, and the view stylesheets of its kind
// (the row's own name, or the kind's default).
void AccountTemplateUses(const platform::db::DataSet& Row, std::vector<TemplateUse>& Bodies,
                         std::vector<TemplateUse>& Stylesheets) {
    const platform::db::Field* codeField = Row.FindField("ENTEGRATORCODE");
    const std::string code =
        codeField != nullptr ? foundation::TrimStr(codeField->AsString()) : std::string();
    const std::optional<TDocumentType> kind = DocumentKindFromCode(code);
    if (!kind) {
        return;
    }
    const bool invoiceKind = *kind == TDocumentType::dteInvoice || *kind == TDocumentType::dteArchiveInvoice;
    const bool finansbank = invoiceKind && AdapterClassName(code) == "TdmFINANSBANK";
    // FINANSBANK's documents are built from its own variant of the invoice template only.
    std::string suffix;
    if (finansbank) {
        suffix = *kind == TDocumentType::dteArchiveInvoice ? ".efb-earsiv" : ".efb";
    }
    Bodies.push_back({*kind, core::TemplateFileName(*kind, 0, suffix)});

    const auto stylesheet = [&](TDocumentType viewKind, const char* column) {
        const platform::db::Field* field = column != nullptr ? Row.FindField(column) : nullptr;
        const std::string name =
            field != nullptr && !field->IsNull() ? foundation::TrimStr(field->AsString()) : std::string();
        // A name with a folder part fails its documents with an error of its own.
        if (name.empty() || core::IsBareFileName(name)) {
            Stylesheets.push_back(
                {viewKind,
                 name.empty() ? core::TemplateFileName(viewKind, core::ViewStylesheetColumn) : name});
        }
    };
    switch (*kind) {
        case TDocumentType::dteGrowers:
            stylesheet(*kind, nullptr);
            break;
        case TDocumentType::dteDespatch:
            stylesheet(*kind, "EDESXSLTFILE");
            break;
        default:
            stylesheet(*kind, *kind == TDocumentType::dteArchiveInvoice ? "EARCHXSLTFILE" : "EINVXSLTFILE");
            stylesheet(*kind, "EINVEXPXSLTFILE");  // export invoices
            // FINANSBANK sends its e-archive invoices as they are built a second time, as invoices.
            if (finansbank && *kind == TDocumentType::dteArchiveInvoice) {
                stylesheet(TDocumentType::dteInvoice, "EINVXSLTFILE");
            }
    }
}

// Each kind's default files.
void DefaultTemplateUses(std::vector<TemplateUse>& Bodies, std::vector<TemplateUse>& Stylesheets) {
    for (const auto kind : {TDocumentType::dteInvoice, TDocumentType::dteArchiveInvoice,
                            TDocumentType::dteDespatch, TDocumentType::dteGrowers}) {
        Bodies.push_back({kind, core::TemplateFileName(kind, 0)});
        Stylesheets.push_back({kind, core::TemplateFileName(kind, core::ViewStylesheetColumn)});
    }
}

// The stylesheets that give documents no view, each judged as a send judges it, once.
std::vector<StylesheetFault> StylesheetFaultsOf(const std::filesystem::path& Root,
                                                const std::vector<TemplateUse>& Uses) {
    std::vector<StylesheetFault> faults;
    for (const TemplateUse& use : Uses) {
        const core::TTemplateFileLook look = core::LookAtTemplateFile(Root, use.Kind, use.Name);
        if (std::none_of(faults.begin(), faults.end(),
                         [&](const StylesheetFault& f) { return f.Path == look.Path; })) {
            if (std::optional<std::string> fault = core::ViewStylesheetFault(look.Read)) {
                faults.push_back({look.Path, std::move(*fault)});
            }
        }
    }
    return faults;
}

std::vector<std::string> MissingOf(const std::filesystem::path& Root, const std::vector<TemplateUse>& Uses) {
    std::vector<std::string> missing;
    for (const TemplateUse& use : Uses) {
        std::string path = core::MissingTemplateFile(Root, use.Kind, use.Name);
        if (!path.empty() && std::find(missing.begin(), missing.end(), path) == missing.end()) {
            missing.push_back(std::move(path));
        }
    }
    return missing;
}

}  // namespace

MissingTemplateFiles MissingAccountTemplates(const std::filesystem::path& Root,
                                             platform::db::Connection* Db) {
    std::vector<TemplateUse> bodies;
    std::vector<TemplateUse> stylesheets;
    bool read = false;
    if (Db != nullptr && Db->Connected()) {
        try {
            platform::db::Query accounts;
            accounts.SetConnection(Db);
            accounts.SetSQL(std::string("SELECT * FROM EINVENTEGRATOR\r\nWHERE ") + RegisteredAccountFilter);
            accounts.Open();
            for (; !accounts.Eof(); accounts.Next()) {
                AccountTemplateUses(accounts, bodies, stylesheets);
            }
            read = true;
        } catch (const std::exception&) {
            // The account check before has said why the table cannot be read.
            bodies.clear();
            stylesheets.clear();
        }
    }
    // Without an account to go by, the files any account would need.
    if (!read || bodies.empty()) {
        DefaultTemplateUses(bodies, stylesheets);
    }
    return {MissingOf(Root, bodies), StylesheetFaultsOf(Root, stylesheets)};
}

}  // namespace morvant::service
