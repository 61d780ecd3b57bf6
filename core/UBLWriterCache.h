#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/xml/XmlDocument.h"

// What the writer reads for every document but does not depend on the document: the kinds' templates and
// view stylesheets. Kept per process; a file is read again as soon as its identity changes.
namespace morvant::core {

using TFileTextLoader = std::string (*)(const std::filesystem::path&);

// The text Load makes of the file at Path, loaded again only when the file's device, inode, size,
// modification or change time differ from the last load. Empty when Path names no regular file.
std::optional<std::string> CachedFileText(const std::filesystem::path& Path, TFileTextLoader Load);

// CachedFileText of Path, a file in a kind's template folder. When there is none there but Stray (the file in
// the root folder, where older installations kept it) exists, that is moved to Path first; a file that
// cannot be moved is not found.
std::optional<std::string> CachedTemplateFolderText(const std::filesystem::path& Path,
                                                    const std::filesystem::path& Stray, TFileTextLoader Load);

// A tree of its own, parsed from Content (a template's text); the text is parsed once and copied since.
// Throws as xml::Document::Parse does.
platform::xml::Document ParsedTemplate(const std::string& Content);

}  // namespace morvant::core
