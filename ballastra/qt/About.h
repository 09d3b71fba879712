#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace controls {
class TImage;
}

// The About window: what the program is, for which aircraft and simulator, by whom, and the maker's
// home page, which opens on a click.
class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

    controls::TImage* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label7;
    QLabel* Label6;
    QFrame* Bevel1;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Button1Click();
    void Label6Click();
};

extern TForm3* Form3;
