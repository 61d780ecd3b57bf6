#pragma once

// The general utility unit: host identity, text, number, date, file, Base64 and version routines, and
// the log-file writer.
#include "foundation/DateUtils.h"
#include "foundation/FileUtils.h"
#include "foundation/HostIdentity.h"
#include "foundation/LogFile.h"
#include "foundation/NumberFormat.h"
#include "foundation/TextUtils.h"
#include "foundation/VersionInfo.h"
