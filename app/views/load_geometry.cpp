// The loads: the uniform load on the backfill, the additional surcharges
// and the concentrated loads, moments and axial loads on the wall.
#include "project/program_data.h"
#include "views/node_ranges.h"
#include "views/scene_parts.h"
#include "views/scene_shapes.h"

namespace korvex::app {

namespace {

// Blue marks the strip loads and the axial arrows, green the uniform and line loads and the
// moments, red the point loads and the lateral arrows.
const TRgba kBlue{0, 0, 1, 1};
const TRgba kGreen{0, 1, 0, 1};
const TRgba kRed{1, 0, 0, 1};
// x runs across the wall, with the backfill at negative x; y runs along the wall; z points up.
const QVector3D kAcross(1, 0, 0), kAlong(0, 1, 0), kUp(0, 0, 1);
constexpr float kSlabAlpha = 0.25f;

// A translucent slab over each panel from x0 to x1, of the given height on the surface.
void AddPanelSlabs(const TSceneContext& c, TSceneGroup group, float x0, float x1, float height, TRgba colour) {
    // Each slab covers one panel: it reaches half a panel width to each side of the panel's
    // centre.
    const float half = static_cast<float>(c.dims.panelWidth) / 2;
    for (float y : c.PanelCentres())
        c.scene.solids.push_back(Box({x0, y - half, 0}, {x1, y + half, height}, group, colour.WithAlpha(kSlabAlpha),
                                     colour));
}

// Vertical arrows at the given x positions on y = 0 and every panel boundary.
void AddArrowRows(const TSceneContext& c, TSceneGroup group, const std::vector<float>& xs, float size, double value,
                  TRgba colour) {
    // One row of arrows for each panel boundary, with every x position repeated in each row.
    for (float y : c.PanelBoundaries())
        for (float x : xs) c.Add(ForceArrow({x, y, 0}, kUp, size, value, group, colour));
}

void AddPointLoad(const TSceneContext& c, float x, double q) {
    // The arrow stands at -x, on the backfill side, and is 4/3 of a panel width long.
    c.Add(ForceArrow({-x, 0, 0}, kUp, static_cast<float>(4.0 / 3 * c.dims.panelWidth), -q, TSceneGroup::Surcharge,
                     kRed));
}

void AddLineLoad(const TSceneContext& c, float x, double q) {
    // Two lines, at z 0 and at one panel width, run 10 panel widths each way along the wall to
    // show the load's line.
    const float bw = static_cast<float>(c.dims.panelWidth), reach = 10 * bw;
    AddArrowRows(c, TSceneGroup::Surcharge, {-x}, bw, -q, kGreen);
    for (float z : {0.0f, bw})
        c.scene.lines.push_back({TSceneGroup::Surcharge, {-x, -reach, z}, {-x, reach, z}, kGreen});
}

void AddStripLoad(const TSceneContext& c, float x, float w, double q) {
    const float size = static_cast<float>(2.0 / 3 * c.dims.panelWidth);
    // Arrows at both edges and at the centre of the strip: x 3 and w 2 give arrows at -4, -3 and
    // -2, under a slab from -4 to -2.
    AddArrowRows(c, TSceneGroup::Surcharge, {-x - w / 2, -x, -x + w / 2}, size, -q, kBlue);
    AddPanelSlabs(c, TSceneGroup::Surcharge, -x - w / 2, -x + w / 2, size, kBlue);
}

}  // namespace

void AddUniformLoad(const TSceneContext& c) {
    const float d = static_cast<float>(c.dims.halfWidth), e = static_cast<float>(c.dims.thickness);
    const float size = static_cast<float>(2.0 / 3 * c.dims.panelWidth);
    // Arrows from the far edge, -2d, to the wall face, -e/2. With d 5 and e 0.6 they stand at -10,
    // -5.15 and -0.3.
    AddArrowRows(c, TSceneGroup::UniformLoad, {-2 * d, -d - e / 4, -e / 2}, size,
                 -static_cast<double>(c.project.UniformLoad), kGreen);
    AddPanelSlabs(c, TSceneGroup::UniformLoad, -2 * d, -e / 2, size, kGreen);
}

void AddSurcharges(const TSceneContext& c) {
    TGridTable& table = c.project.Tables().Surcharges();
    for (int i = 0; i < table.RowCount(); ++i) {
        const double q = static_cast<double>(table.Cell(TSurchargeColumn::Magnitude, i).AsFloat());
        // Distances and widths are scaled by smallLength into scene units.
        const float x = static_cast<float>(table.Cell(TSurchargeColumn::Distance, i).AsFloat() * c.dims.smallLength);
        const float w = static_cast<float>(table.Cell(TSurchargeColumn::Width, i).AsFloat() * c.dims.smallLength);
        switch (table.Cell(TSurchargeColumn::Type, i).AsInteger()) {
        case kPointLoad: AddPointLoad(c, x, q); break;
        case kLineLoad: AddLineLoad(c, x, q); break;
        case kStripLoad: AddStripLoad(c, x, w, q); break;
        // An unknown type code draws nothing.
        default: break;
        }
    }
}

void AddConcentratedLoads(const TSceneContext& c) {
    TGridTable& table = c.project.Tables().Loads();
    const float bw = static_cast<float>(c.dims.panelWidth);
    const TSceneGroup group = TSceneGroup::ConcentratedLoads;
    // Each node range holds its table row and the first and last node the row's loads apply to.
    for (const TNodeRange& range : NodeRanges(table, TLoadColumn::Interpolation, TLoadColumn::From, TLoadColumn::To)) {
        const double lateral = static_cast<double>(table.Cell(TLoadColumn::Lateral, range.row).AsFloat());
        const double moment = static_cast<double>(table.Cell(TLoadColumn::Moment, range.row).AsFloat());
        const double axial = static_cast<double>(table.Cell(TLoadColumn::Axial, range.row).AsFloat());
        for (int node = range.first; node <= range.last; ++node)
            for (float y : c.PanelCentres()) {
                // At the wall axis (x 0), at the node's depth, once for each panel centre.
                const QVector3D at(0, y, c.NodeZ(node));
                c.Add(ForceArrow(at, kAcross, 4 * bw / 3, lateral, group, kRed));
                c.Add(MomentSymbol(at, kAlong, 4 * bw, moment, group, kGreen));
                c.Add(ForceArrow(at, kUp, 4 * bw / 3, -axial, group, kBlue));
            }
    }
}

}  // namespace korvex::app
