// Benchmark: loading a settings file of 19 records (the largest legitimate file).
#include <benchmark/benchmark.h>

#include <string>

#include "core/currency_table.hpp"
#include "core/settings_file.hpp"

namespace {

void BM_LoadSettings19Records(benchmark::State& state) {
  varnotel::CALC calc;
  calc.settingsPath = std::string(VARNOTEL_TEST_DATA) + "/settings/nineteen_records.cnf";
  for (auto _ : state) {
    varnotel::loadSettings(calc);
    benchmark::DoNotOptimize(calc.table);
  }
  if (!calc.isUsed(19)) state.SkipWithError("the fixture did not fill row 19");
}
BENCHMARK(BM_LoadSettings19Records)->Unit(benchmark::kMicrosecond);

}  // namespace
