// gaugebench's window: the module's gauges in a list, the chosen gauge drawn 1 to 4 times enlarged
// (at first as large as fits the screen), a control for every token variable it reads, the mouse
// area under the pointer in the status bar, and a log of the key events the module sends. Clicks
// and drags on the gauge run the module's mouse callbacks; the key events they send then move the
// variables as the bench's table says (KeyEventTable.h), unless that is switched off, so a dragged
// lever follows the pointer. A module opens from the command line, File > Open or by dropping its
// file. A module that cannot be loaded or that faults is reported in the window, never by a crash.
#pragma once

#include <QMainWindow>

#include <memory>
#include <vector>

#include "gauges/host/PanelHost.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QScrollArea;
class QSpinBox;
class QVBoxLayout;

namespace gaugebench {

class GaugeView;
class TokenControl;

class BenchWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit BenchWindow(QWidget* parent = nullptr);
    ~BenchWindow() override;

    // Opens the module at `path` and shows its first gauge; returns false, showing why, when it
    // cannot be loaded or started.
    bool OpenModule(const QString& path);

    // The parts the window is made of, for its users and tests.
    QListWidget* GaugeList() const { return gaugeList_; }
    GaugeView* View() const { return view_; }
    QSpinBox* ZoomBox() const { return zoom_; }
    QPlainTextEdit* KeyEventLog() const { return log_; }
    QCheckBox* ApplyKeyEventsBox() const { return apply_; }
    QLabel* ErrorLabel() const { return error_; }
    const std::vector<TokenControl*>& TokenControls() const { return controls_; }
    // The gauge as last drawn, one pixel per background pixel.
    const QImage& Drawn() const { return drawn_; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void OpenFromDialog();
    void ShowGauge(int row);
    void SetToken(uint32_t token, double value);
    void PointerMoved(QPoint pixel);
    void Pressed(QPoint pixel);
    void Dragged(QPoint pixel);
    void Released();
    // Runs the gauge's Update, Generate and Draw, draws it and logs the key events sent.
    void Redraw();
    // Logs the key events sent since the last call and applies the bench's table of their effects,
    // when that is switched on, showing the variables' new values in their controls.
    void HandleKeyEvents();
    // Sets the zoom at which the gauge fits the screen beside the window's other parts.
    void FitZoom();
    // Reports `what` and closes the module: a module that faulted runs no further.
    void Fail(const QString& what);
    // Closes the module, first running Kill on every gauge started when `kill` is set.
    void CloseModule(bool kill);

    std::unique_ptr<gauge_host::PanelHost> host_;
    QString fileName_;  // of the module open
    gauge_host::Gauge* gauge_ = nullptr;
    std::vector<gauge_host::Gauge*> started_;
    const gauge_host::MouseAreaEntry* held_ = nullptr;
    QImage drawn_;

    QListWidget* gaugeList_;
    GaugeView* view_;
    QScrollArea* scroll_;
    QSpinBox* zoom_;
    QWidget* tokens_;
    QVBoxLayout* tokensLayout_;
    std::vector<TokenControl*> controls_;
    QPlainTextEdit* log_;
    QCheckBox* apply_;
    QLabel* error_;
    QLabel* pointer_;
};

}  // namespace gaugebench
