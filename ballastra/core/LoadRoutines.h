#pragma once

// The main window's rules over its controls: the three routines that move the load between the two
// configuration files, LoadState and the controls, and the reactions of the two load panels.

#include "ballastra/core/Controls.h"
#include "ballastra/core/LoadState.h"
#include "ballastra/core/Presets.h"

#include <string_view>

namespace core {

enum class Load {
    Passengers,
    Fuel
};

// One load panel's controls.
struct LoadPanel {
    Load load;
    SpinEdit& spinEdit;
    Gauge& gauge;
    ScrollBar& scrollBar;
    Label& weightDisplay;
};

// The weight settings dialog's four fields.
struct WeightFields {
    SpinEdit& emptyWeight;
    SpinEdit& maxTakeOffWeight;
    SpinEdit& seats;
    SpinEdit& fuelCapacity;
};

// Reads both files: the start screen's display time into its timer, the saved load and the limits into
// state, then the dialog's maximum take-off weight and empty weight fields. Never fails; leaves Modified
// and the main window alone.
void ReadConfiguration(LoadState& state, Timer& startScreenTimer, const WeightFields& dialog);

// Pushes state into both panels (limits first, then the values, clamped to the limits unless a limit is
// 0) and the dialog's seat and fuel fields, shows both panels' weights, then clears Modified. The weight
// displays are refreshed also where a value equals the one shown before, which runs no change reaction
// (a first start with 0 passengers). A negative limit is refused by the gauge: the error is thrown on and
// the later steps, the clearing of Modified among them, are skipped.
void ApplyLoadState(LoadState& state, const LoadPanel& passengers, const LoadPanel& fuel, const WeightFields& dialog);

// Asks kUpdateQuestion; on Yes writes the values shown in the two spin edits into both files (LoadWrites
// through WriteEntries: both files or neither, the own file put in place first) and clears Modified. A
// refused write is thrown on as profile::WriteError and leaves Modified as it was: the load is not saved.
// Any other answer writes nothing and leaves Modified as it was. Returns the answer.
Answer WriteConfiguration(LoadState& state, Prompts& prompts, const SpinEdit& passengers, const SpinEdit& fuel);

// The main window is closing: a changed load is offered for saving first (WriteConfiguration). Returns
// whether the window closes: after Yes (the load saved) or No (the load dropped), and without a question
// when nothing changed; Cancel, or a question box closed without a button, keeps the window open with the
// load as it was. A refused write is thrown on, and the window then stays open too, the load still
// changed: the next close asks again.
bool CloseMainWindow(LoadState& state, Prompts& prompts, const SpinEdit& passengers, const SpinEdit& fuel);

// A panel's spin edit changed: the gauge and the scroll bar follow its value, the weight display shows the
// weight of the value read again (a scroll bar stopped at its maximum may have corrected it meanwhile), and
// Modified is set.
void SpinEditChange(LoadState& state, const LoadPanel& panel);

// A panel's scroll bar moved: the spin edit follows it (on the fuel panel the gauge first).
void ScrollBarChange(const LoadPanel& panel);

// A panel's preset list changed to `text`: a preset sets the spin edit (PresetValue, with the panel's
// limit from state); any other text does nothing.
void ComboBoxChange(const LoadState& state, const LoadPanel& panel, std::string_view text, Random& random);

// The panel's limit in state: the seats or the fuel capacity.
std::int32_t LimitOf(const LoadState& state, Load load);

}  // namespace core
