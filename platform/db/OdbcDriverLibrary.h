#pragma once

#include <string>

namespace morvant::platform::db {

// The library the driver manager loads for a connection string's DRIVER value: the Driver= key of the section
// of that name in the driver manager's odbcinst.ini (ODBCSYSINI and ODBCINSTINI choose the file, as they do
// for the connection), or the value itself when it is a path. Empty when the name is not registered.
std::string OdbcDriverLibrary(const std::string& driverName);

}  // namespace morvant::platform::db
