#include "driver/SdlDriverSlots.h"

void SdlFillEventSlots(PlatformDriverOps& ops) { (void)ops; }
