#pragma once

#include <cstdint>
#include <string>

// The service's event log, kept in the system log under the event source's name. Whether Log writes
// there is decided per thread.
namespace morvant::foundation {

// Name of the event source; a placeholder until the service sets its own before registering.
std::string EventSourceName();
void SetEventSourceName(const std::string& name);

// Event identifiers of the three writers.
inline constexpr std::uint32_t kEventIdError = 4;
inline constexpr std::uint32_t kEventIdWarning = 3;
inline constexpr std::uint32_t kEventIdInfo = 2;

// Event types, as the event log numbers them.
inline constexpr std::uint16_t kEventTypeError = 1;
inline constexpr std::uint16_t kEventTypeWarning = 2;
inline constexpr std::uint16_t kEventTypeInformation = 4;

// Only class-level operations; never instantiated.
class TEventLog {
  public:
    TEventLog() = delete;

    // Registers the event source: succeeds when the system log accepts a connection. Throws
    // std::runtime_error naming the system log's socket and the reason it takes no connection
    // otherwise.
    static void AddEventSourceToRegistry();

    // The calling thread's switch: true routes Log to the event log. Every thread starts with false.
    static bool GetUseThis();
    static void SetUseThis(bool Value);

    static void WriteInfo(const std::string& AMessage);
    static void WriteWarning(const std::string& AMessage);
    static void WriteError(const std::string& AMessage);
};

// Opens the calling thread's connection to the event log unless it has one. Throws std::runtime_error
// "Could not obtain Event Log handle." when the system log does not accept it.
void CheckEventLogHandle();

// One event on the calling thread's connection. Throws std::runtime_error when it cannot be delivered.
void WriteEvent(std::uint16_t EventType, std::uint32_t EventId, const std::string& Message);

}  // namespace morvant::foundation
