// libFuzzer harness of the engine: each input is an input data file, which
// KGO analyses in a private working folder. Checked for every input:
//  - no crash, no sanitizer report, no internal error (status 999);
//  - a run that ends normally or with warnings writes no number that is not
//    finite (NaN or an infinity) to any output file;
//  - status and output do not depend on what ran before in the process: the
//    deck is run a second time after a different deck and must give the same
//    status and the same output files.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/fortran_format.h"
#include "engine/kgo.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const char* name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Run {
  int32_t status = 0;
  long non_finite = 0;  // fields written that are not finite
  std::string report, plot, messages;
};

Run run(const uint8_t* data, size_t size) {
  {
    std::ofstream in("input.dat", std::ios::binary | std::ios::trunc);
    in.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Run r;
  const long before = kavro::fmt::non_finite_fields();
  r.status = KGO(7003);
  r.non_finite = kavro::fmt::non_finite_fields() - before;
  r.report = slurp("report.txt");
  r.plot = slurp("plot.txt");
  r.messages = slurp("messages.txt");
  return r;
}

void fail(const char* what, int32_t status) {
  std::fprintf(stderr, "kgo_fuzz: invariant broken: %s (status %d)\n", what, static_cast<int>(status));
  std::abort();
}

// A small deck different from most inputs, run in between the two runs.
const char kOther[] =
    "KAVROP7\nTITLE\nother\n\n\n\n\nOPTIONS\nUnits SI\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\n"
    "UseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly NO\nLoading CYCLIC     10\nMaxIter 50\nMaxDefl 1.0\n"
    "Tolerance 2.54E-7\nIncrements 40\nPrintSummaryOnly YES\nPrintIncr 1\nPrintPYCurves NO\nComputeInteraction NO\n"
    "ComputePushover NO\nComputePileBuckling NO\nSECTIONS\n1\n1\n11\n12.0\n2\n30000000.0\n500.0\n500.0\n0.0\n0.0\n"
    "196349.5\n196349.5\n3.07E9\n3.07E9\nSOIL LAYERS\n1\n5 0.0 20.0\n 9.0 33.0 0.0\n 9.0 35.0 0.0\nLOADING\n1\n"
    "1 1 50.0 10.0 100.0 1\n0\nEND\n";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // One date and time for every run, so that the reports of two runs of a
  // deck compare byte for byte.
  setenv("SOURCE_DATE_EPOCH", "1614863109", 1);
  // A private working folder holding the run file.
  std::string dir = (fs::temp_directory_path() / "kavro-fuzz-XXXXXX").string();
  if (!mkdtemp(dir.data()) || chdir(dir.c_str()) != 0) std::abort();
  std::ofstream("NAMES.DAT") << "input.dat\nreport.txt\nplot.txt\nmessages.txt\n";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return -1;  // decks are small; keep runs short
  const Run first = run(data, size);
  if (first.status == 999) fail("internal error", first.status);
  if (first.status <= 0 && first.non_finite > 0) fail("a run that ended normally wrote a non-finite number", first.status);

  run(reinterpret_cast<const uint8_t*>(kOther), sizeof kOther - 1);
  const Run second = run(data, size);
  if (second.status != first.status) fail("the status depends on an earlier call", second.status);
  if (second.report != first.report || second.plot != first.plot || second.messages != first.messages)
    fail("the output depends on an earlier call", second.status);
  return 0;
}
