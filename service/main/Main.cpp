/*
 * Program entry: passes the command line to ProgramMain and returns its result as the exit code.
 */
#include "service/ProgramEntry.h"

int main(int argc, char** argv) {
    return morvant::service::ProgramMain(argc, argv);
}
