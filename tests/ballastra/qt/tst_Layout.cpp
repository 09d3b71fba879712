// The windows' layout as shown, run at a scale factor of 1 and of 2: fixed sizes, every control within its
// window, no caption cut off or covered, long weights shown in full.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QTest>

#include "ballastra/qt/About.h"
#include "ballastra/qt/MainForm.h"
#include "ballastra/qt/StartScreen.h"
#include "ballastra/qt/WeightS.h"
#include "ballastra/qt/controls/Gauge.h"
#include "ballastra/qt/controls/Image.h"
#include "ballastra/qt/controls/Label.h"
#include "ballastra/qt/controls/SpinEdit.h"
#include "ballastra/qt/controls/Timer.h"
#include "tests/ballastra/qt/Program.h"

namespace {

QString Name(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// Every widget shown in `window`, with the window itself first.
QList<QWidget*> Shown(QWidget* window)
{
    QList<QWidget*> shown{window};
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->isVisibleTo(window) && !child->isWindow())
            shown << child;
    return shown;
}

// The room a caption needs: a radio button's size hint, a push button's caption with a little margin, a
// label's text or picture.
int NeededWidth(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) + 12;
    if (const auto* display = qobject_cast<const controls::TLabel*>(widget))
        return int(QFontMetricsF(display->FittedFont()).horizontalAdvance(display->text()) + 0.999);
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->pixmap().isNull() ? int(QFontMetricsF(label->font()).horizontalAdvance(label->text()) + 0.999)
                                        : label->pixmap().deviceIndependentSize().toSize().width();
    if (qobject_cast<const QRadioButton*>(widget))
        return widget->sizeHint().width();
    return 0;
}

int RoomFor(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->contentsRect().width();
    return widget->width();
}

}  // namespace

class Layout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void windowsHaveTheirFixedSizes_data();
    void windowsHaveTheirFixedSizes();
    void controlsStayWithinTheirWindows_data();
    void controlsStayWithinTheirWindows();
    void radioCaptionsStandClearOfTheBevel();
    void groupCaptionsStandOnTheirFrames();
    void longWeightsShowInFull();
    void picturesAreDrawnForTheScreen_data();
    void picturesAreDrawnForTheScreen();

private:
    std::unique_ptr<Program> program_;
};

void Layout::initTestCase()
{
    program_ = std::make_unique<Program>(SampleFolder());
    program_->Start();
}

void Layout::cleanupTestCase()
{
    program_.reset();
}

void Layout::windowsHaveTheirFixedSizes_data()
{
    QTest::addColumn<QWidget*>("window");
    QTest::addColumn<QSize>("size");
    QTest::newRow("main window") << static_cast<QWidget*>(Form1) << QSize(417, 398);
    QTest::newRow("start screen") << static_cast<QWidget*>(Form2) << QSize(462, 321);
    QTest::newRow("About window") << static_cast<QWidget*>(Form3) << QSize(339, 184);
    QTest::newRow("weight settings") << static_cast<QWidget*>(Form5) << QSize(331, 200);
}

void Layout::windowsHaveTheirFixedSizes()
{
    QFETCH(QWidget*, window);
    QFETCH(QSize, size);
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
    QCOMPARE(window->size(), size);
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

void Layout::controlsStayWithinTheirWindows_data()
{
    QTest::addColumn<QWidget*>("window");
    QTest::addColumn<QString>("panel");  // for the main window: which load panel is shown
    QTest::newRow("main window, passengers") << static_cast<QWidget*>(Form1) << "passengers";
    QTest::newRow("main window, fuel") << static_cast<QWidget*>(Form1) << "fuel";
    QTest::newRow("start screen") << static_cast<QWidget*>(Form2) << "";
    QTest::newRow("About window") << static_cast<QWidget*>(Form3) << "";
    QTest::newRow("weight settings") << static_cast<QWidget*>(Form5) << "";
}

void Layout::controlsStayWithinTheirWindows()
{
    QFETCH(QWidget*, window);
    QFETCH(QString, panel);
    Form1->RadioButton2->setChecked(panel == QLatin1String("fuel"));
    Form1->RadioButton1->setChecked(panel != QLatin1String("fuel"));
    Form5->Button3->click();  // the standard limits, whose displays are the longest texts as designed
    // Shown, so that every layout has placed its widgets; the start screen without its timer.
    Form2->Timer1->setInterval(0);
    const bool wasShown = window->isVisible();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (QWidget* widget : Shown(window)) {
        if (widget == window)
            continue;
        const QRect within = widget->parentWidget()->rect();
        QVERIFY2(within.contains(widget->geometry()), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 leaves %6")
                                                                     .arg(Name(widget))
                                                                     .arg(widget->x())
                                                                     .arg(widget->y())
                                                                     .arg(widget->width())
                                                                     .arg(widget->height())
                                                                     .arg(Name(widget->parentWidget()))));
        QVERIFY2(NeededWidth(widget) <= RoomFor(widget), qPrintable(QStringLiteral("%1 needs %2 pixels, has %3")
                                                                        .arg(Name(widget))
                                                                        .arg(NeededWidth(widget))
                                                                        .arg(RoomFor(widget))));
    }
    if (!wasShown)
        window->hide();
}

void Layout::radioCaptionsStandClearOfTheBevel()
{
    for (const QRadioButton* radio : {Form1->RadioButton1, Form1->RadioButton2}) {
        QVERIFY(radio->sizeHint().width() <= radio->width());
        QVERIFY2(radio->geometry().right() < Form1->Bevel1->x(), qPrintable(radio->objectName()));
    }
    QVERIFY(Form1->Bevel1->geometry().right() < Form1->Label3->x());
    QVERIFY(Form1->Label3->geometry().right() < Form1->Label5->x());
    QVERIFY(Form1->Label5->geometry().right() < Form1->Panel2->contentsRect().right());
}

