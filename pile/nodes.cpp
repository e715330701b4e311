/*
 * Builds the table of pile nodes for a load case: the position, section, pile properties,
 * distributed load and soil movement of each node. Build_Node_Table splits the pile into equal
 * increments and gets properties from Pile_Properties_At_X. That function interpolates between
 * section boundary points and recomputes tapered elastic sections. The properties are cached under
 * a byte key of the pile geometry, so a rebuild for the same pile reuses them.
 * nodes.LastSecondWidth is shared state: a point exactly on a boundary returns the second width of
 * the call before it, so the calls must run in node order.
 */
#include "pile/nodes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>

#include "base/errors.h"
#include "base/output_unit.h"
#include "model/same_bits.h"

namespace kavro {

NodeTable nodes;

namespace {

double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Number of pile property points actually defined.
int num_property_points() {
  const PileSections& p = pm.pile;
  // Falls back to two points per section when no boundary count is set, then clamps to 0..40.
  int n = p.NumSectionBoundaries > 0 ? p.NumSectionBoundaries : 2 * p.NumSections;
  return std::clamp(n, 0, kMaxSectionBoundaries);
}

PileProperties point_properties(int k) {
  const PilePropertyPoint& q = pm.pile.PropertyPoint[k];
  PileProperties r;
  r.Width = q.Width;
  r.SecondWidth = q.SecondWidth;
  r.Inertia = q.MomentOfInertia;
  r.Area = q.Area;
  r.EI = q.Modulus * q.MomentOfInertia;
  return r;
}

// Elastic and elastic-plastic sections may taper: their properties follow
// from the shape and the dimensions interpolated at z.
void recompute_elastic(const PileSection& sec, double z, PileProperties& r) {
  constexpr double pi = std::numbers::pi;
  const double len = sec.SectionBottomX - sec.SectionTopX;
  // t is the fraction of the way down the section; for example, top 0, bottom 120 and z 30 give t
  // 0.25. A section of zero length uses its top dimensions.
  const double t = len > 0.0 ? std::clamp((z - sec.SectionTopX) / len, 0.0, 1.0) : 0.0;
  const double w = lerp(sec.TopWidth, sec.BottomWidth, t);
  const double d = lerp(sec.TopDepth, sec.BottomDepth, t);
  switch (sec.SectionShape) {
    case 1:  // rectangular
      r.Width = w;
      r.Area = w * d;
      r.Inertia = w * d * d * d / 12.0;
      break;
    case 2:  // solid circular
      r.Width = w;
      r.Area = pi / 4.0 * w * w;
      r.Inertia = pi / 64.0 * w * w * w * w;
      break;
    case 3: {  // pipe: outside diameter w, wall d
      const double di = w - 2.0 * d;
      r.Width = w;
      r.Area = pi / 4.0 * (w * w - di * di);
      r.Inertia = pi / 64.0 * (w * w * w * w - di * di * di * di);
      break;
    }
    // For shape 6, Width keeps the value interpolated from the property points, and only
    // SecondWidth and the section values come from the pole diameter.
    case 6:  // embedded pole: width is the drilled hole, the pole diameter carries the section
      r.SecondWidth = w;
      r.Area = pi / 4.0 * w * w;
      r.Inertia = pi / 64.0 * w * w * w * w;
      break;
    // H shapes keep the area and inertia interpolated from the points, but EI is still recomputed
    // below from ElasticModulus.
    default:  // H shapes are given by area and moment of inertia
      break;
  }
  r.EI = sec.ElasticModulus * r.Inertia;
}

// The key of the pile properties at the nodes of a table of n increments
// over pile_length (every byte set, padding included, so that equal keys
// compare equal as bytes).
PileGeometryKey pile_geometry_key(int n, double pile_length) {
  PileGeometryKey k;
  // Zeroing every byte, padding included, first lets same_bytes treat two equal keys as equal.
  std::memset(static_cast<void*>(&k), 0, sizeof k);
  const PileSections& p = pm.pile;
  k.NumSections = p.NumSections;
  k.NumSectionBoundaries = p.NumSectionBoundaries;
  k.SectionBoundaryX = p.SectionBoundaryX;
  // All 40 points and 20 sections are copied, including entries beyond the counts, so those
  // entries also decide whether the cache is reused.
  for (int i = 1; i <= kMaxSectionBoundaries; ++i) {
    const PilePropertyPoint& q = p.PropertyPoint[i];
    PilePropertyPoint& t = k.PropertyPoint[i];
    t.Width = q.Width, t.SecondWidth = q.SecondWidth, t.MomentOfInertia = q.MomentOfInertia;
    t.Area = q.Area, t.Modulus = q.Modulus;
  }
  for (int s = 1; s <= kMaxSections; ++s) {
    const PileSection& q = p.Section[s];
    PileGeometryKey::Section& t = k.Sections[s];
    t.SectionType = q.SectionType, t.SectionShape = q.SectionShape;
    t.SectionTopX = q.SectionTopX, t.SectionBottomX = q.SectionBottomX;
    t.TopWidth = q.TopWidth, t.BottomWidth = q.BottomWidth, t.TopDepth = q.TopDepth, t.BottomDepth = q.BottomDepth;
    t.ElasticModulus = q.ElasticModulus;
  }
  k.NumIncrements = n;
  k.PileLength = pile_length;
  return k;
}

}  // namespace

bool soil_movements_given() {
  // At least two points are needed to interpolate a movement.
  return pm.options.UseSoilMovement && pm.data.NumSoilMovementPoints >= 2;
}

int Section_At_X(double x) {
  const int ns = std::clamp(pm.pile.NumSections, 0, kMaxSections);
  int found = 1;
  for (int s = 1; s <= ns; ++s) {
    const PileSection& sec = pm.pile.Section[s];
    // The top of a section is excluded and its bottom included, so x on a shared boundary belongs
    // to the upper section. x at the pile head, or outside every section, gives section 1.
    if (sec.SectionTopX < x && x <= sec.SectionBottomX) found = s;
  }
  return found;
}

PileProperties Pile_Properties_At_X(double z) {
  bool kept = false;
  return Pile_Properties_At_X(z, kept);
}

PileProperties Pile_Properties_At_X(double z, bool& kept_second_width) {
  kept_second_width = false;
  const int np = num_property_points();
  if (np == 0) return PileProperties{};
  const auto& D = pm.pile.SectionBoundaryX;

  int seg = 0;
  // seg is the first k with z <= D[k+1]. seg stays 0 when z lies below D[np], and the code then
  // uses the bottom point.
  for (int k = 1; k < np; ++k) {
    if (z <= D[k + 1]) {
      seg = k;
      break;
    }
  }
  PileProperties r;
  int sec = 0;
  // Boundary entries 2s-1 and 2s belong to section s, which is why (index+1)/2 maps an entry to
  // its section.
  if (z == D[np] || seg == 0) {
    r = point_properties(np);
    sec = (np + 1) / 2;
  } else if (z == D[seg + 1]) {
    r = point_properties(seg + 1);
    r.SecondWidth = nodes.LastSecondWidth;
    kept_second_width = true;
    sec = (seg + 2) / 2;
  } else {
    const PileProperties a = point_properties(seg), b = point_properties(seg + 1);
    // Example: D[seg] 0, D[seg+1] 240 and z 60 give t 0.25. An odd seg lies within section
    // (seg+1)/2, while an even seg lies in the gap after section seg/2.
    const double t = (z - D[seg]) / (D[seg + 1] - D[seg]);
    r.Width = lerp(a.Width, b.Width, t);
    r.SecondWidth = lerp(a.SecondWidth, b.SecondWidth, t);
    r.Inertia = lerp(a.Inertia, b.Inertia, t);
    r.Area = lerp(a.Area, b.Area, t);
    r.EI = a.EI + (b.EI - a.EI) * (z - D[seg]) / (D[seg + 1] - D[seg]);
    sec = (seg + 1) / 2;
  }
  if (sec >= 1 && sec <= std::min(pm.pile.NumSections, kMaxSections)) {
    const PileSection& s = pm.pile.Section[sec];
    if (s.SectionType == 11 || s.SectionType == 12) {
      recompute_elastic(s, z, r);
      // Shape 6 sets the second width itself, so nothing is carried from the previous call.
      if (s.SectionShape == 6) kept_second_width = false;  // the pole diameter is set
    }
  }
  // Stored for the next call, which may land exactly on a boundary.
  nodes.LastSecondWidth = r.SecondWidth;
  return r;
}

PileProperties Node_Pile_Properties(int m, bool& kept_second_width) {
  // A node outside the table is evaluated afresh at its x, or at 0 when m lies outside the array.
  if (m < 1 || m > std::min(nodes.NumNodes, kNodeArraySize)) {
    const double x = m >= 1 && m <= kNodeArraySize ? nodes.x[m] : 0.0;
    return Pile_Properties_At_X(x, kept_second_width);
  }
  PileProperties r = nodes.Properties[m];
  kept_second_width = nodes.PropertiesKeptSecond[m];
  // A node on a property point returns the second width of the call before.
  if (kept_second_width) r.SecondWidth = nodes.LastSecondWidth;
  nodes.LastSecondWidth = r.SecondWidth;
  return r;
}

double Distributed_Load_At_Node(double x) {
  const Loading& ld = pm.loads;
  const int np = std::min(ld.NumDistLoadPoints, kMaxDistLoadPoints);
  const double L = nodes.PileLength, h = nodes.h;
  if (np < 2 || !(h > 0.0)) return 0.0;
  const auto& X = ld.DistLoadX;
  const auto& w = ld.DistLoadIntensity;

  // A node's tributary length is from x-h/2 to x+h/2, clipped to the pile and to the start of the
  // load. End nodes get half an increment: h 12 at x 0 gives a 0, b 6 and span 6.
  double a = std::max(0.0, x - h / 2.0);
  const double b = std::min(L, x + h / 2.0);
  // A tributary length that does not overlap the loaded length carries no load.
  if (b <= X[1] || a >= X[np]) return 0.0;
  if (a < X[1]) a = X[1];

  const double sum = Piecewise_Linear_Integral(X, w, np, a, b, 1.0);
  const double span = (x == 0.0 || x == L) ? h / 2.0 : h;
  return sum / span;
}

void Compute_Soil_Movements() {
  const int nn = nodes.NumNodes;
  for (int m = 1; m <= nn; ++m) nodes.SoilMovementAtNode[m] = 0.0;
  if (!soil_movements_given()) return;
  const AnalysisData& d = pm.data;
  const int np = std::min(d.NumSoilMovementPoints, kMaxSoilMovementPoints);
  const auto& X = d.SoilMovementX;
  const auto& v = d.SoilMovementValue;
  // Nodes ascend in x, so the segment search resumes where the previous node stopped instead of
  // starting again.
  int j = 2;  // scan position, carried from node to node
  for (int m = 1; m <= nn; ++m) {
    const double xm = nodes.x[m];
    // Nodes outside the movement points keep the zero set above.
    if (xm < X[1] || xm > X[np]) continue;
    while (j < np && xm > X[j]) ++j;
    const double dx = X[j] - X[j - 1];
    // Points closer than 1e-5 are averaged, so the code never divides by a near-zero spacing.
    nodes.SoilMovementAtNode[m] =
        dx < 1e-5 ? 0.5 * (v[j] + v[j - 1]) : v[j - 1] + (xm - X[j - 1]) * (v[j] - v[j - 1]) / dx;
  }
}

void Build_Node_Table(double pile_length) {
  // The increment count is clamped to 1..500, which gives 2..501 nodes.
  const int n = std::clamp(pm.options.NumIncrements, 1, kMaxIncrements);
  nodes.NumIncrements = n;
  nodes.NumNodes = n + 1;
  nodes.PileLength = pile_length;
  nodes.h = pile_length / n;
  // std::cos takes radians, so BatterAngle is used as radians. xv is the node's position projected
  // through the batter.
  const double cb = std::cos(pm.data.BatterAngle);
  for (int m = 1; m <= n + 1; ++m) {
    nodes.x[m] = (m - 1) * nodes.h;
    nodes.xv[m] = nodes.x[m] * cb;
  }
  // Rounding in (m-1)*h can leave the last node short of the pile length. Setting it exactly keeps
  // the end-node test x == L in Distributed_Load_At_Node working.
  if (nodes.x[n + 1] != pile_length) nodes.x[n + 1] = pile_length;

  // The sections and pile properties at the nodes depend on the pile and the
  // node positions alone: a table built again for the same pile, length and
  // increments (the next load case) keeps them, with the second width the
  // calls would leave behind.
  const PileGeometryKey key = pile_geometry_key(n, pile_length);
  // On reuse, no property calls run, so LastSecondWidth is restored from the last node whose
  // second width was computed rather than carried. This is the value the calls would have left
  // behind.
  if (nodes.PropertiesFound && same_bytes(nodes.PropertiesFor, key)) {
    for (int m = n + 1; m >= 1; --m) {
      if (!nodes.PropertiesKeptSecond[m]) {
        nodes.LastSecondWidth = nodes.Properties[m].SecondWidth;
        break;
      }
    }
  } else {
    for (int m = 1; m <= n + 1; ++m) {
      nodes.Section[m] = m == 1 ? 1 : Section_At_X(nodes.x[m]);
      bool kept = false;
      nodes.Properties[m] = Pile_Properties_At_X(nodes.x[m], kept);
      nodes.PropertiesKeptSecond[m] = kept;
    }
    nodes.PropertiesFor = key;
    nodes.PropertiesFound = true;
  }
  for (int m = 1; m <= n + 1; ++m) {
    nodes.EI[m] = nodes.Properties[m].EI;
    nodes.DistributedLoad[m] = Distributed_Load_At_Node(nodes.x[m]);
    // The soil movement force starts as the distributed load at the node.
    nodes.SoilMovementForce[m] = nodes.DistributedLoad[m];
  }
  // Runs after the node positions are final, since it interpolates at nodes.x.
  Compute_Soil_Movements();
}

void Report_Layer_Too_Thin(int L) {
  const double thickness = pm.soil.XLayerBottom[L] - pm.soil.XLayerTop[L];
  const double length = nodes.PileLength;
  const int increments = nodes.NumNodes - 1;
  const double increment = increments > 0 ? length / increments : 0.0;
  // Example: length 1200 and thickness 5 give 240. A zero thickness gives an infinite estimate,
  // which is reported as INT_MAX.
  const double estimate = std::trunc(length / thickness);
  const long long minimum =
      std::isfinite(estimate) && std::fabs(estimate) < double(INT_MAX) ? static_cast<long long>(estimate) : INT_MAX;
  const std::string& unit = pm.labels.ComputationLength;

  // The same block goes to both the report and the runtime output, and only the second problem
  // line is worded differently.
  for (OutputUnit* u : {&report_unit(), &runtime_unit()}) {
    const bool report = u == &report_unit();
    u->blank(2);
    u->put("**** Runtime Error No. 29 ****");
    u->blank();
    u->line().text("Problem:  The thickness of layer ").i0(L).text(" was too thin to contain a nodal point.").end();
    if (report)
      u->put("          This layer lacks a nodal point and this prevents the correct computation of p-y curves "
             "for the layer . ");
    else
      u->put("          This layer lacks a nodal point and this prevents the correct computation of the layer's "
             "p-y curves. ");
    u->line()
        .text("          The thickness of layer ")
        .i0(L)
        .text(" is ")
        .f(9, 3, thickness)
        .text(" ")
        .text(unit)
        .text(" and the pile increment length is ")
        .f(9, 3, increment)
        .text(" ")
        .text(unit)
        .end();
    u->line().text("          The current number of pile increments is ").i0(increments).text(".").end();
    u->line()
        .text("          The estimated minimum number of increments needed to get at least one nodal point in "
              "the layer is ")
        .i0(minimum)
        .text(".")
        .end();
    u->blank();
    u->put("Solution: Increase the number of pile increments. Up to 500 pile increments are allowed in Kavro.");
    u->put("          If this error occurs with the maximum number of pile increments, you will need to combine "
           "the thinnest");
    u->put("          soil layer with an adjacent layer.");
    u->blank(2);
  }
  // 229 is 200 plus runtime error 29, following the FatalErrorValue convention.
  pm.FatalErrorValue = 229;
}

}  // namespace kavro
