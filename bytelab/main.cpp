#include "bytelab/Form1.h"
#include "platform/app/application.h"

int main(int argc, char** argv) { return forms::RunProgram<bytelab::Form1>(argc, argv); }
