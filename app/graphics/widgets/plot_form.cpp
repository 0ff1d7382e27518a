/*
 * Builds the window around a TGraphPlot held by reference. A TPlotCanvas draws the graph and its
 * legend, and the Plot menu writes the graph's display fields directly, then has the canvas
 * rebuild the legend, place it again through LayOutAgain, or just repaint. The menu is built once,
 * in a fixed order that later code relies on: toggles and choice submenus, dialog and output
 * commands, optional display items, and last the per-curve items, the only part rebuilt later. One
 * printer, made on first use, serves both printing and page setup.
 */
#include "graphics/widgets/plot_form.h"

#include "graphics/graph_plot.h"
#include "graphics/stage_envelope.h"
#include "graphics/widgets/active_lines_dialog.h"
#include "graphics/widgets/format_dialog.h"
#include "graphics/widgets/graph_caption_dialog.h"
#include "graphics/widgets/line_names_dialog.h"
#include "graphics/widgets/plot_canvas.h"

#include <QActionGroup>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

namespace korvex::app {
namespace {

void Inform(QWidget* parent, const QString& text) { QMessageBox::information(parent, QString(), text, QMessageBox::Ok); }

// True when the platform lists at least one printer; it is checked only while the menu is built,
// so a printer added later does not enable the print items.
bool HasPrinter() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

}  // namespace

TPlotForm::TPlotForm(TGraphPlot& plot, QWidget* parent)
    : QWidget(parent), graph_(plot), canvas_(new TPlotCanvas(plot)), plotMenu_(new QMenu(QStringLiteral("&Plot"), this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont(QStringLiteral("Times New Roman")));
    setWindowTitle(GraphCaption(graph_));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto* menuBar = new QMenuBar(this);
    menuBar->addMenu(plotMenu_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Set as the layout's menu bar so it sits above the canvas instead of taking a share of the
    // layout's space.
    layout->setMenuBar(menuBar);
    layout->addWidget(canvas_);
    connect(canvas_, &TPlotCanvas::pointed, this, &QWidget::setWindowTitle);
    connect(canvas_, &TPlotCanvas::curveToggled, this, [this] {
        const std::vector<int> listed = ListedCurves(graph_);
        // The kth curve item belongs to the kth entry of ListedCurves, the order RebuildCurveItems
        // made them in; the loop stops at the shorter list and copies each curve's Shown flag into
        // its tick.
        for (std::size_t k = 0; k < listed.size() && k < curveItems_.size(); ++k) {
            curveItems_[k]->setChecked(graph_.Curve(kMainCurves, listed[k]).Shown);
        }
    });

    connect(&graph_, &TGraphPlot::changed, this, &TPlotForm::LayOutAgain);

    // A graph without usable ranges draws nothing; the owner shows only
    // graphs that can be drawn.
    canvas_->ResetRanges();
    BuildMenu();
    canvas_->RebuildLegend();
    resize(sizeHint());
    LayOutAgain();
}

TPlotForm::~TPlotForm() = default;

// The surface has its real size only once the window is first shown; the
// legend placed at creation goes to the corner of that plot.
void TPlotForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show lays out again; later show events keep the current placement.
    if (shownBefore_) return;
    shownBefore_ = true;
    LayOutAgain();
}

// Adds a submenu of exclusive choices bound to one int field of the graph: the item whose value
// equals setting starts ticked, and picking an item stores its value through the reference.
// Example: Markers holding 3 ticks the item for every 3 increments, while a value such as 4 ticks
// none. With relayout, which the font size passes, the legend is rebuilt and placed again;
// otherwise the canvas is only repainted.
void TPlotForm::AddChoiceMenu(const QString& title, const std::vector<std::pair<QString, int>>& choices, int& setting,
                              bool relayout) {
    QMenu* menu = plotMenu_->addMenu(title);
    auto* group = new QActionGroup(menu);
    for (const auto& [text, value] : choices) {
        QAction* item = menu->addAction(text);
        item->setCheckable(true);
        item->setChecked(setting == value);
        group->addAction(item);
        // The lambda keeps the reference to setting, not a copy, so each pick writes straight into
        // the graph's field.
        connect(item, &QAction::triggered, this, [this, &setting, value, relayout] {
            setting = value;
            if (relayout) {
                canvas_->RebuildLegend();
                LayOutAgain();
            }
            canvas_->update();
        });
    }
}

void TPlotForm::BuildMenu() {
    QAction* legend = plotMenu_->addAction(QStringLiteral("Show &Legend"));
    legend->setCheckable(true);
    legend->setChecked(graph_.ShowLegend);
    connect(legend, &QAction::toggled, this, [this](bool on) {
        graph_.ShowLegend = on;
        // The legend box stays hidden while the graph has no main curves, even with the item
        // ticked.
        canvas_->Legend()->setVisible(on && graph_.CurveCount(kMainCurves) > 0);
        LayOutAgain();
    });
    showLayers_ = plotMenu_->addAction(QStringLiteral("Show &Soil Layer"));
    showLayers_->setCheckable(true);
    showLayers_->setVisible(graph_.CurveCount(kOverlayLines) > 0);
    connect(showLayers_, &QAction::toggled, this, [this](bool on) {
        graph_.ShowLayers = on;
        UpdateLayerItems();
        LayOutAgain();
    });
    showWall_ = plotMenu_->addAction(QStringLiteral("Show &Wall Geometry"));
    showWall_->setCheckable(true);
    showWall_->setVisible(graph_.WallLineCount > 0);
    connect(showWall_, &QAction::toggled, this, [this](bool on) {
        graph_.ShowWall = on;
        LayOutAgain();
    });
    // Called after both toggles exist because it uses both pointers; setChecked emits toggled only
    // when a tick changes, and then the handlers write the graph's own values back and lay out
    // again.
    UpdateLayerItems();
    AddChoiceMenu(QStringLiteral("Show &Markers"),
                  {{QStringLiteral("&Never"), 0}, {QStringLiteral("Every &Increment"), 1}, {QStringLiteral("Every &2 Increments"), 2},
                   {QStringLiteral("Every &3 Incrments"), 3}, {QStringLiteral("Every &5 Increments"), 5},
                   {QStringLiteral("Every &10 Incements"), 10}},
                  graph_.Markers, false);
    AddChoiceMenu(QStringLiteral("&Font Size"),
                  {{QStringLiteral("&Default"), 10}, {QStringLiteral("1.5 * Default"), 15}, {QStringLiteral("2 * Default"), 20},
                   {QStringLiteral("2.5 * Default"), 25}, {QStringLiteral("3 * Default"), 30}, {QStringLiteral("4 * Default"), 40}},
                  graph_.SizeFont, true);
    AddChoiceMenu(QStringLiteral("&Line Width"),
                  {{QStringLiteral("&Default"), 1}, {QStringLiteral("2 * Default"), 2}, {QStringLiteral("4 * Default"), 4},
                   {QStringLiteral("6 * Default"), 6}, {QStringLiteral("10 * Default"), 10}},
                  graph_.WidthLine, false);
    // The menu's actions so far are 0 legend, 1 soil layer, 2 wall, 3 markers, 4 font size, 5 line
    // width; the last two submenus are offered only when the graph sets ShowFontWidth.
    const QList<QAction*> fixed = plotMenu_->actions();
    fixed[4]->setVisible(graph_.ShowFontWidth);
    fixed[5]->setVisible(graph_.ShowFontWidth);
    connect(plotMenu_->addAction(QStringLiteral("&Graph Title")), &QAction::triggered, this, &TPlotForm::PlotCaptionClick);
    connect(plotMenu_->addAction(QStringLiteral("&Edit Legend")), &QAction::triggered, this, &TPlotForm::mLineNameClick);
    connect(plotMenu_->addAction(QStringLiteral("&Active Curves")), &QAction::triggered, this, &TPlotForm::ActiveGraphsClick);
    plotMenu_->addSeparator();
    QAction* print = plotMenu_->addAction(QStringLiteral("&Print..."));
    QAction* pageSetup = plotMenu_->addAction(QStringLiteral("P&age Setup"));
    print->setEnabled(HasPrinter());
    pageSetup->setEnabled(HasPrinter());
    connect(print, &QAction::triggered, this, &TPlotForm::PlotPrintClick);
    connect(pageSetup, &QAction::triggered, this, &TPlotForm::PageSetupClick);
    connect(plotMenu_->addAction(QStringLiteral("&Save To Disk...")), &QAction::triggered, this, &TPlotForm::PlotSaveClick);
    plotMenu_->addSeparator();
    // Display items and then curve items come last, so RebuildCurveItems can append new curve
    // items at the end of the menu.
    AddDisplayItems();
    RebuildCurveItems();
}

// What the graph offers beyond its curves: the peak values of deflection,
// moment and shear with the tieback forces, the envelope of the stages, and
// the curves of one soil layer at a time. Items a graph does not offer are
// left out.
void TPlotForm::AddDisplayItems() {
    // The count before the optional items decides the separator: one is added only when at least
    // one item was appended, so a graph offering none gets no empty section.
    const int before = static_cast<int>(plotMenu_->actions().size());
    if (graph_.PeakValues) {
        QAction* peaks = plotMenu_->addAction(QStringLiteral("Show &Peak Values"));
        peaks->setCheckable(true);
        peaks->setChecked(graph_.ShowPeaks);
        connect(peaks, &QAction::toggled, this, [this](bool on) {
            graph_.ShowPeaks = on;
            canvas_->update();
        });
    }
    if (HasEnvelope(graph_)) {
        QAction* envelope = plotMenu_->addAction(QStringLiteral("Show &Envelope"));
        envelope->setCheckable(true);
        // The envelope is the last curve of the main list, so that curve's Shown flag gives the
        // item's first tick.
        envelope->setChecked(graph_.Curve(kMainCurves, graph_.CurveCount(kMainCurves) - 1).Shown);
        connect(envelope, &QAction::toggled, this, [this](bool on) {
            ShowEnvelope(graph_, on);
            canvas_->RebuildLegend();
            RebuildCurveItems();
            LayOutAgain();
        });
    }
    if (graph_.Groups.size() > 1) AddLayerChoice();
    if (plotMenu_->actions().size() > before) plotMenu_->addSeparator();
}

// The curves of one layer, read on ranges of their own: the curves of soft
// clay stay readable beside those of a rock many times stiffer.
void TPlotForm::AddLayerChoice() {
    QMenu* menu = plotMenu_->addMenu(QStringLiteral("Curves of La&yer"));
    auto* group = new QActionGroup(menu);
    // g runs from -1 for All Layers to the last group index; with groups A and B the items are All
    // Layers (-1), A (0) and B (1), and the one equal to GroupShown starts ticked.
    for (int g = -1; g < graph_.Groups.size(); ++g) {
        QAction* item = menu->addAction(g < 0 ? QStringLiteral("&All Layers") : graph_.Groups[g]);
        item->setCheckable(true);
        item->setChecked(graph_.GroupShown == g);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, g] {
            graph_.ShowGroup(g);
            // Ranges are reset before the legend is rebuilt, so the axes and legend follow the
            // chosen layer's curves.
            canvas_->ResetRanges();
            canvas_->RebuildLegend();
            RebuildCurveItems();
            LayOutAgain();
        });
    }
}

