#pragma once

// The main window: the passenger and fuel panels, the weight displays, the save button and the menus. It
// owns the program's one LoadState; its routines and reactions are the planner's rules applied to these
// controls.

#include "ballastra/core/LoadRoutines.h"
#include "ballastra/core/LoadState.h"
#include "ballastra/core/MainWindow.h"
#include "ballastra/core/Presets.h"
#include "ballastra/win32/Dialogs.h"
#include "ballastra/win32/Form.h"
#include "ballastra/win32/controls/Bevel.h"
#include "ballastra/win32/controls/Button.h"
#include "ballastra/win32/controls/ComboBox.h"
#include "ballastra/win32/controls/Edit.h"
#include "ballastra/win32/controls/Gauge.h"
#include "ballastra/win32/controls/Image.h"
#include "ballastra/win32/controls/Label.h"
#include "ballastra/win32/controls/Panel.h"
#include "ballastra/win32/controls/ScrollBar.h"
#include "ballastra/win32/controls/SpinEdit.h"

namespace win32 {

// The main window's controls and menu commands, by their designed names.
namespace form1 {
enum Id : int {
    Panel1 = 100,
    Image3,
    Edit2,
    Panel3,
    GroupBox1,
    Gauge1,
    Image1,
    Label1,
    SpinEdit1,
    ComboBox1,
    ScrollBar1,
    GroupBox2,
    Gauge2,
    Image2,
    Label2,
    SpinEdit2,
    ComboBox2,
    ScrollBar2,
    Panel2,
    RadioButton1,
    RadioButton2,
    Bevel1,
    Label3,
    Label4,
    Label5,
    Label6,
    Button1,

    Reload1 = 200,
    Save1,
    ExitBeenden1,
    WeightSettings1,
    LoadCargo1,
    LoadFuel1,
    Loftwickhelp1,
    QuillmarkHomePage1,
    About1,
};
}  // namespace form1

class TForm1 : public Form, public core::MainWindow {
public:
    TForm1();
    ~TForm1() override;

    // Shows the window as the event loop does at start; the first time the show sequence runs before the
    // window appears, and may end the program instead.
    void Show();

    void ReadConfiguration() override;
    void ApplyLoadState() override;
    // WriteConfiguration (LoadRoutines.h) on the two spin edits.
    void WriteConfiguration();

    core::LoadState State;

    // Top strip
    TPanel Panel1;
    TImage Image3;
    TEdit Edit2;
    // Middle: the two load panels, one visible at a time
    TPanel Panel3;
    TPanel GroupBox1;
    TGauge Gauge1;
    TImage Image1;
    TLabel Label1;
    TSpinEdit SpinEdit1;
    TComboBox ComboBox1;
    TScrollBar ScrollBar1;
    TPanel GroupBox2;
    TGauge Gauge2;
    TImage Image2;
    TLabel Label2;
    TSpinEdit SpinEdit2;
    TComboBox ComboBox2;
    TScrollBar ScrollBar2;
    // Bottom panel
    TPanel Panel2;
    TRadioButton RadioButton1;
    TRadioButton RadioButton2;
    TBevel Bevel1;
    TLabel Label3;
    TLabel Label4;
    TLabel Label5;
    TLabel Label6;
    TButton Button1;
    // The menu bar, and the shortcuts of its commands
    HMENU MainMenu1 = nullptr;
    HACCEL Shortcuts() const { return shortcuts_; }

    bool PreTranslate(MSG& message) override;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Layout() override;
    // Closing, by the close button, the system menu or Exit: a changed load is offered for saving first.
    void CloseRequested() override;

private:
    core::Prompts& Boxes() override;
    void ShowStartScreen() override;
    void SeedRandom() override;
    void CloseUnshown() override;
    void SetEdit2Text(std::string_view text) override;
    void ReportError(const std::exception& error) override;

    void BuildTopStrip();
    void BuildLoadPanels();
    void BuildBottomPanel();
    void BuildMenus();
    void ConnectReactions();

    void FormShow() override;
    void SpinEdit1Change();
    void SpinEdit2Change();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ComboBox1Change();
    void ComboBox2Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void Button1Click();
    void Edit2Change();
    void Reload1Click();
    void Save1Click();
    void ExitBeenden1Click();
    void WeightSettings1Click();
    void LoadCargo1Click();
    void LoadFuel1Click();
    void Loftwickhelp1Click();
    void QuillmarkHomePage1Click();
    void About1Click();

    core::LoadPanel PassengerPanel();
    core::LoadPanel FuelPanel();

    bool shown_ = false;
    bool ending_ = false;  // the show sequence ended the program instead
    core::Random random_;
    MessageBoxes prompts_{*this};
    HACCEL shortcuts_ = nullptr;
};

extern TForm1* Form1;

}  // namespace win32
