#include "foundation/VersionInfo.h"

#include <gtest/gtest.h>

#include "platform/host/Version.h"

namespace morvant::foundation {
namespace {

TEST(VersionInfo, OnlyThisProgramHasVersionInformation) {
    EXPECT_EQ(GetFileVersionStr(), platform::host::kVersionText);
    EXPECT_EQ(GetFileVersionText(), platform::host::kVersionText);
    EXPECT_EQ(GetVersionInfoText({"FileVersion", "Unknown"}),
              std::string("LangId          : 1055-1254\r\nFileVersion     : ") +
                  platform::host::kVersionText + "\r\nUnknown         : \r\n");
    EXPECT_EQ(GetVersionInfoText({"FileVersion"}, "/bin/sh"), "");
    EXPECT_EQ(GetFileVersionStr("/bin/sh"), "0.0.0.0");
    const auto list = GetVersionInfoList({"ProductName"});
    // One asked-for key gives two entries, and the second holds the product name.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].second, platform::host::kProductName);
}

}  // namespace
}  // namespace morvant::foundation