// The wall can be shown only while the soil layers are.
void TPlotForm::UpdateLayerItems() {
    showLayers_->setChecked(graph_.ShowLayers);
    showWall_->setChecked(graph_.ShowWall);
    // The wall item is greyed while the layers are hidden, but it keeps its tick and ShowWall is
    // left unchanged.
    showWall_->setEnabled(graph_.ShowLayers);
}

// One item per listed curve after the fixed entries, ticked while shown.
void TPlotForm::RebuildCurveItems() {
    // Deleting a QAction removes it from the menu, so the old items vanish before the new ones are
    // appended after the last separator.
    for (QAction* item : curveItems_) delete item;
    curveItems_.clear();
    for (int c : ListedCurves(graph_)) {
        QAction* item = plotMenu_->addAction(graph_.DisplayName(kMainCurves, c));
        item->setCheckable(true);
        item->setChecked(graph_.Curve(kMainCurves, c).Shown);
        // The captured c is the curve's index in the main list, not the item's position in the
        // menu.
        connect(item, &QAction::triggered, this, [this, c] { canvas_->ToggleCurve(c); });
        curveItems_.push_back(item);
    }
}

void TPlotForm::LayOutAgain() {
    canvas_->PlaceLegend();
    canvas_->update();
}

void TPlotForm::PlotCaptionClick() {
    TfrmGraphCaption dialog(graph_.Title, graph_.TitleOnTop, this);
    // Title and placement are read back whichever way the dialog closed.
    dialog.exec();
    graph_.Title = dialog.Title();
    graph_.TitleOnTop = dialog.TitleOnTop();
    LayOutAgain();
}

