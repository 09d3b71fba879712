/*
 * Builds the main window from the design tables and joins its controls to the planner's rules in
 * core. The constructor creates the three strips and the menus, then connects the signals. After
 * that a signal runs a short reaction method, which passes State and the controls concerned to a
 * core routine; the rules hold the logic and this code holds the wiring. Start-up waits for the
 * first show event, and closing goes through closeEvent. The weight settings and start screen
 * windows are reached through their global pointers, so they must exist before the configuration
 * is read.
 */
#include "ballastra/qt/MainForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ballastra/art/PictureResources.h"
#include "ballastra/core/Texts.h"
#include "ballastra/core/design/MainFormDesign.h"
#include "ballastra/qt/About.h"
#include "ballastra/qt/FormStyle.h"
#include "ballastra/qt/HelpCommands.h"
#include "ballastra/qt/StartScreen.h"
#include "ballastra/qt/WeightS.h"
#include "ballastra/qt/controls/ComboBox.h"
#include "ballastra/qt/controls/Dialogs.h"
#include "ballastra/qt/controls/Gauge.h"
#include "ballastra/qt/controls/Image.h"
#include "ballastra/qt/controls/Label.h"
#include "ballastra/qt/controls/ScrollBar.h"
#include "ballastra/qt/controls/SpinEdit.h"
#include "ballastra/qt/controls/Timer.h"

#include <algorithm>
#include <map>
#include <string_view>

TForm1* Form1 = nullptr;

namespace {

namespace mainform = core::design::mainform;

// Carries the controls of one panel from BuildLoadPanel to the form's members. The pointers own
// nothing: the controls are created with the box as their parent. core::LoadPanel is a different
// type, the one handed to the rules.
struct LoadPanel {
    QGroupBox* box;
    controls::TGauge* gauge;
    controls::TImage* image;
    QLabel* label;
    controls::TSpinEdit* spinEdit;
    controls::TComboBox* comboBox;
    controls::TScrollBar* scrollBar;
};

// Joins the name and the panel's index, so "Gauge" with index '1' gives "Gauge1". Returning the
// same pointer lets a control be created, named and stored in one expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name, char index)
{
    widget->setObjectName(QString::fromLatin1(name) + QLatin1Char(index));
    return widget;
}

// Builds either panel from its design, so the two differ only in the values of that design.
// Filling the controls here sets off no reaction, as ConnectReactions runs later.
LoadPanel BuildLoadPanel(QWidget* parent, const mainform::LoadPanelDesign& design)
{
    LoadPanel panel;
    panel.box = Named(new QGroupBox(QString::fromUtf8(design.caption), parent), "GroupBox", design.index);
    QPalette silver = panel.box->palette();
    silver.setColor(QPalette::Window, ToQColor(core::design::kSilver));
    panel.box->setPalette(silver);
    // A child widget does not paint its palette's window colour by itself; without this the silver
    // would not show behind the controls.
    panel.box->setAutoFillBackground(true);
    UseFramedGroupLook(panel.box);

    panel.gauge = Named(new controls::TGauge(panel.box), "Gauge", design.index);
    panel.gauge->setGeometry(ToQRect(design.gauge));

    // Above the gauge: the bar shows only through the picture's black parts, which fill up with it.
    panel.image = Named(new controls::TImage(panel.box), "Image", design.index);
    panel.image->setGeometry(ToQRect(design.picture));
    panel.image->setAlignment(Qt::AlignCenter);
    panel.image->SetPicture(Drawn(design.pictureId));
    // Controls created after this point still stack above the picture, since a new child goes on
    // top of its siblings.
    panel.image->raise();

    panel.label = Named(new QLabel(QString::fromUtf8(design.label), panel.box), "Label", design.index);
    panel.label->setGeometry(ToQRect(mainform::kPanelLabel));

    panel.spinEdit = Named(new controls::TSpinEdit(panel.box), "SpinEdit", design.index);
    panel.spinEdit->setGeometry(ToQRect(mainform::kPanelSpinEdit));
    panel.spinEdit->setMaxLength(design.maxLength);

    panel.comboBox = Named(new controls::TComboBox(panel.box), "ComboBox", design.index);
    panel.comboBox->setGeometry(ToQRect(mainform::kPanelComboBox));
    for (const char* preset : core::kPresetNames)
        panel.comboBox->addItem(QString::fromUtf8(preset));
    // A combo box makes the first item added to it current, which this undoes. It also clears the
    // edit text, so the designed text has to be set afterwards.
    panel.comboBox->setCurrentIndex(-1);  // no entry chosen yet
    panel.comboBox->setEditText(QString::fromUtf8(design.comboText));

    // The scroll bar runs along the bottom edge of its group box and stretches with it.
    panel.scrollBar = Named(new controls::TScrollBar(panel.box), "ScrollBar", design.index);
    // Only the scroll bar is in this layout, pushed to the bottom by the stretch. The other
    // controls keep the fixed geometry set above, because the layout does not know them.
    auto* layout = new QVBoxLayout(panel.box);
    layout->setContentsMargins(2, 0, 2, 2);
    layout->addStretch();
    layout->addWidget(panel.scrollBar);
    return panel;
}

}  // namespace

