// The Help menu: each item opens its page of the user's guide, found in
// share/korvex/guide beside the program's folder; a missing guide or a
// browser that cannot start is told to the user with the file's name.
#include "fake_prompts.h"
#include "shell/help/user_guide.h"
#include "shell/help/web_browser.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace korvex::app::test {
namespace {

class TFakeBrowser : public TWebBrowser {
public:
    QList<QUrl> opened;
    bool starts = true;
    bool Open(const QUrl& url) override {
        opened << url;
        return starts;
    }
};

struct THelpFixture : TShellFixture {
    TFakeBrowser* browser = new TFakeBrowser;
    QString guide = folder.filePath(QStringLiteral("share/korvex/guide"));

    THelpFixture() { form.SetWebBrowser(std::unique_ptr<TWebBrowser>(browser)); }
    void InstallGuide(const QStringList& pages) const {
        QDir().mkpath(guide);
        for (const QString& page : pages) {
            QFile file(QDir(guide).filePath(page));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    void Choose(const char* item) { form.findChild<QAction*>(QLatin1String(item))->trigger(); }
};

TEST(HelpTest, EachItemOpensItsPageOfTheGuideBesideTheProgramFolder) {
    THelpFixture help;
    help.InstallGuide({QStringLiteral("index.html"), QStringLiteral("first-analysis.html"),
                       QStringLiteral("technical.html")});
    const QList<std::pair<const char*, QString>> items{{"HelpContents", QStringLiteral("index.html")},
                                                       {"HelpUsersManual", QStringLiteral("first-analysis.html")},
                                                       {"HelpTechnical", QStringLiteral("technical.html")}};
    for (const auto& [item, page] : items) help.Choose(item);
    ASSERT_EQ(help.browser->opened.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(help.browser->opened[i], QUrl::fromLocalFile(QDir(help.guide).filePath(items[i].second)));
    EXPECT_TRUE(help.prompts->messages.isEmpty());
    EXPECT_EQ(help.form.findChild<QAction*>(QStringLiteral("HelpContents"))->shortcut(),
              QKeySequence(QKeySequence::HelpContents));
}

TEST(HelpTest, AMissingGuideOrBrowserIsToldWithTheFileName) {
    THelpFixture help;
    help.Choose("HelpContents");
    EXPECT_TRUE(help.browser->opened.isEmpty());
    ASSERT_EQ(help.prompts->messages.size(), 1);
    const QString expected = QDir::toNativeSeparators(QDir(help.guide).filePath(QStringLiteral("index.html")));
    EXPECT_TRUE(help.prompts->messages[0].contains(expected)) << help.prompts->messages[0].toStdString();

    help.InstallGuide({QStringLiteral("index.html")});
    help.browser->starts = false;
    help.Choose("HelpContents");
    ASSERT_EQ(help.prompts->messages.size(), 2);
    EXPECT_TRUE(help.prompts->messages[1].contains(expected)) << help.prompts->messages[1].toStdString();
}

// The opener hands the page to the browser and ends; one that ends in
// failure (no browser for the page) is told afterwards, one that cannot
// start at all at once.
TEST(HelpTest, TheDesktopBrowserTellsWhenItsOpenerFails) {
    struct TCase {
        const char* opener;
        bool started;
        bool failed;
    };
    const QUrl page = QUrl::fromLocalFile(QStringLiteral("/guide/index.html"));
    for (const TCase& c : {TCase{"true", true, false}, TCase{"false", true, true}, TCase{"/no/such/opener", false, false}}) {
        QList<QUrl> failures;
        TDesktopBrowser browser([&](const QUrl& url) { failures << url; }, QLatin1String(c.opener));
        EXPECT_EQ(browser.Open(page), c.started) << c.opener;
        // Long enough for the opener to end; a failure ends the wait at once.
        for (QDeadlineTimer wait(1500); !wait.hasExpired() && failures.isEmpty(); QThread::msleep(10))
            QCoreApplication::processEvents();
        EXPECT_EQ(failures, c.failed ? QList<QUrl>{page} : QList<QUrl>{}) << c.opener;
    }
}

// The lookup is the same for the build tree and an installation: the guide
// lies in share/korvex/guide next to the folder of the executable.
TEST(HelpTest, TheGuideFolderIsShareKorvexGuideBesideTheProgramsFolder) {
    EXPECT_EQ(GuideFolder(QStringLiteral("/opt/korvex/bin")), QStringLiteral("/opt/korvex/share/korvex/guide"));
    EXPECT_EQ(GuideFolder(QStringLiteral("/work/build/bin/")), QStringLiteral("/work/build/share/korvex/guide"));
}

// The shipped guide holds every page the Help menu opens.
TEST(HelpTest, TheShippedGuideHasEveryPageTheMenuOpens) {
    for (const char* page : {kGuideContents, kGuideFirstAnalysis, kGuideTechnical})
        EXPECT_TRUE(QFile::exists(QStringLiteral(KORVEX_GUIDE "/") + QLatin1String(page))) << page;
}

}  // namespace
}  // namespace korvex::app::test
