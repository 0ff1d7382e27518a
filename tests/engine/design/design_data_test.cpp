// Reading the design data: the defaults without a file, every field, and a
// message naming the file, line and field for each bad value.
#include "design/design_data.h"

#include <gtest/gtest.h>

namespace korvex::design {
namespace {

// A missing file is not a fault: the reading keeps fromFile false, an empty fault and the default
// data, with no yield moment and no anchor capacity for any row.
TEST(DesignData, DefaultsWithoutAFileAndBesideTheDataFile) {
    const DesignDataReading reading = readDesignData("/nonexistent/wall.design");
    EXPECT_FALSE(reading.fromFile);
    EXPECT_EQ(reading.fault, "");
    EXPECT_DOUBLE_EQ(reading.data.targetFactor, 1.5);
    EXPECT_EQ(reading.data.theory, PressureTheory::Rankine);
    EXPECT_FALSE(reading.data.wallYieldMoment());
    EXPECT_FALSE(reading.data.anchorCapacity(0));
    // The design file sits beside the data file: only the extension changes, and the folder and a
    // name with a space are kept.
    EXPECT_EQ(designFileFor("/p/sheet pile.rw5d"), "/p/sheet pile.design");
}

TEST(DesignData, EveryFieldWithCommentsAndBlankLines) {
    // A comment line, a blank line, a CRLF ending and a trailing comment after a value must all be
    // skipped without a fault.
    const DesignDataReading r = parseDesignData(
        "# wall of row 3\n\ntarget_factor = 2.0\r\nearth_pressure = coulomb  # with wall friction\n"
        "wall_friction_ratio = 0.67\nsection_modulus = 0.002\nyield_strength = 355000\n"
        "anchor_capacity = 400, 500\n",
        "wall.design");
    // ASSERT rather than EXPECT, so a parse fault stops the test before the field checks read data
    // that may not have been filled.
    ASSERT_EQ(r.fault, "");
    EXPECT_DOUBLE_EQ(r.data.targetFactor, 2.0);
    EXPECT_EQ(r.data.theory, PressureTheory::Coulomb);
    EXPECT_DOUBLE_EQ(r.data.wallFrictionRatio, 0.67);
    // The yield moment is derived from the section modulus times the yield strength: 0.002 ×
    // 355000 = 710.
    EXPECT_DOUBLE_EQ(*r.data.wallYieldMoment(), 710.0);
    EXPECT_DOUBLE_EQ(*r.data.anchorCapacity(1), 500.0);
    // Two capacities give rows 0 and 1 their own values; row 2 lies past the list and has none.
    EXPECT_FALSE(r.data.anchorCapacity(2));
    // One capacity serves every row; a yield moment stands alone.
    const DesignDataReading one = parseDesignData("anchor_capacity = 300\nyield_moment = 250\n", "w.design");
    // A single capacity is not indexed: it answers for any row, here row 4.
    EXPECT_DOUBLE_EQ(*one.data.anchorCapacity(4), 300.0);
    EXPECT_DOUBLE_EQ(*one.data.wallYieldMoment(), 250.0);
}

// Each fault names the file, then the line and then the field; a line not of the form field =
// value has no field, and a missing partner field is found only after the whole file, so it names
// no line.
TEST(DesignData, BadValuesNameFileLineAndField) {
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"target_factor = 1.5\nsection_modulus = -0.002\nyield_strength = 355000\n",
         "wall.design, line 2, section_modulus: \"-0.002\" is not a positive number"},
        {"anchor_capacity = 400, 0\n", "wall.design, line 1, anchor_capacity: \"0\" is not a positive number"},
        {"anchor_capacity = 400,,500\n", "wall.design, line 1, anchor_capacity: \"\" is not a positive number"},
        {"yield_strength = high\nsection_modulus = 1\n",
         "wall.design, line 1, yield_strength: \"high\" is not a positive number"},
        {"target_factor = 0.8\n", "wall.design, line 1, target_factor: \"0.8\" is not a number of 1 or more"},
        {"target_factor = nan\n", "wall.design, line 1, target_factor: \"nan\" is not a number of 1 or more"},
        {"earth_pressure = terzaghi\n", "wall.design, line 1, earth_pressure: \"terzaghi\" is neither rankine nor coulomb"},
        {"wall_friction_ratio = 0.9\n", "wall.design, line 1, wall_friction_ratio: \"0.9\" is not a number from 0 to 0.67"},
        {"\n# note\nsection modulus 0.002\n", "wall.design, line 3: \"section modulus 0.002\" is not of the form field = value"},
        {"modulus = 2\n", "wall.design, line 1, modulus: no such field"},
        {"target_factor = 2\ntarget_factor = 3\n", "wall.design, line 2, target_factor: given twice"},
        {"section_modulus = 0.002\n", "wall.design: section_modulus is given without yield_strength"},
    };
    // The case's text is streamed on failure so the failing input is shown.
    for (const auto& c : cases) EXPECT_EQ(parseDesignData(c.text, "wall.design").fault, c.fault) << c.text;
}

}  // namespace
}  // namespace korvex::design
