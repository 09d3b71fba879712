/*
 * Builds the About dialog at fixed positions and handles its two actions, closing it and opening
 * the home page. The constructor creates the controls as children of the dialog, which deletes
 * them with itself. The OK button's signal leads to Button1Click, while a click on the address
 * takes another path: eventFilter watches the label and calls Label6Click. TForm1 reaches the
 * dialog through Form3 and runs it modally.
 */
#include "ballastra/About.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "ballastra/FormStyle.h"
#include "ballastra/HelpCommands.h"
#include "ballastra/controls/Dialogs.h"
#include "ballastra/core/Texts.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent)
    : QDialog(parent, FixedDialogFrame())
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QString::fromUtf8(core::kAboutCaption));
    setFixedSize(339, 184);
    UseDesignedFont(this);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 16, 103, 84);
    Image1->setPixmap(PictureFor(this, QStringLiteral("logo")));

    Label1 = NewLabel(this, "Label1", QString::fromUtf8(core::kProgramName), 136, 8, 195, 30);
    QFont title(QStringLiteral("Serpentine"));
    title.setStyleHint(QFont::SansSerif);
    title.setPixelSize(24);
    title.setBold(true);
    Label1->setFont(title);
    Label2 = NewLabel(this, "Label2", QString::fromUtf8(core::kVersionLine), 136, 40, 195);
    Label3 = NewLabel(this, "Label3", QString::fromUtf8(core::kAircraftLine), 136, 56, 195);
    Label4 = NewLabel(this, "Label4", QString::fromUtf8(core::kSimulatorLine), 136, 72, 195);
    Label5 = NewLabel(this, "Label5", QString::fromUtf8(core::kLegalNotice), 136, 88, 195);
    Label7 = NewLabel(this, "Label7", QString::fromUtf8(core::kCreditLine), 136, 104, 195);
    Label6 = NewLabel(this, "Label6", QString::fromUtf8(core::kHomePageAddress), 136, 120, 195);
    // The copy keeps the inherited family and 11 pixel size, so only the underline changes.
    QFont link = Label6->font();
    link.setUnderline(true);
    Label6->setFont(link);
    QPalette blue = Label6->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label6->setPalette(blue);
    Label6->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so this dialog watches the label's events in eventFilter.
    Label6->installEventFilter(this);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel1->setGeometry(8, 136, 321, 2);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(256, 152, 75, 25);
    Button1->setDefault(true);

    connect(Button1, &QPushButton::clicked, this, controls::Guarded([this] { Button1Click(); }));
}

void TForm3::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // centring then would undo a move by the user.
    if (!event->spontaneous())
        CentreOnScreen(this);
}

bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the address is a press and a release of the left button over it.
    if (watched == Label6 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Qt sends the release to the label that took the press even when the pointer has left it,
        // so the position is tested: x = 200 lies outside the 195 pixels and opens nothing.
        if (mouse->button() == Qt::LeftButton && Label6->rect().contains(mouse->position().toPoint()))
            controls::Guarded([this] { Label6Click(); })();
        // Releases of other buttons, or outside the label, end here too.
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