QStringList TPlotForm::CurveNames() const {
    QStringList names;
    // Covers every main curve, listed or not, so entry c of the list names curve c.
    for (int c = 0; c < graph_.CurveCount(kMainCurves); ++c) names << graph_.DisplayName(kMainCurves, c);
    return names;
}

void TPlotForm::ApplyCurveNames(const QStringList& names) {
    // Stops at the shorter of the curve count and the list: extra names are ignored, and curves
    // beyond the list keep their names.
    for (int c = 0; c < graph_.CurveCount(kMainCurves) && c < names.size(); ++c) graph_.Curve(kMainCurves, c).Name = names[c];
    canvas_->RebuildLegend();
    RebuildCurveItems();
    canvas_->update();
}

void TPlotForm::ApplyCurveStatus(const QStringList& status) {
    for (int c = 0; c < graph_.CurveCount(kMainCurves) && c < status.size(); ++c) {
        // A curve is listed exactly when its entry equals kListedStatus; any other text unlists
        // it.
        graph_.Curve(kMainCurves, c).Listed = status[c] == kListedStatus;
    }
    canvas_->RebuildLegend();
    RebuildCurveItems();
    canvas_->update();
}

void TPlotForm::mLineNameClick() {
    QStringList names = CurveNames();
    TfrmLineNames dialog(names, this);
    // The list handed to the dialog is applied only when the dialog is accepted.
    if (dialog.exec() == QDialog::Accepted) ApplyCurveNames(names);
}

