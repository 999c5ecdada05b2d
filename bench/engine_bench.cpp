// Speed of one operator key, with the conversion refresh of 19 used rows it triggers.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/keypad_engine.hpp"

namespace varnotel {
namespace {

// Rows 1..19 used, with rates and decimals of every kind the refresh meets.
void fillTable(CALC& calc) {
  const double rates[] = {6.55957, 1.95583, 40.3399, 166.386, 0.787564,
                          2.20371, 13.7603, 1936.27, 200.482, 5.94573};
  for (int i = 1; i < kRowCount; ++i) {
    CurrencyRow& row = calc.table[static_cast<std::size_t>(i)];
    row.flagIndex = static_cast<std::int16_t>(i);
    row.decimals = static_cast<std::int16_t>(i % 4);
    row.rate = rates[i % 10] * (1 + i / 10);
  }
  calc.activeRow = 1;
}

// The key that chains a sum: a digit, then "+", which adds, shows the result and refreshes.
void DigitThenPlus(benchmark::State& state) {
  CALC calc;
  fillTable(calc);
  KeypadEngine engine(calc, {});
  engine.digit('5');
  engine.operatorKey('+');
  for (auto _ : state) {
    engine.digit('7');
    engine.operatorKey('+');
    benchmark::DoNotOptimize(calc.table[19].readoutText.data());
  }
}
BENCHMARK(DigitThenPlus);

// "=" pressed again and again: the accumulator is read from the text, then the refresh.
void EqualsAgain(benchmark::State& state) {
  CALC calc;
  fillTable(calc);
  KeypadEngine engine(calc, {});
  for (const char c : std::string("1950.25")) c == '.' ? engine.decimalPoint() : engine.digit(c);
  engine.operatorKey('=');
  for (auto _ : state) {
    engine.operatorKey('=');
    benchmark::DoNotOptimize(calc.table[19].readoutText.data());
  }
}
BENCHMARK(EqualsAgain);

// A digit alone, for comparison: no refresh.
void Digit(benchmark::State& state) {
  CALC calc;
  fillTable(calc);
  KeypadEngine engine(calc, {});
  for (auto _ : state) {
    engine.digit('7');
    if (calc.table[1].readoutText.size() > 12) engine.clearEntry();
    benchmark::DoNotOptimize(calc.table[1].readoutText.data());
  }
}
BENCHMARK(Digit);

}  // namespace
}  // namespace varnotel
