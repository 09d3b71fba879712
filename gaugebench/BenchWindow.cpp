/*
 * Runs one gauge module at a time in a host and ties it to the window's widgets. Opening a module
 * fills the gauge list, and the row change that follows starts the chosen gauge and builds a
 * control for each token it reads. Edited controls, clicks and drags change the gauge and then go
 * through Redraw, which runs it, shows its picture and handles the key events it sent. gauge_,
 * held_ and the entries of started_ point at things host_ owns, so they are dropped whenever the
 * host is. An exception while the module is loaded or run ends in Fail, which closes it and leaves
 * the window usable.
 */
#include "gaugebench/BenchWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

#include "gaugebench/Drawing.h"
#include "gaugebench/GaugeView.h"
#include "gaugebench/KeyEventTable.h"
#include "gaugebench/Report.h"
#include "gaugebench/TokenControl.h"
#include "gaugebench/TokenRanges.h"

namespace gaugebench {

namespace {
// Limits both the zoom box and the zoom FitZoom asks for, so the two must stay one constant.
constexpr int kLargestZoom = 4;
}

// The widgets are made without a parent and get their owner when they enter a layout, a scroll
// area or the status bar. tokensLayout_ is built on tokens_, so tokens_ has to be declared before
// it in the class.
BenchWindow::BenchWindow(QWidget* parent)
    : QMainWindow(parent),
      gaugeList_(new QListWidget),
      view_(new GaugeView),
      scroll_(new QScrollArea),
      zoom_(new QSpinBox),
      tokens_(new QWidget),
      tokensLayout_(new QVBoxLayout(tokens_)),
      log_(new QPlainTextEdit),
      apply_(new QCheckBox("Key events move the variables")),
      error_(new QLabel),
      pointer_(new QLabel)
{
    setWindowTitle("gaugebench");
    setAcceptDrops(true);

    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("&Open...", QKeySequence::Open, this, &BenchWindow::OpenFromDialog);
    file->addSeparator();
    file->addAction("&Quit", QKeySequence::Quit, this, &QWidget::close);

    auto* gauges = new QGroupBox("Gauges");
    auto* gauges_layout = new QVBoxLayout(gauges);
    gauges_layout->addWidget(gaugeList_);
    gaugeList_->setMaximumWidth(180);

    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    zoom_->setRange(1, kLargestZoom);
    // The box takes over the view's own zoom here, before the two are connected, so this does not
    // call SetZoom.
    zoom_->setValue(view_->Zoom());
    zoom_->setSuffix(" x");
    auto* zoom_row = new QHBoxLayout;
    zoom_row->addWidget(new QLabel("Zoom"));
    zoom_row->addWidget(zoom_);
    zoom_row->addStretch();
    auto* middle = new QVBoxLayout;
    error_->setStyleSheet("color: #b00000; font-weight: bold");
    error_->setWordWrap(true);
    error_->hide();
    middle->addWidget(error_);
    middle->addLayout(zoom_row);
    middle->addWidget(scroll_, 1);

    auto* variables = new QGroupBox("Token variables");
    auto* variables_layout = new QVBoxLayout(variables);
    tokensLayout_->setContentsMargins(0, 0, 0, 0);
    // This stretch stays the last item of the layout: ShowGauge inserts the controls in front of
    // it, which keeps them together at the top.
    tokensLayout_->addStretch();
    auto* tokens_scroll = new QScrollArea;
    tokens_scroll->setWidget(tokens_);
    tokens_scroll->setWidgetResizable(true);
    tokens_scroll->setFrameShape(QFrame::NoFrame);
    tokens_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tokens_scroll->setMinimumWidth(300);
    variables_layout->addWidget(tokens_scroll);
    auto* events = new QGroupBox("Key events sent (id, value)");
    auto* events_layout = new QVBoxLayout(events);
    log_->setReadOnly(true);
    // Beyond this many lines the log drops its oldest, so a long drag cannot make it grow without
    // end.
    log_->setMaximumBlockCount(10000);
    auto* clear = new QPushButton("Clear");
    apply_->setChecked(true);
    apply_->setToolTip("After each click or drag, the key events sent set the variables they stand for, "
                       "as the bench's own model of the simulator says");
    auto* events_row = new QHBoxLayout;
    events_row->addWidget(apply_, 1);
    events_row->addWidget(clear);
    events_layout->addWidget(log_);
    events_layout->addLayout(events_row);
    auto* right = new QVBoxLayout;
    right->addWidget(variables, 1);
    right->addWidget(events, 1);

    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    layout->addWidget(gauges);
    layout->addLayout(middle, 1);
    layout->addLayout(right);
    setCentralWidget(central);
    statusBar()->addWidget(pointer_, 1);
    resize(1200, 700);

    // Connected last, so that none of the set-up above reaches the slots.
    connect(gaugeList_, &QListWidget::currentRowChanged, this, &BenchWindow::ShowGauge);
    connect(zoom_, &QSpinBox::valueChanged, view_, &GaugeView::SetZoom);
    connect(clear, &QPushButton::clicked, log_, &QPlainTextEdit::clear);
    connect(view_, &GaugeView::PointerMoved, this, &BenchWindow::PointerMoved);
    connect(view_, &GaugeView::PointerLeft, pointer_, &QLabel::clear);
    connect(view_, &GaugeView::Pressed, this, &BenchWindow::Pressed);
    connect(view_, &GaugeView::Dragged, this, &BenchWindow::Dragged);
    connect(view_, &GaugeView::Released, this, &BenchWindow::Released);
}

BenchWindow::~BenchWindow() = default;

// Kill needs a living host, so it runs first; then everything that points into the host is
// dropped, and only then the host itself. A fault in Kill is kept in a string and shown at the
// end, when the module is gone.
void BenchWindow::CloseModule(bool kill)
{
    QString fault;
    // Without `kill` the loop runs over an empty list. The first gauge that faults ends it, so the
    // gauges after it are not killed.
    for (gauge_host::Gauge* gauge : kill ? started_ : std::vector<gauge_host::Gauge*>{}) {
        try {
            gauge->Kill();
        } catch (const std::exception& error) {
            fault = QString::fromStdString(error.what());
            break;
        }
    }
    // Keeps a row change caused by emptying the list from reaching ShowGauge in the middle of the
    // close.
    gaugeList_->blockSignals(true);
    gaugeList_->clear();
    gaugeList_->blockSignals(false);
    // Deleted later, not at once: a control's own ValueChanged can lead here through SetToken and
    // Fail, and the control must outlive its signal.
    for (TokenControl* control : controls_)
        control->deleteLater();
    controls_.clear();
    gauge_ = nullptr;
    held_ = nullptr;
    started_.clear();
    host_.reset();
    drawn_ = QImage();
    view_->SetImage(drawn_);
    if (!fault.isEmpty()) {
        error_->setText("The module " + fileName_ + " faulted while it was closed: " + fault);
        error_->show();
    }
}

// The module already open is closed even if the new one then fails to load. The old error is
// hidden before that close, so a fault reported by the close stays visible.
bool BenchWindow::OpenModule(const QString& path)
{
    error_->hide();
    CloseModule(true);
    try {
        host_ = std::make_unique<gauge_host::PanelHost>(path.toStdString());
    } catch (const std::exception& error) {
        Fail(QString::fromStdString(error.what()));
        return false;
    }
    fileName_ = QFileInfo(path).fileName();
    setWindowTitle(fileName_ + " - gaugebench");
    gaugeList_->blockSignals(true);
    for (const auto& gauge : host_->Gauges())
        gaugeList_->addItem(QString::fromStdString(gauge->Name()));
    // Signals must be back on before the first row is chosen, because that choice is what runs
    // ShowGauge.
    gaugeList_->blockSignals(false);
    gaugeList_->setCurrentRow(0);
    // ShowGauge has already run by now; if the gauge faulted there, Fail has reset host_, and that
    // is how the failure is noticed here.
    return host_ != nullptr;
}

void BenchWindow::OpenFromDialog()
{
    const QString path = QFileDialog::getOpenFileName(this, "Open a gauge module", QString(),
                                                      "Gauge modules (*.gau *.dll);;All files (*)");
    if (!path.isEmpty())
        OpenModule(path);
}

// Starts a gauge only the first time it is chosen while its module is open; coming back to it
// finds its variables as they were. It joins started_ after Start returns, so a gauge whose Start
// threw is not listed for Kill. The row is -1 when the list has no current item.
void BenchWindow::ShowGauge(int row)
{
    if (!host_ || row < 0 || row >= static_cast<int>(host_->Gauges().size()))
        return;
    for (TokenControl* control : controls_)
        control->deleteLater();
    controls_.clear();
    // The held area belongs to the gauge shown before.
    held_ = nullptr;
    gauge_ = host_->Gauges()[row].get();
    try {
        if (std::find(started_.begin(), started_.end(), gauge_) == started_.end()) {
            gauge_->Start();
            started_.push_back(gauge_);
        }
        for (uint32_t token : gauge_->TokensRead()) {
            auto* control = new TokenControl(token, RangeOfToken(*host_, *gauge_, token), gauge_->Token(token));
            connect(control, &TokenControl::ValueChanged, this, &BenchWindow::SetToken);
            tokensLayout_->insertWidget(tokensLayout_->count() - 1, control);
            controls_.push_back(control);
        }
        // The controls exist by now, since key events handled in Redraw may update them. If Redraw
        // faults it closes the module itself; gauge_ is then null and FitZoom returns at once.
        Redraw();
        FitZoom();
    } catch (const std::exception& error) {
        Fail(QString::fromStdString(error.what()));
    }
}

// The key events are handled after the picture is made, so a variable they move is seen by the
// gauge at its next run, not in this one.
void BenchWindow::Redraw()
{
    if (!gauge_)
        return;
    try {
        gauge_->Redraw();
        drawn_ = ToQImage(DrawGauge(*host_, *gauge_));
        view_->SetImage(drawn_);
        HandleKeyEvents();
    } catch (const std::exception& error) {
        Fail(QString::fromStdString(error.what()));
    }
}

// Events are taken from the host even when they are not applied, so switching the box on later
// does not replay them. Exceptions are left to the callers, which all call this inside a try.
void BenchWindow::HandleKeyEvents()
{
    const std::vector<gauge_host::KeyEvent> events = host_->TakeKeyEvents();
    for (const gauge_host::KeyEvent& event : events)
        log_->appendPlainText(QString("%1 %2").arg(event.id).arg(event.value));
    if (!apply_->isChecked())
        return;
    for (uint32_t token : ApplyKeyEvents(*gauge_, events))
        for (TokenControl* control : controls_)
            if (control->Token() == token)
                control->ShowValue(gauge_->Token(token));
}

void BenchWindow::FitZoom()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!gauge_ || !screen)
        return;
    // The other parts laid out for this gauge's controls first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout()->activate();
    // What the window's frame and other parts take beside the gauge's view.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize others = size() - scroll_->viewport()->size();
    // resize() sets the size without the frame, so the frame is taken off the screen's space
    // first.
    const QSize available = screen->availableGeometry().size() - frame;
    const QSize gauge(gauge_->Width(), gauge_->Height());
    const int zoom = FittingZoom(gauge, available - others, kLargestZoom);
    // A changed value reaches the view through the box's signal; an unchanged one emits nothing.
    zoom_->setValue(zoom);
    // As large as shows the whole gauge, within the screen.
    const QSize shown = others + gauge * zoom + QSize(4, 4);
    // The window grows if it must, does not shrink unless the screen is too small, and the
    // screen's limit wins. With a 300 x 200 gauge at zoom 3 and 560 x 180 for the other parts,
    // 1464 x 784 is wanted, so a 1200 x 700 window grows to that if the screen has room.
    resize(std::min(std::max(width(), shown.width()), available.width()),
           std::min(std::max(height(), shown.height()), available.height()));
}

