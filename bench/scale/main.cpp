// The entry point of the benchmarks at the grid's limit (bench_million.cpp).
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
