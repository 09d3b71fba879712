// gaugebench's window on the kit's modules, driven in-process.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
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
    for (TokenControl* control : window.TokenControls())
        if (control->Token() == token)
            return control;
    return nullptr;
}

// A mouse event on the view at background pixel (x, y), the view enlarged `zoom` times.
void Mouse(gaugebench::GaugeView* view, QEvent::Type type, int x, int y, Qt::MouseButtons buttons)
{
    const int zoom = view->Zoom();
    const QPointF at(x * zoom + zoom / 2.0, y * zoom + zoom / 2.0);
    QMouseEvent event(type, at, view->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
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
    Control(window, 307)->findChild<QDoubleSpinBox*>()->setValue(1);
    EXPECT_EQ(window.Drawn().pixel(50, 15), qRgb(64, 255, 64));
    Control(window, 307)->findChild<QDoubleSpinBox*>()->setValue(0);
    EXPECT_EQ(window.Drawn(), dark);
}

TEST(BenchWindow, ClicksAndDragsRunTheMouseCallbacksAndLogTheirKeyEvents)
{
    BenchWindow window;
    ASSERT_TRUE(window.OpenModule(QString::fromStdString(KitModule("levbank.gau"))));
    gaugebench::GaugeView* view = window.View();
    Mouse(view, QEvent::MouseButtonPress, 440, 125, Qt::LeftButton);
    Mouse(view, QEvent::MouseMove, 445, 175, Qt::LeftButton);
    Mouse(view, QEvent::MouseMove, 300, -10, Qt::LeftButton);  // off the lever, still held: it follows
    Mouse(view, QEvent::MouseButtonRelease, 300, -10, Qt::NoButton);
    Mouse(view, QEvent::MouseMove, 445, 175, Qt::NoButton);  // moves without the button send nothing
    EXPECT_EQ(window.KeyEventLog()->toPlainText(), "65820 8224\n65820 4960\n65820 16384");
}

TEST(BenchWindow, AModuleThatCannotBeLoadedOrFaultsIsReportedInTheWindow)
{
    QTemporaryDir dir;
    BenchWindow window;
    ASSERT_TRUE(window.OpenModule(QString::fromStdString(KitModule("levbank.gau"))));
    EXPECT_FALSE(window.OpenModule(dir.filePath("missing.gau")));
    EXPECT_FALSE(window.ErrorLabel()->isHidden());
    EXPECT_TRUE(window.ErrorLabel()->text().contains("cannot read the file"));
    EXPECT_EQ(window.GaugeList()->count(), 0);
    EXPECT_TRUE(window.TokenControls().empty());

    EXPECT_FALSE(window.OpenModule(QString::fromStdString(RogueModule("strayentry.gau"))));
    EXPECT_TRUE(
        window.ErrorLabel()->text().contains("The module faulted and was closed: the module called host entry 31"));

    EXPECT_TRUE(window.OpenModule(QString::fromStdString(KitModule("hydpress.gau"))));
    EXPECT_TRUE(window.ErrorLabel()->isHidden());
}

}  // namespace
}  // namespace gaugebench_test
