/*
 * Opens one ODBC connection and owns its two handles until Close. The constructor allocates the
 * environment, asks for ODBC 3, allocates the connection handle, sets the log-in timeout and
 * connects with the UTF-16 form of the string. Any failure on the way frees whatever was allocated
 * and raises DatabaseError built from the handle's diagnostics. Close, which the destructor also
 * calls, disconnects only after a connect succeeded and can run any number of times.
 */
#include "platform/db/OdbcSession.h"

#include <Poco/UTFString.h>
#include <Poco/UnicodeConverter.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <algorithm>

#include "platform/db/Connection.h"

namespace morvant::platform::db {
namespace {

// A server that does not answer a log-in is given up after this long; the next tick tries again.
constexpr SQLULEN kOdbcLoginTimeoutSeconds = 60;

// Every diagnostic record of the handle, one line each (a driver may repeat one).
std::string OdbcSessionMessages(SQLSMALLINT handleType, SQLHANDLE handle, int& native) {
    // At most eight records are read; native ends up as the code of the first record, or 0 when
    // there is none.
    std::string text;
    native = 0;
    for (SQLSMALLINT record = 1; record <= 8; ++record) {
        SQLCHAR state[6] = {};
        SQLINTEGER code = 0;
        SQLCHAR message[1024] = {};
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(
                SQLGetDiagRec(handleType, handle, record, state, &code, message, sizeof message, &length))) {
            break;
        }
        if (record == 1) {
            native = static_cast<int>(code);
        }
        const std::string line = reinterpret_cast<const char*>(message);
        // Wrapping both sides in newlines matches whole lines only, so "timeout" is not taken as a
        // repeat of "login timeout".
        if (("\n" + text + "\n").find("\n" + line + "\n") != std::string::npos) {
            continue;
        }
        if (!text.empty()) {
            text += '\n';
        }
        text += line;
    }
    return text;
}

// With a null handle there is nothing to ask for diagnostics, so what becomes the message; it is
// also used when the handle reports no records.
[[noreturn]] void ThrowOdbcSessionFailure(SQLSMALLINT handleType, SQLHANDLE handle, const char* what) {
    int native = 0;
    std::string text =
        handle == SQL_NULL_HANDLE ? std::string() : OdbcSessionMessages(handleType, handle, native);
    // Every failure to connect means the database cannot be reached now; the next tick tries again.
    throw DatabaseError(text.empty() ? std::string(what) : text, "08001", native);
}

}  // namespace

OdbcSession::OdbcSession(const std::string& connectionString) {
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_))) {
        // The failed call may have written to env_; resetting it keeps Close from freeing a handle
        // that was never allocated.
        env_ = SQL_NULL_HENV;
        ThrowOdbcSessionFailure(SQL_HANDLE_ENV, SQL_NULL_HANDLE, "Could not allocate an ODBC environment");
    }
    // A throwing constructor runs no destructor, so this block frees the handles itself before
    // passing the error on.
    try {
        if (!SQL_SUCCEEDED(
                SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0))) {
            ThrowOdbcSessionFailure(SQL_HANDLE_ENV, env_, "Could not ask for ODBC 3");
        }
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_))) {
            // As with env_, so that Close skips a connection handle that does not exist.
            dbc_ = SQL_NULL_HDBC;
            // The environment handle is the one that holds the diagnostics of a failed connection
            // allocation.
            ThrowOdbcSessionFailure(SQL_HANDLE_ENV, env_, "Could not allocate an ODBC connection");
        }
        // The return value is not checked, so a driver that refuses the timeout still gets a
        // connect attempt.
        SQLSetConnectAttr(dbc_, SQL_ATTR_LOGIN_TIMEOUT,
                          reinterpret_cast<SQLPOINTER>(kOdbcLoginTimeoutSeconds), 0);
        Poco::UTF16String wide;
        Poco::UnicodeConverter::convert(connectionString, wide);
        static_assert(sizeof(SQLWCHAR) == sizeof(Poco::UTF16Char));
        // The length is passed in UTF-16 code units rather than SQL_NTS, and no completed string
        // is asked back.
        const SQLRETURN rc = SQLDriverConnectW(dbc_, nullptr, reinterpret_cast<SQLWCHAR*>(wide.data()),
                                               static_cast<SQLSMALLINT>(wide.size()), nullptr, 0, nullptr,
                                               SQL_DRIVER_NOPROMPT);
        // The string held the password: nothing of it stays in memory longer than needed.
        std::fill(wide.begin(), wide.end(), Poco::UTF16Char{});
        if (!SQL_SUCCEEDED(rc)) {
            ThrowOdbcSessionFailure(SQL_HANDLE_DBC, dbc_, "Could not connect to the ODBC data source");
        }
        // Set only after success, so Close calls SQLDisconnect only on a live connection.
        connected_ = true;
    } catch (...) {
        Close();
        throw;
    }
}

OdbcSession::~OdbcSession() {
    Close();
}

void OdbcSession::Close() noexcept {
    // The connection handle is freed before the environment that owns it; each handle is nulled so
    // a second Close does nothing.
    if (dbc_ != SQL_NULL_HDBC) {
        if (connected_) {
            SQLDisconnect(dbc_);
        }
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        dbc_ = SQL_NULL_HDBC;
    }
    if (env_ != SQL_NULL_HENV) {
        SQLFreeHandle(SQL_HANDLE_ENV, env_);
        env_ = SQL_NULL_HENV;
    }
    connected_ = false;
}

}  // namespace morvant::platform::db
