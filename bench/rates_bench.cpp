// Benchmarks: reading the ECB's daily rate document and applying it to a table of 19 rows; the
// ECB calendar's answer to "are these rates stale?".
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <array>

#include "core/currency_table.hpp"
#include "rates/day_number.hpp"
#include "rates/ecb_calendar.hpp"
#include "rates/rate_update.hpp"
#include "rates/xml/rate_document_reader.hpp"

namespace {

// The clock's day of the benchmark: the documents' dates are plausible then.
const int kToday = varnotel::dayNumber(2026, 7, 7);

QByteArray fixture(const char* name) {
  QFile file(QString::fromUtf8(VARNOTEL_TEST_DATA) + "/rates/" + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// 19 used rows: eleven published currencies, six legacy ones, two names the document lacks.
varnotel::CurrencyTable fullTable() {
  constexpr std::array<const char*, 19> kNames = {"CHF", "GBP", "SEK", "NOK", "DKK", "PLN", "CZK",
                                                  "HUF", "RON", "ISK", "TRY", "DEM", "FRF", "ITL",
                                                  "ESP", "NLG", "ATS", "XAU", "BEF"};
  varnotel::CurrencyTable table;
  for (std::size_t r = 1; r < varnotel::kRowCount; ++r) {
    table[r].flagIndex = static_cast<std::int16_t>(r);
    table[r].currencyName = kNames[r - 1];
    table[r].rate = 1.0;
  }
  return table;
}

// One document read and applied; fails the run when it does not update the eleven rows.
void readAndApply(benchmark::State& state, const QByteArray& bytes) {
  const varnotel::CurrencyTable start = fullTable();
  std::size_t updated = 0;
  for (auto _ : state) {
    varnotel::CurrencyTable table = start;
    const varnotel::RateDays result = varnotel::readRateDays(bytes, kToday);
    if (result.error != varnotel::RateReadError::None) break;
    updated = varnotel::applyRates(table, *result.days.day(result.days.newest())).updated.size();
    benchmark::DoNotOptimize(table);
  }
  if (updated != 11) state.SkipWithError("the document did not update the eleven published rows");
}

void BM_ReadDailyXmlAndApply19Rows(benchmark::State& state) {
  readAndApply(state, fixture("eurofxref-daily.xml"));
}
BENCHMARK(BM_ReadDailyXmlAndApply19Rows)->Unit(benchmark::kMicrosecond);

void BM_ReadDailyCsvAndApply19Rows(benchmark::State& state) { readAndApply(state, fixture("eurofxref.csv")); }
BENCHMARK(BM_ReadDailyCsvAndApply19Rows)->Unit(benchmark::kMicrosecond);

// The history CSV of the tests (a few days) as a document: every day read, the newest applied.
void BM_ReadHistoryCsvAndApply19Rows(benchmark::State& state) {
  readAndApply(state, fixture("eurofxref-hist.csv"));
}
BENCHMARK(BM_ReadHistoryCsvAndApply19Rows)->Unit(benchmark::kMicrosecond);

// Rates a few days old, a few weeks old and years old, at a moment of each: the calendar counts
// the working days missed between the two (weekdays by arithmetic, each year's closing days).
void BM_RatesAge(benchmark::State& state) {
  using namespace std::chrono;
  const sys_days rates = sys_days{year{2026} / 7 / 6} - days{state.range(0)};
  const sys_seconds now = sys_seconds{sys_days{year{2026} / 7 / 7}} + hours{15};
  for (auto _ : state) {
    benchmark::DoNotOptimize(varnotel::ratesAge(rates, now));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RatesAge)->Arg(1)->Arg(30)->Arg(3000)->Unit(benchmark::kNanosecond);

}  // namespace
