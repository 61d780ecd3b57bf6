#include <gtest/gtest.h>

#include <string>

#include "foundation/uUtility_eBelge.h"
#include "platform/db/DateTime.h"

namespace morvant::foundation {
namespace {

// A document number from the data never makes a name the file system refuses; two long numbers that share
// their beginning still give two names.
TEST(DocumentFileName, StaysWithinTheFileSystemsLimit) {
    const auto date = platform::db::DateTime::FromParts(2024, 3, 5);
    const std::string longA = std::string(300, 'A') + "1";
    const std::string longB = std::string(300, 'A') + "2";
    const std::string a = SelectDocNameFrom("x", longA, date, "dd-mm-yyyy");
    const std::string b = SelectDocNameFrom("x", longB, date, "dd-mm-yyyy");
    EXPECT_LE(a.size() + 4, 255u);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.rfind("AAAA", 0), 0u);
    const std::string turkish =
        SelectDocNameFrom("x", std::string(150, 'x') + std::string(100, '/'), date, "yyyy");
    EXPECT_LE(turkish.size(), 200u);
    EXPECT_EQ(turkish.find('/'), std::string::npos);
    EXPECT_EQ(SelectDocNameFrom("x", "ABC2024000000001", date, "dd-mm-yyyy"),
              "ABC2024000000001 - 05-03-2024");
}

}  // namespace
}  // namespace morvant::foundation
