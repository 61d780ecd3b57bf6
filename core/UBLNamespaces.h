#pragma once

#include <string>
#include <string_view>

// The UBL 2.1 namespaces: the three the writer qualifies its elements with, and any other schema's by name.
namespace morvant::core {

inline constexpr std::string_view NsCbc =
    "urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2";
inline constexpr std::string_view NsCac =
    "urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2";
inline constexpr std::string_view NsExt =
    "urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2";

// The namespace of a document root or component schema such as "Invoice" or "CommonBasicComponents": every
// UBL schema is named as the basic components' are.
inline std::string UblNamespace(std::string_view name) {
    constexpr std::string_view basic = "CommonBasicComponents-2";
    std::string ns(NsCbc.substr(0, NsCbc.size() - basic.size()));
    return ns.append(name).append("-2");
}

}  // namespace morvant::core
