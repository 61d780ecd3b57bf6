#include <signal.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include "platform/host/HeapTuning.h"
#include "tools/demo-integrator/DemoIntegrator.h"
#include "tools/demo-integrator/ReceivedDocuments.h"
#include "tools/integrator-server/IntegratorServer.h"

// morvant-demo-integrator [--port N] FOLDER
// Answers the demo data's integrator accounts on 127.0.0.1 (port 8090 unless given; 0 takes a free one) and
// keeps every received UBL document in FOLDER. Prints "listening on http://127.0.0.1:<port>" once it
// answers, and stops on SIGTERM or SIGINT.
namespace {

int Usage() {
    std::cerr << "usage: morvant-demo-integrator [--port N] FOLDER\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace morvant::tools;
    std::uint16_t port = 8090;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            const std::string value = argv[++i];
            unsigned parsed = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
            if (error != std::errc() || end != value.data() + value.size() || parsed > 65535) {
                std::cerr << "morvant-demo-integrator: not a port: " << value << "\n";
                return 2;
            }
            port = static_cast<std::uint16_t>(parsed);
        } else if (!arg.empty() && arg[0] != '-' && folder.empty()) {
            folder = arg;
        } else {
            return Usage();
        }
    }
    if (folder.empty()) {
        return Usage();
    }

    // The signals go to this thread only, so the server's threads never take them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    // Every request allocates and frees the same memory again, as the service's documents do.
    morvant::platform::host::TuneHeap();
    try {
        demo::DocumentStore store(folder);
        // Connections stay open for the next request, as an integrator's do.
        IntegratorServer server(port, true);
        server.StopRecording();
        demo::DemoIntegrator integrator(store, server.Port());
        server.OnOther([&integrator](const RecordedRequest& request) { return integrator.Answer(request); });
        std::cout << "listening on " << server.Url("") << std::endl;
        int signal = 0;
        sigwait(&stop, &signal);
        std::cout << "stopping (" << strsignal(signal) << ")" << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "morvant-demo-integrator: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
