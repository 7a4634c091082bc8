#include "platform/pc.h"
#include "qvbore/startup.h"

int main(int argc, char** argv) { return platform::runProgram(argc, argv, qvbore::startMainProgram); }
