/*
 * TupQuery wraps the platform query. Open, ExecSQL and Requery run through Guarded, which closes
 * the connection before rethrowing an error that means the server is out of reach. Before a post,
 * fields are cleaned, a change-log entry is written and zero datetimes are cleared; a delete is
 * logged too. Log rows go into LOGS through a second query on the same connection, and only when
 * ChangeLogContext is set, the owner's Tag is non-zero and NoLogs is off.
 */
#include "foundation/upQuery.h"

#include <array>

#include "platform/db/SqlText.h"
#include "platform/host/CaseFold.h"
#include "platform/host/Utf8.h"

namespace morvant::foundation {

using platform::db::DatabaseError;
using platform::db::DataSetState;
using platform::db::Field;
using platform::db::FieldType;
using platform::db::Variant;

// While this is null, WriteChangeLog writes nothing.
TChangeLogContext* ChangeLogContext = nullptr;

namespace {

// Texts in a driver's message that mean the server is out of reach. Compared with case.
constexpr std::array<const char*, 9> kConnectionLostTexts = {"ConnectionOpen (Connect())",
                                                             "[DBNETLIB][ConnectionWrite",
                                                             "[DBNETLIB][ConnectionRead",
                                                             "Bağlantı başarısız oldu",
                                                             "Cannot open database",
                                                             "Connection failure)",
                                                             "access denied)",
                                                             "erişim reddedildi)",
                                                             "Bağlantı hatası"};

// SQLite keeps the primary result code in the low byte of an extended code, so the low byte is
// compared.
constexpr int kSqliteIoErr = 10;

// Cuts by characters, not bytes: with 2 characters, "çay" gives "ça", which is three bytes.
std::string Utf8Prefix(const std::string& s, std::size_t chars) {
    return s.substr(0, platform::host::Utf8Offset(s, chars));
}

// Width is counted in UTF-8 characters, so labels with multi-byte letters line up in the log text.
std::string PadRight(std::string s, std::size_t width) {
    const std::size_t length = platform::host::Utf8Length(s);
    if (length < width) {
        s.append(width - length, ' ');
    }
    return s;
}

bool IsTextField(FieldType t) {
    return t == FieldType::FixedChar || t == FieldType::String || t == FieldType::WideString;
}

bool IsZeroOnNull(FieldType t) {
    switch (t) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::Word:
        case FieldType::Boolean:
        case FieldType::Float:
        case FieldType::Currency:
        case FieldType::BCD:
        case FieldType::LargeInt:
            return true;
        default:
            return false;
    }
}

// Only text and these numeric or boolean fields appear in the change log; dates and other types
// are left out.
bool IsLoggedType(FieldType t) {
    return IsTextField(t) || IsZeroOnNull(t);
}

}  // namespace

std::string TChangeLogContext::TableNameFromSQL(const std::string& sql) const {
    return platform::db::SingleTableName(sql);
}

TupQuery::TupQuery(std::string name, TQueryOwner* owner) : Query(std::move(name)), owner_(owner) {}

TupQuery::~TupQuery() = default;

template <typename F>
auto TupQuery::Guarded(F&& operation) -> decltype(operation()) {
    try {
        return operation();
    } catch (const DatabaseError& e) {
        if (IsConnectionLosted(e)) {
            CloseConnectionInternal();
        }
        throw;
    }
}

void TupQuery::Open() {
    Guarded([this] { Query::Open(); });
}

std::int64_t TupQuery::ExecSQL() {
    return Guarded([this] { return Query::ExecSQL(); });
}

void TupQuery::Requery() {
    Guarded([this] { Query::Requery(); });
}

bool TupQuery::CloseOpen() {
    Close();
    Open();
    // Reports whether the reopen left the query active.
    return Active();
}

