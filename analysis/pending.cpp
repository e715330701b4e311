// Analysis modes not yet provided: each stops the run with a clear message,
// so that a run asking for one never ends as if it had been made.
#include "analysis/analysis_modes.h"
#include "engine/errors.h"

namespace kavro {
void Prepare_LRFD_Analysis() { stop_not_available("LRFD analysis of factored load combinations"); }
}  // namespace kavro
