// Benchmark: the rate history: reading the shipped file whole, the rates of one day, and an
// update's merge of 90 days into the kept file with its atomic write.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <random>
#include <string>

#include "rates/day_number.hpp"
#include "rates/history_file.hpp"
#include "rates/update/settings_folder.hpp"
#include "rates/xml/rate_document_reader.hpp"

namespace {

const int kToday = varnotel::dayNumber(2026, 7, 7);

const varnotel::RateHistory& shipped() {
  static const varnotel::RateHistory history =
      varnotel::readHistoryFile(VARNOTEL_SHIPPED_HISTORY, kToday).read.history;
  return history;
}

// The newest 64 days of the shipped history as the ECB's 90-day XML.
QByteArray ninetyDays() {
  const varnotel::RateHistory& h = shipped();
  QByteArray out =
      "<?xml version=\"1.0\"?><gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
      "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\"><Cube>";
  for (std::size_t i = h.size() - 64; i < h.size(); ++i) {
    const varnotel::RateDocument d = *h.day(h.days()[i].day);
    out += "<Cube time='" + QByteArray::fromStdString(d.date) + "'>";
    for (const varnotel::PublishedRate& r : d.rates)
      out += "<Cube currency='" + QByteArray::fromStdString(r.code) + "' rate='" +
             QByteArray::fromStdString(r.text) + "'/>";
    out += "</Cube>";
  }
  return out + "</Cube></gesmes:Envelope>";
}

void BM_ReadShippedHistory(benchmark::State& state) {
  for (auto _ : state) {
    const varnotel::HistoryFile read = varnotel::readHistoryFile(VARNOTEL_SHIPPED_HISTORY, kToday);
    if (read.read.history.size() != 6983) state.SkipWithError("the shipped history did not read whole");
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_ReadShippedHistory)->Unit(benchmark::kMillisecond);

void BM_DayLookup(benchmark::State& state) {
  const varnotel::RateHistory& h = shipped();
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> pick(0, h.size() - 1);
  for (auto _ : state) {
    const std::optional<varnotel::RateDocument> day = h.day(h.days()[pick(random)].day);
    benchmark::DoNotOptimize(day);
  }
}
BENCHMARK(BM_DayLookup)->Unit(benchmark::kMicrosecond);

void BM_ReadNinetyDayXml(benchmark::State& state) {
  const QByteArray document = ninetyDays();
  for (auto _ : state) {
    const varnotel::RateDays days = varnotel::readRateDays(document, kToday);
    if (days.days.size() != 64) state.SkipWithError("the 90-day document did not read");
    benchmark::DoNotOptimize(days);
  }
}
BENCHMARK(BM_ReadNinetyDayXml)->Unit(benchmark::kMillisecond);

// An update's work on the history: the 90-day document read, merged into a kept file of a
// year of days under the lock, the file replaced atomically (flushed to disk).
void BM_MergeNinetyDaysIntoTheKeptFile(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "varnotel-history-bench";
  std::filesystem::create_directories(folder);
  const std::string settings = (folder / "varnotel.cnf").string();
  const QByteArray document = ninetyDays();
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(varnotel::SettingsFolder(settings).history);
    state.ResumeTiming();
    const varnotel::RateDays days = varnotel::readRateDays(document, kToday);
    if (days.days.size() != 64) state.SkipWithError("the 90-day document did not read");
    if (varnotel::mergeIntoHistoryFile(varnotel::SettingsFolder(settings).history,
                                       varnotel::SettingsFolder(settings).lock, days.days, kToday)
            .outcome != varnotel::HistoryMergeOutcome::Merged)
      state.SkipWithError("not written");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MergeNinetyDaysIntoTheKeptFile)->Unit(benchmark::kMillisecond);

}  // namespace
