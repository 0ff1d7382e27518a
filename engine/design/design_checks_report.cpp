/*
 * Writes the design-check section of the report through the formatted writer: a heading, then
 * either the design-data fault or each check block present, and last the verdict line, which is
 * written in every case. Labels are padded to one column so the values line up, and unit words are
 * taken from the problem's unit words with their leading blanks removed.
 */
#include "design/design_checks_report.h"

#include "core/printable_text.h"

#include <cstdio>

namespace korvex::design {
namespace {

constexpr size_t kLabelWidth = 44;

std::string label(const std::string& text) {
    // Seven blanks, the text padded to 44 characters, then "= ": "AT DEPTH" gets 36 blanks. Longer
    // text is not cut, so its value moves right.
    return "       " + text + std::string(text.size() < kLabelWidth ? kLabelWidth - text.size() : 0, ' ') + "= ";
}

std::string trimmed(const std::string& word) {
    const size_t first = word.find_first_not_of(' ');
    // Leading blanks only; an all-blank word gives an empty string.
    return first == std::string::npos ? "" : word.substr(first);
}

struct Units {
    std::string length, force, moment;
    explicit Units(const UnitWords& u)
        : length(trimmed(u.length3)), force(trimmed(u.force3)), moment(trimmed(u.force3) + "-" + trimmed(u.length2)) {}
};

void lengthLine(fortran::FormattedWriter& out, const std::string& text, double value, const std::string& unit) {
    out.write("(A,F10.3,1X,A)", {label(text), value, unit});
}

void valueLine(fortran::FormattedWriter& out, const std::string& text, double value, const std::string& unit) {
    out.write("(A,1PE11.3,1X,A)", {label(text), value, unit});
}

// A ratio, with the verdict word when it is checked.
void ratioLine(fortran::FormattedWriter& out, const std::string& text, double value, const std::string& word = "") {
    if (word.empty()) out.write("(A,F10.3)", {label(text), value});
    else out.write("(A,F10.3,3X,A)", {label(text), value, word});
}

std::string factorText(double factor) {
    char digits[32];
    // Two decimals: a target of 1.5 gives "EMBEDMENT FOR A FACTOR OF 1.50".
    std::snprintf(digits, sizeof digits, "%.2f", factor);
    return digits;
}

void writeEmbedment(fortran::FormattedWriter& out, const Units& u, const DesignChecks& c) {
    // Called only when the embedment check is present.
    const EmbedmentCheck& e = *c.embedment;
    const bool free = e.method == SupportMethod::FreeEarth;
    out.write("(/,5X,A)", {free ? "EMBEDMENT BY LIMIT EQUILIBRIUM, FREE EARTH SUPPORT ABOUT THE UPPER TIEBACK"
                                : "EMBEDMENT BY LIMIT EQUILIBRIUM, FIXED EARTH SUPPORT (SIMPLIFIED METHOD)"});
    out.write("(5X,A)", {c.theory == PressureTheory::Coulomb
                             ? "COULOMB COEFFICIENTS, FACTOR OF SAFETY ON THE PASSIVE RESISTANCE"
                             : "RANKINE COEFFICIENTS, FACTOR OF SAFETY ON THE PASSIVE RESISTANCE"});
    lengthLine(out, "EMBEDMENT BELOW THE EXCAVATION LEVEL", e.embedment, u.length);
    lengthLine(out, free ? "DEPTH OF THE UPPER TIEBACK" : "DEPTH OF THE POINT OF ROTATION", e.pivot, u.length);
    // Without a factor the passive side is not called on, which is reported as OK.
    if (!e.factor) {
        out.write("(A,A)", {label("FACTOR OF SAFETY"), "NO PASSIVE RESISTANCE CALLED ON   OK"});
    } else {
        // The same thresholds as the verdict: 0.9 is NOT STABLE, 1.2 with a target of 1.5 is BELOW
        // TARGET, and exactly 1.5 is OK.
        const char* word = *e.factor < 1 ? "NOT STABLE" : *e.factor < c.targetFactor ? "BELOW TARGET" : "OK";
        ratioLine(out, "FACTOR OF SAFETY", *e.factor, word);
    }
    // One line for a factor of 1 and one for the target; an absent depth is printed as "MORE THAN"
    // the depth the search reached.
    for (const auto& [factor, depth] : {std::pair{1.0, e.embedmentForUnity}, std::pair{c.targetFactor, e.embedmentForTarget}}) {
        const std::string text = "EMBEDMENT FOR A FACTOR OF " + factorText(factor);
        if (depth) lengthLine(out, text, *depth, u.length);
        else out.write("(A,A,F10.3,1X,A)", {label(text), "MORE THAN", e.searchDepth, u.length});
    }
}

void writeMobilisation(fortran::FormattedWriter& out, const Units& u, const PassiveMobilisation& m) {
    out.write("(/,5X,A)", {"MOBILISED SOIL RESISTANCE BELOW THE EXCAVATION LEVEL"});
    valueLine(out, "NET SOIL REACTION", m.reaction, u.force);
    valueLine(out, "RESISTANCE MOBILISED", m.resistance, u.force);
    valueLine(out, "ULTIMATE RESISTANCE", m.ultimate, u.force);
    ratioLine(out, "SHARE OF THE ULTIMATE MOBILISED", m.mobilised());
    out.write("(A,I5,\" OF\",I5,3X,A)", {label("STATIONS AT THE ULTIMATE RESISTANCE"), m.stationsAtUltimate,
                                          m.stationsBelow, m.mostlyAtUltimate() ? "FLAGGED" : "OK"});
    // The bottom is read together with the top, so both must be set together.
    if (m.ultimateTop) {
        out.write("(A,F10.3,\" TO\",F10.3,1X,A)",
                  {label("AT THE ULTIMATE RESISTANCE FROM DEPTH"), *m.ultimateTop, *m.ultimateBottom, u.length});
    }
    valueLine(out, "TOE DEFLECTION", m.toeDeflection, u.length);
    valueLine(out, "LARGEST DEFLECTION", m.largestDeflection, u.length);
    // Zero when there is no deflection, so that nothing is divided by zero.
    const double ratio = m.largestDeflection == 0 ? 0 : std::abs(m.toeDeflection / m.largestDeflection);
    ratioLine(out, "TOE DEFLECTION / LARGEST DEFLECTION", ratio, m.toeMoves() ? "FLAGGED" : "OK");
}

// Strictly above 1, matching the verdict's test for an exceeded capacity.
const char* utilisationWord(double utilisation) { return utilisation > 1 ? "EXCEEDED" : "OK"; }

void writeStructure(fortran::FormattedWriter& out, const Units& u, const DesignChecks& c) {
    if (c.section) {
        const SectionCheck& s = *c.section;
        out.write("(/,5X,A)", {"BENDING OF THE WALL"});
        valueLine(out, "LARGEST MOMENT", s.moment, u.moment);
        lengthLine(out, "AT DEPTH", s.depth, u.length);
        valueLine(out, "YIELD MOMENT", s.yieldMoment, u.moment);
        ratioLine(out, "UTILISATION M / MY", s.utilisation(), utilisationWord(s.utilisation()));
    }
    // With no capacities given, the tieback block and its heading are left out.
    if (c.anchors.empty()) return;
    out.write("(/,5X,A)", {"TIEBACK FORCES AGAINST CAPACITY"});
    for (const AnchorCheck& a : c.anchors) {
        // 0P resets the scale factor set by the 1PE fields, so the utilisation prints as a plain
        // number.
        out.write("(7X,\"ROW\",I3,\" AT\",F10.3,1X,A,\":\",1PE11.3,\" OF\",1PE11.3,1X,A,0PF8.2,3X,A)",
                  {a.row, a.depth, u.length, a.force, a.capacity, u.force, a.utilisation(), utilisationWord(a.utilisation())});
    }
}

}  // namespace

// The report word for each verdict; any other value gives an empty string.
const char* verdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::ChecksMet: return "CHECKS MET";
    case Verdict::Flagged: return "FLAGGED";
    case Verdict::Exceeded: return "CAPACITY EXCEEDED";
    case Verdict::NotStable: return "NOT STABLE";
    case Verdict::NothingToCheck: return "NOTHING TO CHECK";
    case Verdict::NotChecked: return "NOT CHECKED";
    }
    return "";
}

void writeDesignChecks(fortran::FormattedWriter& out, const UnitWords& units, const DesignChecks& c) {
    out.write("(/,/,\"     DESIGN CHECKS\",/,\"     -------------\")");
    if (!c.fault.empty()) {
        // The fault text is passed through printableText before it is written.
        out.write("(/,5X,\"DESIGN DATA NOT USED -- \",A)", {printableText(c.fault)});
    } else {
        const Units u(units);
        if (c.embedment) writeEmbedment(out, u, c);
        else out.write("(/,5X,A)", {"NO LIMIT-EQUILIBRIUM CHECK: NO SOIL LAYERS BELOW THE EXCAVATION LEVEL"});
        if (c.mobilisation) writeMobilisation(out, u, *c.mobilisation);
        // Always called: it writes nothing when there is no section check and there are no anchor
        // rows.
        writeStructure(out, u, c);
    }
    out.write("(/,5X,\"DESIGN VERDICT: \",A)", {verdictText(c.verdict())});
}

}  // namespace korvex::design
