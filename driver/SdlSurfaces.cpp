#include "driver/SdlDriverSlots.h"

void SdlFillSurfaceSlots(PlatformDriverOps& ops) { (void)ops; }
