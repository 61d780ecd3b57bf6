// Declarations the build must refuse. Compiled once per case by ctest; case 0 is the control that compiles.
#include "platform/soap/Declare.h"

namespace morvant::platform::soap::rejected {

inline const std::string kNs = "urn:morvant:rejected";

struct NoTable {
    std::string Text;
};

#if CASE == 0
MORVANT_SOAP_STRUCT(Good, kNs, "Good",
                    (std::string, Name),
                    (Opt<std::vector<std::string>>, Tags, "Tags", 0, "Tag"),
                    (std::vector<std::int32_t>, Codes, "Code", Unbounded),
                    (Opt<std::string>, id, "id", Attribute));
#elif CASE == 1
// float is no value kind of the runtime
MORVANT_SOAP_STRUCT(Bad, kNs, "Bad",
                    (float, Rate));
#elif CASE == 2
// a struct without a table
MORVANT_SOAP_STRUCT(Bad, kNs, "Bad",
                    (Opt<NoTable>, Part));
#elif CASE == 3
// an enclosed array without the name of its items
MORVANT_SOAP_STRUCT(Bad, kNs, "Bad",
                    (std::vector<std::string>, Tags));
#elif CASE == 4
// an attribute cannot hold an array
MORVANT_SOAP_STRUCT(Bad, kNs, "Bad",
                    (std::vector<std::string>, Tags, "Tags", Attribute | Unbounded));
#elif CASE == 5
// an enumeration without wire names
enum class Plain { A, B };
MORVANT_SOAP_STRUCT(Bad, kNs, "Bad",
                    (Opt<Plain>, Kind));
#elif CASE == 6
// the old form: a member type the runtime cannot carry
struct Bad {
    unsigned short Port = 0;
};
MORVANT_SOAP_TYPE(Bad, kNs, "Bad", MORVANT_SOAP_ELEMENT(Port, "Port"))
#endif

// Instantiates the table, as any use of the type would.
[[maybe_unused]] const auto& used = TypeOf<
#if CASE == 0
    Good
#else
    Bad
#endif
    >();

}  // namespace morvant::platform::soap::rejected
