// The paper of the calculation report and where things stand on it: A4 or
// Letter, a margin all round, the title block at the head of every page and
// the content below it. Sizes in points (1/72 in).
#pragma once

#include "framework/unit_tokens.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

namespace korvex::app {

enum class TPaper { A4, Letter };

// Letter for a project in English units; A4 for SI and for other
// consistent units, which are used where the metric paper sizes are.
TPaper DefaultPaper(UnitSystem units);
// "a4" or "letter", as the command line names them; none for another word.
std::optional<TPaper> PaperNamed(const QString& name);

struct TPageFrame {
    QSizeF Paper;
    QRectF TitleBlock;
    QRectF Content;
};

TPageFrame PageFrame(TPaper paper);

}  // namespace korvex::app
