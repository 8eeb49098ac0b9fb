/*
 * Registers the entity table builder with the inspector before Form1 is created and run.
 */
#include "core/entity_table.h"
#include "platform/app/application.h"
#include "platform/inspect/inspection.h"
#include "samplepage/Form1.h"

int main(int argc, char** argv) {
  inspect::ReadEntityTextWith(core::BuildEntityTable);
  return forms::RunProgram<samplepage::Form1>(argc, argv);
}
