// The command line of quillon-cli: a command, its files, and the options shared by all commands.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct CliArguments {
  std::string command;
  std::vector<std::string> files;
  bool help = false;                        // --help or -h
  bool version = false;                     // --version
  std::optional<std::string> settingsFile;  // --settings FILE
  std::vector<std::string> settingLines;    // --set KEY=VALUE, in order
  std::optional<std::string> format;        // --format NAME
  std::optional<std::string> device;        // --device N
  std::optional<std::string> scannerType;   // --type T
  std::optional<std::string> scnFile;       // --scn FILE
  std::optional<std::string> area;          // --area X,Y,W,H
  std::optional<std::string> resolution;    // --resolution N
  std::optional<std::string> printer;       // --printer NAME|URI
};

// Parses argv; on a fault returns nothing after printing the tool's message.
std::optional<CliArguments> ParseCliArguments(int argc, char** argv);
