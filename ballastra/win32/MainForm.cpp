/*
 * Builds the main window from the design tables and connects its controls and menus to the
 * planner's rules in core. Control reactions arrive through the OnChange and OnClick callbacks,
 * menu commands and shortcuts through HandleMessage; both end in short methods that pass State and
 * the controls concerned to core. Passengers and fuel use the same building, layout and rule code
 * with different controls. The other forms must exist before a reaction or the first showing uses
 * them, since they are reached through their global pointers.
 */
#include "ballastra/win32/MainForm.h"

#include "ballastra/core/Texts.h"
#include "ballastra/core/design/MainFormDesign.h"
#include "ballastra/win32/About.h"
#include "ballastra/win32/Dpi.h"
#include "ballastra/win32/FormStyle.h"
#include "ballastra/win32/HelpCommands.h"
#include "ballastra/win32/MessageLoop.h"
#include "ballastra/win32/StartScreen.h"
#include "ballastra/win32/Text.h"
#include "ballastra/win32/WeightS.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace win32 {

TForm1* Form1 = nullptr;

namespace {

namespace design = core::design::mainform;

// The controls of one load panel, and their ids; both panels are built alike.
struct LoadPanelControls {
    // The fields are references to the form's own members, so such a bundle can be made for a
    // single call and owns nothing.
    TPanel& box;
    TGauge& gauge;
    TImage& image;
    TLabel& label;
    TSpinEdit& spinEdit;
    TComboBox& comboBox;
    TScrollBar& scrollBar;
};

// All fields are plain ints, so a brace list in the wrong order would still compile; it must
// follow this order.
struct LoadPanelIds {
    int box;
    int gauge;
    int image;
    int label;
    int spinEdit;
    int comboBox;
    int scrollBar;
};

void BuildLoadPanel(HWND parent, const design::LoadPanelDesign& design, const LoadPanelIds& ids,
                    const LoadPanelControls& panel)
{
    // The group box comes first because the other controls are created as its children, which also
    // hides and shows them together with it.
    panel.box.Create(parent, ids.box, design.caption, TPanel::Frame::GroupBox, core::design::kSilver);
    const HWND box = panel.box.Handle();
    panel.gauge.Create(box, ids.gauge);
    // Above the gauge: the bar shows only through the picture's black parts, which fill up with it.
    panel.image.Create(box, ids.image, design.pictureId);
    panel.image.ShowThrough(panel.gauge);
    panel.label.Create(box, ids.label, design.label);
    panel.spinEdit.Create(box, ids.spinEdit);
    panel.spinEdit.SetMaxLength(design.maxLength);
    panel.comboBox.Create(box, ids.comboBox,
                          std::vector<const char*>(core::kPresetNames.begin(), core::kPresetNames.end()),
                          design.comboText);
    panel.scrollBar.Create(box, ids.scrollBar);
}

// Places the controls inside one group box. The box must already have its bounds, because the
// scroll bar is placed from the box's actual client area.
void LayoutLoadPanel(const design::LoadPanelDesign& design, const LoadPanelControls& panel, int dpi)
{
    panel.gauge.Place(design.gauge, dpi);
    panel.image.Place(design.picture, dpi);
    panel.label.Place(design::kPanelLabel, dpi);
    panel.spinEdit.Place(design::kPanelSpinEdit, dpi);
    // A drop-down list's height includes its open list.
    core::design::Rect combo = design::kPanelComboBox;
    combo.height += 120;
    panel.comboBox.Place(combo, dpi);

    // The scroll bar runs along the bottom edge of its group box.
    RECT box;
    ::GetClientRect(panel.box.Handle(), &box);
    const int height = SystemMetric(SM_CYHSCROLL, dpi);
    const int margin = Scaled(2, dpi);
    // With a margin of 2 and a bar height of 17, a box of 300 by 200 gets the bar at (2, 181), 296
    // wide.
    panel.scrollBar.SetBounds(margin, box.bottom - margin - height, box.right - 2 * margin, height);
}

// "Ctrl+R", "F1": the shortcut as a menu shows it.
std::wstring ShortCutText(core::design::ShortCut shortCut)
{
    using namespace core::design;
    const int key = ShortCutKey(shortCut);
    std::wstring text = ShortCutHasCtrl(shortCut) ? L"Ctrl+" : L"";
    // Function keys have consecutive codes, so kF1 + 4 gives "F5".
    if (key >= kF1 && key < kF1 + 24)
        return text + L"F" + std::to_wstring(key - kF1 + 1);
    // For letters and digits the virtual key code equals the character itself, so the code of R
    // shows as "R".
    return text + static_cast<wchar_t>(key);
}

// Each designed menu item's command id.
constexpr std::pair<const design::MenuItem*, int> kMenuIds[] = {
    {&design::kReload1, form1::Reload1},
    {&design::kSave1, form1::Save1},
    {&design::kExitBeenden1, form1::ExitBeenden1},
    {&design::kWeightSettings1, form1::WeightSettings1},
    {&design::kLoadCargo1, form1::LoadCargo1},
    {&design::kLoadFuel1, form1::LoadFuel1},
    {&design::kLoftwickhelp1, form1::Loftwickhelp1},
    {&design::kQuillmarkHomePage1, form1::QuillmarkHomePage1},
    {&design::kAbout1, form1::About1},
};

// Finds an item by its address, not by its caption, so the table must point at the same objects
// that the designed menus list. An item that is not in the table gets 0.
int MenuId(const design::MenuItem* item)
{
    for (const auto& [designed, id] : kMenuIds)
        if (designed == item)
            return id;
    return 0;
}

// The local time since midnight, used as a random seed. 01:01:01.500 gives 3661500, and the
// largest value, 86399999, fits easily into 32 bits.
std::uint32_t MillisecondsOfDay()
{
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    return ((now.wHour * 60u + now.wMinute) * 60u + now.wSecond) * 1000u + now.wMilliseconds;
}

}  // namespace

