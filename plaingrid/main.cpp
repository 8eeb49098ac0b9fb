/*
 * Hands the form to the platform's runner, whose result becomes the exit code.
 */
#include "plaingrid/Form1.h"
#include "platform/app/application.h"

int main(int argc, char** argv) { return forms::RunProgram<plaingrid::Form1>(argc, argv); }
