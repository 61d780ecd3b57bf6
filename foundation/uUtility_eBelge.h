#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/DateTime.h"
#include "platform/db/Variant.h"

namespace morvant::platform::db {
class DataSet;
}

// The vocabulary of e-documents shared by every part of the system: the document kinds, their per-kind tables
// and the text helpers the document core, the service and the adapters use.
namespace morvant::foundation {

// The document kind; its order is the index of every per-kind table below.
enum class TDocumentType : std::uint8_t { dteInvoice, dteArchiveInvoice, dteDespatch, dteGrowers };

inline constexpr std::array<TDocumentType, 4> AllDocumentTypes = {
    TDocumentType::dteInvoice, TDocumentType::dteArchiveInvoice, TDocumentType::dteDespatch,
    TDocumentType::dteGrowers};

// A set of document kinds.
class TDocumentsType {
  public:
    constexpr TDocumentsType() = default;
    constexpr TDocumentsType(std::initializer_list<TDocumentType> kinds) {
        for (TDocumentType kind : kinds) {
            Include(kind);
        }
    }

    constexpr bool Contains(TDocumentType kind) const { return (bits_ & Bit(kind)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr void Include(TDocumentType kind) { bits_ |= Bit(kind); }
    constexpr void Exclude(TDocumentType kind) { bits_ &= ~Bit(kind); }

    constexpr TDocumentsType operator+(TDocumentsType other) const { return FromBits(bits_ | other.bits_); }
    constexpr TDocumentsType operator-(TDocumentsType other) const { return FromBits(bits_ & ~other.bits_); }
    constexpr TDocumentsType operator*(TDocumentsType other) const { return FromBits(bits_ & other.bits_); }
    constexpr bool operator==(const TDocumentsType&) const = default;

  private:
    static constexpr std::uint8_t Bit(TDocumentType kind) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(kind));
    }
    static constexpr TDocumentsType FromBits(std::uint8_t bits) {
        TDocumentsType set;
        set.bits_ = bits;
        return set;
    }
    std::uint8_t bits_ = 0;
};

// Incoming or outgoing document.
enum class TeDocDirection : std::uint8_t { edocIn, edocOut };

// Sales type of a document.
enum class TSalesType : std::uint8_t {
    SalesInv,
    Retail,
    WithInstallement,
    Restaurant,
    eInvoice,
    eArchive,
    eReceipt,
    eAccomonInvoice
};

// Integrator family of a SOAP client set-up.
enum class TISoap : std::uint8_t { isDTP, isING, isFIT, isPARK, isEDM, isSEN };

using ArrayOfInteger = std::vector<int>;

// A fixed table with one entry per document kind, indexed by the kind.
template <typename T>
struct ByDocumentType {
    std::array<T, 4> Items;
    constexpr const T& operator[](TDocumentType kind) const { return Items[static_cast<std::size_t>(kind)]; }
};

// Column and object names of one document kind.
struct TDocumentFieldNames {
    std::string_view GuidField;
    std::string_view IdField;
    std::string_view StatusField;
    std::string_view EnvelopeGuidField;
    std::string_view TypeField;
    std::string_view StatusDescField;
    std::string_view TableName;
    std::string_view ViewName;
};

// UBL element stems of a document line and of its quantity ("Invoice" + "Line", "Invoiced" + "Quantity").
struct TDocumentLineElement {
    std::string_view LineElement;
    std::string_view QuantityElement;
};

// Basic and commercial profile identifiers of a kind; empty where the kind has none.
struct TDocumentProfile {
    std::string_view BasicProfile;
    std::string_view CommercialProfile;
};

inline constexpr ByDocumentType<std::string_view> DocumentTypeCaptions{
    {"e-Fatura", "e-Arşiv Fatura", "e-İrsaliye", "e-Müstahsil"}};
inline constexpr ByDocumentType<std::string_view> DocumentViewNames{
    {"VE_INVOICE", "VE_INVOICE", "VE_DELIVERY", "VE_MUSTAHSIL"}};
inline constexpr ByDocumentType<std::string_view> DocumentFilePrefixes{
    {"eFatura_", "eArsiv_", "eIrsaliye_", "eMustahsil_"}};
inline constexpr ByDocumentType<std::string_view> DocumentKindNames{
    {"eFatura", "eArsiv", "eIrsaliye", "eMustahsil"}};

inline constexpr ByDocumentType<TDocumentFieldNames> DocumentFields{{{
    {"EINVGUID", "RECEIPTID", "EINVSTATUS", "EENVGUID", "EINVTYPE", "EINVSTATUSDESC", "INVOICE",
     "VE_INVOICE"},
    {"EARCHGUID", "RECEIPTID", "EINVSTATUS", "EENVGUID", "EINVTYPE", "EINVSTATUSDESC", "INVOICE",
     "VE_INVOICE"},
    {"EDESGUID", "RECEIPTID", "EDESSTATUS", "EEDESGUID", "EDESTYPE", "EDESSTATUSDESC", "DELIVERY",
     "VE_DELIVERY"},
    {"EGROWGUID", "RECEIPTID", "EGROWSTATUS", "", "", "", "MUSTAHSIL", "VE_MUSTAHSIL"},
}}};

inline constexpr ByDocumentType<TDocumentLineElement> DocumentLineElements{{{
    {"Invoice", "Invoiced"},
    {"Invoice", "Invoiced"},
    {"Despatch", "Delivered"},
    {"CreditNote", "Credited"},
}}};

inline constexpr ByDocumentType<TDocumentProfile> DocumentProfiles{{{
    {"TEMELFATURA", "TICARIFATURA"},
    {"TEMELFATURA", "TICARIFATURA"},
    {"TEMELIRSALIYE", ""},
    {"EARSIVBELGE", ""},
}}};

// Stems of the UBL currency-code elements ("TaxCurrencyCode", ...).
inline constexpr std::array<std::string_view, 4> CurrencyCodeKinds = {"Tax", "Pricing", "Payment",
                                                                      "PaymentAlternative"};

inline constexpr char CommaChar = ',';
inline constexpr char ColonChar = ':';
inline constexpr char LessThanChar = '<';
inline constexpr char GreaterThanChar = '>';
inline constexpr char SemicolonChar = ';';
inline constexpr char SlashChar = '/';

// Replaces words by their replacements, pair after pair in the order they were added, so a later pair also
// acts on what an earlier one put in.
class TReplacer {
  public:
    void Add(std::string word, std::string toReplace);
    void MakeReplace(std::string& value) const;

