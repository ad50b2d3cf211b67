// The SDL driver's timers: one-shot and periodic SDL timers whose callbacks
// run on SDL's timer thread.
#pragma once

#include "driver/PlatformDriver.h"

// Fills AddTimer and RemoveTimer.
void SdlFillTimerSlots(PlatformDriverOps& ops);

// Removes every timer (RemoveTimer with 0).
void SdlRemoveAllTimers();
