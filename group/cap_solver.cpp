#include "group/cap_solver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

namespace kavro::group {
namespace {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

constexpr double kPi = 3.141592653589793;

// A pile in computation units.
struct Pile {
  int index = 0;       // in input order
  int model = 0;       // index of its single-pile model
  double x = 0;        // in or m
  double s = 0, c = 1; // sine and cosine of the batter
  bool fixed = true;
  double ka = 0;       // axial stiffness (no curve)
  std::vector<std::pair<double, double>> curve;  // load-settlement curve, when given

  // Axial force and its tangent at settlement a (along the axis).
  double axial_force(double a) const {
    if (curve.empty()) return ka * a;
    const std::size_t k = segment(a);
    const auto &p0 = curve[k], &p1 = curve[k + 1];
    return p0.second + (a - p0.first) * (p1.second - p0.second) / (p1.first - p0.first);
  }
  double axial_tangent(double a) const {
    if (curve.empty()) return ka;
    const std::size_t k = segment(a);
    return (curve[k + 1].second - curve[k].second) / (curve[k + 1].first - curve[k].first);
  }
  // The segment holding a: the first whose end lies beyond a (the end segments beyond the curve).
  std::size_t segment(double a) const {
    std::size_t k = 0;
    while (k + 2 < curve.size() && a >= curve[k + 1].first) ++k;
    return k;
  }
  double tol = 0;      // its deck's deflection tolerance
  double length = 0, width = 0;
  double count = 1;    // identical piles of its row across the plane
  bool aashto = false; // p-multiplier from its row and the row spacing
  std::vector<double> thrusts;  // of its deck's bending stiffness tables (none: elastic)
  std::string deck;
  double p_multiplier = 1, batter = 0;
};

// Piles of one deck share its model: their p-multipliers and batters are
// set per analysis.
struct ModelKey {
  std::string deck;
  bool operator<(const ModelKey& o) const { return deck < o.deck; }
};

// Local displacements of a pile head from the cap's: along the axis, across it, rotation.
Vec3 local(const Pile& p, const Vec3& U) {
  const double wx = U[1] + p.x * U[2];
  return {-p.s * U[0] + p.c * wx, p.c * U[0] + p.s * wx, U[2]};
}

// Forces on the cap's degrees of freedom from a pile's axial force P, shear V and moment M.
Vec3 global(const Pile& p, double P, double V, double M) {
  const double fx = -p.s * P + p.c * V, fz = p.c * P + p.s * V;
  return {fx, fz, p.x * fz + M};
}

struct PileState {
  bool ok = false;
  std::string message;
  double P = 0, V = 0, M = 0;
  PileHeadAnswer answer;
};

class Solver {
 public:
  Solver(const Description& d, const std::string& work_dir) : d_(d), work_(work_dir) {}

  GroupResult run() {
    GroupResult g;
    if (!prepare(g)) {
      Close_Pile_Model();
      return g;
    }
    for (const CapLoad& l : d_.loads) g.loads.push_back(solve(l));
    g.warnings = warned_;
    Close_Pile_Model();
    bool all = true;
    for (const LoadResult& r : g.loads) {
      all = all && r.status == "converged";
      if (!r.notes.empty()) g.warnings = true;
    }
    g.exit_status = !all ? 3 : g.warnings ? 1 : 0;
    return g;
  }

 private:
  const Description& d_;
  std::string work_;
  std::vector<Pile> piles_;
  std::vector<ModelKey> keys_;
  std::vector<int> order_;  // piles in the order of their models
  int current_ = -1;        // model loaded
  bool warned_ = false;
  int analyses_ = 0;
  double Ls_ = 1;           // length scale of moments

  double length_factor() const { return d_.si ? 1.0 : 12.0; }

  std::string pile_name(int i) const {
    return "pile " + std::to_string(i + 1) + " (piles[" + std::to_string(i) + "], deck \"" + d_.piles[i].deck + "\")";
  }

