#include "rates/pegged_currencies.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "core/ascii_text.hpp"

namespace varnotel {
namespace {

using std::chrono::year;

// The two CFA francs and the Comorian franc took the French franc's parity into the euro
// (100 and 75 of them to the French franc); the Cape Verde escudo the Portuguese escudo's. The
// CFP franc's parity is 1,000 francs for 8.38 euros, here 1000 / 8.38 to 15 digits. The
// convertible mark took the Deutsche Mark's rate. The dobra has been held at 24,500 old dobras
// to the euro since 2010, which its redenomination of 2018 made 24.5.
constexpr std::array<PeggedCurrency, 7> kPegged = {{
    {"BAM", "1.95583", year{1999} / 1 / 1, PegBasis::BosniaCentralBankLaw},
    {"CVE", "110.265", year{1999} / 1 / 1, PegBasis::PortugalCapeVerde},
    {"KMF", "491.96775", year{1999} / 1 / 1, PegBasis::FranceComoros},
    {"STN", "24.5", year{2018} / 1 / 1, PegBasis::PortugalSaoTome},
    {"XAF", "655.957", year{1999} / 1 / 1, PegBasis::FranceCentralAfrica},
    {"XOF", "655.957", year{1999} / 1 / 1, PegBasis::FranceWestAfrica},
    {"XPF", "119.331742243437", year{1999} / 1 / 1, PegBasis::FrenchState},
}};

}  // namespace

std::span<const PeggedCurrency> peggedCurrencies() { return kPegged; }

const PeggedCurrency* peggedCurrency(std::string_view name) {
  const std::string key = asciiUpper(withoutBlanks(name));
  const auto found =
      std::find_if(kPegged.begin(), kPegged.end(), [&](const PeggedCurrency& c) { return c.code == key; });
  return found == kPegged.end() ? nullptr : &*found;
}

}  // namespace varnotel