void TPlotForm::ActiveGraphsClick() {
    const QStringList names = CurveNames();
    QStringList status;
    for (int c = 0; c < graph_.CurveCount(kMainCurves); ++c) {
        status << (graph_.Curve(kMainCurves, c).Listed ? kListedStatus : kUnlistedStatus);
    }
    TfrmActiveLines dialog(names, status, this);
    if (dialog.exec() == QDialog::Accepted) ApplyCurveStatus(status);
}

bool TPlotForm::SavePicture(const QString& fileName, const TPictureSize& size) {
    // WritePicture supplies the painter, the page rectangle and one resolution, which the canvas
    // uses on both axes.
    const QString error = WritePicture(fileName, size, [this](QPainter& painter, const QRect& page, int pixelsPerInch) {
        canvas_->Render(painter, page, pixelsPerInch, pixelsPerInch);
    });
    if (error.isEmpty()) return true;
    Inform(this, error);
    return false;
}

// The picture's format follows the chosen filter, or the extension typed.
void TPlotForm::PlotSaveClick() {
    QFileDialog chooser(this);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setNameFilters(PictureFilters());
    // The default suffix starts as the first filter's and follows each filter the user picks, so a
    // name typed without an extension gets the chosen format's.
    chooser.setDefaultSuffix(PictureSuffix(0));
    connect(&chooser, &QFileDialog::filterSelected, &chooser, [&chooser](const QString& filter) {
        chooser.setDefaultSuffix(PictureSuffix(static_cast<int>(PictureFilters().indexOf(filter))));
    });
    // Cancelling the file chooser or the format dialog ends the command with nothing written.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return;
    TdlgFormat format(this);
    if (format.exec() != QDialog::Accepted) return;
    SavePicture(chooser.selectedFiles().constFirst(), format.PictureSize());
}

// Page-setup margins start at one inch on every side.
QPrinter& TPlotForm::Printer() {
    // Made once and kept, so page setup choices carry over to later prints; HighResolution renders
    // at the printer's own resolution.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Inch);
    }
    return *printer_;
}

void TPlotForm::PlotPrintClick() {
    QPrinter& printer = Printer();
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    printer.setDocName(GraphCaption(graph_));
    QPainter painter(&printer);
    // The page is the printable area in device pixels, placed at 0,0 because a printer painter's
    // origin sits at that area's corner.
    const QRect page(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    canvas_->Render(painter, page, printer.logicalDpiX(), printer.logicalDpiY());
}

void TPlotForm::PageSetupClick() {
    QPageSetupDialog dialog(&Printer(), this);
    // Changes made here stay in the shared printer for the next print.
    dialog.exec();
}

}  // namespace korvex::app
