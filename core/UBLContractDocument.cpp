/*
 * Implements the containers and the document class of the in-memory UBL-TR model. The collections
 * own their items through unique_ptr and hand out raw pointers by index. The orders and despatch
 * advices sort in place with one exchange sort keyed either by date or by number text. The
 * document constructors fix the ETTN, and BaslikVergileriHesapla rebuilds the header tax list from
 * the lines' taxes.
 */
#include "core/UBLContractDocument.h"

#include <utility>

#include "core/UBLErrors.h"

namespace morvant::core {

namespace {

// \z, not $: a GUID followed by a line break is no GUID.
const char* const kGuidPattern = "^[{]?[0-9a-fA-F]{8}-([0-9a-fA-F]{4}-){3}[0-9a-fA-F]{12}[}]?\\z";

// The exchange sort the document's callers rely on: stAsc leaves the largest key first.
template <typename Item, typename Key>
void ExchangeSort(std::vector<std::unique_ptr<Item>>& items, TSortType sortType, Key key) {
    // Every pair (i, j > i) is compared and swapped when out of order; e.g. keys 1,3,2 with stAsc
    // become 3,1,2 and then 3,2,1. The key lambda dereferences each item, and the cost grows with
    // the square of the count.
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const bool exchange = sortType == TSortType::stAsc ? key(*items[i]) < key(*items[j])
                                                               : key(*items[j]) < key(*items[i]);
            if (exchange) {
                std::swap(items[i], items[j]);
            }
        }
    }
}

}  // namespace

void TAddress::Assign(const TAddress& source) {
    // Copies these seven address fields one by one.
    StreetName = source.StreetName;
    BuildingName = source.BuildingName;
    BuildingNumber = source.BuildingNumber;
    CitySubdivisionName = source.CitySubdivisionName;
    CityName = source.CityName;
    PostalZone = source.PostalZone;
    CountryName = source.CountryName;
}

int TKalemler::Add(std::unique_ptr<TKalem> kalem) {
    FItems.push_back(std::move(kalem));
    // The returned index is that of the item just appended, i.e. the last one.
    return Count() - 1;
}

int TSiparisler::Add(std::unique_ptr<TUBLSiparis> siparis) {
    FItems.push_back(std::move(siparis));
    return Count() - 1;
}

bool TSiparisler::Exists(const std::string& orderNo) const {
    // Only spaces are trimmed, not tabs; an all-blank orderNo becomes empty and matches an order
    // whose EvrakNo is empty, and null items are skipped.
    auto first = orderNo.find_first_not_of(' ');
    auto last = orderNo.find_last_not_of(' ');
    const std::string trimmed =
        first == std::string::npos ? std::string() : orderNo.substr(first, last - first + 1);
    for (const auto& item : FItems) {
        if (item && item->EvrakNo == trimmed) {
            return true;
        }
    }
    return false;
}

void TSiparisler::QSort(const std::string& what, TSortType sortType) {
    // `what` only picks the key: numeric text sorts by Tarih, anything else by EvrakNo compared as
    // text.
    if (foundation::IsNumeric(what)) {
        ExchangeSort(FItems, sortType, [](const TUBLSiparis& s) { return s.Tarih; });
    } else {
        ExchangeSort(FItems, sortType, [](const TUBLSiparis& s) { return s.EvrakNo; });
    }
}

int TIrsaliyeler::Add(std::unique_ptr<TUBLIrsaliye> irsaliye) {
    FItems.push_back(std::move(irsaliye));
    return Count() - 1;
}

void TIrsaliyeler::QSort(const std::string& what, TSortType sortType) {
    if (foundation::IsNumeric(what)) {
        ExchangeSort(FItems, sortType, [](const TUBLIrsaliye& s) { return s.Tarih; });
    } else {
        ExchangeSort(FItems, sortType, [](const TUBLIrsaliye& s) { return s.IrsaliyeNo; });
    }
}

TUBLDocument::TUBLDocument(TDocumentOwner* aOwner, const std::string& UseExistsETTN,
                           foundation::TDocumentType DocumentType)
    : DokumanTipi(DocumentType), fOwner(aOwner) {
    // An empty UseExistsETTN and a value failing kGuidPattern both end in a fresh GUID, so ETTN is
    // never left empty.
    ETTN = UseExistsETTN.empty() ? foundation::NewGUIDString() : UseExistsETTN;
    if (!foundation::IsRegExMatch(ETTN, kGuidPattern)) {
        ETTN = foundation::NewGUIDString();
    }
    isEArchive = DocumentType == foundation::TDocumentType::dteArchiveInvoice;
    isEIhracat = false;
}

TUBLDocument::TUBLDocument(const std::string& aETTN, TDocumentOwner* aOwner, bool ManuelETTN,
                           foundation::TDocumentType DocumentType)
    : DokumanTipi(DocumentType), fOwner(aOwner) {
    // This constructor takes a non-empty aETTN as given without checking kGuidPattern, and it
    // leaves isEArchive and isEIhracat at their defaults.
    ETTN = (ManuelETTN || aETTN.empty()) ? foundation::NewGUIDString() : aETTN;
}

void TUBLDocument::BaslikVergileriHesapla() {
    if (!Kalemler) {
        RaiseUBLError("Fatura Ayrıntı kalemi bulunamadı!");
    }
    // Vergiler is replaced, not added to, so calling this again recomputes the totals instead of
    // doubling them.
    Vergiler = std::make_unique<TVergiler>();
    for (int i = 0; i < Kalemler->Count(); ++i) {
        const TKalem* kalem = Kalemler->Get(i);
        if (kalem == nullptr) {
            continue;
        }
        for (int t = 0; t < kalem->Vergiler.Count(); ++t) {
            const TVergi* vergi = kalem->Vergiler.Get(t);
            if (vergi == nullptr) {
                continue;
            }
            // Taxes that MevcutMu finds equal are merged by adding both amounts; e.g. two lines
            // with 20% VAT of 10 each give one entry of 20. A tax seen for the first time is added
            // as a clone.
            if (TVergi* found = Vergiler->MevcutMu(*vergi)) {
                found->Tutar += vergi->Tutar;
                found->TRTutar += vergi->TRTutar;
            } else {
                std::unique_ptr<TVergi> copy;
                vergi->Clone(copy);
                Vergiler->Add(std::move(copy));
            }
            // The header totals grow for every tax, whether it was merged or added.
            Vergiler->ToplamVergi += vergi->Tutar;
            Vergiler->TRToplamVergi += vergi->TRTutar;
        }
    }
}

}  // namespace morvant::core
