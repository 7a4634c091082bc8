/*
 * Hands the command line to the platform's runner, with startEditor as the program.
 */
#include "platform/pc.h"
#include "qvamend/startup.h"

int main(int argc, char** argv) { return platform::runProgram(argc, argv, qvamend::startEditor); }