TForm1::TForm1()
{
    // A fixed frame with the system menu and the minimize button.
    CreateForm(L"BallastraMainWindow", core::kMainWindowCaption,
               WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, 0, nullptr);
    // The menu bar takes its height from the client area, so it must be attached before Layout
    // measures that area.
    BuildMenus();
    BuildTopStrip();
    BuildLoadPanels();
    BuildBottomPanel();
    Layout();
    // The designed values are all in place: only now are the reactions attached.
    ConnectReactions();
}

TForm1::~TForm1()
{
    // The shortcut table belongs to no window and is freed here, while the menu bar is destroyed
    // together with the window it is attached to.
    if (shortcuts_)
        ::DestroyAcceleratorTable(shortcuts_);
}

void TForm1::BuildTopStrip()
{
    Panel1.Create(Handle(), form1::Panel1, "", TPanel::Frame::Raised);
    Image3.Create(Panel1.Handle(), form1::Image3, core::design::Picture::Banner);
    // The reload signal from the weight settings dialog; never shown.
    Edit2.Create(Panel1.Handle(), form1::Edit2, design::kEdit2Text, false);
}

void TForm1::BuildLoadPanels()
{
    Panel3.Create(Handle(), form1::Panel3, "", TPanel::Frame::Raised);
    BuildLoadPanel(Panel3.Handle(), design::kPassengerPanel,
                   {form1::GroupBox1, form1::Gauge1, form1::Image1, form1::Label1, form1::SpinEdit1, form1::ComboBox1,
                    form1::ScrollBar1},
                   {GroupBox1, Gauge1, Image1, Label1, SpinEdit1, ComboBox1, ScrollBar1});
    BuildLoadPanel(Panel3.Handle(), design::kFuelPanel,
                   {form1::GroupBox2, form1::Gauge2, form1::Image2, form1::Label2, form1::SpinEdit2, form1::ComboBox2,
                    form1::ScrollBar2},
                   {GroupBox2, Gauge2, Image2, Label2, SpinEdit2, ComboBox2, ScrollBar2});
    // Both boxes cover the same area, so just one may be visible. Passengers come first, in
    // agreement with the radio button checked in BuildBottomPanel.
    GroupBox2.SetVisible(false);
}