// The order matters: the font is set first so that the controls inherit it, the builders need the
// central widget as parent, and ConnectReactions needs every control and action to exist.
TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(core::kMainWindowCaption));
    setWindowIcon(BallastraWindowIcon());
    // CustomizeWindowHint switches off the default title bar buttons, so just the ones listed
    // appear. There is no maximise button, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    UseDesignedFont(this);
    // The panels are laid out for the designed client area.
    setFixedSize(mainform::kClientSize.width, mainform::kClientSize.height);

    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Must come before the builders, which parent their frames on centralWidget().
    setCentralWidget(client);

    BuildTopStrip();
    BuildLoadPanels();
    BuildBottomPanel();
    column->addWidget(Panel1);
    // With stretch 1 the middle takes whatever height the two fixed strips leave over.
    column->addWidget(Panel3, 1);
    column->addWidget(Panel2);
    BuildMenus();

    // The designed values are all in place: only now are the reactions attached.
    ConnectReactions();
}

void TForm1::BuildTopStrip()
{
    Panel1 = new QFrame(centralWidget());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setFixedHeight(mainform::kPanel1Height);

    Image3 = new controls::TImage(Panel1);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->SetPicture(Drawn(core::design::Picture::Banner));
    Image3->setAlignment(Qt::AlignCenter);
    auto* strip = new QVBoxLayout(Panel1);
    strip->setContentsMargins(0, 0, 0, 0);  // the picture fills the strip inside its frame
    strip->addWidget(Image3);

    // The reload signal from the weight settings dialog; never shown.
    Edit2 = new QLineEdit(QString::fromUtf8(mainform::kEdit2Text), Panel1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(ToQRect(mainform::kEdit2));
    // A hidden line edit still emits textChanged, so Edit2Change runs although the user never sees
    // the field.
    Edit2->setVisible(false);
}

void TForm1::BuildLoadPanels()
{
    Panel3 = new QFrame(centralWidget());
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3->setLineWidth(mainform::kPanel3BevelWidth);
    // Both group boxes fill the middle; one is visible at a time.
    auto* stack = new QGridLayout(Panel3);
    // Without margins the boxes reach right up to the frame of Panel3.
    stack->setContentsMargins(0, 0, 0, 0);

    const LoadPanel passengers = BuildLoadPanel(Panel3, mainform::kPassengerPanel);
    GroupBox1 = passengers.box;
    Gauge1 = passengers.gauge;
    Image1 = passengers.image;
    Label1 = passengers.label;
    SpinEdit1 = passengers.spinEdit;
    ComboBox1 = passengers.comboBox;
    ScrollBar1 = passengers.scrollBar;

    const LoadPanel fuel = BuildLoadPanel(Panel3, mainform::kFuelPanel);
    GroupBox2 = fuel.box;
    Gauge2 = fuel.gauge;
    Image2 = fuel.image;
    Label2 = fuel.label;
    SpinEdit2 = fuel.spinEdit;
    ComboBox2 = fuel.comboBox;
    ScrollBar2 = fuel.scrollBar;

    stack->addWidget(GroupBox1, 0, 0);
    stack->addWidget(GroupBox2, 0, 0);
    // Both boxes lie in cell (0, 0). Hiding this one by hand matches the RadioButton1 that
    // BuildBottomPanel checks, since no reaction is connected yet that would do it.
    GroupBox2->setVisible(false);
}

void TForm1::BuildBottomPanel()
{
    Panel2 = new QFrame(centralWidget());
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setFixedHeight(mainform::kPanel2Height);

    // The two buttons exclude each other because they share the parent Panel2; moving one to
    // another parent would let both be checked.
    RadioButton1 = new QRadioButton(QString::fromUtf8(mainform::kRadioButton1.text), Panel2);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QString::fromUtf8(mainform::kRadioButton2.text), Panel2);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    // A style whose radio indicator takes more room than the designed width allows moves the bevel and the
    // weight columns right by what is missing, so that no caption is cut off.
    const int missing =
        mainform::RadioCaptionShortfall(std::max(RadioButton1->sizeHint().width(), RadioButton2->sizeHint().width()));
    // Both buttons get the shortfall of the wider one. With missing = 6, each becomes 6 pixels
    // wider and the bevel and both caption labels move 6 pixels right, so the gaps between them
    // stay as designed.
    RadioButton1->setGeometry(ToQRect(core::design::Widened(mainform::kRadioButton1.rect, missing)));
    RadioButton2->setGeometry(ToQRect(core::design::Widened(mainform::kRadioButton2.rect, missing)));

    Bevel1 = new QFrame(Panel2);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    Bevel1->setGeometry(ToQRect(core::design::MovedRight(mainform::kBevel1, missing)));

    Label3 = NewLabel(Panel2, "Label3", QString::fromUtf8(mainform::kLabel3.text),
                      core::design::MovedRight(mainform::kLabel3.rect, missing));
    Label4 = NewLabel(Panel2, "Label4", QString::fromUtf8(mainform::kLabel4.text),
                      core::design::MovedRight(mainform::kLabel4.rect, missing));
    Label5 = NewLabel<controls::TLabel>(Panel2, "Label5", QString(), mainform::WeightDisplay(mainform::kLabel5, missing));
    Label6 = NewLabel<controls::TLabel>(Panel2, "Label6", QString(), mainform::WeightDisplay(mainform::kLabel6, missing));
    // Font and palette are copied, changed in one point and set again, so the displays keep the
    // window's designed font apart from the bold weight.
    for (QLabel* display : {Label5, Label6}) {
        QFont bold = display->font();
        bold.setBold(true);
        display->setFont(bold);
        QPalette red = display->palette();
        red.setColor(QPalette::WindowText, ToQColor(core::design::kRed));
        display->setPalette(red);
    }

    // Button1 keeps its designed place whatever missing is; the shift has to be taken up by the
    // weight columns to its left or right.
    Button1 = new QPushButton(QString::fromUtf8(mainform::kButton1.text), Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(ToQRect(mainform::kButton1.rect));
}

void TForm1::BuildMenus()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    // Every item of the designed menus, then each designed name bound to its action.
    std::map<const mainform::MenuItem*, QAction*> actions;
    // Both maps are keyed by the address of the design object, not by its name. The lookups below
    // therefore work only because kMainMenu1 refers to the same objects that they name.
    std::map<const mainform::Menu*, QMenu*> menus;
    for (const mainform::Menu* designed : mainform::kMainMenu1) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(designed->caption));
        menu->setObjectName(QString::fromLatin1(designed->name));
        menus[designed] = menu;
        for (const mainform::MenuItem* item : designed->items) {
            // The comparison through string_view is by characters; comparing the two pointers
            // could miss an equal caption stored elsewhere.
            QAction* action = item->caption == std::string_view(mainform::kSeparator)
                                  ? menu->addSeparator()
                                  : menu->addAction(QString::fromUtf8(item->caption));
            action->setObjectName(QString::fromLatin1(item->name));
            // An item without a usable key, such as a separator, gets the empty sequence from
            // ToKeySequence, which binds nothing.
            action->setShortcut(ToKeySequence(item->shortCut));
            actions[item] = action;
        }
    }

    // operator[] gives null for a design object that no menu lists. A renamed or removed item must
    // therefore be changed in the design and here together, or its command has no action to
    // connect to.
    File1 = menus[&mainform::kFile1];
    Reload1 = actions[&mainform::kReload1];
    Save1 = actions[&mainform::kSave1];
    N1 = actions[&mainform::kN1];
    ExitBeenden1 = actions[&mainform::kExitBeenden1];
    Edit1 = menus[&mainform::kEdit1];
    WeightSettings1 = actions[&mainform::kWeightSettings1];
    View1 = menus[&mainform::kView1];
    LoadCargo1 = actions[&mainform::kLoadCargo1];
    LoadFuel1 = actions[&mainform::kLoadFuel1];
    Help1 = menus[&mainform::kHelp1];
    Loftwickhelp1 = actions[&mainform::kLoftwickhelp1];
    N2 = actions[&mainform::kN2];
    QuillmarkHomePage1 = actions[&mainform::kQuillmarkHomePage1];
    N3 = actions[&mainform::kN3];
    About1 = actions[&mainform::kAbout1];
}

