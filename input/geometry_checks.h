// Checks of the pile and soil geometry at read time: each impossible layout
// (a layer upside down, layers that overlap or leave a gap, soil that begins
// below the pile tip, a section of no length, an unknown section, strand or
// load type) is an input error naming the item, its line, its values and the
// values allowed, before any analysis. A valid input passes unchanged.
#pragma once
#include <string>

#include "input/list_reader.h"

namespace kavro::input {

// Forgets the lines remembered for the checks made at the end of the input.
void reset_geometry_checks();

// Layer c was read from the record `r` (depths as input): its bottom must lie
// below its top, and its top at the bottom of layer c - 1. A top that differs
// from the bottom above only by rounding (1e-9 relative) is set to it.
// False (after the input error) when the layer is impossible.
bool layer_depths_ok(int c, const ReadResult& r);

// Section s of the type read from the record `r`: false (after the input
// error) for a type outside 0..14 (-3 and -13 included).
bool section_type_ok(int s, int type, const ReadResult& r);

// The length of section s read from `r` must be positive.
bool section_length_ok(int s, double length, const ReadResult& r);

// The strand type of section s read from `r` must be 0..5.
bool strand_type_ok(int s, int type, const ReadResult& r);

// The load type of pile-head load case k read from `r` must be 1..5.
bool load_type_ok(int k, int type, const ReadResult& r);

// At the end of the input: the soil must begin above the pile tip.
bool pile_and_soil_ok();

// At the end of the input: the effective ground slope (slope less batter)
// must be flatter than the friction angle wherever the pile meets a layer
// whose p-y curves need it so: the top layer of sand ("Sand", input error 9;
// "API Sand", input error 2) and every layer of cemented silt (runtime error
// 23). The soil models raise the same errors at the nodes; here they are
// found before any analysis, with the line of the friction angle.
bool slopes_ok();

// At the end of the input: the loess model holds for 1 to 10 cycles of
// loading; a layer of loess the pile reaches under more cycles is input
// error 70 (as the model raises it), at the line of the loading type.
bool loess_cycles_ok();

// At the end of the input, in generic units only (which have no default soil
// values): a soft clay without a positive eps50 (runtime error 37, 38 with
// J), a stiff clay without a positive eps50 or, where its curve takes one,
// k (input error 93), a sand without k (runtime error 13), wherever the pile
// meets such a layer. The soil models stop at the same data with the same
// numbers; here the line of the value is named.
bool generic_defaults_ok();

// Bounds of the physically meaningful magnitude of a quantity, far beyond
// every real pile, in the units of the input (US customary | SI):
//   depth or length along the pile   10,000 ft | 3,048 m
//   width or diameter of a section    1,200 in | 30.48 m
//   force (shear, axial thrust)        1E10 lb | 4.448E7 kN
//   moment                          1E13 in-lb | 1.13E9 kN-m
//   pile-head deflection              1,000 in | 25.4 m
//   pile-head slope                      1 rad | 1 rad
// Generic units have only the bound of every real value, 1E20 (the reader's).
enum class Quantity { Length, Width, Force, Moment, Deflection, Slope };

// True when |v| is within the bound of its quantity. Otherwise writes an
// input error (69) naming the item, its line (0: not known) and the bound.
bool magnitude_ok(double v, Quantity q, const std::string& item, int line, const std::string& text);

// The values of pile-head load case k read from `r`, by its load type.
bool load_values_ok(int k, const ReadResult& r);

}  // namespace kavro::input
