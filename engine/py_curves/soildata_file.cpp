/*
 * Writes and reads the SOILDATA scratch file. SoilDataWriter first writes the curve count. Each
 * user curve follows as a station and point-count header with numbered (p, y) records, and each
 * generated curve as a depth header whose 34 records come through point. readSoilData scans the
 * same sequence back with NumberScanner. It keeps user curves as stored and splices each generated
 * curve's two branches into one ascending curve. Any unparsable, non-finite or out-of-range number
 * raises the damaged-file error.
 */
#include "py_curves/soildata_file.h"

#include "core/data_error.h"
#include "core/decimal_reading.h"
#include "core/file_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace korvex {
namespace {

const char* const kDamaged = "ERROR -- THE SOIL-RESISTANCE FILE SOILDATA IS INCOMPLETE OR DAMAGED";

// Reads numbers one after another. Fixed-column records may join two numbers
// without a blank ("0.960E+04-0.288E-01"); each number ends where its spelling ends.
class NumberScanner {
public:
    explicit NumberScanner(std::string text) : text_(std::move(text)) {}

    // Skips blanks and commas and drops a leading plus sign. It then parses one number with
    // readDecimal and resumes right after it, so numbers that are run together come out one call
    // at a time.
    double real() {
        while (pos_ < text_.size() && (std::isspace(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == ','))
            ++pos_;
        double v = 0;
        const char* begin = text_.data() + pos_;
        const char* end = text_.data() + text_.size();
        if (begin < end && *begin == '+') ++begin;
        const auto [ptr, ec] = readDecimal(begin, end, v);
        if (ec != std::errc() || !std::isfinite(v)) throw DataError(kDamaged);
        pos_ = static_cast<size_t>(ptr - text_.data());
        return v;
    }

    int integer() {
        const double v = real();
        // Rejects fractions and values beyond the int range before the cast.
        if (v != std::floor(v) || std::fabs(v) > std::numeric_limits<int>::max()) throw DataError(kDamaged);
        return static_cast<int>(v);
    }

    int count() {
        const int n = integer();
        if (n < 0) throw DataError(kDamaged);
        return n;
    }

private:
    std::string text_;
    size_t pos_ = 0;
};

std::string fileText(const std::filesystem::path& file) {
    std::string text;
    if (!readFileText(file, text))
        throw DataError("ERROR -- THE SOIL-RESISTANCE FILE " + file.string() + " CANNOT BE OPENED");
    return text;
}

SoilDataCurve readUserCurve(NumberScanner& in, double dx) {
    SoilDataCurve curve;
    // A user curve stores its station and derives its depth from it: station 12 with dx 6 gives
    // 72.
    curve.station = in.integer();
    curve.depth = curve.station * dx;
    const int n = in.count();
    for (int k = 0; k < n; ++k) {
        // The record number is read and discarded. Each record holds p before y, and the pair is
        // stored as (y, p).
        in.integer();
        const double p = in.real();
        curve.points.push_back({in.real(), p});
    }
    return curve;
}

SoilDataCurve readGeneratedCurve(NumberScanner& in, double dx) {
    SoilDataCurve curve;
    curve.generated = true;
    curve.depth = in.real();
    // A generated curve stores its depth, and its station is the nearest integer: 71.0 / 6 = 11.83
    // gives 12.
    const double station = std::round(curve.depth / dx);
    if (std::fabs(station) > std::numeric_limits<int>::max()) throw DataError(kDamaged);
    curve.station = static_cast<int>(station);
    if (in.count() != kGeneratedRecords) throw DataError(kDamaged);
    std::vector<CurvePoint> records;  // (y, p) of records 1..34
    for (int k = 0; k < kGeneratedRecords; ++k) {
        in.integer();
        const double p = in.real();
        records.push_back({in.real(), p});
    }
    constexpr int half = kGeneratedRecords / 2;
    // Records 34 down to 18 are the backfill branch. Taken in reverse with y negated, its y values
    // ascend.
    for (int k = kGeneratedRecords - 1; k >= half; --k) curve.points.push_back({-records[k].y, records[k].p});
    // Branches that start above zero deflection (weak rock) are joined through
    // the origin, so that the wall meets no resistance where it has not moved.
    if (records[0].y > 0.0) curve.points.push_back({0.0, 0.0});
    // The excavation branch is added from its second record (k = 1) onward, with p negated.
    for (int k = 1; k < half; ++k) curve.points.push_back({records[k].y, -records[k].p});
    return curve;
}

}  // namespace

SoilDataWriter::SoilDataWriter(const std::filesystem::path& file, int curveCount) {
    // Room for the 34 records of every generated curve of twenty layers.
    constexpr std::size_t kCapacity = std::size_t{256} << 10;
    if (!file_.open(file, kCapacity, Replace::WriteOver))
        throw DataError("ERROR -- THE SOIL-RESISTANCE FILE " + file.string() + " CANNOT BE CREATED");
    // This header holds the total curve count, which readSoilData reads first.
    out_.list({curveCount});
}

void SoilDataWriter::userCurve(const UserPyCurve& curve) {
    out_.list({curve.station, static_cast<int>(curve.points.size())});
    int number = 0;
    // Records are numbered from 1 and hold p then y. The multipliers are applied here, so the
    // reader uses the values as stored.
    for (const CurvePoint& pt : curve.points) out_.list({++number, pt.p * curve.pMult, pt.y * curve.yMult});
}

void SoilDataWriter::generatedCurve(double depth) { out_.list({depth, kGeneratedRecords}); }

void SoilDataWriter::point(const char* layout, int number, double p, double y) { out_.write(layout, {number, p, y}); }

std::vector<SoilDataCurve> readSoilData(const std::filesystem::path& file, int userCurveCount, double dx) {
    // The increment must be positive because depth / dx and station × dx both use it. The negated
    // comparison also rejects NaN.
    if (!(dx > 0.0)) throw DataError("ERROR -- THE INCREMENT LENGTH MUST BE GREATER THAN ZERO FOR P-Y CURVES");
    NumberScanner in(fileText(file));
    const int total = in.count();
    // User curves come first in the file, so a total below their count cannot be valid.
    if (total < userCurveCount) throw DataError(kDamaged);
    std::vector<SoilDataCurve> curves;
    for (int i = 0; i < total; ++i)
        curves.push_back(i < userCurveCount ? readUserCurve(in, dx) : readGeneratedCurve(in, dx));
    return curves;
}

}  // namespace korvex
