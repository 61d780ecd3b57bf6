/*
 * Converts between the XSD lexical forms carried in SOAP text and the C++ values they map to. Each
 * ToText writes one type, and each FromText reads it back, throwing MessageError (quoting at most
 * 64 characters of the text) when the text does not fit. Readers first trim XML whitespace; the
 * date readers walk the fixed-width fields with a Cursor and check the calendar afterwards.
 */
#include "platform/soap/Values.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/host/Base64.h"

namespace morvant::platform::soap {
namespace {

// Only space, tab, CR and LF count, the whitespace of XML; any other character is kept.
std::string_view Trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

[[noreturn]] void Invalid(std::string_view kind, std::string_view text) {
    throw MessageError("invalid " + std::string(kind) + " value \"" + std::string(text.substr(0, 64)) + "\"");
}

template <class Int>
void ParseInt(std::string_view text, Int& value, std::string_view kind) {
    const auto t = Trim(text);
    // A leading '+' is dropped because std::from_chars accepts none. Overflow, trailing characters
    // or no digits at all reject the value, so " 42 " gives 42 and "4 2" throws.
    std::string_view digits = t;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    Int result{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        Invalid(kind, text);
    }
    value = result;
}

// Turns minutes east of UTC into the zone suffix: no value gives no suffix, 0 gives "Z", and -330
// gives "-05:30" (330 / 60 = 5, 330 % 60 = 30).
std::string Offset(const std::optional<int>& minutes) {
    if (!minutes) {
        return {};
    }
    if (*minutes == 0) {
        return "Z";
    }
    const int m = std::abs(*minutes);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", *minutes < 0 ? '-' : '+', m / 60, m % 60);
    return buffer;
}

// Reads the fixed-width fields of xs:date and xs:dateTime.
struct Cursor {
    std::string_view Text;
    std::size_t At = 0;

    char Peek() const { return At < Text.size() ? Text[At] : '\0'; }
    bool Expect(char c) {
        if (Peek() != c) {
            return false;
        }
        ++At;
        return true;
    }
    // Reads exactly width digits, with no sign: reading 4 from "202-" fails and leaves At where it
    // was.
    bool Number(std::size_t width, int& out) {
        if (At + width > Text.size()) {
            return false;
        }
        int n = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const char c = Text[At + i];
            if (c < '0' || c > '9') {
                return false;
            }
            n = n * 10 + (c - '0');
        }
        At += width;
        out = n;
        return true;
    }
    // Digits past the third are read over and dropped, not rounded, and fewer are padded: ".5"
    // gives 500 and ".1239" gives 123; no digit after the point fails.
    bool Fraction(int& millisecond) {
        int n = 0;
        std::size_t digits = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            if (digits < 3) {
                n = n * 10 + (Peek() - '0');
            }
            ++digits;
            ++At;
        }
        for (std::size_t i = digits; i < 3; ++i) {
            n *= 10;
        }
        millisecond = n;
        return digits > 0;
    }
    // A missing zone is allowed and leaves offset empty. A numeric zone needs hh:mm with hours up
    // to 14, so "+05:30" gives 330 and "-14:00" gives -840.
    bool Zone(std::optional<int>& offset) {
        if (Peek() == 'Z') {
            ++At;
            offset = 0;
        } else if (Peek() == '+' || Peek() == '-') {
            const int sign = Peek() == '-' ? -1 : 1;
            ++At;
            int hours = 0;
            int minutes = 0;
            if (!Number(2, hours) || !Expect(':') || !Number(2, minutes) || hours > 14 || minutes > 59) {
                return false;
            }
            offset = sign * (hours * 60 + minutes);
        }
        return true;
    }
    bool AtEnd() const { return At == Text.size(); }
};

// The table allows 29 days in February, and the leap rule then cuts that to 28 outside leap years:
// 1900-02-29 fails and 2000-02-29 passes.
bool ValidDay(int year, int month, int day) {
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || day > days[month - 1]) {
        return false;
    }
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month != 2 || day <= 28 || leap;
}

}  // namespace

void MessageError::AddElement(std::string_view name) {
    // Names are added from the inner element outwards, each in front, so "Line" then "Invoice"
    // gives the path "Invoice/Line"; the message is rebuilt on each call.
    element_ = element_.empty() ? std::string(name) : std::string(name) + "/" + element_;
    text_ = "element \"" + element_ + "\": " + reason_;
}

std::string ToText(const std::string& value) {
    return value;
}
std::string ToText(bool value) {
    return value ? "true" : "false";
}
std::string ToText(std::int32_t value) {
    return std::to_string(value);
}
std::string ToText(std::int64_t value) {
    return std::to_string(value);
}

