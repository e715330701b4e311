// Axial response of a pile from t-z and Q-z curves: the pile as an elastic
// column of segments along its length, shaft springs at its nodes and a tip
// spring, solved for the head force at a given head settlement; the head's
// load-settlement curve is tabulated once per pile so that the cap's
// iteration reads it like a given curve.
//
// The curves are those of API RP 2GEO (2011), Section 8.4 (identical to API
// RP 2A-WSD, 21st edition, Section 6.7): t-z of clay and of sand, and Q-z of
// the tip (docs/groups.md gives the points).
//
// Computation units: in, lb (US customary); m, kN (SI).
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace kavro::group {

// A piecewise linear law force(z) through its points (z increasing), held
// constant beyond its ends.
struct SpringLaw {
  std::vector<std::pair<double, double>> points;
  double force(double z, double& tangent) const;
};

// Shaft springs over the pile length from `top` to `bottom` (measured from
// the head along the pile): `law` gives the force per unit length of pile
// at a local settlement z.
struct ShaftBand {
  double top = 0, bottom = 0;
  SpringLaw law;
};

struct AxialColumn {
  double EA = 0;       // axial stiffness of the pile section (lb or kN)
  double length = 0;   // pile length (in or m)
  int segments = 100;  // equal segments along the length
  std::vector<ShaftBand> shaft;
  SpringLaw tip;       // tip force against tip settlement (empty: none)
};

// Head force (compression positive) of the column at head settlement `a`
// (into the ground positive). `u` holds the node settlements (head to tip),
// used as the starting guess when it has segments + 1 entries and left
// holding the answer. False with `error` when the iteration fails.
bool Axial_Head_Force(const AxialColumn& c, double a, std::vector<double>& u, double& force, std::string& error);

// The head's load-settlement curve, from uplift `-up` to settlement `down`:
// points (settlement, force), settlements increasing, through (0, 0),
// including the break points of the laws.
bool Axial_Head_Curve(const AxialColumn& c, double down, double up, std::vector<std::pair<double, double>>& curve,
                      std::string& error);

// API laws, forces per unit area of shaft or of tip area times `scale`.
// Clay: t/tmax against z/D, softening to `residual` beyond 0.02 D.
SpringLaw API_Clay_TZ(double D, double tmax, double residual, double scale);
// Sand: full friction at a settlement of 0.1 in (2.54 mm): `z_peak`.
SpringLaw API_Sand_TZ(double z_peak, double tmax, double scale);
// Tip: Q/Qp against z/D; no tip force in uplift.
SpringLaw API_QZ(double D, double Qp);

enum class TZSoil { Clay, Sand };

// A layer of the description (depths in ft or m from the pile head along
// the pile; unit friction in lb/in2 or kPa).
struct TZLayer {
  double top = 0, bottom = 0;
  TZSoil soil = TZSoil::Clay;
  double unit_friction = 0;
  double residual = 0.9;  // clay: residual over peak friction
  bool operator==(const TZLayer&) const = default;
};

// "axial": {"method": "API", ...} of a pile.
struct TZAxial {
  bool given = false;
  double EA = 0;               // lb or kN
  std::vector<TZLayer> layers;
  double unit_end_bearing = 0; // lb/in2 or kPa (0: no tip resistance)
  double tip_area = 0;         // in2 or m2; 0: pi D^2 / 4
  double perimeter = 0;        // in or m; 0: pi D
  int segments = 100;
  bool operator==(const TZAxial&) const = default;
};

// The column of a pile of `length` and width `D` (computation units) from
// its description; `si` for the description's units.
AxialColumn API_Column(const TZAxial& s, double length, double D, bool si);

// The head curve of the pile, tabulated over the settlements that mobilise
// its tip and shaft fully (with a margin) and the uplift that mobilises its
// shaft.
bool API_Head_Curve(const TZAxial& s, double length, double D, bool si, std::vector<std::pair<double, double>>& curve,
                    std::string& error);

}  // namespace kavro::group
