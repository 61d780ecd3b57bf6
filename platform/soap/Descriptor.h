#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/soap/Values.h"
#include "platform/soap/XmlReader.h"
#include "platform/soap/XmlWriter.h"

// Static descriptor tables of SOAP message types. A message type is a plain struct with one member per
// element; its table, declared once beside it with MORVANT_SOAP_TYPE, says how each member travels.
// Serialising and reading follow from the member's C++ type:
//   T               required element, always written (also empty, zero or false)
//   Opt<T>          optional element with a presence flag: written only when set, set only when it arrives
//   std::optional<T> required object reference that may be missing: nil (when nillable) or left out
//   std::vector<T>  array: inline (Unbounded) or one enclosing element holding item elements
// T is std::string, bool, std::int32_t, std::int64_t, double, an enumeration with a MORVANT_SOAP_ENUM table,
// Date, DateTime, Decimal, Bytes (base64) or another message type.
namespace morvant::platform::soap {

// Elements are qualified (in the declaring type's namespace) unless the type is declared with unqualified
// elements; attributes are unqualified. Either can be turned the other way per member.
enum FieldFlag : unsigned {
    Unqualified = 1u << 0,  // an element without a namespace
    Qualified =
        1u << 5,  // an attribute, or an element of an unqualified type, in the declaring type's namespace
    Nillable = 1u << 1,     // a missing object reference travels as xsi:nil
    Unbounded = 1u << 2,    // array items are siblings under the element's own name, with nothing around them
    Attribute = 1u << 3,    // an XML attribute of the holding element
    TextContent = 1u << 4,  // the text of the holding element itself
};

// A member that travels in a namespace of its own (for instance an attribute from a code-list schema).
struct InNamespace {
    std::string Uri;
};

struct TypeInfo;

struct FieldInfo {
    std::string XmlName;
    unsigned Flags = 0;
    std::string ItemName;   // item elements of an array without Unbounded
    std::string Namespace;  // overrides the form rules when set
    void (*Write)(const FieldInfo&, const TypeInfo& holder, const void* object, XmlWriter&) = nullptr;
    // Element fields get the arriving element; attributes and text content get their text through ReadText.
    void (*ReadElement)(const FieldInfo&, void* object, const xmlNode* node) = nullptr;
    void (*ReadText)(const FieldInfo&, void* object, std::string_view text) = nullptr;

    bool IsElement() const { return (Flags & (Attribute | TextContent)) == 0; }
};

struct TypeInfo {
    std::string Namespace;
    std::string XmlName;
    const TypeInfo* Base = nullptr;
    void* (*ToBase)(void*) = nullptr;  // the base part of an object of this type
    std::vector<FieldInfo> Fields;
    bool UnqualifiedElements = false;

    const void* BasePart(const void* object) const { return ToBase(const_cast<void*>(object)); }
};

struct EnumInfo {
    std::string Namespace;
    std::string XmlName;
    std::vector<std::string> Names;  // wire names, in the order of the C++ values
};

// Writes the attributes, text and child elements of an object of the type (base part first).
void WriteContent(const TypeInfo& type, const void* object, XmlWriter& writer);
// Fills an object from an element: exactly the members that arrive are set; unknown ones are skipped.
void ReadContent(const TypeInfo& type, void* object, const xmlNode* element);

const std::string& EnumName(const EnumInfo& info, std::size_t value);
// The C++ value of a wire name; MessageError when the enumeration does not list it.
std::size_t EnumValue(const EnumInfo& info, std::string_view name);
std::optional<std::size_t> FindEnumValue(const EnumInfo& info, std::string_view name);

namespace detail {

template <class T>
struct IsOpt : std::false_type {};
template <class T>
struct IsOpt<Opt<T>> : std::true_type {};
template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, class A>
struct IsArray<std::vector<T, A>> : std::bool_constant<!std::is_same_v<T, std::uint8_t>> {};

template <class T>
concept Message = requires {
    SoapTypeOf(static_cast<const T*>(nullptr));
};
template <class T>
concept Enumeration = std::is_enum_v<T> && requires(T v) {
    SoapEnumOf(v);
};

}  // namespace detail

// An enumeration as an answer carries it: one of the listed values, or a value the binding does not list
// (a status the service added later), kept with its text so that the adapter decides what it means.
template <class E>
class Enum {
  public:
    using ValueType = E;

    Enum() = default;
    Enum(E value) : value_(value) {}
    static Enum Unknown(std::string text) {
        Enum e;
        e.known_ = false;
        e.text_ = std::move(text);
        return e;
    }

