#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/uNullableTypes.h"

// Taxes of the UBL model: one tax of a line, or a document total of one tax.
namespace morvant::core {

class TVergi {
  public:
    TVergi() = default;
    TVergi(std::string kodu, std::string adi);

    foundation::Nullable<long double> Matrah;  // taxable amount in the document currency
    std::string Kodu;                          // tax type code, "0015" for VAT
    std::string Adi;                           // tax name, "KDV"
    foundation::Nullable<double> Oran;         // rate in percent
    long double Tutar = 0;                     // tax amount in the document currency
    long double TRTutar = 0;                   // tax amount in Turkish lira
    long double TRMatrah = 0;                  // taxable amount in Turkish lira
    std::string MuafiyetKodu;                  // exemption reason code
    std::string MuafiyetAciklama;              // exemption reason text
    bool isWithHolding = false;                // a withholding (tevkifat)
    int OrderId = -1;                          // position among the document's subtotals

    // Copies everything but TRMatrah and OrderId; Matrah and Oran only when the source has them.
    // A missing source raises "Assign edilmek istenen TVergi NIL!".
    void Assign(const TVergi* source);
    // A new tax with this one's code, name, base, rate, amounts and exemption.
    void Clone(std::unique_ptr<TVergi>& vergi) const;
    static void Swap(TVergi& source, TVergi& swapTo);
};

class TVergiler {
  public:
    long double ToplamVergi = 0;    // total tax amount
    long double TRToplamVergi = 0;  // total in Turkish lira

    int Add(std::unique_ptr<TVergi> vergi);
    TVergi* Get(int index) const { return FItems.at(static_cast<std::size_t>(index)).get(); }
    int Count() const { return static_cast<int>(FItems.size()); }

    // The first tax with the same code, rate and exemption, or nullptr.
    TVergi* MevcutMu(const TVergi& vergi) const;

  private:
    std::vector<std::unique_ptr<TVergi>> FItems;
};

}  // namespace morvant::core
