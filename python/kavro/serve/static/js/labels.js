// Plain-language names and one-line help of the deck's fields, of the
// results' columns and of the study's parameters. A field is looked up by
// "Type.name" first (the item's type, e.g. "WeakRock.modulus"), then by name.

import { unitOf } from "./units.js";

// name: [label, help (meaning; typical values; accepted range)]
const FIELDS = {
  // options
  cyclic: ["Cyclic loading", "Cyclic loading softens the p-y curves near the surface; off: static loading."],
  cycles: ["Number of cycles", "Cycles of cyclic loading: 2 to 5000 (loess 1 to 10); 1 for static loading."],
  max_iterations: ["Iteration limit", "Iterations allowed per load case: 30 to 1000; 100 is usual."],
  "Options.max_deflection": ["Deflection limit", "A pile head deflecting this much or more stops the run; e.g. 10 in, 0.25 m."],
  "Options.tolerance": ["Convergence tolerance", "Largest change of deflection between iterations at convergence; 1E-5 in (2.54E-7 m) recommended, 1E-10 to 0.1 in."],
  increments: ["Pile increments", "Number of pile increments: 40 to 500; 100 or more, enough that every soil layer holds a node."],
  print_increment: ["Print every n-th node", "Every n-th node is printed in the report's tables; 1 prints all."],
  print_summary_only: ["Summary tables only", "The report holds the summary tables only, no table along the pile."],
  use_tip_shear: ["Shear resistance at the tip", "For short piles: the tip shear curve of the deck's TIP SHEAR list."],
  use_py_modifiers: ["p- and y-multipliers", "Multipliers with depth (group effects), from the deck's GROUPEFF rows."],
  compute_ei_only: ["Bending properties only", "Only the sections' moment-curvature, bending stiffness and capacity; no soil or loading needed."],
  use_lrfd: ["LRFD analysis", "Loads from LRFD loads and combinations instead of the load cases."],
  compute_kmatrix: ["Pile-head stiffness matrix", "Computes the pile-head stiffness matrix."],
  compute_pushover: ["Push-over analysis", "Head shear and moment against increasing head deflection."],
  compute_pile_buckling: ["Buckling analysis", "Head deflection against increasing axial thrust."],
  print_py_curves: ["Print p-y curves", "Prints the p-y curves at the depths given."],
  use_soil_movement: ["Soil movement", "Lateral soil movements acting on the pile (edit the list in the text view)."],
  compute_interaction: ["Interaction diagram", "Bending properties for the axial thrusts, with the code's interaction diagram."],
  // sections
  length: ["Length", "Length of this section along the pile; more than 0, at most 10,000 ft (3,048 m)."],
  "Section.modulus": ["Elastic modulus", "Modulus of elasticity; steel 29,000,000 psi (200,000,000 kPa)."],
  "SteelPipe.diameter": ["Outside diameter", "Outside diameter of the pipe; up to 1,200 in (30.48 m)."],
  diameter: ["Diameter", "Diameter of the section; more than 0, up to 1,200 in (30.48 m)."],
  wall_thickness: ["Wall thickness", "Thickness of the steel wall; more than 0 and at most half the diameter."],
  yield_stress: ["Yield stress", "Steel yield stress; 36,000 to 60,000 psi (250,000 to 415,000 kPa)."],
  "RectangularConcrete.depth": ["Depth (in the bending direction)", "Section dimension in the direction of bending."],
  "RectangularConcrete.width": ["Width (across bending)", "Section dimension across the direction of bending."],
  width: ["Width", "Section width; more than 0."],
  diameter_top: ["Diameter at the top", "Outside diameter at the top of the section."],
  diameter_bottom: ["Diameter at the bottom", "Outside diameter at the bottom of the section."],
  wall_top: ["Wall at the top", "Wall thickness at the top; at most half the diameter."],
  wall_bottom: ["Wall at the bottom", "Wall thickness at the bottom; at most half the diameter."],
  width_top: ["Width at the top", "Width across bending at the top of the section."],
  width_bottom: ["Width at the bottom", "Width across bending at the bottom of the section."],
  depth_top: ["Depth at the top", "Depth in the bending direction at the top of the section."],
  depth_bottom: ["Depth at the bottom", "Depth in the bending direction at the bottom of the section."],
  area_top: ["Area at the top", "Cross-section area at the top of the section."],
  area_bottom: ["Area at the bottom", "Cross-section area at the bottom of the section."],
  inertia_top: ["Moment of inertia at the top", "Second moment of area about the bending axis, at the top."],
  inertia_bottom: ["Moment of inertia at the bottom", "Second moment of area about the bending axis, at the bottom."],
  "HPile.depth": ["Section depth", "Depth of the H-section."],
  flange_width: ["Flange width", "Width of the flanges; the width the p-y curves use for strong-axis bending."],
  flange_thickness: ["Flange thickness", "Thickness of the flanges."],
  web_thickness: ["Web thickness", "Thickness of the web."],
  area: ["Area", "Cross-section area."],
  inertia: ["Moment of inertia", "Second moment of area about the bending axis."],
  strong: ["Bent about the strong axis", "On: strong-axis bending; off: weak-axis bending."],
  hole_diameter: ["Drilled hole diameter", "Diameter of the drilled hole around the pole; the width the p-y curves use."],
  moment_capacity_top: ["Moment capacity at the top", "Plastic moment capacity at the top of the section."],
  moment_capacity_bottom: ["Moment capacity at the bottom", "Plastic moment capacity at the bottom of the section."],
  strength: ["Concrete strength f'c", "Compressive strength; 3,000 to 6,000 psi (20,000 to 40,000 kPa)."],
  aggregate_size: ["Maximum aggregate size", "Largest aggregate size; 0.75 in (19 mm) is usual."],
  tensile_strength: ["Tensile strength", "Empty: the default tensile strength of the concrete."],
  "CircularRebar.modulus": ["Bar modulus", "Modulus of the bars; 29,000,000 psi (200,000,000 kPa)."],
  "PatternRebar.modulus": ["Bar modulus", "Modulus of the bars; 29,000,000 psi (200,000,000 kPa)."],
  "CircularRebar.yield_stress": ["Bar yield stress", "Yield stress of the bars; 60,000 psi (415,000 kPa) is usual."],
  bundles: ["Number of bar bundles", "Bundles evenly spaced on a circle inside the cover; 1 to 300."],
  bars_per_bundle: ["Bars per bundle", "1, 2 or 3 bars in each bundle."],
  bar_diameter: ["Bar diameter", "#8 1.00 in, #9 1.128 in, #10 1.27 in, #11 1.41 in."],
  bar_area: ["Area of one bar", "#8 0.79 in², #9 1.00 in², #10 1.27 in², #11 1.56 in²."],
  cover: ["Clear cover", "Clear concrete cover over the bars; more than 0; often 3 to 6 in (75 to 150 mm)."],
  cage_offset: ["Cage offset from the centre", "Offset of the cage centre from the pile centre; usually 0."],
  same_as_above: ["Same bars as the section above", "A note only: every section gives its own bars."],
  "Casing.wall_thickness": ["Casing wall thickness", "Wall of the permanent casing; at most half its diameter."],
  "Casing.yield_stress": ["Casing yield stress", "Yield stress of the casing steel."],
  "Casing.modulus": ["Casing modulus", "Modulus of the casing steel; 29,000,000 psi."],
  "Core.wall_thickness": ["Core wall thickness", "Wall of the steel core; at most half its diameter."],
  "Core.yield_stress": ["Core yield stress", "Yield stress of the core steel."],
  "Core.modulus": ["Core modulus", "Modulus of the core steel; 29,000,000 psi."],
  "PatternRebar.yield_stress": ["Bar yield stress", "Yield stress of the bars; 60,000 psi (415,000 kPa) is usual."],
  "AutoStrands.cover": ["Cover over the strands", "Concrete cover over the strands."],
  outer_diameter: ["Core outside diameter", "Outside diameter of the steel core."],
  filled: ["Core filled with concrete", "On: concrete-filled core; off: void core."],
  void_diameter: ["Void diameter", "Diameter of the void of a hollow pile; empty for a solid pile."],
  chamfer: ["Corner chamfer", "Corner chamfer of a square pile."],
  strand_type: ["Strand type", "0 PCI 250, 1 PCI 270, 2 PCI 300, 3 smooth 145 ksi bars, 4 smooth 160 ksi bars, 5 deformed bars."],
  size_code: ["Strand size code", "Size 0 to 7 from the strand table of the type."],
  count: ["Number of strands", "Up to 300."],
  prestress_force: ["Prestressing force", "Initial prestressing force, total for the section."],
  loss_fraction: ["Prestress loss fraction", "Fraction of prestress lost, e.g. 0.2."],
  arrangement: ["Strand arrangement", "0 on a circle, 1 or 2 the square arrangements."],
  by_curvature: ["Curves give curvature", "On: points are moment and curvature; off: moment and bending stiffness."],
  // soil
  top: ["Top depth", "Depth of the layer's top below the pile head; the first layer's top is the ground surface."],
  bottom: ["Bottom depth", "Depth of the layer's bottom below the pile head; below its top."],
  gamma: ["Effective unit weight γ'", "Total above the water table (110 to 130 pcf, 17 to 20 kN/m³), buoyant below (50 to 65 pcf, 8 to 10 kN/m³)."],
  c: ["Undrained shear strength c", "Soft clay 250 to 1,250 psf (12 to 60 kPa); stiff clay 1,000 to 8,000 psf; more than 0."],
  eps50: ["Strain ε50", "Strain at half the peak stress: 0.02 soft, 0.01 medium, 0.005 stiff, 0.004 very stiff; 0 takes a default from c."],
  k: ["Subgrade modulus k", "Stiff clay 500 to 2,000 pci; sand 20 to 125 pci submerged, 25 to 225 above water; 0 takes a default."],
  phi: ["Friction angle φ", "28 to 42 degrees for sand; more than 0."],
  j: ["Factor J", "0.5 for soft clay, 0.25 for medium clay."],
  qu: ["Compressive strength qu", "Uniaxial compressive strength of rock; weak rock 100 to 1,000 psi (690 to 6,900 kPa)."],
  "WeakRock.modulus": ["Initial rock modulus Eir", "About 100 to 500 times qu."],
  rqd: ["RQD", "Rock quality designation, 0 to 100 percent."],
  krm: ["Strain factor krm", "Strain factor of weak rock: 0.00005 to 0.0005; not 0."],
  test: ["Field test used", "1 SPT, 2 cone, 3 dilatometer, 4 pressuremeter: the value of that test is used."],
  spt_n60: ["SPT N60", "Blow count of the standard penetration test."],
  cone: ["Cone resistance qc", "Cone tip resistance."],
  dilatometer: ["Dilatometer modulus", "Modulus from the dilatometer test."],
  pressuremeter: ["Pressuremeter modulus", "Modulus from the pressuremeter test."],
  "ElasticSubgrade.k": ["Subgrade modulus Es", "Linear spring p = Es·b·y."],
  rock_type: ["Rock type code", "Integer rock-type code of massive rock."],
  value3: ["Third value", "A further value stored with the layer."],
  value4: ["Fourth value", "A further value stored with the layer."],
  // loads
  axial_thrust: ["Axial thrust", "Axial load at the pile head, compression positive."],
  deflection_vs_length: ["Deflection against pile length", "Also computes the head deflection for shorter and longer piles."],
  // special modes
  method: ["Method", "0 loads of load case 1, 1 displacements of load case 1, 2 the limits given."],
  points: ["Number of steps", "Steps of the computation; up to 50."],
  spacing: ["Step spacing", "0 logarithmic, 1 arithmetic."],
  "Stiffness.max_deflection": ["Largest deflection", "Largest head deflection of the steps."],
  max_rotation: ["Largest rotation", "Largest head rotation of the steps."],
  head_fixity: ["Head fixity", "Push-over: 0 free, 1 fixed, 2 both. Buckling: 0 shear and moment, 1 shear and slope, 2 shear and rotational stiffness."],
  "Pushover.max_deflection": ["Largest head deflection", "Head deflection of the last step."],
  min_deflection: ["Smallest head deflection", "Head deflection of the first step."],
  loads: ["Number of trial loads", "Axial thrusts tried up to the largest compression."],
  shear: ["Head shear", "Lateral load at the pile head."],
  moment: ["Head moment", "Moment at the pile head."],
  slope: ["Head slope", "Slope (rotation) of the pile head."],
  rotational_stiffness: ["Rotational stiffness", "Rotational restraint of the pile head."],
  max_compression: ["Largest compression", "Largest axial thrust tried."],
  name: ["Name", "Name of the item as the report prints it."],
};

