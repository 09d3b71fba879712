/*
 * Builds the list of variables the kit knows, once, on first use, and answers lookups by token
 * number. Lever entries are derived from levbank's own lever table and the others are written out
 * here. VariableTitle goes through FindKitVariable, so a token outside the list still gets a
 * usable title.
 */
#include "gaugebench/KitVariables.h"

#include "gauges/flipbar/FlipbarIds.h"
#include "gauges/hydpress/HydpressIds.h"
#include "gauges/levbank/LevbankIds.h"
#include "gauges/tempdial/TempdialIds.h"

namespace gaugebench {

namespace {

// A lever's name and the markings at the ends of its slot.
KitVariable LeverVariable(const levbank::Lever& lever)
{
    // Starts with the comma because the lever's kind goes in front: "throttle" becomes "throttle,
    // engine 1".
    const std::string engine = ", engine " + std::to_string(lever.engine);
    const std::string top = std::to_string(levbank::kLeverTop);
    switch (lever.kind) {
    case levbank::LeverKind::Throttle:
        return {lever.token, "throttle" + engine, "0 (bottom, CLOSE) to " + top + " (top, OPEN)"};
    case levbank::LeverKind::Propeller:
        return {lever.token, "propeller" + engine, "0 (bottom, FEATHER) to " + top + " (top)"};
    case levbank::LeverKind::Mixture:
        return {lever.token, "mixture" + engine, "0 (bottom, IDLE CUTOFF) to " + top + " (top, RICH)"};
    }
    // Reached by a kind without a case above; such a lever is still listed, with a plain name and
    // the common range.
    return {lever.token, "lever" + engine, "0 to " + top};
}

std::vector<KitVariable> MakeKitVariables()
{
    std::vector<KitVariable> variables = {
        {tempdial::kTemperatureToken, "outside air temperature", "x 256 = degrees Celsius"},
        {tempdial::kUnitToken, "temperature unit switch", "0 shows degrees Fahrenheit, any other value Celsius"},
    };
    for (const levbank::Lever& lever : levbank::kLevers)
        variables.push_back(LeverVariable(lever));
    // Added after the levers to keep the gauge by gauge order of the list.
    variables.push_back({flipbar::kFuelToken, "fuel lamp", "0 off (dark), any other value on (lit)"});
    variables.push_back({hydpress::kPressureToken, "hydraulic pressure", "4096 per dial number, 0 to 20480"});
    return variables;
}

}  // namespace

const std::vector<KitVariable>& KitVariables()
{
    // Filled before the first caller sees it and constant from then on, so pointers into it may be
    // kept.
    static const std::vector<KitVariable> variables = MakeKitVariables();
    return variables;
}

const KitVariable* FindKitVariable(uint32_t token)
{
    for (const KitVariable& variable : KitVariables())
        if (variable.token == token)
            return &variable;
    return nullptr;
}

std::string VariableTitle(uint32_t token)
{
    const KitVariable* variable = FindKitVariable(token);
    // An unknown token gives its bare number, without a trailing space.
    return std::to_string(token) + (variable ? " " + variable->name : std::string());
}

}  // namespace gaugebench
