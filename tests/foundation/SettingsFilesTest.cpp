#include "foundation/SettingsFiles.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

#include "foundation/uIniUtils.h"
#include "platform/host/HostIdentity.h"
#include "tests/foundation/TempFolder.h"

namespace morvant::foundation {
namespace {

// What LoadIni says of `file`, read as the user `uid` in a child process when it is not this one.
std::string SettingsRefusalAs(uid_t uid, const std::string& file) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) {
        return "pipe failed";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        std::string text = "read";
        if (uid == ::geteuid() || (::setgid(uid) == 0 && ::setuid(uid) == 0)) {
            try {
                LoadIni(file);
            } catch (const std::exception& error) {
                text = error.what();
            }
        } else {
            text = "setuid failed";
        }
        [[maybe_unused]] const auto written = ::write(pipe[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return text;
}

// A settings file of mode 600 that belongs to another user than the service's: the text names the file, the
// system's reason and the user the service runs as, so the operator sees whose rights are missing.
TEST(SettingsFiles, AFileTheServiceMayNotOpenNamesTheReasonAndTheUser) {
    TempFolder folder;
    std::filesystem::permissions(folder.Path(), std::filesystem::perms(0755));
    const std::filesystem::path file = folder.Path() / "SYSTEM.INI";
    std::ofstream(file, std::ios::binary) << "[DataBase]\r\nProvider=SQLite\r\n";
    uid_t reader = ::geteuid();
    std::string user = platform::host::EffectiveUserName();
    if (::geteuid() == 0) {
        // The superuser opens anything: the file stays root's, and a child process reads it as nobody.
        const passwd* nobody = ::getpwnam("nobody");
        ASSERT_NE(nobody, nullptr);
        reader = nobody->pw_uid;
        user = "nobody";
        ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    } else {
        ASSERT_EQ(::chmod(file.c_str(), 0000), 0);
    }
    const std::string text = SettingsRefusalAs(reader, file.string());
    EXPECT_EQ(text, "'" + file.string() +
                        "' dosyası açılamadı: Permission denied (hizmetin kullanıcısı: " + user + ").");
}

}  // namespace
}  // namespace morvant::foundation
