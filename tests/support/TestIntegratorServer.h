#pragma once

#include "tools/integrator-server/IntegratorServer.h"

// The tests script the integrator server under these names.
namespace morvant::tests {

using TestIntegratorServer = tools::IntegratorServer;
using tools::RecordedRequest;
using tools::Reply;

}  // namespace morvant::tests
