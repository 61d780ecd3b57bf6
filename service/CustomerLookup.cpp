/*
 * Asks integrator adapters for a customer by tax number. FindCustomerInProviders loads the
 * company's accounts into the shared core::ProviderList and drops every asked kind that has no
 * account. Then, for each remaining kind in AllKinds order, it builds the adapter module of that
 * kind's default account and queries it. The first non-null answer is copied into a memory table.
 * CustomerLookupClassName picks the adapter by a substring of the account code, and HasAccountFor
 * decides per kind whether an account exists.
 */
#include "service/CustomerLookup.h"

#include <array>
#include <stdexcept>

#include "core/dseDocumentBase.h"
#include "core/ueDocumentProvider.h"
#include "foundation/CompanyContext.h"
#include "foundation/LogFile.h"
#include "foundation/SqlLib.h"
#include "service/ServiceHelpers.h"

namespace morvant::service {

using foundation::TDocumentType;

namespace {

// Tested in this order against the account's code; the first word it contains decides.
constexpr std::array<std::pair<const char*, const char*>, 5> LookupAdapters = {{
    {"DTP", "TdmDTP"},
    {"ING", "TdmING"},
    {"FIT", "TdmFIT"},
    {"EFB", "TdmFINANSBANK"},
    {"PARK", "TdmPark"},
}};

// This order is the order in which kinds are asked, and so it decides which kind's answer is kept.
constexpr std::array<TDocumentType, 4> AllKinds = {TDocumentType::dteInvoice,
                                                   TDocumentType::dteArchiveInvoice,
                                                   TDocumentType::dteDespatch, TDocumentType::dteGrowers};

// Any loaded account counts for invoices. Other kinds need a Provider string containing "_"
// followed by the kind's name from DocumentKindNames.
bool HasAccountFor(const core::tProviderList& list, TDocumentType kind) {
    if (kind == TDocumentType::dteInvoice) {
        return list.Count() > 0;
    }
    std::string word(1, '_');
    word += foundation::DocumentKindNames[kind];
    for (int i = 0; i < list.Count(); ++i) {
        if (list.Get(i)->Provider.find(word) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

// For example, a code containing "PARKING" holds both "ING" and "PARK"; "ING" is tested first, so
// the result is TdmING.
std::string CustomerLookupClassName(const std::string& Code) {
    for (const auto& [word, className] : LookupAdapters) {
        if (Code.find(word) != std::string::npos) {
            return className;
        }
    }
    return {};
}

// Field definitions must be added before Open. Values are copied by column index. Source is
// rewound with First and left at Eof, and the new table is left on its first row.
std::unique_ptr<foundation::TupMemoryData> CopyToMemoryTable(platform::db::DataSet& Source) {
    auto table = std::make_unique<foundation::TupMemoryData>();
    for (std::size_t i = 0; i < Source.FieldCount(); ++i) {
        const platform::db::Field& field = Source.Fields(i);
        table->AddFieldDef(field.FieldName(), field.DataType(), field.Size());
    }
    table->Open();
    for (Source.First(); !Source.Eof(); Source.Next()) {
        table->Append();
        for (std::size_t i = 0; i < Source.FieldCount(); ++i) {
            table->Fields(i).SetValue(Source.Fields(i).Value());
        }
        table->Post();
    }
    table->First();
    return table;
}

std::unique_ptr<foundation::TupMemoryData> FindCustomerInProviders(const std::string& TaxNo,
                                                                   core::TComponent* /*Owner*/,
                                                                   foundation::TDocumentsType Kinds,
                                                                   const std::string& SQLEk,
                                                                   const std::string& LogText, bool Flag) {
    CheckInternetConnection(Flag, LogText);
    // The accounts are loaded before any kind is checked, since HasAccountFor and
    // GetDefaultProvider read this shared list.
    core::ProviderList.AddProviderFromDB2(foundation::CurrentCompanyID, TDocumentType::dteInvoice, SQLEk);
    for (TDocumentType kind : AllKinds) {
        if (Kinds.Contains(kind) && !HasAccountFor(core::ProviderList, kind)) {
            Kinds.Exclude(kind);
        }
    }
    if (Kinds.Empty()) {
        foundation::Log(
            "Herhangi bir entegratör hesabı bulunamadı.\r\nLütfen manager yazılımından entegratör "
            "ayarlarını kontrol ediniz.",
            2);
        // Nothing is asked of any integrator in this case.
        return nullptr;
    }
    std::unique_ptr<foundation::TupMemoryData> result;
    // asked only grows, so each module is given every kind taken so far. With invoice and despatch
    // asked, the invoice module gets {invoice} and the despatch module gets {invoice, despatch}.
    foundation::TDocumentsType asked;
    for (TDocumentType kind : AllKinds) {
        if (!Kinds.Contains(kind)) {
            continue;
        }
        const core::tEProvider* account = core::ProviderList.GetDefaultProvider(kind);
        if (account == nullptr) {
            // A kind with no default account is skipped without a message.
            continue;
        }
        const std::string className = CustomerLookupClassName(account->Provider);
        std::unique_ptr<core::TdataModuleDocument> module =
            className.empty() ? nullptr : core::CreateModule(className, foundation::DefaultConnection());
        if (!module) {
            // The throw ends the whole look-up, even when an earlier kind has already answered.
            throw std::runtime_error("eBelge (" + account->Provider + ") Dağıtım modülü yüklenemedi!");
        }
        module->SetProviderAyarlar(account, "");
        asked.Include(kind);
        platform::db::DataSet* answer = module->GetCustomerByVN(TaxNo, asked, nullptr);
        // Later modules are still queried, but their answers are dropped. The copy is made within
        // this iteration, before module is destroyed at its end.
        if (answer != nullptr && !result) {
            result = CopyToMemoryTable(*answer);
        }
    }
    return result;
}

}  // namespace morvant::service
