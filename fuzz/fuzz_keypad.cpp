// Fuzz target: the keypad engine driven by arbitrary key sequences through the key mapping.
//
// Input: byte 0 picks the decimal separator, byte 1 the first active row; then each byte is a
// typed character code, except three escapes that do what the window can do besides typing:
//   0xF8 r        click the readout of row r % 20 (a new active row)
//   0xF9 n t...   paste the n bytes t: the active text becomes their leading number
//   0xFA hi lo    type the 16-bit character code hi * 256 + lo
// The rows are those of a small settings file (four currencies, one with the rate "abc"), which
// the clear key reloads as the window's load step does.
//
// The same bytes then drive a calculation that the small model of the arithmetic covers
// (tests/support/keypad_model.hpp), in the "." or "," locale: after every operator, percent and clear
// key the active row must show the number the model computes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "core/currency_table.hpp"
#include "core/number_text.hpp"
#include "core/settings_file.hpp"
#include "engine/key_mapping.hpp"
#include "engine/keypad_engine.hpp"
#include "fuzz/fuzz_check.hpp"
#include "fuzz/scratch_file.hpp"
#include "tests/support/keypad_model.hpp"

namespace {

using varnotel::fuzz::require;

constexpr std::string_view kSettings =
    " 11 \r\nFRF\r\n 2 \r\n 6.55957 \r\n"
    " 5 \r\nDEM\r\n 2 \r\n 1.95583 \r\n"
    " 6 \r\nBEF\r\n 0 \r\n 40.3399 \r\n"
    " 36 \r\nITL\r\n 2 \r\nabc\r\n";

const varnotel::fuzz::ScratchDir& scratch() {
  static const varnotel::fuzz::ScratchDir dir;
  static const bool written = (dir.writeSettings(kSettings), true);
  (void)written;
  return dir;
}

class Driver {
 public:
  Driver(std::string_view separator, std::uint8_t firstActiveRow)
      : engine_(calc_, {.load = [this] { load(); }}) {
    calc_.decimalSeparator = std::string(separator);
    calc_.settingsPath = varnotel::settingsPathFrom(scratch().path());
    calc_.activeRow = static_cast<std::int16_t>(firstActiveRow % varnotel::kRowCount);
    load();
  }

  // The text the active row shows.
  const std::string& shown() { return active(); }

  void type(std::uint16_t code) {
    varnotel::typeKey(engine_, code);
    check();
  }

  void run(const std::uint8_t* p, const std::uint8_t* end) {
    while (p != end) {
      const std::uint8_t b = *p++;
      if (b == 0xF8 && p != end) {
        calc_.activeRow = static_cast<std::int16_t>(*p++ % varnotel::kRowCount);
      } else if (b == 0xF9 && p != end) {
        const std::size_t wanted = *p++;
        const std::size_t n = std::min(wanted, static_cast<std::size_t>(end - p));
        paste(std::string_view(reinterpret_cast<const char*>(p), n));
        p += n;
      } else if (b == 0xFA && end - p >= 2) {
        type(static_cast<std::uint16_t>(p[0] << 8 | p[1]));
        p += 2;
      } else {
        type(b);
      }
    }
  }

 private:
  void load() {
    engine_.reset();
    varnotel::loadSettings(calc_);
  }

  std::string& active() { return calc_.table[static_cast<std::size_t>(calc_.activeRow)].readoutText; }

  // The paste command's rule: the leading number written by numberText, "########" when it
  // lies beyond the range of a double.
  void paste(std::string_view text) {
    const varnotel::Value number = varnotel::toNumberValue(varnotel::Value{std::string(text)}, separator());
    const double x = std::get<double>(number);
    active() = varnotel::isReadable(x) ? varnotel::numberText(x, separator()) : varnotel::kNotComputable;
    check();
  }

  std::string_view separator() const { return calc_.decimalSeparator; }

  // Whatever the keys, no row shows what a non-finite double prints as.
  void check() const {
    require(engine_.state().operandCount >= 0, "operandCount never wraps below 0");
    for (const auto& row : calc_.table) {
      require(!varnotel::fuzz::showsNonFinite(row.readoutText), "no inf or nan on the screen",
              row.readoutText);
    }
  }

  varnotel::CALC calc_;
  varnotel::KeypadEngine engine_;
};

// Reads the bytes as terms: a typed number of 1 to 6 digits with perhaps a decimal point,
// perhaps "%", then an operator; or clear entry and an operator; or clear.
class Calculation {
 public:
  Calculation(const std::uint8_t* p, const std::uint8_t* end) : p_(p), end_(end) {}

  void run(Driver& driver, std::string_view separator) {
    while (p_ != end_ && model_.inRange()) {
      const std::uint8_t b = next();
      switch (b % 8) {
        case 6:
          press(driver, 'E', [this] { model_.clearEntry(); });
          operatorAfter(driver, false, separator);
          break;
        case 7:
          press(driver, 'C', [this] { model_.clear(); });
          expectShown(driver, separator);
          break;
        default:
          typeNumber(driver, 1 + (b >> 3) % 6);
          if ((b >> 6) & 1) {
            press(driver, '%', [this] { model_.percent(); });
            expectShown(driver, separator);
          }
          operatorAfter(driver, ((b >> 6) & 1) == 0, separator);
      }
    }
  }

 private:
  std::uint8_t next() { return p_ != end_ ? *p_++ : 0; }

  template <typename Step>
  void press(Driver& driver, char key, Step step) {
    driver.type(static_cast<std::uint8_t>(key));
    step();
  }

  void typeNumber(Driver& driver, int digits) {
    const int point = next() % (digits + 1);  // the point before this digit; none at `digits`
    std::string keys;
    for (int i = 0; i < digits; ++i) {
      if (i == point) keys += '.';
      keys += static_cast<char>('0' + next() % 10);
    }
    for (const char key : keys) driver.type(static_cast<std::uint8_t>(key));
    model_.typed(std::strtod(keys.c_str(), nullptr));
  }

  // An operator; "-" only right after a typed number, where it subtracts.
  void operatorAfter(Driver& driver, bool afterNumber, std::string_view separator) {
    constexpr char kOperators[] = {'+', 'X', '/', '=', '-'};
    const char op = kOperators[next() % (afterNumber ? 5 : 4)];
    press(driver, op == 'X' ? '*' : op, [this, op] { model_.operatorKey(op); });
    expectShown(driver, separator);
  }

  void expectShown(Driver& driver, std::string_view separator) {
    if (!model_.inRange()) return;
    const std::string& text = driver.shown();
    if (model_.notComputable()) {
      require(text == varnotel::kNotComputable, "the arithmetic shows ########", text);
    } else {
      require(varnotel::readsAs(text, separator, model_.shown()), "the arithmetic shows the model's number",
              text);
    }
  }

  const std::uint8_t* p_;
  const std::uint8_t* end_;
  varnotel::KeypadModel model_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  Driver driver(varnotel::fuzz::separatorFor(data[0]), data[1]);
  driver.run(data + 2, data + size);

  const std::string_view separator = data[0] % 2 == 0 ? "." : ",";
  Driver calculator(separator, data[1]);
  Calculation(data + 2, data + size).run(calculator, separator);
  return 0;
}
