/*
 * Passes the command line and startUtility to the platform's runProgram and returns its result.
 */
#include "platform/pc.h"
#include "qvtools/shell.h"

int main(int argc, char** argv) { return platform::runProgram(argc, argv, qvtools::startUtility); }
