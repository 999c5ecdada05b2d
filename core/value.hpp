// A stored value: empty, a number or a text (rates, the keypad's accumulator and operand).
#pragma once

#include <string>
#include <variant>

namespace varnotel {

// std::monostate is the empty value, which reads as the empty text.
using Value = std::variant<std::monostate, double, std::string>;

// The amount text shown where an amount cannot be computed; it reads back as 0.
inline constexpr const char* kNotComputable = "########";

// The zero amount: the initial and cleared text of every row.
inline constexpr const char* kZeroAmount = "0.";

}  // namespace varnotel