    bool Known() const { return known_; }
    // The listed value; an unknown one raises MessageError, so that it never passes for a listed value.
    E Value() const {
        if (!known_) {
            throw MessageError("unknown " + SoapEnumOf(value_).XmlName + " value \"" + text_ + "\"");
        }
        return value_;
    }
    // The text that arrived for an unknown value; empty for a listed one.
    const std::string& UnknownText() const { return text_; }

    friend bool operator==(const Enum& a, E b) { return a.known_ && a.value_ == b; }
    bool operator==(const Enum&) const = default;

  private:
    E value_{};
    bool known_ = true;
    std::string text_;
};

namespace detail {

template <class T>
struct IsEnumWrapper : std::false_type {};
template <class E>
struct IsEnumWrapper<Enum<E>> : std::bool_constant<Enumeration<E>> {};

// The value kinds of XML Schema that the runtime knows.
template <class T>
concept Builtin =
    std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> ||
    std::is_same_v<T, std::int64_t> || std::is_same_v<T, double> || std::is_same_v<T, Date> ||
    std::is_same_v<T, DateTime> || std::is_same_v<T, Decimal> || std::is_same_v<T, Bytes>;

// A value kind of a binding's own: ToText and FromText for it are found beside it.
template <class T>
concept OwnScalar =
    !Builtin<T> && !std::is_enum_v<T> && requires(const T& in, T& out, std::string_view text) {
    { ToText(in) } -> std::same_as<std::string>;
    FromText(text, out);
};

// The value kinds the runtime writes and reads.
template <class T>
concept Scalar = Builtin<T> || OwnScalar<T> || Enumeration<T> || IsEnumWrapper<T>::value;
template <class T>
concept Single = Scalar<T> || Message<T>;

template <class T>
struct Unwrapped {
    using Type = T;
};
template <class T>
struct Unwrapped<Opt<T>> {
    using Type = T;
};
template <class T>
struct Unwrapped<std::optional<T>> {
    using Type = T;
};

// A member type the runtime can carry: a value, Opt<value> or std::optional<value>, where a value is a
// scalar, a message or a std::vector of either.
template <class M>
constexpr bool Carried() {
    using V = typename Unwrapped<M>::Type;
    if constexpr (IsArray<V>::value) {
        return Single<typename V::value_type>;
    } else {
        return Single<V>;
    }
}

template <class T>
std::string ScalarText(const T& value) {
    if constexpr (Enumeration<T>) {
        return EnumName(SoapEnumOf(value), static_cast<std::size_t>(value));
    } else if constexpr (IsEnumWrapper<T>::value) {
        return value.Known() ? ScalarText(value.Value()) : value.UnknownText();
    } else {
        return ToText(value);
    }
}

template <class T>
void ScalarFromText(std::string_view text, T& value) {
    if constexpr (Enumeration<T>) {
        value = static_cast<T>(EnumValue(SoapEnumOf(value), text));
    } else if constexpr (IsEnumWrapper<T>::value) {
        using E = typename T::ValueType;
        if (const auto index = FindEnumValue(SoapEnumOf(E{}), text)) {
            value = static_cast<E>(*index);
        } else {
            value = T::Unknown(std::string(text));
        }
    } else {
        FromText(text, value);
    }
}

// A scalar as the text of the element being written; bytes are encoded straight into the message.
template <class T>
void WriteScalarText(const T& value, XmlWriter& w) {
    if constexpr (std::is_same_v<T, Bytes>) {
        w.Base64Text(value);
    } else {
        w.Text(ScalarText(value));
    }
}

template <class T>
void WriteSingle(const std::string& name, const std::string& ns, const T& value, XmlWriter& w) {
    if constexpr (Message<T>) {
        const TypeInfo& type = SoapTypeOf(&value);
        w.PrepareNamespace(type.Namespace);
        w.StartElement(ns, name);
        WriteContent(type, &value, w);
    } else {
        w.StartElement(ns, name);
        WriteScalarText(value, w);
    }
    w.EndElement();
}

// Kinds whose empty text is no value: an empty element or attribute of them counts as absent.
template <class T>
concept EmptyIsAbsent =
    Scalar<T> && !std::is_same_v<T, std::string> && !std::is_same_v<T, Bytes> && !OwnScalar<T>;

bool IsBlank(std::string_view text);

template <class T>
bool ScalarFromArrivingText(std::string_view text, T& value) {
    if constexpr (EmptyIsAbsent<T>) {
        if (IsBlank(text)) {
            return false;
        }
    }
    ScalarFromText(text, value);
    return true;
}

// Reads the element into value; false, value untouched, when it is nil or empty where its kind has no empty
// value (numbers, Booleans, dates, enumerations).
template <class T>
bool ReadSingle(const xmlNode* node, T& value) {
    if (IsNil(node)) {
        return false;
    }
    if constexpr (Message<T>) {
        ReadContent(SoapTypeOf(&value), &value, node);
        return true;
    } else {
        std::string scratch;
        return ScalarFromArrivingText(TextView(node, scratch), value);
    }
}

// The items an element holds, one per child element; nil and empty ones are left out.
template <class A>
void ReadItems(const xmlNode* node, A& array) {
    for (const xmlNode* item = FirstElement(node); item != nullptr; item = NextElement(item)) {
        try {
            if (!ReadSingle(item, array.emplace_back())) {
                array.pop_back();
            }
        } catch (MessageError& e) {
            e.AddElement(LocalName(item));
            throw;
        }
    }
}

void WriteNil(const std::string& name, const std::string& ns, XmlWriter& w);
const std::string& NamespaceOf(const FieldInfo& f, const TypeInfo& holder);

// One value of the member, whatever presence rule brought it here.
template <class T>
void WriteValue(const FieldInfo& f, const std::string& ns, const T& value, XmlWriter& w) {
    if (f.Flags & Attribute) {
        if constexpr (!IsArray<T>::value && !Message<T>) {
            w.Attribute(ns, f.XmlName, ScalarText(value));
        }
    } else if (f.Flags & TextContent) {
        if constexpr (!IsArray<T>::value && !Message<T>) {
            WriteScalarText(value, w);
        }
    } else if constexpr (IsArray<T>::value) {
        if (f.Flags & Unbounded) {
            for (const auto& item : value) {
                WriteSingle(f.XmlName, ns, item, w);
            }
        } else {
            w.StartElement(ns, f.XmlName);
            for (const auto& item : value) {
                WriteSingle(f.ItemName, ns, item, w);
            }
            w.EndElement();
        }
    } else {
        WriteSingle(f.XmlName, ns, value, w);
    }
}

template <auto Member>
struct MemberOf;
template <class C, class M, M C::*Member>
struct MemberOf<Member> {
    using Class = C;
    using Type = M;
};

template <auto Member>
void WriteMember(const FieldInfo& f, const TypeInfo& holder, const void* object, XmlWriter& w) {
    using Class = typename MemberOf<Member>::Class;
    using M = typename MemberOf<Member>::Type;
    const M& m = static_cast<const Class*>(object)->*Member;
    const std::string& ns = NamespaceOf(f, holder);
    if constexpr (IsOpt<M>::value) {
        if (m.Stored()) {
            WriteValue(f, ns, m.Get(), w);
        }
    } else if constexpr (IsStdOptional<M>::value) {
        if (m) {
            WriteValue(f, ns, *m, w);
        } else if ((f.Flags & Nillable) && f.IsElement()) {
            WriteNil(f.XmlName, ns, w);
        }
    } else {
        WriteValue(f, ns, m, w);
    }
}

// Reads one arriving element into an array: the element is an item (inline) or holds the items.
template <class A>
void ReadArray(const FieldInfo& f, A& array, const xmlNode* node) {
    if (f.Flags & Unbounded) {
        if (!ReadSingle(node, array.emplace_back())) {
            array.pop_back();
        }
    } else {
        ReadItems(node, array);
    }
}

// The optional values whose unreadable text is taken as absent: plain values, not enumerations (an unknown
// status must never pass for a listed one) nor messages.
template <class T>
concept LenientWhenOptional = Scalar<T> && !Enumeration<T> && !IsEnumWrapper<T>::value;

template <auto Member>
void ReadMemberElement(const FieldInfo& f, void* object, const xmlNode* node) {
    using Class = typename MemberOf<Member>::Class;
    using M = typename MemberOf<Member>::Type;
    M& m = static_cast<Class*>(object)->*Member;
    if constexpr (IsOpt<M>::value) {
        using T = typename M::ValueType;
        if constexpr (IsArray<T>::value) {
            if (!IsNil(node)) {
                ReadArray(f, m.Edit(), node);
            }
        } else if constexpr (LenientWhenOptional<T>) {
            // An optional number, date or Boolean that cannot be read is left out as an empty one is, so that
            // an answer is not lost over a value its reader may never use.
            T value{};
            try {
                if (ReadSingle(node, value)) {
                    m.Set(std::move(value));
                }
            } catch (const MessageError&) {
            }
        } else {
            T value{};
            if (ReadSingle(node, value)) {
                m.Set(std::move(value));
            }
        }
    } else if constexpr (IsStdOptional<M>::value) {
        if (!ReadSingle(node, m.emplace())) {
            m.reset();
        }
    } else if constexpr (IsArray<M>::value) {
        ReadArray(f, m, node);
    } else {
        ReadSingle(node, m);
    }
}

template <auto Member>
void ReadMemberText(const FieldInfo&, void* object, std::string_view text) {
    using Class = typename MemberOf<Member>::Class;
    using M = typename MemberOf<Member>::Type;
    M& m = static_cast<Class*>(object)->*Member;
    using V = typename Unwrapped<M>::Type;
    if constexpr (Scalar<V>) {
        V value{};
        if constexpr (IsOpt<M>::value && LenientWhenOptional<V>) {
            try {
                if (ScalarFromArrivingText(text, value)) {
                    m = std::move(value);
                }
            } catch (const MessageError&) {
            }
        } else if (ScalarFromArrivingText(text, value)) {
            m = std::move(value);
        }
    }
}

}  // namespace detail

namespace detail {

template <auto Member>
using MemberType = typename MemberOf<Member>::Type;
template <auto Member>
using MemberValue = typename Unwrapped<MemberType<Member>>::Type;

// Which flags a member of the type may carry; null when it may carry them.
template <auto Member>
constexpr const char* FlagsFault(unsigned flags, bool itemName) {
    using V = MemberValue<Member>;
    constexpr bool array = IsArray<V>::value;
    if ((flags & Attribute) && (flags & TextContent)) {
        return "a member is an attribute or the text content, not both";
    }
    if ((flags & Qualified) && (flags & Unqualified)) {
        return "a member is qualified or unqualified, not both";
    }
    if ((flags & (Attribute | TextContent)) && (array || Message<V>)) {
        return "an attribute or text content holds a single scalar value";
    }
    if ((flags & Unbounded) && !array) {
        return "only an array is written inline (Unbounded)";
    }
    if (itemName && (!array || (flags & Unbounded))) {
        return "only an enclosed array has an item name";
    }
    return nullptr;
}

[[noreturn]] void BadRow(const std::string& xmlName, const char* fault);

template <auto Member>
FieldInfo Row(std::string xmlName, unsigned flags, std::string itemName) {
    FieldInfo f;
    f.XmlName = std::move(xmlName);
    f.Flags = flags;
    f.ItemName = std::move(itemName);
    f.Write = &WriteMember<Member>;
    f.ReadElement = &ReadMemberElement<Member>;
    f.ReadText = &ReadMemberText<Member>;
    return f;
}

// Whether the member's type can be carried; a type that cannot fails the build here, with the list of those
// that can.
template <auto Member>
constexpr bool CheckedCarried() {
    static_assert(
        Carried<MemberType<Member>>(),
        "SOAP member type not supported: use std::string, bool, std::int32_t, std::int64_t, double, "
        "Date, DateTime, Decimal, Bytes, an enumeration with its table (or Enum<E>), a message type, "
        "a std::vector of one of these, each optionally in Opt<> or std::optional<>");
    return Carried<MemberType<Member>>();
}

}  // namespace detail

// One row of a type's table. Flags combine FieldFlag values; itemName names the items of an enclosed array.
// A member type the runtime cannot carry fails the build; flags that do not fit the member fail when the
// table is first used.
template <auto Member>
FieldInfo MakeField(std::string xmlName, unsigned flags = 0, std::string itemName = {}) {
    if constexpr (detail::CheckedCarried<Member>()) {
        if (const char* fault = detail::FlagsFault<Member>(flags, !itemName.empty())) {
            detail::BadRow(xmlName, fault);
        }
        return detail::Row<Member>(std::move(xmlName), flags, std::move(itemName));
    } else {
        return {};
    }
}

template <auto Member>
FieldInfo MakeField(std::string xmlName, unsigned flags, InNamespace ns) {
    FieldInfo f = MakeField<Member>(std::move(xmlName), flags);
    f.Namespace = std::move(ns.Uri);
    return f;
}

// A row of the compact form, checked entirely at compile time. An enclosed array needs its item name.
template <auto Member, unsigned Flags>
FieldInfo MakeRow(const char* xmlName) {
    if constexpr (detail::CheckedCarried<Member>()) {
        static_assert(detail::FlagsFault<Member>(Flags, false) == nullptr, "flags do not fit the member");
        static_assert(!detail::IsArray<detail::MemberValue<Member>>::value || (Flags & Unbounded) ||
                          (Flags & (Attribute | TextContent)),
                      "an enclosed array (without Unbounded) needs its item name");
        return detail::Row<Member>(xmlName, Flags, {});
    } else {
        return {};
    }
}

template <auto Member, unsigned Flags>
FieldInfo MakeRow(const char* xmlName, const char* itemName) {
    static_assert(detail::Carried<detail::MemberType<Member>>(), "SOAP member type not supported");
    if constexpr (detail::Carried<detail::MemberType<Member>>()) {
        static_assert(detail::FlagsFault<Member>(Flags, true) == nullptr, "flags do not fit the member");
        return detail::Row<Member>(xmlName, Flags, itemName);
    } else {
        return {};
    }
}

template <auto Member, unsigned Flags>
FieldInfo MakeRow(const char* xmlName, InNamespace ns) {
    FieldInfo f = MakeRow<Member, Flags>(xmlName);
    f.Namespace = std::move(ns.Uri);
    return f;
}

template <class T>
const TypeInfo& TypeOf() {
    return SoapTypeOf(static_cast<const T*>(nullptr));
}

}  // namespace morvant::platform::soap

