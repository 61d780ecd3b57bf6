/*
 * Keeps one process-wide registry that maps adapter class names to factories, guarded by one
 * mutex, and builds modules through it. RErrMsg::Add is also defined here. Entries sit in a
 * vector, so lookups are linear and listing keeps registration order. A class must be registered
 * before CreateModule can find it. A duplicate or empty name, or an empty factory, is refused.
 */
#include "core/eDocumentIntf.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "core/dseDocumentBase.h"

namespace morvant::core {

// With Clear true the earlier parts are dropped, so Value becomes the only part.
void RErrMsg::Add(const std::string& Value, bool Clear) {
    if (Clear) {
        Msg.clear();
    }
    Msg.push_back(Value);
}

namespace {

struct ModuleClasses {
    std::mutex lock;
    std::vector<std::pair<std::string, TModuleFactory>> entries;  // in registration order
};

// Made on first use, so adapters may register from their own start-up code in any order.
ModuleClasses& Registry() {
    // A function-local static is initialised once even when several threads call this first, so
    // concurrent start-up code shares one registry.
    static ModuleClasses registry;
    return registry;
}

}  // namespace

bool RegisterModuleClass(const std::string& ClassName, TModuleFactory Factory) {
    // Empty names and empty factories are refused before the lock is taken. The name check is
    // exact and case-sensitive, so "TdmDTP" and "tdmdtp" would register as two classes.
    if (ClassName.empty() || !Factory) {
        return false;
    }
    ModuleClasses& registry = Registry();
    std::lock_guard guard(registry.lock);
    const bool taken = std::any_of(registry.entries.begin(), registry.entries.end(),
                                   [&](const auto& entry) { return entry.first == ClassName; });
    if (taken) {
        return false;
    }
    registry.entries.emplace_back(ClassName, std::move(Factory));
    return true;
}

bool IsModuleClassRegistered(const std::string& ClassName) {
    ModuleClasses& registry = Registry();
    std::lock_guard guard(registry.lock);
    return std::any_of(registry.entries.begin(), registry.entries.end(),
                       [&](const auto& entry) { return entry.first == ClassName; });
}

std::vector<std::string> RegisteredModuleClasses() {
    ModuleClasses& registry = Registry();
    std::lock_guard guard(registry.lock);
    std::vector<std::string> names;
    for (const auto& entry : registry.entries) {
        names.push_back(entry.first);
    }
    return names;
}

std::unique_ptr<TdataModuleDocument> CreateModule(const std::string& ClassName,
                                                  platform::db::Connection* Connection) {
    // The factory is copied out under the lock and called after the guard's scope ends. A factory
    // that itself registers or queries classes therefore does not block on the non-recursive
    // mutex, and building a module does not hold up other threads.
    TModuleFactory factory;
    {
        ModuleClasses& registry = Registry();
        std::lock_guard guard(registry.lock);
        for (const auto& entry : registry.entries) {
            if (entry.first == ClassName) {
                factory = entry.second;
                break;
            }
        }
    }
    if (!factory) {
        return nullptr;
    }
    return factory(Connection);
}

}  // namespace morvant::core
