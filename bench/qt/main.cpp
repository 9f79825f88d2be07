// The screens' benchmarks run real widgets, on the offscreen platform unless
// told otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "Screens.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bench::DropScreens();
  return 0;
}
