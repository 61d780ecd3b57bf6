#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The value kinds that travel in SOAP messages, and their XML Schema text forms.
namespace morvant::platform::soap {

// An answer (or a value in it) that cannot be read. Reading names the element it arose in, so the message
// reads: element "GetListResponse/Items/Amount": invalid decimal value "1,5".
class MessageError : public std::runtime_error {
  public:
    explicit MessageError(const std::string& reason)
        : std::runtime_error(reason), text_(reason), reason_(reason) {}
    explicit MessageError(const char* reason) : MessageError(std::string(reason)) {}

    // Puts the element (or "@attribute") that holds the place of the error in front of the path so far.
    void AddElement(std::string_view name);
    const char* what() const noexcept override { return text_.c_str(); }
    const std::string& Reason() const { return reason_; }
    // From the outermost element read to the one whose value failed; empty when no element was involved.
    const std::string& Element() const { return element_; }

  private:
    std::string text_;
    std::string reason_;
    std::string element_;
};

// An answer arrived but cannot be read (no envelope, an empty body, a value of the wrong kind). Its request
// went out, so the peer may have acted on it.
class UnreadableAnswer : public MessageError {
  public:
    explicit UnreadableAnswer(const MessageError& error) : MessageError(error) {}
};

// base64Binary.
using Bytes = std::vector<std::uint8_t>;

// xs:date; an offset in minutes when the text carries one.
struct Date {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    std::optional<int> OffsetMinutes{};
    bool operator==(const Date&) const = default;
};

// xs:dateTime.
struct DateTime {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
    std::optional<int> OffsetMinutes{};
    bool operator==(const DateTime&) const = default;
};

// xs:decimal kept as its exact text, so no amount is ever rounded on the way.
struct Decimal {
    std::string Text = "0";
    bool operator==(const Decimal&) const = default;
};

// An optional element with its presence flag: setting it marks the element present, whatever the value,
// and only a present element is written. Nothing clears the flag.
template <class T>
class Opt {
  public:
    using ValueType = T;

    Opt() = default;
    void Set(T value) {
        value_ = std::move(value);
        stored_ = true;
    }
    template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, Opt>) Opt& operator=(U&& value) {
        Set(T(std::forward<U>(value)));
        return *this;
    }
    bool Stored() const { return stored_; }
    const T& Get() const { return value_; }
    // Marks the element present and gives its value to fill in place.
    T& Edit() {
        stored_ = true;
        return value_;
    }

  private:
    T value_{};
    bool stored_ = false;
};

std::string ToText(const std::string& value);
std::string ToText(bool value);
std::string ToText(std::int32_t value);
std::string ToText(std::int64_t value);
std::string ToText(double value);
std::string ToText(const Date& value);
std::string ToText(const DateTime& value);
std::string ToText(const Decimal& value);
std::string ToText(const Bytes& value);

// Each throws MessageError when the text is not a valid value of the kind.
void FromText(std::string_view text, std::string& value);
void FromText(std::string_view text, bool& value);
void FromText(std::string_view text, std::int32_t& value);
void FromText(std::string_view text, std::int64_t& value);
void FromText(std::string_view text, double& value);
void FromText(std::string_view text, Date& value);
void FromText(std::string_view text, DateTime& value);
void FromText(std::string_view text, Decimal& value);
void FromText(std::string_view text, Bytes& value);

}  // namespace morvant::platform::soap
