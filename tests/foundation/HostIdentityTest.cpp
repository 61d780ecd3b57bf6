#include "foundation/HostIdentity.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/VersionInfo.h"
#include "platform/host/Version.h"

namespace morvant::foundation {
namespace {

TEST(HostIdentity, ComesFromTheRunningExecutable) {
    const HostIdentityValues values = ReadHostIdentity();
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(values.ExeName, self.filename().string());
    EXPECT_EQ(values.ExeDir, self.parent_path().string());
    EXPECT_FALSE(values.ComputerName.empty());
    EXPECT_EQ(values.FileVersion, platform::host::kVersionText);
}

TEST(VersionInfo, OnlyThisProgramHasVersionInformation) {
    EXPECT_EQ(GetFileVersionStr(), platform::host::kVersionText);
    // A key with no value is listed empty, after a LangId line, and names are padded to a fixed
    // width.
    EXPECT_EQ(GetVersionInfoText({"FileVersion", "Unknown"}),
              std::string("LangId          : 1055-1254\r\nFileVersion     : ") +
                  platform::host::kVersionText + "\r\nUnknown         : \r\n");
    EXPECT_EQ(GetVersionInfoText({"FileVersion"}, "/bin/sh"), "");
    EXPECT_EQ(GetFileVersionStr("/bin/sh"), "0.0.0.0");
    const auto list = GetVersionInfoList({"ProductName"});
    // The list holds one entry more than requested, and the requested name is the second.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].second, platform::host::kProductName);
}

}  // namespace
}  // namespace morvant::foundation
