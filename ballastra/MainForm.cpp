/*
 * Runs the main window, where a passenger count and a fuel weight are chosen and written to the
 * two configuration files. Data goes from the files into State and the settings dialog through
 * ReadConfiguration, on to the controls through ApplyLoadState, and back from the spin edits
 * through WriteConfiguration. The spin edits are the centre: scroll bars and presets set them, and
 * their change reactions update gauge, scroll bar and weight label and set State.Modified, which
 * makes closing ask about saving. Form2, Form3 and Form5 are used without a null test, so they
 * must exist before this window is used.
 */
#include "ballastra/MainForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <string>

#include "ballastra/About.h"
#include "ballastra/FormStyle.h"
#include "ballastra/HelpCommands.h"
#include "ballastra/StartScreen.h"
#include "ballastra/WeightS.h"
#include "ballastra/art/WindowIcon.h"
#include "ballastra/controls/ComboBox.h"
#include "ballastra/controls/Dialogs.h"
#include "ballastra/controls/Gauge.h"
#include "ballastra/controls/ScrollBar.h"
#include "ballastra/controls/SpinEdit.h"
#include "ballastra/profile/IniFile.h"

TForm1* Form1 = nullptr;

namespace {

// The combo boxes list these texts and ApplyPreset compares with the same constants, so a reworded
// caption still selects its preset.
const QString kRandomLoad = QStringLiteral("Random Load ...");
const QString kFullLoad = QStringLiteral("Full Load");
const QString kHalfLoad = QStringLiteral("Half Load");
const QString kEmptyLoad = QStringLiteral("Empty Load");

// "7310 lbs = 3315 kg"
QString WeightDisplay(int64_t pounds)
{
    // For 86 passengers, 86 * 170 = 14620 pounds gives 14620 * 200 / 441 = 6630, shown as "14620
    // lbs = 6630 kg".
    return QStringLiteral("%1 lbs = %2 kg").arg(pounds).arg(PoundsToKilograms(pounds));
}

// The fuel tank entries the program writes: each tank's fixed head (its side offset negative for the
// left tanks), then the tank quantity, then a fixed tail.
struct FuelTank {
    const char* key;
    // Ends in a comma, so the quantity is appended to it directly.
    const char* head;
};
// WriteConfiguration gives each entry the same quantity, so a change in the number of entries also
// calls for a change of its divisor 4.
constexpr FuelTank kFuelTanks[] = {
    {"LEFTMAIN", "0.000000,-16.666667,0.000000,"},
    {"LEFTAUX", "0.000000,-29.166667,0.000000,"},
    {"RIGHTMAIN", "0.000000,16.666667,0.000000,"},
    {"RIGHTAUX", "0.000000,29.166667,0.000000,"},
};

// The start screen's timer takes milliseconds as an int; longer times are capped as the platform caps its
// timers, which leaves the screen up for about 24 days.
int TimerInterval(int32_t configured)
{
    // The cast turns a negative setting into a very long time: -1 becomes 4294967295 and is capped
    // at 2147483647, while 0 and 3000 pass unchanged.
    const uint32_t milliseconds = static_cast<uint32_t>(configured);
    return static_cast<int>(std::min<uint32_t>(milliseconds, std::numeric_limits<int>::max()));
}

// What tells the passenger panel and the fuel panel apart; both are built alike.
struct LoadPanelDesign {
    char index;  // the controls' name suffix: '1' for passengers, '2' for fuel
    QString caption;
    QRect gauge;
    QRect picture;  // the picture's area; the gauge lies wholly inside it
    QString pictureResource;
    QString label;
    int maxLength;  // characters that can be typed into the spin edit
    QString comboText;
};

// These pointers own nothing: the controls belong to their Qt parents, and BuildLoadPanels copies
// the pointers into the members of TForm1.
struct LoadPanel {
    QGroupBox* box;
    controls::TGauge* gauge;
    QLabel* image;
    QLabel* label;
    controls::TSpinEdit* spinEdit;
    controls::TComboBox* comboBox;
    controls::TScrollBar* scrollBar;
};

template <typename Widget>
Widget* Named(Widget* widget, const char* name, char index)
{
    // The name "Gauge" with index '2' gives the object name "Gauge2".
    widget->setObjectName(QString::fromLatin1(name) + QLatin1Char(index));
    return widget;
}

// Places the controls at fixed positions inside the group box and leaves only the scroll bar to a
// layout. No signal is connected here; ConnectReactions does that once both panels are complete.
LoadPanel BuildLoadPanel(QWidget* parent, const LoadPanelDesign& design)
{
    LoadPanel panel;
    panel.box = Named(new QGroupBox(design.caption, parent), "GroupBox", design.index);
    QPalette silver = panel.box->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    panel.box->setPalette(silver);
    // Without this the group box would not paint the silver set in its palette.
    panel.box->setAutoFillBackground(true);

    panel.gauge = Named(new controls::TGauge(panel.box), "Gauge", design.index);
    panel.gauge->setGeometry(design.gauge);

    // Above the gauge: the bar shows only through the picture's black parts, which fill up with it.
    panel.image = Named(new QLabel(panel.box), "Image", design.index);
    panel.image->setGeometry(design.picture);
    panel.image->setAlignment(Qt::AlignCenter);
    panel.image->setPixmap(PictureWithBlackTransparent(design.pictureResource));
    panel.image->raise();

    panel.label = Named(new QLabel(design.label, panel.box), "Label", design.index);
    panel.label->setGeometry(16, 160, 95, 16);

    panel.spinEdit = Named(new controls::TSpinEdit(panel.box), "SpinEdit", design.index);
    panel.spinEdit->setGeometry(112, 152, 81, 22);
    panel.spinEdit->setMaxLength(design.maxLength);

    panel.comboBox = Named(new controls::TComboBox(panel.box), "ComboBox", design.index);
    panel.comboBox->setGeometry(208, 152, 177, 21);
    // Adding entries to an empty combo box selects the first one, and clearing the choice empties
    // the text, so the entries, the index and the text must be set in this order.
    panel.comboBox->addItems({kRandomLoad, kFullLoad, kHalfLoad, kEmptyLoad});
    panel.comboBox->setCurrentIndex(-1);  // no entry chosen yet
    // The starting text of either panel matches no preset, so ApplyPreset would leave the load
    // alone for it.
    panel.comboBox->setEditText(design.comboText);

    // The scroll bar runs along the bottom edge of its group box and stretches with it.
    panel.scrollBar = Named(new controls::TScrollBar(panel.box), "ScrollBar", design.index);
    auto* layout = new QVBoxLayout(panel.box);
    layout->setContentsMargins(2, 0, 2, 2);
    layout->addStretch();
    layout->addWidget(panel.scrollBar);
    return panel;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("BALLASTRA version1.1 [Karvell]"));
    setWindowIcon(BallastraWindowIcon());
    // CustomizeWindowHint drops the default title bar buttons, so only the listed ones appear:
    // minimise and close, but no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    UseDesignedFont(this);

    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The Build methods take centralWidget() as the parent of their panels, so it must be set
    // before they run.
    setCentralWidget(client);