  // Loads model k; an error of its deck is an input error of the group.
  bool use_model(int k, std::string& error, int& status) {
    if (current_ == k) return true;
    std::string message;
    const std::string stem = work_ + "/pile_model_" + std::to_string(k + 1);
    const int rc = Load_Pile_Model(keys_[k].deck, stem, message);
    if (rc != 0) {
      current_ = -1;
      int first = 0;
      for (std::size_t i = 0; i < piles_.size(); ++i)
        if (piles_[i].model == k) { first = int(i); break; }
      error = pile_name(first) + (rc == kPileModelRefused ? ": the deck cannot serve a group: "
                                                          : ": the deck fails its own check:\n") + message;
      status = rc;
      return false;
    }
    if (Pile_Model_Warned()) warned_ = true;
    current_ = k;
    return true;
  }

  std::map<ModelKey, int> index_;

  int model_index(const ModelKey& key) {
    auto it = index_.find(key);
    if (it == index_.end()) {
      it = index_.emplace(key, int(keys_.size())).first;
      keys_.push_back(key);
    }
    return it->second;
  }

  // The piles in the order of their models, so that a model is loaded once
  // per evaluation of the group.
  void order_piles() {
    order_.clear();
    for (std::size_t k = 0; k < keys_.size(); ++k)
      for (const Pile& p : piles_)
        if (p.model == int(k)) order_.push_back(p.index);
  }