std::string ToText(double value) {
    char buffer[32];
    // std::to_chars without a format writes the shortest text that reads back as the same double,
    // so 0.1 goes out as "0.1".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

std::string ToText(const Date& value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", value.Year, value.Month, value.Day);
    return buffer + Offset(value.OffsetMinutes);
}

std::string ToText(const DateTime& value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", value.Year, value.Month, value.Day,
                  value.Hour, value.Minute, value.Second);
    std::string text = buffer;
    // A zero millisecond writes no fraction, so a time without one round-trips with no ".000".
    if (value.Millisecond != 0) {
        std::snprintf(buffer, sizeof buffer, ".%03d", value.Millisecond);
        text += buffer;
    }
    return text + Offset(value.OffsetMinutes);
}

std::string ToText(const Decimal& value) {
    Decimal checked;
    // The amount is checked by the reader, which throws MessageError on a malformed one, and it
    // goes out trimmed.
    FromText(value.Text, checked);  // never send a malformed amount
    return checked.Text;
}

std::string ToText(const Bytes& value) {
    return host::EncodeBase64(std::string_view(reinterpret_cast<const char*>(value.data()), value.size()));
}

void FromText(std::string_view text, std::string& value) {
    value.assign(text);
}

void FromText(std::string_view text, bool& value) {
    const auto t = Trim(text);
    // Besides the words, XSD's "1" and "0" are also read as booleans.
    if (t == "true" || t == "1") {
        value = true;
    } else if (t == "false" || t == "0") {
        value = false;
    } else {
        Invalid("boolean", text);
    }
}

void FromText(std::string_view text, std::int32_t& value) {
    ParseInt(text, value, "int");
}
void FromText(std::string_view text, std::int64_t& value) {
    ParseInt(text, value, "long");
}

void FromText(std::string_view text, double& value) {
    const auto t = Trim(text);
    // XSD spells infinity as INF and -INF, so both are checked before from_chars.
    if (t == "INF") {
        value = HUGE_VAL;
        return;
    }
    if (t == "-INF") {
        value = -HUGE_VAL;
        return;
    }
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || error != std::errc() || end != t.data() + t.size()) {
        Invalid("double", text);
    }
}

void FromText(std::string_view text, Date& value) {
    const auto t = Trim(text);
    Cursor c{t};
    Date d;
    if (!c.Number(4, d.Year) || !c.Expect('-') || !c.Number(2, d.Month) || !c.Expect('-') ||
        !c.Number(2, d.Day) || !c.Zone(d.OffsetMinutes) || !c.AtEnd() || !ValidDay(d.Year, d.Month, d.Day)) {
        Invalid("date", text);
    }
    value = d;
}

void FromText(std::string_view text, DateTime& value) {
    const auto t = Trim(text);
    Cursor c{t};
    DateTime d;
    bool ok = c.Number(4, d.Year) && c.Expect('-') && c.Number(2, d.Month) && c.Expect('-') &&
              c.Number(2, d.Day) && c.Expect('T') && c.Number(2, d.Hour) && c.Expect(':') &&
              c.Number(2, d.Minute) && c.Expect(':') && c.Number(2, d.Second);
    if (ok && c.Peek() == '.') {
        c.Expect('.');
        ok = c.Fraction(d.Millisecond);
    }
    ok = ok && c.Zone(d.OffsetMinutes) && c.AtEnd();
    // Hour 24 and second 60 pass this check. Fields are read strictly in order, so a missing 'T'
    // or an extra character fails.
    if (!ok || !ValidDay(d.Year, d.Month, d.Day) || d.Hour > 24 || d.Minute > 59 || d.Second > 60) {
        Invalid("dateTime", text);
    }
    value = d;
}

void FromText(std::string_view text, Decimal& value) {
    const auto t = Trim(text);
    std::size_t i = 0;
    // Accepts one sign, then digits with at most one point and at least one digit: "-.5" passes,
    // while ".", "1.2.3" and "1e3" fail. The trimmed text is kept as it is, with no conversion.
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            ++digits;
        } else if (t[i] == '.' && !point) {
            point = true;
        } else {
            Invalid("decimal", text);
        }
    }
    if (digits == 0) {
        Invalid("decimal", text);
    }
    value.Text.assign(t);
}

void FromText(std::string_view text, Bytes& value) {
    // Text that is not base64 throws; otherwise the decoded bytes are copied into value.
    const std::optional<std::string> decoded = host::DecodeBase64(text);
    if (!decoded) {
        Invalid("base64Binary", text);
    }
    value.assign(decoded->begin(), decoded->end());
}

}  // namespace morvant::platform::soap
