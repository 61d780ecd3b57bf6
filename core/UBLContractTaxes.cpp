/*
 * Copies and collects the taxes of a UBL document. TVergi copies itself field by field through
 * Assign or Clone, where a source without Matrah or Oran leaves the target's own value. TVergiler
 * owns its taxes and looks one up by code, rate and exemption.
 */
#include "core/UBLContractTaxes.h"

#include <stdexcept>
#include <utility>

namespace morvant::core {

TVergi::TVergi(std::string kodu, std::string adi) : Kodu(std::move(kodu)), Adi(std::move(adi)) {}

// Matrah and Oran are copied only when set, so a target assigned from a source without them keeps
// its own base and rate.
void TVergi::Assign(const TVergi* source) {
    if (source == nullptr) {
        throw std::invalid_argument("Assign edilmek istenen TVergi NIL!");
    }
    if (source->Matrah.HasValue()) {
        Matrah = source->Matrah;
    }
    Kodu = source->Kodu;
    Adi = source->Adi;
    if (source->Oran.HasValue()) {
        Oran = source->Oran;
    }
    Tutar = source->Tutar;
    TRTutar = source->TRTutar;
    isWithHolding = source->isWithHolding;
    MuafiyetKodu = source->MuafiyetKodu;
    MuafiyetAciklama = source->MuafiyetAciklama;
}

// The new tax replaces whatever vergi held, and the unique_ptr frees the old one.
void TVergi::Clone(std::unique_ptr<TVergi>& vergi) const {
    vergi = std::make_unique<TVergi>(Kodu, Adi);
    if (Matrah.HasValue()) {
        vergi->Matrah = Matrah;
    }
    if (Oran.HasValue()) {
        vergi->Oran = Oran;
    }
    vergi->Tutar = Tutar;
    vergi->TRTutar = TRTutar;
    vergi->MuafiyetKodu = MuafiyetKodu;
    vergi->MuafiyetAciklama = MuafiyetAciklama;
}

void TVergi::Swap(TVergi& source, TVergi& swapTo) {
    std::swap(source, swapTo);
}

// Takes ownership and returns the new tax's index, for example 2 when two taxes were already
// listed.
int TVergiler::Add(std::unique_ptr<TVergi> vergi) {
    FItems.push_back(std::move(vergi));
    return Count() - 1;
}

TVergi* TVergiler::MevcutMu(const TVergi& vergi) const {
    for (const auto& item : FItems) {
        if (item && item->Kodu == vergi.Kodu && item->Oran == vergi.Oran &&
            item->MuafiyetKodu == vergi.MuafiyetKodu && item->MuafiyetAciklama == vergi.MuafiyetAciklama) {
            return item.get();
        }
    }
    return nullptr;
}

}  // namespace morvant::core