// Declares the table of a message type; place it in the type's own namespace, after the struct.
//   MORVANT_SOAP_TYPE(LoginRequest, kNs, "LoginRequest",
//                     MORVANT_SOAP_ELEMENT(userName, "userName"),
//                     MORVANT_SOAP_ELEMENT(items, "items", Unbounded));
#define MORVANT_SOAP_TYPE(Type, Namespace, XmlName, ...) \
    MORVANT_SOAP_TYPE_TABLE(Type, Namespace, XmlName, false __VA_OPT__(, ) __VA_ARGS__)

// The same for a type whose elements carry no namespace unless marked Qualified.
#define MORVANT_SOAP_UNQUALIFIED_TYPE(Type, Namespace, XmlName, ...) \
    MORVANT_SOAP_TYPE_TABLE(Type, Namespace, XmlName, true __VA_OPT__(, ) __VA_ARGS__)

// A type that derives from another message type: the base's members travel first.
#define MORVANT_SOAP_DERIVED_TYPE(Type, BaseType, Namespace, XmlName, ...) \
    MORVANT_SOAP_DERIVED_TABLE(Type, BaseType, Namespace, XmlName, false __VA_OPT__(, ) __VA_ARGS__)

#define MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(Type, BaseType, Namespace, XmlName, ...) \
    MORVANT_SOAP_DERIVED_TABLE(Type, BaseType, Namespace, XmlName, true __VA_OPT__(, ) __VA_ARGS__)

