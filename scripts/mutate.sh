#!/usr/bin/env bash
# Mutation check, run by hand: plants each fault of the list below, one at a
# time, in a private copy of the code, rebuilds it incrementally (release
# build, ccache) and runs the test suite, then reports which faults the suite
# catches. The work tree itself is never touched.
#
#   scripts/mutate.sh [--rev REV] [--only ID[,ID...]] [--keep]
#
#   --rev REV   mutate the code and tests of commit REV instead of the work
#               tree as it is now (tracked files, uncommitted edits included)
#   --only IDS  plant only the listed faults
#   --keep      keep the scratch copy (printed at the end)
#
# A fault whose original text is not found exactly once is reported as
# "not applicable" (the code has moved on; update its entry). A fault whose
# copy no longer compiles is reported as "no build" and counts as caught.
# Exit status: 0 when every applicable fault is caught, 1 otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
rev=""
only=""
keep=0
while [ $# -gt 0 ]; do
  case "$1" in
    --rev) rev="$2"; shift 2 ;;
    --only) only="$2"; shift 2 ;;
    --keep) keep=1; shift ;;
    *) echo "usage: scripts/mutate.sh [--rev REV] [--only ID,...] [--keep]" >&2; exit 2 ;;
  esac
done

# ------------------------------------------------------------------ faults
# Each entry: "@@ id | file | what the fault does", then the original line
# ("- ") and its replacement ("+ "). The original must occur once in the file.
read -r -d '' FAULTS <<'EOF' || true
@@ soft-clay-xr-min | soil/soft_clay.cpp | soft clay minimum transition depth 2.5b becomes 2.0b
- Xr = std::max(2.5 * b, Xr);
+ Xr = std::max(2.0 * b, Xr);
@@ soft-clay-deep-limit | soil/soft_clay.cpp | soft clay deep limit 9cb becomes 11cb
- const double pu = Np >= 9.0 ? 9.0 * c * b : Np * c * b;
+ const double pu = Np >= 11.0 ? 11.0 * c * b : Np * c * b;
@@ pmult-depth-us | model/problem_model.cpp | US p-multiplier depths divided by 12 instead of multiplied
- for (int i = 1; i <= kMaxPYModifierRows; ++i) d.PMultiplierX[i] *= ft;
+ for (int i = 1; i <= kMaxPYModifierRows; ++i) d.PMultiplierX[i] /= ft;
@@ summary-shear-width | report/results_tables.cpp | output summary "Maximum shear force" field 14 wide becomes 13
- r.line().text("Maximum shear force              = ").num(c.MaxShear, 14)
+ r.line().text("Maximum shear force              = ").num(c.MaxShear, 13)
@@ soft-clay-cyclic-pcr | soil/soft_clay.cpp | soft clay cyclic plateau 0.72 pu becomes 0.75 pu
- c.pcr = 0.7211247682571411 * pu;
+ c.pcr = 0.75 * pu;
@@ stiff-clay-y50 | soil/stiff_clay.cpp | stiff clay without free water y50 = 2.5 eps50 b becomes 2.0 eps50 b
- d.y50 = 2.5 * S.eps50 * b;
+ d.y50 = 2.0 * S.eps50 * b;
@@ stiff-clay-cap | soil/stiff_clay.cpp | stiff clay without free water deep limit 9cb becomes 10cb
- S.pcd = 9.0 * b * c;
+ S.pcd = 10.0 * b * c;
@@ stiff-clay-water-pcd | soil/stiff_clay.cpp | stiff clay with free water deep limit 11cb becomes 9cb
- S.pcd = 11.0 * c * b;
+ S.pcd = 9.0 * c * b;
@@ sand-a-static | soil/soil_coefficients.cpp | Reese sand static A at zc/b = 4 becomes 0.8 (was 0.9)
- 1.23f, 1.06f, 0.9f, 0.88f, 0.88f};
+ 1.23f, 1.06f, 0.8f, 0.88f, 0.88f};
@@ api-sand-a | soil/sand.cpp | API sand static A = 3 - 0.8 z/b becomes 3 - 0.9 z/b
- std::max(double(0.9f), 3.0 - double(0.8f) * zc / b);
+ std::max(double(0.9f), 3.0 - double(0.9f) * zc / b);
@@ sand-default-k-us | soil/sand.cpp | US default subgrade modulus exponent 5.69 becomes 5.6
- 1.2098290369522147e-7 * std::pow(deg, 5.694468021392822)
+ 1.2098290369522147e-7 * std::pow(deg, 5.6)
@@ weak-rock-deep | soil/rock.cpp | weak rock deep resistance 5.2 alpha qu b becomes 4.2 alpha qu b
- r.pur = double(5.2f) * alpha_r * qur * b;
+ r.pur = double(4.2f) * alpha_r * qur * b;
@@ unit-weight-us | model/problem_model.cpp | US unit weights divided by 1278 instead of 1728
- s.GammaEff[i] /= 1728.0;
+ s.GammaEff[i] /= 1278.0;
@@ soil-movement-depth-us | model/problem_model.cpp | US soil-movement depths left in feet
- for (int i = 1; i <= kMaxSoilMovementPoints; ++i) d.SoilMovementX[i] *= ft;
+ for (int i = 1; i <= kMaxSoilMovementPoints; ++i) d.SoilMovementX[i] *= 1.0;
@@ rot-stiffness-head | analysis/fd_solver.cpp | rotational-stiffness head takes M = -k S
- A_(s, 4, 2) = 1.0 - r, A_(s, 4, 3) = -2.0, A_(s, 4, 4) = 1.0 + r;
+ A_(s, 4, 2) = 1.0 + r, A_(s, 4, 3) = -2.0, A_(s, 4, 4) = 1.0 - r;
@@ head-movement-type5 | analysis/fd_solver.cpp | displacement-and-slope head ignores the soil movement at the head
- y1 = p.LoadValue1 + p.HeadSoilMovement;
+ y1 = p.LoadValue1;
@@ tip-shear-sign | analysis/fd_solver.cpp | tip shear pushes the tip along instead of resisting it
- return ytip < 0.0 ? -s.VtMagnitude : s.VtMagnitude;
+ return ytip < 0.0 ? s.VtMagnitude : -s.VtMagnitude;
@@ dist-load-ends | pile/nodes.cpp | distributed load at the head and tip nodes averaged over a whole increment
- const double span = (x == 0.0 || x == L) ? h / 2.0 : h;
+ const double span = h;
@@ soil-movement-force | soil/py_curve_set.cpp | soil movement drives the pile the wrong way
- nodes.SoilMovementForce[pt.i] = (movement_force ? pt.ys * Es : 0.0) + nodes.DistributedLoad[pt.i];
+ nodes.SoilMovementForce[pt.i] = (movement_force ? -pt.ys * Es : 0.0) + nodes.DistributedLoad[pt.i];
@@ summary-depth-width | report/results_tables.cpp | output summary "Depth of maximum bending moment" field 14 wide becomes 15
- r.line().text("Depth of maximum bending moment  = ").num(report_depth(c.MaxMomentDepth), 14)
+ r.line().text("Depth of maximum bending moment  = ").num(report_depth(c.MaxMomentDepth), 15)
@@ si-soil-movement-mm | input/loading_readers.cpp | SI soil movements divided by 100 instead of 1000 (mm to m)
- if (si) d.SoilMovementValue[k] /= 1000.0;
+ if (si) d.SoilMovementValue[k] /= 100.0;
@@ head-slope-sign | analysis/fd_solver.cpp | shear-and-slope head imposes the opposite slope
- s.rhs[3] = 2.0 * h * p.LoadValue2;
+ s.rhs[3] = -2.0 * h * p.LoadValue2;
@@ head-moment-type4-sign | analysis/fd_solver.cpp | deflection-and-moment head imposes the opposite moment
- s.rhs[0] = p.LoadValue2 * h * h / R1;
+ s.rhs[0] = -p.LoadValue2 * h * h / R1;
@@ tip-axial-term | analysis/fd_solver.cpp | axial thrust term of the tip equation with the wrong sign
- const double D = R[v - 1] + R[v] - 2.0 * Qh2 + K[v] * h4;
+ const double D = R[v - 1] + R[v] + 2.0 * Qh2 + K[v] * h4;
@@ stiff-clay-cyclic-stretch | soil/stiff_clay.cpp | stiff clay cyclic stretch 1 + 0.6 log10 N becomes 1 + 0.5 log10 N
- d.cycle_scale = cyclic ? 1.0 + double(0.6f) * std::log10(pm.options.NumberOfCycles) : 1.0;
+ d.cycle_scale = cyclic ? 1.0 + double(0.5f) * std::log10(pm.options.NumberOfCycles) : 1.0;
@@ weak-rock-shallow | soil/rock.cpp | weak rock resistance growth 1 + 1.4 xr/b becomes 1 + 1.2 xr/b
- r.pur = alpha_r * qur * b * (1.0 + double(1.4f) * xr / b);
+ r.pur = alpha_r * qur * b * (1.0 + double(1.2f) * xr / b);
@@ reese-sand-k0 | soil/sand.cpp | Reese sand at-rest coefficient K0 = 0.4 becomes 0.5
- const double alpha = phi / 2.0, beta = kQuarterPi + alpha, K0 = 0.4;
+ const double alpha = phi / 2.0, beta = kQuarterPi + alpha, K0 = 0.5;
@@ loess-pu0 | soil/piedmont_loess.cpp | loess pu0 = 0.409 qc becomes 0.45 qc
- c.pu0 = double(0.409f) * qc_adjusted;
+ c.pu0 = double(0.45f) * qc_adjusted;
@@ piedmont-cpt-us | soil/piedmont_loess.cpp | Piedmont CPT modulus factor 0.8136 becomes 0.9 (US)
- case 2: return 0.8135813628874473 * v;    // CPT qc, psi
+ case 2: return 0.9 * v;    // CPT qc, psi
@@ cem-silt-pm | soil/cemented_silt.cpp | cemented silt p_m = 1.5 (ps + pc) becomes 1.4 (ps + pc)
- cv.p_m = 1.5 * (S.ps + S.pc);
+ cv.p_m = 1.4 * (S.ps + S.pc);
@@ soft-clay-default-eps | soil/soft_clay.cpp | soft clay default eps50 0.005 becomes 0.006 (US, 1000-4000 psf)
- if (c < 27.77777862548828) return double(0.005f);
+ if (c < 27.77777862548828) return double(0.006f);
@@ stiff-clay-as | soil/soil_coefficients.cpp | stiff clay with free water As slope 0.2959 becomes 0.29
- double(0.2958796f) * r
+ double(0.29f) * r
@@ weak-rock-rqd | soil/rock.cpp | weak rock alpha = 1 - RQD/150 becomes 1 - RQD/100
- S.alpha = 1.0 - S.rqd * 0.006666666828095913;
+ S.alpha = 1.0 - S.rqd * 0.01;
@@ sand-water-table-si | soil/sand.cpp | SI default k water-table threshold 12.225 becomes 13 kN/m3
- if (gamma > 12.225000381469727)  // above the water table
+ if (gamma > 13.0)  // above the water table
@@ layer-bottom-us | model/problem_model.cpp | US layer bottoms left in feet
- s.XLayerBottom[i] *= ft;
+ s.XLayerBottom[i] *= 1.0;
@@ head-moment-type1-sign | analysis/fd_solver.cpp | shear-and-moment head imposes the opposite moment
- s.rhs[3] = p.LoadValue2 * h * h / R1;
+ s.rhs[3] = -p.LoadValue2 * h * h / R1;
@@ head-shear-type5 | analysis/fd_solver.cpp | computed head shear of the deflection-and-slope head drops its thrust term
- V[1] = (4.0 * M[2] - 3.0 * M[1] - M[3]) / (2.0 * h) + p.Q * S1;
+ V[1] = (4.0 * M[2] - 3.0 * M[1] - M[3]) / (2.0 * h);
@@ summary-deflection-width | report/results_tables.cpp | output summary "Pile-head deflection" field 14 wide becomes 15
- r.line().text("Pile-head deflection             = ").num(c.HeadDeflection, 14)
+ r.line().text("Pile-head deflection             = ").num(c.HeadDeflection, 15)
EOF

