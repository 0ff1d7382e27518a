// Mobilised soil resistance on a small wall: one curve per station below the
// excavation, resisting 10 per unit deflection up to an ultimate of 10 and
// carrying an active offset of 2 at zero deflection.
#include "design/passive_mobilisation.h"

#include <gtest/gtest.h>

namespace korvex::design {
namespace {

SoilCurve curveAt(int station) {
    return {station, false, {{-2, 12}, {-1, 12}, {0, 2}, {1, -8}, {2, -8}}};
}

TEST(PassiveMobilisation, ReactionAgainstTheUltimateInTheDirectionOfMovement) {
    // Stations 0..6, dx 1, excavation at 2: stations 3..6 carry soil.
    std::vector<SoilCurve> curves;
    for (int s = 3; s <= 6; ++s) curves.push_back(curveAt(s));
    StationArray y(6);
    const double deflections[] = {2.0, 1.6, 1.2, 1.5, 0.5, 0.0, -1.5};
    for (int i = 0; i <= 6; ++i) y[i] = deflections[i];
    const PassiveMobilisation m = passiveMobilisation(curves, y, 1.0, 2.0);
    EXPECT_EQ(m.stationsBelow, 4);
    // p: -8 (at ultimate), -3 (half), 2 (none), 12 (at ultimate, toward the backfill).
    EXPECT_DOUBLE_EQ(m.reaction, -8 - 3 + 2 + 12);
    // Measured from the offset 2 at zero deflection, in each station's direction.
    EXPECT_DOUBLE_EQ(m.resistance, 10 + 5 + 0 + 10);
    EXPECT_DOUBLE_EQ(m.ultimate, 4 * 10);
    EXPECT_DOUBLE_EQ(m.mobilised(), 25 / 40.0);
    EXPECT_EQ(m.stationsAtUltimate, 2);
    EXPECT_DOUBLE_EQ(*m.ultimateTop, 3.0);
    EXPECT_DOUBLE_EQ(*m.ultimateBottom, 6.0);
    EXPECT_FALSE(m.mostlyAtUltimate());
    EXPECT_DOUBLE_EQ(m.largestDeflection, 2.0);
    EXPECT_DOUBLE_EQ(m.toeDeflection, -1.5);
    EXPECT_TRUE(m.toeMoves());  // 1.5 of 2.0: the wall translates
}

TEST(PassiveMobilisation, AWallKickingOutAtTheToeIsFlaggedTwice) {
    std::vector<SoilCurve> curves;
    for (int s = 3; s <= 6; ++s) curves.push_back(curveAt(s));
    StationArray y(6);
    for (int i = 0; i <= 6; ++i) y[i] = 3.0 - 0.1 * i;  // bodily translation, every station beyond ultimate
    const PassiveMobilisation m = passiveMobilisation(curves, y, 1.0, 2.0);
    EXPECT_EQ(m.stationsAtUltimate, 4);
    EXPECT_TRUE(m.mostlyAtUltimate());
    EXPECT_TRUE(m.toeMoves());
    EXPECT_DOUBLE_EQ(m.mobilised(), 1.0);
}

}  // namespace
}  // namespace korvex::design
