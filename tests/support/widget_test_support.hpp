// Widget test helpers: a file's bytes read and written, and the message boxes a test makes appear.
#pragma once

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ui/widgets/message_box.hpp"

namespace varnotel {

inline QByteArray readBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// Closes every message box that appears and remembers it, so that no test hangs on one. A box
// is remembered as it is shown, so a window that shows one without waiting for it (a result
// that leaves the keyboard to the main window) is seen at once too.
class MessageCatcher : public QObject {
 public:
  MessageCatcher() {
    qApp->installEventFilter(this);
    connect(&timer_, &QTimer::timeout, this, [this] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->isVisible()) catchBox(box);
      }
    });
    timer_.start(20);
  }
  QStringList titles;
  QStringList texts;
  QList<QMessageBox::Icon> icons;
  std::function<void(const QMessageBox&)> inspect;  // called with each box before it is closed

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        QTimer::singleShot(0, box, [this, box] { catchBox(box); });
        remember(box);
      }
    }
    return false;
  }

 private:
  void remember(QMessageBox* box) {
    if (box->property("caught").toBool()) return;
    box->setProperty("caught", true);
    titles << box->windowTitle();
    texts << box->text();
    auto* own = qobject_cast<ProgramMessageBox*>(box);
    icons << (own != nullptr ? own->kind() : box->icon());
  }
  void catchBox(QMessageBox* box) {
    remember(box);
    if (!box->isVisible()) return;
    if (inspect) inspect(*box);
    box->done(QMessageBox::Ok);
  }

  QTimer timer_;
};

}  // namespace varnotel
