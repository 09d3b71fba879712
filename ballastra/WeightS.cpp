#include "ballastra/WeightS.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <exception>

#include "ballastra/FormStyle.h"
#include "ballastra/LoadState.h"
#include "ballastra/MainForm.h"
#include "ballastra/controls/Dialogs.h"
#include "ballastra/controls/SpinEdit.h"
#include "ballastra/profile/IniFile.h"

TForm5* Form5 = nullptr;

namespace {

// "lbs = 19640 kg", continuing the number in the field
QString KilogramsDisplay(int64_t pounds)
{
    return QStringLiteral("lbs = %1 kg").arg(PoundsToKilograms(pounds));
}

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
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TForm5::TForm5(QWidget* parent)
    : QDialog(parent, FixedDialogFrame())
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("BALLASTRA weight settings:"));
    setFixedSize(331, 200);
    UseDesignedFont(this);

    Bevel3 = MakeLine(this, "Bevel3", 8);
    Label1 = NewLabel(this, "Label1", QStringLiteral("Aircraft Empty Weight:"), 16, 24, 125);
    SpinEdit1 = MakeField(this, "SpinEdit1", 16, 5);
    Label6 = NewLabel(this, "Label6", QStringLiteral("lbs"), 232, 24, 95);
    Label2 = NewLabel(this, "Label2", QStringLiteral("Maximum Takeoff Weight:"), 16, 56, 125);
    SpinEdit2 = MakeField(this, "SpinEdit2", 48, 0);
    Label7 = NewLabel(this, "Label7", QStringLiteral("lbs"), 232, 56, 95);
    Bevel2 = MakeLine(this, "Bevel2", 80);
    Label3 = NewLabel(this, "Label3", QStringLiteral("Maximum Passengers:"), 16, 96, 125);
    SpinEdit4 = MakeField(this, "SpinEdit4", 88, 5);
    Label9 = NewLabel(this, "Label9", QStringLiteral("lbs"), 232, 96, 95);
    Label4 = NewLabel(this, "Label4", QStringLiteral("Maximum Fuel Weight:"), 16, 128, 125);
    SpinEdit5 = MakeField(this, "SpinEdit5", 120, 5);
    Label10 = NewLabel(this, "Label10", QStringLiteral("lbs"), 232, 128, 95);
    Bevel1 = MakeLine(this, "Bevel1", 152);
    Button3 = MakeButton(this, "Button3", QStringLiteral("Standard"), 8, 89);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Cancel"), 120, 89);
    Button1 = MakeButton(this, "Button1", QStringLiteral("OK"), 232, 91);

    using controls::Guarded;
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
    if (!event->spontaneous())
        CentreOnScreen(this);
}

void TForm5::SpinEdit1Change()
{
    Label6->setText(KilogramsDisplay(SpinEdit1->value()));
}

void TForm5::SpinEdit2Change()
{
    Label7->setText(KilogramsDisplay(SpinEdit2->value()));
}

void TForm5::SpinEdit4Change()
{
    const int64_t pounds = SpinEdit4->value() * PassengerWeight;
    Label9->setText(QStringLiteral("%1 lbs=%2 kg").arg(pounds).arg(PoundsToKilograms(pounds)));
}

void TForm5::SpinEdit5Change()
{
    Label10->setText(KilogramsDisplay(SpinEdit5->value()));
}

void TForm5::Button3Click()
{
    SpinEdit1->setValue(43308);
    SpinEdit2->setValue(73000);
    SpinEdit4->setValue(67);
    SpinEdit5->setValue(18250);
}

void TForm5::Button2Click()
{
    reject();
}

void TForm5::Button1Click()
{
    // Summed in 64 bits: limits far beyond any aircraft can never wrap into a total that passes.
    const int64_t total = int64_t{SpinEdit1->value()} + SpinEdit4->value() * PassengerWeight + SpinEdit5->value();
    if (total > SpinEdit2->value()) {
        controls::Beep();
        controls::ShowMessage(
            this, QStringLiteral("The total weight exceeds the max. permissible takeoff weight! Please correct it!"));
        return;
    }

    switch (controls::Confirm(this, QStringLiteral("Update aircraft configuration file?"))) {
    case controls::Answer::Cancel:
        return;
    case controls::Answer::No:
        reject();
        return;
    case controls::Answer::Yes:
        break;
    }

    // The reload and the closing happen also after a refused write; the refusal is reported last.
    std::exception_ptr refusal;
    try {
        WriteLimits();
    } catch (...) {
        refusal = std::current_exception();
    }
    Form1->Edit2->setText(QStringLiteral("load"));
    accept();
    if (refusal)
        std::rethrow_exception(refusal);
}

void TForm5::WriteLimits()
{
    profile::IniFile aircraft(kAircraftConfigFile);
    profile::IniFile own(kOwnConfigFile);
    aircraft.WriteInteger("WEIGHT_AND_BALANCE", "empty_weight", SpinEdit1->value());
    aircraft.WriteInteger("WEIGHT_AND_BALANCE", "max_gross_weight", SpinEdit2->value());
    own.WriteInteger("settings", "max_passengers", SpinEdit4->value());
    aircraft.WriteInteger("WEIGHT_AND_BALANCE", "Fuel_Capacity", SpinEdit5->value());
}
