// Speed of the number text and of the conversion refresh, side by side with the C library.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <string>

#include "core/conversion.hpp"
#include "core/exact_conversion.hpp"
#include "core/grouped_number.hpp"
#include "core/number_text.hpp"

namespace varnotel {
namespace {

// A typical conversion: 1950 Belgian francs into Euro, the amount as the keypad leaves it.
const Value kSource = std::string("1950.");
const double kDivisor = 1 / 40.3399;
const double kAmount = 78662.81;  // what formatConverted writes for them

void FormatConverted(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(formatConverted(kSource, kDivisor, 2, "."));
}
BENCHMARK(FormatConverted);

void SnprintfE14(benchmark::State& state) {
  char buffer[32];
  double x = kAmount;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.14E", x));
  }
}
BENCHMARK(SnprintfE14);

void ToCharsScientific14(benchmark::State& state) {
  char buffer[32];
  double x = kAmount;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14));
  }
}
BENCHMARK(ToCharsScientific14);

// One row of the refresh: 100 Swiss francs into Swedish kronor through the exact Euro amount.
void ConvertAmount(benchmark::State& state) {
  const Value amount = std::string("100.");
  const Value chf = 0.9201;
  const Value sek = 11.015;
  for (auto _ : state) benchmark::DoNotOptimize(convertAmount(amount, chf, sek, 2, "."));
}
BENCHMARK(ConvertAmount);

// The largest integers the conversion computes: the largest readable amount at 4 decimals, a
// quotient of 312 digits; and rates of 1E-300 and 1E300, which need no integer at all.
void ConvertAmountLargestResult(benchmark::State& state) {
  const Value amount = std::string("1.79769313486231E308");
  const Value euro = 1.0;
  for (auto _ : state) benchmark::DoNotOptimize(convertAmount(amount, euro, euro, 4, "."));
}
BENCHMARK(ConvertAmountLargestResult);

void ConvertAmountExtremeRates(benchmark::State& state) {
  const Value amount = std::string("999999999999999");
  const Value tiny = 1e-300;
  const Value huge = 1e300;
  for (auto _ : state) benchmark::DoNotOptimize(convertAmount(amount, tiny, huge, 2, "."));
}
BENCHMARK(ConvertAmountExtremeRates);

// Nineteen used rows with everyday rates and 0 to 3 decimals, converting from row 3.
void RefreshConversions19Rows(benchmark::State& state) {
  const double rates[] = {6.55957, 1.95583,  40.3399,  13.7603, 166.386, 5.94573, 2.20371,
                          1936.27, 0.787564, 0.585274, 200.482, 340.75,  1.95583, 7.4604,
                          0.8702,  9.5,      4.2,      1.1,     25.3};
  CALC calc;
  for (int i = 1; i < kRowCount; ++i) {
    CurrencyRow& row = calc.table[static_cast<std::size_t>(i)];
    row.flagIndex = static_cast<std::int16_t>(i);
    row.rate = rates[i - 1];
    row.decimals = static_cast<std::int16_t>(i % 4);
  }
  calc.activeRow = 3;
  calc.table[3].readoutText = "1950.";
  for (auto _ : state) {
    refreshConversions(calc);
    benchmark::DoNotOptimize(calc.table[19].readoutText.data());
  }
}
BENCHMARK(RefreshConversions19Rows);

// A pasted megabyte of digits: the scan stays linear and keeps a bounded number of digits.
void ScanMegabyteOfDigits(benchmark::State& state) {
  const std::string text = "0." + std::string(1'000'000, '3');
  for (auto _ : state) benchmark::DoNotOptimize(scanLeadingNumber(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ScanMegabyteOfDigits);

// A pasted megabyte of the forms the paste skips or undoes: apostrophes and currency signs with
// no number among them, and one number of a million digits grouped by apostrophes.
void ReadPastedMegabyte(benchmark::State& state, const std::string& unit, const std::string& start) {
  std::string text = start;
  while (text.size() < 1'000'000) text += unit;
  for (auto _ : state) benchmark::DoNotOptimize(parseNumber(readablePastedNumber(text), "."));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK_CAPTURE(ReadPastedMegabyte, ApostrophesAndSigns, std::string("\u20AC'$\u2019"), std::string());
BENCHMARK_CAPTURE(ReadPastedMegabyte, GroupedByApostrophes, std::string("'000"), std::string("1"));

}  // namespace
}  // namespace varnotel
