// The explanatory pictures: each fits its widget with every label inside and
// apart from the others, grows with the window, measures what its labels
// say, and names the columns of the tables that show it.
#include "framework/pictures/help_pictures.h"
#include "framework/pictures/help_sketches.h"
#include "framework/pictures/sketch_painter.h"
#include "framework/pictures/sketch_widget.h"
#include "project/project_tables.h"

#include <QDir>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QtMath>
#include <gtest/gtest.h>

namespace korvex::app {
namespace {

// Paints at a size; with KORVEX_PICTURE_DIR set the image is kept there
// for a person to look at.
TSketchLayout Paint(const QString& name, QSize size) {
    // The unique_ptr owns the created widget; its font is given to the painter so labels are
    // measured as the widget would draw them.
    auto widget = std::unique_ptr<TSketchWidget>(CreateHelpPicture(name));
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setFont(widget->font());
    // PaintSketch fits the sketch into the size and returns the layout it used: the scale and the
    // rectangle each label took.
    const TSketchLayout layout = PaintSketch(painter, widget->Sketch(), size);
    painter.end();
    // The file name holds the picture name and the painted size, so both sizes of one picture are
    // kept apart.
    if (const QString folder = qEnvironmentVariable("KORVEX_PICTURE_DIR"); !folder.isEmpty())
        image.save(QDir(folder).filePath(QStringLiteral("%1-%2x%3.png").arg(name).arg(size.width()).arg(size.height())));
    return layout;
}

TEST(HelpPicturesTest, EveryLabelFitsInsideAndApartAtTheSmallestAndNaturalSizes) {
    for (const QString& name : HelpPictureNames()) {
        auto widget = std::unique_ptr<TSketchWidget>(CreateHelpPicture(name));
        ASSERT_TRUE(widget) << name.toStdString();
        // The minimum and natural sizes are the extremes a picture must fit; labelRects is indexed
        // like the sketch's labels, which lets each failure name its label.
        for (QSize size : {widget->minimumSizeHint(), widget->sizeHint()}) {
            SCOPED_TRACE(QStringLiteral("%1 at %2x%3").arg(name).arg(size.width()).arg(size.height()).toStdString());
            const TSketchLayout layout = Paint(name, size);
            ASSERT_GT(layout.scale, 0);
            const QRectF inside(QPointF(), size);
            for (int i = 0; i < layout.labelRects.size(); ++i) {
                const QRectF rect = layout.labelRects[i];
                EXPECT_TRUE(inside.contains(rect)) << widget->Sketch().labels[i].text.toStdString();
                // Starting j after i tests each pair of labels once for overlap.
                for (int j = i + 1; j < layout.labelRects.size(); ++j)
                    EXPECT_FALSE(rect.intersects(layout.labelRects[j]))
                        << widget->Sketch().labels[i].text.toStdString() << " / "
                        << widget->Sketch().labels[j].text.toStdString();
            }
        }
    }
}

TEST(HelpPicturesTest, APictureGrowsWithItsWindowAndUnknownNamesGiveNone) {
    const auto widget = std::unique_ptr<TSketchWidget>(CreateHelpPicture(QStringLiteral("Tieback")));
    const QSize natural = widget->sizeHint();
    // Doubling the size must raise the scale by more than half, so the drawing grows with its
    // window.
    EXPECT_GT(Paint(QStringLiteral("Tieback"), natural * 2).scale, 1.5 * Paint(QStringLiteral("Tieback"), natural).scale);

    // An empty name and an unknown name both give no widget.
    EXPECT_EQ(CreateHelpPicture({}), nullptr);
    EXPECT_EQ(CreateHelpPicture(QStringLiteral("NoSuchPicture")), nullptr);
}

// The dimension whose label reads `text`: its label sits at its middle.
TSketchDimension Measured(const TSketch& sketch, const QString& text, int occurrence = 0) {
    for (const TSketchLabel& label : sketch.labels) {
        if (label.text != text) continue;
        for (const TSketchDimension& d : sketch.dimensions)
            if (QLineF((d.from + d.to) / 2, label.at).length() < 1e-9 && occurrence-- == 0) return d;
    }
    // With no match the test fails, and an empty dimension is returned so the caller can carry on.
    ADD_FAILURE() << "no dimension labelled " << text.toStdString();
    return {};
}

// The angle of a vector in degrees, from -180 to 180; a vector along negative x gives 180.
double Degrees(QPointF v) { return qRadiansToDegrees(std::atan2(v.y(), v.x())); }

TEST(HelpPicturesTest, WallConfigurationDimensionsMeasureFromTheTopOfTheWall) {
    const TSketch sketch = WallSectionSketch();
    const auto depthOf = [&](const QString& text) {
        const TSketchDimension d = Measured(sketch, text);
        // Each depth dimension must start at y = 0, the top of the wall; its lower end is the
        // depth returned.
        EXPECT_DOUBLE_EQ(std::min(d.from.y(), d.to.y()), 0) << text.toStdString();  // the top of the wall
        return std::max(d.from.y(), d.to.y());
    };
    // H ends at the excavation surface; DWb and DWe at their water tables.
    const TSketchGround& excavation = sketch.grounds[1];
    // grounds[1] is the excavation, and H must reach the y of its first surface point.
    EXPECT_DOUBLE_EQ(depthOf(QStringLiteral("H")), excavation.surface.first().y());
    QList<double> waterDepths;
    for (QPointF mark : sketch.waterMarks) waterDepths << mark.y();
    // The water marks, in order, must sit at the depths of DWb and then DWe.
    EXPECT_EQ(waterDepths, (QList<double>{depthOf(QStringLiteral("DWb")), depthOf(QStringLiteral("DWe"))}));
    // Beta lies between the horizontal and the backfill surface.
    const QPolygonF backfill = sketch.grounds[0].surface;
    const TSketchAngle beta = sketch.angles.at(0);
    // Beta's second arm must be parallel to the backfill, taken as the vector from its last
    // surface point to its first, and its first arm must point along negative x.
    EXPECT_NEAR(std::abs(Degrees(beta.toDirection) - Degrees(backfill.first() - backfill.last())), 0, 1e-9);
    EXPECT_NEAR(Degrees(beta.fromDirection), 180, 1e-9);

    const TSketch plan = WallPlanSketch();
    const TSketchDimension wa = Measured(plan, QStringLiteral("Wa"));
    const TSketchDimension wp = Measured(plan, QStringLiteral("Wp"));
    // Area 1 is the pile: Wp must span its width, and Wa must equal the horizontal distance from
    // its centre to the centre of area 2.
    const QRectF pile = plan.areas.at(1).outline.boundingRect();
    EXPECT_NEAR(QLineF(wp.from, wp.to).length(), pile.width(), 1e-9);
    EXPECT_NEAR(QLineF(wa.from, wa.to).length(), plan.areas.at(2).outline.boundingRect().center().x() - pile.center().x(),
                1e-9);
}

TEST(HelpPicturesTest, TiebackAngleLengthAndDepthAreThoseOfTheAnchorDrawn) {
    const TSketch sketch = TiebackSketch();
    // The tendon is the first heavy line drawn in support ink.
    const TSketchLine tendon = sketch.lines.at([&] {
        for (int i = 0; i < sketch.lines.size(); ++i)
            if (sketch.lines[i].ink == TSketchInk::Support && sketch.lines[i].heavy) return i;
        return -1;
    }());
    const QPointF head = tendon.from;
    const TSketchAngle angle = sketch.angles.at(0);
    EXPECT_EQ(angle.centre, head);
    EXPECT_NEAR(Degrees(angle.fromDirection), 180, 1e-9);  // from the horizontal, into the backfill
    EXPECT_NEAR(Degrees(angle.toDirection), Degrees(tendon.to - tendon.from), 1e-9);

    // The unbonded length runs from the head to where the grout body starts.
    const TSketchDimension unbonded = Measured(sketch, QStringLiteral("Unbonded anchor length"));
    for (const TSketchArea& area : sketch.areas)
        if (area.ink == TSketchInk::Support) {
            // The grout body starts at the midpoint of outline corners 0 and 3; the unbonded
            // dimension must match the length from the head to there and run in the tendon's
            // direction.
            const QPointF bondStart = (area.outline[0] + area.outline[3]) / 2;
            EXPECT_NEAR(QLineF(unbonded.from, unbonded.to).length(), QLineF(head, bondStart).length(), 1e-9);
        }
    EXPECT_NEAR(Degrees(unbonded.to - unbonded.from), Degrees(tendon.to - tendon.from), 1e-9);
    const TSketchDimension depth = Measured(sketch, QStringLiteral("Depth from top of wall"));
    // The depth dimension runs from y = 0 down to the head's y.
    EXPECT_DOUBLE_EQ(depth.from.y(), 0);
    EXPECT_DOUBLE_EQ(depth.to.y(), head.y());
}

TEST(HelpPicturesTest, SurchargeDistancesRunFromTheWallToEachLoad) {
    const TSketch sketch = SurchargeSketch();
    const double face = sketch.areas.last().outline.boundingRect().left();  // the wall, drawn last
    QList<double> loads;  // where the point load, the line load and the middle of the strip act
    // Loads are gathered as point, line, then strip, from each label's x, so loads[i] lines up
    // with the (i+1)th Distance, X dimension that Measured finds.
    for (const QString& kind : {QStringLiteral("Point Load"), QStringLiteral("Line Load"), QStringLiteral("Strip Load")})
        for (const TSketchLabel& label : sketch.labels)
            if (label.text == kind) loads << label.at.x();
    ASSERT_EQ(loads.size(), 3);
    const TSketchDimension width = Measured(sketch, QStringLiteral("Width of Strip Load, W"));
    // The strip width dimension is centred on the strip label.
    EXPECT_DOUBLE_EQ((width.from.x() + width.to.x()) / 2, loads[2]);
    for (int i = 0; i < 3; ++i) {
        const TSketchDimension x = Measured(sketch, QStringLiteral("Distance, X"), i);
        // Each distance starts at the wall face and ends at its load.
        EXPECT_DOUBLE_EQ(x.from.x(), face);
        EXPECT_DOUBLE_EQ(x.to.x(), loads[i]);
    }
}

// Columns a table's picture must name, by their caption lines joined.
struct TNamedColumns {
    // A pointer to the TProjectTables accessor that returns the table, so each case names the
    // table to check.
    TGridTable& (TProjectTables::*table)();
    QList<int> columns;
};

// Newlines become spaces and runs of whitespace collapse, so a caption split over lines matches
// the same words on one line.
QString Normalised(QString text) { return text.replace(u'\n', u' ').simplified(); }

TEST(HelpPicturesTest, EachTablesPictureExistsAndNamesItsColumns) {
    TProjectTables tables;
    // Each table or template that names a picture must name one that HelpPictureNames lists.
    for (TGridTable* table : tables.AllTables() + tables.Templates())
        if (!table->HelpPicture().isEmpty()) {
            EXPECT_TRUE(HelpPictureNames().contains(table->HelpPicture())) << table->Caption().toStdString();
        }

    const QList<TNamedColumns> cases{
        {&TProjectTables::Tiebacks,
         {TTiebackColumn::Depth, TTiebackColumn::UnbondedLength, TTiebackColumn::Angle, TTiebackColumn::Spacing,
          TTiebackColumn::Prestress}},
        {&TProjectTables::Surcharges, {TSurchargeColumn::Distance, TSurchargeColumn::Width}},
        {&TProjectTables::Loads, {TLoadColumn::Lateral, TLoadColumn::Moment, TLoadColumn::Axial}},
        {&TProjectTables::Springs, {TSpringColumn::Lateral, TSpringColumn::Rotational}},
        {&TProjectTables::Restraints, {TRestraintColumn::Node, TRestraintColumn::Deflection, TRestraintColumn::Slope}},
        {&TProjectTables::Sections, {TSectionColumn::From, TSectionColumn::To, TSectionColumn::Stiffness}},
        {&TProjectTables::DistributedLoads, {TDistributedLoadColumn::Depth, TDistributedLoadColumn::Load}},
        {&TProjectTables::SoilLayers, {TSoilLayerColumn::Bottom}},
    };
    for (const TNamedColumns& c : cases) {
        TGridTable& table = (tables.*c.table)();
        QString texts;
        // Each picture text is normalised and followed by '|', building one string that the
        // captions are searched in.
        for (const QString& text : HelpSketch(table.HelpPicture()).Texts()) texts += Normalised(text) + u'|';
        for (int column : c.columns) {
            // The column's caption lines are joined by spaces, normalised, and stripped of a
            // trailing comma before the search.
            QString caption = Normalised(table.Column(column)->Captions().join(u' '));
            if (caption.endsWith(u',')) caption.chop(1);
            EXPECT_TRUE(texts.contains(caption)) << table.Caption().toStdString() << ": " << caption.toStdString();
        }
    }
}

}  // namespace
}  // namespace korvex::app
