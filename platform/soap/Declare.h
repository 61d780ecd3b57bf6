#pragma once

#include "platform/soap/Descriptor.h"
#include "platform/soap/Fault.h"

// The compact form of a binding: one macro declares a message struct and its table at once, one line per
// element, so that member and row can never disagree. Each row is a parenthesised tuple:
//   (Type, member)                          element named like the member
//   (Type, member, "XML")                   element under another name (TO_ written "TO")
//   (Type, member, "XML", flags)            flags: FieldFlag values, e.g. Unbounded, Attribute | Qualified
//   (Type, member, "XML", flags, "Item")    an enclosed array and the name of its item elements
//   (Type, member, "XML", flags, InNamespace{uri})   a member in a namespace of its own
// A member type the runtime cannot write or read, flags that do not fit it, or an enclosed array without
// item name fail the build. A type with a comma in it needs an alias first. Example:
//   MORVANT_SOAP_STRUCT(LoginRequest, kNs, "LoginRequest",
//                       (std::string, USER_NAME),
//                       (Opt<std::string>, PASSWORD));
//   MORVANT_SOAP_ENUMERATION(Color, kNs, "Color", (Red, "red"), Green, (Blue, "BLUE"));
// The declarations end in a semicolon, which also keeps clang-format from joining the rows.

// ---- preprocessor helpers
#define MORVANT_PP_CAT(a, b) MORVANT_PP_CAT_(a, b)
#define MORVANT_PP_CAT_(a, b) a##b
#define MORVANT_PP_ARG6(a1, a2, a3, a4, a5, a6, ...) a6
#define MORVANT_PP_COUNT2TO5(...) MORVANT_PP_ARG6(__VA_ARGS__, 5, 4, 3, 2, 1, 0)
#define MORVANT_PP_SECOND(a, b, ...) b
#define MORVANT_PP_IS_PAREN(x) MORVANT_PP_IS_PAREN_CHECK(MORVANT_PP_IS_PAREN_PROBE x)
#define MORVANT_PP_IS_PAREN_PROBE(...) ~, 1
#define MORVANT_PP_IS_PAREN_CHECK(...) MORVANT_PP_SECOND(__VA_ARGS__, 0, )
#define MORVANT_PP_IF(c) MORVANT_PP_CAT(MORVANT_PP_IF_, c)
#define MORVANT_PP_IF_1(t, f) t
#define MORVANT_PP_IF_0(t, f) f

// Applies macro to every argument; up to 256 arguments.
#define MORVANT_PP_PARENS ()
#define MORVANT_PP_EXPAND(...) \
    MORVANT_PP_EXPAND4(MORVANT_PP_EXPAND4(MORVANT_PP_EXPAND4(MORVANT_PP_EXPAND4(__VA_ARGS__))))
#define MORVANT_PP_EXPAND4(...) \
    MORVANT_PP_EXPAND3(MORVANT_PP_EXPAND3(MORVANT_PP_EXPAND3(MORVANT_PP_EXPAND3(__VA_ARGS__))))
#define MORVANT_PP_EXPAND3(...) \
    MORVANT_PP_EXPAND2(MORVANT_PP_EXPAND2(MORVANT_PP_EXPAND2(MORVANT_PP_EXPAND2(__VA_ARGS__))))
#define MORVANT_PP_EXPAND2(...) \
    MORVANT_PP_EXPAND1(MORVANT_PP_EXPAND1(MORVANT_PP_EXPAND1(MORVANT_PP_EXPAND1(__VA_ARGS__))))
