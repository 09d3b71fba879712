/*
 * Moves the four limits from the dialog's fields to the configuration files. WeightSettingsOk
 * takes them once through LimitsIn, checks them, asks, and writes that same copy. A failed check
 * or Cancel returns with the dialog left open, while No and Yes close it.
 */
#include "ballastra/core/WeightSettings.h"

#include "ballastra/core/Texts.h"
#include "ballastra/core/Weights.h"

#include <exception>

namespace core {

Limits LimitsIn(const WeightFields& fields)
{
    return {fields.emptyWeight.Value(), fields.maxTakeOffWeight.Value(), fields.seats.Value(),
            fields.fuelCapacity.Value()};
}

void SetStandardLimits(const WeightFields& fields)
{
    // Only the fields change here; nothing reaches the files until WeightSettingsOk writes.
    fields.emptyWeight.SetValue(kStandardLimits.emptyWeight);
    fields.maxTakeOffWeight.SetValue(kStandardLimits.maxTakeOffWeight);
    fields.seats.SetValue(kStandardLimits.seats);
    fields.fuelCapacity.SetValue(kStandardLimits.fuelCapacity);
}

std::string NegativeLimitText(const char* fieldCaption)
{
    return std::string(fieldCaption) + " " + kNegativeLimit;
}

void WeightSettingsOk(const WeightFields& fields, Prompts& prompts, WeightDialog& dialog)
{
    const Limits limits = LimitsIn(fields);
    const struct {
        std::int32_t value;
        const char* caption;
    } inOrder[] = {
        {limits.emptyWeight, kEmptyWeightCaption},
        {limits.maxTakeOffWeight, kMaxTakeOffWeightCaption},
        {limits.seats, kSeatsCaption},
        {limits.fuelCapacity, kFuelCapacityCaption},
    };
    // Signs are checked before the total, where a negative limit could offset the others. The
    // first negative field in this order is the only one named.
    for (const auto& field : inOrder) {
        if (field.value < 0) {
            prompts.Beep();
            prompts.ShowMessage(NegativeLimitText(field.caption));
            return;
        }
    }
    // A total equal to the maximum passes.
    if (FullyLoadedWeight(limits.emptyWeight, limits.seats, limits.fuelCapacity) > limits.maxTakeOffWeight) {
        prompts.Beep();
        prompts.ShowMessage(kOverweight);
        return;
    }

    switch (prompts.Confirm(kUpdateQuestion)) {
    case Answer::Cancel:
        return;
    case Answer::No:
        dialog.Close(false);
        return;
    case Answer::Yes:
        break;
    }

    // The reload and the closing happen also after a refused write; the refusal is reported last.
    std::exception_ptr refusal;
    try {
        WriteEntries(LimitWrites(limits));
    } catch (...) {
        refusal = std::current_exception();
    }
    // Signalled after the write, so that the main window's reload reads the new limits.
    dialog.SignalReload();
    dialog.Close(true);
    if (refusal)
        std::rethrow_exception(refusal);
}

}  // namespace core
