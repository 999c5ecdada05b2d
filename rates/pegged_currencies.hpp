// The currencies held at a fixed parity with the euro by their issuers: their rates, the day each
// parity took effect and what it rests on. Unlike the legacy currencies, a parity can change.
#pragma once

#include <chrono>
#include <span>
#include <string_view>

namespace varnotel {

// What sets a parity; the program words each one where it shows the rate's origin.
enum class PegBasis {
  FranceWestAfrica,      // the monetary cooperation agreement between France and the West African union
  FranceCentralAfrica,   // the same with the Central African states
  FranceComoros,         // the same with the Comoros
  PortugalCapeVerde,     // the exchange cooperation agreement between Portugal and Cape Verde
  FrenchState,           // the French State, for the franc of its Pacific territories
  BosniaCentralBankLaw,  // the law on the Central Bank of Bosnia and Herzegovina
  PortugalSaoTome,       // the economic cooperation agreement between Portugal and São Tomé and Príncipe
};

struct PeggedCurrency {
  std::string_view code;
  std::string_view rate;  // units per euro, to at most 15 significant digits
  std::chrono::year_month_day since;
  PegBasis basis;
};

// The pegged currencies, in the order of their codes.
std::span<const PeggedCurrency> peggedCurrencies();

// The pegged currency a row's name names (any case, blanks around it); nothing for any other name.
const PeggedCurrency* peggedCurrency(std::string_view name);

}  // namespace varnotel
