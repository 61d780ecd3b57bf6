/*
 * Fills each party of the document model by its role name: the receiver, the sender, the public
 * buyer and the customs authority. FillParty dispatches on Party.Name. The receiver path first
 * decides from the header whether the document names its receiver by hand (receiver_.Archive or
 * receiver_.Invoice). It then takes the party from the header or from the party and address rows,
 * adds tourist data for passenger invoices, and finishes with the delivery address and balance.
 * The sender comes from provider_, and the public buyer from its own party row read on the
 * builder's connection. Every path reads the header row held in q_.
 */
#include <optional>
#include <stdexcept>

#include "core/DocumentBuildFields.h"
#include "core/DocumentModelBuilder.h"
#include "core/UBLContractNames.h"
#include "core/ueDocumentProvider.h"
#include "foundation/CompanyContext.h"
#include "foundation/DateUtils.h"
#include "foundation/SgkTaxNumber.h"
#include "foundation/SqlLib.h"
#include "foundation/TextUtils.h"

// The parties of a document being built: the receiver from the header or the party and address tables, the
// sender from the integrator account, the public buyer from its party row and the customs authority.
namespace morvant::core {

using foundation::TDocumentType;
using foundation::TrimStr;
using namespace build;

namespace {

// Stores the country name and lets GetCountryCode write the matching code into UlkeKodu, so both
// fields come from the same value.
void SetCountry(TMuhatap& party, const std::string& country) {
    party.Ulke = country;
    GetCountryCode(country, party.UlkeKodu);
}

// Copies thirteen delivery fields from header columns named by prefix; for example, prefix
// "DELIVERY_" reads DELIVERY_NAME, DELIVERY_TOWN and so on. Only the identity column differs: with
// receiver set it reads <prefix>TAXNO (RECEIVER_TAXNO), otherwise <prefix>TCNO (DELIVERY_TCNO).
void FillDeliveryFrom(TMuhatap& party, const platform::db::DataSet& h, const std::string& prefix,
                      bool receiver) {
    party.Delivery_Name = Text(h, prefix + "NAME");
    party.Delivery_Phone = Text(h, prefix + "PHONE");
    party.Delivery_Gsm = Text(h, prefix + "GSM");
    party.Delivery_TCNO = Text(h, prefix + (receiver ? "TAXNO" : "TCNO"));
    party.Delivery_Email = Text(h, prefix + "EMAIL");
    party.Delivery_Address1 = Text(h, prefix + "ADDRESS1");
    party.Delivery_Address2 = Text(h, prefix + "ADDRESS2");
    party.Delivery_Postcode = Text(h, prefix + "POSTCODE");
    party.Delivery_Town = Text(h, prefix + "TOWN");
    party.Delivery_City = Text(h, prefix + "CITY");
    party.Delivery_Region = Text(h, prefix + "REGION");
    party.Delivery_State = Text(h, prefix + "STATE");
    party.Delivery_Country = Text(h, prefix + "COUNTRY");
}

}  // namespace

// Clears TeslimatAdresiniKullan before dispatch, so it is set again only by a receiver path that
// finds a separate delivery address. A name matching none of the four roles leaves every other
// field as it was.
void TDocumentModelBuilder::FillParty(TMuhatap& Party) {
    Party.TeslimatAdresiniKullan = false;
    if (Party.Name == "Alıcı") {
        FillReceiver(Party);
    } else if (Party.Name == "Gönderici") {
        FillSender(Party);
    } else if (Party.Name == "KamuOYK") {
        FillPublicBuyer(Party);
    } else if (Party.Name == "Gümrük") {
        // Customs has a fixed identity and needs no database read.
        Party.VKNTCKN = "1460415308";
        Party.Unvan = "Gümrük ve Ticaret Bakanlığı";
        Party.Ilce = "Çankaya";
        Party.Il = "Ankara";
        Party.Ulke = "Türkiye";
        Party.VergiDairesi = "Ulus";
        Party.BinaNo = "151";
        Party.StreetName = "Üniversiteler Mahallesi Dumlupınar Bulvarı";
    }
}

void TDocumentModelBuilder::FillReceiver(TMuhatap& Party) {
    const platform::db::DataSet& h = q_.Header();
    receiver_.Archive = false;
    receiver_.Invoice = false;
    // Growers documents are never treated as named by hand. For other kinds, a header with both
    // RECEIVER_NAME and RECEIVER_TAXNO is named, and RECEIVER_GIBINVTAG then chooses: an alias
    // makes it Invoice, no alias makes it Archive. For example, a name and tax number with an
    // empty tag give Archive true and Invoice false.
    if (kind_ != TDocumentType::dteGrowers) {
        const bool named = !Text(h, "RECEIVER_NAME").empty() && !Text(h, "RECEIVER_TAXNO").empty();
        const bool alias = !Text(h, "RECEIVER_GIBINVTAG").empty();
        receiver_.Archive = named && !alias;
        receiver_.Invoice = named && alias;
    }
    // Applies only when the header has a CARRIERID column holding 0: the deliverer becomes the
    // default driver, with name and surname joined by a space. A missing column leaves
    // TeslimEdenAlan untouched.
    if (const platform::db::Field* carrier = h.FindField("CARRIERID"); carrier && carrier->AsInteger() == 0) {
        Party.TeslimEdenAlan = Text(h, "DEFDRVNAME") + " " + Text(h, "DEFDRVSURNAME");
    }
    // The header is used only where the kind matches the flags: despatches with either flag,
    // invoices only with an alias, archive invoices only without one. For example, an invoice
    // whose header names a receiver without an alias falls back to the party row, and
    // FillReceiverDelivery then copies the header receiver into the Receiver_ fields.
    const bool fromHeader =
        (kind_ == TDocumentType::dteDespatch && (receiver_.Archive || receiver_.Invoice)) ||
        (kind_ == TDocumentType::dteInvoice && receiver_.Invoice) ||
        (kind_ == TDocumentType::dteArchiveInvoice && receiver_.Archive);
    if (fromHeader) {
        FillReceiverFromHeader(Party);
    } else {
        FillReceiverFromAct(Party);
    }
    // Tourist data is added only for a passenger invoice scenario of the owning document; a party
    // without an Owner skips it.
    if (Party.Owner != nullptr && Party.Owner->Senaryo == TFaturaSenaryo::YOLCUBERABERFATURA) {
        FillTourist(Party);
    }
    // The flag is true only when an aliased header supplied the receiver, which stops
    // FillReceiverDelivery from copying the header receiver a second time.
    FillReceiverDelivery(Party, fromHeader && receiver_.Invoice);
}

// The receiver as the header names it, entered by hand on the document.
void TDocumentModelBuilder::FillReceiverFromHeader(TMuhatap& Party) {
    const platform::db::DataSet& h = q_.Header();
    // Web address, building number and fax have no header columns, so they are cleared rather than
    // kept from an earlier fill.
    Party.WebURI.clear();
    Party.VKNTCKN = Text(h, "RECEIVER_TAXNO");
    Party.Unvan = Text(h, "RECEIVER_NAME");
    Party.Ilce = Text(h, "RECEIVER_TOWN");
    Party.Il = Text(h, "RECEIVER_CITY");
    SetCountry(Party, Text(h, "RECEIVER_COUNTRY"));
    Party.VergiDairesi = Text(h, "RECEIVER_TAXOFFICE");
    Party.BinaNo.clear();
    // Keeps the two address lines apart with the #CR# marker, whereas the party-row path joins its
    // lines with spaces.
    Party.StreetName = Text(h, "RECEIVER_ADDRESS1") + "#CR#" + Text(h, "RECEIVER_ADDRESS2");
    Party.PostalZone = Text(h, "RECEIVER_POSTCODE");
    const std::string phone = Text(h, "RECEIVER_PHONE");
    // Joins phone and GSM as phone/GSM, or uses only the GSM when there is no phone. For example,
    // 212 and 532 give "212/532", while an empty phone and 532 give "532".
    Party.Telephone = phone.empty() ? Text(h, "RECEIVER_GSM") : phone + "/" + Text(h, "RECEIVER_GSM");
    Party.Fax.clear();
    Party.EMail = Text(h, "RECEIVER_EMAIL");
    Party.Receiver_Phone = phone;
    Party.Receiver_Email = Text(h, "RECEIVER_EMAIL");
    Party.MusteriKodu = Text(h, "CUSTOMERCODE");
    // A separate delivery address is used only when the header names a delivery contact and at
    // least one delivery address line. Otherwise the receiver's own columns fill the delivery
    // fields, reading RECEIVER_TAXNO as the identity.
    if (!Text(h, "DELIVERY_NAME").empty() &&
        !(Text(h, "DELIVERY_ADDRESS1") + Text(h, "DELIVERY_ADDRESS2")).empty()) {
        Party.TeslimatAdresiniKullan = true;
        FillDeliveryFrom(Party, h, "DELIVERY_", false);
    } else {
        FillDeliveryFrom(Party, h, "RECEIVER_", true);
    }
}

// The receiver from its party row, the address from the document's address row when it names one.
void TDocumentModelBuilder::FillReceiverFromAct(TMuhatap& Party) {
    const platform::db::DataSet& h = q_.Header();
    const platform::db::DataSet& act = q_.Act();
    // The tax number is preferred over the personal number. Both are trimmed, so a value of only
    // spaces counts as empty and falls through.
    Party.VKNTCKN = TrimStr(Text(act, "TAXNO"));
    if (Party.VKNTCKN.empty()) {
        Party.VKNTCKN = TrimStr(Text(act, "TCNO"));
    }
    Party.WebURI = Text(act, "WEB");
    Party.Unvan = TrimStr(Text(act, "ACTNAME"));
    if (Party.Unvan.empty()) {
        Party.Unvan = TrimStr(Text(act, "ACTNAME2"));
    }
    // The address defaults to the party row itself. A header ADDRESSID of 1 or more replaces it
    // with that address row, filtered by the document's party and the current company.
    const platform::db::DataSet* address = &act;
    if (Int(h, "ADDRESSID") >= 1) {
        q_.GlobalAddress().Close();
        q_.GlobalAddress().ParamByName("GAID").SetAsInteger(Int(h, "ADDRESSID"));
        q_.GlobalAddress().ParamByName("GACTID").SetAsInteger(Int(h, "ACTID"));
        q_.GlobalAddress().ParamByName("GCOMPID").SetAsInteger(foundation::CurrentCompanyID);
        q_.GlobalAddress().Open();
        address = &q_.GlobalAddress();
    }
    // An empty address set leaves town, city, country, street and postcode as they were.
    if (!address->IsEmpty()) {
        Party.Ilce = Text(*address, "TOWN");
        Party.Il = Text(*address, "CITY");
        SetCountry(Party, Text(*address, "COUNTRY"));
        // Joins the three lines with single spaces, so empty lines leave extra spaces in the
        // street.
        Party.StreetName =
            Text(*address, "ADDRESS1") + " " + Text(*address, "ADDRESS2") + " " + Text(*address, "ADDRESS3");
        Party.PostalZone = Text(*address, "POSTALCODE");
    }
    Party.VergiDairesi = Text(act, "TAXOFFICE");
    Party.Telephone = Text(act, "PHONE1");
    Party.Fax = Text(act, "FAX");
    Party.EMail = Text(act, "EMAIL");
    Party.BinaNo.clear();
}

// A passenger invoice's tourist and the broker who sold to them.
void TDocumentModelBuilder::FillTourist(TMuhatap& Party) {
    const platform::db::DataSet& h = q_.Header();
    Party.TuristAdi = Text(h, "PASSANGERFIRSTNAME");
    Party.TuristSoyadi = Text(h, "PASSANGERFAMILYNAME");
    Party.TuristUlke = Text(h, "NATIONALITYID");
    GetCountryCode(Party.TuristUlke, Party.TuristUyruk);
    Party.PasaportNo = Text(h, "PASSPORTNO");
    // A blank passport date is left to the writer's default.
    const std::optional<TDateTime> passport = Date(h, "PASSPORTDATE");
    // Formats the date as year-month-day, for example "2024-03-05" style; with no date the field
    // is set to an empty string.
    Party.PasaportTarihi = passport ? foundation::FormatDateTime("yyyy-mm-dd", *passport) : std::string();
    // Reads the broker named by the header's ACTIDBROKER from the party table of the current
    // company.
    auto broker = foundation::OpenDataClass(
        "SELECT TAXNO,TCNO,ACTNAME,ACTNAME2,TOWN,CITY,COUNTRY,GIBETIKET FROM ACT\r\n WHERE COMPANYID "
        "= " +
            std::to_string(foundation::CurrentCompanyID) +
            "\r\n AND ACTID = " + std::to_string(Int(h, "ACTIDBROKER")),
        Connection());
    // The broker's tax number falls back to its personal number, then to a fixed marker when both
    // are empty.
    Party.TuristAraciVergiNo = Text(*broker, "TAXNO");
    if (Party.TuristAraciVergiNo.empty()) {
        Party.TuristAraciVergiNo = Text(*broker, "TCNO");
    }
    if (Party.TuristAraciVergiNo.empty()) {
        Party.TuristAraciVergiNo = "???";
    }
    // Concatenates both name columns with no separator, unlike the party paths, which take
    // ACTNAME2 only when ACTNAME is empty.
    Party.TuristAraciUnvan = Text(*broker, "ACTNAME") + Text(*broker, "ACTNAME2");
    Party.TuristAraciIlce = Text(*broker, "TOWN");
    Party.TuristAraciIl = Text(*broker, "CITY");
    Party.TuristAraciUlke = Text(*broker, "COUNTRY");
    Party.TuristAraciGibetiket = Text(*broker, "GIBETIKET");
    // A broker without its own alias takes provider_'s Etiket.
    if (Party.TuristAraciGibetiket.empty()) {
        Party.TuristAraciGibetiket = provider_.Etiket;
    }
}

// The special buyer's file number, the receiver named on the header, the delivery address and the balance.
void TDocumentModelBuilder::FillReceiverDelivery(TMuhatap& Party, bool HeaderWithAlias) {
    const platform::db::DataSet& h = q_.Header();
    // The party is flagged SGK only when its tax number equals foundation::SgkTaxNumber, and only
    // then is the header's FILENUMBER copied.
    Party.SGK = Party.VKNTCKN == foundation::SgkTaxNumber;
    if (Party.SGK) {
        Party.SGKDosyaNo = Text(h, "FILENUMBER");
    }
    // For invoices whose receiver did not come from an aliased header, a header that names a
    // receiver by name and tax number is still copied into the Receiver_ fields, together with the
    // DELIVERY_ columns.
    if (kind_ == TDocumentType::dteInvoice && !HeaderWithAlias && !Text(h, "RECEIVER_NAME").empty() &&
        !Text(h, "RECEIVER_TAXNO").empty()) {
        Party.Receiver_Taxno = Text(h, "RECEIVER_TAXNO");
        Party.Receiver_Name = TrimStr(Text(h, "RECEIVER_NAME"));
        Party.Receiver_Town = Text(h, "RECEIVER_TOWN");
        Party.Receiver_City = Text(h, "RECEIVER_CITY");
        Party.Receiver_Country = Text(h, "RECEIVER_COUNTRY");
        Party.Receiver_Taxoffice = Text(h, "RECEIVER_TAXOFFICE");
        Party.Receiver_Postcode = Text(h, "RECEIVER_POSTCODE");
        Party.Receiver_Phone = Text(h, "RECEIVER_PHONE");
        Party.Receiver_Email = Text(h, "RECEIVER_EMAIL");
        Party.Receiver_Address = Text(h, "RECEIVER_ADDRESS1") + " " + Text(h, "RECEIVER_ADDRESS2");
        FillDeliveryFrom(Party, h, "DELIVERY_", false);
    }
    // Skipped for growers documents and when the two ids are equal, including when both are zero.
    // Otherwise the flag is set and the address is read from VE_GLBADDRESS. An empty result keeps
    // the flag set but leaves the Receiver_ fields as they were.
    if (kind_ != TDocumentType::dteGrowers && Int(h, "DELIVERYADDRESSID") != Int(h, "ADDRESSID")) {
        Party.TeslimatAdresiniKullan = true;
        auto delivery = foundation::OpenDataClass(
            "SELECT top 1 CONTACTNAME,ADDRESS1,ADDRESS2,ADDRESS3,POSTALCODE,TOWN,CITY,COUNTRY,PHONE1,GSM "
            "FROM "
            "VE_GLBADDRESS WHERE " +
                foundation::GetCompanyFilter() +
                " AND GLBADDRESSID =" + foundation::QuotedText(Text(h, "DELIVERYADDRESSID")),
            Connection());
        if (!delivery->IsEmpty()) {
            Party.Receiver_Name = Text(*delivery, "CONTACTNAME");
            if (Party.Receiver_Name.empty()) {
                // A delivery address with no contact name uses the party's title.
                Party.Receiver_Name = Party.Unvan;
            }
            Party.Receiver_Town = Text(*delivery, "TOWN");
            Party.Receiver_City = Text(*delivery, "CITY");
            Party.Receiver_Country = Text(*delivery, "COUNTRY");
            Party.Receiver_Address = Text(*delivery, "ADDRESS1") + " " + Text(*delivery, "ADDRESS2") + " " +
                                     Text(*delivery, "ADDRESS3");
            Party.Receiver_Postcode = Text(*delivery, "POSTALCODE");
            Party.Receiver_Gsm = Text(*delivery, "GSM");
            Party.Receiver_Phone = Text(*delivery, "PHONE1");
        }
    }
    // TLBakiye is filled only for TL documents with an open, non-empty party row: the formatted
    // REMTOTAL, then the currency, then Borç for REMTYPE 552 or Alacak for 551. For example,
    // REMTYPE 552 gives "<formatted amount> TL Borç"; any other type ends in a space.
    Party.TLBakiye.clear();
    if (Text(h, "CURRCODE") == "TL" && q_.Act().Active() && !q_.Act().IsEmpty()) {
        const int remType = Int(q_.Act(), "REMTYPE");
        Party.TLBakiye = FormatAmount(Float(q_.Act(), "REMTOTAL")) + " " + Text(h, "CURRCODE") + " " +
                         (remType == 552   ? "Borç"
                          : remType == 551 ? "Alacak"
                                           : "");
    }
}

void TDocumentModelBuilder::FillSender(TMuhatap& Party) {
    const platform::db::DataSet& h = q_.Header();
    // The sender is the integrator account held in provider_; nothing is read from the database
    // except the header's employee name.
    const tEProvider* p = &provider_;
    Party.TeslimEdenAlan = Text(h, "EMPLOYEENAME");
    Party.VKNTCKN = p->GetTCKVKN();
    Party.Unvan = TrimStr(p->CompanyName);
    // An 11-character identity with no company name takes the contact name as the title.
    if (Party.VKNTCKN.size() == 11 && Party.Unvan.empty()) {
        Party.Unvan = TrimStr(p->A_ContactName);
    }
    Party.WebURI = p->A_WEB;
    Party.Ilce = p->A_Town;
    Party.Il = p->A_City;
    SetCountry(Party, p->A_Country);
    Party.VergiDairesi = p->A_TaxOffice;
    Party.BinaNo = p->A_Address3;
    Party.StreetName = TrimStr(p->A_Address1 + " " + p->A_Address2);
    Party.PostalZone = p->A_PostCode;
    // Phone and fax are prefixed with the area code by plain concatenation, with no separator.
    Party.Telephone = p->A_PhoneAreaCode + p->A_Phone1;
    Party.Fax = p->A_PhoneAreaCode + p->A_Fax;
    Party.EMail = p->A_Email;
    Party.TicSicNo = p->TICSICNO;
    Party.MerSisNo = p->MERSISNO;
    // Branch details come from the provider's S_ fields, combined the same way as the main
    // address.
    Party.SubeBilgisi.BranchName = p->S_BranchName;
    Party.SubeBilgisi.Address = p->S_Address1 + " " + p->S_Address2;
    Party.SubeBilgisi.PostalZone = p->S_PostCode;
    Party.SubeBilgisi.Town = p->S_Town;
    Party.SubeBilgisi.City = p->S_City;
    Party.SubeBilgisi.Country = p->S_Country;
    Party.SubeBilgisi.Phone = p->S_PhoneAreaCode + p->S_Phone1;
    Party.SubeBilgisi.Fax = p->S_PhoneAreaCode + p->S_Fax;
    Party.SubeBilgisi.EMail = p->S_Email;
    Party.SubeBilgisi.TicSicNo = p->S_TicSicNo;
}

void TDocumentModelBuilder::FillPublicBuyer(TMuhatap& Party) {
    const platform::db::DataSet& h = q_.Header();
    // The buyer row is ACTID_GOV when positive, otherwise the document's own ACTID. For example,
    // ACTID_GOV 0 and ACTID 42 read party 42.
    const int reference = Int(h, "ACTID_GOV") > 0 ? Int(h, "ACTID_GOV") : Int(h, "ACTID");
    // The SQL joins the three address lines with single spaces into one ADDRESS column.
    auto buyer = foundation::OpenDataClass(
        "SELECT TAXNO,TCNO,WEB,ACTNAME,ACTNAME2,TOWN,CITY,COUNTRY,TAXOFFICE,ADDRESS1 + ' ' + ADDRESS2 + "
        "' ' + "
        "ADDRESS3 ADDRESS,POSTALCODE,PHONE1,FAX,EMAIL FROM ACT  WHERE " +
            foundation::GetCompanyFilter() +
            " AND ACTID= " + foundation::QuotedText(std::to_string(reference)),
        Connection());
    // A header TAXNO_GOV overrides the row's numbers. It is trimmed unless it equals the header's
    // TAXNO, in which case it is kept as it stands.
    const std::string govTaxNo = Text(h, "TAXNO_GOV");
    if (!govTaxNo.empty()) {
        Party.VKNTCKN = govTaxNo == Text(h, "TAXNO") ? govTaxNo : TrimStr(govTaxNo);
    } else {
        Party.VKNTCKN = TrimStr(Text(*buyer, "TAXNO"));
        if (Party.VKNTCKN.empty()) {
            Party.VKNTCKN = TrimStr(Text(*buyer, "TCNO"));
        }
    }
    // All other fields come from the buyer row, even when TAXNO_GOV supplied the tax number.
    Party.WebURI = Text(*buyer, "WEB");
    Party.Unvan = TrimStr(Text(*buyer, "ACTNAME"));
    if (Party.Unvan.empty()) {
        Party.Unvan = TrimStr(Text(*buyer, "ACTNAME2"));
    }
    Party.Ilce = Text(*buyer, "TOWN");
    Party.Il = Text(*buyer, "CITY");
    SetCountry(Party, Text(*buyer, "COUNTRY"));
    Party.VergiDairesi = Text(*buyer, "TAXOFFICE");
    Party.BinaNo.clear();
    Party.StreetName = Text(*buyer, "ADDRESS");
    Party.PostalZone = Text(*buyer, "POSTALCODE");
    Party.Telephone = Text(*buyer, "PHONE1");
    Party.Fax = Text(*buyer, "FAX");
    Party.EMail = Text(*buyer, "EMAIL");
}

}  // namespace morvant::core
