// The child windows of the main window: data windows open at the size of
// their content inside the work area, and stay so after Cascade; the Window
// menu lists the captions as they read.
#include "fake_prompts.h"
#include "framework/widgets/window_fit.h"
#include "project/program_data.h"
#include "qstring_printer.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace korvex::app::test {
namespace {

// Looks for a top-level menu whose text, ampersand included, equals the title, and returns nullptr
// when none matches.
QMenu* Menu(TMainForm& form, const QString& title) {
    for (QAction* action : form.menuBar()->actions())
        if (action->menu() && action->text() == title) return action->menu();
    return nullptr;
}

// Every option on, so that every data window can be opened.
struct TAllDataWindows : TShellFixture {
    // The window is shown at 1100 by 900 so that the work area has a known size for the checks
    // that follow.
    TAllDataWindows() : TShellFixture(AvailableWindowFactories()) {
        TProgramData& p = form.Project();
        p.UseLoads = p.UseSprings = p.UseTiebacks = p.UseSurcharge = true;
        form.resize(1100, 900);
        form.show();
        // The Data menu is sent aboutToShow as if the user opened it, before its actions are found
        // by object name and triggered.
        emit Menu(form, QStringLiteral("Da&ta"))->aboutToShow();
        for (const char* command : {"DataTitle", "DataWallProperties", "DataWallConfiguration", "DataSurcharge",
                                    "DataLoads", "DataTieback", "DataSprings", "OptTextEditor"})
            form.findChild<QAction*>(QLatin1String(command))->trigger();
        // Pending events are processed so that the new sub-windows are laid out before their
        // geometry is read.
        QApplication::processEvents();
    }
    QMdiArea& Area() { return *form.findChild<QMdiArea*>(); }

    void ExpectContentSizeInside(const char* when) {
        // Eight windows are expected, one for each command triggered in the constructor.
        ASSERT_EQ(Area().subWindowList().size(), 8);
        for (QMdiSubWindow* window : Area().subWindowList()) {
            const QWidget& content = *window->widget();
            EXPECT_TRUE(Area().viewport()->rect().contains(window->geometry()))
                << when << ": " << window->windowTitle().toStdString();
            // A window is as wide as its size hint, or wider when its caption needs more room,
            // within 2 pixels.
            EXPECT_NEAR(window->width(), std::max(window->sizeHint().width(), CaptionWidth(*window)), 2)
                << when << ": " << window->windowTitle().toStdString();
            // The content must be no shorter than its minimum size hint and no taller than its
            // size hint plus 2 pixels.
            EXPECT_GE(content.height(), content.minimumSizeHint().height())
                << when << ": " << window->windowTitle().toStdString();
            EXPECT_LE(content.height(), content.sizeHint().height() + 2)
                << when << ": " << window->windowTitle().toStdString();
        }
    }
};

TEST(ChildWindowsTest, DataWindowsOpenAtTheirContentsSizeInsideTheWorkArea) {
    TAllDataWindows f;
    f.ExpectContentSizeInside("opened");
}

TEST(ChildWindowsTest, CascadeKeepsDataWindowsAtTheirContentsSize) {
    TAllDataWindows f;
    QMenu* menu = Menu(f.form, QStringLiteral("&Window"));
    emit menu->aboutToShow();
    // Cascade is found by its menu text, ampersand included, and triggered like a click.
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("&Cascade")) action->trigger();
    f.ExpectContentSizeInside("cascaded");
}

TEST(ChildWindowsTest, WindowMenuShowsTheAmpersandOfACaption) {
    TAllDataWindows f;
    QMenu* menu = Menu(f.form, QStringLiteral("&Window"));
    emit menu->aboutToShow();
    QStringList items;
    for (QAction* action : menu->actions()) items << action->text();
    // In a menu item's text a single & marks a shortcut, so a caption reads as written only when
    // its & is doubled.
    EXPECT_TRUE(items.contains(QStringLiteral("Lateral && Rotational Springs"))) << items.join(u'|').toStdString();
}

}  // namespace
}  // namespace korvex::app::test