# ------------------------------------------------------------------ copy
scratch=$(mktemp -d /tmp/kavro-mutate.XXXXXX)
src="$scratch/src"
mkdir -p "$src"
if [ -n "$rev" ]; then
  git archive "$rev" | tar -x -C "$src"
else
  git ls-files -z | xargs -0 -I{} cp --parents {} "$src"/ 2>/dev/null || true
fi
echo "Scratch copy: $src"
cleanup() { if [ "$keep" = 0 ]; then rm -rf "$scratch"; fi; }
trap cleanup EXIT

build() {
  cmake --build "$src/build" -j2 >"$scratch/build.log" 2>&1
}
suite() {
  # Stops at the first failing test; per-test timeout guards a fault that
  # makes a run loop.
  ctest --test-dir "$src/build" -j2 --stop-on-failure --timeout 120 >"$scratch/ctest.log" 2>&1
}

cmake -S "$src" -B "$src/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAVRO_TESTS=ON \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >"$scratch/configure.log" 2>&1
echo "Building the unmutated copy ..."
build || { echo "the unmutated copy does not build; see $scratch/build.log"; keep=1; exit 2; }
suite || { echo "the suite fails on the unmutated copy; see $scratch/ctest.log"; keep=1; exit 2; }

# ------------------------------------------------------------------ plant
# apply ID: writes the mutated file (keeping the original as FILE.orig);
# prints "ok", "missing" or "ambiguous".
plant() {
  /usr/bin/python3 - "$src" "$1" <<'PY'
import os, sys
src, want = sys.argv[1], sys.argv[2]
faults, cur = [], None
for line in os.environ["FAULTS"].splitlines():
    if line.startswith("@@ "):
        fid, path, what = [p.strip() for p in line[3:].split("|", 2)]
        cur = {"id": fid, "path": path, "what": what}
        faults.append(cur)
    elif line.startswith("- "):
        cur["old"] = line[2:]
    elif line.startswith("+ "):
        cur["new"] = line[2:]
f = next(f for f in faults if f["id"] == want)
path = os.path.join(src, f["path"])
text = open(path).read()
n = text.count(f["old"])
if n != 1:
    print("missing" if n == 0 else "ambiguous")
    sys.exit(0)
open(path + ".orig", "w").write(text)
open(path, "w").write(text.replace(f["old"], f["new"]))
print("ok")
PY
}
export FAULTS

