// Helpers for tests: each test process runs in a folder of its own (see test_main.cpp), with its
// own TMPDIR, WIN.INI, program path and runtime folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// The test's own folder (also the current directory when the test starts).
const std::string& TestRoot();
// A path inside the test's folder.
std::string TestPath(const std::string& name);
// The project's source folder (fixtures live beside the tests).
std::string SourcePath(const std::string& relative);

void WriteFileBytes(const std::string& path, const Bytes& bytes);
void WriteFileText(const std::string& path, const std::string& text);
Bytes ReadFileBytes(const std::string& path);
std::string ReadFileText(const std::string& path);
bool PathExists(const std::string& path);
// The names in a folder, sorted, without "." and "..".
std::vector<std::string> FolderEntries(const std::string& folder);

// Runs a shell command; returns its exit status and, if wanted, its standard output.
int RunCommand(const std::string& command, std::string* output = nullptr);
