// The parts of an HTTP/1.1 answer the fetcher reads on its own connection: the head (status line
// and header fields) and a body in the chunked transfer coding.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>
#include <utility>

namespace varnotel {

// Just past the empty line that ends the head at the start of `bytes` (CR LF CR LF, or LF LF),
// looking from `from` on; nothing while the head has not all come.
std::optional<qsizetype> headEnd(QByteArrayView bytes, qsizetype from = 0);

struct HttpHead {
  int status = 0;
  QByteArray reason;
  // In the order they came, names in lower case, values without the blanks around them.
  QList<std::pair<QByteArray, QByteArray>> fields;

  // The value of the last field named `name` (lower case); empty without one.
  QByteArray field(QByteArrayView name) const;
};

// The status line ("HTTP/1.1 200 OK") and the fields of a head, its end included; nothing when
// it does not start with an HTTP/1 status line.
std::optional<HttpHead> parseHead(QByteArrayView head);

// A body in the chunked transfer coding, undone as its bytes come: each chunk's size in hex on
// a line of its own, its bytes, a line end; a chunk of size 0 and the trailer's lines end it.
class ChunkedBody {
 public:
  // Takes what it can of `bytes`, appending the body's own bytes to `body` until it holds
  // `limit`; returns how many bytes it took.
  qsizetype take(QByteArrayView bytes, QByteArray& body, qsizetype limit);

  bool done() const { return state_ == State::Done; }
  // A size line or a chunk's end that is not one, or a line beyond its bound.
  bool broken() const { return state_ == State::Broken; }

 private:
  enum class State { Size, Data, DataEnd, Trailer, Done, Broken };

  // A size or trailer line, bounded; true once it has ended.
  bool takeLine(QByteArrayView bytes, qsizetype& at);
  void sizeLineEnded();

  State state_ = State::Size;
  QByteArray line_;
  qint64 left_ = 0;  // bytes of the current chunk still to come
  qsizetype trailerBytes_ = 0;
};

}  // namespace varnotel