bool TupQuery::IsConnectionLosted(const std::exception& _ex) {
    // With AutoDisconnect off, no error counts as a lost connection and OnConnectionLost is not
    // raised.
    if (!AutoDisconnect) {
        return false;
    }
    const std::string message = _ex.what();
    bool lost = false;
    for (const char* text : kConnectionLostTexts) {
        lost = lost || message.find(text) != std::string::npos;
    }
    if (const auto* db = dynamic_cast<const DatabaseError*>(&_ex)) {
        // ODBC's connection-exception class, and SQLite's disk I/O failures.
        lost = lost || db->SqlState().rfind("08", 0) == 0 ||
               (db->SqlState().empty() && (db->NativeError() & 0xff) == kSqliteIoErr);
    }
    // The callback runs only when a connection is attached.
    if (lost && OnConnectionLost && GetConnection()) {
        OnConnectionLost(*this, *GetConnection(), _ex);
    }
    return lost;
}

void TupQuery::CloseConnectionInternal() {
    // Closing closes every dataset on the connection and raises its OnDisconnect with the status OK.
    if (platform::db::Connection* connection = GetConnection()) {
        connection->Close();
    }
}

void TupQuery::DoBeforeOpen() {
    if (GetConnection()) {
        // The connection's command timeout is copied onto the query at every open.
        SetCommandTimeout(GetConnection()->CommandTimeout());
    }
    Query::DoBeforeOpen();
}

void TupQuery::CleanUpFields() {
    for (std::size_t i = 0; i < Query::FieldCount(); ++i) {
        Field& field = Fields(i);
        // PPARENTID is skipped, so it keeps a null.
        if (platform::host::AsciiUpper(field.FieldName()) == "PPARENTID") {
            continue;
        }
        const FieldType type = field.DataType();
        // A null text field becomes "", a null boolean becomes false and a null number becomes 0;
        // other types, such as dates, stay null.
        if (field.IsNull()) {
            if (IsTextField(type)) {
                field.SetValue(Variant(std::string()));
            } else if (type == FieldType::Boolean) {
                field.SetValue(Variant(false));
            } else if (IsZeroOnNull(type)) {
                field.SetValue(Variant(0));
            }
            continue;
        }
        if (IsTextField(type) && field.Size() > 0) {
            const std::string text = field.AsString();
            // Over-long text is cut to Size characters: with Size 5, "abcdefg" becomes "abcde".
            if (platform::host::Utf8Length(text) > static_cast<std::size_t>(field.Size())) {
                field.SetValue(Variant(Utf8Prefix(text, static_cast<std::size_t>(field.Size()))));
            }
        }
    }
}

void TupQuery::ClearZeroDateTimes() {
    for (std::size_t i = 0; i < Query::FieldCount(); ++i) {
        Field& field = Fields(i);
        if (field.DataType() == FieldType::DateTime && !field.IsNull() && field.AsDateTime().IsZero()) {
            field.Clear();
        }
    }
}

void TupQuery::DoBeforePost() {
    // Cleaning runs first, so the base post and the log both see the cleaned values. Zero dates
    // are cleared only after both.
    CleanUpFields();
    // The row write locates the row by its key columns only: the platform query always posts that way.
    Query::DoBeforePost();
    // The Edit state is logged as "Update"; every other state is logged as "Insert".
    WriteChangeLog(State() == DataSetState::Edit ? "Update" : "Insert");
    ClearZeroDateTimes();
}

void TupQuery::DoBeforeDelete() {
    Query::DoBeforeDelete();
    WriteChangeLog("Delete");
}

void TupQuery::MasterChanged() {
    if (!Active()) {
        return;
    }
    // Without parameters, the base master handling applies. With parameters, each one named like a
    // master field takes that field's value, and the query is requeried.
    if (Parameters().Count() == 0) {
        Query::MasterChanged();
        return;
    }
    DataSet* master = MasterSource();
    if (master && master->Active() && master->State() != DataSetState::SetKey) {
        for (std::size_t i = 0; i < Parameters().Count(); ++i) {
            if (const Field* f = master->FindField(Parameters()[i].Name())) {
                Parameters()[i].SetValue(f->Value());
            }
        }
        Requery();
    }
}