ids=$(printf '%s\n' "$FAULTS" | sed -n 's/^@@ \([^ |]*\) .*/\1/p')
if [ -n "$only" ]; then ids=$(printf '%s\n' ${only//,/ }); fi

caught=0 survived=0 na=0
results=""
for id in $ids; do
  entry=$(printf '%s\n' "$FAULTS" | grep "^@@ $id |" || true)
  if [ -z "$entry" ]; then echo "unknown fault $id" >&2; exit 2; fi
  file=$(echo "$entry" | cut -d'|' -f2 | tr -d ' ')
  what=$(echo "$entry" | cut -d'|' -f3- | sed 's/^ //')
  state=$(plant "$id")
  if [ "$state" != ok ]; then
    verdict="not applicable ($state)"
    na=$((na + 1))
  else
    if ! build; then
      verdict="caught (no build)"
      caught=$((caught + 1))
    elif suite; then
      verdict="SURVIVED"
      survived=$((survived + 1))
    else
      first=$(grep -m1 -E '\*\*\*Failed|\*\*\*Timeout|\*\*\*Exception|Failed  ' "$scratch/ctest.log" | sed -E 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: //; s/ \.+.*//' || true)
      verdict="caught by $first"
      caught=$((caught + 1))
    fi
    mv "$src/$file.orig" "$src/$file"
    touch "$src/$file"  # newer than the mutant's objects, so the next build restores it
  fi
  printf '%-24s %-60s %s\n' "$id" "$what" "$verdict"
  results+="$id: $verdict"$'\n'
done
build >/dev/null 2>&1 || true

total=$((caught + survived))
echo
echo "Caught $caught of $total applicable faults ($survived survived, $na not applicable)."
[ "$keep" = 1 ] && echo "Scratch copy kept: $scratch"
[ "$survived" = 0 ]
