/*
 * Builds the weight settings dialog and ties each field to the text beside it. The constructor
 * lays out four rows from the design tables and then connects the signals; from there on a changed
 * field rewrites its own display, whether the user or the program changed it. The buttons carry no
 * rules of their own: Button3Click and Button1Click hand the fields to core functions, and
 * Button1Click also passes the dialog itself, as the interface that SignalReload and Close
 * implement.
 */
#include "ballastra/qt/WeightS.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "ballastra/qt/FormStyle.h"
#include "ballastra/qt/MainForm.h"
#include "ballastra/qt/controls/Label.h"
#include "ballastra/qt/controls/SpinEdit.h"
#include "ballastra/core/Texts.h"
#include "ballastra/core/Weights.h"
#include "ballastra/core/design/WeightSDesign.h"

// Stays null until the code that creates the dialog assigns it; the constructor does not.
TForm5* Form5 = nullptr;

namespace {

namespace weights = core::design::weights;

// One row of the dialog: its caption, its field and the field's kilogram display, which reads "lbs" as designed.
struct Row {
    QLabel* caption;
    controls::TSpinEdit* field;
    controls::TLabel* display;
};

// Builds one row from its design entry. The widgets belong to parent, so the returned Row only
// carries pointers for the constructor to store in the members.
Row MakeRow(QWidget* parent, const weights::FieldRow& row, const char* captionName, const char* fieldName,
            const char* displayName)
{
    Row made;
    made.caption = NewLabel(parent, captionName, QString::fromUtf8(row.caption.text), row.caption.rect);
    made.field = new controls::TSpinEdit(parent);
    made.field->setObjectName(QString::fromLatin1(fieldName));
    made.field->setGeometry(ToQRect(row.field));
    made.field->setMaxLength(row.maxLength);
    // Stays until the field's first changed(). A field starts with the text "0", so setting it to
    // 0 changes nothing and leaves this text standing.
    made.display =
        NewLabel<controls::TLabel>(parent, displayName, QString::fromUtf8(core::kUnchangedWeightText), row.display);
    return made;
}

QFrame* MakeLine(QWidget* parent, const char* name, const core::design::Rect& rect)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setGeometry(ToQRect(rect));
    return line;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const core::design::Caption& design)
{
    auto* button = new QPushButton(QString::fromUtf8(design.text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(ToQRect(design.rect));
    return button;
}

}  // namespace

TForm5::TForm5(QWidget* parent)
    : QDialog(parent, FixedDialogFrame())
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QString::fromUtf8(core::kWeightSettingsCaption));
    setFixedSize(weights::kClientSize.width, weights::kClientSize.height);
    UseDesignedFont(this);

    // Qt's Tab order follows the order of creation, so moving these calls also moves the focus
    // order.
    Bevel3 = MakeLine(this, "Bevel3", weights::kBevel3);
    const Row empty = MakeRow(this, weights::kEmptyWeightRow, "Label1", "SpinEdit1", "Label6");
    Label1 = empty.caption;
    SpinEdit1 = empty.field;
    Label6 = empty.display;
    const Row takeOff = MakeRow(this, weights::kTakeOffWeightRow, "Label2", "SpinEdit2", "Label7");
    Label2 = takeOff.caption;
    SpinEdit2 = takeOff.field;
    Label7 = takeOff.display;
    Bevel2 = MakeLine(this, "Bevel2", weights::kBevel2);
    const Row seats = MakeRow(this, weights::kSeatsRow, "Label3", "SpinEdit4", "Label9");
    Label3 = seats.caption;
    SpinEdit4 = seats.field;
    Label9 = seats.display;
    const Row fuel = MakeRow(this, weights::kFuelRow, "Label4", "SpinEdit5", "Label10");
    Label4 = fuel.caption;
    SpinEdit5 = fuel.field;
    Label10 = fuel.display;
    Bevel1 = MakeLine(this, "Bevel1", weights::kBevel1);
    Button3 = MakeButton(this, "Button3", weights::kButton3);
    Button2 = MakeButton(this, "Button2", weights::kButton2);
    Button1 = MakeButton(this, "Button1", weights::kButton1);
    Button1->setDefault(true);  // Enter, also in a field, is OK

    using controls::Guarded;
    // Guarded reports an exception in a box instead of letting it pass through Qt's event loop. It
    // also drops the bool that clicked sends, as these lambdas take no arguments.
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
    // A spontaneous show comes from the window system, such as restoring a minimised window;
    // skipping it keeps the place the user moved the dialog to.
    if (!event->spontaneous())
        CentreOnScreen(this);
}

core::WeightFields TForm5::Fields() const
{
    // Matched by position: empty weight, take-off weight, seats, fuel. All four have the same
    // type, so a swapped pair would still compile.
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

void TForm5::SpinEdit4Change()
{
    // This field holds a number of seats, not kilograms, hence its own text function.
    Label9->setText(QString::fromStdString(core::SeatsWeightText(SpinEdit4->value())));
}

void TForm5::SpinEdit5Change()
{
    Label10->setText(QString::fromStdString(core::KilogramsText(SpinEdit5->value())));
}

void TForm5::Button3Click()
{
    // A field whose text this changes emits changed(), so its display follows without a call here.
    core::SetStandardLimits(Fields());
}

void TForm5::Button2Click()
{
    reject();
}

void TForm5::Button1Click()
{
    core::WeightSettingsOk(Fields(), prompts_, *this);
}

void TForm5::SignalReload()
{
    // The request travels as a text in the main window, so Form1 must exist by now.
    Form1->Edit2->setText(QString::fromUtf8(core::kReloadSignal));
}

void TForm5::Close(bool accepted)
{
    if (accepted)
        accept();
    else
        reject();
}
