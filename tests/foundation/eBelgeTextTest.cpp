/*
 * Unit tests for the e-document vocabulary tables and the text, number and variant helpers, all
 * run without a database. Tables indexed by TDocumentType are spot-checked per kind, and
 * TDocumentsType is used as a set with union (+), intersection (*) and exclusion. String helpers
 * go through tables of cases whose failure messages print the input. Rounding, numeric parsing,
 * GUID form, regex search, ordered replacement and name/value lookups are each pinned at their
 * edges.
 */
#include "foundation/uUtility_eBelge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

using namespace morvant::foundation;

// An empty entry stands for a kind that has none, such as Growers without a status description
// field.
TEST(eBelgeVocabulary, TablesFollowTheKindOrder) {
    EXPECT_EQ(DocumentTypeCaptions[TDocumentType::dteArchiveInvoice], "e-Arşiv Fatura");
    EXPECT_EQ(DocumentViewNames[TDocumentType::dteGrowers], "VE_MUSTAHSIL");
    EXPECT_EQ(DocumentFilePrefixes[TDocumentType::dteDespatch], "eIrsaliye_");
    EXPECT_EQ(DocumentKindNames[TDocumentType::dteInvoice], "eFatura");
    EXPECT_EQ(DocumentFields[TDocumentType::dteDespatch].EnvelopeGuidField, "EEDESGUID");
    EXPECT_EQ(DocumentFields[TDocumentType::dteArchiveInvoice].GuidField, "EARCHGUID");
    EXPECT_TRUE(DocumentFields[TDocumentType::dteGrowers].StatusDescField.empty());
    EXPECT_EQ(DocumentLineElements[TDocumentType::dteGrowers].QuantityElement, "Credited");
    EXPECT_EQ(DocumentProfiles[TDocumentType::dteDespatch].BasicProfile, "TEMELIRSALIYE");
    EXPECT_TRUE(DocumentProfiles[TDocumentType::dteDespatch].CommercialProfile.empty());
}

TEST(eBelgeVocabulary, DocumentsTypeIsASet) {
    TDocumentsType set{TDocumentType::dteInvoice, TDocumentType::dteDespatch};
    EXPECT_TRUE(set.Contains(TDocumentType::dteDespatch));
    EXPECT_FALSE(set.Contains(TDocumentType::dteArchiveInvoice));
    set.Exclude(TDocumentType::dteInvoice);
    EXPECT_EQ(set, TDocumentsType{TDocumentType::dteDespatch});
    EXPECT_TRUE((set * TDocumentsType{TDocumentType::dteGrowers}).Empty());
    EXPECT_EQ(set + TDocumentsType{TDocumentType::dteGrowers},
              (TDocumentsType{TDocumentType::dteGrowers, TDocumentType::dteDespatch}));
}

TEST(eBelgeText, CutSuffixAndPrefix) {
    struct Case {
        std::string_view s, affix;
        bool doTrim, caseSensitive, prefix;
        std::string_view expected;
    };
    // The affix is tested on the untrimmed text and trimming comes after, so a leading tab blocks
    // the cut of "+" in "\t+x". With caseSensitive false, "_EARSIV" matches "_eArsiv".
    const Case cases[] = {
        {"DTP_eArsiv", "_eArsiv", true, true, false, "DTP"},
        {"DTP_EARSIV", "_eArsiv", true, true, false, "DTP_EARSIV"},
        {"DTP_EARSIV", "_eArsiv", true, false, false, "DTP"},
        {"sen_earsiv", "_eArsiv", false, false, false, "sen"},
        {" _eArsiv ", "_eArsiv", true, true, false, "_eArsiv"},  // the suffix is the blank, not _eArsiv
        {" ars ", "_eArsiv", true, true, false, "ars"},          // shorter than the suffix: trimmed only
        {" ars ", "_eArsiv", false, true, false, " ars "},
        {"[a],\r\n", ",\r\n", true, true, false, "[a]"},
        {"+'x'", "+", true, true, true, "'x'"},
        {"\t+x", "+", true, true, true, "+x"},
        {"EDM_eIrsaliye", "edm_", false, false, true, "eIrsaliye"},
    };
    for (const Case& c : cases) {
        const std::string got = c.prefix ? CutPrefix(c.s, c.affix, c.doTrim, c.caseSensitive)
                                         : CutSuffix(c.s, c.affix, c.doTrim, c.caseSensitive);
        EXPECT_EQ(got, c.expected) << '"' << c.s << "\" / \"" << c.affix << '"';
    }
}

