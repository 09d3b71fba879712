#include "ballastra/qt/FormStyle.h"

#include "ballastra/art/PictureResources.h"

#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

void UseDesignedFont(QWidget* window)
{
    window->setFont(DesignedFont(core::design::kDesignedFont));
}

namespace {

// The families asked for, in order, without those not installed: for a missing family Qt first searches
// all fonts for stand-ins (fontconfig's sorted list, a few milliseconds at start-up) before it tries the
// next family.
QStringList Installed(const QStringList& families)
{
    static const QStringList installed = QFontDatabase::families();
    QStringList found;
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive))
            found.append(family);
    return found.isEmpty() ? families : found;
}

}  // namespace

QFont DesignedFont(const core::design::Font& design)
{
    // Liberation Sans has the metrics the layout was designed with where the original font is missing.
    QFont font;
    font.setFamilies(
        Installed({QString::fromUtf8(design.family), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(design.pixelSize);
    font.setBold(design.bold);
    return font;
}

QRect ToQRect(const core::design::Rect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

QColor ToQColor(const core::design::Colour& colour)
{
    return {colour.red, colour.green, colour.blue};
}

QKeySequence ToKeySequence(core::design::ShortCut shortCut)
{
    using namespace core::design;
    const int vk = ShortCutKey(shortCut);
    int key = 0;
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        key = vk;  // Qt's codes for letters and digits are the same
    else if (vk >= kF1 && vk < kF1 + 24)
        key = Qt::Key_F1 + (vk - kF1);
    if (key == 0)
        return {};
    return QKeySequence(ShortCutHasCtrl(shortCut) ? (Qt::CTRL | Qt::Key(key)) : QKeyCombination(Qt::Key(key)));
}

void UseFramedGroupLook(QGroupBox* box)
{
    // Other styles (Fusion, where no desktop style is set) put the caption above the frame at its left
    // edge. One style object serves every box and lives as long as the application.
    static QPointer<QStyle> framed;
    if (!framed) {
        framed = QStyleFactory::create(QStringLiteral("Windows"));
        if (!framed)
            return;
        framed->setParent(QCoreApplication::instance());
    }
    box->setStyle(framed);
}

Qt::WindowFlags FixedDialogFrame()
{
    return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

controls::TImage::Loader Drawn(core::design::Picture picture)
{
    return [picture](qreal devicePixelRatio) {
        return BallastraPicture(QString::fromLatin1(core::design::PictureName(picture)), devicePixelRatio);
    };
}