void TForm1::ConnectReactions()
{
    using controls::Guarded;
    // With the form as context object, a connection ends when the form is destroyed, so no
    // reaction runs on a form that is gone.
    connect(SpinEdit1, &controls::TSpinEdit::changed, this, Guarded([this] { SpinEdit1Change(); }));
    connect(SpinEdit2, &controls::TSpinEdit::changed, this, Guarded([this] { SpinEdit2Change(); }));
    connect(ScrollBar1, &QScrollBar::valueChanged, this, Guarded([this] { ScrollBar1Change(); }));
    connect(ScrollBar2, &QScrollBar::valueChanged, this, Guarded([this] { ScrollBar2Change(); }));
    connect(ComboBox1, &controls::TComboBox::changed, this, Guarded([this] { ComboBox1Change(); }));
    connect(ComboBox2, &controls::TComboBox::changed, this, Guarded([this] { ComboBox2Change(); }));
    // A radio button's click reaction runs when it becomes selected, by a click or by the program.
    connect(RadioButton1, &QRadioButton::toggled, this, Guarded([this](bool on) {
                // Choosing the other button emits toggled from both: false from the one left and
                // true from the one chosen. Without this test the left button would bring its own
                // panel back.
                if (on)
                    RadioButton1Click();
            }));
    connect(RadioButton2, &QRadioButton::toggled, this, Guarded([this](bool on) {
                if (on)
                    RadioButton2Click();
            }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Edit2, &QLineEdit::textChanged, this, Guarded([this] { Edit2Change(); }));

    // triggered covers the menu click and the item's shortcut alike.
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
    // Dereferences Form2 and Form5, so neither may be null when this runs.
    core::ReadConfiguration(State, *Form2->Timer1, Form5->Fields());
}

void TForm1::ApplyLoadState()
{
    // The two panels are put together afresh for this call, and the weights come from the fields
    // of the settings dialog.
    core::ApplyLoadState(State, PassengerPanel(), FuelPanel(), Form5->Fields());
}

void TForm1::WriteConfiguration()
{
    // The save button and the Save1 menu item both end here, so the two cannot drift apart.
    core::WriteConfiguration(State, prompts_, *SpinEdit1, *SpinEdit2);
}

// The one place that pairs the passenger load with the controls numbered 1 and with Label5. The
// initialisers must follow the member order of core::LoadPanel.
core::LoadPanel TForm1::PassengerPanel() const
{
    return {core::Load::Passengers, *SpinEdit1, *Gauge1, *ScrollBar1, *Label5};
}

// The same pairing for fuel: the controls numbered 2 and Label6.
core::LoadPanel TForm1::FuelPanel() const
{
    return {core::Load::Fuel, *SpinEdit2, *Gauge2, *ScrollBar2, *Label6};
}

// ---- Start-up and closing ---------------------------------------------------------------------------

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored, and must not repeat the start-up.
    if (shown_ || event->spontaneous())
        return;
    // Set before FormShow, because the start screen runs an event loop of its own, and a further
    // show event during it must not begin the start-up again.
    shown_ = true;
    CentreOnScreen(this);
    FormShow();
}

