// The user's guide: HTML pages installed with the program in
// share/korvex/guide beside the folder of the executable (bin). The build
// copies the guide to the same place in the build tree, so the program
// finds it alike whether built or installed.
#pragma once

#include <QString>
#include <QUrl>

namespace korvex::app {

class TWebBrowser;

// Pages the Help menu opens.
inline constexpr const char* kGuideContents = "index.html";
inline constexpr const char* kGuideFirstAnalysis = "first-analysis.html";
inline constexpr const char* kGuideTechnical = "technical.html";

// The guide's folder for a program whose executable lies in `programFolder`.
QString GuideFolder(const QString& programFolder);

// What the user is told when no browser could show a page.
QString NoBrowserMessage(const QUrl& page);

// Shows a page of the guide in the browser. Returns the message for the
// user when the page is missing or no browser could show it, else empty.
QString OpenGuidePage(TWebBrowser& browser, const QString& programFolder, const QString& page);

}  // namespace korvex::app
