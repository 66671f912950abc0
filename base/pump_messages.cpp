/*
 * Sends yields through one replaceable function pointer that is never null.
 */
#include "base/pump_messages.h"

namespace {
int NoMessages() { return 0; }
MessagePump g_pump = NoMessages;
}  // namespace

int PumpMessages() { return g_pump(); }

void SetMessagePump(MessagePump pump) { g_pump = pump ? pump : NoMessages; }

void YieldEvery(int line, int interval) {
  if (interval > 0 && (line + 1) % interval == 0) PumpMessages();
}
