// The yield procedure that long operations call between lines: it handles every waiting message
// exactly as the main message loop does and returns 0 when the queue is empty. The shell installs
// the loop's handler; before that, there are no messages and it returns at once.
#pragma once

int PumpMessages();

using MessagePump = int (*)();
void SetMessagePump(MessagePump pump);

// Calls PumpMessages when (line + 1) is a multiple of interval (the Multitask... options).
void YieldEvery(int line, int interval);
