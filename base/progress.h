// Progress procedures: called after each line with (line index from 0, total lines); non-zero
// goes on, 0 cancels. Operations keep a settable slot for one.
#pragma once

using ProgressProc = int (*)(int line, int total);

// The procedure installed at start-up: always goes on.
int DefaultProgress(int line, int total);
