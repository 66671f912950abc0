// ShowFileInfo: the facts of a file that the file information dialog shows, read by the header
// reader that the format table gives the extension of the name.
#pragma once

#include <optional>
#include <string>

#include "formats/facts_reading.h"
#include "platform/kernel/win_types.h"

// Reads the facts of the file named (the reader by its extension, in whatever case); on failure
// shows the message with the name as given, owned by owner, and returns nothing. The facts name
// the file by its real path.
std::optional<FileFacts> ReadFileInfo(HWND owner, const std::string& name);

// ReadFileInfo, then the facts to the file information presenter. Nothing changes on disk.
void ShowFileInfo(HWND owner, const std::string& name);

// Who shows the facts: the file information dialog of the window layer, or the command-line
// tool's printer. Without one, ShowFileInfo only reports a file it cannot read.
using FileInfoPresenter = void (*)(HWND owner, const FileFacts& facts);
void SetFileInfoPresenter(FileInfoPresenter presenter);