TEST(eBelgeText, SmallHelpers) {
    // DeleteChar takes one code point, so it removes the whole two-byte dotless "ı" while the
    // capital "I" stays.
    EXPECT_EQ(DeleteChar("a  b c ", U' '), "abc");
    EXPECT_EQ(DeleteChar("Işık ışık", U'ı'), "Işk şk");
    // HasSubStr looks for its first argument inside the second; an empty needle answers false, and
    // the match is case-sensitive.
    EXPECT_FALSE(HasSubStr("", ""));
    EXPECT_FALSE(HasSubStr("", "abc"));
    EXPECT_TRUE(HasSubStr("test@etiket", "urn:mail:test@etiket.com"));
    EXPECT_FALSE(HasSubStr("TEST@", "test@etiket"));
    EXPECT_TRUE(IsInStrArray("EDM", {"DTP", "EDM"}));
    EXPECT_FALSE(IsInStrArray("edm", {"DTP", "EDM"}));
    EXPECT_TRUE(IsInIntArray(3, {1, 3}));
    // Only Turkish letters are mapped; "â" passes through unchanged.
    EXPECT_EQ(TurkishCharsToAscii("ÇÖÜĞİŞ çöüğış âx"), "COUGIS cougis âx");
    EXPECT_EQ(IfThenDocType(false, TDocumentType::dteInvoice, TDocumentType::dteDespatch),
              TDocumentType::dteDespatch);
    EXPECT_THROW(CheckObjectCreated(nullptr), std::runtime_error);
}

// The comma is the only decimal separator. A dot is refused even as a thousands mark. Blanks
// around the number are allowed, but an exponent needs digits and a lone sign fails.
TEST(eBelgeText, IsNumericUsesTheTurkishDecimalComma) {
    for (std::string_view yes : {"12", "-12,5", " 3 ", "1,5E3", ",5"}) {
        EXPECT_TRUE(IsNumeric(yes)) << yes;
    }
    for (std::string_view no : {"", "12.5", "1.000,5", "01.02.2024", "abc", "1E", "-"}) {
        EXPECT_FALSE(IsNumeric(no)) << no;
    }
}

// Fifty draws must all be distinct and in uppercase hyphenated form, without braces.
TEST(eBelgeText, NewGUIDStringIsUpperCaseRegistryFormWithoutBraces) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string guid = NewGUIDString();
        EXPECT_TRUE(IsRegExMatch(guid, "^[0-9A-F]{8}-([0-9A-F]{4}-){3}[0-9A-F]{12}$")) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 50u);
}

// The pattern may match anywhere unless anchored, and an invalid pattern throws.
TEST(eBelgeText, IsRegExMatchFindsAMatchAnywhere) {
    EXPECT_TRUE(IsRegExMatch("abc-123-x", "[0-9]{3}"));
    EXPECT_FALSE(IsRegExMatch("abc", "^b"));
    EXPECT_THROW(IsRegExMatch("abc", "("), std::exception);
}

