#include <cstdint>
#include <cstdio>

#include "foundation/CompanyContext.h"
#include "foundation/DateUtils.h"
#include "foundation/TextUtils.h"
#include "foundation/uUtility_eBelge.h"
#include "platform/host/CaseFold.h"
#include "platform/host/Utf8.h"

namespace morvant::foundation {

namespace {

std::string ReplaceEvery(std::string_view text, std::string_view word, std::string_view by) {
    std::string replaced;
    std::size_t from = 0;
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, from)) {
        replaced.append(text.substr(from, at - from)).append(by);
        from = at + word.size();
    }
    replaced.append(text.substr(from));
    return replaced;
}

// File systems take names of up to 255 bytes; the caller's extension and a suffix must still fit.
constexpr std::size_t kLongestBareName = 200;

// A long name is cut at a character boundary and ends in a digest of the whole, so two long names that
// share their beginning stay apart.
std::string FitNameLength(std::string name) {
    if (name.size() <= kLongestBareName) {
        return name;
    }
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash = (hash ^ c) * 16777619u;
    }
    char digest[16];
    std::snprintf(digest, sizeof digest, "~%08x", hash);
    name.resize(platform::host::Utf8CharacterStart(name, kLongestBareName - 9));
    return name + digest;
}

// A name that stays inside its folder: no separators, no "..", not longer than a file system allows. It is
// valid UTF-8 without control characters, which tools and log lines could not show.
std::string BareFileName(std::string name) {
    name = platform::host::ValidUtf8(name, "_");
    for (char& c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = '_';
        }
    }
    name = ReplaceEvery(name, "/", "_");
    name = ReplaceEvery(name, "\\", "_");
    while (name.find("..") != std::string::npos) {
        name = ReplaceEvery(name, "..", "_");
    }
    return FitNameLength(std::move(name));
}

}  // namespace

int GetParamIndex(std::string_view text) {
    return FindParam(text);
}

std::string SelectDocNameFrom(std::string_view defaultName, std::string_view number,
                              platform::db::DateTime date, std::string_view pattern) {
    std::string name;
    if (!TrimStr(pattern).empty()) {
        name = std::string(number) + " - " + FormatDateTime(pattern, date);
    }
    return BareFileName(TurkishCharsToAscii(name.empty() ? defaultName : name));
}

std::string PriorUnsentDocumentsSQL(TDocumentType docType, std::string_view callerName,
                                    std::string_view receiptNo, std::string_view transDateText) {
    const bool archiveForm = platform::host::EqualsIgnoringAsciiCase(callerName, "TfrmGidenEArsiv");
    if (!callerName.empty() && !archiveForm &&
        !platform::host::EqualsIgnoringAsciiCase(callerName, "TfrmEFaturaGiden")) {
        return {};
    }
    const TDocumentFieldNames& fields = DocumentFields[docType];
    // Neither an e-invoice nor an e-archive GUID.
    std::string guidCondition = "(ISNULL(" + std::string(fields.GuidField);
    if (!archiveForm || docType == TDocumentType::dteInvoice) {
        guidCondition += ",'')='' AND ISNULL(EARCHGUID,'')='')";
    } else {
        guidCondition += ",'')='' AND ISNULL(EINVGUID,'')='')";
    }
    const std::string status(fields.StatusField);
    std::string sql = "SELECT Count(*) FROM " + std::string(DocumentViewNames[docType]);
    sql += " WHERE " + foundation::GetCompanyFilter();
    sql += " AND TRANSTYPE = '101' AND SUBSTRING(RECEIPTNO, 4, 16) < " +
           QuotedText(platform::host::Utf8Substring(receiptNo, 4, 16));
    sql += " AND  (((" + guidCondition + " AND " + status + " = '') OR ISNULL(" + status +
           ", '') = " + QuotedText("OFFL");
    sql += ") AND STATUS = '2') AND SUBSTRING(RECEIPTNO, 1, 3)=" +
           QuotedText(platform::host::Utf8Substring(receiptNo, 1, 3));
    sql += " AND LEN(RECEIPTNO) =" + QuotedText(std::to_string(StringLength(receiptNo)));
    sql += " AND TRANSDATE < CONVERT(DATE," + QuotedText(transDateText) + ", 104)";
    return sql;
}

}  // namespace morvant::foundation
