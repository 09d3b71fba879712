/*
 * Shows a frameless picture that closes after a set time, or sooner on a click or key press.
 * showEvent centres it and calls FormShow, which starts the timer. The timeout, the mouse and the
 * keyboard each lead to close, and the finished signal then runs FormClose, which stops the timer.
 */
#include "ballastra/StartScreen.h"

#include <QLabel>
#include <QShowEvent>
#include <QTimer>

#include "ballastra/FormStyle.h"
#include "ballastra/controls/Timer.h"
#include "ballastra/core/Texts.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QString::fromUtf8(core::kStartScreenCaption));
    setFixedSize(462, 321);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 462, 321);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(PictureFor(this, QStringLiteral("startscreen")));
    Image1->setCursor(Qt::WaitCursor);

    Timer1 = new controls::TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Replaced by TForm1::ReadConfiguration before the main window runs this dialog.
    Timer1->setInterval(2000);

    connect(Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);
    connect(this, &QDialog::finished, this, &TForm2::FormClose);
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
    // Matters when a click or key closes the screen early: the timer would otherwise still fire
    // afterwards.
    Timer1->stop();
}
