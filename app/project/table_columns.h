// The columns of the project tables, in the order the table windows show
// them, and the codes of their enumerated columns (the first choice is 1).
// Each table is defined in project_tables.cpp; the data file carries its
// rows in the record named beside it, in the order data_file_format.h gives.
#pragma once

namespace korvex::app {

// Wall stiffness (SECTION).
struct TSectionColumn {
    enum : int { From, To, Interpolation, Stiffness, Count };
};

// Restraints on deflection or slope (RESTRAINT).
struct TRestraintColumn {
    enum : int { Case, Node, Deflection, Slope, Count };
};

// Concentrated loads on the wall (LOADS).
struct TLoadColumn {
    enum : int { Interpolation, From, To, Lateral, Moment, Axial, Count };
};

// Lateral and rotational springs (SPRINGS).
struct TSpringColumn {
    enum : int { Interpolation, From, To, Lateral, Rotational, Count };
};

// Tiebacks, ground anchors (TIEBACK).
struct TTiebackColumn {
    enum : int { Depth, Area, Modulus, UnbondedLength, Angle, Spacing, Prestress, Count };
};

// p-y modification factors (PYMOD).
struct TPyModifierColumn {
    enum : int { Depth, PMultiplier, YMultiplier, Count };
};

// Distributed loads, short-term and long-term (DISTLOAD).
struct TDistributedLoadColumn {
    enum : int { Depth, Load, Count };
};

// Additional surcharge loads (SURCHARGE).
struct TSurchargeColumn {
    enum : int { Type, Magnitude, Distance, Width, Count };
};

// Soil layers, short-term and long-term (LAYERS); each row's parameters are
// a table of its own, row 1 at the top of the layer and row 2 at its bottom.
struct TSoilLayerColumn {
    enum : int { Type, Bottom, Parameters, Count };
};

// Sets of external p-y curves (PYCURVES); each row's points are a table.
struct TPyCurveSetColumn {
    enum : int { Node, Points, PMultiplier, YMultiplier, Count };
};

// Nonlinear moment vs EI curves (MEICURVES); each row's points are a table.
struct TMomentCurveColumn {
    enum : int { From, To, Points, Count };
};

// The points of an external p-y curve and of a moment vs EI curve.
struct TPyPointColumn {
    enum : int { Deflection, Resistance, Count };
};
struct TMomentPointColumn {
    enum : int { Moment, Stiffness, Count };
};

// The parameters of a soil layer, one table per kind of soil. Every kind
// has the unit weight first; friction sits in the second column of sand
// and silt, the compressive strength in the second of both rocks.
struct TClayColumn {
    enum : int { UnitWeight, Cohesion, E50, Kpy, EarthCoefficient, Count };
};
struct TSandColumn {
    enum : int { UnitWeight, Friction, Kpy, EarthCoefficient, Count };
};
struct TSiltColumn {
    enum : int { UnitWeight, Friction, Cohesion, E50, Kpy, EarthCoefficient, Count };
};
struct TStrongRockColumn {
    enum : int { UnitWeight, Compressive, Count };
};
struct TWeakRockColumn {
    enum : int { UnitWeight, Compressive, Krm, Modulus, Rqd, Count };
};

// "Constant or Interpolate?" of wall stiffness, loads and springs: a row
// interpolating reaches to the end node of the next row.
enum TNodeRangeChoice : int { kConstantOverRange = 1, kInterpolateToNext = 2 };

// "Case" of a restraint.
enum TRestraintCase : int { kSpecifyDeflection = 1, kSpecifySlope = 2 };

// "Load Types" of a surcharge; the magnitude is a force, a force per length
// or a force per area accordingly.
enum TSurchargeType : int { kPointLoad = 1, kLineLoad = 2, kStripLoad = 3 };

}  // namespace korvex::app
