/*
 * Registers the embedded script and its name table in one call.
 */
#include "resources/program_resources.h"

#include "platform/kernel/resource_script.h"

void UseProgramResources() { SetModuleResourceScript(ProgramResourceScript(), ProgramResourceNames()); }