  private:
    std::vector<std::string> FWordList;
    std::vector<std::string> FReplaceTo;
};

// ---- text helpers
// -------------------------------------------------------------------------------------------

// The text without the blanks and control characters at either end.
std::string_view TrimBlanks(std::string_view s);

// Removes Prefix from the start of S when it is there (case-insensitive compares ASCII letters only), then
// trims when DoTrim.
std::string CutPrefix(std::string_view s, std::string_view prefix, bool doTrim, bool caseSensitive);
// The same for a trailing Suffix.
std::string CutSuffix(std::string_view s, std::string_view suffix, bool doTrim, bool caseSensitive);

// S with every occurrence of the character removed.
std::string DeleteChar(std::string_view s, char32_t ch);

bool IsInIntArray(int value, const ArrayOfInteger& values);
// Exact, case-sensitive membership.
bool IsInStrArray(std::string_view s, std::initializer_list<std::string_view> values);
bool IsInStrArray(std::string_view s, const std::vector<std::string>& values);

// False for an empty S; an empty SubStr is never contained.
bool HasSubStr(std::string_view subStr, std::string_view s);

// True when V equals one of Values as variants compare: texts as texts, a text against a number as a number
// (a text that is no number raises), NULL only against NULL.
bool IsInVarArray(const platform::db::Variant& v, std::initializer_list<platform::db::Variant> values);

// A list of named values; names compare exactly or, without CaseSensitive, ignoring letter case.
struct TNameValueList {
    bool CaseSensitive = false;
    std::vector<std::pair<std::string, platform::db::Variant>> Items;
};

// The value of the first entry named Name as an integer, its index when the value is NULL, and a NaN float
// when no entry has the name. A missing list raises "Object not created.".
platform::db::Variant GetListValue(const TNameValueList* list, std::string_view name);
// GetListValue as an integer; -1 when it is none.
int GetListValueAsInteger(const TNameValueList* list, std::string_view name);

// Default when V is NULL or its text is empty; otherwise V.
platform::db::Variant IfNullVar(const platform::db::Variant& v, const platform::db::Variant& defaultValue);

// True when the whole text reads as a floating-point number in the Turkish format (decimal ",").
bool IsNumeric(std::string_view s);

// A new random GUID: 36 characters, upper-case hexadecimal in groups 8-4-4-4-12, no braces.
std::string NewGUIDString();

// Ç Ö Ü Ğ İ Ş ç ö ü ğ ı ş become C O U G I S c o u g i s; everything else stays.
std::string TurkishCharsToAscii(std::string_view s);

constexpr TDocumentType IfThenDocType(bool condition, TDocumentType a, TDocumentType b) {
    return condition ? a : b;
}

// True when the regular expression matches somewhere in Input. A bad pattern raises.
bool IsRegExMatch(std::string_view input, std::string_view pattern);

// Keeps the integer part and rounds the fraction to Digits decimals, halves to the even neighbour.
double RoundDecimals(int digits, double value);

// Raises "Object not created." when Obj is missing.
bool CheckObjectCreated(const void* obj);

// ---- XML-text helpers
// ---------------------------------------------------------------------------------------

// Cuts the first element named Tag out of an XML or XSLT text. A Tag with ":" is an element name (also
// matched when it carries attributes); any other Tag names an <xsl:variable>. Without both the opening and
// the closing the text comes back unchanged.
std::string RemoveXmlNode(std::string_view tag, std::string_view xml, bool caseSensitive);

// Folds line breaks and tabs: dropped at the start and after a line break or ">", a blank elsewhere. A given
// CRReplacement takes the place of every CR.
std::string CleanControlChars(std::string_view text, std::optional<char> crReplacement = std::nullopt);

// Removes every block from StartMarker to the next EndMarker; KeepFirst moves the first block to the end.
std::string DeleteBetween(std::string_view s, bool clean, bool keepFirst, std::string_view startMarker,
                          std::string_view endMarker);

// ---- document helpers
// ---------------------------------------------------------------------------------------

// The position of the first command-line parameter that contains Text, ignoring case; -1 when none does.
int GetParamIndex(std::string_view text);

// The file name (no folder, no extension) under which a document's XML or PDF is saved: the document number
// and its date in the account's pattern, or DefaultName. The name is always bare: path separators and ".."
// coming from the data or the pattern are replaced.
std::string SelectDocNameFrom(std::string_view defaultName, std::string_view number,
                              platform::db::DateTime date, std::string_view pattern);

// SelectDocNameFrom for a document of the current company: its number (DOCUMENTNO, else RECEIPTNO), its date
// (today when the document is not found) and the account's PDF or XML pattern ("dd-mmmm-yyyy" when it has
// none). Any failure is logged and answers an empty name.
std::string SelectDocName(std::string_view defaultName, std::int32_t uniID, TDocumentType docType,
                          std::int64_t receiptID, bool isPdf);

// The number of earlier documents of the same series as the current row of Dataset that are still unsent;
// 0 without an open data set with RECEIPTNO and TRANSDATE or for another caller. Database errors reach
// the caller.
int CountPriorUnsentDocuments(const platform::db::DataSet* dataset, TDocumentType docType,
                              std::string_view callerName);

// An XSLT choice of unit names by unit code, from the current company's units.
std::string BuildUnitCodeXslChoose();

// The count query of earlier unsent documents of the current document's series; empty when CallerName is
// neither empty nor one of the two sending forms. TransDateText is the document date as dd.mm.yyyy.
std::string PriorUnsentDocumentsSQL(TDocumentType docType, std::string_view callerName,
                                    std::string_view receiptNo, std::string_view transDateText);

}  // namespace morvant::foundation