#define MORVANT_PP_EXPAND1(...) __VA_ARGS__
#define MORVANT_PP_FOR_EACH(macro, ...) \
    __VA_OPT__(MORVANT_PP_EXPAND(MORVANT_PP_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define MORVANT_PP_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(MORVANT_PP_FOR_EACH_AGAIN MORVANT_PP_PARENS(macro, __VA_ARGS__))
#define MORVANT_PP_FOR_EACH_AGAIN() MORVANT_PP_FOR_EACH_STEP

// ---- rows
#define MORVANT_SOAP_MEMBER_(Type, member, ...) Type member{};
#define MORVANT_SOAP_EMIT_MEMBER(row) MORVANT_SOAP_MEMBER_ row
#define MORVANT_SOAP_ROW_(...) \
    MORVANT_PP_CAT(MORVANT_SOAP_ROW_, MORVANT_PP_COUNT2TO5(__VA_ARGS__))(__VA_ARGS__)
#define MORVANT_SOAP_ROW_2(Type, member) ::morvant::platform::soap::MakeRow<&Self::member, 0u>(#member)
#define MORVANT_SOAP_ROW_3(Type, member, xml) ::morvant::platform::soap::MakeRow<&Self::member, 0u>(xml)
#define MORVANT_SOAP_ROW_4(Type, member, xml, flags) \
    ::morvant::platform::soap::MakeRow<&Self::member, static_cast<unsigned>(flags)>(xml)
#define MORVANT_SOAP_ROW_5(Type, member, xml, flags, extra) \
    ::morvant::platform::soap::MakeRow<&Self::member, static_cast<unsigned>(flags)>(xml, extra)
#define MORVANT_SOAP_EMIT_ROW(row) MORVANT_SOAP_ROW_ row,

#define MORVANT_SOAP_MEMBERS_(...) MORVANT_PP_FOR_EACH(MORVANT_SOAP_EMIT_MEMBER, __VA_ARGS__)
#define MORVANT_SOAP_ROWS_(...) MORVANT_PP_FOR_EACH(MORVANT_SOAP_EMIT_ROW, __VA_ARGS__)

// ---- declarations (each ends in a check that takes the caller's semicolon)
#define MORVANT_SOAP_DECLARED_(Type) static_assert(::morvant::platform::soap::detail::Message<Type>)

// A message type whose elements lie in its own namespace (unless a row says Unqualified).
#define MORVANT_SOAP_STRUCT(Type, Namespace, XmlName, ...)                                    \
    struct Type {                                                                             \
        MORVANT_SOAP_MEMBERS_(__VA_ARGS__)                                                    \
    };                                                                                        \
    MORVANT_SOAP_TYPE_TABLE(Type, Namespace, XmlName, false, MORVANT_SOAP_ROWS_(__VA_ARGS__)) \
    MORVANT_SOAP_DECLARED_(Type)

// A message type whose elements carry no namespace (unless a row says Qualified).
#define MORVANT_SOAP_UNQUALIFIED_STRUCT(Type, Namespace, XmlName, ...)                       \
    struct Type {                                                                            \
        MORVANT_SOAP_MEMBERS_(__VA_ARGS__)                                                   \
    };                                                                                       \
    MORVANT_SOAP_TYPE_TABLE(Type, Namespace, XmlName, true, MORVANT_SOAP_ROWS_(__VA_ARGS__)) \
    MORVANT_SOAP_DECLARED_(Type)

// A message type deriving from another; the base's members travel first. Without rows it adds nothing, as
// the request and answer elements that derive from their content types.
#define MORVANT_SOAP_DERIVED_STRUCT(Type, BaseType, Namespace, XmlName, ...)                               \
    struct Type : BaseType {                                                                               \
        MORVANT_SOAP_MEMBERS_(__VA_ARGS__)                                                                 \
    };                                                                                                     \
    MORVANT_SOAP_DERIVED_TABLE(Type, BaseType, Namespace, XmlName, false, MORVANT_SOAP_ROWS_(__VA_ARGS__)) \
    MORVANT_SOAP_DECLARED_(Type)

#define MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(Type, BaseType, Namespace, XmlName, ...)                  \
    struct Type : BaseType {                                                                              \
        MORVANT_SOAP_MEMBERS_(__VA_ARGS__)                                                                \
    };                                                                                                    \
    MORVANT_SOAP_DERIVED_TABLE(Type, BaseType, Namespace, XmlName, true, MORVANT_SOAP_ROWS_(__VA_ARGS__)) \
    MORVANT_SOAP_DECLARED_(Type)

// A fault class: raised when a fault's detail holds its element (FaultOf<Type>() in the port).
#define MORVANT_SOAP_FAULT(Type, Namespace, XmlName, ...)                                     \
    struct Type : ::morvant::platform::soap::RemoteException {                                \
        MORVANT_SOAP_MEMBERS_(__VA_ARGS__)                                                    \
    };                                                                                        \
    MORVANT_SOAP_TYPE_TABLE(Type, Namespace, XmlName, false, MORVANT_SOAP_ROWS_(__VA_ARGS__)) \
    MORVANT_SOAP_DECLARED_(Type)

#define MORVANT_SOAP_UNQUALIFIED_FAULT(Type, Namespace, XmlName, ...)                        \
    struct Type : ::morvant::platform::soap::RemoteException {                               \
        MORVANT_SOAP_MEMBERS_(__VA_ARGS__)                                                   \
    };                                                                                       \
    MORVANT_SOAP_TYPE_TABLE(Type, Namespace, XmlName, true, MORVANT_SOAP_ROWS_(__VA_ARGS__)) \
    MORVANT_SOAP_DECLARED_(Type)

// An enumeration and its wire names at once: Name travels as "Name", (Name, "wire") as "wire".
#define MORVANT_SOAP_ENUMERATOR_(name, wire) name
#define MORVANT_SOAP_WIRE_NAME_(name, wire) wire
#define MORVANT_SOAP_EMIT_ENUMERATOR(value) \
    MORVANT_PP_IF(MORVANT_PP_IS_PAREN(value))(MORVANT_SOAP_ENUMERATOR_ value, value),
#define MORVANT_SOAP_EMIT_WIRE_NAME(value) \
    MORVANT_PP_IF(MORVANT_PP_IS_PAREN(value))(MORVANT_SOAP_WIRE_NAME_ value, #value),
#define MORVANT_SOAP_ENUMERATION(Type, Namespace, XmlName, ...)                         \
    enum class Type { MORVANT_PP_FOR_EACH(MORVANT_SOAP_EMIT_ENUMERATOR, __VA_ARGS__) }; \
    MORVANT_SOAP_ENUM(Type, Namespace, XmlName,                                         \
                      MORVANT_PP_FOR_EACH(MORVANT_SOAP_EMIT_WIRE_NAME, __VA_ARGS__))    \
    static_assert(::morvant::platform::soap::detail::Enumeration<Type>)
