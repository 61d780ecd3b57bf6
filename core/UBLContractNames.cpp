/*
 * Converts between the UBL-TR enums and their text names, and resolves a Turkish country name to
 * its two-letter code. The scenario and document-type names live in arrays indexed by enum value:
 * SenaryoName and BelgeTipiName read them by index, and StrToSenaryo and StrToBelgeTipi search
 * them for an exact match. Country lookup folds both the table's names and the caller's name with
 * TurkishLowerCase, so a name matches in any case the folding covers.
 */
#include "core/UBLContractNames.h"

#include <array>
#include <unordered_map>
#include <utility>

#include "platform/host/CaseFold.h"

namespace morvant::core {

namespace {

// One row of the country table; both views point into string literals.
struct TCountryCode {
    std::string_view Code;
    std::string_view Name;
};

// ISO 3166-1 alpha-2 codes by Turkish country name, in the alphabetical order of the names.
constexpr std::array<TCountryCode, 224> CountryCodes{{
    {"AF", "Afganistan"},
    {"DE", "Almanya"},
    {"AD", "Andorra"},
    {"AO", "Angola"},
    {"AG", "Antigua ve Barbuda"},
    {"AR", "Arjantin"},
    {"AL", "Arnavutluk"},
    {"AW", "Aruba"},
    {"AU", "Avustralya"},
    {"AT", "Avusturya"},
    {"AZ", "Azerbaycan"},
    {"BS", "Bahamalar"},
    {"BH", "Bahreyn"},
    {"BD", "Bangladeş"},
    {"BB", "Barbados"},
    {"EH", "Batı Sahra (MA)"},
    {"BE", "Belçika"},
    {"BZ", "Belize"},
    {"BJ", "Benin"},
    {"BM", "Bermuda"},
    {"BY", "Beyaz Rusya"},
    {"BT", "Bhutan"},
    {"AE", "Birleşik Arap Emirlikleri"},
    {"US", "Birleşik Devletler"},
    {"GB", "Birleşik Krallık"},
    {"BO", "Bolivya"},
    {"BA", "Bosna-Hersek"},
    {"BW", "Botsvana"},
    {"BR", "Brezilya"},
    {"BN", "Bruney"},
    {"BG", "Bulgaristan"},
    {"BF", "Burkina Faso"},
    {"BI", "Burundi"},
    {"TD", "Çad"},
    {"KY", "Cayman Adaları"},
    {"GI", "Cebelitarık (GB)"},
    {"CZ", "Çek Cumhuriyeti"},
    {"DZ", "Cezayir"},
    {"DJ", "Cibuti"},
    {"CN", "Çin"},
    {"DK", "Danimarka"},
    {"CD", "Demokratik Kongo Cumhuriyeti"},
    {"TL", "Doğu Timor"},
    {"DO", "Dominik Cumhuriyeti"},
    {"DM", "Dominika"},
    {"EC", "Ekvador"},
    {"GQ", "Ekvator Ginesi"},
    {"SV", "El Salvador"},
    {"ID", "Endonezya"},
    {"ER", "Eritre"},
    {"AM", "Ermenistan"},
    {"MF", "Ermiş Martin (FR)"},
    {"EE", "Estonya"},
    {"ET", "Etiyopya"},
    {"FK", "Falkland Adaları"},
    {"FO", "Faroe Adaları (DK)"},
    {"MA", "Fas"},
    {"FJ", "Fiji"},
    {"CI", "Fildişi Sahili"},
    {"PH", "Filipinler"},
    {"FI", "Finlandiya"},
    {"FR", "Fransa"},
    {"GF", "Fransız Guyanası (FR)"},
    {"PF", "Fransız Polinezyası (FR)"},
    {"GA", "Gabon"},
    {"GM", "Gambiya"},
    {"GH", "Gana"},
    {"GN", "Gine"},
    {"GW", "Gine Bissau"},
    {"GD", "Grenada"},
    {"GL", "Grönland (DK)"},
    {"GP", "Guadeloupe (FR)"},
    {"GT", "Guatemala"},
    {"GG", "Guernsey (GB)"},
    {"ZA", "Güney Afrika"},
    {"KR", "Güney Kore"},
    {"GE", "Gürcistan"},
    {"GY", "Guyana"},
    {"HT", "Haiti"},
    {"IN", "Hindistan"},
    {"HR", "Hırvatistan"},
    {"NL", "Hollanda"},
    {"HN", "Honduras"},
    {"HK", "Hong Kong (CN)"},
    {"VG", "İngiliz Virjin Adaları"},
    {"IQ", "Irak"},
    {"IR", "İran"},
    {"IE", "İrlanda"},
    {"ES", "İspanya"},
    {"IL", "İsrail"},
    {"SE", "İsveç"},
    {"CH", "İsviçre"},
    {"IT", "İtalya"},
    {"IS", "İzlanda"},
    {"JM", "Jamaika"},
    {"JP", "Japonya"},
    {"JE", "Jersey (GB)"},
    {"KH", "Kamboçya"},
    {"CM", "Kamerun"},
    {"CA", "Kanada"},
    {"ME", "Karadağ"},
    {"QA", "Katar"},
    {"KZ", "Kazakistan"},
    {"KE", "Kenya"},
    {"CY", "Kıbrıs"},
    {"KG", "Kırgızistan"},
    {"KI", "Kiribati"},
    {"CO", "Kolombiya"},
    {"KM", "Komorlar"},
    {"CG", "Kongo Cumhuriyeti"},
    {"XK", "Kosova (RS)"},
    {"CR", "Kosta Rika"},
    {"CU", "Küba"},
    {"KW", "Kuveyt"},
    {"KP", "Kuzey Kore"},
    {"LA", "Laos"},
    {"LS", "Lesoto"},
    {"LV", "Letonya"},
    {"LR", "Liberya"},
    {"LY", "Libya"},
    {"LI", "Lihtenştayn"},
    {"LT", "Litvanya"},
    {"LB", "Lübnan"},
    {"LU", "Lüksemburg"},
    {"HU", "Macaristan"},
    {"MG", "Madagaskar"},
    {"MO", "Makao (CN)"},
    {"MK", "Makedonya"},
    {"MW", "Malavi"},
    {"MV", "Maldivler"},
    {"MY", "Malezya"},
    {"ML", "Mali"},
    {"MT", "Malta"},
    {"IM", "Man Adası (GB)"},
    {"MH", "Marshall Adaları"},
    {"MQ", "Martinique (FR)"},
    {"MU", "Mauritius"},
    {"YT", "Mayotte (FR)"},
    {"MX", "Meksika"},
    {"FM", "Mikronezya"},
    {"EG", "Mısır"},
    {"MN", "Moğolistan"},
    {"MD", "Moldova"},
    {"MC", "Monako"},
    {"MR", "Moritanya"},
    {"MZ", "Mozambik"},
    {"MM", "Myanmar"},
    {"NA", "Namibya"},
    {"NR", "Nauru"},
    {"NP", "Nepal"},
    {"NE", "Nijer"},
    {"NG", "Nijerya"},
    {"NI", "Nikaragua"},
    {"NO", "Norveç"},
    {"CF", "Orta Afrika Cumhuriyeti"},
    {"UZ", "Özbekistan"},
    {"PK", "Pakistan"},
    {"PW", "Palau"},
    {"PA", "Panama"},
    {"PG", "Papua Yeni Gine"},
    {"PY", "Paraguay"},
    {"PE", "Peru"},
    {"PL", "Polonya"},
    {"PT", "Portekiz"},
    {"PR", "Porto Riko (US)"},
    {"RE", "Réunion (FR)"},
    {"RO", "Romanya"},
    {"RW", "Ruanda"},
    {"RU", "Rusya"},
    {"BL", "Saint Barthélemy (FR)"},
    {"KN", "Saint Kitts ve Nevis"},
    {"LC", "Saint Lucia"},
    {"PM", "Saint Pierre ve Miquelon (FR)"},
    {"VC", "Saint Vincent ve Grenadinler"},
    {"WS", "Samoa"},
    {"SM", "San Marino"},
    {"ST", "São Tomé ve Príncipe"},
    {"SN", "Senegal"},
    {"SC", "Seyşeller"},
    {"SL", "Sierra Leone"},
    {"CL", "Şili"},
    {"SG", "Singapur"},
    {"RS", "Sırbistan"},
    {"SK", "Slovakya Cumhuriyeti"},
    {"SI", "Slovenya"},
    {"SB", "Solomon Adaları"},
    {"SO", "Somali"},
    {"SS", "South Sudan"},
    {"SJ", "Spitsbergen (NO)"},
    {"LK", "Sri Lanka"},
    {"SD", "Sudan"},
    {"SR", "Surinam"},
    {"SY", "Suriye"},
    {"SA", "Suudi Arabistan"},
    {"SZ", "Svaziland"},
    {"TJ", "Tacikistan"},
    {"TZ", "Tanzanya"},
    {"TH", "Tayland"},
    {"TW", "Tayvan"},
    {"TG", "Togo"},
    {"TO", "Tonga"},
    {"TT", "Trinidad ve Tobago"},
    {"TN", "Tunus"},
    {"TR", "Türkiye"},
    {"TM", "Türkmenistan"},
    {"TC", "Turks ve Caicos"},
    {"TV", "Tuvalu"},
    {"UG", "Uganda"},
    {"UA", "Ukrayna"},
    {"OM", "Umman"},
    {"JO", "Ürdün"},
    {"UY", "Uruguay"},
    {"VU", "Vanuatu"},
    {"VA", "Vatikan"},
    {"VE", "Venezuela"},
    {"VN", "Vietnam"},
    {"WF", "Wallis ve Futuna (FR)"},
    {"YE", "Yemen"},
    {"NC", "Yeni Kaledonya (FR)"},
    {"NZ", "Yeni Zelanda"},
    {"CV", "Yeşil Burun Adaları"},
    {"GR", "Yunanistan"},
    {"ZM", "Zambiya"},
    {"ZW", "Zimbabve"},
}};

// The position of each name is its TFaturaSenaryo value, because SenaryoName casts the enum
// straight to an index; e.g. "IHRACAT" is at 2.
constexpr std::array<std::string_view, 8> SenaryoNames = {
    "TEMELFATURA",   "TICARIFATURA", "IHRACAT",     "YOLCUBERABERFATURA",
    "TEMELIRSALIYE", "EARSIVFATURA", "EARSIVBELGE", "KAMU"};

// Positions are the TBelgeTipi values in the same way; e.g. "SGK" is at 7 and "KONAKLAMAVERGISI"
// at 10.
constexpr std::array<std::string_view, 11> BelgeTipiNames = {
    "SATIS",        "IADE", "TEVKIFAT", "TEVKIFATIADE", "ISTISNA",         "OZELMATRAH",
    "IHRACKAYITLI", "SGK",  "SEVK",     "MATBUDAN",     "KONAKLAMAVERGISI"};

template <std::size_t N>
std::uint8_t IndexOfName(const std::array<std::string_view, N>& names, std::string_view name) {
    // The search is linear and case-sensitive, with no trimming, so "satis" or " SATIS" is not
    // found.
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            return static_cast<std::uint8_t>(i);
        }
    }
    // 255 means not found; callers must test for it before casting the result to an enum.
    return 255;
}

}  // namespace

