/*
 * Defines the process's account list, which starts with company -1, along with an account's
 * creation tag and copy, and the list's index access, appending and default-account choice. The
 * list holds unique_ptr entries, so Get and GetDefaultProvider hand out non-owning pointers that
 * stay valid only until Clear or a reload.
 */
#include "core/ueDocumentProvider.h"

#include <chrono>
#include <cstdio>

namespace morvant::core {

using foundation::TDocumentType;

tProviderList ProviderList{-1};

namespace {

// The millisecond tick counter as the 32-bit hexadecimal text that tells one account object from another
// in the log.
std::string TickCountHex() {
    const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    char text[16];
    // Only the low 32 bits are shown, padded to at least four digits: a tick count of 26 gives
    // "001A", and larger counts give up to eight digits.
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(ticks & 0xFFFFFFFFu));
    return text;
}

}  // namespace

tEProvider::tEProvider(std::string aProviderName)
    : Provider(std::move(aProviderName)), CallerID(TickCountHex()) {}

void tEProvider::Assign(const tEProvider* source) {
    if (source != nullptr && source != this) {
        *this = *source;
    }
}

tEProvider* tProviderList::Get(int index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return fList[static_cast<std::size_t>(index)].get();
}

int tProviderList::Add(std::unique_ptr<tEProvider> aProvider) {
    fList.push_back(std::move(aProvider));
    return Count() - 1;
}

tEProvider* tProviderList::GetDefaultProvider(TDocumentType providerTur) const {
    const std::string_view word = foundation::DocumentKindNames[providerTur];
    // The first pass looks only at default accounts, the second at all. For example, take the
    // archive kind with a default account whose code lacks the word and a non-default one whose
    // code holds it: the first pass finds nothing and the second returns the non-default one. Null
    // entries and other companies' accounts are skipped.
    for (const bool defaultsOnly : {true, false}) {
        for (const auto& provider : fList) {
            if (!provider || provider->CompanyID != thisCompanyID || (defaultsOnly && !provider->IsDefault)) {
                continue;
            }
            if (providerTur == TDocumentType::dteInvoice ||
                provider->Provider.find(word) != std::string::npos) {
                return provider.get();
            }
        }
    }
    return nullptr;
}

}  // namespace morvant::core
