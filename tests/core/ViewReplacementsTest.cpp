/*
 * Checks TViewReplacements against a plain reference filler over every .xslt file under resources,
 * with many kinds of values, and then at edge positions. Reference walks the text once and takes,
 * at each position, the first pair in adding order whose non-empty key starts there. It copies
 * that pair's value without scanning it again, and Apply must produce exactly the same text. The
 * placeholder list includes the whole logo and signature image tags ahead of the #COMPANY_
 * placeholders they contain, so a full tag matches before its inner placeholder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/UBLXsltView.h"

// The placeholders of the shipped view stylesheets filled with every kind of value, compared with the plain
// way of filling them: at each position, each placeholder in the order added.
namespace morvant::core {
namespace {

namespace fs = std::filesystem;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// The first matching pair in list order wins, so an earlier shorter key beats a longer one and a
// repeated key keeps its first value. Empty keys are skipped because starts_with("") is always
// true and i would never advance.
std::string Reference(std::string_view text, const Pairs& pairs) {
    std::string result;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto match = std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) {
            return !pair.first.empty() && text.substr(i).starts_with(pair.first);
        });
        if (match == pairs.end()) {
            // No key starts here, so one byte is copied, and multibyte UTF-8 letters pass through
            // byte by byte.
            result += text[i++];
        } else {
            result += match->second;
            i += match->first.size();
        }
    }
    return result;
}

// What the writer fills, in the order it adds them for an invoice, with the tags it removes.
const std::vector<std::string> kPlaceholders = {
    "[sExchangeRate]",
    "[WMark_Css]",
    "[WMark_Data]",
    "[DocCreatorID]",
    "[ShowBuyerCodeProduct]",
    "[GS]",
    "[_delimiter]",
    "[_UCdelimiter]",
    "[QR2CodeValue]",
    "[DespatchNoteLine]",
    "[MasterDescription1]",
    "[MasterDescription2]",
    "[MasterDescription1Value]",
    "[MasterDescription2Value]",
    "[ExtraDeliveryAddress]",
    "[ViewDeliveryAddr]",
    "[UseDeliveryAddr]",
    "[Description1]",
    "[DeclaredForCarriageValueAmount]",
    "[InsuranceValueAmount]",
    "[MaxDiscountColumns]",
    "[Banks]",
    "[Yazıile]",
    "[ManuelAddr]",
    "[ConcreteImgPrint]",
    "#NOTES2#",
    "[BetonImgPrint]",
    "[UseDrivePersonDesPatchContact]",
    "[DisplayTaxAccomColumn]",
    "[IsGovInvoice]",
    "[IfExistsInvoiceNoteLineValue]",
    "[DateSeperator]",
    "[IfExistsOtherDisCountsValue]",
    "MalHizmetToplamTL",
    "VergilerDahilToplamTL",
    "OdenecekTutarTL",
    "#GIB_LOGO#",
    R"(<img style="width:100%;" align="middle" alt="Company Logo" src="data:image/jpeg;base64,#COMPANY_LOGO#"/>)",
    "#COMPANY_LOGO#",
    R"(<img height="30px" style="width:80%;" align="center" alt="Company Sign" src="data:image/jpeg;base64,#COMPANY_SIGN#"/>)",
    "#COMPANY_SIGN#",
};

std::string ReadStylesheet(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The case's first pairs go in ahead of the writer's placeholders, whose values come from value(i)
// by position.
struct ValueCase {
    const char* name;
    // The value of the i-th placeholder.
    std::function<std::string(std::size_t)> value;
    // Placeholders added before the writer's: shorter ones that begin like some of them, and repeats.
    Pairs first = {};
};

TEST(ViewReplacements, ShippedStylesheetsFillAsTheyWouldPlaceholderByPlaceholder) {
    // "Each value the next placeholder" checks that inserted text is never filled again. "A huge
    // value" gives the first placeholder 300000 bytes. The last case prepends a prefix of
    // [DateSeperator], a prefix of OdenecekTutarTL, a repeated [Banks], an img start, an empty key
    // and a lone #.
    const ValueCase cases[] = {
        {"plain words", [](std::size_t i) { return "değer" + std::to_string(i); }},
        {"markup, quotes and CDATA ends", [](std::size_t) { return R"(& < > " ' ]]> <!-- -->)"; }},
        {"Turkish letters", [](std::size_t) { return "İğüşöçı ĞÜŞÖÇ ıi"; }},
        {"control characters", [](std::size_t) { return std::string("a\x01\x1d\t\r\n\x7f\0b", 10); }},
        {"empty", [](std::size_t) { return std::string(); }},
        {"each value the next placeholder",
         [](std::size_t i) { return kPlaceholders[(i + 1) % kPlaceholders.size()]; }},
        {"a huge value", [](std::size_t i) { return std::string(i == 0 ? 300'000 : 1, 'x'); }},
        {"shorter and repeated placeholders added first",
         [](std::size_t i) { return std::to_string(i); },
         {{"[Date", "kısa"},
          {"Odenecek", "#GIB_LOGO#"},
          {"[Banks]", "önce"},
          {"<img", "<resim"},
          {"", "boş yer tutucu"},
          {"#", "diyez"}}},
    };
    std::vector<fs::path> sheets;
    for (const auto& entry : fs::directory_iterator(fs::path(MORVANT_SOURCE_DIR) / "resources")) {
        if (entry.path().extension() == ".xslt") {
            sheets.push_back(entry.path());
        }
    }
    // At least five stylesheets must be found, so an empty or moved folder cannot pass silently.
    ASSERT_GE(sheets.size(), 5u);
    for (const fs::path& sheet : sheets) {
        const std::string text = ReadStylesheet(sheet);
        for (const ValueCase& c : cases) {
            Pairs pairs = c.first;
            for (std::size_t i = 0; i < kPlaceholders.size(); ++i) {
                pairs.emplace_back(kPlaceholders[i], c.value(i));
            }
            // Added last, this second [Banks] must lose to the earlier one in both fillers.
            pairs.emplace_back("[Banks]", "never: added twice, the first value wins");
            TViewReplacements replacements;
            for (const auto& [placeholder, value] : pairs) {
                replacements.Add(placeholder, value);
            }
            const std::string expected = Reference(text, pairs);
            // Each sheet must change, which shows it holds at least one placeholder the comparison
            // exercises.
            ASSERT_NE(expected, text) << sheet.filename() << ": the stylesheet holds no placeholder";
            // On failure this prints only the sheet and case names, not two whole stylesheets.
            EXPECT_TRUE(replacements.Apply(text) == expected) << sheet.filename() << ", " << c.name;
        }
    }
}

TEST(ViewReplacements, PlaceholdersAtTheEdgesAndCutShort) {
    TViewReplacements r;
    r.Add("[A]", "1");
    // [A] comes before [AB], but "[A]" cannot match at "[AB]", so that text still becomes 2. A
    // trailing "[A" cut short is left as it is.
    r.Add("[AB]", "2");
    // Ş is a two-byte UTF-8 key, and it is replaced at the start, middle and end.
    r.Add("Ş", "S");
    EXPECT_EQ(r.Apply(""), "");
    EXPECT_EQ(r.Apply("[A]"), "1");
    EXPECT_EQ(r.Apply("[AB][A]x[A"), "21x[A");
    EXPECT_EQ(r.Apply("ŞŞ[A]Ş"), "SS1S");
    // The embedded NUL is kept, so Apply works over the given length rather than up to the first
    // zero byte.
    EXPECT_EQ(r.Apply(std::string_view("[A]\0[A]", 7)), std::string("1\0"
                                                                    "1",
                                                                    3));
}

}  // namespace
}  // namespace morvant::core