std::string SenaryoName(TFaturaSenaryo n) {
    // at() throws std::out_of_range for a value outside the array, rather than reading past its
    // end.
    return std::string(SenaryoNames.at(static_cast<std::size_t>(n)));
}

// Same index rule as SenaryoName, over the eleven document-type names.
std::string BelgeTipiName(TBelgeTipi n) {
    return std::string(BelgeTipiNames.at(static_cast<std::size_t>(n)));
}

std::uint8_t StrToSenaryo(std::string_view name) {
    // Returns the enum's index as a byte rather than the enum, so a miss can be reported as 255.
    return IndexOfName(SenaryoNames, name);
}

std::uint8_t StrToBelgeTipi(std::string_view name) {
    // Same convention: an exact name gives its index, anything else 255.
    return IndexOfName(BelgeTipiNames, name);
}

std::string TurkishLowerCase(std::string_view s) {
    // Both the map keys and the looked-up names pass through this one function, so they fold the
    // same way.
    return platform::host::LowerAsciiAndTurkishCapitals(s);
}

// The map is built only on the first call; C++ initialises a function-local static once, even with
// concurrent callers.
void GetCountryCode(std::string_view name, std::string& code) {
    // The names in Turkish lower case, folded once; the first of two names that fold alike wins.
    static const std::unordered_map<std::string, std::string_view> byName = [] {
        // The keys are owned strings because folding can change the text.
        std::unordered_map<std::string, std::string_view> names;
        for (const auto& entry : CountryCodes) {
            names.emplace(TurkishLowerCase(entry.Name), entry.Code);
        }
        return names;
    }();
    // The whole entry must match, parenthetical included: "Hong Kong (CN)" is found, but "Hong
    // Kong" is not.
    if (const auto it = byName.find(TurkishLowerCase(name)); it != byName.end()) {
        // On a miss, code keeps whatever value the caller passed in, so callers needing a default
        // must set it beforehand; e.g. "Türkiye" sets "TR".
        code = it->second;
    }
}

}  // namespace morvant::core
