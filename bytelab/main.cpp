#include "bytelab/Form1.h"
#include "platform/forms/application.h"

int main(int argc, char** argv) { return forms::RunProgram<bytelab::Form1>(argc, argv); }
