#include "convert/exact_conversion.hpp"

#include "core/number_text.hpp"

namespace varnotel {

std::string convertedAmount(std::string_view amount, const QuotedRate& from, const QuotedRate& to) {
  // As the window's refresh: into euro at 2 decimals, and from that euro amount into the row.
  const std::string source(amount);
  std::string euro = from.kind == RateKind::Euro ? source : formatConverted(source, from.rate, 2, ".");
  if (euro == kNotComputable) return euro;
  if (to.kind == RateKind::Euro)
    return from.kind == RateKind::Euro ? formatConverted(source, 1.0, 2, ".") : euro;
  if (to.rate == 0) return kNotComputable;
  return formatConverted(euro, 1.0 / to.rate, to.decimals, ".");
}

}  // namespace varnotel