void BenchWindow::SetToken(uint32_t token, double value)
{
    if (!gauge_)
        return;
    try {
        gauge_->SetToken(token, value);
    } catch (const std::exception& error) {
        Fail(QString::fromStdString(error.what()));
        return;
    }
    Redraw();
}

void BenchWindow::PointerMoved(QPoint pixel)
{
    if (!gauge_)
        return;
    QString text = QString("(%1, %2)").arg(pixel.x()).arg(pixel.y());
    const auto& areas = gauge_->MouseAreas();
    const gauge_host::MouseAreaEntry* under = gauge_host::AreaAt(areas, pixel.x(), pixel.y(), ~0u);
    // Groups are tried only when AreaAt finds nothing, from the last to the first, so the later of
    // two overlapping groups is described. The box's far edges are outside it: X 10 and Width 5
    // cover pixels 10 to 14.
    for (auto it = areas.rbegin(); !under && it != areas.rend(); ++it) {
        const gauge::Box& b = it->box;
        if (it->record.Type == gauge::kOpenGroup && pixel.x() >= b.X && pixel.y() >= b.Y && pixel.x() < b.X + b.Width
            && pixel.y() < b.Y + b.Height)
            under = &*it;
    }
    if (under)
        text += "  " + QString::fromStdString(DescribeArea(*under));
    pointer_->setText(text);
}

