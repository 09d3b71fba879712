// The one C run-time function a module may import: msvcrt.dll's sprintf.
#pragma once

#include <span>

#include "gauges/host/PeImage.h"

namespace gauge_test {

// Bindings for a module's msvcrt.dll imports. sprintf formats as msvcrt's does for the
// conversions the modules use: %d with a width and %s.
std::span<const gauge_host::ImportBinding> MsvcrtImports();

}  // namespace gauge_test
