#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/DateTime.h"

// Enumerations, records and small classes of the in-memory UBL-TR document.
namespace morvant::core {

// A local date and time: days since 30.12.1899, the time of day as the fraction. Dates use the day, times
// the time of day.
using TDateTime = platform::db::DateTime;
using TDate = TDateTime;
using TTime = TDateTime;

// A date of the model that nothing set reads as 1970-01-01 00:00, as it always has.
inline constexpr TDateTime UnsetModelDate = TDateTime::UnixEpoch();

// The UBL profile; the enumerator's name is the text written as the profile.
enum class TFaturaSenaryo : std::uint8_t {
    TEMELFATURA,
    TICARIFATURA,
    IHRACAT,
    YOLCUBERABERFATURA,
    TEMELIRSALIYE,
    EARSIVFATURA,
    EARSIVBELGE,
    KAMU
};

// The invoice or despatch type code; the enumerator's name is the text written.
enum class TBelgeTipi : std::uint8_t {
    SATIS,
    IADE,
    TEVKIFAT,
    TEVKIFATIADE,
    ISTISNA,
    OZELMATRAH,
    IHRACKAYITLI,
    SGK,
    SEVK,
    MATBUDAN,
    KONAKLAMAVERGISI
};

// Direction of a sort. stAsc leaves the largest key first, stDesc the smallest: the order callers rely on.
enum class TSortType : std::uint8_t { stAsc, stDesc };

struct TDiscount {
    double MultiplierFactor = 0;  // the discount rate as a fraction
    long double Amount = 0;
    long double BaseAmount = 0;
};
using TDiscounts = std::vector<TDiscount>;

// A branch of the sender.
struct TSubeBilgisi {
    std::string BranchName, Address, PostalZone, Town, City, Country, Phone, Fax, EMail, TicSicNo;
};

struct TPhysicalLocation {
    std::string Id, BranchName, StreetName, BuildingNumber, PostalZone, Town, City, Country;
};

struct TDriverPerson {
    std::string FirstName, FamilyName, Title, NationalityID;
};
using TDriverPersons = std::vector<TDriverPerson>;

struct TPlateNumber {
    std::string PlateNumber;
    char Type = 'A';  // 'A' a vehicle plate, 'D' a trailer plate
};
using TPlateNumbers = std::vector<TPlateNumber>;

class TAddress {
  public:
    std::string StreetName, BuildingName, BuildingNumber, CitySubdivisionName, CityName, PostalZone,
        CountryName;
    bool isSameAddrDeliveryAndInv = false;

    void Assign(const TAddress& source);
};

// Transport data of a despatch advice.
struct TShipment {
    std::string Id;
    std::string TCNO;   // the carrier's identity number
    std::string TAXNO;  // the carrier's tax number
    std::unique_ptr<TAddress> DeliveryAddress;
    std::string DeliveryFirmName;
    TPhysicalLocation Addres;  // the carrier's address
    std::string ActualDespatchDate, ActualDespatchTime;
    std::string TransportEquipmentPlate, LicensePlateIDPlate;
    TDriverPersons DriverPersons;
    TPlateNumbers PlateNumbers;
};

struct TIban {
    std::string Iban;
    std::string KurKod;  // currency code of the account
};

// A bank account shown in the view stylesheet.
struct TBank {
    std::string Name, CurrType, Iban, Branch, AccountNo;
};
using TBanks = std::vector<TBank>;

// A loaded template file and its text.
struct TInvoiceResultType {
    std::string FileName;
    std::string Content;
};

// One XML attribute to set on an element the writer creates.
class TAttribute {
  public:
    TAttribute() = default;
    TAttribute(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}
    std::string Name, Value;
};

// The export delivery of one line.
class TDelivery {
  public:
    std::string PackagingTypeCode, PackagingID;
    int Quantity = 0;  // number of packages
    std::string DeliveryAdress;
    std::string TransportModeCode, IncoTerms;
    std::string RequiredCustomsID;  // customs tariff number
    TAddress TeslimAdresi;          // the delivery address
};

// Country of origin of an item.
class TMensei {
  public:
    std::string UlkeKod;  // ISO country code
    std::string UlkeAd;
};

// The company's bank accounts for public-sector invoices.
class TIbans {
  public:
    std::vector<TIban> IBANLAR;
};

// The cash-register receipt an e-archive invoice is issued for; written as stored.
class TCashRegisterInfo {
  public:
    std::string Id, IssueDate, StartDate, StartTime, DocumentDescription, URI, EndpointID;
};

// An order reference.
class TUBLSiparis {
  public:
    std::string EvrakNo;
    TDateTime Tarih = UnsetModelDate;
};

// A despatch reference.
class TUBLIrsaliye {
  public:
    std::string IrsaliyeNo;
    TDateTime Tarih = UnsetModelDate;
};

}  // namespace morvant::core
