// The search process's lifetime: it ends once it has been idle for a while, no call pending.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

namespace varnotel {

class IdleExit : public QObject {
  Q_OBJECT

 public:
  // Quits the application `idle` after the last call, once no call it made is still waiting.
  explicit IdleExit(std::chrono::milliseconds idle, QObject* parent = nullptr);

  // A call came in: the idle time starts again.
  void touch();
  // A call of its own goes out, or has its answer.
  void begin();
  void end();

 private:
  void expired();

  QTimer timer_;
  int pending_ = 0;
};

}  // namespace varnotel
