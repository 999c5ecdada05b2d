#include "modules/network/http_message.hpp"

#include <algorithm>

namespace varnotel {
namespace {

// A chunk's size line or a trailer line longer than this is no HTTP.
constexpr qsizetype kMaxLine = 1024;
// The trailer's lines together.
constexpr qsizetype kMaxTrailer = qsizetype{16} * 1024;

QByteArrayView trimmed(QByteArrayView text) {
  while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t')) text = text.sliced(1);
  while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.chop(1);
  return text;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "HTTP/1.1 200 OK": the status and the reason.
std::optional<std::pair<int, QByteArray>> statusLine(QByteArrayView line) {
  if (!line.startsWith("HTTP/1.") || line.size() < 12 || line[8] != ' ') return std::nullopt;
  int status = 0;
  for (qsizetype i = 9; i < 12; ++i) {
    if (line[i] < '0' || line[i] > '9') return std::nullopt;
    status = status * 10 + (line[i] - '0');
  }
  if (line.size() > 12 && line[12] != ' ') return std::nullopt;
  return std::pair{status, trimmed(line.sliced(std::min<qsizetype>(line.size(), 13))).toByteArray()};
}

}  // namespace

std::optional<qsizetype> headEnd(QByteArrayView bytes, qsizetype from) {
  for (qsizetype at = bytes.indexOf('\n', from); at >= 0; at = bytes.indexOf('\n', at + 1)) {
    // The line feed ends an empty line: the head's first byte, or one after a line feed (with a
    // carriage return between them or not).
    qsizetype start = at;
    if (start > 0 && bytes[start - 1] == '\r') --start;
    if (start == 0 || bytes[start - 1] == '\n') return at + 1;
  }
  return std::nullopt;
}

QByteArray HttpHead::field(QByteArrayView name) const {
  for (auto it = fields.crbegin(); it != fields.crend(); ++it) {
    if (it->first == name) return it->second;
  }
  return {};
}

std::optional<HttpHead> parseHead(QByteArrayView head) {
  HttpHead parsed;
  bool first = true;
  while (!head.isEmpty()) {
    const qsizetype end = head.indexOf('\n');
    QByteArrayView line = end < 0 ? head : head.first(end);
    head = end < 0 ? QByteArrayView() : head.sliced(end + 1);
    if (line.endsWith('\r')) line.chop(1);
    if (first) {
      const std::optional<std::pair<int, QByteArray>> status = statusLine(line);
      if (!status) return std::nullopt;
      parsed.status = status->first;
      parsed.reason = status->second;
      first = false;
      continue;
    }
    if (line.isEmpty()) break;
    // A line that starts with a blank continues the field before it.
    if ((line.front() == ' ' || line.front() == '\t') && !parsed.fields.isEmpty()) {
      parsed.fields.back().second += ' ' + trimmed(line).toByteArray();
      continue;
    }
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0) continue;  // no field: left aside
    parsed.fields.append(
        {line.first(colon).toByteArray().trimmed().toLower(), trimmed(line.sliced(colon + 1)).toByteArray()});
  }
  if (first) return std::nullopt;
  return parsed;
}

bool ChunkedBody::takeLine(QByteArrayView bytes, qsizetype& at) {
  const qsizetype end = bytes.indexOf('\n', at);
  const qsizetype stop = end < 0 ? bytes.size() : end;
  line_ += bytes.sliced(at, stop - at);
  at = end < 0 ? bytes.size() : end + 1;
  if (line_.size() > kMaxLine) state_ = State::Broken;
  return end >= 0 && state_ != State::Broken;
}

void ChunkedBody::sizeLineEnded() {
  // The size in hex, then perhaps ";" and extensions, which are left aside.
  const qsizetype semicolon = line_.indexOf(';');
  const QByteArrayView digits =
      trimmed(semicolon < 0 ? QByteArrayView(line_) : QByteArrayView(line_).first(semicolon));
  qint64 value = 0;
  for (const char c : digits) {
    const int digit = hexDigit(c);
    if (digit < 0 || value > (qint64{1} << 40)) {
      state_ = State::Broken;
      return;
    }
    value = value * 16 + digit;
  }
  if (digits.isEmpty()) {
    state_ = State::Broken;
    return;
  }
  left_ = value;
  state_ = value == 0 ? State::Trailer : State::Data;
}

qsizetype ChunkedBody::take(QByteArrayView bytes, QByteArray& body, qsizetype limit) {
  qsizetype at = 0;
  while (at < bytes.size() && state_ != State::Done && state_ != State::Broken) {
    switch (state_) {
      case State::Size:
        if (takeLine(bytes, at)) {
          sizeLineEnded();
          line_.clear();
        }
        break;
      case State::Data: {
        const qsizetype room = std::max<qsizetype>(limit - body.size(), 0);
        if (room == 0) return at;
        const qsizetype part = std::min({static_cast<qsizetype>(left_), bytes.size() - at, room});
        body += bytes.sliced(at, part);
        at += part;
        left_ -= part;
        if (left_ == 0) state_ = State::DataEnd;
        break;
      }
      case State::DataEnd:
        if (takeLine(bytes, at)) {
          state_ = trimmed(line_).isEmpty() ? State::Size : State::Broken;
          line_.clear();
        }
        break;
      case State::Trailer: {
        const qsizetype before = at;
        const bool ended = takeLine(bytes, at);
        trailerBytes_ += at - before;
        if (trailerBytes_ > kMaxTrailer) state_ = State::Broken;
        if (ended && state_ != State::Broken) {
          if (trimmed(line_).isEmpty()) state_ = State::Done;
          line_.clear();
        }
        break;
      }
      case State::Done:
      case State::Broken:
        break;
    }
  }
  return at;
}

}  // namespace varnotel
