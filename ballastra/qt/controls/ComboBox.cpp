#include "ballastra/qt/controls/ComboBox.h"

#include <QLineEdit>

namespace controls {

TComboBox::TComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Typing gives exactly what was typed: no inline completion from the entries. Leaving the box
    // is no choice: Qt would select the entry the text names and report it as activated.
    setCompleter(nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);

    connect(this, &QComboBox::editTextChanged, this, &TComboBox::textChanged);
    connect(this, &QComboBox::activated, this, &TComboBox::activated);
}

// The user's ways of choosing an entry: the list, and the keys and wheel on the closed box.
// Each marks where a choice begins, just before Qt changes the text and emits activated.
void TComboBox::hidePopup()
{
    textChangesAtChoice_ = textChanges_;
    QComboBox::hidePopup();
}

void TComboBox::keyPressEvent(QKeyEvent* event)
{
    textChangesAtChoice_ = textChanges_;
    QComboBox::keyPressEvent(event);
}

void TComboBox::wheelEvent(QWheelEvent* event)
{
    textChangesAtChoice_ = textChanges_;
    QComboBox::wheelEvent(event);
}

void TComboBox::textChanged()
{
    ++textChanges_;
    emit changed();
}

void TComboBox::activated()
{
    if (textChanges_ == textChangesAtChoice_)
        emit changed();
}

}  // namespace controls
