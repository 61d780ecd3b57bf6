#include <gtest/gtest.h>

#include <string>

#include "platform/db/Query.h"
#include "platform/db/SqlTextCache.h"
#include "platform/db/TSqlOnSqlite.h"
#include "tests/platform/db/TempDatabase.h"

// Fields found by name whatever the ASCII case of the name, and kept while a query reads the same columns
// again; the texts of the queries worked out once for each dialect.
namespace morvant::platform::db {
namespace {

const char* const kFieldLookupSchema = R"(
CREATE TABLE T (ID INT PRIMARY KEY, NAME NVARCHAR(40), "ŞUBE" NVARCHAR(10), QTY FLOAT);
INSERT INTO T VALUES (1, 'Çay & <şeker>', 'Ankara', 2.5), (2, NULL, 'İzmir', NULL);
)";

class FieldLookup : public platform::test::ConnectorFixture {
  protected:
    FieldLookup() : ConnectorFixture(kFieldLookupSchema) {}
};

struct LookupCase {
    const char* Label;
    const char* Asked;
    int Index;  // -1: not found
};

// Only A to Z fold: "şube" is not "ŞUBE"; of two columns whose names differ only in case the first counts.
TEST_P(FieldLookup, FindsFieldsByNameIgnoringAsciiCaseOnly) {
    auto q = MakeQuery(
        "SELECT ID, NAME, \"ŞUBE\", ID AS id, QTY AS \"Qty\", NAME AS \"Uzun_Alan_Adı_2\" FROM T ORDER BY "
        "ID");
    q->Open();
    const LookupCase cases[] = {
        {"exact", "NAME", 1},
        {"lower", "name", 1},
        {"mixed", "nAmE", 1},
        {"first of two", "Id", 0},
        {"turkish exact", "ŞUBE", 2},
        {"turkish lower", "şube", -1},
        {"ascii of turkish", "SUBE", -1},
        {"alias", "QTY", 4},
        {"empty", "", -1},
        {"longer", "NAMES", -1},
        {"long, other case", "uZUN_aLAN_ADı_2", 5},
        {"long, last letter differs", "UZUN_ALAN_ADı_3", -1},
        {"long, dotted i", "UZUN_ALAN_ADi_2", -1},
        {"shorter", "NAM", -1},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.Label);
        const Field* field = q->FindField(c.Asked);
        if (c.Index < 0) {
            EXPECT_EQ(field, nullptr);
            try {
                q->FieldByName(c.Asked);
                ADD_FAILURE() << "no error";
            } catch (const DataSetError& e) {
                EXPECT_EQ(std::string(e.what()), std::string("qry: Field '") + c.Asked + "' not found");
            }
        } else {
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->Index(), static_cast<std::size_t>(c.Index));
            EXPECT_EQ(&q->FieldByName(c.Asked), field);
        }
    }
    EXPECT_EQ(q->FieldByName("name").AsString(), "Çay & <şeker>");
    EXPECT_EQ(q->FieldByName("ŞuBe").AsString(), "Ankara");
}

// A query opened again on the same columns keeps its fields, so a field taken before reads the new rows;
// the same names with other types take the new types, other names other fields.
TEST_P(FieldLookup, AFieldStaysWhileTheQueryReadsTheSameColumnsAgain) {
    auto q = MakeQuery("SELECT ID, NAME FROM T WHERE ID = :ID");
    q->ParamByName("ID").SetAsInteger(1);
    q->Open();
    const Field& name = q->FieldByName("NAME");
    EXPECT_EQ(name.AsString(), "Çay & <şeker>");
    q->Close();
    q->ParamByName("ID").SetAsInteger(2);
    q->Open();
    EXPECT_EQ(&q->FieldByName("name"), &name);
    EXPECT_TRUE(name.IsNull());
    q->ParamByName("ID").SetAsInteger(1);
    q->Requery();
    EXPECT_EQ(name.AsString(), "Çay & <şeker>");

    q->SetSQL("SELECT NAME AS ID, ID AS NAME FROM T WHERE ID = 1");
    q->Open();
    EXPECT_EQ(q->FieldByName("ID").AsString(), "Çay & <şeker>");
    EXPECT_EQ(q->FieldByName("NAME").AsInteger(), 1);
    EXPECT_TRUE(IsIntegerType(q->FieldByName("NAME").DataType()));

    q->SetSQL("SELECT QTY, \"ŞUBE\" FROM T WHERE ID = 1");
    q->Open();
    ASSERT_EQ(q->FieldCount(), 2u);
    EXPECT_EQ(q->FindField("NAME"), nullptr);
    EXPECT_DOUBLE_EQ(q->FieldByName("qty").AsFloat(), 2.5);
    EXPECT_EQ(q->FieldByName("ŞUBE").AsString(), "Ankara");
}

INSTANTIATE_TEST_SUITE_P(BothConnectors, FieldLookup, ::testing::Values(Provider::Sqlite, Provider::Odbc),
                         [](const auto& param) { return std::string(ProviderName(param.param)); });

// A text is worked out for each dialect on its own, and the same text again gives the same result however
// many other texts came between.
TEST(SqlTextCache, KeepsEachDialectsFormOfAText) {
    const std::string text =
        "SELECT TOP 1 ISNULL(NAME, N'yok') FROM T WHERE ID = :ID AND CODE = :Code OR ID = :id";
    const auto sqlite = CachedPositionalSql(Provider::Sqlite, text);
    const auto odbc = CachedPositionalSql(Provider::Odbc, text);
    EXPECT_EQ(sqlite->Text, ToPositional(TranslateTSqlToSqlite(text)).Text);
    EXPECT_EQ(odbc->Text, "SELECT TOP 1 ISNULL(NAME, N'yok') FROM T WHERE ID = ? AND CODE = ? OR ID = ?");
    EXPECT_EQ(odbc->Names, (std::vector<std::string>{"ID", "Code", "id"}));
    EXPECT_EQ(*CachedParamNames(text), (std::vector<std::string>{"ID", "Code"}));
    for (int i = 0; i < 2000; ++i) {
        const std::string number = std::to_string(i);
        const std::string other = "SELECT " + number + " FROM T WHERE ID = :P" + number;
        EXPECT_EQ(CachedPositionalSql(Provider::Sqlite, other)->Names.at(0), "P" + number);
    }
    EXPECT_EQ(CachedPositionalSql(Provider::Sqlite, text)->Text, sqlite->Text);
    EXPECT_EQ(CachedPositionalSql(Provider::Odbc, text)->Text, odbc->Text);
    EXPECT_EQ(*CachedParamNames(text), (std::vector<std::string>{"ID", "Code"}));
}

}  // namespace
}  // namespace morvant::platform::db
