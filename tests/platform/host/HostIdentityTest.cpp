/*
 * Checks that ReadHostIdentity reports the running executable's file name and folder, a non-empty
 * computer name and the build's version text.
 */
#include "platform/host/HostIdentity.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/host/Version.h"

namespace morvant::platform::host {
namespace {

TEST(HostIdentity, ComesFromTheRunningExecutable) {
    const HostIdentityValues values = ReadHostIdentity();
    // On Linux, /proc/self/exe links to the running binary, so reading it gives the path to
    // compare against.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(values.ExeName, self.filename().string());
    EXPECT_EQ(values.ExeDir, self.parent_path().string());
    EXPECT_FALSE(values.ComputerName.empty());
    EXPECT_EQ(values.FileVersion, kVersionText);
}

}  // namespace
}  // namespace morvant::platform::host
