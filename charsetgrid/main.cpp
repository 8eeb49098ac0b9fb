/*
 * Hands control to the form runtime with the grid as its window.
 */
#include "charsetgrid/Form1.h"
#include "platform/app/application.h"

int main(int argc, char** argv) { return forms::RunProgram<charsetgrid::Form1>(argc, argv); }
