/*
 * Reads a project's side file of design data into a DesignData, one "field = value" line at a
 * time. Each known field has a check in a table, and that check both refuses a bad value and
 * stores a good one, so reading and validating happen in one pass. parseDesignData stops at the
 * first bad line and returns a reading whose fault names the file, the line and the field.
 * readDesignData returns the defaults when no file exists and a fault when the file cannot be
 * read. DesignData's two accessors then derive the wall's yield moment and each row's tieback
 * capacity from what was stored.
 */
#include "design/design_data.h"

#include "core/single_precision.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace korvex::design {
namespace {

// Strips blanks, tabs and carriage returns from both ends, so a line ending in CRLF still matches
// a field name; a text of blanks alone gives "".
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The whole text must parse as one finite number: "2.5" gives 2.5, while "2.5m", "inf" or a number
// with a leading blank give none.
std::optional<double> number(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A value that a field refuses: the reason, in the words of the message.
using Check = std::function<std::optional<std::string>(const std::string& value, DesignData& data)>;

// Builds the check through a pointer to member, so the three fields that only need a positive
// value share one rule; 0 and negative values are refused.
Check positive(std::optional<double> DesignData::*field) {
    return [field](const std::string& value, DesignData& data) -> std::optional<std::string> {
        const std::optional<double> v = number(value);
        if (!v || *v <= 0) return "\"" + value + "\" is not a positive number";
        data.*field = *v;
        return std::nullopt;
    };
}

std::optional<std::string> targetFactor(const std::string& value, DesignData& data) {
    const std::optional<double> v = number(value);
    // The bound is inclusive: 1 is accepted and 0.9 is refused.
    if (!v || *v < 1) return "\"" + value + "\" is not a number of 1 or more";
    data.targetFactor = *v;
    return std::nullopt;
}

std::optional<std::string> theory(const std::string& value, DesignData& data) {
    // The match is exact and case-sensitive, so "Rankine" is refused.
    if (value == "rankine") data.theory = PressureTheory::Rankine;
    else if (value == "coulomb") data.theory = PressureTheory::Coulomb;
    else return "\"" + value + "\" is neither rankine nor coulomb";
    return std::nullopt;
}

// Beyond two thirds of the friction angle Coulomb's passive coefficient
// grows without bound (for steep angles it has no value at all).
constexpr double kLargestWallFriction = nearestFloat(0.67f);

std::optional<std::string> wallFriction(const std::string& value, DesignData& data) {
    const std::optional<double> v = number(value);
    // Both ends are inclusive, and the upper end is the float-rounded 0.67 of
    // kLargestWallFriction.
    if (!v || *v < 0 || *v > kLargestWallFriction) return "\"" + value + "\" is not a number from 0 to 0.67";
    data.wallFrictionRatio = *v;
    return std::nullopt;
}

// Splits at commas and trims each item, so "10, 12" gives two capacities; an empty item such as
// the middle one of "10,,12" fails the number check.
std::optional<std::string> anchorCapacities(const std::string& value, DesignData& data) {
    std::istringstream items(value);
    std::string item;
    while (std::getline(items, item, ',')) {
        const std::string text = trimmed(item);
        const std::optional<double> v = number(text);
        if (!v || *v <= 0) return "\"" + text + "\" is not a positive number";
        data.anchorCapacities.push_back(*v);
    }
    // An empty value yields no item at all, so it is refused here rather than in the loop.
    if (data.anchorCapacities.empty()) return std::string("no capacity given");
    return std::nullopt;
}

// Built once on first use; lookup is by the exact trimmed field name.
const std::map<std::string, Check>& fields() {
    static const std::map<std::string, Check> table{
        {"target_factor", targetFactor},
        {"earth_pressure", theory},
        {"wall_friction_ratio", wallFriction},
        {"section_modulus", positive(&DesignData::sectionModulus)},
        {"yield_strength", positive(&DesignData::yieldStrength)},
        {"yield_moment", positive(&DesignData::yieldMoment)},
        {"anchor_capacity", anchorCapacities},
    };
    return table;
}

std::string fault(const std::string& name, int line, const std::string& field, const std::string& why) {
    return name + ", line " + std::to_string(line) + (field.empty() ? "" : ", " + field) + ": " + why;
}

// A section modulus needs the yield strength and the other way round.
std::string incompleteSection(const DesignData& d, const std::string& name) {
    // Returns "" when both or neither are given, which the caller stores as no fault.
    if (d.sectionModulus && !d.yieldStrength) return name + ": section_modulus is given without yield_strength";
    if (d.yieldStrength && !d.sectionModulus) return name + ": yield_strength is given without section_modulus";
    return "";
}

}  // namespace

std::optional<double> DesignData::wallYieldMoment() const {
    // A given yield moment wins even when a section modulus and yield strength are also present;
    // otherwise modulus 2 and strength 3 give 6.
    if (yieldMoment) return yieldMoment;
    if (sectionModulus && yieldStrength) return *sectionModulus * *yieldStrength;
    return std::nullopt;
}

std::optional<double> DesignData::anchorCapacity(std::size_t row) const {
    // One value serves every row. Otherwise a row past the list gives none, so {10, 12} has
    // nothing for row 2, and an empty list has nothing for any row.
    if (anchorCapacities.size() == 1) return anchorCapacities.front();
    if (row < anchorCapacities.size()) return anchorCapacities[row];
    return std::nullopt;
}

std::filesystem::path designFileFor(const std::filesystem::path& dataFile) {
    std::filesystem::path file = dataFile;
    // Replaces the extension, or adds one when there is none: "wall.rw5d" becomes "wall.design".
    return file.replace_extension(".design");
}

DesignDataReading parseDesignData(const std::string& text, const std::string& name) {
    DesignDataReading reading;
    // Marked as coming from a file whatever the outcome; only readDesignData's missing-file case
    // leaves it false.
    reading.fromFile = true;
    std::istringstream lines(text);
    std::string raw;
    std::set<std::string> seen;
    // Numbering starts at 1 and counts blank and comment lines too, so a fault points at the line
    // as it stands in the file.
    for (int number = 1; std::getline(lines, raw); ++number) {
        // Everything from the first '#' on is dropped before trimming, so a line holding only a
        // comment is skipped.
        const std::string line = trimmed(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            reading.fault = fault(name, number, "", "\"" + line + "\" is not of the form field = value");
            return reading;
        }
        const std::string field = trimmed(line.substr(0, equals));
        const auto it = fields().find(field);
        std::optional<std::string> why;
        // Unknown names are reported before duplicates. Only known fields enter `seen`, so a field
        // is recorded even when its value is then refused.
        if (it == fields().end()) why = "no such field";
        else if (!seen.insert(field).second) why = "given twice";
        else why = it->second(trimmed(line.substr(equals + 1)), reading.data);
        // Parsing stops at the first fault, so `data` may already hold the values of earlier
        // lines.
        if (why) {
            reading.fault = fault(name, number, field, *why);
            return reading;
        }
    }
    // The cross-check runs only once every line has passed; an empty result means the data can be
    // used.
    reading.fault = incompleteSection(reading.data, name);
    return reading;
}

DesignDataReading readDesignData(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload does not throw, and an error while checking counts as no file, which
    // gives the defaults with fromFile false.
    if (!std::filesystem::exists(file, ec)) return {};
    std::ifstream in(file, std::ios::binary);
    // A directory, or a file that cannot be opened, yields a fault rather than the defaults.
    if (!std::filesystem::is_regular_file(file, ec) || !in.is_open()) {
        DesignDataReading reading;
        reading.fromFile = true;
        reading.fault = file.filename().string() + ": cannot be read";
        return reading;
    }
    // The whole file is read in binary, so carriage returns reach the parser and are trimmed
    // there.
    std::ostringstream text;
    text << in.rdbuf();
    return parseDesignData(text.str(), file.filename().string());
}

}  // namespace korvex::design