  // Rows of the layout: the distinct positions, ascending, and the least
  // distance between neighbours.
  std::vector<double> rows() const {
    std::vector<double> xs;
    for (const Pile& p : piles_) xs.push_back(p.x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
  }
  double row_gap() const {
    const std::vector<double> xs = rows();
    double gap = 0;
    for (std::size_t k = 1; k < xs.size(); ++k) gap = k == 1 ? xs[1] - xs[0] : std::min(gap, xs[k] - xs[k - 1]);
    return gap;
  }

  // The p-multipliers of a load case whose horizontal load points toward +x
  // (forward) or -x: AASHTO piles take the multiplier of their row.
  void assign_multipliers(bool forward) {
    const std::vector<double> xs = rows();
    const double gap = row_gap();
    for (Pile& p : piles_) {
      if (!p.aashto) continue;
      double pm = 1.0;
      if (xs.size() > 1) {
        const int rank = int(std::lower_bound(xs.begin(), xs.end(), p.x) - xs.begin());  // 0: smallest x
        const int row = forward ? int(xs.size()) - rank : rank + 1;
        pm = AASHTO_P_Multiplier(row, gap / p.width);
      }
      p.p_multiplier = pm;
    }
  }

  bool prepare(GroupResult& g) {
    for (std::size_t i = 0; i < d_.piles.size(); ++i) {
      const PileInput& ps = d_.piles[i];
      Pile p;
      p.index = int(i);
      p.x = ps.x * length_factor();
      const double b = ps.batter * kPi / 180.0;
      p.s = std::sin(b), p.c = std::cos(b);
      p.fixed = ps.head == HeadFixity::Fixed;
      p.ka = ps.axial_stiffness;
      p.curve = ps.axial_curve;
      p.count = ps.count;
      p.aashto = ps.aashto_p_multiplier;
      p.deck = ps.deck_path;
      p.batter = b;
      p.p_multiplier = p.aashto ? 1.0 : ps.p_multiplier;
      p.model = model_index({ps.deck_path});
      piles_.push_back(p);
    }
    for (std::size_t k = 0; k < keys_.size(); ++k) {
      std::string error;
      int status = 0;
      if (!use_model(int(k), error, status)) {
        g.exit_status = 2;
        g.error = error;
        return false;
      }
      if (Pile_Model_Units() != (d_.si ? 2 : 1)) {
        int first = 0;
        for (std::size_t i = 0; i < piles_.size(); ++i)
          if (piles_[i].model == int(k)) { first = int(i); break; }
        g.exit_status = 2;
        g.error = "piles[" + std::to_string(first) + "].deck: the deck \"" + d_.piles[first].deck +
                  "\" is not in the description's units (" + (d_.si ? "SI" : "US") + ")";
        Close_Pile_Model();
        return false;
      }
      for (Pile& p : piles_) {
        if (p.model != int(k)) continue;
        p.tol = Pile_Model_Tolerance();
        p.length = Pile_Model_Length();
        p.width = Pile_Model_Head_Width();
        p.thrusts = Pile_Model_Table_Thrusts();
        // t-z and Q-z curves: the head's load-settlement curve, tabulated
        // once from the pile's length and width in its deck; piles of the
        // same deck and axial description share one curve.
        const TZAxial& tz = d_.piles[p.index].tz;
        if (!tz.given) continue;
        bool shared = false;
        for (const Pile& q : piles_)
          if (q.index < p.index && q.model == p.model && d_.piles[q.index].tz == tz) {
            p.curve = q.curve;
            shared = true;
            break;
          }
        // Friction only below the tip and no end bearing: nothing to carry.
        bool carries = tz.unit_end_bearing > 0;
        for (const TZLayer& l : tz.layers)
          carries = carries || (l.unit_friction > 0 && l.top * length_factor() < p.length);
        if (!carries) {
          g.exit_status = 2;
          g.error = "piles[" + std::to_string(p.index) + "].axial.layers: no layer with friction reaches the pile, " +
                    fmt(p.length / length_factor()) + (d_.si ? " m" : " ft") + " long, and no tip bearing is given";
          Close_Pile_Model();
          return false;
        }
        std::string why;
        if (!shared && !API_Head_Curve(tz, p.length, p.width, d_.si, p.curve, why)) {
          g.exit_status = 3;
          g.error = pile_name(p.index) + ": its t-z curves: " + why;
          Close_Pile_Model();
          return false;
        }
      }
    }
    order_piles();
    // Overlapping heads: closer than half the sum of their widths.
    for (std::size_t i = 0; i < piles_.size(); ++i)
      for (std::size_t j = i + 1; j < piles_.size(); ++j) {
        const Pile &a = piles_[i], &b = piles_[j];
        if (std::fabs(a.x - b.x) < 0.5 * (a.width + b.width)) {
          g.exit_status = 2;
          g.error = "piles[" + std::to_string(j) + "].x: pile " + std::to_string(j + 1) + " overlaps pile " +
                    std::to_string(i + 1) + " (centres " + fmt(std::fabs(a.x - b.x) / length_factor()) +
                    (d_.si ? " m" : " ft") + " apart, less than half the sum of their widths)";
          return false;
        }
      }
    for (const Pile& p : piles_) {
      if (!p.aashto || rows().size() < 2) continue;
      const double spacing = row_gap() / p.width;
      if (!(spacing >= 3.0)) {
        g.exit_status = 2;
        g.error = "piles[" + std::to_string(p.index) + "].p_multiplier: AASHTO's table covers rows from 3 pile widths "
                  "apart; the nearest rows of this layout are " + fmt(spacing) + " widths apart";
        return false;
      }
    }
    double span = 0, width = 0;
    for (const Pile& p : piles_) span = std::max(span, std::fabs(p.x)), width = std::max(width, p.width);
    Ls_ = std::max(span, width);
    if (!(Ls_ > 0)) Ls_ = 1;
    // A layout without stiffness in one of the cap's displacements cannot
    // carry a load in it: the tangent at rest tells.
    std::vector<PileState> states;
    std::string why;
    const Vec3 zero{0, 0, 0};
    if (!evaluate(zero, states, why)) {
      g.exit_status = 3;
      g.error = why;
      return false;
    }
    Mat3 K;
    if (!tangent(zero, states, K, why)) {
      g.exit_status = 3;
      g.error = why;
      return false;
    }
    Vec3 dummy{0, 0, 0};
    const int bad = solve3(K, dummy, dummy);
    if (bad >= 0) {
      static const char* const dof[3] = {"horizontal displacement", "vertical displacement", "rotation"};
      g.exit_status = 2;
      g.error = std::string("piles: the layout is unstable: the cap has no stiffness against ") + dof[bad];
      return false;
    }
    return true;
  }

  static std::string fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
  }

