// Where the program's settings live: one file, one section (string 100). Set at start-up; every
// owner of settings keys reads and writes through it.
#pragma once

#include <string>

struct SettingsLocation {
  std::string file;
  std::string section;
};

SettingsLocation& ProgramSettings();