const SECTION_TYPES = new Set(["ElasticSection", "ElasticPlasticSection", "SteelPipe", "DrilledShaft", "RectangularConcrete",
  "CasedShaft", "CasedShaftWithCore", "PrestressedPile", "UserBendingSection", "Micropile", "Section"]);

export function fieldInfo(name, type) {
  const group = SECTION_TYPES.has(type) ? "Section" : null;
  const [label, help] = FIELDS[`${type}.${name}`] || (group && FIELDS[`${group}.${name}`]) || FIELDS[name] || [plain(name), ""];
  return { label, help, unit: unitOf(name, type) };
}

// "head_shear" -> "Head shear": never show a code identifier.
export function plain(name) {
  const s = String(name).replace(/_/g, " ").replace(/\bmax\b/, "maximum").replace(/\beps50\b/, "ε50");
  return s.charAt(0).toUpperCase() + s.slice(1);
}

// head conditions of the load cases: the meaning and unit quantity of their two values
export const CONDITIONS = [
  ["Shear and moment", "shear", "moment"],
  ["Shear and slope", "shear", "slope"],
  ["Shear and rotational stiffness", "shear", "rotational_stiffness"],
  ["Deflection and moment", "head_deflection", "moment"],
  ["Deflection and slope", "head_deflection", "slope"],
];
const QTY_LABEL = { shear: "Head shear", moment: "Head moment", slope: "Head slope", rotational_stiffness: "Rotational stiffness", head_deflection: "Head deflection" };
export const conditionValue = (cond, k) => {
  const c = CONDITIONS[(cond || 1) - 1] || CONDITIONS[0];
  const q = c[k];
  return { label: QTY_LABEL[q], unit: unitOf(q) };
};