  // One pile analysed at local displacements (a, n, theta) with thrust P.
  PileState analyse(const Pile& p, const Vec3& loc, double dy, double dS, PileProfiles* prof) {
    PileState st;
    std::string error;
    int status = 0;
    if (!use_model(p.model, error, status)) {
      st.message = error;
      return st;
    }
    st.P = p.axial_force(loc[0]);
    const double y = loc[1] + dy, S = -loc[2] + dS;
    ++analyses_;
    st.answer = Analyse_Pile_Head(y, S, p.fixed, st.P, PileSetting{p.p_multiplier, p.batter}, prof);
    if (Pile_Model_Warned()) warned_ = true;
    if (!st.answer.ok) {
      st.message = pile_name(p.index) + ": " + st.answer.message;
      return st;
    }
    st.V = st.answer.shear;
    st.M = p.fixed ? st.answer.moment : 0.0;
    st.ok = true;
    return st;
  }

  bool evaluate(const Vec3& U, std::vector<PileState>& states, std::string& why, bool profiles = false,
                std::vector<PileProfiles>* prof = nullptr) {
    states.assign(piles_.size(), PileState{});
    if (prof) prof->assign(piles_.size(), PileProfiles{});
    for (int i : order_) {
      states[i] = analyse(piles_[i], local(piles_[i], U), 0, 0, profiles && prof ? &(*prof)[i] : nullptr);
      if (!states[i].ok) {
        why = states[i].message;
        return false;
      }
    }
    return true;
  }

  Vec3 internal(const std::vector<PileState>& states) const {
    Vec3 f{0, 0, 0};
    for (std::size_t i = 0; i < piles_.size(); ++i) {
      const Vec3 g = global(piles_[i], states[i].P, states[i].V, states[i].M);
      for (int k = 0; k < 3; ++k) f[k] += piles_[i].count * g[k];
    }
    return f;
  }

  // Tangent stiffness of the cap: each pile's axial spring and its lateral
  // head stiffnesses by forward differences of its analyses, transformed to
  // the cap's displacements and summed.
  bool tangent(const Vec3& U, const std::vector<PileState>& base, Mat3& K, std::string& why) {
    for (auto& r : K) r = {0, 0, 0};
    for (int i : order_) {
      const Pile& p = piles_[i];
      const Vec3 loc = local(p, U);
      const double sgn_y = loc[1] < 0 ? -1.0 : 1.0, sgn_s = -loc[2] < 0 ? -1.0 : 1.0;
      // Steps: 1 % of the displacement, at least 1/1000 of the pile width
      // (a secant at rest, where the p-y curves of clays have no finite
      // tangent) and 100 times the deck's deflection tolerance.
      const double ymin = std::max(1e-3 * p.width, 100.0 * p.tol);
      const double dy = sgn_y * std::max(1e-2 * std::fabs(loc[1]), ymin);
      const double dS = sgn_s * std::max(1e-2 * std::fabs(loc[2]), ymin / (0.05 * p.length));
      const PileState a = analyse(p, loc, dy, 0, nullptr);
      if (!a.ok) {
        why = a.message;
        return false;
      }
      double kyy = (a.V - base[i].V) / dy, kmy = (a.M - base[i].M) / dy, kys = 0, kms = 0;
      if (p.fixed) {
        const PileState b = analyse(p, loc, 0, dS, nullptr);
        if (!b.ok) {
          why = b.message;
          return false;
        }
        kys = (b.V - base[i].V) / dS, kms = (b.M - base[i].M) / dS;
      }
      // Local stiffness against (axial, lateral, rotation); the slope is -rotation.
      const double k[3][3] = {{p.axial_tangent(loc[0]), 0, 0}, {0, kyy, -kys}, {0, kmy, -kms}};
      const double T[3][3] = {{-p.s, p.c, p.x * p.c}, {p.c, p.s, p.x * p.s}, {0, 0, 1}};
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
          double sum = 0;
          for (int a1 = 0; a1 < 3; ++a1)
            for (int b1 = 0; b1 < 3; ++b1) sum += T[a1][r] * k[a1][b1] * T[b1][c];
          K[r][c] += p.count * sum;
        }
    }
    return true;
  }

