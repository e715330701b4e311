#include "analysis/case_results.h"

#include <cmath>

#include "analysis/load_cases.h"
#include "model/problem_model.h"
#include "pile/nodes.h"

namespace kavro {

namespace {

double clean(double v) { return std::fabs(v) < 1e-20 ? 0.0 : v; }

int section_type(int s) { return s >= 1 && s <= kMaxSections ? pm.pile.Section[s].SectionType : 0; }
bool elastic_or_plastic_section(int s) { return section_type(s) == 11 || section_type(s) == 12; }

int node_section(int m) {
  const int s = nodes.Section[m];
  return s >= 1 && s <= kMaxSections ? s : 1;
}

// Combined axial and bending stress at node m for moment M and thrust Q:
// |Q|/A + |M| c/I with c the distance of the extreme fibre from the axis,
// half the pile width. A rectangular elastic section bends about the axis
// across its width (I = b d^3/12), so its extreme fibre lies at half the
// depth, d/2 = sqrt(3 I/A); an embedded pole is measured by its own
// diameter, the second width.
double combined_stress(int m, double M, double Q) {
  const PileProperties pp = Node_Pile_Properties(m);
  if (pp.Area == 0.0 || pp.Inertia == 0.0) return 0.0;
  const int s = node_section(m);
  double c = pp.Width / 2.0;
  if (elastic_or_plastic_section(s)) {
    const int shape = pm.pile.Section[s].SectionShape;
    if (shape == 6) c = pp.SecondWidth / 2.0;
    if (shape == 1) c = std::sqrt(3.0 * pp.Inertia / pp.Area);
  }
  return std::fabs(Q) / pp.Area + std::fabs(M) * c / pp.Inertia;
}

}  // namespace

int Largest_Magnitude_Node(const double* v, int count) {
  if (count < 1) return 1;
  double largest = 0.0;
  for (int i = 0; i < count; ++i) largest = std::fmax(largest, std::fabs(v[i]));
  const double floor = largest * (1.0 - kEqualMagnitude);
  for (int i = 0; i < count; ++i)
    if (std::fabs(v[i]) >= floor) return i + 1;
  return 1;  // every value not a number
}

void Record_Case_Results(int k, const HeadCondition& hc, int iterations) {
  if (k < 1 || k > kMaxLoadCases) return;
  CaseResults& c = case_results[k];
  c = CaseResults{};
  const int nn = nodes.NumNodes;
  const int t = hc.LoadType;
  c.LoadType = t;
  c.Value1 = hc.Value1, c.Value2 = hc.Value2, c.Axial = hc.Q;
  c.HeadShear = (t == 4 || t == 5) ? nodes.V[1] : hc.Value1;
  c.HeadMoment = (t == 2 || t == 3 || t == 5) ? nodes.M[1] : hc.Value2;
  c.HeadDeflection = nodes.y[1];
  c.HeadRotation = nodes.S[1];
  c.Iterations = iterations;
  double smax = 0.0;
  for (int m = 1; m <= nn; ++m) {
    const double sig = combined_stress(m, nodes.M[m], hc.Q);
    if (m <= kNodeArraySize) case_node_stress[m] = sig;
    if (m == 1 || std::fabs(sig) > std::fabs(smax)) smax = sig;
    const int s = node_section(m);
    if (std::fabs(nodes.M[m]) > std::fabs(c.SectionMaxMoment[s])) c.SectionMaxMoment[s] = nodes.M[m];
    if (std::fabs(nodes.V[m]) > std::fabs(c.SectionMaxShear[s])) c.SectionMaxShear[s] = nodes.V[m];
    if (m < nn) {
      const double a = clean(nodes.y[m]), b = clean(nodes.y[m + 1]);
      if ((a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0)) ++c.ZeroDeflectionPoints;
    }
  }
  if (nn >= 1) {
    const int km = Largest_Magnitude_Node(&nodes.M[1], nn), kv = Largest_Magnitude_Node(&nodes.V[1], nn);
    c.MaxMoment = nodes.M[km], c.MaxMomentDepth = nodes.x[km];
    c.MaxShear = nodes.V[kv], c.MaxShearDepth = nodes.x[kv];
  }
  c.MaxStress = smax;

  // Equilibrium of every segment (j, j+1) from the node results: the
  // moment carried over the segment by the shear, the net lateral load and
  // the thrust, and the change of shear by the net load. Along the pile the
  // shears are central differences of the moments, which the difference
  // equations balance exactly; at the head the shear is the one the
  // equations carry there (fn_Head_Shear: the central difference of the
  // moments about the head, the moment above it taken with the head
  // stiffness), the same for every head condition.
  const double h = nodes.h, Q = hc.Q;
  const bool movement = soil_movements_given();
  auto net_load = [&](int m) {
    const double w = movement ? nodes.SoilMovementForce[m] : nodes.DistributedLoad[m];
    return w - nodes.SoilModulusEs[m] * nodes.y[m];
  };
  const double M0 = nodes.EI[1] * (nodes.y[-1] - 2.0 * nodes.y[0] + nodes.y[1]) / (h * h);
  const double head_shear = Q * (nodes.y[2] - nodes.y[0]) / (2.0 * h) + (nodes.M[2] - M0) / (2.0 * h);
  auto shear = [&](int m) { return m == 1 ? head_shear : nodes.V[m]; };
  for (int j = 1; j < nn; ++j) {
    const double mi = nodes.M[j] + h * shear(j) + (h * h / 2.0) * net_load(j) + Q * (nodes.y[j] - nodes.y[j + 1]) -
                      nodes.M[j + 1];
    const double fi = shear(j) - nodes.V[j + 1] + (h / 2.0) * (net_load(j) + net_load(j + 1));
    if (!(std::fabs(mi) <= std::fabs(c.MomentImbalance))) c.MomentImbalance = std::fabs(mi), c.MomentImbalanceNode = j + 2;
    if (!(std::fabs(fi) <= std::fabs(c.ForceImbalance))) c.ForceImbalance = std::fabs(fi), c.ForceImbalanceNode = j + 2;
  }
}

}  // namespace kavro
