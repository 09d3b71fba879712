#pragma once

#include <QComboBox>

namespace controls {

// An editable drop-down list whose entries are fixed (typed texts are never added to it, nor
// completed from it). The box's text is what the reactions read.
class TComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TComboBox(QWidget* parent = nullptr);

    void hidePopup() override;

signals:
    // The reaction hook: once per change of the text, by typing, by choosing an entry or by
    // setEditText(); and also when the user chooses the entry the box already shows.
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void textChanged();
    void activated();

    // Text changes so far, and their number when the user last began a choice: a choice that
    // changed no text still gets its changed().
    unsigned textChanges_ = 0;
    unsigned textChangesAtChoice_ = 0;
};

}  // namespace controls
