/*
 * Supplies the soil and pile properties that the p-y models read at a depth: shear strength or
 * rock strength interpolated along the depth points with rules for layer interfaces, friction
 * angle, RQD, eps50, J, unit weight and strength averaged from the ground surface, p- and
 * y-multipliers, each layer's p-y model, and the first and last node of every layer. While armed,
 * a per-node memo keeps each depth-only value for the current node of node_memo_state, so later
 * sweeps read it instead of interpolating again. Arm_Node_Property_Memo compares the soil profile,
 * pile length, increment, analysis data and options with copies and starts new epochs when any
 * differs, which empties every slot. Bad input prints a numbered error to the report and runtime
 * units, calls Error_Stop and returns 0.
 */
#include "soil/soil_profile.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/fortran_format.h"
#include "base/output_unit.h"
#include "model/problem_model.h"
#include "model/same_bits.h"
#include "pile/nodes.h"

namespace kavro {

// Top and bottom node of each layer, filled by assign_points_to_layers; a zero top means the layer
// holds no point.
LayerNodeMap layer_nodes;
// Set by strength_at to whether the depth lies within 1e-6 of an interior depth point, the first
// and last points excluded; strength_memoised restores it on a cached read so callers see the same
// flag every time.
bool b_AtNode = false;
// Generation 0 means disarmed; current is the node number whose slot memo_entry uses.
NodePropertyMemoState node_memo_state;

namespace {

// ---- per-node property memo ----

enum MemoItem : unsigned {
  // One bit per cached value in NodeProperties::have; memoised tests the bit before reading the
  // slot and sets it after storing.
  kMemoC = 1u << 0, kMemoQu = 1u << 1, kMemoPhi = 1u << 2, kMemoRQD = 1u << 3, kMemoEps50 = 1u << 4,
  kMemoJ = 1u << 5, kMemoGamma = 1u << 6, kMemoAvgC = 1u << 7,
};

// Cached values of one node, valid only for the epoch and depth recorded with them.
struct NodeProperties {
  // A slot whose epoch differs from memo.epoch is stale and is reset before use.
  unsigned epoch = 0;       // soil epoch the values belong to
  unsigned have = 0;        // MemoItem bits of the values held
  // Depth the values were computed at; a node moved to another depth also resets the slot.
  double x = 0;             // the node's depth
  double c = 0, qu = 0, phi = 0, rqd = 0, eps50 = 0, J = 0, gamma = 0, avg_c = 0;
  // b_AtNode as it was after the first evaluation of c and of qu, restored along with the value.
  bool c_at_node = false, qu_at_node = false;
};

// The values are functions of the depth, the soil profile, the pile length
// and the increment length alone: they stay valid from one solution to the
// next (the next load case, a push-over step, ...) while the soil profile
// and those lengths are the same in every bit. Each arming compares them
// with a copy taken when the epoch began and starts a new epoch when any of
// them differs (a model that writes into the soil profile during a sweep
// thus ends the epoch at the next arming).
struct PropertyMemo {
  // Indexed by node number, 1 to kNodeArraySize.
  Indexed<NodeProperties, kNodeArraySize> node;
  // Counter from which every arming takes its generation.
  unsigned last_generation = 0;
  unsigned epoch = 0;  // 0: none yet
  // Copy of the profile compared at each arming; any difference ends the epoch.
  SoilLayers soil;     // the profile and lengths the epoch's values belong to
  double pile_length = 0, h = 0;
  // The wider epoch of the inputs of a node's p-y curve besides its position
  // and pile width: the soil epoch's, the analysis data (multipliers, slope,
  // batter, ...) and the options (units, loading).
  unsigned inputs_epoch = 0;
  // Copies of the analysis data and options, compared bytewise for inputs_epoch.
  AnalysisData data;
  RunOptions options;
};
// One memo shared by every model and every solution of the run.
PropertyMemo memo;

// Example: at the largest unsigned value the increment wraps to 0, which is then replaced by 1, so
// a live epoch is never 0.
void next(unsigned& epoch) {
  if (++epoch == 0) epoch = 1;  // wrapped: 0 is none
}

// A new soil epoch always starts a new inputs epoch too, because inputs_epoch covers the soil
// epoch; at the first arming both counters are 0, so both comparisons fail and both copies are
// taken.
void begin_epochs_unless_unchanged() {
  const bool soil_same = memo.epoch != 0 && same_bytes(memo.soil, pm.soil) &&
                         same_bits(memo.pile_length, nodes.PileLength) && same_bits(memo.h, nodes.h);
  const bool rest_same = memo.inputs_epoch != 0 && same_bytes(memo.data, pm.data) && same_bytes(memo.options, pm.options);
  if (!soil_same) {
    copy_bytes(memo.soil, pm.soil);
    memo.pile_length = nodes.PileLength;
    memo.h = nodes.h;
    next(memo.epoch);
  }
  if (!soil_same || !rest_same) {
    copy_bytes(memo.data, pm.data);
    copy_bytes(memo.options, pm.options);
    next(memo.inputs_epoch);
  }
}

// The entry of the current node when x is its depth and the memo is armed.
NodeProperties* memo_entry(double x) {
  // Disarmed or no valid current node: callers compute without caching.
  const NodePropertyMemoState& st = node_memo_state;
  if (st.generation == 0 || st.current < 1 || st.current > kNodeArraySize) return nullptr;
  NodeProperties& e = memo.node[st.current];
  const double xv = nodes.xv[st.current];
  // A slot from an older epoch or holding another depth is cleared here before anything is read
  // from it.
  if (e.epoch != memo.epoch || !same_bits(e.x, xv)) {
    e.epoch = memo.epoch;
    e.have = 0;
    e.x = xv;
  }
  // Only an evaluation at exactly the node's own depth uses the slot; evaluations at other depths
  // always compute.
  return e.x == x ? &e : nullptr;
}

// value = compute() through the memo slot `item` of the current node.
template <class Compute>
double memoised(double x, MemoItem item, double NodeProperties::*slot, Compute compute) {
  NodeProperties* e = memo_entry(x);
  // A hit skips compute entirely, so the errors and warnings compute would raise are not raised
  // again.
  if (e != nullptr && (e->have & item) != 0) return e->*slot;
  const double v = compute();
  // Nothing is stored after a stop, so the 0 returned by a failed evaluation is never cached.
  if (e != nullptr && !stopped()) {
    e->*slot = v;
    e->have |= item;
  }
  return v;
}

// Placeholder until the support address is supplied; the interface-rule
// diagnostic (Runtime Error No. 30) prints it.
constexpr std::string_view kSupportEmail = "support@kavro.example";

// Clamped to the table bounds so loops never index past them; a negative count gives 0.
int num_points() { return std::clamp(pm.soil.NumSoilDepthPoints, 0, kMaxSoilDepthPoints); }
int num_layers() { return std::clamp(pm.soil.i_Number_of_Layers, 0, kMaxLayers); }

// ---- message helpers (error paths only) ----

std::string trim_left(std::string s) {
  // Drops the leading spaces of a fixed-width field; an all-blank field gives an empty string.
  const auto k = s.find_first_not_of(' ');
  return k == std::string::npos ? std::string() : s.substr(k);
}

std::string value_text(double v) { return trim_left(fmt::F(12, 3, v)); }

std::string depth_text(double x) { return value_text(x) + " " + pm.labels.ComputationLength; }

std::string flag_text(bool b) { return b ? "T" : "F"; }

void to_both(std::initializer_list<std::string> lines) {
  for (OutputUnit* u : {&report_unit(), &runtime_unit()})
    for (const std::string& t : lines) u->put(t);
}

void to_report(std::initializer_list<std::string> lines) {
  for (const std::string& t : lines) report_unit().put(t);
}

void error_beyond_strength_data(double x, bool rock) {
  // Deepest depth point, the index kept at least 1 when there are no points.
  const double last = pm.soil.SoilDepthPoint[std::max(num_points(), 1)];
  if (!rock) {
    to_both({"**** Input Data Error No. 5 ****",
             "An error was detected that is related to an incompatibility between ",
             "the input data defining pile embedment depth and values of shear ",
             "strength of soil versus depth.",
             "Problem:  The value for a pile station depth is " + depth_text(x),
             "This depth is below the deepest extent of the input curve for ",
             "shear strength of soil versus depth at " + depth_text(last),
             "Solution:  Please revise the input data by either extending the ",
             "maximum depth for shear strength of soil or shorten the ",
             "pile to be entirely within the defined soil layers."});
  } else {
    to_both({"**** Input Data Error No. 5 ****",
             "An error was detected that is related to an incompatibility between ",
             "the input data defining pile embedment depth and values of uniaxial ",
             "compressive strength of rock versus depth.",
             "Problem:  The value for a pile station depth is " + depth_text(x),
             "This depth is below the deepest extent of the input curve for ",
             "uniaxial compressive strength versus depth at " + depth_text(last),
             "Solution:  Please revise the input data by either extending the ",
             "maximum depth for uniaxial compressive strength or shorten the ",
             "pile to be entirely within the defined soil layers."});
  }
  // The caller returns 0 right after this stop.
  Error_Stop("INP00005", 105);
}

void error_zero_thickness(double x) {
  to_both({"**** Input Data Error No. 60 ****",
           "An error was found in the strength of soil input data when interpolating ",
           "to obtain values of cohesion or uniaxial compressive strength.",
           "Problem:  The depth increment between the upper and lower soil depths in a ",
           "layer is zero.  The depth of computation is " + depth_text(x),
           "Solution:  Examine the program output file to find the depth in question",
           "and correct the soil layer depth values. "});
  Error_Stop("INP00060", 160);
}

void error_interface_not_found(double x, bool rock, bool at_interface, bool in_middle, bool at_tip, int ktop,
                               int kbot) {
  const SoilLayers& s = pm.soil;
  const std::string ni = rock ? "b_XElevAtLayerInterface = " : "b_AtInterface         = ";
  const std::string nm = rock ? "b_XElevInPileMiddle   = " : "b_InMiddle            = ";
  const std::string nt = rock ? "b_XElevAtPileTip      = " : "b_AtTip               = ";
  // Dumps the flags and distances of the interface search; ktop and kbot are the last layer pair
  // it could test.
  to_both({"Internal error in function C (undrained shear strength)",
           "The layer interface cannot be located",
           "Please contact Orvinet for support",
           "Elevation             = " + value_text(x),
           ni + flag_text(at_interface),
           nm + flag_text(in_middle),
           nt + flag_text(at_tip),
           "b_AtNode              = " + flag_text(b_AtNode),
           "Layer index above     = " + fmt::I0(ktop),
           "Layer index below     = " + fmt::I0(kbot),
           "DABS(X-XLayerBottom(KTOP))    = " + fmt::E(14, 6, std::fabs(x - s.XLayerBottom[ktop])),
           "DABS(X-XLayerTop(KBOT))    = " + fmt::E(14, 6, std::fabs(x - s.XLayerTop[kbot]))});
  Error_Stop("RUN00999", 999);
}

void error_no_interface_rule(double x, bool rock, int above, int below, int jbot, bool at_tip) {
  // jbot is the depth point at or below x; with points 2L-1 and 2L as the top and bottom of layer
  // L, jbot/2 is the layer above the interface and jbot/2+1 the one below, e.g. jbot = 4 gives
  // layers 2 and 3.
  const int la = jbot / 2, lb = jbot / 2 + 1;
  // Layer numbers are checked before reading the type codes, so out-of-range layers print 0.
  const int code_a = la >= 1 && la <= kMaxLayers ? pm.soil.i_SoilLayer_py_Type[la] : 0;
  const int code_b = lb >= 1 && lb <= kMaxLayers ? pm.soil.i_SoilLayer_py_Type[lb] : 0;
  to_report({rock ? "Error in fn_HB_qu_at_DepthX, please report this error and your data file by email to " +
                        std::string(kSupportEmail)
                  : "Error in fn_c, please report by email to " + std::string(kSupportEmail),
             " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)",
             " ***** Runtime Error No. 30 *****",
             std::string(rock ? " X value for f(qu) = " : " X value for f(c) = ") + value_text(x),
             " Soil type above        = " + fmt::I0(above),
             " Soil type below        = " + fmt::I0(below),
             " cohesionless           = " + fmt::I0(2),
             " cohesive               = " + fmt::I0(1),
             " JBOT index             = " + fmt::I0(jbot) +
                 " = index number of strength value below depth in question",
             " At tip condition       = " + flag_text(at_tip) + ", T = true, F = false",
             " i_SoilLayer_py_Type(JBOT/2)          = " + fmt::I0(code_a),
             " i_SoilLayer_py_Type(JBOT/2+1)        = " + fmt::I0(code_b)});
  Error_Stop("RUN00024", 224);
}

// Interface class of a layer: 1 cohesive, 2 cohesionless, 3 rock, 4 user
// input, 5 elastic subgrade, 0 none of these.
int interface_class(int layer, double strength) {
  // Out-of-range layers, and models not listed such as Piedmont, get class 0, which no interface
  // rule accepts.
  if (layer < 1 || layer > kMaxLayers) return 0;
  switch (layer_model(layer)) {
    case SoilModel::SoftClay:
    case SoilModel::SoftClayJ:
    case SoilModel::StiffClayFreeWater:
    case SoilModel::StiffClayNoWater:
    case SoilModel::StiffClayNoWaterK:
      return 1;
    case SoilModel::SandReese:
    case SoilModel::APISand:
    case SoilModel::LiquefiedSand:
    case SoilModel::Loess:
      return 2;
    case SoilModel::WeakRock:
    case SoilModel::VuggyLimestone:
    case SoilModel::MassiveRock:
      return 3;
    case SoilModel::UserInput:
      return 4;
    case SoilModel::ElasticSubgrade:
      return 5;
    case SoilModel::CementedSilt:
      // Cemented silt counts as cohesive when its strength at the interface is positive, otherwise
      // as cohesionless.
      return strength > 0.0 ? 1 : 2;
    default:
      return 0;
  }
}

// Strength at depth x: linear within a layer; on an interface by the
// classes of the two layers that meet there.
double strength_at(double x, bool rock) {
  const SoilLayers& s = pm.soil;
  const auto& D = s.SoilDepthPoint;
  const auto& C = s.StrengthC;
  const int ndp = num_points();

  // Reset on every call; only interior points count as interfaces, so a depth at the first or last
  // point is treated as inside a layer.
  b_AtNode = false;
  for (int i = 2; i <= ndp - 1; ++i) {
    if (std::fabs(x - D[i]) <= 1e-6) {
      b_AtNode = true;
      break;
    }
  }
  const bool in_middle = !b_AtNode;
  // Exact comparison: only a depth equal in value to the pile length is the tip.
  const bool at_tip = x == nodes.PileLength;

  int jbot = 0;
  // First depth point at or below x within 1e-6; e.g. points at 0, 5, 5, 10 and x = 3 give jbot =
  // 2. No such point means x lies below the data.
  for (int i = 2; i <= ndp; ++i) {
    if (x <= D[i] + 1e-6) {
      jbot = i;
      break;
    }
  }
  if (jbot == 0) {
    error_beyond_strength_data(x, rock);
    return 0.0;
  }
  // At the deepest point its own value is returned, with no interface rule.
  if (std::fabs(x - D[ndp]) <= 1e-6) return C[ndp];

  // Inside a layer the value is linear between jbot-1 and jbot: points 0 and 5 with strengths 10
  // and 20 give 14 at x = 2.
  if (!b_AtNode) {
    const double delta = D[jbot] - D[jbot - 1];
    // Two equal depths off an interface would divide by zero, so they are reported as a
    // zero-thickness layer.
    if (delta <= 0.0) {
      error_zero_thickness(x);
      return 0.0;
    }
    return C[jbot - 1] + (x - D[jbot - 1]) * (C[jbot] - C[jbot - 1]) / delta;
  }

  const int nl = num_layers();
  int ktop = 0;
  // The interface must be both the bottom of layer k and the top of layer k+1; finding none is an
  // internal error.
  for (int k = 1; k <= nl - 1; ++k) {
    if (std::fabs(x - s.XLayerBottom[k]) < 1e-6 && std::fabs(x - s.XLayerTop[k + 1]) < 1e-6) {
      ktop = k;
      break;
    }
  }
  if (ktop == 0) {
    const int kt = std::max(nl - 1, 1);
    error_interface_not_found(x, rock, b_AtNode, in_middle, at_tip, kt, kt + 1);
    return 0.0;
  }

  // ca is the value at the bottom of the layer above and cb the value at the top of the layer
  // below; a jbot at the last table index has no point below, so cb becomes 0.
  const double ca = C[jbot];
  const double cb = jbot < kMaxSoilDepthPoints ? C[jbot + 1] : 0.0;
  const int above = interface_class(jbot / 2, ca);
  const int below = interface_class(jbot / 2 + 1, cb);
  // At the pile tip the layer above governs; for rock its HBqu at jbot is used instead.
  if (at_tip) return rock ? s.HBqu[jbot] : ca;

  // Cohesive above: with ca = 10 and cb = 30, cohesive below gives 20 and rock below gives (20 +
  // 30)/2 = 25; any other known class below gives ca.
  if (above == 1 && below != 0) {
    if (below == 1) return (ca + cb) / 2.0;
    if (below == 3) return (2.0 * ca + cb) / 2.0;
    return ca;
  }
  // Rock above mirrors this: cohesive below gives (2cb + ca)/2, rock below the average, anything
  // else ca.
  if (above == 3 && below != 0) {
    if (below == 1) return (2.0 * cb + ca) / 2.0;
    if (below == 3) return (ca + cb) / 2.0;
    return ca;
  }
  // Cohesionless, user-input or elastic-subgrade soil over cohesive soil or rock takes the value
  // below; every other pairing is reported as having no rule.
  if ((above == 2 || above == 4 || above == 5) && (below == 1 || below == 3)) return cb;
  error_no_interface_rule(x, rock, above, below, jbot, at_tip);
  return 0.0;
}

// Value of a point property at depth x; `beyond` is set when the depth lies
// below the data. On an interface the two sides are averaged (a side below
// 1e-20 counts as missing); tip_rule takes the upper layer at the pile tip.
double value_at_depth(const Indexed<double, kMaxSoilDepthPoints>& V, double x, bool tip_rule, bool& beyond) {
  const auto& D = pm.soil.SoilDepthPoint;
  const int ndp = num_points();
  beyond = false;
  // Fewer than two points or a depth below the data: 0 with beyond set, the caller deciding
  // whether that is an error.
  if (ndp < 2 || x > D[ndp]) {
    beyond = true;
    return 0.0;
  }
  int i = ndp;
  // Unlike strength_at, no tolerance: i is the first point with x <= D[i].
  for (int k = 2; k <= ndp; ++k) {
    if (x <= D[k]) {
      i = k;
      break;
    }
  }
  if (x == D[ndp]) return V[i];
  // Strictly between points i-1 and i the value is linear.
  if (x != D[i]) return V[i - 1] + (x - D[i - 1]) * (V[i] - V[i - 1]) / (D[i] - D[i - 1]);
  // A repeated depth at i and i+1 marks an interface between two layers.
  if (D[i + 1] == D[i]) {
    const double a = V[i], b = V[i + 1];
    if (tip_rule && x == nodes.PileLength) return a;
    // Both sides present are averaged; otherwise the side at or above 1e-20 is taken, e.g. a = 0
    // and b = 0.01 give 0.01.
    if (a >= 1e-20 && b >= 1e-20) return (a + b) / 2.0;
    if (a < 1e-20) return b;
    return a;
  }
  return V[i];
}

// Sum of the trapezoids of V from the ground surface to x, divided by the
// depth below ground (the average of V over that depth). `beyond` is set
// when x lies below the data by more than a millionth of an increment.
double average_from_surface(const Indexed<double, kMaxSoilDepthPoints>& V, double x, bool& beyond) {
  const auto& D = pm.soil.SoilDepthPoint;
  const int ndp = num_points();
  // The trapezoids are divided by the depth below ground, so callers handle the surface itself,
  // where z is zero.
  const double z = x - pm.soil.GroundSurfaceDepth;
  beyond = false;
  double sum = 0.0;
  if (ndp >= 2) {
    for (int i = 2; i <= ndp; ++i) {
      if (D[i] <= x) {
        // Example: points 0 and 10 with values 100 and 120, ground at 0, x = 5: the partial
        // trapezoid to vx = 110 gives (100 + 110)/2 * 5/5 = 105.
        sum += (V[i] + V[i - 1]) / 2.0 * (D[i] - D[i - 1]) / z;
      } else {
        // A zero-thickness segment at x adds nothing instead of dividing by zero.
        if (D[i] - D[i - 1] >= 1e-6) {
          const double vx = V[i - 1] + (x - D[i - 1]) * (V[i] - V[i - 1]) / (D[i] - D[i - 1]);
          sum += (V[i - 1] + vx) / 2.0 * (x - D[i - 1]) / z;
        }
        return sum;
      }
    }
  }
  const double last = ndp >= 1 ? D[ndp] : -1e300;
  // Reached only when x is at or below the deepest point; a depth within a millionth of an
  // increment past it still counts as inside.
  if (ndp < 1 || (x > last && std::fabs(x - last) >= 1e-6 * nodes.h)) beyond = true;
  return sum;
}

void error_phi_beyond(double x) {
  to_both({"**** Input Data Error No. 4 ****",
           "An error was detected that is related to an incompatibility",
           "between the input data defining the embedment of the pile and",
           "the maximum depth of the soil shear strength data.",
           "Problem:  The value for a pile station depth is " + depth_text(x),
           "This depth is below the deepest extent of the input data for",
           "soil friction angle versus depth.",
           "Solution:  Please revise the input data by either extending ",
           "the maximum depth for soil friction angle or shorten the ",
           "pile to correct this problem."});
  Error_Stop("INP00004", 104);
}

// p- and y-multiplier of the modification table at axial position s.
double multiplier_at(const Indexed<double, kMaxPYModifierRows>& F, double s) {
  const AnalysisData& d = pm.data;
  const int n = std::min(d.NumPYModifierRows, kMaxPYModifierRows);
  const auto& Z = d.PMultiplierX;
  // Fewer than two rows, or a position outside the table, leaves the curve unmodified (multiplier
  // 1).
  if (n < 2 || s < Z[1] || s > Z[n]) return 1.0;
  int k = n;
  for (int j = 2; j <= n; ++j) {
    if (s <= Z[j]) {
      k = j;
      break;
    }
  }
  // Between rows the multiplier is linear: rows at 0 and 10 with factors 1 and 0.5 give 0.75 at s
  // = 5.
  if (s != Z[k]) return F[k - 1] + (s - Z[k - 1]) * (F[k] - F[k - 1]) / (Z[k] - Z[k - 1]);
  // Rows at 10 and 10 with factors 1 and 0.5: s = 10 takes 0.5, the factor below the step.
  if (k < n && Z[k + 1] == Z[k]) return F[k + 1];  // a step: the value below it
  return F[k];
}

// Layer-to-point assignment shared by the nodes and the p-y output depths.
template <class DepthOf>
void assign_points_to_layers(int N, DepthOf depth, const char* routine, const char* error_number) {
  const SoilLayers& s = pm.soil;
  // Cleared first, so layers the loop never reaches stay empty.
  layer_nodes.i_TopNodeInLayer.fill(0);
  layer_nodes.i_BottomNodeInLayer.fill(0);
  if (N < 1) return;
  const int nl = num_layers();
  int last = 0;
  for (int c = 1; c <= nl; ++c) {
    // j is the first point at or below the layer top, or N when none is; a layer whose bottom lies
    // above that point holds no point and is skipped.
    int j = N;
    for (int k = 1; k <= N; ++k) {
      if (s.XLayerTop[c] <= depth(k)) {
        j = k;
        break;
      }
    }
    if (s.XLayerBottom[c] < depth(j)) continue;
    layer_nodes.i_TopNodeInLayer[c] = j;
    last = c;
    // The layer that reaches the last point ends the scan; deeper layers stay empty.
    if (s.XLayerBottom[c] >= depth(N)) break;
  }
  if (last == 0) return;
  // The last assigned layer takes every point down to N.
  layer_nodes.i_BottomNodeInLayer[last] = N;
  if (last == 1) return;
  for (int b = 1; b < last; ++b) {
    if (layer_nodes.i_TopNodeInLayer[b] == 0) continue;
    int next = b + 1;
    while (next < last && layer_nodes.i_TopNodeInLayer[next] == 0) ++next;
    // Each other layer ends one point above the top of the next assigned layer. Points at 0 to 4
    // with layers 0-2 and 2-4: tops 1 and 3, bottoms 2 and 5, so the point on the interface
    // belongs to the deeper layer.
    const int bottom = layer_nodes.i_TopNodeInLayer[next] - 1;
    if (bottom < 0) {
      // A negative bottom prints a diagnostic to the report only and leaves the layer's bottom at
      // 0.
      to_report({std::string("ERROR ") + error_number + " in computing i_BottomNodeInLayer in subroutine " + routine,
                 "Num_Nodes_To_Assign = " + fmt::I0(N), "i_layer             = " + fmt::I0(b),
                 "k_layer             = " + fmt::I0(next), "JLastLayer          = " + fmt::I0(last),
                 "i_Number_of_Layers  = " + fmt::I0(nl)});
      continue;
    }
    if (bottom < layer_nodes.i_TopNodeInLayer[b]) {
      // Its only candidate node lies on its bottom, the interface with the
      // next layer, and belongs to that layer: this layer holds no node.
      layer_nodes.i_TopNodeInLayer[b] = 0;
      continue;
    }
    layer_nodes.i_BottomNodeInLayer[b] = bottom;
  }
}

}  // namespace

SoilModel layer_model(int L) {
  if (L < 1 || L > kMaxLayers) return SoilModel::None;
  // The layer's stored type code is turned into its model name and matched on its first 8
  // characters; names are padded with blanks, as in "Sand    ".
  const std::string& name = soil_model_name(pm.soil.i_SoilLayer_py_Type[L]);
  struct Entry {
    const char* name;
    SoilModel model;
  };
  static constexpr Entry kTable[] = {
      {"SoftClay", SoilModel::SoftClay},           {"SoftClyJ", SoilModel::SoftClayJ},
      {"StfClyBW", SoilModel::StiffClayFreeWater}, {"StfClyAW", SoilModel::StiffClayNoWater},
      {"StfClyAK", SoilModel::StiffClayNoWaterK},  {"Sand    ", SoilModel::SandReese},
      {"API Sand", SoilModel::APISand},            {"Liq Sand", SoilModel::LiquefiedSand},
      {"Cem Silt", SoilModel::CementedSilt},       {"User p-y", SoilModel::UserInput},
      {"WeakRock", SoilModel::WeakRock},           {"Vuggy LS", SoilModel::VuggyLimestone},
      {"MassRock", SoilModel::MassiveRock},        {"KS Loess", SoilModel::Loess},
      {"Piedmont", SoilModel::Piedmont},           {"Elast SG", SoilModel::ElasticSubgrade},
  };
  // A name shorter than 8 characters, or one not in the table, is no model.
  if (name.size() < 8) return SoilModel::None;
  for (const Entry& e : kTable)
    if (name.compare(0, 8, e.name) == 0) return e.model;
  return SoilModel::None;
}

namespace {

// Strength through the memo, with the b_AtNode flag of the first evaluation.
double strength_memoised(double x, bool rock) {
  NodeProperties* e = memo_entry(x);
  const MemoItem item = rock ? kMemoQu : kMemoC;
  if (e != nullptr && (e->have & item) != 0) {
    // A cached strength also restores b_AtNode, which callers read right after fn_c.
    b_AtNode = rock ? e->qu_at_node : e->c_at_node;
    return rock ? e->qu : e->c;
  }
  const double v = strength_at(x, rock);
  if (e != nullptr && !stopped()) {
    (rock ? e->qu : e->c) = v;
    (rock ? e->qu_at_node : e->c_at_node) = b_AtNode;
    e->have |= item;
  }
  return v;
}

}  // namespace

void Arm_Node_Property_Memo() {
  // Each arming gets a fresh generation; a wrap to 0 takes the next value, as 0 means disarmed.
  node_memo_state.generation = ++memo.last_generation;
  if (node_memo_state.generation == 0) node_memo_state.generation = ++memo.last_generation;  // wrapped: 0 is disarmed
  // No node is current until one is set, so the first lookups do not cache.
  node_memo_state.current = 0;
  begin_epochs_unless_unchanged();
}

// 0 while disarmed; every live epoch is nonzero, so 0 never matches a kept epoch.
unsigned Curve_Inputs_Epoch() { return node_memo_state.generation != 0 ? memo.inputs_epoch : 0; }

void Disarm_Node_Property_Memo() { node_memo_state = NodePropertyMemoState{}; }

double fn_c(double x) { return strength_memoised(x, false); }

double fn_HB_qu_at_DepthX(double x) { return strength_memoised(x, true); }

namespace {

double phi_at_depth(double x) {
  bool beyond = false;
  // Friction angle takes the upper layer's value at the pile tip; a depth below the data is an
  // input error.
  const double v = value_at_depth(pm.soil.PhiDeg, x, true, beyond);
  if (beyond) {
    error_phi_beyond(x);
    return 0.0;
  }
  return v;
}

double rqd_at_depth(double x) {
  bool beyond = false;
  // RQD has no tip rule and must lie between 0 and 100 percent.
  const double v = value_at_depth(pm.soil.RQD, x, false, beyond);
  if (beyond) {
    to_both({"**** Input Data Error No. 31 ****",
             "An error was detected that is related to an incompatibility",
             "between the input data defining the embedment of the pile and",
             "the maximum depth of the soil shear strength data.",
             "Problem:  The value for a pile station depth is " + depth_text(x),
             "This depth is below the deepest extent of the input data for",
             "RQD versus depth.",
             "Solution:  Revise the input data by either extending the ",
             "maximum depth for RQD or shorten the pile to correct this ",
             "problem."});
    Error_Stop("INP00031", 131);
    return 0.0;
  }
  if (v < 0.0 || v > 100.0) {
    to_both({"**** Input Data Error No. 49 ****",
             "Problem:  The interpolated value of RQD used for p-y curves in weak rock ",
             "was found to be invalid because it was either less than zero or more than ",
             "100 percent.",
             "Solution:  Check your input data and revise in the data for RQD.",
             "The interpolated value of RQD = " + value_text(v)});
    Error_Stop("INP00049", 149);
    return 0.0;
  }
  return v;
}

double average_gamma_eff(double x) {
  const SoilLayers& s = pm.soil;
  // Above the ground surface there is no soil, so the unit weight is 0.
  if (x < s.GroundSurfaceDepth) return 0.0;
  const int ndp = num_points();
  // At the surface the average is 0/0, so the first positive unit weight in depth order is used
  // instead, or the deepest value when none is positive.
  if (ndp >= 2 && x - s.GroundSurfaceDepth < 1e-6) {
    for (int i = 1; i <= ndp; ++i)
      if (s.GammaEff[i] > 0.0) return s.GammaEff[i];
    return s.GammaEff[ndp];
  }
  bool beyond = false;
  const double v = average_from_surface(s.GammaEff, x, beyond);
  if (beyond) {
    to_both({"**** Input Data Error No. 15 ****",
             "An error was detected related to an incompatibility between ",
             "the data defining pile embedment depth and effective unit ",
             "weights versus depth.",
             "The value for a pile station depth is " + depth_text(x),
             "This depth is below the deepest extent of the input curve for",
             "effective unit weight versus depth.",
             "Solution:",
             "Please revise the input data by either extending the maximum",
             "depth for effective unit weight or shorten the length of pile",
             "to be within the range of defined soil properties."});
    Error_Stop("INP00015", 115);
    return 0.0;
  }
  return v;
}

// Below the ground surface (the surface itself takes fn_c, which sets b_AtNode).
double average_strength_c(double x) {
  const SoilLayers& s = pm.soil;
  const int ndp = num_points();
  bool beyond = false;
  const double v = average_from_surface(s.StrengthC, x, beyond);
  if (beyond) {
    // How far the depth lies below the deepest point, for the message.
    const double below = x - s.SoilDepthPoint[std::max(ndp, 1)];
    to_both({"**** Input Data Error No. 3 ****",
             "An error was detected that is related to an incompatibility",
             "between the input data defining the embedment of the pile and",
             "the maximum depth of the soil shear strength data.",
             "The value for a pile station depth is " + depth_text(x),
             "This depth is " + depth_text(below) + " below the deepest extent of the input data for",
             "soil shear strength versus depth.",
             "Solution:",
             "Please revise the input data by either extending the maximum",
             "depth for soil shear strength or shorten the pile to correct",
             "this problem."});
    Error_Stop("INP00003", 103);
    return 0.0;
  }
  return v;
}

}  // namespace

double Phi_At_Depth(double x) {
  return memoised(x, kMemoPhi, &NodeProperties::phi, [x] { return phi_at_depth(x); });
}

double RQD_At_Depth(double x) {
  return memoised(x, kMemoRQD, &NodeProperties::rqd, [x] { return rqd_at_depth(x); });
}

double Eps50_At_Depth(double x) {
  return memoised(x, kMemoEps50, &NodeProperties::eps50, [x] {
    // Below the data eps50 is 0 with no error; the soft clay model treats a value at or below 0 as
    // missing and uses its default.
    bool beyond = false;
    return value_at_depth(pm.soil.Eps50, x, true, beyond);
  });
}

double J_At_Depth(double x) {
  return memoised(x, kMemoJ, &NodeProperties::J, [x] {
    // J likewise gives 0 below the data, with no error.
    bool beyond = false;
    return value_at_depth(pm.soil.JFactor, x, true, beyond);
  });
}

double AverageGammaEff(double x) {
  return memoised(x, kMemoGamma, &NodeProperties::gamma, [x] { return average_gamma_eff(x); });
}

double AverageStrengthC(double x) {
  const SoilLayers& s = pm.soil;
  if (x < s.GroundSurfaceDepth) return 0.0;
  // At the surface fn_c is used, which also sets b_AtNode; that value is memoised as c, not as
  // avg_c.
  if (num_points() >= 2 && x - s.GroundSurfaceDepth < 1e-6) return fn_c(x);
  return memoised(x, kMemoAvgC, &NodeProperties::avg_c, [x] { return average_strength_c(x); });
}

double Interpolate_In_Layer(const Indexed<double, kMaxSoilDepthPoints>& v, int L, double x) {
  if (L < 1 || L > kMaxLayers) return 0.0;
  const auto& D = pm.soil.SoilDepthPoint;
  // Layer L spans depth points 2L-1 and 2L, e.g. points 3 and 4 for layer 2; x outside them
  // extrapolates linearly.
  const int t = 2 * L - 1, b = 2 * L;
  return v[t] + (x - D[t]) * (v[b] - v[t]) / (D[b] - D[t]);
}

// Both multipliers take the node's axial position, not its depth below ground.
double PMultiplier_At_X(double s) { return multiplier_at(pm.data.PMultiplier, s); }
double YMultiplier_At_X(double s) { return multiplier_at(pm.data.YMultiplier, s); }

void Assign_Nodes_To_Layers(int Num_Nodes_To_Assign) {
  // No cached value is read or stored from here until the next arming.
  Disarm_Node_Property_Memo();
  const int n = std::min(Num_Nodes_To_Assign, kNodeArraySize);
  assign_points_to_layers(
      n, [](int k) { return nodes.xv[k]; }, "Assign_Nodes_To_Layers", "2");
}

void Assign_PY_Output_Depths_To_Layers(int Num_Depths_To_Assign) {
  // Fills the same layer_nodes tables, overwriting any node assignment made before.
  const int n = std::min(Num_Depths_To_Assign, kMaxPYOutputDepths);
  assign_points_to_layers(
      n, [](int k) { return pm.data.PYOutput[k].PYOutputDepth; }, "Assign_PY_Output_Depths_To_Layers", "3");
}

}  // namespace kavro
