/*
 * Builds and runs a fixed-size dialog for four weight settings, each row holding a caption, an
 * entry field and a display of the entry as text. Each field's change signal leads to a handler
 * that passes the value through a core formatting function into the display beside it. The
 * standard values and the OK step are left to core functions, which work on the fields handed over
 * by Fields(). SignalReload() and Close() give the form's side of the outcome: a text set in the
 * main form, and the dialog's result.
 */
#include "ballastra/WeightS.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "ballastra/FormStyle.h"
#include "ballastra/MainForm.h"
#include "ballastra/controls/Label.h"
#include "ballastra/controls/SpinEdit.h"
#include "ballastra/core/Texts.h"
#include "ballastra/core/Weights.h"

// Stays null until code outside the constructor assigns it; building a TForm5 does not set it.
TForm5* Form5 = nullptr;

namespace {

constexpr int kClientWidth = 331;
// The captions reach up to their fields at 144.
constexpr int kCaptionWidth = 144 - 16 - 1;
// The kilogram displays reach from 232 to 6 pixels short of the right edge; a longer text shrinks to fit.
constexpr int kDisplayWidth = kClientWidth - 232 - 6;

// The parent owns the new field and deletes it. Each field ends at 144 + 81 = 225, which leaves 7
// pixels before the displays at 232.
controls::TSpinEdit* MakeField(QWidget* parent, const char* name, int y, int maxLength)
{
    auto* field = new controls::TSpinEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(144, y, 81, 22);
    field->setMaxLength(maxLength);
    return field;
}

QFrame* MakeLine(QWidget* parent, const char* name, int y)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setGeometry(8, y, 313, 2);
    return line;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int x, int width)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, 168, width, 25);
    return button;
}

}  // namespace

TForm5::TForm5(QWidget* parent)
    : QDialog(parent, FixedDialogFrame())
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QString::fromUtf8(core::kWeightSettingsCaption));
    setFixedSize(kClientWidth, 200);
    UseDesignedFont(this);

    Bevel3 = MakeLine(this, "Bevel3", 8);
    // In each row the labels sit 8 pixels below the top of their field, here 24 against 16; move
    // both together.
    Label1 = NewLabel(this, "Label1", QString::fromUtf8(core::kEmptyWeightCaption), 16, 24, kCaptionWidth);
    SpinEdit1 = MakeField(this, "SpinEdit1", 16, 5);
    Label6 = NewLabel<controls::TLabel>(this, "Label6", QString::fromUtf8(core::kUnchangedWeightText), 232, 24,
                                        kDisplayWidth);
    Label2 = NewLabel(this, "Label2", QString::fromUtf8(core::kMaxTakeOffWeightCaption), 16, 56, kCaptionWidth);
    SpinEdit2 = MakeField(this, "SpinEdit2", 48, 0);
    Label7 = NewLabel<controls::TLabel>(this, "Label7", QString::fromUtf8(core::kUnchangedWeightText), 232, 56,
                                        kDisplayWidth);
    Bevel2 = MakeLine(this, "Bevel2", 80);
    Label3 = NewLabel(this, "Label3", QString::fromUtf8(core::kSeatsCaption), 16, 96, kCaptionWidth);
    SpinEdit4 = MakeField(this, "SpinEdit4", 88, 5);
    Label9 = NewLabel<controls::TLabel>(this, "Label9", QString::fromUtf8(core::kUnchangedWeightText), 232, 96,
                                        kDisplayWidth);
    Label4 = NewLabel(this, "Label4", QString::fromUtf8(core::kFuelCapacityCaption), 16, 128, kCaptionWidth);
    SpinEdit5 = MakeField(this, "SpinEdit5", 120, 5);
    Label10 = NewLabel<controls::TLabel>(this, "Label10", QString::fromUtf8(core::kUnchangedWeightText), 232, 128,
                                         kDisplayWidth);
    Bevel1 = MakeLine(this, "Bevel1", 152);
    Button3 = MakeButton(this, "Button3", QStringLiteral("Standard"), 8, 89);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Cancel"), 120, 89);
    // Two pixels wider than the others, so it ends at 232 + 91 = 323 and leaves the same 8 pixels
    // at the right edge as Button3 has at the left.
    Button1 = MakeButton(this, "Button1", QStringLiteral("OK"), 232, 91);
    Button1->setDefault(true);  // Enter, also in a field, is OK

    using controls::Guarded;
    // Connected last, when every label and field the handlers use exists. Until a field first
    // reports a change, its display keeps the unchanged text set above.
    connect(SpinEdit1, &controls::TSpinEdit::changed, this, Guarded([this] { SpinEdit1Change(); }));
    connect(SpinEdit2, &controls::TSpinEdit::changed, this, Guarded([this] { SpinEdit2Change(); }));
    connect(SpinEdit4, &controls::TSpinEdit::changed, this, Guarded([this] { SpinEdit4Change(); }));
    connect(SpinEdit5, &controls::TSpinEdit::changed, this, Guarded([this] { SpinEdit5Change(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
}

void TForm5::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored; skipping it keeps the dialog where the user moved it.
    if (!event->spontaneous())
        CentreOnScreen(this);
}

// The order counts: empty weight, maximum take-off weight, seats, fuel capacity. There is no
// SpinEdit3.
core::WeightFields TForm5::Fields() const
{
    return {*SpinEdit1, *SpinEdit2, *SpinEdit4, *SpinEdit5};
}

void TForm5::SpinEdit1Change()
{
    Label6->setText(QString::fromStdString(core::KilogramsText(SpinEdit1->value())));
}

void TForm5::SpinEdit2Change()
{
    Label7->setText(QString::fromStdString(core::KilogramsText(SpinEdit2->value())));
}

// Unlike the other three, this field holds a count of seats, so it needs its own formatter to show
// a weight.
void TForm5::SpinEdit4Change()
{
    Label9->setText(QString::fromStdString(core::SeatsWeightText(SpinEdit4->value())));
}

void TForm5::SpinEdit5Change()
{
    Label10->setText(QString::fromStdString(core::KilogramsText(SpinEdit5->value())));
}

// Leaves the dialog open, so the user can still edit the values or cancel.
void TForm5::Button3Click()
{
    core::SetStandardLimits(Fields());
}

void TForm5::Button2Click()
{
    reject();
}

// Does not close the dialog itself; the form goes along as the last argument, and Close() takes
// the decision as a bool.
void TForm5::Button1Click()
{
    core::WeightSettingsOk(Fields(), prompts_, *this);
}

// Form1 must already exist, as it is used without a check.
void TForm5::SignalReload()
{
    Form1->Edit2->setText(QString::fromUtf8(core::kReloadSignal));
}

// Ends the dialog with QDialog's Accepted or Rejected result, which a caller waiting in exec()
// receives.
void TForm5::Close(bool accepted)
{
    if (accepted)
        accept();
    else
        reject();
}
