/*
 * Exercises the document model without writing XML: how the constructors settle the ETTN and the
 * archive flag, how BaslikVergileriHesapla merges line taxes into header taxes, the error
 * convention of UBLError and the shared UBLErrorText, what Assign and Clone copy, how order and
 * despatch lists sort and search, and the name, code and country lookups. UBLErrorText is global,
 * so a test that fills it clears it before it ends.
 */
#include <gtest/gtest.h>

#include "core/UBLContract.h"
#include "platform/host/CaseFold.h"
#include "tests/core/UBLFixtures.h"

namespace morvant::core {
namespace {

using namespace fixtures;

TEST(UBLContract, EttnRuleKeepsGuidsAndReplacesAnythingElse) {
    struct Case {
        std::string given;
        bool kept;
    } cases[] = {
        {"{5c1a7e2b-0d3f-4a6b-9c8d-1e2f3a4b5c6d}", true},
        {"5C1A7E2B-0D3F-4A6B-9C8D-1E2F3A4B5C6D", true},
        {"12345", false},
        {"", false},
        {"5C1A7E2B-0D3F-4A6B-9C8D-1E2F3A4B5C6", false},
        {"5C1A7E2B-0D3F-4A6B-9C8D-1E2F3A4B5C6D\n", false},
        {"5C1A7E2B-0D3F-4A6B-9C8D-1E2F3A4B5C6D\r\n", false},
    };
    for (const auto& c : cases) {
        // The owner-first constructor keeps a GUID with or without braces and in either letter
        // case, and replaces anything else, even a valid GUID with a trailing line break, by 36
        // characters with no lowercase hex digit or brace.
        TUBLDocument doc(nullptr, c.given, TDocumentType::dteArchiveInvoice);
        if (c.kept) {
            EXPECT_EQ(doc.ETTN, c.given);
        } else {
            EXPECT_EQ(doc.ETTN.size(), 36u) << c.given;
            EXPECT_NE(doc.ETTN, c.given);
            EXPECT_EQ(doc.ETTN.find_first_of("abcdef{}"), std::string::npos) << doc.ETTN;
        }
        EXPECT_TRUE(doc.isEArchive);
        EXPECT_FALSE(doc.isEIhracat);
    }
    // Offline documents keep what they are given, unless a new one is asked for.
    EXPECT_EQ(TUBLDocument("12345", nullptr, false, TDocumentType::dteInvoice).ETTN, "12345");
    // The bool asks for a new ETTN, and an empty one is replaced without asking; this constructor
    // leaves isEArchive unset even for an archive kind.
    EXPECT_EQ(TUBLDocument("12345", nullptr, true, TDocumentType::dteInvoice).ETTN.size(), 36u);
    EXPECT_EQ(TUBLDocument("", nullptr, false, TDocumentType::dteArchiveInvoice).ETTN.size(), 36u);
    EXPECT_FALSE(TUBLDocument("", nullptr, false, TDocumentType::dteArchiveInvoice).isEArchive);
}

TEST(UBLContract, HeaderTaxesMergeEqualTaxesOnly) {
    auto doc = NewDocument(TDocumentType::dteInvoice);
    AddLine(*doc, "A", 1, "C62", 100).Vergiler.Add(Vat(18, 100, 18));
    AddLine(*doc, "B", 1, "C62", 200).Vergiler.Add(Vat(18, 200, 36));
    auto exempt = Vat(18, 50, 9);
    exempt->MuafiyetKodu = "351";
    AddLine(*doc, "C", 1, "C62", 50).Vergiler.Add(std::move(exempt));
    // A and B share code and rate and have no exemption, so they merge into 18 + 36 = 54; C's
    // exemption code keeps it apart, and the total is 54 + 9 = 63.
    doc->BaslikVergileriHesapla();

    ASSERT_EQ(doc->Vergiler->Count(), 2);
    const TVergi& merged = *doc->Vergiler->Get(0);
    EXPECT_EQ(merged.Tutar, 54);
    EXPECT_EQ(merged.TRTutar, 54);
    EXPECT_EQ(merged.Matrah.Value(), 100);  // the first line's base stays
    EXPECT_EQ(doc->Vergiler->Get(1)->MuafiyetKodu, "351");
    EXPECT_EQ(doc->Vergiler->ToplamVergi, 63);
    EXPECT_EQ(doc->Vergiler->TRToplamVergi, 63);

    // A rate that is absent equals only another absent rate.
    TVergi noRate("0015", "KDV");
    EXPECT_EQ(doc->Vergiler->MevcutMu(noRate), nullptr);
}

TEST(UBLContract, FailuresFollowTheErrorConvention) {
    auto doc = NewDocument(TDocumentType::dteInvoice);
    // With no line list BaslikVergileriHesapla throws UBLError; the message is a fixed marker,
    // while the reason is appended to UBLErrorText after a line break, behind whatever it already
    // held.
    doc->Kalemler.reset();
    UBLErrorText = "earlier";
    try {
        doc->BaslikVergileriHesapla();
        FAIL() << "no error";
    } catch (const UBLError& error) {
        EXPECT_STREQ(error.what(), "** HATA ** ()");
    }
    EXPECT_EQ(UBLErrorText, "earlier\r\neDocErrMsg - (UblContract) : Fatura Ayrıntı kalemi bulunamadı!");
    // UBLErrorText is shared by every test, so it is emptied before going on.
    UBLErrorText.clear();

    TVergi tax;
    try {
        // A null source makes Assign throw a std::exception whose message is checked exactly.
        tax.Assign(nullptr);
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Assign edilmek istenen TVergi NIL!");
    }
}

TEST(UBLContract, AssignAndCloneCopyWhatTheyShould) {
    auto source = Vat(18, 100, 18, 3);
    source->TRMatrah = 3250;
    source->isWithHolding = true;
    TVergi target("X", "Y");
    target.TRMatrah = 7;
    target.OrderId = 9;
    // Assign takes code, rate and the withholding flag from the source but keeps the target's own
    // TRMatrah and OrderId.
    target.Assign(source.get());
    EXPECT_EQ(target.Kodu, "0015");
    EXPECT_EQ(target.Oran.Value(), 18);
    EXPECT_TRUE(target.isWithHolding);
    EXPECT_EQ(target.TRMatrah, 7);  // keeps its own
    EXPECT_EQ(target.OrderId, 9);

    std::unique_ptr<TVergi> copy;
    // Clone copies the base but neither the source's OrderId of 3 nor its withholding flag.
    source->Clone(copy);
    EXPECT_EQ(copy->Matrah.Value(), 100);
    EXPECT_EQ(copy->OrderId, -1);
    EXPECT_FALSE(copy->isWithHolding);

    TAddress from;
    from.StreetName = "Atatürk Cd.";
    from.CountryName = "Türkiye";
    TAddress to;
    to.Assign(from);
    EXPECT_EQ(to.StreetName, "Atatürk Cd.");
    EXPECT_EQ(to.CountryName, "Türkiye");
}

TEST(UBLContract, SortLeavesTheLargestNumberFirstForAscending) {
    TSiparisler orders;
    for (const char* no : {"A-2", "A-10", "A-3"}) {
        orders.Add(Order(no, Day(2024, 1, 1)));
    }
    // With an empty key EvrakNo compares as text, "A-10" < "A-2" < "A-3", and stAsc leaves the
    // greatest text first; stDesc gives the reverse.
    orders.QSort("", TSortType::stAsc);
    EXPECT_EQ(orders.Get(0)->EvrakNo, "A-3");
    EXPECT_EQ(orders.Get(1)->EvrakNo, "A-2");
    EXPECT_EQ(orders.Get(2)->EvrakNo, "A-10");
    orders.QSort("", TSortType::stDesc);
    EXPECT_EQ(orders.Get(0)->EvrakNo, "A-10");
    // Exists ignores surrounding blanks but not letter case.
    EXPECT_TRUE(orders.Exists("  A-3 "));
    EXPECT_FALSE(orders.Exists("a-3"));

    TIrsaliyeler despatches;
    despatches.Add(Despatch("B", Day(2024, 1, 1)));
    despatches.Add(Despatch("A", Day(2024, 2, 1)));
    despatches.QSort("1", TSortType::stDesc);  // a numeric key sorts by date
    // Sorting by date, stDesc leaves the earlier, January document first.
    EXPECT_EQ(despatches.Get(0)->IrsaliyeNo, "B");
}

TEST(UBLContract, NamesAndCountryCodes) {
    EXPECT_EQ(SenaryoName(TFaturaSenaryo::YOLCUBERABERFATURA), "YOLCUBERABERFATURA");
    // Scenario and type names must match exactly, letter case included; 255 marks an unknown or
    // empty name.
    EXPECT_EQ(StrToSenaryo("TICARIFATURA"), 1);
    EXPECT_EQ(StrToSenaryo("ticarifatura"), 255);
    EXPECT_EQ(StrToBelgeTipi("KONAKLAMAVERGISI"), 10);
    EXPECT_EQ(StrToBelgeTipi(""), 255);
    EXPECT_EQ(TurkishLowerCase("IĞDIR ÇÖÜŞİ"), "iğdir çöüşi");
    // The same as the platform's fold, also for broken UTF-8 and control characters.
    for (const char* text :
         {"", "İSTANBUL ışık ĞğŞşÜüÖöÇçİı", "A\xC3", "\xC3\xC3\x87\xC4", "\xC4\xC4\xB0x\xC5",
          "\xC5\x9E\xC5\x9F\xC4\x9E\xC3\x9C\xC3\x96", "\x01<&>\"'\x7F\xFF\xC3\x87Z", "Réunion ÉÀ ÑoÑo"}) {
        EXPECT_EQ(TurkishLowerCase(text), platform::host::LowerAsciiAndTurkishCapitals(text)) << text;
    }

    struct Case {
        const char* name;
        const char* code;
    } cases[] = {{"TÜRKİYE", "TR"},
                 {"türkiye", "TR"},
                 {"Almanya", "DE"},
                 {"Birleşik Devletler", "US"},
                 {"KIBRIS", "XX"},
                 {"Kıbrıs", "CY"},
                 {"Birleşik Krallık", "GB"},
                 {"Atlantis", "XX"},
                 {"tÜrKiYe", "TR"},
                 {"İSVİÇRE", "CH"},
                 {"isviçre", "CH"},
                 {"ısviçre", "XX"},
                 {"ŞİLİ", "CL"},
                 {"şili", "CL"},
                 {"ÜRDÜN", "JO"},
                 {"IRAK", "IQ"},
                 {"ırak", "XX"},
                 {"", "XX"},
                 {"Türkiye ", "XX"},
                 {"RÉUNION (FR)", "XX"},
                 {"Réunion (FR)", "RE"}};
    for (const auto& c : cases) {
        std::string code = "XX";
        GetCountryCode(c.name, code);
        EXPECT_EQ(code, c.code) << c.name;
    }
}

}  // namespace
}  // namespace morvant::core
