#pragma once

#include <string>
#include <string_view>

#include "foundation/MemIniFile.h"
#include "platform/db/Variant.h"

// The settings file SYSTEM.INI beside the executable, in its three forms: plain INI text (the encoding its
// byte order mark names; without one UTF-8 when it is well-formed UTF-8, otherwise Windows-1254), the INI
// text as Base64 of UTF-8, or enciphered with IniPassword. Every read recognises the form; every write stores
// the enciphered form (plain when IniPassword is empty).
namespace morvant::foundation {

extern const std::string IniFileName;
// Password of the enciphered form; when empty, files are written plain and the enciphered form is not read.
extern std::string IniPassword;

// Start-up of the settings: takes the key from the key file beside the executable when there is one, then
// IniPassword := CryptPassword. Called by the service once logging works; raises on a bad key file.
void InitIniUtils();

std::string GetExeFileName();
std::string GetDefaultIniFile();

// A missing file gives an empty object. Raises std::runtime_error when the file cannot be read or
// deciphered, is no regular file or is larger than MaxSettingsFileBytes (refused at once, see
// ReadSettingsFile), or is UTF-16 without a byte order mark.
MemIniFile LoadIni(const std::string& FileName);
// As LoadIni. ReadingNote then holds the line that tells how the file was read where that matters, else
// nothing: a file read as Windows-1254 although part of it is UTF-8 (sequences of more than one byte) is
// named with the line, and the place in it, of the first byte that is no UTF-8. The byte's value is shown but
// on a line of a password (SQLPassword, SQLUserPsw, Parola), and a value never.
MemIniFile LoadIni(const std::string& FileName, std::string& ReadingNote);
// Replaces the file with the object's whole text, enciphered when IniPassword is set, through a temporary
// file of mode 0600 in the same folder. The plain form keeps the encoding of the file it replaces (UTF-8, or
// Windows-1254 as ever) and is written in UTF-8 whenever Windows-1254 would change a value. A text the cipher
// cannot carry (a character beyond Windows-1254) is not enciphered: std::runtime_error, the file untouched.
void SaveIni(const MemIniFile& Ini, const std::string& FileName);

// One read or write each; the file is loaded (and saved) again every time. An empty FileName means
// GetDefaultIniFile().
std::string IniReadString(std::string_view Section, std::string_view Ident, std::string_view Default,
                          const std::string& FileName = {});
int IniReadInteger(std::string_view Section, std::string_view Ident, int Default,
                   const std::string& FileName = {});
bool IniReadBool(std::string_view Section, std::string_view Ident, bool Default,
                 const std::string& FileName = {});
void IniWriteString(std::string_view Section, std::string_view Ident, std::string_view Value,
                    const std::string& FileName = {});
void IniWriteBool(std::string_view Section, std::string_view Ident, bool Value,
                  const std::string& FileName = {});

// Database values: an unassigned or NULL value gives 0 or false; anything else is converted as the variant
// converts it, and a value that cannot be converted raises platform::db::VariantError.
int VarToIntSafe(const platform::db::Variant& V);
bool VarToBoolSafe(const platform::db::Variant& V);

}  // namespace morvant::foundation
