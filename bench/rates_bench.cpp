// Benchmark: reading the ECB's daily rate document and applying it to a table of 19 rows.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <array>

#include "core/currency_table.hpp"
#include "rates/rate_update.hpp"
#include "rates/xml/rate_document_reader.hpp"

namespace {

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
template <typename Read>
void readAndApply(benchmark::State& state, const QByteArray& bytes, Read read) {
  const varnotel::CurrencyTable start = fullTable();
  std::size_t updated = 0;
  for (auto _ : state) {
    varnotel::CurrencyTable table = start;
    const varnotel::RateReadResult result = read(bytes);
    updated = varnotel::applyRates(table, result.document).updated.size();
    benchmark::DoNotOptimize(table);
  }
  if (updated != 11) state.SkipWithError("the document did not update the eleven published rows");
}

void BM_ReadDailyXmlAndApply19Rows(benchmark::State& state) {
  readAndApply(state, fixture("eurofxref-daily.xml"),
               [](const QByteArray& b) { return varnotel::readRateDocument(b); });
}
BENCHMARK(BM_ReadDailyXmlAndApply19Rows)->Unit(benchmark::kMicrosecond);

void BM_ReadDailyCsvAndApply19Rows(benchmark::State& state) {
  readAndApply(state, fixture("eurofxref.csv"),
               [](const QByteArray& b) { return varnotel::readRateDocument(b); });
}
BENCHMARK(BM_ReadDailyCsvAndApply19Rows)->Unit(benchmark::kMicrosecond);

// The historical file is larger than what is read: its first MiB is taken and cut at a line end.
void BM_ReadHistoricalCsvBeyondTheLimitAndApply19Rows(benchmark::State& state) {
  const QByteArray history = fixture("eurofxref-hist.csv");
  QByteArray large = history;
  while (large.size() <= static_cast<qsizetype>(varnotel::kRateDocumentLimit))
    large += history.mid(history.indexOf('\n') + 1);
  large.truncate(static_cast<qsizetype>(varnotel::kRateDocumentLimit) + 1);
  readAndApply(state, large, [](const QByteArray& b) { return varnotel::readRateDocument(b); });
}
BENCHMARK(BM_ReadHistoricalCsvBeyondTheLimitAndApply19Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
