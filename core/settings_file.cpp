#include "core/settings_file.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

#include "core/code_page.hpp"
#include "core/files/regular_file.hpp"
#include "core/flag_palette.hpp"
#include "core/number_text.hpp"

namespace varnotel {

namespace {

constexpr const char* kLineEnd = "\r\n";

// Lines of a file's bytes that may end in CR LF, LF or CR. The bytes are at most
// kSettingsReadLimit (the read stops there), and a line keeps at most kSettingsLineLimit bytes,
// so a hostile file costs bounded time and memory whatever its size.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : bytes_(bytes) {}

  // The next line without its end, as the file's bytes; false at the end of the file.
  // `cut` tells whether the line was longer than the limit.
  bool next(std::string& line, bool& cut) {
    int c = get();
    if (c < 0) return false;
    ++line_;
    line.clear();
    cut = false;
    for (; c >= 0 && c != '\r' && c != '\n'; c = get()) {
      if (line.size() < kSettingsLineLimit) {
        line += static_cast<char>(c);
      } else {
        cut = true;
      }
    }
    if (c == '\r' && peek() == '\n') get();
    return true;
  }

  // Skips the next line; false at the end of the file.
  bool skip() {
    std::string ignored;
    bool cut = false;
    return next(ignored, cut);
  }

  // The offset of the next line's first byte, and the number of lines read so far.
  std::size_t position() const { return at_; }
  std::size_t linesRead() const { return line_; }

 private:
  int peek() const { return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_]) : -1; }

  int get() {
    const int c = peek();
    if (c >= 0) ++at_;
    return c;
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
  std::size_t line_ = 0;
};

constexpr std::size_t kRecordLines = 4;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Empty lines and blanks at the end of a file hold nothing to keep.
bool onlyBlankLines(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return isBlank(c) || c == '\r' || c == '\n'; });
}

// A plain whole number: blanks, an optional sign, digits, blanks, and nothing else; nothing
// when the line holds anything else or the number does not fit 16 bits.
std::optional<std::int16_t> plainWholeNumber(std::string_view line) {
  const char* p = line.data();
  const char* const end = p + line.size();
  while (p != end && isBlank(*p)) ++p;
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  // Unsigned, so that from_chars takes no second sign; too many digits are out of range.
  std::uint32_t magnitude = 0;
  const auto [digitsEnd, error] = std::from_chars(p, end, magnitude);
  if (error != std::errc{}) return std::nullopt;
  for (p = digitsEnd; p != end; ++p) {
    if (!isBlank(*p)) return std::nullopt;
  }
  const std::int64_t value = negative ? -std::int64_t{magnitude} : std::int64_t{magnitude};
  if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(value);
}

// The nearest whole number, halves to the even one (1.5 and 2.5 both give 2), when it fits
// 16 bits; nothing for a number that does not or could not be read.
std::optional<std::int16_t> roundedToInt16(double x) {
  if (!isReadable(x)) return std::nullopt;
  const double below = std::floor(x);
  const double fraction = x - below;
  double rounded = below;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0)) rounded = below + 1;
  if (rounded < std::numeric_limits<std::int16_t>::min() ||
      rounded > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(rounded);
}

// A rate line's number; nothing when the text cannot be read. A number so near the largest
// double that its 15-digit text lies beyond it would be saved as a text that cannot be read
// back, so it fails like a text beyond the range.
std::optional<Value> readRate(const std::string& line, std::string_view separator) {
  const Value rate = toNumberValue(line, separator);
  if (!isReadable(std::get<double>(rate)) || !isReadable(parseNumber(rate, separator))) return std::nullopt;
  return rate;
}

// One call of the load: the file's lines, the failure mark and the line buffer. Every step
// that fails sets the mark and leaves what it would have set as it was.
class Loader {
 public:
  Loader(CALC& calc, std::string_view bytes) : calc_(calc), bytes_(bytes), lines_(bytes) {}

  // Fills rows 1..19 until a flag index cannot be read or a row has failed; returns the first
  // row to reset (kRows when none).
  std::size_t readRows() {
    for (std::size_t r = kFirstUserRow; r < kRows; ++r) {
      recordStart_ = lines_.position();
      recordLine_ = lines_.linesRead() + 1;
      readFlagIndex(calc_.table[r]);
      if (failed_) return r;
      readRestOfRecord(calc_.table[r], calc_.shown[r]);
    }
    return kRows;
  }

