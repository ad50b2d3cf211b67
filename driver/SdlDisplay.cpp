#include "driver/SdlDriverSlots.h"

void SdlFillDisplaySlots(PlatformDriverOps& ops) { (void)ops; }