const COLUMNS = {
  case: "Case", head_shear: "Head shear", head_deflection: "Head deflection", head_rotation: "Head rotation",
  max_moment: "Maximum moment", max_shear: "Maximum shear", depth_max_moment: "Depth of maximum moment",
  depth_max_shear: "Depth of maximum shear", axial_thrust: "Axial thrust", point: "Step", condition: "Head condition",
  name: "Name", section: "Section", pile_length: "Pile length", thrust: "Axial thrust",
};
export const columnLabel = (k) => COLUMNS[k] || plain(k);

// A study parameter's path in the deck's model ("soil_layers.0.at_top.c")
// in words with its unit ("Layer 1, top: Undrained shear strength c (psf)").
export function paramLabel(path, model) {
  const p = path.split(".");
  let obj = model;
  for (const k of p.slice(0, -1)) obj = obj?.[k];
  const key = p[p.length - 1];
  let where = "";
  if (p[0] === "sections") where = `Section ${+p[1] + 1}`;
  else if (p[0] === "soil_layers") where = `Layer ${+p[1] + 1}${p[2] === "at_top" ? ", top" : p[2] === "at_bottom" ? ", bottom" : ""}`;
  else if (p[0] === "loading" && p[1] === "cases") where = `Load case ${+p[2] + 1}`;
  else if (p[0] === "pushover") where = "Push-over";
  else if (p[0] === "buckling") where = "Buckling";
  else if (p[0] === "stiffness") where = "Stiffness matrix";
  else if (p[0] === "batter_slope") where = "Batter and slope";
  if (p[0] === "loading" && (key === "value1" || key === "value2")) {
    const v = conditionValue(obj?.condition, key === "value1" ? 1 : 2);
    return `${where}: ${v.label}${v.unit ? ` (${v.unit})` : ""}`;
  }
  const info = fieldInfo(key, obj?.type || (p[0] === "sections" ? "Section" : ""));
  const unit = info.unit || (p[0] === "sections" ? unitOf(key, "Section") : "");
  return `${where ? `${where}: ` : ""}${info.label}${unit ? ` (${unit})` : ""}`;
}
