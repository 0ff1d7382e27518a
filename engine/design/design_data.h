// The design data of a project: what the engine needs, beyond the analysis
// itself, to say whether the wall is safe. They live in a side file beside
// the data file, NAME.design for NAME.rw5d, so that the data file and every
// program that reads it stay as they are; a project without that file is
// checked with the defaults below (target factor 1.5, Rankine coefficients,
// no section or anchor checks).
//
// The file holds one "field = value" per line, in the units of the project
// (kN and m in SI units, lbs and inches in English units); "#" starts a
// comment. Fields:
//   target_factor       factor of safety on the passive resistance the design aims at (> 1)
//   earth_pressure      rankine or coulomb
//   wall_friction_ratio wall friction angle over friction angle for coulomb (0 .. 0.67)
//   section_modulus     elastic section modulus of the width one analysis represents
//   yield_strength      yield strength of the wall's steel
//   yield_moment        yield moment of that width, in place of the two above
//   anchor_capacity     capacity of one tieback, one value per row in the order
//                       of the data file, or one value for every row
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korvex::design {

enum class PressureTheory { Rankine, Coulomb };

struct DesignData {
    double targetFactor = 1.5;
    PressureTheory theory = PressureTheory::Rankine;
    // Wall friction over friction angle for Coulomb coefficients. A half is the
    // cautious choice for the passive side, where larger ratios overstate Kp.
    double wallFrictionRatio = 0.5;
    std::optional<double> sectionModulus;
    std::optional<double> yieldStrength;
    std::optional<double> yieldMoment;
    std::vector<double> anchorCapacities;

    // The yield moment given, or the section modulus times the yield strength.
    std::optional<double> wallYieldMoment() const;
    // Capacity of tieback row `row` (0-based), when the data give one.
    std::optional<double> anchorCapacity(std::size_t row) const;
};

// The design data of a run: read, or why they could not be used.
struct DesignDataReading {
    DesignData data;
    bool fromFile = false;
    std::string fault;  // empty when the data can be used; names file, line and field
};

// NAME.design beside NAME.rw5d.
std::filesystem::path designFileFor(const std::filesystem::path& dataFile);

// Defaults when the file does not exist; a fault (never an exception) for a
// file that cannot be read or holds a bad value.
DesignDataReading readDesignData(const std::filesystem::path& file);

// The same from the text of a file named `name` in the messages.
DesignDataReading parseDesignData(const std::string& text, const std::string& name);

}  // namespace korvex::design
