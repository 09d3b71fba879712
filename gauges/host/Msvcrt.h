// The C run-time functions a module may import from msvcrt.dll, run by the host for an emulated
// module: sprintf, for the conversions %d %i %u %x %X %o %c %s and %% with flags, width and
// precision, formatted as msvcrt does. Any other conversion stops the run with a ModuleFault.
#pragma once

#include <vector>

#include "gauges/host/Machine.h"
#include "gauges/host/PeImage.h"

namespace gauge_host {

// Adds the functions to `machine`; the bindings to hand to the PeImage that maps the module.
std::vector<ImportBinding> AddMsvcrt(Machine& machine);

}  // namespace gauge_host
