#pragma once

#include <filesystem>
#include <map>
#include <string>

// One whole tick of the real service: the executable `morvant -FC` in a root folder of its own sends the
// waiting invoices of one DTP account to the demo integrator program on a free port of 127.0.0.1 (build, SOAP
// call, write-back), with a preloaded counter (FlushCounter.c) counting its flushes and TCP connections.
namespace morvant::benchmarks {

struct TickFigures {
    bool Done = false;    // the tick ended in time and every document was written back as sent
    std::string Failure;  // what went wrong otherwise
    int Documents = 0;    // written back as sent
    double Seconds = 0;   // from the log line that begins the sending to the one that ends the tick
    std::map<std::string, long long> Flushes;    // fsync + fdatasync, by what they flushed
    std::map<std::string, double> FlushSeconds;  // the time spent in them
    long long Connections = 0;                   // TCP connects
    double NetworkSeconds = 0;  // connecting, and in send, recv and poll on the TCP connections
};

// The root is laid out as the service has it: SYSTEM.INI on SQLite, a copy of `database` (a demo database)
// in which only the DTP e-invoice account (UNIID 1) is left, pointing at the demo integrator, and only the
// invoices of receipts [first, first + count) wait; the body templates of the build tree.
TickFigures RunWholeTick(const std::filesystem::path& database, int first, int count);

}  // namespace morvant::benchmarks
