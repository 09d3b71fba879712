#pragma once

#include <QDialog>

namespace controls {
class TImage;
class TTimer;
}  // namespace controls

// The start screen: one picture, shown modally while the program starts, that closes itself after one
// period of Timer1 (the configured display time). A click or a key closes it at once, which is the way
// out when the display time is 0 and no timer runs.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    controls::TImage* Image1;
    controls::TTimer* Timer1;

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void Timer1Timer();
    void FormClose();
    void ReleaseWindow();
};

extern TForm2* Form2;
