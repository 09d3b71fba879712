/*
 * Carries the load in a circle: ReadConfiguration fills LoadState from the files, ApplyLoadState
 * pushes it into the controls, and WriteConfiguration saves what the spin edits show, not what
 * state holds. Between those, SpinEditChange and ScrollBarChange set each other's control until a
 * value stops changing. Modified ties them together: SpinEditChange sets it, applying or a
 * successful write clears it, and CloseMainWindow asks only while it is set.
 */
#include "ballastra/core/LoadRoutines.h"

#include "ballastra/core/ConfigurationFiles.h"
#include "ballastra/core/ControlRules.h"
#include "ballastra/core/Texts.h"
#include "ballastra/core/Weights.h"

namespace core {
namespace {

// The panel's weight display shows the weight of the value its spin edit holds now.
void ShowWeight(const LoadPanel& panel)
{
    const std::int32_t shown = panel.spinEdit.Value();
    panel.weightDisplay.SetText(LoadWeightText(panel.load == Load::Passengers ? PassengerPounds(shown) : shown));
}

}  // namespace

void ReadConfiguration(LoadState& state, Timer& startScreenTimer, const WeightFields& dialog)
{
    const Configuration read = ReadConfigurationFiles();
    startScreenTimer.SetInterval(TimerInterval(read.startScreenDelay));
    state.Passengers = read.passengers;
    state.FuelWeight = read.fuelWeight;
    state.MaxPassengers = read.maxPassengers;
    state.FuelCapacity = read.fuelCapacity;
    // LoadState has no place for these two limits, so the dialog's fields alone hold them.
    dialog.maxTakeOffWeight.SetValue(read.maxGrossWeight);
    dialog.emptyWeight.SetValue(read.emptyWeight);
}

void ApplyLoadState(LoadState& state, const LoadPanel& passengers, const LoadPanel& fuel, const WeightFields& dialog)
{
    // Limits come before values: if a reload raises the seats from 86 to 120 with 100 passengers
    // saved, setting the value first would cut it to 86.
    passengers.spinEdit.SetMaxValue(state.MaxPassengers);
    fuel.spinEdit.SetMaxValue(state.FuelCapacity);
    passengers.gauge.SetMaxValue(state.MaxPassengers);
    fuel.gauge.SetMaxValue(state.FuelCapacity);
    passengers.scrollBar.SetMax(state.MaxPassengers);
    fuel.scrollBar.SetMax(state.FuelCapacity);
    dialog.fuelCapacity.SetValue(state.FuelCapacity);
    dialog.seats.SetValue(state.MaxPassengers);
    passengers.spinEdit.SetValue(state.Passengers);
    fuel.spinEdit.SetValue(state.FuelWeight);
    ShowWeight(passengers);
    ShowWeight(fuel);
    // Cleared last, since setting the spin edits above can run SpinEditChange, which sets
    // Modified.
    state.Modified = false;
}

Answer WriteConfiguration(LoadState& state, Prompts& prompts, const SpinEdit& passengers, const SpinEdit& fuel)
{
    const Answer answer = prompts.Confirm(kUpdateQuestion);
    if (answer != Answer::Yes)
        return answer;
    // A refused write leaves the load changed: nothing was saved, and the next close asks again.
    WriteEntries(LoadWrites(passengers.Value(), fuel.Value()));
    state.Modified = false;
    return answer;
}

bool CloseMainWindow(LoadState& state, Prompts& prompts, const SpinEdit& passengers, const SpinEdit& fuel)
{
    return !state.Modified || WriteConfiguration(state, prompts, passengers, fuel) != Answer::Cancel;
}

void SpinEditChange(LoadState& state, const LoadPanel& panel)
{
    const std::int32_t v = panel.spinEdit.Value();
    panel.gauge.SetProgress(v);
    // This can run ScrollBarChange, which sets the spin edit back: with a maximum of 86, a typed
    // 100 becomes 86 and v is out of date, so ShowWeight reads the control again.
    panel.scrollBar.SetPosition(v);
    ShowWeight(panel);
    state.Modified = true;
}

void ScrollBarChange(const LoadPanel& panel)
{
    if (panel.load == Load::Fuel)
        panel.gauge.SetProgress(panel.scrollBar.Position());
    panel.spinEdit.SetValue(panel.scrollBar.Position());
}

void ComboBoxChange(const LoadState& state, const LoadPanel& panel, std::string_view text, Random& random)
{
    // Tests whether a preset matched, not its value, so the 0 of "Empty Load" is still set.
    if (const auto value = PresetValue(text, LimitOf(state, panel.load), random))
        panel.spinEdit.SetValue(*value);
}

std::int32_t LimitOf(const LoadState& state, Load load)
{
    return load == Load::Passengers ? state.MaxPassengers : state.FuelCapacity;
}

}  // namespace core
