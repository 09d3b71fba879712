// gaugebench's window on the kit's modules, driven in-process.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>

#include "gaugebench/BenchWindow.h"
#include "gaugebench/GaugeView.h"
#include "gaugebench/TokenControl.h"
#include "tests/gaugebench/BenchFixture.h"

namespace gaugebench_test {
namespace {

using gaugebench::BenchWindow;
using gaugebench::TokenControl;

TokenControl* Control(const BenchWindow& window, uint32_t token)
{
    // Returns null when the gauge has no control for the token. Most callers use the result
    // unchecked, so they must ask only for tokens that the opened module reads.
    for (TokenControl* control : window.TokenControls())
        if (control->Token() == token)
            return control;
    return nullptr;
}

// A mouse event on the view at background pixel (x, y), the view enlarged `zoom` times.
void Mouse(gaugebench::GaugeView* view, QEvent::Type type, int x, int y, Qt::MouseButtons buttons)
{
    const int zoom = view->Zoom();
    // Aims at the middle of the enlarged pixel, so rounding cannot land on a neighbour: at zoom 3,
    // background pixel (50, 10) becomes (151.5, 31.5).
    const QPointF at(x * zoom + zoom / 2.0, y * zoom + zoom / 2.0);
    // Qt tells the button that changed from the buttons held down. A move changes none, so it
    // carries NoButton, and `buttons` alone says whether it is a drag.
    QMouseEvent event(type, at, view->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    // sendEvent delivers before it returns, so the event may live on the stack and callers can
    // check the window straight away.
    QCoreApplication::sendEvent(view, &event);
}

TEST(BenchWindow, ShowsTheModulesGaugeWithAControlForEachToken)
{
    BenchWindow window;
    ASSERT_TRUE(window.OpenModule(QString::fromStdString(KitModule("levbank.gau"))));
    ASSERT_EQ(window.GaugeList()->count(), 1);
    EXPECT_EQ(window.GaugeList()->item(0)->text(), "levbank");
    EXPECT_EQ(window.Drawn().size(), QSize(600, 251));
    EXPECT_EQ(window.TokenControls().size(), 12u);
    // Zoom enlarges only the view, 3 x 600 by 3 x 251. Drawn() was checked above at the gauge's
    // own size.
    window.ZoomBox()->setValue(3);
    EXPECT_EQ(window.View()->size(), QSize(1800, 753));
}

TEST(BenchWindow, TokenRangesComeFromTheGaugesTables)
{
    struct Case {
        const char* module;
        uint32_t token;
        double low, high;
    };
    // The tempdial limits follow from its unit: the value times 256 is degrees Celsius, so times
    // 460.8, plus 32, it is Fahrenheit. -131 / 460.8 therefore shows as -99 and 967 / 460.8 as
    // 999.
    const Case cases[] = {
        {"levbank.gau", 128, 0, 16384},                    // the knob's travel within its drag area
        {"levbank.gau", 234, 0, 16384},                    // (the fourth propeller's area starts a pixel right)
        {"hydpress.gau", 150, 0, 20480},                   // the angle table
        {"flipbar.gau", 307, 0, 1},                        // the lamp's two pictures
        {"tempdial.dll", 350, -131 / 460.8, 967 / 460.8},  // the readout's clamp, in degrees F: 335 is 0
        {"tempdial.dll", 335, 0, 1},                       // no table: a switch
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.module) + " token " + std::to_string(c.token));
        BenchWindow window;
        ASSERT_TRUE(window.OpenModule(QString::fromStdString(KitModule(c.module))));
        TokenControl* control = Control(window, c.token);
        ASSERT_NE(control, nullptr);
        // The range is read from the tooltip, after its first ": ", as "LOW to HIGH". Changing
        // that wording breaks this test even if the range stays right.
        const QStringList range = control->toolTip().section(": ", 1).split(" to ");
        ASSERT_EQ(range.size(), 2);
        EXPECT_NEAR(range[0].toDouble(), c.low, 1e-4);
        EXPECT_NEAR(range[1].toDouble(), c.high, 1e-4);
    }
}

TEST(BenchWindow, ATokenControlRedrawsTheGauge)
{
    BenchWindow window;
    ASSERT_TRUE(window.OpenModule(QString::fromStdString(KitModule("flipbar.gau"))));
    const QImage dark = window.Drawn();
    // The spin box's change signal has to redraw the gauge within this call, because the next line
    // reads the picture. Pixel (50, 15) lies inside the lamp's picture, 27 x 6 pixels at (47, 13).
    Control(window, 307)->findChild<QDoubleSpinBox*>()->setValue(1);
    EXPECT_EQ(window.Drawn().pixel(50, 15), qRgb(64, 255, 64));
    Control(window, 307)->findChild<QDoubleSpinBox*>()->setValue(0);
    // Comparing the whole picture shows that switching off leaves nothing of the lit lamp behind.
    EXPECT_EQ(window.Drawn(), dark);
}

TEST(BenchWindow, ClicksAndDragsRunTheMouseCallbacksAndLogTheirKeyEvents)
{
    BenchWindow window;
    ASSERT_TRUE(window.OpenModule(QString::fromStdString(KitModule("levbank.gau"))));
    gaugebench::GaugeView* view = window.View();
    // The values expected below match 16384 * (251 - y) / 251 with the fraction dropped, 251 being
    // the gauge's height: y = 125 gives 8224 and y = 175 gives 4960. At y = -10 this would be
    // 17036, but the event carries 16384.
    Mouse(view, QEvent::MouseButtonPress, 440, 125, Qt::LeftButton);
    Mouse(view, QEvent::MouseMove, 445, 175, Qt::LeftButton);
    Mouse(view, QEvent::MouseMove, 300, -10, Qt::LeftButton);  // off the lever, still held: it follows
    Mouse(view, QEvent::MouseButtonRelease, 300, -10, Qt::NoButton);
    Mouse(view, QEvent::MouseMove, 445, 175, Qt::NoButton);  // moves without the button send nothing
    // One line per key event, as id and value. The press and the two moves with the button held
    // make three; the release and the move after it add none.
    EXPECT_EQ(window.KeyEventLog()->toPlainText(), "65820 8224\n65820 4960\n65820 16384");
    EXPECT_EQ(Control(window, 128)->value(), 16384);

    // A lever stays within its travel: held below the quadrant, it sends less than 0 and stays at 0.
    const QImage closed = StartedGauge(KitModule("levbank.gau")).Draw();
    // The log still holds the three earlier lines, so only its end is compared.
    Mouse(view, QEvent::MouseButtonPress, 440, 125, Qt::LeftButton);
    Mouse(view, QEvent::MouseMove, 440, 300, Qt::LeftButton);
    // The log shows the value as sent, 16384 * (251 - 300) / 251 = -3198, while the variable below
    // is held at 0. The two differ on purpose.
    EXPECT_TRUE(window.KeyEventLog()->toPlainText().endsWith("65820 8224\n65820 -3198"));
    EXPECT_EQ(Control(window, 128)->value(), 0);
    EXPECT_EQ(window.Drawn(), closed);
}

// Each lever dragged in the window moves, with its variable, as the value its key event carries.
TEST(BenchWindow, DraggingEachLeverMovesItAndItsVariable)
{
    for (const bool apply : {true, false}) {
        SCOPED_TRACE(apply ? "key events applied" : "key events only logged");
        BenchWindow window;
        ASSERT_TRUE(window.OpenModule(QString::fromStdString(KitModule("levbank.gau"))));
        window.ApplyKeyEventsBox()->setChecked(apply);
        // A second gauge whose variables are set directly, without the mouse. It lives outside the
        // lever loop because moved levers stay moved in the window, so both pictures build up the
        // same way.
        StartedGauge expected(KitModule("levbank.gau"));
        const QImage untouched = window.Drawn();
        const std::vector<Lever> levers = LevbankLevers();
        EXPECT_EQ(levers.size(), 12u);
        for (const auto& [token, x] : levers) {
            SCOPED_TRACE("token " + std::to_string(token));
            // With the log emptied, the two lines expected below can only come from this lever's
            // press and move.
            window.KeyEventLog()->clear();
            Mouse(window.View(), QEvent::MouseButtonPress, x, 200, Qt::LeftButton);
            Mouse(window.View(), QEvent::MouseMove, x, 60, Qt::LeftButton);
            Mouse(window.View(), QEvent::MouseButtonRelease, x, 60, Qt::NoButton);
            const QStringList sent = window.KeyEventLog()->toPlainText().split('\n');
            ASSERT_EQ(sent.size(), 2);
            const double value = sent[1].section(' ', 1).toDouble();
            // Each drag ends at y = 60, and 16384 * (251 - 60) / 251 is 12467 with the fraction
            // dropped.
            EXPECT_EQ(value, 12467);
            EXPECT_EQ(Control(window, token)->value(), apply ? value : 0.0);
            if (apply)
                expected.gauge->SetToken(token, value);
            // With events only logged, `expected` is never changed, so this also checks that the
            // window's picture stays as it was.
            EXPECT_EQ(window.Drawn(), expected.Draw());
        }
        EXPECT_EQ(window.Drawn() == untouched, !apply);
    }
}

TEST(BenchWindow, ClicksOnFuelSwitchTheLamp)
{
    BenchWindow window;
    ASSERT_TRUE(window.OpenModule(QString::fromStdString(KitModule("flipbar.gau"))));
    const QRgb lit = qRgb(64, 255, 64);
    // One window serves all three clicks, so each starts from the lamp state the last one left:
    // 65956 turns it on, 65955 off. If a click's event were not applied, the next would send the
    // same id again.
    for (const bool on : {true, false, true}) {
        Mouse(window.View(), QEvent::MouseButtonPress, 60, 10, Qt::LeftButton);
        Mouse(window.View(), QEvent::MouseButtonRelease, 60, 10, Qt::NoButton);
        EXPECT_EQ(window.Drawn().pixel(50, 15) == lit, on);
        EXPECT_EQ(Control(window, 307)->value(), on ? 1 : 0);
    }
    EXPECT_EQ(window.KeyEventLog()->toPlainText(), "65956 0\n65955 0\n65956 0");
}

TEST(BenchWindow, TokenControlsNameTheVariablesAndTheirUnits)
{
    struct Case {
        const char* module;
        uint32_t token;
        const char* name;
        const char* unit;
    };
    const Case cases[] = {
        {"levbank.gau", 128, "throttle, engine 1", "0 (bottom, CLOSE) to 16384 (top, OPEN)"},
        {"levbank.gau", 200, "mixture, engine 3", "0 (bottom, IDLE CUTOFF) to 16384 (top, RICH)"},
        {"tempdial.dll", 350, "outside air temperature", "x 256 = degrees Celsius"},
        {"flipbar.gau", 307, "fuel lamp", "0 off (dark), any other value on (lit)"},
        {"hydpress.gau", 150, "hydraulic pressure", "4096 per dial number, 0 to 20480"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.token));
        BenchWindow window;
        ASSERT_TRUE(window.OpenModule(QString::fromStdString(KitModule(c.module))));
        QStringList texts;
        // QStringList::contains compares whole texts, so a label must equal the expected string,
        // including the bold tags around the token number.
        for (const QLabel* label : Control(window, c.token)->findChildren<QLabel*>())
            texts << label->text();
        EXPECT_TRUE(texts.contains(QString("<b>%1</b> %2").arg(c.token).arg(c.name)))
            << texts.join(" | ").toStdString();
        EXPECT_TRUE(texts.contains(c.unit)) << texts.join(" | ").toStdString();
    }
}

