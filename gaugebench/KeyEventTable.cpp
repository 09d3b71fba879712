/*
 * Turns the key events a gauge sends into new values of its variables. The table is built once, on
 * first use, from the ids of levbank and flipbar. ApplyKeyEvents looks up each event by its
 * number, holds its value within the entry's range and sets the variable on the gauge.
 * DescribeEffect words the same entries, so the text shown follows the table.
 */
#include "gaugebench/KeyEventTable.h"

#include <algorithm>
#include <cstdio>

#include "gaugebench/KitVariables.h"
#include "gauges/flipbar/FlipbarIds.h"
#include "gauges/levbank/LevbankIds.h"

namespace gaugebench {

namespace {

std::vector<KeyEventEffect> MakeTable()
{
    std::vector<KeyEventEffect> table;
    for (const levbank::Lever& lever : levbank::kLevers)
        table.push_back({lever.keyEvent, lever.token, 0.0, static_cast<double>(levbank::kLeverTop)});
    // With both bounds equal, the clamp in ApplyKeyEvents replaces whatever value the event
    // carries by that one number, and DescribeEffect leaves the range out.
    table.push_back({flipbar::kFuelOff, flipbar::kFuelToken, 1.0, 1.0});
    table.push_back({flipbar::kFuelOn, flipbar::kFuelToken, 0.0, 0.0});
    return table;
}

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

const std::vector<KeyEventEffect>& KeyEventTable()
{
    // Never changed after it is built, so the pointers FindKeyEventEffect hands out stay valid.
    static const std::vector<KeyEventEffect> table = MakeTable();
    return table;
}

const KeyEventEffect* FindKeyEventEffect(uint32_t key_event)
{
    for (const KeyEventEffect& effect : KeyEventTable())
        if (effect.keyEvent == key_event)
            return &effect;
    return nullptr;
}

std::string DescribeEffect(const KeyEventEffect& effect)
{
    const std::string variable = VariableTitle(effect.token);
    if (effect.low == effect.high)
        return "sets " + variable + " to " + Number(effect.low);
    return "sets " + variable + " to the value sent, within " + Number(effect.low) + " to " + Number(effect.high);
}

std::vector<uint32_t> ApplyKeyEvents(gauge_host::Gauge& gauge, const std::vector<gauge_host::KeyEvent>& events)
{
    std::vector<uint32_t> set;
    for (const gauge_host::KeyEvent& event : events) {
        const KeyEventEffect* effect = FindKeyEventEffect(event.id);
        if (!effect)
            continue;
        // A lever event carrying 20000 sets 16384. The clamp needs low <= high in each entry.
        gauge.SetToken(effect->token, std::clamp(static_cast<double>(event.value), effect->low, effect->high));
        // A variable set twice is listed once, at its first place, but keeps the later value.
        if (std::find(set.begin(), set.end(), effect->token) == set.end())
            set.push_back(effect->token);
    }
    return set;
}

}  // namespace gaugebench
