#pragma once

#include <sql.h>

#include <string>

// One ODBC connection: its environment and connection handles, from the connection string to the disconnect.
namespace morvant::platform::db {

class OdbcSession {
  public:
    // Connects through the driver manager's wide entry, so that every value reaches the driver as the
    // UTF-8 text gives it: a driver reads a narrow connection string in a code page of its own choosing
    // (FreeTDS takes it for Latin-1 before it has connected), and a password of Turkish letters would reach
    // the server changed. Raises DatabaseError with the driver's messages; the text never holds the
    // connection string, which may carry a password.
    explicit OdbcSession(const std::string& connectionString);
    ~OdbcSession();
    OdbcSession(const OdbcSession&) = delete;
    OdbcSession& operator=(const OdbcSession&) = delete;

    SQLHDBC Dbc() const { return dbc_; }
    // Disconnects and frees the handles; a connection already gone is dropped all the same.
    void Close() noexcept;

  private:
    SQLHENV env_ = SQL_NULL_HENV;
    SQLHDBC dbc_ = SQL_NULL_HDBC;
    bool connected_ = false;
};

}  // namespace morvant::platform::db
