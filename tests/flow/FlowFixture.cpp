/*
 * Defines the static pointer through which the driver callbacks find their patch.
 */
#include "FlowFixture.h"

DriverPatch* DriverPatch::current = nullptr;
