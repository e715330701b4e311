// Kavro engine: lateral analysis of single piles and drilled shafts by the
// p-y method. One call of KGO is one analysis; the run is described by the
// file NAMES.DAT in the current working directory, which names the input
// data file, the output report, the plot output file and the runtime
// message file.
#pragma once
#include <cstdint>

#if defined(_WIN32)
#define KAVRO_EXPORT __declspec(dllexport)
#else
#define KAVRO_EXPORT __attribute__((visibility("default")))
#endif

// Interface version the engine accepts.
#define KAVRO_INTERFACE_VERSION 7003

// Runs one analysis. Returns 99 for a version other than 7003, 0 for a clean
// run, 100+n after input error n, 200+n after runtime error n, 999 after an
// internal error, and a negative warning number (or -300 for several) after a
// run with warnings. The engine's state is process-wide: one call at a time.
extern "C" KAVRO_EXPORT int32_t KGO(int32_t version);

// Validates a deck without analysing it: the same sequence as KGO up to its
// first iteration, with no curve computed and no load case iterated: the
// input with its echo and checks, the unit conversion, the factoring of LRFD
// loads, the discretisation, each section's axial capacities and the check
// of its thrusts against them, and for every load case the node table, the
// layers' nodes, the starting soil moduli and the first p-y sweep; then the
// ending lines. Every stop these steps make on the data (input errors, the
// bar generator's runtime errors 39 to 44, a prestressed section's 14 and
// 15, a thrust beyond a capacity 24 to 27, a layer without a node 29, a soil
// model's error at its first sweep) is found here as in the run, with the
// same message and line. Returns the status KGO would return for the steps
// made: 99 for a wrong version, 100+n after input error n, 200+n after
// runtime error n, a warning status, or 0.
extern "C" KAVRO_EXPORT int32_t KCHECK(int32_t version);

namespace kavro {
inline constexpr const char* kProgramVersion = "2013-07.003";
inline constexpr int kInterfaceVersion = KAVRO_INTERFACE_VERSION;
inline constexpr int kWrongVersionStatus = 99;
inline constexpr int kManyWarningsStatus = -300;
}  // namespace kavro
