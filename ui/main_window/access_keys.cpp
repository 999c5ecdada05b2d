#include "ui/main_window/access_keys.hpp"

#include <QAbstractButton>
#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QShortcutEvent>
#include <QTimer>

namespace varnotel {

namespace {

constexpr int kPressedLookMs = 100;  // as long as the toolkit shows an access key's press

// Watches one button for its access key. A button receives shortcut events only for the
// access key of its caption.
class ImmediateAccessKey : public QObject {
 public:
  explicit ImmediateAccessKey(QAbstractButton* button) : QObject(button), button_(button) {
    release_.setSingleShot(true);
    release_.setInterval(kPressedLookMs);
    connect(&release_, &QTimer::timeout, button_, [this] { button_->setDown(false); });
    button->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // An access key that several buttons share only moves the focus among them, as the toolkit does.
    if (watched != button_ || event->type() != QEvent::Shortcut ||
        static_cast<QShortcutEvent*>(event)->isAmbiguous())
      return QObject::eventFilter(watched, event);
    const QPointer<QAbstractButton> guard(button_);
    button_->click();
    if (guard && button_->isEnabled()) {
      button_->setDown(true);
      release_.start();
    }
    return true;
  }

 private:
  QAbstractButton* button_;
  QTimer release_;
};

}  // namespace

void pressAccessKeysAtOnce(QWidget* window) {
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!QKeySequence::mnemonic(button->text()).isEmpty()) new ImmediateAccessKey(button);
  }
}

}  // namespace varnotel