TEST(BenchWindow, FittingZoomIsTheLargestAtWhichTheGaugeFits)
{
    struct Case {
        QSize gauge, room;
        int zoom;
    };
    // The cases sit at the edges. 600 x 251 needs 1200 pixels of width for zoom 2, so 1199 gives
    // 1. A room smaller than the gauge still gives 1. 79 x 24 would fit five times into 400 x 300,
    // but the limit passed is 4. 302 x 302 needs 906 both ways for zoom 3, so a height of 905
    // gives 2.
    const Case cases[] = {
        {{600, 251}, {1300, 600}, 2}, {{600, 251}, {1199, 900}, 1}, {{600, 251}, {500, 200}, 1},
        {{79, 24}, {400, 300}, 4},    {{302, 302}, {906, 905}, 2},  {{302, 302}, {906, 906}, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gaugebench::FittingZoom(c.gauge, c.room, 4), c.zoom)
            << c.gauge.width() << " x " << c.gauge.height() << " in " << c.room.width() << " x " << c.room.height();
}

TEST(BenchWindow, OpensEachGaugeAtAZoomThatFitsTheScreen)
{
    BenchWindow window;
    // The window is shown first so that its frame has a size to measure below. The same window
    // then opens each module in turn, so the zoom must be worked out anew on every opening.
    window.show();
    for (const char* module : {"levbank.gau", "flipbar.gau", "hydpress.gau"}) {
        SCOPED_TRACE(module);
        ASSERT_TRUE(window.OpenModule(QString::fromStdString(KitModule(module))));
        // The largest size the window's contents may take: the usable screen less the title bar
        // and borders, which are the difference between frame and window.
        const QSize screen =
            window.screen()->availableGeometry().size() - (window.frameGeometry().size() - window.size());
        const int zoom = window.ZoomBox()->value();
        const QSize gauge = window.Drawn().size();
        EXPECT_LE(window.width(), screen.width());
        EXPECT_LE(window.height(), screen.height());
        // The gauge fits beside the window's other parts, and would not at the next zoom.
        const QSize room = screen - (window.size() - window.View()->parentWidget()->size());
        // Zoom 1 is excused because nothing smaller exists, even if the gauge does not fit.
        EXPECT_TRUE(zoom == 1 || (gauge.width() * zoom <= room.width() && gauge.height() * zoom <= room.height()));
        // Zoom 4 is excused as the upper limit. Otherwise one step more must overflow the room in
        // at least one direction, or the zoom chosen was too small.
        EXPECT_TRUE(zoom == 4 || gauge.width() * (zoom + 1) > room.width()
                    || gauge.height() * (zoom + 1) > room.height())
            << zoom << " in " << room.width() << " x " << room.height();
    }
}

}  // namespace
}  // namespace gaugebench_test
