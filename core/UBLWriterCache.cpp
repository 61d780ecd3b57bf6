#include "core/UBLWriterCache.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>

#include "platform/host/FileIdentity.h"

namespace morvant::core {

namespace {

struct CachedText {
    platform::host::FileIdentity Identity;
    std::string Text;
};

// File times move on in coarse steps: a file changed within this span of being read may change again
// without its identity showing it, so its text is not kept until it has been left alone that long.
constexpr std::int64_t SettleNanoseconds = 2'000'000'000;

bool Settled(const platform::host::FileIdentity& identity) {
    const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    return now - std::max(identity.Modified, identity.Changed) > SettleNanoseconds;
}

// Few entries: one per template and stylesheet file that exists; anything beyond that is forgotten.
constexpr std::size_t MaxEntries = 32;

std::mutex& CacheMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

std::optional<std::string> CachedFileText(const std::filesystem::path& Path, TFileTextLoader Load) {
    static std::map<std::pair<std::string, TFileTextLoader>, CachedText> cache;
    // Taken before the content, so that a file changing while it is read is read again next time.
    const auto identity = platform::host::RegularFileIdentity(Path);
    const std::lock_guard lock(CacheMutex());
    auto key = std::make_pair(Path.string(), Load);
    if (!identity) {
        cache.erase(key);
        return std::nullopt;
    }
    auto found = cache.find(key);
    if (found != cache.end() && found->second.Identity == *identity) {
        return found->second.Text;
    }
    std::string text = Load(Path);
    if (!Settled(*identity)) {
        cache.erase(key);
        return text;
    }
    if (cache.size() >= MaxEntries) {
        cache.clear();
    }
    cache[std::move(key)] = CachedText{*identity, text};
    return text;
}

std::optional<std::string> CachedTemplateFolderText(const std::filesystem::path& Path,
                                                    const std::filesystem::path& Stray,
                                                    TFileTextLoader Load) {
    namespace fs = std::filesystem;
    // The file is looked at once when it is where it belongs, as it nearly always is.
    std::optional<std::string> text = CachedFileText(Path, Load);
    std::error_code ec;
    if (!text && !fs::exists(Path, ec) && fs::exists(Stray, ec)) {
        fs::create_directories(Path.parent_path(), ec);
        fs::rename(Stray, Path, ec);
        text = CachedFileText(Path, Load);
    }
    return text;
}

platform::xml::Document ParsedTemplate(const std::string& Content) {
    static std::map<std::string, platform::xml::Document, std::less<>> cache;
    const std::lock_guard lock(CacheMutex());
    auto found = cache.find(Content);
    if (found == cache.end()) {
        platform::xml::Document parsed = platform::xml::Document::Parse(Content);
        if (cache.size() >= MaxEntries) {
            cache.clear();
        }
        found = cache.emplace(Content, std::move(parsed)).first;
    }
    return found->second.Copy();
}

}  // namespace morvant::core
