#include "ballastra/qt/controls/SpinEdit.h"

#include "ballastra/qt/controls/Dialogs.h"
#include "ballastra/core/ControlRules.h"

#include <QDialog>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>
#include <climits>
#include <optional>

namespace controls {

namespace {

constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 100;
constexpr int kButtonWidth = 16;

QToolButton* MakeStepButton(QWidget* parent, const char* name, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(kRepeatDelayMs);
    button->setAutoRepeatInterval(kRepeatIntervalMs);
    button->setFixedWidth(kButtonWidth);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return button;
}

// A dialog with a default button takes Enter for it, before the typing filter sees the key: Enter in a
// field of such a dialog presses the default button.
bool WindowTakesEnter(const QWidget& widget)
{
    const auto* dialog = qobject_cast<const QDialog*>(widget.window());
    if (!dialog)
        return false;
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    return std::any_of(buttons.begin(), buttons.end(),
                       [](const QPushButton* button) { return button->isDefault() && button->isVisible(); });
}

bool IsEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace

// QLineEdit's own maximum length also cuts texts the program sets, so the limit lives in a
// validator. It compares an edit with the text before it; a text the program sets is announced
// as the current one first, so it always passes.
class TSpinEdit::LengthLimit final : public QValidator {
public:
    using QValidator::QValidator;

    void setMax(int n) { max_ = std::max(n, 0); }
    void SetCurrent(const QString& text) { current_ = text; }

    State validate(QString& input, int&) const override
    {
        const bool fits = max_ == 0 || input.size() <= max_;
        return fits || input == current_ || input.size() < current_.size() ? Acceptable : Invalid;
    }

private:
    int max_ = 0;
    QString current_;
};

TSpinEdit::TSpinEdit(QWidget* parent)
    : QWidget(parent),
      editor_(new QLineEdit(QStringLiteral("0"), this)),
      limit_(new LengthLimit(this))
{
    editor_->setObjectName(QStringLiteral("editor"));
    limit_->SetCurrent(editor_->text());
    editor_->setValidator(limit_);
    // Typing must arrive as key events for the filter to judge it, not as input method commits.
    editor_->setAttribute(Qt::WA_InputMethodEnabled, false);
    editor_->installEventFilter(this);
    setFocusProxy(editor_);

    auto* up = MakeStepButton(this, "up", Qt::UpArrow);
    auto* down = MakeStepButton(this, "down", Qt::DownArrow);
    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(up);
    buttons->addWidget(down);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(editor_);
    row->addLayout(buttons);

    connect(up, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(editor_, &QLineEdit::textChanged, this, [this](const QString& text) {
        limit_->SetCurrent(text);
        emit changed();
    });
}

int TSpinEdit::value() const
{
    return core::SpinEditValue(editor_->text().toStdString(), min_);
}

void TSpinEdit::setValue(int v)
{
    setText(QString::number(Clamped(v)));
}

QString TSpinEdit::text() const
{
    return editor_->text();
}

void TSpinEdit::setText(const QString& text)
{
    if (text == editor_->text())
        return;
    // The validator sees the program's text as the current one, so it does not count as too long.
    limit_->SetCurrent(text);
    editor_->setText(text);
}

int TSpinEdit::minValue() const
{
    return min_;
}

int TSpinEdit::maxValue() const
{
    return max_;
}

void TSpinEdit::setMinValue(int v)
{
    min_ = v;
}

void TSpinEdit::setMaxValue(int v)
{
    max_ = v;
}

void TSpinEdit::setMaxLength(int n)
{
    limit_->setMax(n);
}

QLineEdit* TSpinEdit::editor() const
{
    return editor_;
}

int TSpinEdit::Clamped(int v) const
{
    return core::ClampedSpinValue(v, min_, max_);
}

void TSpinEdit::Step(int delta)
{
    setValue(core::SteppedValue(value(), delta));
}

bool TSpinEdit::RefusesKey(const QKeyEvent& key) const
{
    if (IsEnter(key))
        return true;
    // Keys without a character (arrows, Home, Delete) and shortcuts (Ctrl+V) are not typing;
    // Ctrl+Alt is AltGr on some systems, which does type characters.
    const QString text = key.text();
    const Qt::KeyboardModifiers mods = key.modifiers();
    const bool shortcut = (mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier);
    if (text.isEmpty() || text[0] == QChar(0x7f) || shortcut)
        return false;
    const QList<uint> separator = editor_->locale().decimalPoint().toUcs4();
    const char32_t decimalSeparator = separator.size() == 1 ? separator.front() : U'.';
    const QList<uint> typed = text.toUcs4();
    return std::any_of(typed.begin(), typed.end(),
                       [decimalSeparator](uint c) { return !core::SpinEditAccepts(c, decimalSeparator); });
}

bool TSpinEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != editor_)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) {
            Step(key.key() == Qt::Key_Up ? +1 : -1);
            return true;
        }
        // The line edit passes Enter on to its window, which presses the default button.
        if (IsEnter(key) && WindowTakesEnter(*this))
            return false;
        if (RefusesKey(key)) {
            Beep();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Only a move to another control of ours counts, not the window losing activation.
        const Qt::FocusReason reason = static_cast<const QFocusEvent&>(*event).reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && core::SpinEditSetsAgainOnLeaving(editor_->text().toStdString(), min_, max_))
            setValue(value());
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace controls
