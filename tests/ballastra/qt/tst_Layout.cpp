// The windows' layout as shown, run at a scale factor of 1 and of 2: fixed sizes, every control within its
// window, no caption cut off or covered, long weights shown in full.

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <string_view>

#include "ballastra/qt/About.h"
#include "ballastra/qt/MainForm.h"
#include "ballastra/qt/StartScreen.h"
#include "ballastra/qt/WeightS.h"
#include "ballastra/qt/controls/Gauge.h"
#include "ballastra/qt/controls/Image.h"
#include "ballastra/qt/controls/Label.h"
#include "ballastra/qt/controls/SpinEdit.h"
#include "ballastra/qt/controls/Timer.h"
#include "tests/ballastra/cases/Layout.h"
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

QWidget* FormNamed(std::string_view name)
{
    for (QWidget* form : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2), static_cast<QWidget*>(Form3),
                          static_cast<QWidget*>(Form5)})
        if (form->objectName() == QLatin1String(name.data(), qsizetype(name.size())))
            return form;
    return nullptr;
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
    RowPerCase(cases::kWindowSizes);
}

void Layout::windowsHaveTheirFixedSizes()
{
    const auto& c = CaseOfRow(cases::kWindowSizes);
    QWidget* window = FormNamed(c.form);
    const QSize size(c.width, c.height);
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
    QCOMPARE(window->size(), size);
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->windowTitle(), QString::fromUtf8(c.caption));
}

void Layout::controlsStayWithinTheirWindows_data()
{
    RowPerCase(cases::kLaidOutWindows);
}

void Layout::controlsStayWithinTheirWindows()
{
    const auto& c = CaseOfRow(cases::kLaidOutWindows);
    QWidget* window = FormNamed(c.form);
    Form1->RadioButton2->setChecked(c.fuelPanel);
    Form1->RadioButton1->setChecked(!c.fuelPanel);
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
    for (const cases::LongWeight& c : cases::kLongWeights) {
        CaseTrace trace(c.name);
        const bool mainWindow = std::string_view(c.form) == "Form1";
        if (mainWindow) {
            // The main window's displays hold any passenger count its limit allows.
            Form1->State.MaxPassengers = c.value;
            Form1->State.Passengers = c.value;
            Form1->ApplyLoadState();
        } else {
            FormNamed(c.form)->findChild<controls::TSpinEdit*>(QString::fromUtf8(c.field))->setValue(c.value);
        }
        const auto* display = FormNamed(c.form)->findChild<controls::TLabel*>(QString::fromUtf8(c.display));
        QCOMPARE(display->text(), QString::fromUtf8(c.text));
        QVERIFY(NeededWidth(display) <= RoomFor(display));
        QVERIFY(display->geometry().right() < display->parentWidget()->width() - 4);
        if (c.font == cases::Font::Designed)
            QCOMPARE(display->FittedFont(), display->font());
        if (c.font == cases::Font::Smaller)
            QVERIFY(QFontInfo(display->FittedFont()).pixelSize() < QFontInfo(display->font()).pixelSize());
        // The other display of the main window keeps its own font.
        if (mainWindow)
            QCOMPARE(Form1->Label6->FittedFont(), Form1->Label6->font());
    }
}

void Layout::picturesAreDrawnForTheScreen_data()
{
    RowPerCase(cases::kPictures);
}

void Layout::picturesAreDrawnForTheScreen()
{
    const auto& c = CaseOfRow(cases::kPictures);
    auto* image = FormNamed(c.form)->findChild<QLabel*>(QString::fromUtf8(c.image));
    const QString name = QString::fromUtf8(c.file);
    const QSize size(c.width, c.height);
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
    const QWidget* gauge =
        image == Form1->Image1 ? static_cast<QWidget*>(Form1->Gauge1) : static_cast<QWidget*>(Form1->Gauge2);
    const QRect content = image->contentsRect().translated(image->pos());
    const QPoint origin =
        content.topLeft() + QPoint(content.width() - size.width(), content.height() - size.height()) / 2;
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