// An area that asks for drag events is held until the button is released, so a drag goes on with
// it even when the pointer leaves its box. A click that hits no area holds nothing.
void BenchWindow::Pressed(QPoint pixel)
{
    if (!gauge_)
        return;
    try {
        const gauge_host::MouseAreaEntry* area = gauge_->Click(pixel.x(), pixel.y());
        held_ = area && (area->record.EventMask & gauge::kDragEvent) ? area : nullptr;
        HandleKeyEvents();
    } catch (const std::exception& error) {
        Fail(QString::fromStdString(error.what()));
        return;
    }
    // Outside the try because Redraw reports its own faults.
    Redraw();
}

void BenchWindow::Dragged(QPoint pixel)
{
    if (!gauge_ || !held_)
        return;
    try {
        gauge_->DragWith(*held_, pixel.x(), pixel.y());
        HandleKeyEvents();
    } catch (const std::exception& error) {
        Fail(QString::fromStdString(error.what()));
        return;
    }
    Redraw();
}

void BenchWindow::Released()
{
    held_ = nullptr;
}

// Kill is not run, as the module may be what has just failed.
void BenchWindow::Fail(const QString& what)
{
    // Read before CloseModule resets the host: with no host yet, it was the loading that failed.
    const bool faulted = host_ != nullptr;
    CloseModule(false);
    error_->setText((faulted ? "The module " + fileName_ + " faulted and was closed: " : "Cannot open the module: ")
                    + what);
    error_->show();
    setWindowTitle("gaugebench");
}

void BenchWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Only the first file counts. value(0) gives an empty URL for an empty list, which is not a
    // local file and is refused.
    if (event->mimeData()->hasUrls() && event->mimeData()->urls().value(0).isLocalFile())
        event->acceptProposedAction();
}

void BenchWindow::dropEvent(QDropEvent* event)
{
    // A drop follows an accepted drag, so the first URL was already found to be a local file.
    OpenModule(event->mimeData()->urls().value(0).toLocalFile());
}

}  // namespace gaugebench
