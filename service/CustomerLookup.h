#pragma once

#include <memory>
#include <string>

#include "core/eDocumentIntf.h"
#include "foundation/upMemoryData.h"
#include "platform/db/DataSet.h"

// A customer's record as the integrators know it, asked of the current company's default accounts.
namespace morvant::service {

// Asks the default account of each of Kinds that the current company has (in kind order) for the customer
// with tax number TaxNo, through a temporary module of its adapter, and answers the first record an
// integrator gives as a new memory table; none when no integrator answers. An account whose code names no
// adapter that answers look-ups (DTP, ING, FIT, EFB, PARK), or whose adapter is not in the program, raises
// "eBelge (<code>) Dağıtım modülü yüklenemedi!". Without an account for any asked kind it logs a warning.
// Flag and LogText go to the internet check; SQLEk narrows the account selection.
std::unique_ptr<foundation::TupMemoryData> FindCustomerInProviders(const std::string& TaxNo,
                                                                   core::TComponent* Owner,
                                                                   foundation::TDocumentsType Kinds,
                                                                   const std::string& SQLEk,
                                                                   const std::string& LogText, bool Flag);

// A new memory table with the columns and rows of Source.
std::unique_ptr<foundation::TupMemoryData> CopyToMemoryTable(platform::db::DataSet& Source);

// The adapter class that answers customer look-ups for an account code; empty when none does.
std::string CustomerLookupClassName(const std::string& Code);

}  // namespace morvant::service
