// The SDL driver's timers: one-shot and periodic timers whose callbacks run
// on the driver's own timer thread, which sleeps until the next one is due.
#pragma once

#include "driver/PlatformDriver.h"

// Fills AddTimer and RemoveTimer.
void SdlFillTimerSlots(PlatformDriverOps& ops);

// Removes every timer (RemoveTimer with 0).
void SdlRemoveAllTimers();

// Timers may be added from the driver's start until its shutdown, which
// removes them all and ends the timer thread.
void SdlStartTimers();
void SdlStopTimers();
bool SdlTimersStarted();