// The start-up rules see the form as a core::MainWindow and work back on it through the overrides
// below.
void TForm1::FormShow()
{
    core::FormShow(*this);
}

core::Prompts& TForm1::Boxes()
{
    return prompts_;
}

void TForm1::ShowStartScreen()
{
    // Blocks until the start screen closes, by its timer, a mouse press or a key.
    Form2->exec();
}

void TForm1::SeedRandom()
{
    // The seed is the number of milliseconds since midnight: 01:00:00.500 gives 3,600,500. The
    // largest, 86,399,999, fits easily into 32 bits.
    random_.Seed(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
}

void TForm1::CloseUnshown()
{
    // The window is in the middle of being shown: keep it off the screen and close it once that is done.
    setAttribute(Qt::WA_DontShowOnScreen);
    // A zero timer fires only once control is back in an event loop, so the show event can finish
    // first. close() still passes through closeEvent.
    QTimer::singleShot(0, this, &QWidget::close);
}

void TForm1::SetEdit2Text(std::string_view text)
{
    // The size is passed along because a string_view need not end in a null character. Setting the
    // text the field already holds emits no textChanged, so it causes no reaction.
    Edit2->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TForm1::ReportError(const std::exception& error)
{
    controls::ShowException(error);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // An exception must not escape into Qt's event handling. A close event starts out accepted, so
    // the failure branch has to ignore it explicitly; the window then stays open with its state
    // intact.
    try {
        event->setAccepted(core::CloseMainWindow(State, prompts_, *SpinEdit1, *SpinEdit2));
    } catch (const std::exception& error) {
        controls::ShowException(error);
        event->ignore();
    }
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
    // Unlike the spin edit's reaction this one passes no State: the rule is given just the panel's
    // controls.
    core::ScrollBarChange(PassengerPanel());
}

void TForm1::ScrollBar2Change()
{
    core::ScrollBarChange(FuelPanel());
}

void TForm1::ComboBox1Change()
{
    // The rule gets the text, not the index, so a typed entry counts as well as a chosen one.
    // random_ is the generator that SeedRandom seeds.
    core::ComboBoxChange(State, PassengerPanel(), ComboBox1->currentText().toStdString(), random_);
}

void TForm1::ComboBox2Change()
{
    core::ComboBoxChange(State, FuelPanel(), ComboBox2->currentText().toStdString(), random_);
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
    // The signal is delivered directly, so a rule that calls SetEdit2Text with a new text from in
    // here runs this reaction again, nested in the first call.
    core::Edit2Change(*this, Edit2->text().toStdString());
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
    // Takes the same path as the title bar's close button, so closeEvent can still refuse.
    close();
}

void TForm1::WeightSettings1Click()
{
    // Modal: this call returns when the dialog closes.
    Form5->exec();
}

void TForm1::LoadCargo1Click()
{
    // Goes through the radio button instead of switching the boxes itself, which keeps button and
    // panel in step. If it is already checked, no signal is emitted and nothing changes.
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
