// The program's resources, compiled into every program that links this folder.
#pragma once

#include <string_view>

// The resource script: the .rc files of resources/ one after the other.
std::string_view ProgramResourceScript();
// The table of the names the script and the code share: the _ids.h files of resources/.
std::string_view ProgramResourceNames();

// Makes that script the resources of the program module. Every program calls it first.
void UseProgramResources();
