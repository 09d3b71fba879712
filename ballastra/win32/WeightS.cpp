/*
 * Builds the dialog for four aircraft limits and keeps a weight display beside each field in step
 * with it. Each change handler turns its field's value into the text of its label, while the
 * standard and OK buttons hand the same four fields to the core rules. The OK rules get the form
 * as a WeightDialog, through which they can signal a reload to the main form and end the dialog.
 */
#include "ballastra/win32/WeightS.h"

#include "ballastra/core/Texts.h"
#include "ballastra/core/Weights.h"
#include "ballastra/core/design/WeightSDesign.h"
#include "ballastra/win32/FormStyle.h"
#include "ballastra/win32/MainForm.h"

namespace win32 {

TForm5* Form5 = nullptr;

namespace {

namespace design = core::design::weights;

// One row of the dialog: its caption, its field and the field's kilogram display, which reads "lbs" as designed.
struct Row {
    // References to the form's own members: a Row owns nothing and may be a temporary that lasts
    // for one call.
    TLabel& caption;
    TSpinEdit& field;
    TLabel& display;
};

void BuildRow(HWND form, const design::FieldRow& design, const Row& row, int captionId, int fieldId, int displayId)
{
    row.caption.Create(form, captionId, design.caption.text);
    row.field.Create(form, fieldId);
    row.field.SetMaxLength(design.maxLength);
    // The constructor connects the change handlers after the rows are built, so this text stays
    // until a later change of the field.
    row.display.Create(form, displayId, core::kUnchangedWeightText);
}

void LayoutRow(const design::FieldRow& design, const Row& row, int dpi)
{
    row.caption.Place(design.caption.rect, dpi);
    row.field.Place(design.field, dpi);
    row.display.Place(design.display, dpi);
    const HFONT font = DesignedFont(core::design::kDesignedFont, dpi);
    for (Window* control : std::initializer_list<Window*>{&row.caption, &row.field})
        control->SetFont(font);
    // The display gets its font through FitTo, which is why the loop above leaves it out.
    row.display.FitTo(core::design::kDesignedFont, dpi);
}

}  // namespace

TForm5::TForm5(HWND owner)
{
    // A fixed single border with the system menu only.
    CreateForm(L"BallastraWeightSettings", core::kWeightSettingsCaption, WS_POPUP | WS_CAPTION | WS_SYSMENU,
               WS_EX_DLGMODALFRAME, owner);
    const HWND form = Handle();
    Bevel3.Create(form, form5::Bevel3, false);
    // Layout() repeats this pairing of design row and controls; a change to one must be made in
    // the other.
    BuildRow(form, design::kEmptyWeightRow, {Label1, SpinEdit1, Label6}, form5::Label1, form5::SpinEdit1,
             form5::Label6);
    BuildRow(form, design::kTakeOffWeightRow, {Label2, SpinEdit2, Label7}, form5::Label2, form5::SpinEdit2,
             form5::Label7);
    Bevel2.Create(form, form5::Bevel2, false);
    BuildRow(form, design::kSeatsRow, {Label3, SpinEdit4, Label9}, form5::Label3, form5::SpinEdit4, form5::Label9);
    BuildRow(form, design::kFuelRow, {Label4, SpinEdit5, Label10}, form5::Label4, form5::SpinEdit5, form5::Label10);
    Bevel1.Create(form, form5::Bevel1, false);
    Button3.Create(form, form5::Button3, design::kButton3.text);
    Button2.Create(form, form5::Button2, design::kButton2.text);
    Button1.Create(form, form5::Button1, design::kButton1.text, true);
    // Enter confirms the dialog.
    SetDefaultButton(form5::Button1);
    Layout();

    // Connected last, so that nothing done while building and placing the controls runs a handler.
    SpinEdit1.OnChange = Guarded([this] { SpinEdit1Change(); });
    SpinEdit2.OnChange = Guarded([this] { SpinEdit2Change(); });
    SpinEdit4.OnChange = Guarded([this] { SpinEdit4Change(); });
    SpinEdit5.OnChange = Guarded([this] { SpinEdit5Change(); });
    Button3.OnClick = Guarded([this] { Button3Click(); });
    Button2.OnClick = Guarded([this] { Button2Click(); });
    Button1.OnClick = Guarded([this] { Button1Click(); });
}

// Positions come from the design rectangles and the current DPI, not from where the controls
// stand, so running it again adds up no rounding.
void TForm5::Layout()
{
    const int dpi = Dpi();
    SetClientSize(design::kClientSize);
    Bevel3.Place(design::kBevel3, dpi);
    LayoutRow(design::kEmptyWeightRow, {Label1, SpinEdit1, Label6}, dpi);
    LayoutRow(design::kTakeOffWeightRow, {Label2, SpinEdit2, Label7}, dpi);
    Bevel2.Place(design::kBevel2, dpi);
    LayoutRow(design::kSeatsRow, {Label3, SpinEdit4, Label9}, dpi);
    LayoutRow(design::kFuelRow, {Label4, SpinEdit5, Label10}, dpi);
    Bevel1.Place(design::kBevel1, dpi);
    Button3.Place(design::kButton3.rect, dpi);
    Button2.Place(design::kButton2.rect, dpi);
    Button1.Place(design::kButton1.rect, dpi);
    const HFONT font = DesignedFont(core::design::kDesignedFont, dpi);
    for (Window* control : std::initializer_list<Window*>{&Button3, &Button2, &Button1})
        control->SetFont(font);
}

core::WeightFields TForm5::Fields()
{
    // The order carries the meaning: empty weight, take-off weight, seats, fuel. The seats are in
    // SpinEdit4; there is no SpinEdit3.
    return {SpinEdit1, SpinEdit2, SpinEdit4, SpinEdit5};
}

void TForm5::SpinEdit1Change()
{
    Label6.SetText(core::KilogramsText(SpinEdit1.Value()));
}

void TForm5::SpinEdit2Change()
{
    Label7.SetText(core::KilogramsText(SpinEdit2.Value()));
}

void TForm5::SpinEdit4Change()
{
    // This field holds a number of seats, not a weight, so it needs its own conversion.
    Label9.SetText(core::SeatsWeightText(SpinEdit4.Value()));
}

void TForm5::SpinEdit5Change()
{
    Label10.SetText(core::KilogramsText(SpinEdit5.Value()));
}

void TForm5::Button3Click()
{
    core::SetStandardLimits(Fields());
}

void TForm5::Button2Click()
{
    // Leaves without the OK check and without writing limits.
    EndModal();
}

void TForm5::Button1Click()
{
    core::WeightSettingsOk(Fields(), prompts_, *this);
}

void TForm5::SignalReload()
{
    // The reload travels as text in the main form's Edit2, so Form1 must exist by the time OK is
    // clicked.
    Form1->Edit2.SetText(core::kReloadSignal);
}

void TForm5::Close(bool)
{
    // Accepted or not, the dialog ends the same way, so the flag is not read.
    EndModal();
}

}  // namespace win32
