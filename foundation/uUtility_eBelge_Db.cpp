/*
 * Builds e-document file names from database rows, counts earlier documents that are still unsent,
 * and builds an XSL block that maps unit codes to unit names. SelectDocName reads the document's
 * number and date from its view and the integrator's date pattern. It then hands them to
 * SelectDocNameFrom. CountPriorUnsentDocuments takes the receipt number and date from a dataset's
 * current row and runs the count SQL that PriorUnsentDocumentsSQL builds. Every query is
 * restricted by the company filter.
 */
#include "foundation/CompanyContext.h"
#include "foundation/LogFile.h"
#include "foundation/SqlLib.h"
#include "foundation/TextUtils.h"
#include "foundation/uUtility_eBelge.h"

#include <exception>

namespace morvant::foundation {

std::string SelectDocName(std::string_view defaultName, std::int32_t uniID, TDocumentType docType,
                          std::int64_t receiptID, bool isPdf) {
    // Any std::exception from the queries or the name building is logged, and the caller gets an
    // empty name instead.
    try {
        TdataClass query("SELECT RECEIPTNO,DOCUMENTNO,TRANSDATE FROM " +
                         std::string(DocumentViewNames[docType]) + " WHERE " +
                         foundation::GetCompanyFilter() +
                         " AND RECEIPTID = " + QuotedText(std::to_string(receiptID)));
        // With no matching row, the number stays empty and the date is now, so the name becomes "
        // - " followed by today's formatted date.
        std::string number;
        platform::db::DateTime date = platform::db::DateTime::Now();
        if (!query.IsEmpty()) {
            // DOCUMENTNO is preferred; RECEIPTNO is used only when DOCUMENTNO is empty.
            number = query.FieldByName("DOCUMENTNO").AsString();
            if (number.empty()) {
                number = query.FieldByName("RECEIPTNO").AsString();
            }
            date = query.FieldByName("TRANSDATE").AsDateTime();
        }

        // The same query object is reused; isPdf chooses between the PDF and the XML date-format
        // column of this integrator.
        query.ReQuerySql(std::string("SELECT ") + (isPdf ? "PDFFILEDATEFORMAT" : "XMLFILEDATEFORMAT") +
                             " FROM EINVENTEGRATOR WHERE UNIID = " + QuotedText(std::to_string(uniID)),
                         false);
        std::string pattern;
        if (!query.IsEmpty()) {
            pattern = query.Fields(0).AsString();
        }
        // A missing row or an empty value falls back to this pattern. A stored pattern of blanks
        // only is kept, and SelectDocNameFrom then uses defaultName.
        if (pattern.empty()) {
            pattern = "dd-mmmm-yyyy";
        }
        return SelectDocNameFrom(defaultName, number, date, pattern);
    } catch (const std::exception& error) {
        Log(std::string("Hata (SelectDocName) : ") + error.what(), 1);
        return {};
    }
}

// Returns 0 when the dataset is null, closed or lacks RECEIPTNO or TRANSDATE. It also returns 0
// when the caller name is not one that PriorUnsentDocumentsSQL accepts, which gives empty SQL.
int CountPriorUnsentDocuments(const platform::db::DataSet* dataset, TDocumentType docType,
                              std::string_view callerName) {
    if (dataset == nullptr || !dataset->Active() || dataset->FindField("RECEIPTNO") == nullptr ||
        dataset->FindField("TRANSDATE") == nullptr) {
        return 0;
    }
    const std::string sql =
        PriorUnsentDocumentsSQL(docType, callerName, dataset->FieldByName("RECEIPTNO").AsString(),
                                platform::db::DateToText(dataset->FieldByName("TRANSDATE").AsDateTime()));
    if (sql.empty()) {
        return 0;
    }
    // Count(*) yields one row, so the first field is the count.
    TdataClass query(sql);
    return query.Fields(0).AsInteger();
}

std::string BuildUnitCodeXslChoose() {
    // Each unit's code becomes an xsl:when test on @unitCode that outputs the unit's name. Both
    // values are XML-escaped. With no units, the result is an empty xsl:choose.
    TdataClass query("SELECT UNITNAME,UNITCODE FROM STOCKUNIT WHERE " + foundation::GetCompanyFilter());
    std::string rows;
    for (query.First(); !query.Eof(); query.Next()) {
        rows += "\r\n\t<xsl:when test=\"@unitCode = '" +
                EscapeXmlText(query.FieldByName("UNITCODE").AsString()) + "'\">";
        rows +=
            "\r\n\t\t<xsl:text>" + EscapeXmlText(query.FieldByName("UNITNAME").AsString()) + "</xsl:text>";
        rows += "\r\n\t</xsl:when>";
    }
    return "<xsl:choose>" + rows + "</xsl:choose>";
}

}  // namespace morvant::foundation
