/*
 * Turns a column's declared SQL type text into a FieldDef. The text is upper-cased, and the base
 * name before '(' is matched against known type names. The numbers inside the parentheses supply
 * the size or scale. Names that match no known type fall back to substring rules, and an empty
 * declaration gives FieldType::Unknown.
 */
#include <cstdlib>

#include "platform/db/Backend.h"
#include "platform/host/CaseFold.h"

namespace morvant::platform::db {

// SQL Server's type names as ADO maps them, also when they are declared in an SQLite schema.
FieldDef FieldFromDeclaredType(const std::string& name, const std::string& declared) {
    FieldDef def;
    def.Name = name;
    const std::string upper = host::AsciiUpper(declared);
    const auto open = upper.find('(');
    std::string base = upper.substr(0, open);
    // Trailing blanks are dropped, so "VARCHAR (50)" matches VARCHAR.
    while (!base.empty() && base.back() == ' ') {
        base.pop_back();
    }
    int size = 0;
    int scale = 0;
    bool max = false;
    if (open != std::string::npos) {
        // atoi reads leading digits and stops at the first non-digit, so "DECIMAL(18,4)" gives
        // size 18 and scale 4, while "(MAX)" gives size 0 with max set.
        max = upper.find("MAX", open) != std::string::npos;
        size = std::atoi(upper.c_str() + open + 1);
        const auto comma = upper.find(',', open);
        if (comma != std::string::npos) {
            scale = std::atoi(upper.c_str() + comma + 1);
        }
    }
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* n : names) {
            if (base == n) {
                return true;
            }
        }
        return false;
    };
    if (is({"INT", "INTEGER", "MEDIUMINT"})) {
        def.DataType = FieldType::Integer;
    } else if (is({"BIGINT", "INT8"})) {
        def.DataType = FieldType::LargeInt;
    } else if (is({"SMALLINT", "TINYINT", "INT2"})) {
        def.DataType = FieldType::SmallInt;
    } else if (is({"BIT", "BOOLEAN", "BOOL"})) {
        def.DataType = FieldType::Boolean;
    } else if (is({"FLOAT", "REAL", "DOUBLE", "DOUBLE PRECISION"})) {
        def.DataType = FieldType::Float;
    } else if (is({"MONEY", "SMALLMONEY"})) {
        def.DataType = FieldType::Currency;
    } else if (is({"DECIMAL", "NUMERIC"})) {
        def.DataType = FieldType::BCD;
        // Only the scale is kept as Size: DECIMAL(18,4) gets Size 4, and the precision 18 is
        // dropped.
        def.Size = scale;
    } else if (is({"DATETIME", "SMALLDATETIME", "DATETIME2", "TIMESTAMP", "DATETIMEOFFSET"})) {
        def.DataType = FieldType::DateTime;
    } else if (base == "DATE") {
        def.DataType = FieldType::Date;
    } else if (base == "TIME") {
        def.DataType = FieldType::Time;
    } else if (is({"VARCHAR", "VARYING CHARACTER", "CHARACTER VARYING"})) {
        // VARCHAR(MAX) or a bare VARCHAR becomes Memo with Size 0; VARCHAR(50) becomes String of
        // size 50.
        def.DataType = max || size == 0 ? FieldType::Memo : FieldType::String;
        def.Size = max ? 0 : size;
    } else if (is({"CHAR", "CHARACTER"})) {
        def.DataType = FieldType::FixedChar;
        // A bare CHAR counts as one character.
        def.Size = size == 0 ? 1 : size;
    } else if (is({"NVARCHAR", "NATIONAL VARCHAR", "NATIONAL CHARACTER VARYING"})) {
        def.DataType = max || size == 0 ? FieldType::WideMemo : FieldType::WideString;
        def.Size = max ? 0 : size;
    } else if (is({"NCHAR", "NATIONAL CHARACTER", "NATIVE CHARACTER"})) {
        def.DataType = FieldType::FixedWideChar;
        def.Size = size == 0 ? 1 : size;
    } else if (is({"TEXT", "CLOB"})) {
        def.DataType = FieldType::Memo;
    } else if (base == "NTEXT") {
        def.DataType = FieldType::WideMemo;
    } else if (is({"BLOB", "IMAGE", "VARBINARY", "BINARY"})) {
        def.DataType = FieldType::Blob;
    } else if (base == "UNIQUEIDENTIFIER") {
        def.DataType = FieldType::Guid;
        def.Size = 38;
    } else if (base.empty()) {
        def.DataType = FieldType::Unknown;
    } else if (base.find("INT") != std::string::npos) {
        def.DataType = FieldType::LargeInt;  // SQLite's own affinity rules
    } else if (base.find("CHAR") != std::string::npos || base.find("CLOB") != std::string::npos) {
        def.DataType = FieldType::WideMemo;
    } else {
        // Any other non-empty name, such as "NUMBER", falls through to Float.
        def.DataType = FieldType::Float;
    }
    return def;
}

}  // namespace morvant::platform::db
