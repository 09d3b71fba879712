/*
 * Declares a form with two faces. To Qt it is a main window whose events and signals arrive in the
 * Click and Change methods; to the planner's rules it is a core::MainWindow, whose overrides let
 * start-up and reload act on it without knowing Qt. The control pointers hold no value until the
 * Build methods have run in the constructor, and Qt's parent-child tree deletes the controls, not
 * this class.
 */
#pragma once

#include <QMainWindow>

#include "ballastra/core/LoadRoutines.h"
#include "ballastra/core/LoadState.h"
#include "ballastra/core/MainWindow.h"
#include "ballastra/core/Presets.h"
#include "ballastra/qt/controls/Dialogs.h"

// Forward declarations are enough here, since the class holds only pointers to these types; a user
// of a control must include its header.
class QAction;
class QCloseEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QShowEvent;

namespace controls {
class TComboBox;
class TGauge;
class TImage;
class TLabel;
class TScrollBar;
class TSpinEdit;
}  // namespace controls

// The main window: the passenger and fuel panels, the weight displays, the save button and the menus.
// It owns the program's one LoadState; its routines and reactions are the planner's rules applied to these
// controls.
class TForm1 : public QMainWindow, public core::MainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    void ReadConfiguration() override;
    void ApplyLoadState() override;
    // WriteConfiguration (LoadRoutines.h) on the two spin edits.
    void WriteConfiguration();

    // Passed to the rules by the methods that need it, so read, change, save and close all work on
    // the same values.
    core::LoadState State;

    // Top strip
    QFrame* Panel1;
    controls::TImage* Image3;
    QLineEdit* Edit2;
    // Middle: the two load panels, one visible at a time
    QFrame* Panel3;
    QGroupBox* GroupBox1;
    controls::TGauge* Gauge1;
    controls::TImage* Image1;
    QLabel* Label1;
    controls::TSpinEdit* SpinEdit1;
    controls::TComboBox* ComboBox1;
    controls::TScrollBar* ScrollBar1;
    QGroupBox* GroupBox2;
    controls::TGauge* Gauge2;
    controls::TImage* Image2;
    QLabel* Label2;
    controls::TSpinEdit* SpinEdit2;
    controls::TComboBox* ComboBox2;
    controls::TScrollBar* ScrollBar2;
    // Bottom panel
    QFrame* Panel2;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QFrame* Bevel1;
    QLabel* Label3;
    QLabel* Label4;
    controls::TLabel* Label5;
    controls::TLabel* Label6;
    QPushButton* Button1;
    // Menus
    QMenu* File1;
    QAction* Reload1;
    QAction* Save1;
    QAction* N1;
    QAction* ExitBeenden1;
    QMenu* Edit1;
    QAction* WeightSettings1;
    QMenu* View1;
    QAction* LoadCargo1;
    QAction* LoadFuel1;
    QMenu* Help1;
    QAction* Loftwickhelp1;
    QAction* N2;
    QAction* QuillmarkHomePage1;
    QAction* N3;
    QAction* About1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Private here, yet callable through a core::MainWindow reference, which is how the rules
    // reach them.
    core::Prompts& Boxes() override;
    void ShowStartScreen() override;
    void SeedRandom() override;
    void CloseUnshown() override;
    void SetEdit2Text(std::string_view text) override;
    void ReportError(const std::exception& error) override;

    void BuildTopStrip();
    void BuildLoadPanels();
    void BuildBottomPanel();
    void BuildMenus();
    void ConnectReactions();

    void FormShow();
    void SpinEdit1Change();
    void SpinEdit2Change();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ComboBox1Change();
    void ComboBox2Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void Button1Click();
    void Edit2Change();
    void Reload1Click();
    void Save1Click();
    void ExitBeenden1Click();
    void WeightSettings1Click();
    void LoadCargo1Click();
    void LoadFuel1Click();
    void Loftwickhelp1Click();
    void QuillmarkHomePage1Click();
    void About1Click();

    // Const, yet the result lets the rules change the controls: constness covers the pointers, not
    // the widgets they point to.
    core::LoadPanel PassengerPanel() const;
    core::LoadPanel FuelPanel() const;

    // True from the first non-spontaneous show event on and never reset, so FormShow runs once per
    // form.
    bool shown_ = false;
    core::Random random_;
    // Receives the form while it is still under construction; its QWidget base is complete by
    // then, because bases are built before members.
    controls::MessageBoxes prompts_{this};
};

extern TForm1* Form1;
