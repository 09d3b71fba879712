/*
 * Runs the program's modal boxes and its beep. The free functions do the work, and MessageBoxes
 * forwards the core rules' std::string calls to them with its owner window. The two boxes with a
 * single OK button share RunOkBox, while Confirm builds its own and turns Qt's result into an
 * Answer.
 */
#include "ballastra/qt/controls/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ballastra/core/ControlRules.h"
#include "ballastra/core/Texts.h"

namespace controls {

namespace {

// Shared by the whole program: a replacement stays in force until SetBeepSound is called again.
BeepSound beepSound = &QApplication::beep;

// One OK button labelled as the program's boxes have it.
void RunOkBox(QWidget* owner, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    // Sets the label outright, so a translation loaded into Qt does not change it.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

}  // namespace

Answer Confirm(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(core::kConfirmTitle), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, owner);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Yes"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancel"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

void ShowMessage(QWidget* owner, const QString& text)
{
    RunOkBox(owner, QMessageBox::NoIcon, text);
}

void ShowException(const std::exception& e)
{
    // A modal window blocks the others, so it comes first as owner. With neither window the owner
    // is null and the box stands alone.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    RunOkBox(owner, QMessageBox::Critical, QString::fromStdString(core::ErrorReportText(e.what())));
}

void Beep()
{
    beepSound();
}

BeepSound SetBeepSound(BeepSound sound)
{
    return std::exchange(beepSound, sound);
}

MessageBoxes::MessageBoxes(QWidget* owner)
    : owner_(owner)
{}

Answer MessageBoxes::Confirm(const std::string& question)
{
    // The qualifier is needed: inside the class, plain Confirm finds the member, which hides the
    // free function.
    return controls::Confirm(owner_, QString::fromStdString(question));
}

void MessageBoxes::ShowMessage(const std::string& text)
{
    controls::ShowMessage(owner_, QString::fromStdString(text));
}

void MessageBoxes::Beep()
{
    controls::Beep();
}

QString ApplicationTitle()
{
    return QGuiApplication::applicationDisplayName();
}

}  // namespace controls
