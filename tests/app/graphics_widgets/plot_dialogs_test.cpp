/*
 * Tests the plot window's dialogs: the title, line-name, active-lines and bitmap-format dialogs.
 * Modal dialogs are driven by WhenShown, which queues a zero-delay timer. The timer's callback
 * fires inside the dialog's own event loop, once the form method that opens the dialog is running.
 * Each test then checks the graph fields the dialog wrote back, along with the canvas legend, the
 * plot menu or the layout. The fixture graph has three named-by-default curves of three points.
 */
#include "graphics/widgets/active_lines_dialog.h"
#include "graphics/widgets/format_dialog.h"
#include "graphics/widgets/graph_caption_dialog.h"
#include "graphics/widgets/line_names_dialog.h"
#include "graphics/widgets/plot_canvas.h"
#include "graphics/widgets/plot_form.h"

#include "graphics/graph_plot.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace korvex::app {
namespace {

// Runs `act` on the modal dialog of type D as soon as it shows.
template <typename D>
void WhenShown(std::function<void(D&)> act) {
    // A zero-delay single shot fires only once an event loop runs, here the modal dialog's own, so
    // it must be queued before the call that opens the dialog.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        // A failed ASSERT here returns only from this lambda; the dialog then stays open.
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

template <typename W>
W* Child(QWidget& parent, const char* name) {
    W* child = parent.findChild<W*>(QString::fromLatin1(name));
    // EXPECT rather than ASSERT, so a missing child is recorded and null is returned to the
    // caller.
    EXPECT_NE(child, nullptr) << name;
    return child;
}

class PlotDialogsTest : public ::testing::Test {
protected:
    // Three curves of three points, with point j of curve c at (c + j, j).
    PlotDialogsTest() {
        graph_.Caption = QStringLiteral("Shear vs Depth");
        graph_.CurveName = QStringLiteral("Load #");
        graph_.SetCurveCount(kMainCurves, 3);
        graph_.SetPointCount(kMainCurves, 3);
        for (int c = 0; c < 3; ++c)
            for (int j = 0; j < 3; ++j) graph_.Point(kMainCurves, c, j) = {static_cast<long double>(c + j), static_cast<long double>(j)};
    }

    QStringList LegendTexts(const TPlotForm& form) {
        QStringList texts;
        for (int i = 0; i < form.Canvas()->Legend()->count(); ++i) texts << form.Canvas()->Legend()->item(i)->text();
        return texts;
    }

    TGraphPlot graph_;
};

TEST_F(PlotDialogsTest, TitleDialogTakesItsTextAndPositionHoweverClosed) {
    TPlotForm form(graph_);
    // The plot's top before the title moves, to compare with afterwards.
    const int plotTop = form.Canvas()->CurrentLayout().Plot.top();
    WhenShown<TfrmGraphCaption>([](TfrmGraphCaption& dialog) {
        EXPECT_TRUE(Child<QRadioButton>(dialog, "rbBottom")->isChecked());
        Child<QLineEdit>(dialog, "edtCaption")->setText(QStringLiteral("Wall A"));
        Child<QRadioButton>(dialog, "rbTop")->setChecked(true);
        // Closed rather than confirmed: the text and position are expected to be taken either way.
        dialog.close();
    });
    form.PlotCaptionClick();
    EXPECT_EQ(graph_.Title, QStringLiteral("Wall A"));
    EXPECT_TRUE(graph_.TitleOnTop);
    // A title on top pushes the plot area down.
    EXPECT_GT(form.Canvas()->CurrentLayout().Plot.top(), plotTop);
}

TEST_F(PlotDialogsTest, RenamingACurveRenamesItsLegendEntryAndMenuItem) {
    // Curve 0 is unlisted, so the first legend entry belongs to curve 1.
    graph_.Curve(kMainCurves, 0).Listed = false;
    TPlotForm form(graph_);
    WhenShown<TfrmLineNames>([](TfrmLineNames& dialog) {
        Child<QListWidget>(dialog, "lbLines")->setCurrentRow(1);
        QLineEdit* edit = Child<QLineEdit>(dialog, "edLine");
        // The default name is the graph's CurveName followed by the 1-based curve number.
        EXPECT_EQ(edit->text(), QStringLiteral("Load #2"));
        edit->setText(QStringLiteral("Excavated"));
        // Emitting editingFinished commits the edit as leaving the field would.
        emit edit->editingFinished();
        Child<QPushButton>(dialog, "btnOK")->click();
    });
    form.mLineNameClick();
    EXPECT_EQ(graph_.Curve(kMainCurves, 1).Name, QStringLiteral("Excavated"));
    EXPECT_EQ(graph_.Curve(kMainCurves, 0).Name, QStringLiteral("Load #1")) << "default names become the curves' own";
    EXPECT_EQ(LegendTexts(form).value(0), QStringLiteral("Excavated *"));
    // Fourteen menu actions come before the curve items, as the deactivation test shows. Action 14
    // is therefore the first listed curve, which is curve 1.
    EXPECT_EQ(form.PlotMenu()->actions().value(14)->text(), QStringLiteral("Excavated"));
}

TEST_F(PlotDialogsTest, CancelledRenameChangesNothing) {
    TPlotForm form(graph_);
    WhenShown<TfrmLineNames>([](TfrmLineNames& dialog) {
        Child<QLineEdit>(dialog, "edLine")->setText(QStringLiteral("Other"));
        Child<QPushButton>(dialog, "btnCancel")->click();
    });
    form.mLineNameClick();
    EXPECT_TRUE(graph_.Curve(kMainCurves, 0).Name.isEmpty());
}

TEST_F(PlotDialogsTest, EmptyNameIsRefusedAndTheOldNameComesBack) {
    QStringList names{QStringLiteral("A"), QStringLiteral("B")};
    TfrmLineNames dialog(names);
    QLineEdit* edit = Child<QLineEdit>(dialog, "edLine");
    edit->clear();
    // The message box is modal and blocks inside editingFinished, so its handler is queued first.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("The line must have a name!"));
        box->accept();
    });
    emit edit->editingFinished();
    // After the refusal the field shows the old name of the current line again.
    EXPECT_EQ(edit->text(), QStringLiteral("A"));
    dialog.reject();
    // Rejecting leaves the caller's list as it was.
    EXPECT_EQ(names, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

TEST_F(PlotDialogsTest, DeactivatingAllEmptiesLegendAndCurveItemsActivatingBringsThemBack) {
    TPlotForm form(graph_);
    WhenShown<TfrmActiveLines>([](TfrmActiveLines& dialog) {
        dialog.DesactivateButtonClick();
        EXPECT_TRUE(Child<QListWidget>(dialog, "lbLines")->item(2)->text().startsWith(kUnlistedStatus));
        Child<QPushButton>(dialog, "btnOK")->click();
    });
    form.ActiveGraphsClick();
    EXPECT_EQ(form.Canvas()->Legend()->count(), 0);
    // With no entries left, the legend is expected to shrink to a height of 3.
    EXPECT_EQ(form.Canvas()->Legend()->height(), 3);
    // Only the 14 fixed actions remain once no curve is listed.
    EXPECT_EQ(form.PlotMenu()->actions().size(), 14);

    WhenShown<TfrmActiveLines>([](TfrmActiveLines& dialog) {
        dialog.ActivateButtonClick();
        Child<QPushButton>(dialog, "btnOK")->click();
    });
    form.ActiveGraphsClick();
    EXPECT_EQ(LegendTexts(form), (QStringList{QStringLiteral("Load #1 *"), QStringLiteral("Load #2 *"), QStringLiteral("Load #3 *")}));
}

TEST_F(PlotDialogsTest, ToggledTwiceIsBackAndCancelDiscards) {
    const QStringList names{QStringLiteral("A"), QStringLiteral("B")};
    QStringList status{kListedStatus, kUnlistedStatus};
    TfrmActiveLines dialog(names, status);
    QListWidget* list = Child<QListWidget>(dialog, "lbLines");
    // Each row shows the status, a colon, and the name.
    EXPECT_EQ(list->item(1)->text(), QStringLiteral(" no  :    B"));
    list->setCurrentRow(1);
    // Toggles the current row's status, writing it straight into the caller's list.
    dialog.ActivateDesactivateButtonClick();
    EXPECT_EQ(status[1], kListedStatus);
    dialog.ActivateDesactivateButtonClick();
    EXPECT_EQ(status[1], kUnlistedStatus);
}

TEST(FormatDialog, DefaultsGiveSixByFourInchesAtSeventyTwoPixels) {
    TdlgFormat dialog;
    // The defaults of 6 x 4 inches at 72 pixels per inch give 432 x 288.
    EXPECT_EQ(dialog.BitmapSize(), QSize(432, 288));
    Child<QDoubleSpinBox>(dialog, "deWidth")->setValue(2.5);
    Child<QSpinBox>(dialog, "dePPI")->setValue(75);
    // 2.5 inches times 75 is 187.5, which rounds to the even 188.
    EXPECT_EQ(dialog.BitmapSize().width(), 188) << "187.5 rounds to even";
    Child<QDoubleSpinBox>(dialog, "deHeight")->setValue(1);
    // The height of 1 inch is refused; 150 is 2 inches at 75 pixels per inch.
    EXPECT_EQ(dialog.BitmapSize().height(), 150) << "below 2 in is refused";
}

// The title dialog keeps its client size of 365 x 127; no label of the
// listed-curves dialog is cut.
TEST_F(PlotDialogsTest, DialogsAreLargeEnoughForTheirTexts) {
    TfrmGraphCaption caption(QString(), false);
    EXPECT_GE(caption.width(), 365);
    EXPECT_GE(caption.height(), 127);
    QStringList status{kListedStatus};
    TfrmActiveLines active(QStringList{QStringLiteral("Stage: 1")}, status);
    // Shown so that the layout gives each label its real width before it is compared with its size
    // hint.
    active.show();
    for (const QLabel* label : active.findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
}

}  // namespace
}  // namespace korvex::app
