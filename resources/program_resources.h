// The program's resource script, compiled into every program that links this folder.
#pragma once

#include <string_view>

// The text of resources/quillon.rc.
std::string_view ProgramResourceScript();

// Makes that script the resources of the program module. Every program calls it first.
void UseProgramResources();
