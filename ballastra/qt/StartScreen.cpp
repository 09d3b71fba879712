#include "ballastra/qt/StartScreen.h"

#include <QShowEvent>
#include <QTimer>

#include "ballastra/qt/FormStyle.h"
#include "ballastra/qt/controls/Image.h"
#include "ballastra/qt/controls/Timer.h"
#include "ballastra/core/Texts.h"
#include "ballastra/core/design/StartScreenDesign.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QString::fromUtf8(core::kStartScreenCaption));
    const core::design::Size size = core::design::startscreen::kClientSize;
    setFixedSize(size.width, size.height);

    Image1 = new controls::TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, size.width, size.height);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->SetPicture(Drawn(core::design::Picture::StartScreen));
    Image1->setCursor(Qt::WaitCursor);

    Timer1 = new controls::TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(core::design::startscreen::kTimer1Interval);

    connect(Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);
    connect(this, &QDialog::finished, this, &TForm2::FormClose);
    // Closed, the start screen gives back its platform window and the memory it was drawn in before the
    // main window is drawn; the window itself and its controls stay. Queued, so that the closing has ended.
    connect(this, &QDialog::finished, this, &TForm2::ReleaseWindow, Qt::QueuedConnection);
}

void TForm2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    CentreOnScreen(this);
    FormShow();
}

void TForm2::mousePressEvent(QMouseEvent*)
{
    close();
}

void TForm2::keyPressEvent(QKeyEvent*)
{
    close();
}

void TForm2::FormShow()
{
    // A display time of 0 runs no timer: the screen stays until it is clicked away.
    if (Timer1->interval() > 0)
        Timer1->start();
}

void TForm2::Timer1Timer()
{
    close();
}

void TForm2::FormClose()
{
    Timer1->stop();
}

void TForm2::ReleaseWindow()
{
    if (!isVisible())
        destroy();
}
