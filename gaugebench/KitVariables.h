// The simulator's variables that the kit's gauges read: what each one is and its unit, as the
// window, `info` and `--help` name them. The token numbers are the modules' own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gaugebench {

struct KitVariable {
    uint32_t token;
    std::string name;  // "throttle, engine 1"
    std::string unit;  // what its values mean: "0 (bottom, CLOSE) to 16384 (top, OPEN)"
};

// Every variable the kit's gauges read, gauge by gauge: tempdial, levbank, flipbar, hydpress.
const std::vector<KitVariable>& KitVariables();

// The variable `token` of the kit, or nullptr for one that no gauge of the kit reads.
const KitVariable* FindKitVariable(uint32_t token);

// "128 throttle, engine 1" for a variable of the kit, "128" for any other.
std::string VariableTitle(uint32_t token);

}  // namespace gaugebench
