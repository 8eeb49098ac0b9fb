#include "platform/app/application.h"
#include "samplepage/Form1.h"

int main(int argc, char** argv) { return forms::RunProgram<samplepage::Form1>(argc, argv); }
