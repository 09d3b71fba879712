#pragma once

// The weight settings dialog's rules: its "Standard" values and what OK does.

#include "ballastra/core/ConfigurationFiles.h"
#include "ballastra/core/Controls.h"
#include "ballastra/core/LoadRoutines.h"

#include <string>

namespace core {

// The limits "Standard" sets. Not the read defaults: 73000 here against 73014 there, 67 seats against 86.
inline constexpr Limits kStandardLimits{43308, 73000, 67, 18250};

// The limits the four fields hold (a text that is not a number counts as 0).
Limits LimitsIn(const WeightFields& fields);

// Sets the fields to kStandardLimits: empty weight, maximum take-off weight, seats, fuel, in this order.
// Nothing is written.
void SetStandardLimits(const WeightFields& fields);

// What the dialog does at the end of OK.
class WeightDialog {
public:
    // Sets the main window's hidden reload signal, which reads both files again into both windows.
    virtual void SignalReload() = 0;
    // Closes the dialog; `accepted` after a completed write.
    virtual void Close(bool accepted) = 0;

protected:
    ~WeightDialog() = default;
};

// What OK shows for a field whose value is below 0: "Maximum Passengers: a negative value is not allowed. ..."
std::string NegativeLimitText(const char* fieldCaption);

// OK: no limit may be below 0, otherwise a beep and NegativeLimitText naming the first such field (in the
// dialog's order), and the dialog stays open: a negative seat count or fuel capacity would be refused by
// the main window's gauges at every start. An aircraft loaded to the limits must stay within the maximum
// take-off weight (equal passes), otherwise a beep and kOverweight, and the dialog stays open. Then
// kUpdateQuestion: No closes the dialog, Cancel keeps it open, Yes writes the limits (LimitWrites through
// WriteEntries: the aircraft file's three limits and the own file's seat count, both files or neither),
// signals the reload and closes the dialog. A refused file is thrown on after the reload and the closing;
// neither file is written then. Nothing is written before the question is answered Yes.
void WeightSettingsOk(const WeightFields& fields, Prompts& prompts, WeightDialog& dialog);

}  // namespace core