    BuildTopStrip();
    BuildLoadPanels();
    BuildBottomPanel();
    column->addWidget(Panel1);
    // The stretch factor gives the spare height to the middle panel; the strips above and below it
    // are fixed at 57 and 95 pixels.
    column->addWidget(Panel3, 1);
    column->addWidget(Panel2);
    BuildMenus();

    // An outer size of 425 x 425 with the usual window frame.
    resize(417, 398);

    // The designed values are all in place: only now are the reactions attached.
    ConnectReactions();
}

void TForm1::BuildTopStrip()
{
    Panel1 = new QFrame(centralWidget());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setFixedHeight(57);

    Image3 = new QLabel(Panel1);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setPixmap(QPixmap(QStringLiteral(":/pictures/banner.png")));
    Image3->setAlignment(Qt::AlignCenter);
    auto* strip = new QVBoxLayout(Panel1);
    strip->setContentsMargins(1, 1, 1, 1);
    strip->addWidget(Image3);

    // The reload signal from the weight settings dialog; never shown.
    Edit2 = new QLineEdit(QStringLiteral("Edit2"), Panel1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(376, 8, 33, 21);
    Edit2->setVisible(false);
}

void TForm1::BuildLoadPanels()
{
    Panel3 = new QFrame(centralWidget());
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3->setLineWidth(5);
    // Both group boxes fill the middle; one is visible at a time.
    auto* stack = new QGridLayout(Panel3);
    stack->setContentsMargins(0, 0, 0, 0);

    // Two characters limit a typed passenger count to 99 and five limit typed fuel to 99999. The
    // limits from the files come later, in ApplyLoadState.
    const LoadPanel passengers = BuildLoadPanel(Panel3, {'1',
                                                         QStringLiteral("Load passengers:"),
                                                         {72, 64, 225, 49},
                                                         {16, 24, 369, 121},
                                                         QStringLiteral(":/pictures/cabin.png"),
                                                         QStringLiteral("Passengers load:"),
                                                         2,
                                                         QStringLiteral("manual load ...")});
    GroupBox1 = passengers.box;
    Gauge1 = passengers.gauge;
    Image1 = passengers.image;
    Label1 = passengers.label;
    SpinEdit1 = passengers.spinEdit;
    ComboBox1 = passengers.comboBox;
    ScrollBar1 = passengers.scrollBar;

    const LoadPanel fuel = BuildLoadPanel(Panel3, {'2',
                                                   QStringLiteral("Load Fuel:"),
                                                   {50, 56, 199, 57},
                                                   {16, 24, 367, 111},
                                                   QStringLiteral(":/pictures/wing.png"),
                                                   QStringLiteral("Fuel weight in lbs:"),
                                                   5,
                                                   QStringLiteral("manuel fuel load ...")});
    GroupBox2 = fuel.box;
    Gauge2 = fuel.gauge;
    Image2 = fuel.image;
    Label2 = fuel.label;
    SpinEdit2 = fuel.spinEdit;
    ComboBox2 = fuel.comboBox;
    ScrollBar2 = fuel.scrollBar;

    stack->addWidget(GroupBox1, 0, 0);
    stack->addWidget(GroupBox2, 0, 0);
    // Matches RadioButton1, which BuildBottomPanel checks from the start. No reaction is connected
    // at that point, so checking it does not hide this box.
    GroupBox2->setVisible(false);
}

void TForm1::BuildBottomPanel()
{
    Panel2 = new QFrame(centralWidget());
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setFixedHeight(95);

    // Both radio buttons have Panel2 as parent, which makes them exclusive: checking one unchecks
    // the other.
    RadioButton1 = new QRadioButton(QStringLiteral("Load Passengers..."), Panel2);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(16, 8, 113, 17);
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Load Fuel..."), Panel2);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(16, 32, 113, 17);

    Bevel1 = new QFrame(Panel2);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    Bevel1->setGeometry(129, 8, 2, 41);

    Label3 = NewLabel(Panel2, "Label3", QStringLiteral("Passengers Weight:"), 144, 8, 100);
    Label4 = NewLabel(Panel2, "Label4", QStringLiteral("Fuel Weight:"), 144, 32, 100);
    Label5 = NewLabel(Panel2, "Label5", QString(), 248, 8, 160);
    Label6 = NewLabel(Panel2, "Label6", QString(), 248, 32, 160);
    for (QLabel* display : {Label5, Label6}) {
        QFont bold = display->font();
        bold.setBold(true);
        display->setFont(bold);
        QPalette red = display->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        display->setPalette(red);
    }

    Button1 = new QPushButton(QStringLiteral("Update aircraft configuration file with new settings..."), Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(16, 56, 385, 25);
}

void TForm1::BuildMenus()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    // The default, an empty key sequence, leaves the action without a shortcut. The menu owns the
    // action.
    auto item = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {}) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        return action;
    };
    auto separator = [](QMenu* menu, const char* name) {
        QAction* action = menu->addSeparator();
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    auto menu = [this](const char* name, const QString& caption) {
        QMenu* m = menuBar()->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };

    File1 = menu("File1", QStringLiteral("&File"));
    Reload1 = item(File1, "Reload1", QStringLiteral("&Reopen"), QKeySequence(Qt::CTRL | Qt::Key_R));
    Save1 = item(File1, "Save1", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = separator(File1, "N1");
    ExitBeenden1 = item(File1, "ExitBeenden1", QStringLiteral("E&xit"));

    Edit1 = menu("Edit1", QStringLiteral("&Edit"));
    WeightSettings1 = item(Edit1, "WeightSettings1", QStringLiteral("&Weight Settings"));

    View1 = menu("View1", QStringLiteral("&Load options"));
    LoadCargo1 = item(View1, "LoadCargo1", QStringLiteral("Load &Passengers"));
    LoadFuel1 = item(View1, "LoadFuel1", QStringLiteral("Load &Fuel"));

    Help1 = menu("Help1", QStringLiteral("&Help"));
    Loftwickhelp1 = item(Help1, "Loftwickhelp1", QStringLiteral("&Ballastra help"), QKeySequence(Qt::Key_F1));
    N2 = separator(Help1, "N2");
    QuillmarkHomePage1 = item(Help1, "QuillmarkHomePage1", QStringLiteral("Quillmark Home &Page"));
    N3 = separator(Help1, "N3");
    About1 = item(Help1, "About1", QStringLiteral("&About..."));
}

// Signals sent while the controls are still being set up could reach SpinEdit1Change or
// SpinEdit2Change and mark an untouched load as modified, so this must stay the constructor's last
// step.
void TForm1::ConnectReactions()
{
    using controls::Guarded;
    connect(SpinEdit1, &controls::TSpinEdit::changed, this, Guarded([this] { SpinEdit1Change(); }));
    connect(SpinEdit2, &controls::TSpinEdit::changed, this, Guarded([this] { SpinEdit2Change(); }));
    connect(ScrollBar1, &QScrollBar::valueChanged, this, Guarded([this] { ScrollBar1Change(); }));
    connect(ScrollBar2, &QScrollBar::valueChanged, this, Guarded([this] { ScrollBar2Change(); }));
    connect(ComboBox1, &controls::TComboBox::changed, this, Guarded([this] { ComboBox1Change(); }));
    connect(ComboBox2, &controls::TComboBox::changed, this, Guarded([this] { ComboBox2Change(); }));
    // A radio button's click reaction runs when it becomes selected, by a click or by the program.
    connect(RadioButton1, &QRadioButton::toggled, this, Guarded([this](bool on) {
                if (on)
                    RadioButton1Click();
            }));
    connect(RadioButton2, &QRadioButton::toggled, this, Guarded([this](bool on) {
                if (on)
                    RadioButton2Click();
            }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Edit2, &QLineEdit::textChanged, this, Guarded([this] { Edit2Change(); }));

    connect(Reload1, &QAction::triggered, this, Guarded([this] { Reload1Click(); }));
    connect(Save1, &QAction::triggered, this, Guarded([this] { Save1Click(); }));
    connect(ExitBeenden1, &QAction::triggered, this, Guarded([this] { ExitBeenden1Click(); }));
    connect(WeightSettings1, &QAction::triggered, this, Guarded([this] { WeightSettings1Click(); }));
    connect(LoadCargo1, &QAction::triggered, this, Guarded([this] { LoadCargo1Click(); }));
    connect(LoadFuel1, &QAction::triggered, this, Guarded([this] { LoadFuel1Click(); }));
    connect(Loftwickhelp1, &QAction::triggered, this, Guarded([this] { Loftwickhelp1Click(); }));
    connect(QuillmarkHomePage1, &QAction::triggered, this, Guarded([this] { QuillmarkHomePage1Click(); }));
    connect(About1, &QAction::triggered, this, Guarded([this] { About1Click(); }));
}

// ---- The three configuration routines -------------------------------------------------------------

void TForm1::ReadConfiguration()
{
    // Both files are read afresh into State, the start screen's timer and the settings dialog. The
    // load controls of this window stay as they are until ApplyLoadState runs, so callers run the
    // two in this order.
    const profile::IniFile aircraft(kAircraftConfigFile);
    const profile::IniFile own(kOwnConfigFile);

    Form2->Timer1->setInterval(TimerInterval(own.ReadInteger("tool_settings", "start_screen_delay", 3000)));

    // With no saved load in Ballastra.cfg the defaults give an empty cabin and 18250 pounds of
    // fuel, the same figure as the default capacity below.
    State.Passengers = own.ReadInteger("settings", "passengers", 0);
    State.FuelWeight = own.ReadInteger("settings", "Fuel_Weight", 18250);
    State.MaxPassengers = own.ReadInteger("settings", "max_passengers", 86);

    State.FuelCapacity = aircraft.ReadInteger("WEIGHT_AND_BALANCE", "Fuel_Capacity", 18250);

    Form5->SpinEdit2->setValue(aircraft.ReadInteger("WEIGHT_AND_BALANCE", "max_gross_weight", 73014));
    Form5->SpinEdit1->setValue(aircraft.ReadInteger("WEIGHT_AND_BALANCE", "empty_weight", 43308));
}

void TForm1::ApplyLoadState()
{
    // Limits go in before values. If the limit rose from 50 to 86 and the saved count were 80, a
    // scroll bar still limited to 50 could stop there, and ScrollBar1Change would write 50 back
    // into the spin edit.
    SpinEdit1->setMaxValue(State.MaxPassengers);
    SpinEdit2->setMaxValue(State.FuelCapacity);
    Gauge1->setMaxValue(State.MaxPassengers);
    Gauge2->setMaxValue(State.FuelCapacity);
    ScrollBar1->setMax(State.MaxPassengers);
    ScrollBar2->setMax(State.FuelCapacity);
    Form5->SpinEdit5->setValue(State.FuelCapacity);
    Form5->SpinEdit4->setValue(State.MaxPassengers);
    SpinEdit1->setValue(State.Passengers);
    SpinEdit2->setValue(State.FuelWeight);
    // Setting the spin edits above runs their change reactions, which set this flag, so it has to
    // be cleared last.
    State.Modified = false;
}

void TForm1::WriteConfiguration()
{
    // An answer other than Yes leaves the files and State.Modified untouched. This holds for the
    // button, the menu entry and closeEvent alike, as they share this routine.
    if (controls::Confirm(this, QStringLiteral("Update aircraft configuration file?")) != controls::Answer::Yes)
        return;

    profile::IniFile aircraft(kAircraftConfigFile);
    profile::IniFile own(kOwnConfigFile);
    // The load written is the one shown in the spin edits, not State.Passengers and
    // State.FuelWeight, which hold what was last read.
    const int32_t passengers = SpinEdit1->value();
    const int32_t fuel = SpinEdit2->value();

    // A Yes clears Modified whether or not the writes go through.
    struct ClearModified {
        // The reference reaches the flag in State itself, and the destructor runs whether the
        // function is left normally or by an exception.
        bool& modified;
        ~ClearModified() { modified = false; }
    } clearModified{State.Modified};

    own.WriteInteger("settings", "passengers", passengers);
    own.WriteInteger("settings", "Fuel_Weight", fuel);
    // PassengerWeight is 64 bits wide, so the product is too. For 86 passengers the entry becomes
    // 14620,0.000000,0.000000,0.000000.
    aircraft.WriteString("WEIGHT_AND_BALANCE", "station_load.0",
                         std::to_string(passengers * PassengerWeight) + ",0.000000,0.000000,0.000000");
    // Both divisions drop their remainder: 18250 / 6 = 3041 and 3041 / 4 = 760, so LEFTMAIN
    // becomes 0.000000,-16.666667,0.000000,760,0.000000. Less than 24 pounds in all gives 0 for
    // each tank.
    const int32_t tankQuantity = fuel / 6 / 4;
    for (const FuelTank& tank : kFuelTanks)
        aircraft.WriteString("FUEL", tank.key, tank.head + std::to_string(tankQuantity) + ",0.000000");
}

// ---- Start-up and closing ---------------------------------------------------------------------------

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Start-up runs once. shown_ stops a later hide and show, and spontaneous() a restore by the
    // window system, from reading the files again over the user's changes.
    if (shown_ || event->spontaneous())
        return;
    // Set before FormShow, which runs the start screen in a nested event loop: a show event
    // arriving meanwhile must not begin the start-up again.
    shown_ = true;
    CentreOnScreen(this);
    FormShow();
}

void TForm1::FormShow()
{
    // The name is relative, so this looks in the working folder, which TakeCommandLine may have
    // changed.
    if (!QFileInfo(QStringLiteral("Aircraft.cfg")).isFile()) {
        controls::ShowMessage(this, QStringLiteral("Error: Cant find Aircraft.cfg file !!!"));
        // The window is in the middle of being shown: keep it off the screen and close it once that is done.
        setAttribute(Qt::WA_DontShowOnScreen);
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    // FormShow is called from a Qt event handler and not through Guarded, so it catches exceptions
    // itself. If ReadConfiguration throws, the start screen is skipped and the main window stays
    // open.
    try {
        ReadConfiguration();
        ApplyLoadState();
        // Must follow ReadConfiguration, which sets how long the start screen stays up. The call
        // returns only when that screen has closed.
        Form2->exec();
        // The milliseconds since midnight, 0 to 86399999, usually differ between starts; with a
        // constant seed each run would draw the same series of random loads.
        random_.seed(static_cast<std::mt19937::result_type>(QTime::currentTime().msecsSinceStartOfDay()));
    } catch (const std::exception& error) {
        controls::ShowException(error);
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    try {
        // Answering No still closes the window, without saving. An exception from the writing is
        // shown and keeps the window open.
        if (State.Modified)
            WriteConfiguration();
        event->accept();
    } catch (const std::exception& error) {
        controls::ShowException(error);
        event->ignore();
    }
}

// ---- Reactions --------------------------------------------------------------------------------------

void TForm1::SpinEdit1Change()
{
    const int v = SpinEdit1->value();
    Gauge1->setProgress(v);
    // The scroll bar answers through ScrollBar1Change, which sets the same value on the spin edit
    // again. The circle ends there, because a QScrollBar signals only a real change of its value.
    ScrollBar1->setValue(v);
    // The value is read again instead of taken from v: the scroll bar holds it to its own range,
    // and ScrollBar1Change may have written the limited number back.
    Label5->setText(WeightDisplay(SpinEdit1->value() * PassengerWeight));
    State.Modified = true;
}

void TForm1::SpinEdit2Change()
{
    const int v = SpinEdit2->value();
    Gauge2->setProgress(v);
    ScrollBar2->setValue(v);
    // The spin edit holds pounds already, so no factor is needed: 18250 is shown as "18250 lbs =
    // 8276 kg".
    Label6->setText(WeightDisplay(SpinEdit2->value()));
    State.Modified = true;
}

void TForm1::ScrollBar1Change()
{
    SpinEdit1->setValue(ScrollBar1->value());
}

void TForm1::ScrollBar2Change()
{
    Gauge2->setProgress(ScrollBar2->value());
    SpinEdit2->setValue(ScrollBar2->value());
}

// Sets only the spin edit; its change reaction then brings the scroll bar, gauge, weight label and
// State.Modified along. A text that matches no preset, such as a half-typed one, leaves the load
// as it is.
void TForm1::ApplyPreset(controls::TComboBox* combo, int32_t limit, controls::TSpinEdit* target)
{
    // uniform_int_distribution needs a lower bound that is not above the upper one. A limit of 86
    // gives the bounds 0 and 85, but 0 would give 0 and -1, so limits of 0 or less skip the draw.
    if (combo->currentText() == kRandomLoad) {
        // 0 to limit - 1, each equally likely; the limit itself is never drawn.
        target->setValue(limit > 0 ? std::uniform_int_distribution<int32_t>(0, limit - 1)(random_) : 0);
    } else if (combo->currentText() == kFullLoad) {
        target->setValue(limit);
    } else if (combo->currentText() == kHalfLoad) {
        // An odd limit rounds down: 87 gives 43.
        target->setValue(limit / 2);
    } else if (combo->currentText() == kEmptyLoad) {
        target->setValue(0);
    }
}

void TForm1::ComboBox1Change()
{
    ApplyPreset(ComboBox1, State.MaxPassengers, SpinEdit1);
}

void TForm1::ComboBox2Change()
{
    ApplyPreset(ComboBox2, State.FuelCapacity, SpinEdit2);
}

void TForm1::RadioButton1Click()
{
    GroupBox1->setVisible(true);
    GroupBox2->setVisible(false);
}

void TForm1::RadioButton2Click()
{
    GroupBox1->setVisible(false);
    GroupBox2->setVisible(true);
}

void TForm1::Button1Click()
{
    WriteConfiguration();
}

void TForm1::Edit2Change()
{
    // Setting "-" below calls this method again from within itself, and that inner call ends at
    // this test.
    if (Edit2->text() != QLatin1String("load"))
        return;
    ReadConfiguration();
    Edit2->setText(QStringLiteral("-"));  // so that the next "load" is a change again
    ApplyLoadState();
}

void TForm1::Reload1Click()
{
    // Asked first because a reload drops unsaved changes: ApplyLoadState overwrites the spin edits
    // and clears State.Modified.
    if (controls::Confirm(this, QStringLiteral("Reload aircraft data?")) != controls::Answer::Yes)
        return;
    ReadConfiguration();
    ApplyLoadState();
}

void TForm1::Save1Click()
{
    WriteConfiguration();
}

void TForm1::ExitBeenden1Click()
{
    // Leads to closeEvent, so unsaved changes are asked about just as with the window's close
    // button.
    close();
}

void TForm1::WeightSettings1Click()
{
    // The dialog's result is not used here; a reload that it asks for arrives through Edit2Change.
    Form5->exec();
}

void TForm1::LoadCargo1Click()
{
    // The button's toggled signal switches the panels, which keeps menu and radio buttons in step.
    // If it is checked already, no signal is sent and nothing changes.
    RadioButton1->setChecked(true);
}

void TForm1::LoadFuel1Click()
{
    RadioButton2->setChecked(true);
}

void TForm1::Loftwickhelp1Click()
{
    OpenHelpPage();
}

void TForm1::QuillmarkHomePage1Click()
{
    OpenHomePage();
}

void TForm1::About1Click()
{
    Form3->exec();
}
