/*
 * Checks that TAdSoyad joins first and last name, splits the result at its last blank and keeps at
 * most 255 characters of the last name.
 */
#include "core/TAdSoyad.h"

#include <gtest/gtest.h>

using morvant::core::TAdSoyad;

TEST(TAdSoyad, SplitsAtTheLastBlank) {
    struct Case {
        std::string_view ad, soyad, adi, soyadi;
    };
    // Outer blanks drop, inner ones stay, the first part keeps its trailing blank, and a lone word
    // becomes the first name.
    const Case cases[] = {
        {"Ali Veli", "Yılmaz", "Ali Veli ", "Yılmaz"},
        {" Ali  Veli Yılmaz ", "", "Ali  Veli ", "Yılmaz"},
        {"Cher", "", "Cher", ""},
        {"", "Öztürk", "Öztürk", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const TAdSoyad name(c.ad, c.soyad);
        EXPECT_EQ(name.Adi(), c.adi) << c.ad << '|' << c.soyad;
        EXPECT_EQ(name.Soyadi(), c.soyadi) << c.ad << '|' << c.soyad;
    }
}

TEST(TAdSoyad, LastNameKeepsAtMost255Characters) {
    std::string longName;
    for (int i = 0; i < 300; ++i) {
        longName += "ş";
    }
    const TAdSoyad name("Ayşe", longName);
    EXPECT_EQ(name.Adi(), "Ayşe ");
    // Each ş takes two UTF-8 bytes, so 255 characters are 510 bytes.
    EXPECT_EQ(name.Soyadi(), longName.substr(0, 255 * 2));
}
