// The supports: prescribed deflections and slopes, lateral springs, and
// tiebacks with their anchor blocks.
#include "framework/unit_tokens.h"
#include "project/program_data.h"
#include "views/node_ranges.h"
#include "views/painters/view_window.h"
#include "views/scene_parts.h"
#include "views/scene_shapes.h"

#include <cmath>
#include <numbers>

namespace korvex::app {

namespace {

// Colours as red, green, blue and alpha from 0 to 1.
const TRgba kRed{1, 0, 0, 1};
const TRgba kGreen{0, 1, 0, 1};
const TRgba kOrange{1, 0.5f, 0, 1};
const TRgba kSpringFill{0.5f, 0.5f, 0.5f, 1};
const TRgba kAnchorFill{0.5f, 0.75f, 0.75f, 1};

// Anchor k stands at y = ±spacing (k + 0.5); as many on each side as fit in
// ten active widths. Without a spacing there are no anchors to place.
std::vector<float> AnchorPositions(const TSceneContext& c, double spacing) {
    // With active width 2 and spacing 4, n comes from Nint(5): anchors at y = ±2, ±6, …, ±18.
    const double active = static_cast<double>(c.project.WidthActive) * c.dims.projectLength;
    // Also keeps the division by the spacing away from zero.
    if (spacing <= 0 || active == 0) return {};
    std::vector<float> ys;
    const int n = Nint(10 * active / spacing);
    for (int k = 0; k < n; ++k)
        for (float side : {-1.0f, 1.0f}) ys.push_back(side * static_cast<float>(spacing * (k + 0.5)));
    return ys;
}

}  // namespace

// Each restraint row adds a symbol at its node's depth at every panel centre: an arrow along x for
// a prescribed deflection, a moment symbol about y for a prescribed slope; rows of any other case
// add nothing.
void AddRestraints(const TSceneContext& c) {
    TGridTable& table = c.project.Tables().Restraints();
    // Arrows are two-thirds of a panel width long, moment symbols two panel widths.
    const float bw = static_cast<float>(c.dims.panelWidth);
    for (int i = 0; i < table.RowCount(); ++i) {
        const int kind = table.Cell(TRestraintColumn::Case, i).AsInteger();
        const float z = c.NodeZ(table.Cell(TRestraintColumn::Node, i).AsInteger());
        for (float y : c.PanelCentres()) {
            if (kind == kSpecifyDeflection)
                c.Add(DisplacementArrow({0, y, z}, {1, 0, 0}, 2 * bw / 3,
                                        static_cast<double>(table.Cell(TRestraintColumn::Deflection, i).AsFloat()),
                                        TSceneGroup::BoundaryConditions, kRed));
            else if (kind == kSpecifySlope)
                c.Add(MomentSymbol({0, y, z}, {0, 1, 0}, 2 * bw,
                                   static_cast<double>(table.Cell(TRestraintColumn::Slope, i).AsFloat()),
                                   TSceneGroup::BoundaryConditions, kGreen));
        }
    }
}

// Every node from first to last of each range NodeRanges returns gets one box per panel centre.
void AddSprings(const TSceneContext& c) {
    TGridTable& table = c.project.Tables().Springs();
    const float half = static_cast<float>(c.dims.thickness) / 2, d = static_cast<float>(c.dims.halfWidth);
    const float quarter = static_cast<float>(c.dims.increment) / 4;
    for (const TNodeRange& range :
         NodeRanges(table, TSpringColumn::Interpolation, TSpringColumn::From, TSpringColumn::To))
        for (int node = range.first; node <= range.last; ++node)
            for (float y : c.PanelCentres()) {
                const float z = c.NodeZ(node);
                // The box runs in x from -halfWidth/2 to the wall at 0 (halfWidth 12.5 gives -6.25
                // to 0), across the wall thickness in y, and half an increment tall, centred on
                // the node.
                c.scene.solids.push_back(Box({-d / 2, y - half, z - quarter}, {0, y + half, z + quarter},
                                             TSceneGroup::LateralSprings, kSpringFill, kOrange));
            }
}

void AddTiebacks(const TSceneContext& c) {
    TGridTable& table = c.project.Tables().Tiebacks();
    for (int i = 0; i < table.RowCount(); ++i) {
        const float depth = static_cast<float>(table.Cell(TTiebackColumn::Depth, i).AsFloat());
        // The side of a square of the given area in scene units; a negative area is clamped to 0
        // so the root is never taken of a negative number. An SI area of 400 gives √(400·1e-6) =
        // 0.02.
        const float side =
            static_cast<float>(std::sqrt(std::max(0.0L, table.Cell(TTiebackColumn::Area, i).AsFloat()) *
                                         c.dims.smallArea));
        const float length = static_cast<float>(table.Cell(TTiebackColumn::UnbondedLength, i).AsFloat());
        // Degrees to radians.
        const double angle =
            static_cast<double>(table.Cell(TTiebackColumn::Angle, i).AsFloat()) * std::numbers::pi / 180;
        // Into the backfill and downwards by the angle from the horizontal.
        const QVector3D direction(static_cast<float>(-std::cos(angle)), 0, static_cast<float>(-std::sin(angle)));
        for (float y : AnchorPositions(c, static_cast<double>(table.Cell(TTiebackColumn::Spacing, i).AsFloat()))) {
            // The tieback leaves the wall plane (x = 0) at its depth below the top.
            const QVector3D start(0, y, -depth);
            // The tendon is a rod of the unbonded length; the anchor block follows from its end,
            // an eighth of that length long and four times as thick, so length 16 and side 0.02
            // give a block 2 long and 0.08 thick.
            c.scene.solids.push_back(Rod(start, direction, length, side, TSceneGroup::TieBacks, kAnchorFill, kOrange));
            c.scene.solids.push_back(Rod(start + length * direction, direction, length / 8, 4 * side,
                                         TSceneGroup::TieBacks, kAnchorFill, kOrange));
        }
    }
}

}  // namespace korvex::app
