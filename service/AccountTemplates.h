#pragma once

#include <filesystem>

#include "platform/db/Connection.h"
#include "service/ServiceInstallation.h"

// Which template files the integrator accounts need below the root folder, for the checks before
// installing.
namespace morvant::service {

// The body templates and view stylesheets that the accounts with a registration date use (by the kind and
// adapter of each account's code, and the stylesheet names of its EINVENTEGRATOR row) and that are missing
// below Root, and the stylesheets there that give no view (judged as a send judges them). When the accounts
// cannot be read (no connection), the default files of every kind are checked.
MissingTemplateFiles MissingAccountTemplates(const std::filesystem::path& Root, platform::db::Connection* Db);

}  // namespace morvant::service
