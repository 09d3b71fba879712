#pragma once

#include <QWidget>

#include "ballastra/core/Controls.h"

class QLineEdit;
class QToolButton;

namespace controls {

// A whole-number edit box with up/down buttons at its right. The text is the working value:
// the program and the user both change the text, and every real change of it emits changed().
// Typing is filtered by core::SpinEditAccepts, with a beep for a refused key; Enter is refused so
// too, except in a dialog with a default button, which Enter presses.
class TSpinEdit : public QWidget, public core::SpinEdit {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)

public:
    // Value 0, both limits 0, text "0", no length limit.
    explicit TSpinEdit(QWidget* parent = nullptr);

    // The text as a decimal number with an optional sign, one beyond int32 read as the nearest
    // int32 (core::SpinEditValue); any other text (empty, "-", "1.5") reads as minValue().
    // Never clamped to the limits.
    int value() const;
    // Clamps v to [minValue, maxValue] (when the two limits are equal any v is taken) and makes
    // its decimal form the text, through setText().
    void setValue(int v);

    QString text() const;
    // Emits changed() once when the text differs from the current one, else does nothing.
    // Never shortened to the length limit.
    void setText(const QString& text);

    int minValue() const;
    int maxValue() const;
    // Changing a limit never touches the text.
    void setMinValue(int v);
    void setMaxValue(int v);

    // Limits what the user types or pastes to n characters (0 or less: no limit). An edit that
    // would leave the text longer than n is refused unless it shortens the text, so a longer
    // text set by the program stays in full.
    void setMaxLength(int n);

    QLineEdit* editor() const;

    // The same, as the planner's rules use it.
    std::int32_t Value() const override { return value(); }
    void SetValue(std::int32_t v) override { setValue(v); }
    void SetMaxValue(std::int32_t v) override { setMaxValue(v); }

signals:
    // The reaction hook: once per real change of the text, by the user or by the program.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class LengthLimit;

    int Clamped(int v) const;
    void Step(int delta);
    bool RefusesKey(const QKeyEvent& key) const;

    QLineEdit* editor_;
    LengthLimit* limit_;
    int min_ = 0;
    int max_ = 0;
};

}  // namespace controls
