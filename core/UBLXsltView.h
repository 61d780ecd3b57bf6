#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/UBLContract.h"
#include "platform/host/RegularFileRead.h"

// The view stylesheet a UBL-TR document carries: which file, how values of the document are put into its
// placeholders, and how it is embedded.
namespace morvant::core {

// Column of UBLTemplateFiles that names a kind's default view stylesheet.
inline constexpr int ViewStylesheetColumn = 1;

// The stylesheet of the document's account and kind (its file name from EINVENTEGRATOR, or the kind's
// default), read from the kind's template folder; a file still in the root folder is moved there first.
// Text stays empty when there is no file. A configured name that is not a bare file name fails the
// document; a failing look-up raises the database's error.
void LoadXsltView(TUBLDocument* Doc, int Column, std::string& Text);

// Why a view stylesheet file gives documents no view: none when it gives one; empty when there is no file;
// else TemplateFileCause (no regular file, unreadable with the system's reason, or empty). The send names it
// with the documents built without it, -INSTALL before anything is built: both judge the file here.
std::optional<std::string> ViewStylesheetFault(const platform::host::RegularFileRead& Read);
std::optional<std::string> ViewStylesheetFault(const std::filesystem::path& Path);

// True for a plain file name: not empty, no folder part, not "." or "..".
bool IsBareFileName(std::string_view Name);

// Placeholders and their values, applied in one pass over the stylesheet: at each position the first
// placeholder added that matches is replaced, and what a value brings in is never searched again, so data
// can neither reach another placeholder nor be replaced twice.
class TViewReplacements {
  public:
    void Add(std::string Placeholder, std::string Value);
    std::string Apply(std::string_view Text) const;

  private:
    std::vector<std::pair<std::string, std::string>> FPairs;
};

// A value for XML text or an attribute: the predefined entities escaped, characters XML cannot carry
// dropped.
std::string ViewXmlText(std::string_view Value);
// A value for the inside of a CDATA section: "]]>", "<!--" and "-->" are split across two sections, so the
// value can neither close the section nor be taken for a comment.
std::string ViewCDataText(std::string_view Value);
// A JavaScript string literal in single quotes whose characters are safe in XML text and in CDATA.
std::string ViewJsString(std::string_view Value);

// "###,###0.00" with the Turkish separators: 1.234.567,89.
std::string FormatThousands2(long double Value);

// The logo shown in place of the revenue administration's, as Base64 text without line breaks.
const std::string& ViewLogoBase64();

}  // namespace morvant::core
