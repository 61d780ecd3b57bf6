/*
 * Writes the signature, the document's parties and the despatch shipment into elements the
 * template already holds. AddParty and AddSpecialBuyerParty empty an existing party element, or
 * create one, and rebuild it from a TMuhatap; a missing party or a malformed tax or identity
 * number raises a UBL error instead of leaving a partial party. Some calls write defaults back
 * into their input: a despatch party or location Id, a branch name and a passport date, and
 * WriteDespatchShipment clears the delivery address after writing it. A second call on the same
 * data therefore sees the defaults and no longer sees that address. NumberScheme's length test
 * sets the identification scheme, and also decides whether a person's name is split.
 */
#include <algorithm>

#include "core/UBLSpecialBuyer.h"
#include "core/UBLWriter.h"
#include "foundation/TextUtils.h"

// The signature, the parties and the despatch shipment.
namespace morvant::core {

using foundation::TDocumentType;

namespace {

// An element that carries its attribute even when its value is empty.
xml::Node CbcKeepingAttribute(xml::Node parent, std::string_view tag, const std::string& value,
                              std::string_view attribute, std::string_view attributeValue) {
    // Unlike SetCbcValue, which drops attributes on an empty value, the attribute is set after the
    // element is made, so it is present even when value is empty.
    xml::Node node = Cbc(parent, tag, value);
    node.SetAttribute(attribute, attributeValue);
    return node;
}

void Identification(xml::Node party, const std::string& value, std::string_view scheme) {
    CbcKeepingAttribute(Cac(party, "cac:PartyIdentification"), "cbc:ID", value, "schemeID", scheme);
}

// The scheme of a tax number (10 characters) or identity number (11); empty for any other length.
std::string_view NumberScheme(const std::string& number) {
    // The length is counted in UTF-8 characters; for example, a 12-character number gives an empty
    // scheme, which AddParty rejects.
    switch (foundation::Utf8Length(number)) {
        case 10:
            return "VKN";
        case 11:
            return "TCKN";
        default:
            return "";
    }
}

void CountryName(xml::Node address, const std::string& name) {
    Cbc(Cac(address, "cac:Country"), "cbc:Name", name);
}

// A party's street address up to its country; room, building name and region stay empty.
void StreetAddress(xml::Node address, const TMuhatap& party) {
    // Room, building name and region are written as empty elements so that the address keeps the
    // schema's element order.
    Cbc(address, "cbc:Room", "");
    Cbc(address, "cbc:StreetName", party.StreetName);
    Cbc(address, "cbc:BuildingName", "");
    Cbc(address, "cbc:BuildingNumber", party.BinaNo);
    Cbc(address, "cbc:CitySubdivisionName", party.Ilce);
    Cbc(address, "cbc:CityName", party.Il);
    Cbc(address, "cbc:PostalZone", party.PostalZone);
    Cbc(address, "cbc:Region", "");
}

xml::Node FirstElement(xml::Node parent) {
    // Text and other non-element children are skipped; the first element is taken whatever its
    // name.
    for (xml::Node child = parent.FirstChild(); child; child = child.NextSibling()) {
        if (child.IsElement()) {
            return child;
        }
    }
    return {};
}

// The party element of a container, emptied; a container without one gets a new cac:Party.
xml::Node EmptyParty(xml::Node container) {
    xml::Node party = FirstElement(container);
    if (!party) {
        return Cac(container, "cac:Party");
    }
    // An existing party element is reused, so its position in the container stays the same as in
    // the template.
    party.RemoveAllChildren();
    return party;
}

bool IsSender(const TMuhatap& party) {
    // Only the exact name "Gönderici" marks the sender; it gets the MERSIS and trade-register
    // identifications, the despatch location and contact, and the branch note.
    return party.Name == "Gönderici";
}

std::string RoleOf(const TMuhatap* party, xml::Node container) {
    // A party without a name is reported by the container's local name in error messages.
    if (party != nullptr && !party->Name.empty()) {
        return party->Name;
    }
    return container.LocalName();
}

std::string BranchNote(const TSubeBilgisi& branch) {
    // Example: branch B, address A, postal code P, town T, city C and country K with only a phone
    // number N give "B|A P T/C/K| Tel           : N|"; empty fax, e-mail and register number add
    // nothing.
    std::string note = branch.BranchName + "|" + branch.Address + " " + branch.PostalZone + " " +
                       branch.Town + "/" + branch.City + "/" + branch.Country + "|";
    auto add = [&note](const char* label, const std::string& value) {
        if (!value.empty()) {
            note += label + value + "|";
        }
    };
    add(" Tel           : ", branch.Phone);
    add(" Faks          : ", branch.Fax);
    add(" Eposta        : ", branch.EMail);
    add("Ticaret Sicil : ", branch.TicSicNo);
    return note;
}

// Splits a person's title at its last blank: the first names before it, the family name after it.
void AddPerson(xml::Node party, const TMuhatap& person, const std::string& prefix) {
    const std::string trimmed = foundation::TrimStr(person.Unvan);
    const std::size_t blank = trimmed.rfind(' ');
    // A title without a blank cannot be split into first and family names, so it fails the
    // document.
    if (blank == std::string::npos || blank == 0) {
        RaiseUBLError(prefix + " : Ünvan biçimi uygun değil!");
    }
    // The positions found in the trimmed title apply to the title as stored.
    const std::size_t lead = person.Unvan.find(trimmed);
    // With no leading blanks, lead is 0 and at equals blank: the title "Ab Cd Ef" has its last
    // blank at 5, so FirstName is "Ab Cd" and FamilyName is "Ef".
    const std::size_t at = (lead == std::string::npos ? 0 : lead) + blank;
    xml::Node node = Cac(party, "cac:Person");
    Cbc(node, "cbc:FirstName", person.Unvan.substr(0, at));
    Cbc(node, "cbc:FamilyName", person.Unvan.substr(at + 1));
}

// The tax-free intermediary, which GİB reads from the tax representative: its tax number and alias, name
// and address. It stands directly after the buyer (and a seller party, when the template has one).
void AddTaxRepresentativeParty(xml::Node buyer, const TMuhatap& tourist) {
    xml::Node root = buyer.Parent();
    xml::Node after = buyer;
    // The representative goes after the seller party when the template has one, otherwise after
    // the buyer.
    if (xml::Node seller = root.FindChild("cac:SellerSupplierParty", NsCac)) {
        after = seller;
    }
    // A representative from an earlier write is removed first, so the document never holds two.
    if (xml::Node old = root.FindChild("cac:TaxRepresentativeParty", NsCac)) {
        root.Remove(old);
    }
    xml::Node representative =
        root.InsertAfter(root.CreateElement("cac:TaxRepresentativeParty", NsCac), after);
    Identification(representative, tourist.TuristAraciVergiNo, "ARACIKURUMVKN");
    Identification(representative, tourist.TuristAraciGibetiket, "ARACIKURUMETIKET");
    Cbc(Cac(representative, "cac:PartyName"), "cbc:Name", tourist.TuristAraciUnvan);
    xml::Node address = Cac(representative, "cac:PostalAddress");
    Cbc(address, "cbc:CitySubdivisionName", tourist.TuristAraciIlce);
    Cbc(address, "cbc:CityName", tourist.TuristAraciIl);
    CountryName(address, tourist.TuristAraciUlke);
}

}  // namespace

void TUBLWriter::AddSignature(TMuhatap* Party, xml::Node Signature, std::string_view NamespaceURI) {
    if (!Signature) {
        return;
    }
    const std::string number = Party != nullptr ? Party->VKNTCKN : std::string();
    // A party that is null has an empty number and raises here, before Party is dereferenced
    // below; numbers of 10 or more characters pass.
    if (foundation::Utf8Length(number) < 10) {
        RaiseUBLError("Göndrici VKNTCKN biçimi geçersiz (10 veya 11 hane olmalı)!");
    }
    // The signature ID always has schemeID VKN_TCKN, while the signatory's ID below gets VKN or
    // TCKN only for lengths 10 and 11; a 12-character number passes here but its signatory ID has
    // no scheme.
    CbcKeepingAttribute(Signature, "cbc:ID", number, "schemeID", "VKN_TCKN");

    xml::Node signatory = AddUBLNode(Signature, NamespaceURI, "cac:SignatoryParty");
    xml::Node id = Cbc(Cac(signatory, "cac:PartyIdentification"), "cbc:ID", number);
    if (const std::string_view scheme = NumberScheme(number); !scheme.empty()) {
        id.SetAttribute("schemeID", scheme);
    }
    xml::Node address = Cac(signatory, "cac:PostalAddress");
    Cbc(address, "cbc:StreetName", Party->StreetName);
    Cbc(address, "cbc:BuildingNumber", Party->BinaNo);
    Cbc(address, "cbc:CitySubdivisionName", Party->Ilce);
    Cbc(address, "cbc:CityName", Party->Il);
    Cbc(address, "cbc:PostalZone", Party->PostalZone);
    xml::Node country = Cac(address, "cac:Country");
    Cbc(country, "cbc:IdentificationCode", Party->UlkeKodu);
    Cbc(country, "cbc:Name", Party->Ulke);

    xml::Node attachment = AddUBLNode(Signature, NamespaceURI, "cac:DigitalSignatureAttachment");
    // The URI points at "#Signature", the id the attachment is referred to by.
    Cbc(Cac(attachment, "cac:ExternalReference"), "cbc:URI", "#Signature");
}

// A party that cannot be written fails the document: a placeholder or half-written party must not be sent.
void TUBLWriter::AddParty(xml::Node Container, TMuhatap* Party, const std::string& Prefix,
                          TDocumentType Kind) {
    if (!Container) {
        return;
    }
    // An explicit prefix names the party in errors; without one, the party's own name or the
    // container's local name is used.
    const std::string role = Prefix.empty() ? RoleOf(Party, Container) : Prefix;
    if (Party == nullptr) {
        RaiseUBLError(role + " : Taraf bilgisi bulunamadı!");
    }
    const bool despatch = Kind == TDocumentType::dteDespatch;
    const bool sender = IsSender(*Party);
    xml::Node party = EmptyParty(Container);

    Cbc(party, "cbc:WebsiteURI", Party->WebURI);

    const std::string_view scheme = NumberScheme(Party->VKNTCKN);
    // Only 10- and 11-character numbers are accepted, and the scheme found also decides whether
    // the party is written as a person.
    if (scheme.empty()) {
        RaiseUBLError(role + " : VKNTCKN biçimi geçersiz (10 veya 11 hane olmalı)!");
    }
    Identification(party, Party->VKNTCKN, scheme);
    if (IsSpecialBuyer(Party->VKNTCKN)) {
        Identification(party, SpecialBuyerCustomerNumber, "MUSTERINO");
    }
    if (sender) {
        Identification(party, Party->MerSisNo, "MERSISNO");
        Identification(party, Party->TicSicNo, "TICARETSICILNO");
    }
    const bool person = scheme == "TCKN";
    // A person (TCKN) gets no PartyName except on despatch documents; its name goes into
    // cac:Person at the end instead.
    if (!person || despatch) {
        Cbc(Cac(party, "cac:PartyName"), "cbc:Name", Party->Unvan);
    }

    xml::Node address = Cac(party, "cac:PostalAddress");
    if (despatch) {
        if (Party->Id.empty()) {
            // The default Id is written back into the party, so it stays set for any later use of
            // this TMuhatap.
            Party->Id = "1234567890";
        }
        Cbc(address, "cbc:ID", Party->Id);
    }
    StreetAddress(address, *Party);
    xml::Node country = Cac(address, "cac:Country");
    // The country code is written only when it is more than blanks; the country name is always
    // written.
    if (!foundation::TrimStr(Party->UlkeKodu).empty()) {
        Cbc(country, "cbc:IdentificationCode", Party->UlkeKodu);
    }
    Cbc(country, "cbc:Name", Party->Ulke);

    if (despatch && sender) {
        TPhysicalLocation& location = Party->PhysicalLocation;
        if (location.BranchName.empty()) {
            // Empty branch name and location Id are filled with defaults and stored back in the
            // party.
            location.BranchName = "Merkez";
        }
        if (location.Id.empty()) {
            location.Id = "1234567890";
        }
        xml::Node physical = Cac(party, "cac:PhysicalLocation");
        Cbc(physical, "cbc:ID", location.BranchName);
        xml::Node locationAddress = Cac(physical, "cac:Address");
        Cbc(locationAddress, "cbc:ID", location.Id);
        Cbc(locationAddress, "cbc:StreetName", location.StreetName);
        Cbc(locationAddress, "cbc:BuildingNumber", location.BuildingNumber);
        Cbc(locationAddress, "cbc:CitySubdivisionName", location.Town);
        Cbc(locationAddress, "cbc:CityName", location.City);
        Cbc(locationAddress, "cbc:PostalZone", location.PostalZone);
        CountryName(locationAddress, location.Country);
    }

    Cbc(Cac(Cac(party, "cac:PartyTaxScheme"), "cac:TaxScheme"), "cbc:Name", Party->VergiDairesi);

    xml::Node contact = Cac(party, "cac:Contact");
    Cbc(contact, "cbc:Telephone", Party->Telephone);
    Cbc(contact, "cbc:Telefax", Party->Fax);
    Cbc(contact, "cbc:ElectronicMail", Party->EMail);
    if (despatch && sender) {
        // For a despatch sender, the DespatchContact is added to the container rather than the
        // party, and the branch note below goes into it instead of the party's Contact.
        contact = Cac(Container, "cac:DespatchContact");
        Cbc(contact, "cbc:Name", Party->TeslimEdenAlan);
    }
    if (sender && !Party->SubeBilgisi.BranchName.empty()) {
        Cbc(contact, "cbc:Note", BranchNote(Party->SubeBilgisi));
    }

    if (person) {
        // The person is appended last, after Contact; AddPerson raises if the title has no blank.
        AddPerson(party, *Party, role);
    }
}

void TUBLWriter::AddSpecialBuyerParty(xml::Node Container, TMuhatap* Party) {
    if (!Container) {
        return;
    }
    if (Party == nullptr) {
        RaiseUBLError(RoleOf(Party, Container) + " : Taraf bilgisi bulunamadı!");
    }
    xml::Node party = EmptyParty(Container);

    // The tax-free passenger scenario writes a traveller with passport data plus the intermediary
    // party; every other scenario writes an export buyer.
    if (FDoc->Senaryo == TFaturaSenaryo::YOLCUBERABERFATURA) {
        Identification(party, "TAXFREE", "PARTYTYPE");
        xml::Node address = Cac(party, "cac:PostalAddress");
        Cbc(address, "cbc:CitySubdivisionName", Party->Ilce);
        Cbc(address, "cbc:CityName", Party->Il);
        CountryName(address, Party->Ulke);
        if (foundation::TrimStr(Party->PasaportTarihi).empty()) {
            // An empty passport date is replaced with a fixed default and stored back in the
            // party.
            Party->PasaportTarihi = "2005-01-01";
        }
        xml::Node person = Cac(party, "cac:Person");
        Cbc(person, "cbc:FirstName", Party->TuristAdi);
        Cbc(person, "cbc:FamilyName", Party->TuristSoyadi);
        Cbc(person, "cbc:NationalityID", Party->TuristUyruk);
        xml::Node passport = Cac(person, "cac:IdentityDocumentReference");
        Cbc(passport, "cbc:ID", Party->PasaportNo);
        Cbc(passport, "cbc:IssueDate", Party->PasaportTarihi);
        // Container is the buyer element here: the representative is placed beside it in the same
        // parent.
        AddTaxRepresentativeParty(Container, *Party);
        return;
    }

    Identification(party, "EXPORT", "PARTYTYPE");
    Cbc(Cac(party, "cac:PartyName"), "cbc:Name", Party->Unvan);
    xml::Node address = Cac(party, "cac:PostalAddress");
    StreetAddress(address, *Party);
    CountryName(address, Party->Ulke);
    xml::Node legal = Cac(party, "cac:PartyLegalEntity");
    Cbc(legal, "cbc:RegistrationName", Party->Unvan);
    // The buyer's tax number is left out of the legal entity when the document's provider name
    // contains "park".
    if (TurkishLowerCase(FDoc->ProviderName).find("park") == std::string::npos) {
        Cbc(legal, "cbc:CompanyID", Party->VKNTCKN);
    }
}

void TUBLWriter::WriteDespatchShipment(xml::Node Shipment) {
    if (!Shipment) {
        return;
    }
    TShipment& data = FDoc->Shipment;
    // The shipment is rebuilt from scratch each time; the ID is written empty.
    Shipment.RemoveAllChildren();
    Cbc(Shipment, "cbc:ID", "");
    xml::Node stage = Cac(Shipment, "cac:ShipmentStage");

    // A road transport holds one licence plate: a further vehicle plate gets a stage of its own.
    std::vector<const TPlateNumber*> vehicles, trailers;
    // Plates of type 'A' are vehicles and 'D' are trailers; plates of any other type are not
    // written.
    for (const TPlateNumber& plate : data.PlateNumbers) {
        if (plate.Type == 'A') {
            vehicles.push_back(&plate);
        } else if (plate.Type == 'D') {
            trailers.push_back(&plate);
        }
    }
    auto addVehicle = [](xml::Node into, const TPlateNumber& plate) {
        xml::Node road = Cac(Cac(into, "cac:TransportMeans"), "cac:RoadTransport");
        CbcKeepingAttribute(road, "cbc:LicensePlateID", plate.PlateNumber, "schemeID", "PLAKA");
    };
    if (!vehicles.empty()) {
        // The first vehicle and all drivers go into the first stage; each further vehicle then
        // gets a stage of its own, added after it.
        addVehicle(stage, *vehicles.front());
    }
    for (const TDriverPerson& driver : data.DriverPersons) {
        xml::Node person = Cac(stage, "cac:DriverPerson");
        Cbc(person, "cbc:FirstName", driver.FirstName);
        Cbc(person, "cbc:FamilyName", driver.FamilyName);
        Cbc(person, "cbc:Title", driver.Title);
        Cbc(person, "cbc:NationalityID", driver.NationalityID);
    }
    for (std::size_t i = 1; i < vehicles.size(); ++i) {
        addVehicle(Cac(Shipment, "cac:ShipmentStage"), *vehicles[i]);
    }

    xml::Node delivery = Cac(Shipment, "cac:Delivery");
    if (data.DeliveryAddress) {
        const TAddress& to = *data.DeliveryAddress;
        xml::Node address = Cac(delivery, "cac:DeliveryAddress");
        Cbc(address, "cbc:Room", "");
        Cbc(address, "cbc:StreetName", to.StreetName);
        Cbc(address, "cbc:BuildingName", to.BuildingName);
        Cbc(address, "cbc:BuildingNumber", to.BuildingNumber);
        Cbc(address, "cbc:CitySubdivisionName", to.CitySubdivisionName);
        Cbc(address, "cbc:CityName", to.CityName);
        Cbc(address, "cbc:PostalZone", to.PostalZone);
        Cbc(address, "cbc:Region", "");
        CountryName(address, to.CountryName);
        // The address is cleared once written, so a later call writes no DeliveryAddress unless it
        // is set again.
        data.DeliveryAddress.reset();
    }
    if (!data.TAXNO.empty() || !data.TCNO.empty()) {
        xml::Node carrier = Cac(delivery, "cac:CarrierParty");
        // An identity number takes precedence over a tax number when both are present.
        if (!data.TCNO.empty()) {
            Identification(carrier, data.TCNO, "TCKN");
        } else {
            Identification(carrier, data.TAXNO, "VKN");
        }
        Cbc(Cac(carrier, "cac:PartyName"), "cbc:Name", data.DeliveryFirmName);
        xml::Node address = Cac(carrier, "cac:PostalAddress");
        Cbc(address, "cbc:CitySubdivisionName", data.Addres.Town);
        Cbc(address, "cbc:CityName", data.Addres.City);
        CountryName(address, data.Addres.Country);
    }
    xml::Node despatch = Cac(delivery, "cac:Despatch");
    Cbc(despatch, "cbc:ActualDespatchDate", data.ActualDespatchDate);
    Cbc(despatch, "cbc:ActualDespatchTime", data.ActualDespatchTime);

    // The handling unit is added whenever there are any plates, so a shipment with only vehicle
    // plates gets a unit with no equipment.
    if (!data.PlateNumbers.empty()) {
        xml::Node unit = Cac(Shipment, "cac:TransportHandlingUnit");
        // A transport equipment has one ID: one equipment per trailer plate.
        for (const TPlateNumber* plate : trailers) {
            CbcKeepingAttribute(Cac(unit, "cac:TransportEquipment"), "cbc:ID", plate->PlateNumber, "schemeID",
                                "DORSEPLAKA");
        }
    }
}

}  // namespace morvant::core