// Exact halves go to the even neighbour on both signs: 2.5 gives 2 and 3.5 gives 4. The two-digit
// cases apply the same rule after scaling, so 0.125 gives 0.12.
TEST(eBelgeText, RoundDecimalsRoundsHalvesToEven) {
    struct Case {
        int digits;
        double value, expected;
    };
    const Case cases[] = {
        {0, 2.5, 2.0},      {0, 3.5, 4.0},      {0, -2.5, -2.0},  {0, -3.5, -4.0},
        {2, 12.344, 12.34}, {2, 12.346, 12.35}, {2, 0.125, 0.12}, {2, 2.675, 2.67},
        {1, 0.35, 0.4},     {2, -1.006, -1.01}, {0, 7.0, 7.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(RoundDecimals(c.digits, c.value), c.expected, 1e-9) << c.digits << " " << c.value;
    }
}

// Each pair runs over the whole text in the order added, so the result of one pair feeds the next:
// A→B then B→C turns every A into C. Matching is case-sensitive.
TEST(eBelgeText, ReplacerAppliesPairsInTheOrderAdded) {
    TReplacer replacer;
    replacer.Add("A", "B");
    replacer.Add("B", "C");
    std::string text = "AxBxa";
    replacer.MakeReplace(text);
    EXPECT_EQ(text, "CxCxa");

    TReplacer reverse;
    reverse.Add("B", "C");
    reverse.Add("A", "B");
    std::string other = "AxB";
    reverse.MakeReplace(other);
    EXPECT_EQ(other, "BxC");

    // Replaced text is not scanned again, so a replacement that contains its own search text grows
    // once and then stops.
    TReplacer growing;
    growing.Add("ş", "şş");
    std::string turkish = "şa";
    growing.MakeReplace(turkish);
    EXPECT_EQ(turkish, "şşa");
}

// Values are compared after conversion, so 2 matches "2", and comparing a number with a
// non-numeric string throws. Null matches only Null, not 0 or "". IfNullVar treats an empty string
// like Null but keeps 0.
TEST(eBelgeText, VariantHelpers) {
    using morvant::platform::db::Variant;
    EXPECT_TRUE(IsInVarArray(Variant(2), {Variant(1), Variant("2")}));
    EXPECT_TRUE(IsInVarArray(Variant("EDM"), {Variant("DTP"), Variant("EDM")}));
    EXPECT_FALSE(IsInVarArray(Variant("edm"), {Variant("EDM")}));
    EXPECT_FALSE(IsInVarArray(Variant::Null(), {Variant(0), Variant("")}));
    EXPECT_TRUE(IsInVarArray(Variant::Null(), {Variant(0), Variant::Null()}));
    EXPECT_THROW(IsInVarArray(Variant(1), {Variant("abc")}), std::exception);
    EXPECT_EQ(IfNullVar(Variant::Null(), Variant("x")).AsString(), "x");
    EXPECT_EQ(IfNullVar(Variant(""), Variant("x")).AsString(), "x");
    EXPECT_EQ(IfNullVar(Variant(0), Variant("x")).AsString(), "0");
}

// Names are matched without regard to case unless CaseSensitive is set. A value that is not an
// integer answers -1, and a missing name makes GetListValue give NaN.
TEST(eBelgeText, ListValues) {
    using morvant::platform::db::Variant;
    TNameValueList list;
    list.Items = {{"Adet", Variant(3)}, {"Koli", Variant::Null()}, {"Top", Variant("x")}};
    EXPECT_EQ(GetListValueAsInteger(&list, "adet"), 3);
    EXPECT_EQ(GetListValueAsInteger(&list, "Koli"), 1);  // a NULL value answers its index
    EXPECT_EQ(GetListValueAsInteger(&list, "Metre"), -1);
    EXPECT_EQ(GetListValueAsInteger(&list, "Top"), -1);
    EXPECT_TRUE(std::isnan(GetListValue(&list, "Metre").AsDouble()));
    list.CaseSensitive = true;
    EXPECT_EQ(GetListValueAsInteger(&list, "adet"), -1);
    EXPECT_THROW(GetListValueAsInteger(nullptr, "Adet"), std::runtime_error);
}