  // Solves K x = b with the moment row and rotation column scaled by Ls_ for
  // balance; returns -1, or the degree of freedom without stiffness.
  int solve3(const Mat3& K0, const Vec3& b0, Vec3& x) const {
    const double sc[3] = {1, 1, Ls_};
    double A[3][4];
    double kmax = 0;
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) A[r][c] = K0[r][c] / (sc[r] * sc[c]), kmax = std::max(kmax, std::fabs(A[r][c]));
      A[r][3] = b0[r] / sc[r];
    }
    for (int k = 0; k < 3; ++k) {
      int best = k;
      for (int r = k + 1; r < 3; ++r)
        if (std::fabs(A[r][k]) > std::fabs(A[best][k])) best = r;
      // Rows are exchanged, columns never: column k is displacement k.
      if (!(std::fabs(A[best][k]) > 1e-10 * kmax)) return k;
      if (best != k) {
        for (int c = 0; c < 4; ++c) std::swap(A[k][c], A[best][c]);
      }
      for (int r = k + 1; r < 3; ++r) {
        const double f = A[r][k] / A[k][k];
        for (int c = k; c < 4; ++c) A[r][c] -= f * A[k][c];
      }
    }
    for (int k = 2; k >= 0; --k) {
      double s = A[k][3];
      for (int c = k + 1; c < 3; ++c) s -= A[k][c] * x[c];
      x[k] = s / A[k][k];
    }
    for (int k = 0; k < 3; ++k) x[k] /= sc[k];
    return -1;
  }

  double scaled_norm(const Vec3& R, double Fs) const {
    return std::max({std::fabs(R[0]), std::fabs(R[1]), std::fabs(R[2]) / Ls_}) / Fs;
  }

  LoadResult solve(const CapLoad& l) {
    LoadResult res;
    res.name = l.name;
    analyses_ = 0;
    const Vec3 F{l.horizontal, l.vertical, l.moment};
    assign_multipliers(l.horizontal >= 0.0);
    Vec3 U{0, 0, 0};
    std::vector<PileState> states;
    std::string why;
    int it = 0;
    auto failed = [&](const std::string& status, const std::string& message) {
      res.iterations = it;
      res.status = status;
      res.message = message;
      res.u = U[0], res.w = U[1], res.theta = U[2];
      res.pile_analyses = analyses_;
      return res;
    };
    if (!evaluate(U, states, why)) return failed("pile failed", why);
    double ytol = 0;
    for (const Pile& p : piles_) ytol = std::max(ytol, p.tol);
    Vec3 step{0, 0, 0};
    bool converged = false;
    for (;; ++it) {
      const Vec3 G = internal(states);
      const Vec3 R{F[0] - G[0], F[1] - G[1], F[2] - G[2]};
      // Force scale: the applied load and the forces the piles carry.
      double Fs = std::max({std::fabs(F[0]), std::fabs(F[1]), std::fabs(F[2]) / Ls_});
      for (std::size_t i = 0; i < piles_.size(); ++i)
        Fs = std::max({Fs, std::fabs(states[i].P), std::fabs(states[i].V), std::fabs(states[i].M) / Ls_});
      const bool force_ok = Fs == 0.0 || scaled_norm(R, Fs) <= kForceTolerance;
      const double Us = std::max({std::fabs(U[0]), std::fabs(U[1]), std::fabs(U[2]) * Ls_});
      const bool disp_ok = std::max({std::fabs(step[0]), std::fabs(step[1]), std::fabs(step[2]) * Ls_}) <=
                           kDisplacementTolerance * Us + ytol;
      if (force_ok && disp_ok) {
        converged = true;
        break;
      }
      if (it >= kMaxNewtonIterations) break;
      Mat3 K;
      if (!tangent(U, states, K, why)) return failed("pile failed", why);
      Vec3 dU{0, 0, 0};
      const int bad = solve3(K, R, dU);
      if (bad >= 0) {
        static const char* const dof[3] = {"horizontal displacement", "vertical displacement", "rotation"};
        return failed("not converged", std::string("the tangent stiffness of the cap vanished for its ") + dof[bad]);
      }
      // Halve the correction while it makes a pile fail or raises the residual.
      const double r0 = scaled_norm(R, Fs > 0 ? Fs : 1.0);
      double alpha = 1.0;
      std::vector<PileState> trial;
      Vec3 Ut{};
      bool accepted = false;
      std::string trial_why;
      for (int cut = 0; cut <= 8; ++cut, alpha *= 0.5) {
        for (int k = 0; k < 3; ++k) Ut[k] = U[k] + alpha * dU[k];
        if (!evaluate(Ut, trial, trial_why)) continue;
        const Vec3 Gt = internal(trial);
        const Vec3 Rt{F[0] - Gt[0], F[1] - Gt[1], F[2] - Gt[2]};
        if (scaled_norm(Rt, Fs > 0 ? Fs : 1.0) <= std::max(r0, kForceTolerance) || cut == 8) {
          accepted = true;
          break;
        }
      }
      if (!accepted) return failed("pile failed", trial_why);
      for (int k = 0; k < 3; ++k) step[k] = Ut[k] - U[k];
      U = Ut;
      states = trial;
    }
    res.iterations = it;
    // The answer: the piles analysed once more at the cap's displacements,
    // keeping their profiles; the residuals are those of these analyses.
    std::vector<PileProfiles> prof;
    if (!evaluate(U, states, why, true, &prof)) return failed("pile failed", why);
    const Vec3 G = internal(states);
    res.residual_horizontal = F[0] - G[0];
    res.residual_vertical = F[1] - G[1];
    res.residual_moment = F[2] - G[2];
    res.u = U[0], res.w = U[1], res.theta = U[2];
    for (std::size_t i = 0; i < piles_.size(); ++i) {
      const PileState& s = states[i];
      PileResult pr;
      pr.axial_force = s.P;
      pr.axial_displacement = local(piles_[i], U)[0];
      pr.head_shear = s.V;
      pr.head_moment = s.M;
      pr.head_deflection = s.answer.deflection;
      pr.head_rotation = 0.0 - s.answer.slope;
      pr.max_moment = s.answer.max_moment;
      pr.max_moment_depth = s.answer.max_moment_depth;
      pr.profiles = std::move(prof[i]);
      res.piles.push_back(std::move(pr));
      const std::vector<double>& T = piles_[i].thrusts;
      const double tol = 1e-9 * (T.empty() ? 0.0 : std::max(std::fabs(T.front()), std::fabs(T.back())));
      if (!T.empty() && (s.P < T.front() - tol || s.P > T.back() + tol)) {
        const bool above = s.P > T.back();
        const std::string unit = d_.si ? " kN" : " lb";
        res.notes.push_back(pile_name(int(i)) + ": its axial force " + fmt(s.P) + unit +
                            (above ? " lies above the largest" : " lies below the smallest") + " thrust (" +
                            fmt(above ? T.back() : T.front()) + unit +
                            ") of its deck's bending stiffness tables, whose end table was used; give the deck load "
                            "cases with thrusts that span the axial forces");
      }
    }
    res.pile_analyses = analyses_;
    if (converged) {
      res.status = "converged";
    } else {
      res.status = "not converged";
      res.message = "the cap's displacements did not converge within " + std::to_string(kMaxNewtonIterations) +
                    " Newton iterations";
    }
    return res;
  }
};

}  // namespace

double AASHTO_P_Multiplier(int row, double spacing) {
  if (!(spacing >= 3.0)) return std::nan("");
  static const double at3[3] = {0.8, 0.4, 0.3}, at5[3] = {1.0, 0.85, 0.7};
  const int k = row <= 1 ? 0 : row == 2 ? 1 : 2;
  if (spacing >= 5.0) return at5[k];
  return at3[k] + (at5[k] - at3[k]) * (spacing - 3.0) / 2.0;
}

GroupResult Solve_Group(const Description& d, const std::string& work_dir) {
  Solver s(d, work_dir);
  return s.run();
}

}  // namespace kavro::group
