#pragma once

// The UBL-TR document model: the classes the filling code builds and the writer turns into XML, the name
// conversions and the error convention.
#include "core/UBLContractDocument.h"
#include "core/UBLContractNames.h"
#include "core/UBLContractTaxes.h"
#include "core/UBLContractTypes.h"
#include "core/UBLErrors.h"