  // The file from the first record in which a step failed to the end of the 19th record; nothing
  // when no step failed or the failure was the end of the file after a whole record.
  std::optional<UnreadRest> rest(bool readWhole) {
    if (!failed_ || onlyBlankLines(bytes_.substr(std::min(failedStart_, bytes_.size())))) return std::nullopt;
    LineReader after(bytes_.substr(failedStart_));
    const std::size_t recordsBefore = (failedRecordLine_ - 1) / kRecordLines;
    const std::size_t places = kMaxRecords - recordsBefore;
    std::size_t lines = 0;
    std::size_t recordBytes = 0;
    while (lines < places * kRecordLines && after.skip()) {
      if (++lines == kRecordLines) recordBytes = after.position();
    }
    UnreadRest unread;
    unread.row = static_cast<std::int16_t>(recordsBefore + kFirstUserRow);
    unread.recordBytes = recordBytes;
    unread.failedLine = failedLine_;
    unread.bytes = std::string(bytes_.substr(failedStart_, after.position()));
    unread.records = (lines + kRecordLines - 1) / kRecordLines;
    // Bytes cut by the read limit before the 19th record ended are not the whole rest.
    unread.complete = readWhole || lines == places * kRecordLines;
    return unread;
  }

 private:
  // A line as program text (UTF-8); false at the end of the file.
  bool readLine(std::string& text) {
    if (!lines_.next(raw_, cut_)) return fail(true);
    text = windows1252ToUtf8(raw_);
    return true;
  }

  // `atEnd`: the line to read was missing, so the file stops being readable on the line after.
  bool fail(bool atEnd = false) {
    if (!failed_) {
      failedStart_ = recordStart_;
      failedRecordLine_ = recordLine_;
      failedLine_ = lines_.linesRead() + (atEnd ? 1 : 0);
    }
    failed_ = true;
    return false;
  }

  void readFlagIndex(CurrencyRow& row) {
    if (!lines_.next(raw_, cut_)) return void(fail(true));
    const std::optional<std::int16_t> index = cut_ ? std::nullopt : plainWholeNumber(raw_);
    if (!index) return void(fail());
    row.flagIndex = *index;
  }

  void readRestOfRecord(CurrencyRow& row, ShownState& shown) {
    const std::optional<std::string_view> tag = flagTag(row.flagIndex);
    if (tag) {
      shown.shownFlag = row.flagIndex;
      shown.flagTag = std::string(*tag);
    } else {
      fail();
    }
    readLine(row.currencyName);
    shown.shownName = row.currencyName;
    readLine(buffer_);
    if (const auto decimals = roundedToInt16(parseNumber(buffer_, calc_.decimalSeparator))) {
      row.decimals = *decimals;
    } else {
      fail();
    }
    readLine(buffer_);
    if (const std::optional<Value> rate = readRate(buffer_, calc_.decimalSeparator)) {
      row.rate = *rate;
    } else {
      fail();
    }
    shown.readoutVisible = true;
  }

  CALC& calc_;
  std::string_view bytes_;
  LineReader lines_;
  std::string raw_;
  bool cut_ = false;
  std::string buffer_;
  bool failed_ = false;
  std::size_t recordStart_ = 0;  // the record being read: its first byte and its first line
  std::size_t recordLine_ = 1;
  std::size_t failedStart_ = 0;  // the same for the record in which the first step failed
  std::size_t failedRecordLine_ = 1;
  std::size_t failedLine_ = 0;
};

// An unused row; its name, flag tag and amount text stay as they were.
void resetRow(CurrencyRow& row, ShownState& shown) {
  row.flagIndex = kUnusedFlag;
  shown.shownFlag.reset();
  shown.flagBordered = true;
  shown.shownName.clear();
  row.decimals = 2;
  row.rate = 1.0;
  shown.readoutVisible = false;
}

// A 16-bit value or a number's text between blanks; a minus sign takes the leading blank.
std::string numberForm(const std::string& digits) {
  if (!digits.empty() && digits.front() == '-') return digits + " ";
  return " " + digits + " ";
}

std::string numberForm(std::int16_t value) { return numberForm(std::to_string(value)); }

