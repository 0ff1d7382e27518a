/*
 * Maps each picture name to the function that builds its sketch and the pixel room it asks for,
 * and answers lookups from that one table: the list of names, the bare sketch, or a ready widget.
 * Every lookup is a linear, case-sensitive search of the table, so a name missing from it gives an
 * empty sketch or no widget.
 */
#include "framework/pictures/help_pictures.h"

#include "framework/pictures/help_sketches.h"
#include "framework/pictures/sketch_widget.h"


namespace korvex::app {
namespace {

struct TPictureEntry {
    const char* name;
    TSketch (*build)();
    int width, height;  // the room the picture asks for, in pixels
};

// The table's order is the order HelpPictureNames reports, and Find returns the first entry whose
// name matches.
constexpr TPictureEntry kPictures[] = {
    {"WallSection", WallSectionSketch, 440, 440},
    {"WallPlan", WallPlanSketch, 300, 200},
    {"WallNodes", WallNodesSketch, 380, 380},
    {"WallStiffness", WallStiffnessSketch, 380, 360},
    {"EarthPressure", EarthPressureSketch, 400, 360},
    {"ConcentratedLoads", ConcentratedLoadsSketch, 380, 400},
    {"Surcharge", SurchargeSketch, 560, 260},
    {"Tieback", TiebackSketch, 480, 500},
    {"Springs", SpringsSketch, 440, 380},
    {"Restraints", RestraintsSketch, 340, 360},
    {"SoilLayers", SoilLayersSketch, 480, 400},
    {"PYCurve", PYCurveSketch, 420, 240},
};

const TPictureEntry* Find(const QString& name) {
    for (const TPictureEntry& entry : kPictures)
        if (name == QLatin1String(entry.name)) return &entry;
    return nullptr;
}

}  // namespace

QStringList HelpPictureNames() {
    QStringList names;
    for (const TPictureEntry& entry : kPictures) names << QLatin1String(entry.name);
    return names;
}

TSketch HelpSketch(const QString& name) {
    const TPictureEntry* entry = Find(name);
    // The sketch is built afresh on every call; nothing is cached.
    return entry ? entry->build() : TSketch();
}

TSketchWidget* CreateHelpPicture(const QString& name, QWidget* parent) {
    const TPictureEntry* entry = Find(name);
    if (!entry) return nullptr;
    auto* picture = new TSketchWidget(entry->build(), QSize(entry->width, entry->height), parent);
    // The lookup name matched the entry exactly, so the object name equals the table's name.
    picture->setObjectName(name);
    return picture;
}

}  // namespace korvex::app
