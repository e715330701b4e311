// Units of the deck's fields in each unit system and typical values.

import { state } from "./util.js";

export const U = (us, si, gen) => ({ USCS: us, SI: si, GENERAL: gen });
export const FIELD_UNITS = {
  length: U("ft", "m", "L"), top: U("ft", "m", "L"), bottom: U("ft", "m", "L"),
  diameter: U("in", "mm", "L"), width: U("in", "mm", "L"), depth: U("in", "mm", "L"), wall_thickness: U("in", "mm", "L"),
  diameter_top: U("in", "mm", "L"), diameter_bottom: U("in", "mm", "L"), wall_top: U("in", "mm", "L"), wall_bottom: U("in", "mm", "L"),
  width_top: U("in", "mm", "L"), width_bottom: U("in", "mm", "L"), depth_top: U("in", "mm", "L"), depth_bottom: U("in", "mm", "L"),
  flange_width: U("in", "mm", "L"), flange_thickness: U("in", "mm", "L"), web_thickness: U("in", "mm", "L"),
  cover: U("in", "mm", "L"), aggregate_size: U("in", "mm", "L"), bar_diameter: U("in", "mm", "L"), cage_offset: U("in", "mm", "L"),
  area: U("in²", "mm²", "L²"), area_top: U("in²", "mm²", "L²"), area_bottom: U("in²", "mm²", "L²"), bar_area: U("in²", "mm²", "L²"),
  inertia: U("in⁴", "mm⁴", "L⁴"), inertia_top: U("in⁴", "mm⁴", "L⁴"), inertia_bottom: U("in⁴", "mm⁴", "L⁴"),
  modulus: U("psi", "kPa", "F/L²"), yield_stress: U("psi", "kPa", "F/L²"), strength: U("psi", "kPa", "F/L²"),
  moment_capacity_top: U("in-lb", "kN-m", "F·L"), moment_capacity_bottom: U("in-lb", "kN-m", "F·L"),
  gamma: U("pcf", "kN/m³", "F/L³"), c: U("psf", "kPa", "F/L²"), qu: U("psi", "kPa", "F/L²"), k: U("pci", "kN/m³", "F/L³"),
  phi: U("deg", "deg", "deg"), cone: U("psi", "kPa", "F/L²"), dilatometer: U("psi", "kPa", "F/L²"), pressuremeter: U("psi", "kPa", "F/L²"),
  spt_n60: U("blows/ft", "blows/ft", "blows/ft"), rqd: U("%", "%", "%"),
  axial_thrust: U("lb", "kN", "F"), max_deflection: U("in", "m", "L"), tolerance: U("in", "m", "L"),
  shear: U("lb", "kN", "F"), moment: U("in-lb", "kN-m", "F·L"), max_compression: U("lb", "kN", "F"),
  min_deflection: U("in", "m", "L"), head_deflection: U("in", "m", "L"), max_rotation: U("rad", "rad", "rad"),
  moment_capacity: U("in-lb", "kN-m", "F·L"), prestress_force: U("lb", "kN", "F"), void_diameter: U("in", "mm", "L"), chamfer: U("in", "mm", "L"),
  outer_diameter: U("in", "mm", "L"), hole_diameter: U("in", "mm", "L"), tensile_strength: U("psi", "kPa", "F/L²"), x: U("in", "mm", "L"), y: U("in", "mm", "L"), slope: U("rad", "rad", "rad"), rotational_stiffness: U("in-lb/rad", "kN-m/rad", "F·L/rad"),
};
export const unitOf = (name) => { const u = FIELD_UNITS[name]; return u ? (u[state.model?.options?.units || "USCS"] || "") : ""; };

// Typical values (US customary), converted for SI decks.
export const TYPICAL = {
  SoftClay: { gamma: 50, c: 500, eps50: 0.02 }, SoftClayJ: { gamma: 50, c: 500, eps50: 0.02, j: 0.5 },
  StiffClayWithWater: { gamma: 60, c: 2000, eps50: 0.005, k: 500 },
  StiffClayWithoutWater: { gamma: 120, c: 2000, eps50: 0.005 }, StiffClayWithoutWaterK: { gamma: 120, c: 2000, eps50: 0.005, k: 500 },
  Sand: { gamma: 60, phi: 35, k: 60 }, ApiSand: { gamma: 60, phi: 35, k: 60 }, LiquefiedSand: { gamma: 55 },
  WeakRock: { gamma: 140, qu: 1000, modulus: 100000, rqd: 50, krm: 0.0005 }, VuggyLimestone: { gamma: 140, qu: 1000 },
  Piedmont: { gamma: 120, test: 1, spt_n60: 20, cone: 0, dilatometer: 0, pressuremeter: 0 },
  CementedSilt: { gamma: 120, c: 500, phi: 30, eps50: 0.01, k: 100 }, Loess: { gamma: 100, cone: 500 },
  ElasticSubgrade: { gamma: 120, k: 200 }, MassiveRock: { gamma: 150, qu: 5000, rock_type: 1, value3: 0, value4: 0 },
};
export const TO_SI = { gamma: 0.15709, c: 0.047880, qu: 6.894757, k: 271.447, modulus: 6.894757, cone: 6.894757, dilatometer: 6.894757, pressuremeter: 6.894757 };
export function typical(model, name) {
  const v = (TYPICAL[model] || {})[name];
  if (v === undefined) return 0;
  return state.model?.options?.units === "SI" && TO_SI[name] ? +(v * TO_SI[name]).toPrecision(4) : v;
}
