#pragma once

// The controls' cases, with what the planner relies on: a change reaction only on a real change, the spin
// edit's reading, clamping, stepping and typing filter, the scroll bar's steps of 1, the preset list's
// choices, the gauge's percentage and redrawing, and the message boxes. Plain C++: the control tests of both
// programs read them.

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace cases {

// TSpinEdit

// A text put into a spin edit with limits 10..86, read as its value without clamping; a text that is no
// whole number reads as the lower limit. No field holds more than int32: a number beyond reads as the nearest
// value it holds.
struct SpinEditText {
    const char* name;
    const char* text;
    int value;
};
inline const SpinEditText kSpinEditTexts[] = {
    {"plain", "42", 42},
    {"above max, not clamped", "99", 99},
    {"below min, not clamped", "3", 3},
    {"plus sign", "+7", 7},
    {"minus sign", "-5", -5},
    {"leading zeros", "007", 7},
    {"int max", "2147483647", INT_MAX},
    {"int min", "-2147483648", INT_MIN},
    {"empty", "", 10},
    {"sign alone", "-", 10},
    {"one past int max", "2147483648", INT_MAX},
    {"one past int min", "-2147483649", INT_MIN},
    {"far too large", "99999999999999999999", INT_MAX},
    {"decimal fraction", "1.5", 10},
    {"two signs", "+-1", 10},
    {"space", " 5", 10},
    {"hex", "0x1A", 10},
    {"arabic-indic digit", "\xD9\xA3", 10},
};

// A value set in a spin edit: clamped to its limits, unless they are equal, when it takes any value.
struct SpinEditValue {
    const char* name;
    int min;
    int max;
    int value;
    const char* text;
};
inline const SpinEditValue kSpinEditValues[] = {
    {"inside", 0, 86, 43, "43"},
    {"above max", 0, 86, 99, "86"},
    {"below min", 0, 86, -1, "0"},
    {"at max", 0, 86, 86, "86"},
    {"equal limits take any", 0, 0, 99, "99"},
    {"equal limits take negatives", 5, 5, -3, "-3"},
    {"int extremes inside", INT_MIN, INT_MAX, INT_MIN, "-2147483648"},
};

// Steps on a spin edit of limits 0..86 that shows "0": the texts it shows at its change reactions, one per
// real change of the text, and its value at the end.
enum class SpinEditStep {
    SetValue,
    SetText,
    SetMaxValue,
    SetMinValue,
    EditorText,  // put into the edit box itself
};
struct SpinEditChange {
    const char* what;
    SpinEditStep step;
    int value;
    const char* text;
};
struct SpinEditChanges {
    const char* name;
    std::vector<SpinEditChange> steps;
    std::vector<std::string> changes;
    int value;
};
inline const SpinEditChanges kSpinEditChanges[] = {
    {"only real changes",
     {
         {"5", SpinEditStep::SetValue, 5, nullptr},
         {"5 again", SpinEditStep::SetValue, 5, nullptr},
         {"the text 5", SpinEditStep::SetText, 0, "5"},
         {"same value, other text: a change", SpinEditStep::SetText, 0, "05"},
         {"5 over 05", SpinEditStep::SetValue, 5, nullptr},
         {"0", SpinEditStep::SetValue, 0, nullptr},
         {"-4 clamps to 0, the text already shown", SpinEditStep::SetValue, -4, nullptr},
         {"limits alone never touch the text", SpinEditStep::SetMaxValue, 3, nullptr},
         {"nor the lower one", SpinEditStep::SetMinValue, 50, nullptr},
         {"through the edit box itself: still one change", SpinEditStep::EditorText, 0, "7"},
         {"the same text again", SpinEditStep::EditorText, 0, "7"},
     },
     {"5", "05", "5", "0", "7"},
     7},
};

// Text typed over the whole of a spin edit of limits 0..86 whose change reaction puts the value back within
// the limits, as the chain through the scroll bar does: the texts at the reactions, nested ones included.
struct NestedCorrection {
    const char* name;
    const char* typed;
    std::vector<std::string> changes;
    const char* text;
};
inline const NestedCorrection kNestedCorrections[] = {
    {"above max", "99", {"9", "99", "86"}, "86"},
};

// A key typed into a spin edit of limits 0..86 that holds "4", the caret at its end; the decimal separator
// here is ".". A character that can be no part of a number is refused with a beep; keys that type no
// character, and shortcuts, pass through. Backspace, Enter and the arrow, Home and Delete keys are keys; the
// rest characters typed with the modifiers given.
enum class Key {
    Character,
    Backspace,
    Return,
    Enter,  // on the keypad
    Left,
    Home,
    Delete,
};
enum class Modifiers {
    None,
    Shift,
    Ctrl,
    AltGr,  // Ctrl and Alt
};
struct TypedKey {
    const char* name;
    Key key;
    char character;
    Modifiers modifiers;
    const char* text;
    int beeps;
};
inline const TypedKey kTypedKeys[] = {
    {"digit", Key::Character, '2', Modifiers::None, "42", 0},
    {"plus", Key::Character, '+', Modifiers::None, "4+", 0},
    {"minus", Key::Character, '-', Modifiers::None, "4-", 0},
    {"decimal separator", Key::Character, '.', Modifiers::None, "4.", 0},
    {"backspace", Key::Backspace, 0, Modifiers::None, "", 0},
    {"letter", Key::Character, 'a', Modifiers::None, "4", 1},
    {"capital letter", Key::Character, 'A', Modifiers::Shift, "4", 1},
    {"space", Key::Character, ' ', Modifiers::None, "4", 1},
    {"comma is no separator here", Key::Character, ',', Modifiers::None, "4", 1},
    {"return", Key::Return, 0, Modifiers::None, "4", 1},
    {"enter", Key::Enter, 0, Modifiers::None, "4", 1},
    {"left arrow is no character", Key::Left, 0, Modifiers::None, "4", 0},
    {"home is no character", Key::Home, 0, Modifiers::None, "4", 0},
    {"delete is no character", Key::Delete, 0, Modifiers::None, "4", 0},
    {"Ctrl+A is a shortcut", Key::Character, 'a', Modifiers::Ctrl, "4", 0},
    {"AltGr character", Key::Character, '@', Modifiers::AltGr, "4", 1},
    {"AltGr digit", Key::Character, '7', Modifiers::AltGr, "47", 0},
};

// A spin edit of limits 0..200 with a length limit of 2 for the user, step by step: the program still sets a
// longer text; the user types or pastes nothing that makes the text longer than 2, without a beep; without
// the limit the user types on. The text after each step, and the texts at the change reactions.
enum class EditStep {
    SetValue,
    TypeAtEnd,
    Backspace,  // at the end
    TypeOverAll,
    PasteOverAll,
    RemoveLimit,
};
struct MaxLengthStep {
    const char* what;
    EditStep step;
    const char* text;
    const char* shown;
};
struct MaxLength {
    const char* name;
    int max;
    int maxLength;
    std::vector<MaxLengthStep> steps;
    std::vector<std::string> changes;
};
inline const MaxLength kMaxLengths[] = {
    {"2 characters",
     200,
     2,
     {
         {"the program sets a longer text", EditStep::SetValue, "100", "100"},
         {"no room: refused without a beep", EditStep::TypeAtEnd, "5", "100"},
         {"backspace", EditStep::Backspace, nullptr, "10"},
         {"107 would still be too long", EditStep::TypeAtEnd, "7", "10"},
         {"typed over all", EditStep::TypeOverAll, "9", "9"},
         {"pasted, too long", EditStep::PasteOverAll, "123", "9"},
         {"pasted", EditStep::PasteOverAll, "12", "12"},
         {"the limit gone", EditStep::RemoveLimit, nullptr, "12"},
         {"typed on", EditStep::TypeAtEnd, "345", "12345"},
     },
     {"100", "10", "9", "12", "123", "1234", "12345"}},
};

// A spin edit left with a text typed into it: to another control (by Tab or by a click) it clamps the value
// to its limits, reading a number beyond int32 as the nearest value; the window losing the focus changes
// nothing. The texts at the change reactions.
enum class Leaving {
    ByTab,
    ByClick,
    WindowDeactivated,
};
struct FocusLoss {
    const char* name;
    int min;
    int max;
    const char* typed;
    Leaving leaving;
    std::vector<std::string> changes;
};
inline const FocusLoss kFocusLosses[] = {
    {"above max", 0, 86, "99", Leaving::ByTab, {"86"}},
    {"below min", 10, 86, "5", Leaving::ByClick, {"10"}},
    {"inside", 0, 86, "50", Leaving::ByTab, {}},
    {"unparsable reads as min", 10, 86, "-", Leaving::ByTab, {}},
    {"equal limits take any", 0, 0, "99", Leaving::ByTab, {}},
    {"beyond int32, equal limits", 0, 0, "99999999999", Leaving::ByTab, {"2147483647"}},
    {"below int32, equal limits", 0, 0, "-99999999999", Leaving::ByClick, {"-2147483648"}},
    {"beyond int32, above max", 0, 86, "99999999999", Leaving::ByTab, {"86"}},
    {"window deactivated", 0, 86, "99", Leaving::WindowDeactivated, {}},
};

// The Up or Down arrow key in a spin edit: one step, within the limits (an unparsable text steps from the
// lower one), saturating at the ends of int32; never a beep.
struct ArrowKey {
    const char* name;
    int min;
    int max;
    const char* start;
    bool up;
    const char* text;
};
inline const ArrowKey kArrowKeys[] = {
    {"up", 0, 86, "5", true, "6"},
    {"down", 0, 86, "5", false, "4"},
    {"up at max", 0, 86, "86", true, "86"},
    {"down at min", 0, 86, "0", false, "0"},
    {"up from above max clamps", 0, 86, "99", true, "86"},
    {"up from unparsable starts at min", 10, 86, "", true, "11"},
    {"up at int max saturates", 0, 0, "2147483647", true, "2147483647"},
    {"down at int min saturates", 0, 0, "-2147483648", false, "-2147483648"},
};

// The spin edit's buttons, at its right: clicks on up, up and down step it; held, a button repeats after the
// delay, at the interval. No beep.
struct SpinButtons {
    const char* name;
    std::vector<std::string> changes;  // after up, up, down from 0
    unsigned repeatDelayMs;
    unsigned repeatIntervalMs;
};
inline const SpinButtons kSpinButtons[] = {
    {"0..86", {"1", "2", "1"}, 400, 100},
};

// TScrollBar

// A negative maximum is refused with the error the program reports; the scroll bar keeps its maximum of 100
// and its position.
struct ScrollBarRefusal {
    const char* name;
    int position;
    int max;
    const char* error;
};
inline const ScrollBarRefusal kScrollBarRefusals[] = {
    {"maximum -1", 30, -1, "Scrollbar property out of range"},
};

// A new maximum moves a larger position to it: the positions at the change reactions. The minimum stays 0.
struct ScrollBarMaximum {
    const char* name;
    int position;
    int max;
    std::vector<int> changes;
};
inline const ScrollBarMaximum kScrollBarMaximums[] = {
    {"position above the new maximum", 80, 50, {50}},
    {"position at the new maximum", 50, 50, {}},
    {"position below the new maximum", 30, 50, {}},
    {"maximum 0", 80, 0, {0}},
    {"maximum raised", 80, 18250, {}},
};

// A click on a part of the scroll bar (369 x 17, maximum 86, at 50), or a key: every step is 1. Setting the
// position it then has changes nothing.
enum class ScrollPart {
    RightOfTheThumb,
    LeftOfTheThumb,
    RightArrow,
    LeftArrow,
    RightKey,
    PageUpKey,
};
struct ScrollClick {
    const char* name;
    ScrollPart part;
    int position;
};
inline const ScrollClick kScrollClicks[] = {
    {"beside the thumb, right", ScrollPart::RightOfTheThumb, 51},
    {"beside the thumb, left", ScrollPart::LeftOfTheThumb, 49},
    {"right arrow", ScrollPart::RightArrow, 51},
    {"left arrow", ScrollPart::LeftArrow, 49},
    {"right arrow key", ScrollPart::RightKey, 51},
    {"page up key", ScrollPart::PageUpKey, 49},
};

// TComboBox: a passenger preset list as the main window designs it. The texts at the change reactions.
inline const std::vector<std::string> kPresetEntries = {"Random Load ...", "Full Load", "Half Load", "Empty Load"};
inline constexpr const char* kPresetText = "manual load ...";

// Typing into the emptied box: a change per key, no completion, the entries as they were.
struct ComboTyping {
    const char* name;
    const char* typed;
    std::vector<std::string> changes;
};
inline const ComboTyping kComboTypings[] = {
    {"the start of an entry", "Fu", {"F", "Fu"}},
};

// Typing into the emptied box, then moving the caret home or not, and leaving it: the text stays what was
// typed, with no completion and no choice on leaving.
struct ComboLeaving {
    const char* name;
    const char* typed;
    bool home;
};
inline const ComboLeaving kComboLeavings[] = {
    {"an entry's text in other case", "full load", false},
    {"an entry's exact text is no second choice of it", "Half Load", true},
};

// Entries chosen from the open list one after the other: a change each, also for the entry shown.
struct ComboChoice {
    const char* name;
    std::vector<std::string> chosen;
    std::vector<std::string> changes;
};
inline const ComboChoice kComboChoices[] = {
    {"two entries", {"Full Load", "Half Load"}, {"Full Load", "Half Load"}},
    {"the shown entry again",
     {"Random Load ...", "Random Load ...", "Random Load ..."},
     {"Random Load ...", "Random Load ...", "Random Load ..."}},
};

// An entry chosen, its last character deleted with Backspace, the entry chosen again: three changes.
struct ComboRechoice {
    const char* name;
    const char* entry;
    std::vector<std::string> changes;
};
inline const ComboRechoice kComboRechoices[] = {
    {"Empty Load", "Empty Load", {"Empty Load", "Empty Loa", "Empty Load"}},
};

// The Down and Up keys on the closed box choose the next or the one before, after "Full Load" was chosen;
// a key step may first put a text into the box: a choice even when it already reads as the entry the key
// moves to.
struct ComboKey {
    const char* what;
    const char* textBefore;  // null: none
    bool down;
};
struct ComboKeys {
    const char* name;
    const char* chosen;
    std::vector<ComboKey> keys;
    std::vector<std::string> changes;
};
inline const ComboKeys kComboKeys[] = {
    {"from Full Load",
     "Full Load",
     {{"down", nullptr, true}, {"up", nullptr, false}, {"down over the text of the next entry", "Half Load", true}},
     {"Full Load", "Half Load", "Full Load", "Half Load", "Half Load"}},
};

// Texts the program puts into the box: a change only where the text changes.
struct ComboProgramText {
    const char* name;
    std::vector<std::string> texts;
    std::vector<std::string> changes;
};
inline const ComboProgramText kComboProgramTexts[] = {
    {"the shown text, a new one, it again", {"manual load ...", "Full Load", "Full Load"}, {"Full Load"}},
};

// TGauge

// A gauge's maximum (100 when made) and progress: the progress kept within 0..maximum, the whole percent
// done truncated, not rounded; no percentage of a maximum of 0.
struct GaugePercent {
    const char* name;
    int max;
    int set;
    int progress;
    int percent;
};
inline const GaugePercent kGaugePercents[] = {
    {"half", 100, 50, 50, 50},
    {"truncated, not rounded", 3, 2, 2, 66},
    {"passengers", 86, 43, 43, 50},
    {"full", 18250, 18250, 18250, 100},
    {"maximum 0", 0, 5, 0, 0},
    {"negative progress kept at 0", 100, -5, 0, 0},
    {"progress above maximum kept at it", 100, 150, 100, 100},
    {"int max full", INT_MAX, INT_MAX, INT_MAX, 100},
    {"int max, one short of full", INT_MAX, INT_MAX - 1, INT_MAX - 1, 99},
    {"int max, just under 1%", INT_MAX, 21474836, 21474836, 0},
    {"int max, just over 1%", INT_MAX, 21474837, 21474837, 1},
};

// A negative maximum is refused with the error the program reports, maximum and progress kept.
struct GaugeRefusal {
    const char* name;
    int progress;
    int max;
    const char* error;
};
inline const GaugeRefusal kGaugeRefusals[] = {
    {"maximum -1", 40, -1, "Value must be between 1 and 2147483647"},
};

// New maximums, one after the other, from a progress of 80: a smaller one cuts the progress, which a larger
// one does not bring back.
struct GaugeMaximum {
    const char* what;
    int max;
    int progress;
    int percent;
};
struct GaugeMaximums {
    const char* name;
    int progress;
    std::vector<GaugeMaximum> steps;
};
inline const GaugeMaximums kGaugeMaximums[] = {
    {"from 80",
     80,
     {{"cut to 50", 50, 50, 100}, {"a cut progress does not come back", 200, 50, 25}, {"maximum 0", 0, 0, 0}}},
};

// A gauge of maximum 1000 is drawn again only when its whole percentage changes: steps one after the other,
// each setting the progress (one value or more) or the maximum.
struct GaugeRedraw {
    const char* what;
    std::vector<int> progress;
    std::optional<int> max;
    bool redrawn;
};
inline const GaugeRedraw kGaugeRedraws[] = {
    {"to 50%", {500}, {}, true},
    {"same value", {500}, {}, false},
    {"other value, still 50%", {505}, {}, false},
    {"to 51%", {510}, {}, true},
    {"maximum, back to 50%", {}, 1020, true},
    {"maximum, 49%", {}, 1021, true},
    {"maximum, still 49%", {}, 1022, false},
    {"clamped to the same 100%", {5000, 6000}, {}, true},
};

// A gauge of 100 pixels inside its black border: the navy fill covers exactly the percentage of its width,
// the rest white, and the percentage is written readable over both.
struct GaugePaint {
    const char* name;
    int percent;
};
inline const GaugePaint kGaugePaints[] = {
    {"empty", 0},
    {"text across the fill's edge", 50},
    {"full", 100},
};

// Message boxes

// The question box: "Confirm", a question icon, Yes, No and Cancel; Escape and the close button answer as
// Cancel does.
enum class Answer {
    Yes,
    No,
    Cancel,
};
enum class BoxAction {
    Yes,
    No,
    Cancel,
    EscapeKey,
    CloseButton,
};
struct Confirmation {
    const char* name;
    BoxAction action;
    Answer answer;
};
inline const Confirmation kConfirmations[] = {
    {"yes", BoxAction::Yes, Answer::Yes},
    {"no", BoxAction::No, Answer::No},
    {"cancel", BoxAction::Cancel, Answer::Cancel},
    {"escape key", BoxAction::EscapeKey, Answer::Cancel},
    {"close button", BoxAction::CloseButton, Answer::Cancel},
};

// A plain message: "Ballastra", no icon, OK, the text as plain text.
struct PlainMessage {
    const char* name;
    const char* text;
};
inline const PlainMessage kPlainMessages[] = {
    {"markup shown as written", "Error: <b>Cant</b> find Aircraft.cfg file !!!"},
    {"markup and an ampersand", "Something <b>plain</b> & odd"},
};

// An error escaping a reaction, as the error report shows it: with a final period, unless it ends in a
// character at or below the period (a period, a parenthesis, an exclamation mark, a hyphen...).
struct ErrorReport {
    const char* name;
    const char* message;
    const char* shown;
};
inline const ErrorReport kErrorReports[] = {
    {"path", "Unable to write to .\\Aircraft.cfg", "Unable to write to .\\Aircraft.cfg."},
    {"digit", "Value must be between 1 and 2147483647", "Value must be between 1 and 2147483647."},
    {"letter", "Scrollbar property out of range", "Scrollbar property out of range."},
    {"period", "x.", "x."},
    {"sentence with a period", "Already ends.", "Already ends."},
    {"closing parenthesis", "x)", "x)"},
    {"exclamation mark", "x!", "x!"},
    {"sentence with an exclamation mark", "Stop!", "Stop!"},
    {"slash is above the period", "x/", "x/."},
    {"hyphen is below it", "x-", "x-"},
    {"empty", "", ""},
    {"non-ASCII letter", "Fehler: Gewicht \xC3\xBC", "Fehler: Gewicht \xC3\xBC."},
};

}  // namespace cases