// A text as one line of the file: Windows-1252, with no line end inside it.
std::string lineText(std::string_view utf8) {
  std::string bytes = utf8ToWindows1252(utf8);
  for (char& c : bytes) {
    if (c == '\r' || c == '\n') c = '?';
  }
  return bytes;
}

// A rate read by a load is a number, written in number form; a rate typed in the dialog is
// its text as typed; an empty rate is an empty line.
std::string rateLine(const Value& rate, std::string_view separator) {
  if (const auto* number = std::get_if<double>(&rate))
    return lineText(numberForm(numberText(*number, separator)));
  if (const auto* text = std::get_if<std::string>(&rate)) return lineText(*text);
  return {};
}

}  // namespace

std::string settingsPathFrom(std::string_view commandLine) {
  return std::string(commandLine) + kSettingsFileName;
}

std::string besideSettingsFile(std::string_view settingsPath, std::string_view name) {
  if (settingsPath.ends_with(kSettingsFileName))
    settingsPath.remove_suffix(std::string_view(kSettingsFileName).size());
  return std::string(settingsPath).append(name);
}

std::string settingsLockPath(std::string_view settingsPath) {
  return besideSettingsFile(settingsPath, kSettingsLockName);
}

void loadSettings(CALC& calc) { loadSettingsWithRest(calc); }

std::optional<std::string> readSettingsBytes(const std::string& path) {
  // Anything but a regular file (a directory, a named pipe, a device) is not read, like a
  // file that cannot be opened.
  return readRegularFile(path, kSettingsReadLimit + 1);
}

std::optional<UnreadRest> loadSettingsWithRest(CALC& calc) {
  return loadSettingsFromBytes(calc, readSettingsBytes(calc.settingsPath));
}

SettingsLoad loadSettingsReporting(CALC& calc) {
  RegularFileRead read = readRegularFileReporting(calc.settingsPath, kSettingsReadLimit + 1);
  const std::error_code error = read.bytes ? std::error_code() : read.error;
  return {error, loadSettingsFromBytes(calc, std::move(read.bytes))};
}

std::optional<UnreadRest> loadSettingsFromBytes(CALC& calc, std::optional<std::string> bytes) {
  std::size_t firstReset = kFirstUserRow;
  std::optional<UnreadRest> rest;
  if (bytes) {
    const bool whole = bytes->size() <= kSettingsReadLimit;
    if (!whole) bytes->resize(kSettingsReadLimit);
    Loader loader(calc, *bytes);
    firstReset = loader.readRows();
    rest = loader.rest(whole);
  }
  for (std::size_t r = firstReset; r < kRows; ++r) resetRow(calc.table[r], calc.shown[r]);
  return rest;
}

std::array<std::string, 4> recordLines(const CurrencyRow& row, std::string_view separator) {
  return {numberForm(row.flagIndex), lineText(row.currencyName), numberForm(row.decimals),
          rateLine(row.rate, separator)};
}

bool endsWithWholeRecord(std::string_view bytes) {
  if (bytes.size() >= kSettingsReadLimit) return true;
  if (bytes.empty() || (bytes.back() != '\n' && bytes.back() != '\r')) return false;
  std::size_t lines = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    if (bytes[i] == '\r' || bytes[i] == '\n') ++lines;
  }
  return lines % kRecordLines == 0;
}

bool rateReadsBack(const Value& rate, std::string_view separator) {
  // The line as the load would take it: cut at its limit, read as Windows-1252.
  const std::string line = rateLine(rate, separator);
  return readRate(windows1252ToUtf8(std::string_view(line).substr(0, kSettingsLineLimit)), separator)
      .has_value();
}

std::string recordText(const CurrencyRow& row, std::string_view separator) {
  std::string out;
  for (const std::string& line : recordLines(row, separator)) {
    out += line;
    out += kLineEnd;
  }
  return out;
}

std::string settingsFileContent(const CALC& calc) {
  std::string out;
  for (std::size_t r = kFirstUserRow; r < kRows; ++r) {
    if (calc.isUsed(static_cast<int>(r))) out += recordText(calc.table[r], calc.decimalSeparator);
  }
  return out;
}

WriteResult saveSettings(const CALC& calc) {
  return replaceFileContent(calc.settingsPath, settingsFileContent(calc));
}

}  // namespace varnotel
