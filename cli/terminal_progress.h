// The tool's stand-in for the watch box: the program's progress text on the terminal, redrawn in
// place; nothing when the standard error stream is not a terminal.
#pragma once

int TerminalProgress(int line, int total);
// Ends the progress line, if one was drawn.
void EndTerminalProgress();