// A row of the table: member, XML name, then optionally flags and either the item name of an enclosed array
// or InNamespace{uri}.
#define MORVANT_SOAP_ELEMENT(member, ...) ::morvant::platform::soap::MakeField<&Self::member>(__VA_ARGS__)

// The wire names of an enumeration's values, in the order of its C++ values.
#define MORVANT_SOAP_ENUM(Type, Namespace, XmlName, ...)                                          \
    inline const ::morvant::platform::soap::EnumInfo& SoapEnumOf(Type) {                          \
        static const ::morvant::platform::soap::EnumInfo info{Namespace, XmlName, {__VA_ARGS__}}; \
        return info;                                                                              \
    }

#define MORVANT_SOAP_TYPE_TABLE(Type, Namespace, XmlName, unqualified, ...)                           \
    inline const ::morvant::platform::soap::TypeInfo& SoapTypeOf(const Type*) {                       \
        using Self [[maybe_unused]] = Type;                                                           \
        using namespace ::morvant::platform::soap;                                                    \
        static const ::morvant::platform::soap::TypeInfo info{Namespace, XmlName,       nullptr,      \
                                                              nullptr,   {__VA_ARGS__}, unqualified}; \
        return info;                                                                                  \
    }

#define MORVANT_SOAP_DERIVED_TABLE(Type, BaseType, Namespace, XmlName, unqualified, ...)    \
    inline const ::morvant::platform::soap::TypeInfo& SoapTypeOf(const Type*) {             \
        using Self [[maybe_unused]] = Type;                                                 \
        using namespace ::morvant::platform::soap;                                          \
        static const ::morvant::platform::soap::TypeInfo info{                              \
            Namespace,                                                                      \
            XmlName,                                                                        \
            &::morvant::platform::soap::TypeOf<BaseType>(),                                 \
            [](void* p) -> void* { return static_cast<BaseType*>(static_cast<Type*>(p)); }, \
            {__VA_ARGS__},                                                                  \
            unqualified};                                                                   \
        return info;                                                                        \
    }