void TForm1::BuildBottomPanel()
{
    Panel2.Create(Handle(), form1::Panel2, "", TPanel::Frame::Raised);
    const HWND panel = Panel2.Handle();
    RadioButton1.Create(panel, form1::RadioButton1, design::kRadioButton1.text, true);
    RadioButton2.Create(panel, form1::RadioButton2, design::kRadioButton2.text, false);
    // Both buttons get the same group list, each one including itself.
    RadioButton1.SetGroup({&RadioButton1, &RadioButton2});
    RadioButton2.SetGroup({&RadioButton1, &RadioButton2});
    // No reaction is attached yet, so this does not run RadioButton1Click; the matching visibility
    // is set in BuildLoadPanels.
    RadioButton1.SetChecked();
    Bevel1.Create(panel, form1::Bevel1, true);
    Label3.Create(panel, form1::Label3, design::kLabel3.text);
    Label4.Create(panel, form1::Label4, design::kLabel4.text);
    Label5.Create(panel, form1::Label5, "");
    Label6.Create(panel, form1::Label6, "");
    Label5.SetColour(core::design::kRed);
    Label6.SetColour(core::design::kRed);
    Button1.Create(panel, form1::Button1, design::kButton1.text);
}

// Builds the menu bar from the design tables and collects the shortcuts on the way, so that a menu
// item and its shortcut carry the same command id. Each popup menu belongs to the bar once it is
// appended and needs no cleanup of its own.
void TForm1::BuildMenus()
{
    MainMenu1 = ::CreateMenu();
    std::vector<ACCEL> shortcuts;
    for (const design::Menu* designed : design::kMainMenu1) {
        const HMENU menu = ::CreatePopupMenu();
        for (const design::MenuItem* item : designed->items) {
            // The string_view makes this a comparison of the texts and not of the pointers.
            if (item->caption == std::string_view(design::kSeparator)) {
                ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
                continue;
            }
            std::wstring caption = Wide(item->caption);
            if (item->shortCut != core::design::kNoShortCut) {
                // The tab character puts the shortcut into the menu's right-hand column.
                caption += L"\t" + ShortCutText(item->shortCut);
                // FVIRTKEY makes the table compare key codes instead of characters; FCONTROL is
                // added just for shortcuts with Ctrl.
                shortcuts.push_back(
                    {static_cast<BYTE>(FVIRTKEY | (core::design::ShortCutHasCtrl(item->shortCut) ? FCONTROL : 0)),
                     static_cast<WORD>(core::design::ShortCutKey(item->shortCut)), static_cast<WORD>(MenuId(item))});
            }
            ::AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(MenuId(item)), caption.c_str());
        }
        ::AppendMenuW(MainMenu1, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), Wide(designed->caption).c_str());
    }
    ::SetMenu(Handle(), MainMenu1);
    // If this fails the handle is null, and both PreTranslate and the destructor test for that.
    shortcuts_ = ::CreateAcceleratorTableW(shortcuts.data(), static_cast<int>(shortcuts.size()));
}

