/*
 * Checks two builders of the e-document code against exact expected text: the SQL that counts
 * earlier unsent documents of a receipt series, and the file name made from a document number, a
 * date and an account's date pattern. The SQL test sets the global CurrentCompanyID, which the
 * builder writes into its COMPANYID filter, and sets it back to 0 at the end so later tests do not
 * inherit it.
 */
#include "foundation/CompanyContext.h"
#include "foundation/uUtility_eBelge.h"

#include <gtest/gtest.h>

using namespace morvant::foundation;
using morvant::platform::db::DateTime;

TEST(PriorUnsentDocumentsSQL, GoldenTextPerForm) {
    morvant::foundation::CurrentCompanyID = 3;
    // The number splits into a three-character series ("ABC") and the rest from position 4; the
    // query compares that rest, requires the same series and a length of 16, and keeps only days
    // before the given date.
    const std::string head =
        "SELECT Count(*) FROM VE_INVOICE WHERE COMPANYID = 3 AND TRANSTYPE = '101' AND SUBSTRING(RECEIPTNO, "
        "4, "
        "16) < '2024000000123' AND  (((";
    const std::string tail =
        " AND EINVSTATUS = '') OR ISNULL(EINVSTATUS, '') = 'OFFL') AND STATUS = '2') AND "
        "SUBSTRING(RECEIPTNO, 1, "
        "3)='ABC' AND LEN(RECEIPTNO) ='16' AND TRANSDATE < CONVERT(DATE,'05.03.2024', 104)";
    // The two GUID clauses differ only in which field is tested first.
    const std::string noArchiveGuid = "(ISNULL(EINVGUID,'')='' AND ISNULL(EARCHGUID,'')='')";
    const std::string noInvoiceGuid = "(ISNULL(EARCHGUID,'')='' AND ISNULL(EINVGUID,'')='')";

    EXPECT_EQ(PriorUnsentDocumentsSQL(TDocumentType::dteInvoice, "TfrmEFaturaGiden", "ABC2024000000123",
                                      "05.03.2024"),
              head + noArchiveGuid + tail);
    EXPECT_EQ(PriorUnsentDocumentsSQL(TDocumentType::dteArchiveInvoice, "tfrmgidenearsiv", "ABC2024000000123",
                                      "05.03.2024"),
              head + noInvoiceGuid + tail);
    // The document kind, not the caller, picks the clause order: an invoice under the archive form
    // still tests EINVGUID first.
    EXPECT_EQ(PriorUnsentDocumentsSQL(TDocumentType::dteInvoice, "TfrmGidenEArsiv", "ABC2024000000123",
                                      "05.03.2024"),
              head + noArchiveGuid + tail);
    // With no caller, the archive kind tests EARCHGUID twice.
    EXPECT_EQ(PriorUnsentDocumentsSQL(TDocumentType::dteArchiveInvoice, "", "ABC2024000000123", "05.03.2024"),
              head + "(ISNULL(EARCHGUID,'')='' AND ISNULL(EARCHGUID,'')='')" + tail);
    // A caller outside the e-invoice and e-archive forms yields an empty statement.
    EXPECT_EQ(
        PriorUnsentDocumentsSQL(TDocumentType::dteInvoice, "TfrmIrsaliye", "ABC2024000000123", "05.03.2024"),
        "");
    // A quote in the receipt number stays inside its literal.
    EXPECT_NE(PriorUnsentDocumentsSQL(TDocumentType::dteInvoice, "", "A'B2024' OR 1=1", "05.03.2024")
                  .find("SUBSTRING(RECEIPTNO, 1, 3)='A''B'"),
              std::string::npos);
    morvant::foundation::CurrentCompanyID = 0;
}

TEST(SelectDocNameFrom, NumberAndDateInTheAccountsPattern) {
    const auto date = DateTime::FromParts(2024, 3, 5, 14, 30);
    struct Case {
        std::string_view defaultName, number, pattern, expected;
    };
    // Any character that could leave the folder or is not a valid letter becomes "_", and Turkish
    // letters are turned into ASCII. A blank or empty pattern gives the default name alone.
    const Case cases[] = {
        {"UID", "ABC2024000000123", "dd-mmmm-yyyy", "ABC2024000000123 - 05-Mart-2024"},
        {"UID", "ŞEN2024", "yyyymmdd", "SEN2024 - 20240305"},
        {"UID", "ABC1", "   ", "UID"},
        {"UID", "ABC1", "", "UID"},
        {"Öz/../x", "ABC1", "", "Oz___x"},
        {"UID", "../../etc/passwd", "yyyy", "____etc_passwd - 2024"},
        {"UID", "A\\B", "'/../'yyyy", "A_B - ___2024"},
        {"UID", "A...B", "dd", "A_.B - 05"},
        // Bytes that are no UTF-8 and control characters from the data do not reach the file system.
        {"UID",
         "A\xFF"
         "B\xC3(\xE2\x82",
         "yyyy", "A_B_(__ - 2024"},
        {"UID", "A\r\nB\tC\x7F", "yyyy", "A__B_C_ - 2024"},
        {"\xC0\xAF..\xED\xA0\x80", "", "", "______"},
    };
    // The pattern is streamed so a failing case shows which one it was.
    for (const Case& c : cases) {
        EXPECT_EQ(SelectDocNameFrom(c.defaultName, c.number, date, c.pattern), c.expected) << c.pattern;
    }
}
