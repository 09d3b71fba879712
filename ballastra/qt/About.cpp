/*
 * Builds a fixed-size dialog from the texts and rectangles of the design constants, and handles
 * its two clicks. The button closes the dialog through its signal, while the address label is made
 * to act as a link through the event filter. Both handlers run inside controls::Guarded.
 */
#include "ballastra/qt/About.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "ballastra/qt/FormStyle.h"
#include "ballastra/qt/HelpCommands.h"
#include "ballastra/qt/controls/Dialogs.h"
#include "ballastra/qt/controls/Image.h"
#include "ballastra/core/Texts.h"
#include "ballastra/core/design/AboutDesign.h"

TForm3* Form3 = nullptr;

namespace about = core::design::about;

TForm3::TForm3(QWidget* parent)
    : QDialog(parent, FixedDialogFrame())
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QString::fromUtf8(core::kAboutCaption));
    setFixedSize(about::kClientSize.width, about::kClientSize.height);
    UseDesignedFont(this);

    // The dialog is the parent and so owns this widget; the member is a plain pointer that must
    // not be deleted separately.
    Image1 = new controls::TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(ToQRect(about::kImage1));
    Image1->SetPicture(Drawn(core::design::Picture::Logo));

    Label1 = NewLabel(this, "Label1", QString::fromUtf8(core::kProgramName), about::kLabel1);
    QFont title(QString::fromUtf8(about::kTitleFont.family));
    // The hint lets Qt pick another sans-serif face where the named family is not installed.
    title.setStyleHint(QFont::SansSerif);
    title.setPixelSize(about::kTitleFont.pixelSize);
    title.setBold(about::kTitleFont.bold);
    Label1->setFont(title);
    Label2 = NewLabel(this, "Label2", QString::fromUtf8(core::kVersionLine), about::kLabel2);
    Label3 = NewLabel(this, "Label3", QString::fromUtf8(core::kAircraftLine), about::kLabel3);
    Label4 = NewLabel(this, "Label4", QString::fromUtf8(core::kSimulatorLine), about::kLabel4);
    Label5 = NewLabel(this, "Label5", QString::fromUtf8(core::kLegalNotice), about::kLabel5);
    Label7 = NewLabel(this, "Label7", QString::fromUtf8(core::kCreditLine), about::kLabel7);
    Label6 = NewLabel(this, "Label6", QString::fromUtf8(core::kHomePageAddress), about::kLabel6);
    // The label's own font and palette are copied, changed and set back, so that only the
    // underline and the text colour differ.
    QFont link = Label6->font();
    link.setUnderline(true);
    Label6->setFont(link);
    QPalette blue = Label6->palette();
    blue.setColor(QPalette::WindowText, ToQColor(core::design::kBlue));
    Label6->setPalette(blue);
    Label6->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so the dialog watches its events and eventFilter finds the
    // clicks.
    Label6->installEventFilter(this);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel1->setGeometry(ToQRect(about::kBevel1));

    Button1 = new QPushButton(QString::fromUtf8(about::kButton1.text), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(ToQRect(about::kButton1.rect));
    Button1->setDefault(true);

    connect(Button1, &QPushButton::clicked, this, controls::Guarded([this] { Button1Click(); }));
}

void TForm3::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // centring then would move a window the user has placed.
    if (!event->spontaneous())
        CentreOnScreen(this);
}

bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the address is a press and a release of the left button over it.
    if (watched == Label6 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The label that got the press also gets the release, even with the pointer outside it, so
        // dragging off the address before letting go cancels the click.
        if (mouse->button() == Qt::LeftButton && Label6->rect().contains(mouse->position().toPoint()))
            controls::Guarded([this] { Label6Click(); })();
        // The release of any button over the label ends here, and the label itself does not see
        // it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm3::Button1Click()
{
    accept();
}

void TForm3::Label6Click()
{
    OpenHomePage();
}