// Places everything from the outside in: the window, the three strips, the group boxes, then their
// contents. Each step measures what the one before has set, so the order matters. It runs from the
// constructor and again after a dpi change.
void TForm1::Layout()
{
    const int dpi = Dpi();
    // The window keeps its designed outer size; the top strip and the bottom panel keep their heights and
    // the middle takes the rest.
    ::SetWindowPos(Handle(), nullptr, 0, 0, Scaled(design::kOuterSize.width, dpi),
                   Scaled(design::kOuterSize.height, dpi), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Measured after the resize above. The frame and the menu have taken their share by then, and
    // the strips divide what is left.
    RECT client;
    ::GetClientRect(Handle(), &client);
    const int top = Scaled(design::kPanel1Height, dpi);
    const int bottom = Scaled(design::kPanel2Height, dpi);
    Panel1.SetBounds(0, 0, client.right, top);
    // With a client height of 400, a top of 60 and a bottom of 100, the middle starts at 60 and is
    // 240 high.
    Panel3.SetBounds(0, top, client.right, client.bottom - top - bottom);
    Panel2.SetBounds(0, client.bottom - bottom, client.right, bottom);

    const int frame = Scaled(1, dpi);
    Panel1.SetFrameWidth(frame);
    Panel2.SetFrameWidth(frame);
    // The banner leaves the panel's frame free on all four sides.
    Image3.SetBounds(frame, frame, client.right - 2 * frame, top - 2 * frame);
    Edit2.Place(design::kEdit2, dpi);

    // Both group boxes fill the middle inside its frame.
    const int bevel = Scaled(design::kPanel3BevelWidth, dpi);
    Panel3.SetFrameWidth(bevel);
    RECT middle;
    ::GetClientRect(Panel3.Handle(), &middle);
    for (TPanel* box : {&GroupBox1, &GroupBox2})
        box->SetBounds(bevel, bevel, middle.right - 2 * bevel, middle.bottom - 2 * bevel);
    LayoutLoadPanel(design::kPassengerPanel, {GroupBox1, Gauge1, Image1, Label1, SpinEdit1, ComboBox1, ScrollBar1},
                    dpi);
    LayoutLoadPanel(design::kFuelPanel, {GroupBox2, Gauge2, Image2, Label2, SpinEdit2, ComboBox2, ScrollBar2}, dpi);

    const HFONT font = DesignedFont(core::design::kDesignedFont, dpi);
    // The fonts go in before the radio captions are measured below. Label5 and Label6 are not in
    // the list because they are fitted with the bold font at the end.
    for (Window* control : std::initializer_list<Window*>{&Edit2, &GroupBox1, &Gauge1, &Label1, &SpinEdit1, &ComboBox1,
                                                          &GroupBox2, &Gauge2, &Label2, &SpinEdit2, &ComboBox2,
                                                          &RadioButton1, &RadioButton2, &Label3, &Label4, &Button1})
        control->SetFont(font);

    // Radio captions that need more than their designed width widen them and move the bevel and the weight
    // columns right.
    const int needed = std::max(RadioButton1.NeededWidth(), RadioButton2.NeededWidth());
    // The needed width is turned back into designed pixels and rounded up, so that scaling it
    // again does not cut the caption. At 144 dpi, 151 pixels become 101 designed ones, which scale
    // to 152; rounding down to 100 would give just 150.
    const int missing = design::RadioCaptionShortfall((needed * kDesignedDpi + dpi - 1) / dpi);
    RadioButton1.Place(core::design::Widened(design::kRadioButton1.rect, missing), dpi);
    RadioButton2.Place(core::design::Widened(design::kRadioButton2.rect, missing), dpi);
    Bevel1.Place(core::design::MovedRight(design::kBevel1, missing), dpi);
    Label3.Place(core::design::MovedRight(design::kLabel3.rect, missing), dpi);
    Label4.Place(core::design::MovedRight(design::kLabel4.rect, missing), dpi);
    Label5.Place(design::WeightDisplay(design::kLabel5, missing), dpi);
    Label6.Place(design::WeightDisplay(design::kLabel6, missing), dpi);
    Button1.Place(design::kButton1.rect, dpi);
    // Works on a copy, because the designed font is shared by the other controls.
    core::design::Font bold = core::design::kDesignedFont;
    bold.bold = true;
    Label5.FitTo(bold, dpi);
    Label6.FitTo(bold, dpi);
}

// Attaches the reactions, each wrapped in Guarded so that an exception ends in the error report
// and does not travel through the control's message handling. The callbacks hold a plain pointer
// to this form, so they are valid only as long as it lives.
void TForm1::ConnectReactions()
{
    SpinEdit1.OnChange = Guarded([this] { SpinEdit1Change(); });
    SpinEdit2.OnChange = Guarded([this] { SpinEdit2Change(); });
    ScrollBar1.OnChange = Guarded([this] { ScrollBar1Change(); });
    ScrollBar2.OnChange = Guarded([this] { ScrollBar2Change(); });
    ComboBox1.OnChange = Guarded([this] { ComboBox1Change(); });
    ComboBox2.OnChange = Guarded([this] { ComboBox2Change(); });
    RadioButton1.OnClick = Guarded([this] { RadioButton1Click(); });
    RadioButton2.OnClick = Guarded([this] { RadioButton2Click(); });
    Button1.OnClick = Guarded([this] { Button1Click(); });
    Edit2.OnChange = Guarded([this] { Edit2Change(); });
}

bool TForm1::PreTranslate(MSG& message)
{
    // The shortcuts come before the dialog keys. A match sends its WM_COMMAND to this window at
    // once, so the key itself is used up.
    if (shortcuts_ && ::TranslateAcceleratorW(Handle(), shortcuts_, &message))
        return true;
    return Form::PreTranslate(message);
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Menu commands and their shortcuts.
    if (message == WM_COMMAND && lParam == 0 && LOWORD(wParam) >= form1::Reload1) {
        using Reaction = void (TForm1::*)();
        // A control's notification carries its window handle in lParam and never gets here. Just
        // the low word is compared, because the high word differs between a menu choice and a
        // shortcut.
        static constexpr std::pair<int, Reaction> kCommands[] = {
            {form1::Reload1, &TForm1::Reload1Click},
            {form1::Save1, &TForm1::Save1Click},
            {form1::ExitBeenden1, &TForm1::ExitBeenden1Click},
            {form1::WeightSettings1, &TForm1::WeightSettings1Click},
            {form1::LoadCargo1, &TForm1::LoadCargo1Click},
            {form1::LoadFuel1, &TForm1::LoadFuel1Click},
            {form1::Loftwickhelp1, &TForm1::Loftwickhelp1Click},
            {form1::QuillmarkHomePage1, &TForm1::QuillmarkHomePage1Click},
            {form1::About1, &TForm1::About1Click},
        };
        // The lambda copies the reaction into a capture of its own, since a structured binding
        // cannot be captured directly before C++20.
        for (const auto& [id, reaction] : kCommands)
            if (id == LOWORD(wParam))
                Guarded([this, reaction = reaction] { (this->*reaction)(); })();
        // An id in this range without a reaction is used up as well and does not reach Form.
        return 0;
    }
    return Form::HandleMessage(message, wParam, lParam);
}

// ---- The three configuration routines -------------------------------------------------------------

void TForm1::ReadConfiguration()
{
    // Needs Form2 and Form5 to be there already: the start screen's timer and the weight settings'
    // fields are passed along with State.
    core::ReadConfiguration(State, Form2->Timer1, Form5->Fields());
}

void TForm1::ApplyLoadState()
{
    core::ApplyLoadState(State, PassengerPanel(), FuelPanel(), Form5->Fields());
}

void TForm1::WriteConfiguration()
{
    core::WriteConfiguration(State, prompts_, SpinEdit1, SpinEdit2);
}

// Bundles the passenger controls with their weight display, Label5, so that the rules in core can
// treat both loads alike. FuelPanel does the same with Label6.
core::LoadPanel TForm1::PassengerPanel()
{
    return {core::Load::Passengers, SpinEdit1, Gauge1, ScrollBar1, Label5};
}

core::LoadPanel TForm1::FuelPanel()
{
    return {core::Load::Fuel, SpinEdit2, Gauge2, ScrollBar2, Label6};
}

// ---- Start-up and closing ---------------------------------------------------------------------------

void TForm1::Show()
{
    // The first showing runs the start-up rules while the window is still hidden. Later calls just
    // bring the window back, without running them again or moving it to the centre.
    if (!shown_) {
        // Set before FormShow, so that a call to Show from within the start-up does not run it a
        // second time.
        shown_ = true;
        FormShow();
        // CloseUnshown ran during the start-up, so the window must not appear any more.
        if (ending_)
            return;
        CentreOnScreen();
    }
    ::ShowWindow(Handle(), SW_SHOW);
    ::SetForegroundWindow(Handle());
}

void TForm1::FormShow()
{
    // The rules get the form itself, as they do in Edit2Change and Reload1Click.
    core::FormShow(*this);
}

core::Prompts& TForm1::Boxes()
{
    return prompts_;
}

void TForm1::ShowStartScreen()
{
    // Returns only when the start screen is over, because ShowModal runs its own message loop
    // until then.
    Form2->ShowModal();
}

void TForm1::SeedRandom()
{
    // Seeded from the clock, so the random values differ from start to start, except at the same
    // millisecond of a day.
    random_.Seed(MillisecondsOfDay());
}

void TForm1::CloseUnshown()
{
    // The flag comes first and tells Show, which is still waiting for FormShow to return, not to
    // display the window.
    ending_ = true;
    CloseRequested();
}

void TForm1::SetEdit2Text(std::string_view text)
{
    Edit2.SetText(std::string(text));
}

void TForm1::ReportError(const std::exception& error)
{
    ShowException(error);
}

// Replaces the base behaviour, which only ends a modal showing. The close button, the Exit command
// and CloseUnshown all come through here, so the closing rules in core are asked on each of these
// ways out.
void TForm1::CloseRequested()
{
    // WM_CLOSE reaches this method without a Guarded wrapper, so exceptions have to be caught
    // here.
    try {
        if (!core::CloseMainWindow(State, prompts_, SpinEdit1, SpinEdit2))
            return;  // Cancel: the window stays open
    } catch (const std::exception& error) {
        ShowException(error);
        return;  // the window stays open
    }
    ::ShowWindow(Handle(), SW_HIDE);
    // Reached only when the rules allowed the closing. The window is hidden but not destroyed, so
    // the controls and State still exist while the program winds down.
    Terminate();
}

// ---- Reactions --------------------------------------------------------------------------------------

void TForm1::SpinEdit1Change()
{
    core::SpinEditChange(State, PassengerPanel());
}

void TForm1::SpinEdit2Change()
{
    core::SpinEditChange(State, FuelPanel());
}

void TForm1::ScrollBar1Change()
{
    // Unlike the number field's rule, this one gets no State and works from the panel's controls
    // alone.
    core::ScrollBarChange(PassengerPanel());
}

void TForm1::ScrollBar2Change()
{
    core::ScrollBarChange(FuelPanel());
}

void TForm1::ComboBox1Change()
{
    // The chosen text decides what happens, not its position in the list; the random generator is
    // passed for the rules to draw on.
    core::ComboBoxChange(State, PassengerPanel(), ComboBox1.Text(), random_);
}

void TForm1::ComboBox2Change()
{
    core::ComboBoxChange(State, FuelPanel(), ComboBox2.Text(), random_);
}

void TForm1::RadioButton1Click()
{
    // The boxes lie on top of each other, so showing one always goes with hiding the other;
    // RadioButton2Click is the mirror image.
    GroupBox1.SetVisible(true);
    GroupBox2.SetVisible(false);
}

void TForm1::RadioButton2Click()
{
    GroupBox1.SetVisible(false);
    GroupBox2.SetVisible(true);
}

void TForm1::Button1Click()
{
    // The same write as the Save command, so the button and the menu cannot drift apart.
    WriteConfiguration();
}

void TForm1::Edit2Change()
{
    core::Edit2Change(*this, Edit2.Text());
}

void TForm1::Reload1Click()
{
    core::Reload1Click(*this);
}

void TForm1::Save1Click()
{
    WriteConfiguration();
}

void TForm1::ExitBeenden1Click()
{
    CloseRequested();
}

void TForm1::WeightSettings1Click()
{
    // Blocks until the dialog is closed; meanwhile this window is disabled.
    Form5->ShowModal();
}

void TForm1::LoadCargo1Click()
{
    // Checks the radio button instead of switching the boxes directly, so the button and the
    // visible box stay in step; the switching itself is in RadioButton1Click.
    RadioButton1.SetChecked();
}

void TForm1::LoadFuel1Click()
{
    RadioButton2.SetChecked();
}

void TForm1::Loftwickhelp1Click()
{
    OpenHelpPage(Handle());
}

void TForm1::QuillmarkHomePage1Click()
{
    OpenHomePage(Handle());
}

void TForm1::About1Click()
{
    Form3->ShowModal();
}

}  // namespace win32
