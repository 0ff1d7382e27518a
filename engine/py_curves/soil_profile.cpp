#include "py_curves/soil_profile.h"

#include "py_curves/py_constants.h"

namespace korvex::py {
namespace {

// A water table this close to a layer top or bottom lies at it (length units).
constexpr double kWaterTableBand = nearestFloat(1.0E-5f);

// Property columns of a LAYERS entry that the strength table carries: c, phi, E50, coefficient.
constexpr std::array<size_t, 4> kStrengthColumns{1, 2, 3, 5};

std::array<double, 4> strengthValues(const std::array<double, 6>& layerValues) {
    std::array<double, 4> v{};
    for (size_t i = 0; i < v.size(); ++i) v[i] = layerValues[kStrengthColumns[i]];
    return v;
}

class ProfileBuilder {
public:
    explicit ProfileBuilder(const ProfileFrame& frame) : frame_(frame) {}

    // Adds the part of an input layer that lies below the excavation; returns
    // false when the profile is complete.
    bool add(const SoilLayer& layer, double previousBottom) {
        const bool first = profile_.layers.empty();
        const double thickness = first ? layer.bottomDepth - frame_.freeHeight : layer.bottomDepth - previousBottom;
        // A layer whose bottom does not lie below the one above ends the layer list.
        if (!first && thickness <= 0.0) return false;
        ProfileLayer p;
        p.soilType = layer.soilType;
        p.top = first ? 0.0 : profile_.layers.back().bottom;
        p.bottom = p.top + thickness;
        p.kpy = layer.topProperties[4];
        // Nothing of a layer that starts at or below the cut resists the wall.
        if (p.top >= frame_.tipCut) return false;
        addUnitWeights(p, layer.topProperties[0]);
        const bool cut = addStrengths(p, layer);
        profile_.layers.push_back(p);
        return !cut;
    }

    SoilProfile finish() {
        for (StrengthPoint& s : profile_.strength) s.values[1] = s.values[1] * kPi / 180.0;
        return std::move(profile_);
    }

private:
    const ProfileFrame& frame_;
    SoilProfile profile_;

    // x of the backfill water table below the excavation surface.
    double waterX() const { return frame_.waterTable - frame_.freeHeight; }

    // The part of a layer below the water table carries the submerged unit
    // weight throughout, the part above it the dry one: a layer whose top lies
    // at the water table is submerged from its top, and one that the water
    // table cuts steps from dry to submerged there (four points).
    void addUnitWeights(const ProfileLayer& p, double gamma) {
        const double submerged = gamma - frame_.waterUnitWeight;
        std::vector<UnitWeightPoint>& uw = profile_.unitWeight;
        UnitWeightPoint top{p.top, gamma};
        if (!uw.empty() && top.x <= uw.back().x) top.x = uw.back().x;
        const double water = waterX();
        if (top.x > water - kWaterTableBand) {
            uw.push_back({top.x, submerged});
            uw.push_back({p.bottom, submerged});
        } else if (p.bottom > water + kWaterTableBand) {
            uw.push_back(top);
            uw.push_back({water, gamma});
            uw.push_back({water, submerged});
            uw.push_back({p.bottom, submerged});
        } else {
            uw.push_back(top);
            uw.push_back({p.bottom, gamma});
        }
    }

    // Returns true when the layer reaches below the cut at the wall tip.
    bool addStrengths(ProfileLayer& p, const SoilLayer& layer) {
        StrengthPoint top{p.top, strengthValues(layer.topProperties)};
        StrengthPoint bottom{p.bottom, strengthValues(layer.bottomProperties)};
        const bool cut = p.bottom > frame_.tipCut;
        if (cut) {
            const double reach = frame_.tipCut - p.top;
            const double thickness = p.bottom - p.top;
            for (size_t i = 0; i < bottom.values.size(); ++i)
                bottom.values[i] = top.values[i] + (bottom.values[i] - top.values[i]) * reach / thickness;
            p.bottom = frame_.tipCut;
            bottom.x = frame_.tipCut;
        }
        profile_.strength.push_back(top);
        profile_.strength.push_back(bottom);
        return cut;
    }
};

}  // namespace

SoilProfile buildSoilProfile(const std::vector<SoilLayer>& layers, const ProfileFrame& frame) {
    ProfileBuilder builder(frame);
    bool started = false;
    double previousBottom = 0.0;
    for (const SoilLayer& layer : layers) {
        if (!started && layer.bottomDepth <= frame.freeHeight) {
            previousBottom = layer.bottomDepth;
            continue;
        }
        started = true;
        if (!builder.add(layer, previousBottom)) break;
        previousBottom = layer.bottomDepth;
    }
    return builder.finish();
}

std::array<double, 5> curveDepths(const ProfileLayer& layer, double offset) {
    const double t = layer.top;
    const double b = layer.bottom;
    return {t + offset, t + 0.25 * (b - t), t + 0.5 * (b - t), t + 0.75 * (b - t), b - offset};
}

}  // namespace korvex::py
