#include "search/idle_exit.hpp"

#include <QCoreApplication>

namespace varnotel {

IdleExit::IdleExit(std::chrono::milliseconds idle, QObject* parent) : QObject(parent) {
  timer_.setSingleShot(true);
  timer_.setInterval(idle);
  connect(&timer_, &QTimer::timeout, this, &IdleExit::expired);
  timer_.start();
}

void IdleExit::touch() { timer_.start(); }

void IdleExit::begin() { ++pending_; }

void IdleExit::end() {
  --pending_;
  if (pending_ == 0 && !timer_.isActive()) QCoreApplication::quit();
}

void IdleExit::expired() {
  if (pending_ == 0) QCoreApplication::quit();
}

}  // namespace varnotel
