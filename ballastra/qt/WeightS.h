#pragma once

#include <QDialog>

#include "ballastra/qt/controls/Dialogs.h"
#include "ballastra/core/LoadRoutines.h"
#include "ballastra/core/WeightSettings.h"

class QFrame;
class QLabel;
class QPushButton;

namespace controls {
class TLabel;
class TSpinEdit;
}  // namespace controls

// The weight settings dialog: the aircraft's empty weight, maximum take-off weight, seats and fuel capacity,
// each with its kilogram display. OK checks that a fully loaded aircraft stays within the take-off weight,
// writes the four limits and makes the main window read both configuration files again.
// Its fields are the only home of the empty and take-off weights while the program runs.
class TForm5 : public QDialog, private core::WeightDialog {
    Q_OBJECT

public:
    explicit TForm5(QWidget* parent = nullptr);

    // The four fields, as the planner's rules use them.
    core::WeightFields Fields() const;

    QFrame* Bevel3;
    QLabel* Label1;
    controls::TSpinEdit* SpinEdit1;  // empty weight
    controls::TLabel* Label6;
    QLabel* Label2;
    controls::TSpinEdit* SpinEdit2;  // maximum take-off weight
    controls::TLabel* Label7;
    QFrame* Bevel2;
    QLabel* Label3;
    controls::TSpinEdit* SpinEdit4;  // passenger seats
    controls::TLabel* Label9;
    QLabel* Label4;
    controls::TSpinEdit* SpinEdit5;  // maximum fuel weight
    controls::TLabel* Label10;
    QFrame* Bevel1;
    QPushButton* Button3;
    QPushButton* Button2;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SpinEdit1Change();
    void SpinEdit2Change();
    void SpinEdit4Change();
    void SpinEdit5Change();
    void Button3Click();
    void Button2Click();
    void Button1Click();

    void SignalReload() override;
    void Close(bool accepted) override;

    controls::MessageBoxes prompts_{this};
};

extern TForm5* Form5;
