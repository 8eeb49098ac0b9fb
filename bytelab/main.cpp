/*
 * Hands the inspection code the builder of the entity table, then runs Form1 as the program.
 */
#include "bytelab/Form1.h"
#include "core/entity_table.h"
#include "platform/app/application.h"
#include "platform/inspect/inspection.h"

int main(int argc, char** argv) {
  inspect::ReadEntityTextWith(core::BuildEntityTable);
  return forms::RunProgram<bytelab::Form1>(argc, argv);
}
