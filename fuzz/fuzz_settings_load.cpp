// Fuzz target: the settings loader on arbitrary bytes as the file "varnotel.cnf".
//
// Input: byte 0 picks the decimal separator, the rest is the file. Besides surviving any file,
// the load must be repeatable (loading the same file again changes nothing), what it read must
// survive a save and a reload (same rows, names, decimals and rates), and a saved file must load
// and save to the same bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/currency_table.hpp"
#include "core/flag_palette.hpp"
#include "core/number_text.hpp"
#include "core/settings_file.hpp"
#include "fuzz/fuzz_check.hpp"
#include "fuzz/scratch_file.hpp"

namespace {

using varnotel::CALC;
using varnotel::fuzz::require;

const varnotel::fuzz::ScratchDir& scratch() {
  static const varnotel::fuzz::ScratchDir dir;
  return dir;
}

CALC loadedFrom(std::string_view bytes, std::string_view separator) {
  CALC calc;
  calc.decimalSeparator = std::string(separator);
  calc.settingsPath = varnotel::settingsPathFrom(scratch().path());
  scratch().writeSettings(bytes);
  varnotel::loadSettings(calc);
  return calc;
}

bool sameShown(const varnotel::ShownState& a, const varnotel::ShownState& b) {
  return a.shownFlag == b.shownFlag && a.flagTag == b.flagTag && a.flagBordered == b.flagBordered &&
         a.shownName == b.shownName && a.readoutVisible == b.readoutVisible;
}

void checkRows(const CALC& calc) {
  for (std::size_t r = 1; r < varnotel::kRowCount; ++r) {
    const auto& row = calc.table[r];
    require(row.readoutText == varnotel::kZeroAmount, "the load leaves the amounts alone");
    const auto& flag = calc.shown[r].shownFlag;
    require(!flag.has_value() || (*flag >= 0 && *flag < varnotel::kPaletteSize),
            "a shown flag is a palette entry");
    if (row.flagIndex == varnotel::kUnusedFlag) continue;
    if (const double* rate = std::get_if<double>(&row.rate)) {
      require(std::isfinite(*rate), "a loaded rate is finite", varnotel::numberText(*rate, "."));
    }
  }
}

// CR LF after every line, whole records, and no "inf" or "nan" in the number lines (a name may
// hold any text).
void checkFileForm(const std::string& content) {
  std::size_t lines = 0;
  for (std::size_t at = 0; at < content.size(); ++lines) {
    const std::size_t end = content.find("\r\n", at);
    require(end != std::string::npos, "every line ends with CR LF");
    require(content.find_first_of("\r\n", at) == end, "no bare CR or LF inside a line");
    const std::string_view line(content.data() + at, end - at);
    require(lines % 4 == 1 || !varnotel::fuzz::showsNonFinite(line), "no inf or nan in a number line", line);
    at = end + 2;
  }
  require(lines % 4 == 0 && lines <= 4 * 19, "whole records, at most 19");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view separator = varnotel::fuzz::separatorFor(data[0]);
  const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);

  CALC calc = loadedFrom(file, separator);
  checkRows(calc);

  // Loading the unchanged file again changes neither the table nor the shown rows.
  const CALC before = calc;
  varnotel::loadSettings(calc);
  for (std::size_t r = 1; r < varnotel::kRowCount; ++r) {
    const auto& a = before.table[r];
    const auto& b = calc.table[r];
    require(a.flagIndex == b.flagIndex && a.currencyName == b.currencyName && a.decimals == b.decimals &&
                a.rate == b.rate && sameShown(before.shown[r], calc.shown[r]),
            "a second load of the same file changes nothing");
  }

  const std::string content = varnotel::settingsFileContent(calc);
  checkFileForm(content);
  if (separator != "." && separator != ",") return 0;  // such a locale writes rates it cannot read

  // What was read comes back from the saved file.
  const CALC reloaded = loadedFrom(content, separator);
  for (std::size_t r = 1; r < varnotel::kRowCount; ++r) {
    const auto& a = calc.table[r];
    const auto& b = reloaded.table[r];
    require(a.flagIndex == b.flagIndex, "flag index survives a save");
    if (a.flagIndex == varnotel::kUnusedFlag) continue;
    require(a.currencyName == b.currencyName, "name survives a save", a.currencyName);
    require(a.decimals == b.decimals, "decimals survive a save");
    const double rateA = varnotel::parseNumber(a.rate, separator);
    const double rateB = varnotel::parseNumber(b.rate, separator);
    require(rateA == rateB, "rate survives a save", varnotel::valueText(a.rate, separator));
  }
  // From then on the file is a fixed point: saving what it loads gives the same bytes. (The first
  // save may differ: a rate that failed to read stays empty and is written as an empty line.)
  const std::string resaved = varnotel::settingsFileContent(reloaded);
  require(varnotel::settingsFileContent(loadedFrom(resaved, separator)) == resaved,
          "a saved file loads and saves the same bytes");
  return 0;
}
