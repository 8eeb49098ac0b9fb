/*
 * Runs the program with Form1 and returns its exit code.
 */
#include "platform/app/application.h"
#include "symbolgrid/Form1.h"

int main(int argc, char** argv) { return forms::RunProgram<symbolgrid::Form1>(argc, argv); }
