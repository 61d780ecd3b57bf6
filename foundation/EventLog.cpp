/*
 * Sends service events to the system log over one lazily opened connection per thread, under a
 * source name guarded by a mutex. The three writers fix an event type and id and call WriteEvent.
 * WriteEvent opens the thread's connection on first use and maps the type to a severity.
 */
#include "foundation/EventLog.h"

#include <system_error>

#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/service/SysLog.h"

namespace morvant::foundation {

namespace {

using platform::service::SysLogConnection;
using platform::service::SysLogSeverity;

std::mutex nameMutex;
std::string sourceName = "Morvant";

thread_local bool useThis = false;
// The thread's handle; closed when the thread ends.
thread_local std::unique_ptr<SysLogConnection> eventLogHandle;

SysLogSeverity SeverityOf(std::uint16_t eventType) {
    switch (eventType) {
        case kEventTypeError:
            return SysLogSeverity::Error;
        case kEventTypeWarning:
            return SysLogSeverity::Warning;
        default:
            // Unknown types are logged as information.
            return SysLogSeverity::Information;
    }
}

}  // namespace

std::string EventSourceName() {
    std::lock_guard lock(nameMutex);
    return sourceName;
}

void SetEventSourceName(const std::string& name) {
    std::lock_guard lock(nameMutex);
    sourceName = name;
}

void TEventLog::AddEventSourceToRegistry() {
    // The event source is usable when the system log's socket takes a connection; otherwise the reason
    // says which socket and why.
    try {
        // The probe connection opens and closes at once. Only std::system_error is rewrapped;
        // other exceptions pass through unchanged.
        platform::service::SysLogConnection probe(EventSourceName());
    } catch (const std::system_error& e) {
        throw std::runtime_error(std::string("Sistem günlüğüne bağlanılamadı: ") + e.what());
    }
}

bool TEventLog::GetUseThis() {
    return useThis;
}

void TEventLog::SetUseThis(bool Value) {
    useThis = Value;
}

void TEventLog::WriteInfo(const std::string& AMessage) {
    WriteEvent(kEventTypeInformation, kEventIdInfo, AMessage);
}

void TEventLog::WriteWarning(const std::string& AMessage) {
    WriteEvent(kEventTypeWarning, kEventIdWarning, AMessage);
}

void TEventLog::WriteError(const std::string& AMessage) {
    WriteEvent(kEventTypeError, kEventIdError, AMessage);
}

void CheckEventLogHandle() {
    if (eventLogHandle) {
        return;
    }
    try {
        // The source name is read only when the thread's connection opens, so a later
        // SetEventSourceName does not rename it. Any failure here becomes the same fixed message.
        eventLogHandle = std::make_unique<SysLogConnection>(EventSourceName());
    } catch (const std::exception&) {
        throw std::runtime_error("Could not obtain Event Log handle.");
    }
}

void WriteEvent(std::uint16_t EventType, std::uint32_t EventId, const std::string& Message) {
    CheckEventLogHandle();
    if (!eventLogHandle->Write(SeverityOf(EventType), EventId, Message)) {
        throw std::runtime_error("Could not write to the event log.");
    }
}

}  // namespace morvant::foundation