void Layout::groupCaptionsStandOnTheirFrames()
{
    // As the Windows program draws a group: the frame's top line runs through the caption, which stands a
    // little in from the frame's left edge, not above the frame at the far left.
    for (const QGroupBox* box : {Form1->GroupBox1, Form1->GroupBox2}) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect frame = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
        const QRect caption = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const QString where = QStringLiteral("%1: caption at %2,%3 %4x%5, frame from %6,%7")
                                  .arg(box->title())
                                  .arg(caption.x())
                                  .arg(caption.y())
                                  .arg(caption.width())
                                  .arg(caption.height())
                                  .arg(frame.x())
                                  .arg(frame.y());
        QVERIFY2(caption.top() < frame.top() && frame.top() < caption.bottom(), qPrintable(where));
        QVERIFY2(caption.left() >= frame.left() + 4, qPrintable(where));
        QVERIFY2(caption.width() >= box->fontMetrics().horizontalAdvance(box->title()), qPrintable(where));
    }
}

void Layout::longWeightsShowInFull()
{
    // A five-digit seat count, the most the field takes by typing: its weight has eight digits.
    Form5->SpinEdit4->setValue(99999);
    QCOMPARE(Form5->Label9->text(), QStringLiteral("16999830 lbs=7709673 kg"));
    QVERIFY(NeededWidth(Form5->Label9) <= RoomFor(Form5->Label9));
    QVERIFY(Form5->Label9->geometry().right() < Form5->width() - 4);
    // The designed texts keep the designed font.
    Form5->SpinEdit4->setValue(67);
    QCOMPARE(Form5->Label9->FittedFont(), Form5->Label9->font());

    // The main window's displays hold any three-digit passenger count in full, in their own font.
    Form1->State.MaxPassengers = 999;
    Form1->State.Passengers = 999;
    Form1->ApplyLoadState();
    QCOMPARE(Form1->Label5->text(), QStringLiteral("169830 lbs = 77020 kg"));
    for (const controls::TLabel* display : {Form1->Label5, Form1->Label6})
        QCOMPARE(display->FittedFont(), display->font());
}

void Layout::picturesAreDrawnForTheScreen_data()
{
    QTest::addColumn<QLabel*>("image");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("banner") << static_cast<QLabel*>(Form1->Image3) << "banner" << QSize(415, 55);
    QTest::newRow("cabin") << static_cast<QLabel*>(Form1->Image1) << "cabin" << QSize(367, 111);
    QTest::newRow("wing") << static_cast<QLabel*>(Form1->Image2) << "wing" << QSize(367, 111);
    QTest::newRow("start screen") << static_cast<QLabel*>(Form2->Image1) << "startscreen" << QSize(462, 321);
    QTest::newRow("logo") << static_cast<QLabel*>(Form3->Image1) << "logo" << QSize(103, 84);
}

void Layout::picturesAreDrawnForTheScreen()
{
    QFETCH(QLabel*, image);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    // A picture is there once its window, and its panel, are shown; the fuel panel's wing then too.
    Form1->RadioButton2->setChecked(image == Form1->Image2);
    Form1->RadioButton1->setChecked(image != Form1->Image2);
    QWidget* window = image->window();
    const bool wasShown = window->isVisible();
    Form2->Timer1->setInterval(0);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(image->isVisible());
    // The screen's ratio, 1 or 2 here: the picture shown is the one drawn for it, pixel for pixel, at the
    // designed size; not a picture drawn for another ratio and enlarged.
    const qreal ratio = image->devicePixelRatioF();
    QCOMPARE(ratio,
             qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0);
    const QPixmap shown = image->pixmap();
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.deviceIndependentSize().toSize(), size);
    const QString file = ratio == 1 ? QStringLiteral(BALLASTRA_PICTURE_DIR "/%1.png").arg(name)
                                    : QStringLiteral(BALLASTRA_PICTURE_DIR "/%1@%2x.png").arg(name).arg(int(ratio));
    // Black is see-through in the panel pictures; without alpha both read black there.
    const QImage drawn = QImage(file).convertToFormat(QImage::Format_RGB32);
    const QImage pixels = shown.toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(pixels.convertToFormat(QImage::Format_RGB32), drawn);
    // There, and only there: the gauge beneath shows through its window and nowhere else. The picture
    // stands centred in its control, and what it lets through lies over the gauge.
    const bool seeThrough = name == QLatin1String("cabin") || name == QLatin1String("wing");
    const QWidget* gauge = image == Form1->Image1 ? static_cast<QWidget*>(Form1->Gauge1)
                                                  : static_cast<QWidget*>(Form1->Gauge2);
    const QRect content = image->contentsRect().translated(image->pos());
    const QPoint origin = content.topLeft() + QPoint(content.width() - size.width(), content.height() - size.height()) / 2;
    int transparent = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const bool black = drawn.pixel(x, y) == qRgb(0, 0, 0);
            if (seeThrough && black != (qAlpha(pixels.pixel(x, y)) == 0))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) alpha %3").arg(x).arg(y).arg(qAlpha(pixels.pixel(x, y)))));
            const QPoint beneath = origin + QPoint(int(x / ratio), int(y / ratio));
            if (seeThrough && black && !gauge->geometry().contains(beneath))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) shows beside the gauge").arg(x).arg(y)));
            transparent += qAlpha(pixels.pixel(x, y)) == 0;
        }
    if (seeThrough)
        QVERIFY(transparent > 0);
    else if (name != QLatin1String("logo"))
        QCOMPARE(transparent, 0);
    if (!wasShown)
        window->hide();
}

QTEST_MAIN(Layout)
#include "tst_Layout.moc"