void TupQuery::WriteChangeLog(const std::string& action) {
    if (NoLogs || !ChangeLogContext || !owner_ || owner_->Tag == 0) {
        return;
    }
    try {
        VTableName = ChangeLogContext->TableNameFromSQL(SQL());
        VTrans.clear();
        std::string entries;
        const std::size_t count = Query::FieldCount();
        for (std::size_t i = 0; i < count; ++i) {
            const Field& field = Fields(i);
            if (!IsLoggedType(field.DataType())) {
                continue;
            }
            const std::string oldText = platform::db::VarToStr(field.OldValue());
            const std::string newText = platform::db::VarToStr(field.Value());
            std::string label = field.DisplayLabel();
            if (label != field.FieldName()) {
                label += "[" + field.FieldName() + "]";
            }
            std::string entry;
            // For a delete, empty and "0" old values are skipped, as are read-only fields other
            // than integers. Each entry reads as the label padded to 40, then ='old'.
            if (action == "Delete") {
                if (oldText.empty() || oldText == "0") {
                    continue;
                }
                if (field.DataType() != FieldType::Integer && field.ReadOnly()) {
                    continue;
                }
                entry = PadRight(label, 40) + "='" + oldText + "'";
            } else if (action == "Update") {
                if (platform::host::AsciiUpper(field.FieldName()) == "EDITDATE" || oldText == newText) {
                    continue;
                }
                entry = PadRight(label, 40) + "='" + oldText + "'>'" + newText + "'";
            } else {
                // For an insert, empty and "0" new values are skipped. Labels are padded to 30 and
                // followed by "= new".
                if (newText.empty() || newText == "0") {
                    continue;
                }
                entry = PadRight(label, 30) + "= " + newText;
            }
            entries += entry;
            if (i + 1 != count) {
                entries += '\r';
            }
        }
        if (entries.empty()) {
            return;
        }
        // The log text starts with the dataset's name on its own line.
        VTrans = Name() + "\r" + entries;

        // The log query is created on first use and reused for later entries.
        if (!qryTemp_) {
            qryTemp_ = std::make_unique<platform::db::Query>();
        }
        VPc = ChangeLogContext->ComputerName;
        qryTemp_->SetConnection(GetConnection());
        qryTemp_->SetSQL(
            "INSERT INTO LOGS (COMPANYID, RECEIPTID, ITEMNO, TAG, TRANSDATE, ID, USERID, PC, TABLENAME, "
            "ACTION, "
            "TRANS)  VALUES (:COMPANYID, :RECEIPTID, :ITEMNO, :TAG, :TRANSDATE, :ID, :USERID, :PC, "
            ":TABLENAME, "
            ":ACTION, :TRANS)");
        qryTemp_->ParamByName("TAG").SetAsInteger(owner_->Tag);
        qryTemp_->ParamByName("TRANSDATE").SetAsDateTime(platform::db::DateTime::Now());
        qryTemp_->ParamByName("USERID").SetAsInteger(ChangeLogContext->UserID);
        qryTemp_->ParamByName("PC").SetAsString(VPc);
        qryTemp_->ParamByName("COMPANYID").SetAsInteger(ChangeLogContext->CompanyID);
        // ITEMNO is filled only when the dataset has that field.
        if (const Field* itemNo = FindField("ITEMNO")) {
            qryTemp_->ParamByName("ITEMNO").SetAsInteger(itemNo->AsInteger());
        }
        for (std::size_t i = 0; i < count; ++i) {
            const Field& field = Fields(i);
            const std::string name = platform::host::AsciiUpper(field.FieldName());
            // The first integer field other than COMPANYID, CPERIODID and ITEMNO is taken as the
            // row's key. Its value becomes RECEIPTID and its field name becomes ID.
            if (field.DataType() == FieldType::Integer && name != "COMPANYID" && name != "CPERIODID" &&
                name != "ITEMNO") {
                qryTemp_->ParamByName("RECEIPTID").SetValue(field.Value());
                qryTemp_->ParamByName("ID").SetAsString(field.FieldName());
                break;
            }
        }
        qryTemp_->ParamByName("TABLENAME").SetAsString(VTableName);
        qryTemp_->ParamByName("ACTION").SetAsString(action);
        qryTemp_->ParamByName("TRANS").SetAsString(VTrans);
        qryTemp_->ExecSQL();
    } catch (...) {
        // The change log never stands in the way of the change itself.
    }
}

}  // namespace morvant::foundation
