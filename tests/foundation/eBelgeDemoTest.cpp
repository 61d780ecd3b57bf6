#include "foundation/SqlLib.h"
#include "foundation/uUtility_eBelge.h"
#include "platform/host/Environment.h"
#include "tests/support/DemoDatabase.h"

using namespace morvant;
using foundation::TDocumentType;

namespace {

class eBelgeDemoTest : public test::DemoDatabase {
  protected:
    // The count for one document of the demo data, read through an open selection as the send cycle has it.
    int PriorUnsent(int receiptID, TDocumentType kind, const char* caller) {
        foundation::TdataClass selection("SELECT * FROM VE_INVOICE WHERE RECEIPTID = " +
                                         std::to_string(receiptID));
        return foundation::CountPriorUnsentDocuments(&selection, kind, caller);
    }
};

}  // namespace

TEST_F(eBelgeDemoTest, CountPriorUnsentDocumentsRunsOnTheDatabase) {
    // Unsent e-invoices of the demo carry no status at all; give 1001 and 1002 an empty one.
    Db().ExecSQL("UPDATE INVOICE SET EINVSTATUS = '' WHERE RECEIPTID IN (1001, 1002)");
    EXPECT_EQ(PriorUnsent(1003, TDocumentType::dteInvoice, "TfrmEFaturaGiden"), 2);
    EXPECT_EQ(PriorUnsent(1002, TDocumentType::dteInvoice, "TfrmEFaturaGiden"), 1);
    EXPECT_EQ(PriorUnsent(1001, TDocumentType::dteInvoice, ""), 0);
    // 1004 is of the same day as 1003: only the earlier days count.
    EXPECT_EQ(PriorUnsent(1004, TDocumentType::dteInvoice, "TfrmEFaturaGiden"), 2);
    // A document with a GUID is not unsent; one marked OFFL is.
    Db().ExecSQL("UPDATE INVOICE SET EINVGUID = 'X' WHERE RECEIPTID = 1001");
    Db().ExecSQL("UPDATE INVOICE SET EINVSTATUS = 'OFFL' WHERE RECEIPTID = 1002");
    EXPECT_EQ(PriorUnsent(1003, TDocumentType::dteInvoice, "TfrmEFaturaGiden"), 1);
    // Another series (ARS...) counts its own documents.
    Db().ExecSQL("UPDATE INVOICE SET EINVSTATUS = '' WHERE RECEIPTID = 1011");
    EXPECT_EQ(PriorUnsent(1012, TDocumentType::dteArchiveInvoice, "TfrmGidenEArsiv"), 1);
    // Another caller, or a data set without the fields, counts nothing.
    EXPECT_EQ(PriorUnsent(1003, TDocumentType::dteInvoice, "TfrmIrsaliye"), 0);
    foundation::TdataClass bare("SELECT RECEIPTID FROM VE_INVOICE");
    EXPECT_EQ(foundation::CountPriorUnsentDocuments(&bare, TDocumentType::dteInvoice, ""), 0);
    EXPECT_EQ(foundation::CountPriorUnsentDocuments(nullptr, TDocumentType::dteInvoice, ""), 0);
}

TEST_F(eBelgeDemoTest, SelectDocNameReadsTheDocumentAndTheAccountsPattern) {
    // Account 1 names XML files "dd-mmmm-yyyy"; 1000 has a DOCUMENTNO, 1001 only a RECEIPTNO.
    EXPECT_EQ(foundation::SelectDocName("UID", 1, TDocumentType::dteInvoice, 1000, false),
              "ANA2026000000100 - 01-Aralik-2026");
    EXPECT_EQ(foundation::SelectDocName("UID", 1, TDocumentType::dteInvoice, 1001, true),
              "ANA2026000000101 - 10-Aralik-2026");
    // Account 3 has no pattern: the default one.
    EXPECT_EQ(foundation::SelectDocName("UID", 3, TDocumentType::dteDespatch, 2001, false),
              "IRS2026000000031 - 10-Aralik-2026");
    // A pattern of blanks gives the default name.
    Db().ExecSQL("UPDATE EINVENTEGRATOR SET XMLFILEDATEFORMAT = '   ' WHERE UNIID = 1");
    EXPECT_EQ(foundation::SelectDocName("UID-1", 1, TDocumentType::dteInvoice, 1001, false), "UID-1");
    // A hostile number and pattern stay inside the folder.
    Db().ExecSQL("UPDATE INVOICE SET DOCUMENTNO = '../../etc/x' WHERE RECEIPTID = 1001");
    Db().ExecSQL("UPDATE EINVENTEGRATOR SET XMLFILEDATEFORMAT = '''/..\\''yyyy' WHERE UNIID = 1");
    const std::string name = foundation::SelectDocName("UID", 1, TDocumentType::dteInvoice, 1001, false);
    EXPECT_EQ(name, "____etc_x - ___2026");
    // A document of another company is not found: today's date under the pattern.
    foundation::CurrentCompanyID = 2;
    {
        const platform::host::ScopedEnvironment pinned([](platform::host::Environment& e) {
            e.Clock = [] { return platform::host::MakeLocalTime(2025, 3, 5, 8); };
        });
        EXPECT_EQ(foundation::SelectDocName("UID", 1, TDocumentType::dteInvoice, 1001, false), " - ___2025");
    }
    // A failing query is logged and answers an empty name.
    const platform::host::ScopedEnvironment noConnection(
        [](platform::host::Environment& e) { e.DefaultConnection = {}; });
    EXPECT_EQ(foundation::SelectDocName("UID", 1, TDocumentType::dteInvoice, 1001, false), "");
}

TEST_F(eBelgeDemoTest, UnitCodeChoice) {
    foundation::CurrentCompanyID = 2;
    EXPECT_EQ(
        foundation::BuildUnitCodeXslChoose(),
        "<xsl:choose>\r\n\t<xsl:when test=\"@unitCode = "
        "'C62'\">\r\n\t\t<xsl:text>Adet</xsl:text>\r\n\t</xsl:when>"
        "\r\n\t<xsl:when test=\"@unitCode = 'MTR'\">\r\n\t\t<xsl:text>Metre</xsl:text>\r\n\t</xsl:when>"
        "\r\n\t<xsl:when test=\"@unitCode = 'RO'\">\r\n\t\t<xsl:text>Top</xsl:text>\r\n\t</xsl:when>"
        "\r\n\t<xsl:when test=\"@unitCode = 'KGM'\">\r\n\t\t<xsl:text>Kilogram</xsl:text>\r\n\t</xsl:when>"
        "</xsl:choose>");
}
