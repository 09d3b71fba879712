#pragma once

// The weight settings dialog: the aircraft's empty weight, maximum take-off weight, seats and fuel
// capacity, each with its kilogram display. OK checks that a fully loaded aircraft stays within the
// take-off weight, writes the four limits and makes the main window read both configuration files again.
// Its fields are the only home of the empty and take-off weights while the program runs.

#include "ballastra/core/LoadRoutines.h"
#include "ballastra/core/WeightSettings.h"
#include "ballastra/win32/Dialogs.h"
#include "ballastra/win32/Form.h"
#include "ballastra/win32/controls/Bevel.h"
#include "ballastra/win32/controls/Button.h"
#include "ballastra/win32/controls/Label.h"
#include "ballastra/win32/controls/SpinEdit.h"

namespace win32 {

// The dialog's controls, by their designed names.
namespace form5 {
enum Id : int {
    Bevel3 = 100,
    Label1,
    SpinEdit1,
    Label6,
    Label2,
    SpinEdit2,
    Label7,
    Bevel2,
    Label3,
    SpinEdit4,
    Label9,
    Label4,
    SpinEdit5,
    Label10,
    Bevel1,
    Button3,
    Button2,
    Button1,
};
}  // namespace form5

class TForm5 : public Form, private core::WeightDialog {
public:
    explicit TForm5(HWND owner);

    // The four fields, as the planner's rules use them.
    core::WeightFields Fields();

    TBevel Bevel3;
    TLabel Label1;
    TSpinEdit SpinEdit1;  // empty weight
    TLabel Label6;
    TLabel Label2;
    TSpinEdit SpinEdit2;  // maximum take-off weight
    TLabel Label7;
    TBevel Bevel2;
    TLabel Label3;
    TSpinEdit SpinEdit4;  // passenger seats
    TLabel Label9;
    TLabel Label4;
    TSpinEdit SpinEdit5;  // maximum fuel weight
    TLabel Label10;
    TBevel Bevel1;
    TButton Button3;
    TButton Button2;
    TButton Button1;

protected:
    void Layout() override;

private:
    void SpinEdit1Change();
    void SpinEdit2Change();
    void SpinEdit4Change();
    void SpinEdit5Change();
    void Button3Click();
    void Button2Click();
    void Button1Click();

    void SignalReload() override;
    void Close(bool accepted) override;

    MessageBoxes prompts_{*this};
};

extern TForm5* Form5;

}  // namespace win32
