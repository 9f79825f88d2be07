// The benchmarks' entry point; each bench_*.cpp registers its own cases.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
