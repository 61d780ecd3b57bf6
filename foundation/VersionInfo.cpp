/*
 * Answers version details of the running program from constants in platform::host, and nothing for
 * any other file. IsThisProgram gates every public routine, so another file gives zero numbers, an
 * empty text or an empty list. GetVersionInfoText and GetVersionInfoList share ReadVersionValues
 * and LangId, with the same keys in the same order. GetFileVersionText reads its value back out of
 * that text.
 */
#include "foundation/VersionInfo.h"

#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "platform/host/HostIdentity.h"
#include "platform/host/Version.h"

namespace morvant::foundation {

namespace {

using ValueMap = std::map<std::string, std::string>;

// An empty name means the running program. A path that cannot be compared, such as a missing file,
// sets error and counts as another file.
bool IsThisProgram(const std::string& FileName) {
    if (FileName.empty()) {
        return true;
    }
    std::error_code error;
    return std::filesystem::equivalent(FileName, platform::host::ExecutablePath(), error) && !error;
}

std::optional<ValueMap> ReadVersionValues(const std::string& FileName) {
    if (!IsThisProgram(FileName)) {
        return std::nullopt;
    }
    using namespace platform::host;
    // InternalName and OriginalFilename share one constant, as do FileVersion and ProductVersion.
    return ValueMap{{"FileDescription", kFileDescription}, {"FileVersion", kVersionText},
                    {"InternalName", kOriginalFilename},   {"OriginalFilename", kOriginalFilename},
                    {"ProductName", kProductName},         {"ProductVersion", kVersionText}};
}

std::string LangId() {
    return std::to_string(platform::host::kVersionLanguage) + "-" +
           std::to_string(platform::host::kVersionCodePage);
}

}  // namespace

FileVersionNumbers GetFileVersionNumbers(const std::string& FileName) {
    if (!IsThisProgram(FileName)) {
        return {};
    }
    using namespace platform::host;
    return {kVersionMajor, kVersionMinor, kVersionPatch, kVersionBuild};
}

std::string GetFileVersionStr(const std::string& FileName) {
    const FileVersionNumbers v = GetFileVersionNumbers(FileName);
    return std::to_string(v.Major) + "." + std::to_string(v.Minor) + "." + std::to_string(v.Release) + "." +
           std::to_string(v.Build);
}

// Keys shorter than 16 characters are padded with spaces so the colons line up: "LangId" (6
// characters) gets 10 spaces. Longer keys stay whole.
void AppendVersionLine(const std::string& Key, const std::string& Value, std::string& Text) {
    std::string key = Key;
    if (key.size() < 16) {
        key.append(16 - key.size(), ' ');
    }
    Text += key + ": " + Value + "\r\n";
}

std::string GetVersionInfoText(const std::vector<std::string>& Keys, const std::string& FileName) {
    const auto values = ReadVersionValues(FileName);
    if (!values) {
        return {};
    }
    std::string text;
    AppendVersionLine("LangId", LangId(), text);
    // A key not in the map still gets a line, with an empty value, after the LangId line that
    // always comes first.
    for (const auto& key : Keys) {
        const auto found = values->find(key);
        AppendVersionLine(key, found == values->end() ? std::string() : found->second, text);
    }
    return text;
}

std::vector<std::pair<std::string, std::string>> GetVersionInfoList(const std::vector<std::string>& Keys,
                                                                    const std::string& FileName) {
    std::vector<std::pair<std::string, std::string>> list;
    const auto values = ReadVersionValues(FileName);
    if (!values) {
        return list;
    }
    list.emplace_back("LangId", LangId());
    for (const auto& key : Keys) {
        const auto found = values->find(key);
        list.emplace_back(key, found == values->end() ? std::string() : found->second);
    }
    return list;
}

std::string GetFileVersionText() {
    const std::string text = GetVersionInfoText({"FileVersion"});
    // Must match AppendVersionLine's layout: "FileVersion" is 11 characters, padded with 5 spaces
    // to 16, then ": ".
    const std::string marker = "FileVersion     : ";
    const auto at = text.find(marker);
    if (at == std::string::npos) {
        return {};
    }
    std::string value = text.substr(at + marker.size(), 24);
    std::string result;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') {
            ++i;
            continue;
        }
        result += value[i];
    }
    return result;
}

}  // namespace morvant::foundation
