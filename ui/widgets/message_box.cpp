#include "ui/widgets/message_box.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <optional>

#include "ui/text_contexts.hpp"
#include "ui/widgets/artwork.hpp"

namespace varnotel {
namespace {

// A box beside its window is not modal: the window goes on taking keys while it is open.
bool isBeside(const QWidget& box) { return box.isVisible() && box.windowModality() == Qt::NonModal; }

std::optional<Artwork> kindArtwork(QMessageBox::Icon kind) {
  switch (kind) {
    case QMessageBox::Information:
      return Artwork::MessageInformation;
    case QMessageBox::Warning:
    case QMessageBox::Critical:
      return Artwork::MessageWarning;
    case QMessageBox::Question:
      return Artwork::MessageQuestion;
    case QMessageBox::NoIcon:
      break;
  }
  return std::nullopt;
}

}  // namespace

ProgramMessageBox::ProgramMessageBox(QMessageBox::Icon kind, const QString& title, const QString& text,
                                     QWidget* parent)
    : QMessageBox(parent), kind_(kind) {
  setWindowTitle(title);
  // Only the main label is ever filled (no informative or detailed text, whose labels QMessageBox
  // leaves in automatic format), and it is plain text.
  setTextFormat(Qt::PlainText);
  setText(text);
  // A button closes the box without done(): it gives the keyboard back first as well.
  connect(this, &QMessageBox::buttonClicked, this, &ProgramMessageBox::giveKeyboardBack);
  if (const std::optional<Artwork> art = kindArtwork(kind)) {
    const qreal ratio = parent != nullptr ? parent->devicePixelRatioF() : qApp->devicePixelRatio();
    setIconPixmap(artworkPixmap(*art, artworkSize(*art), ratio));
  }
}

void ProgramMessageBox::addOkButton() {
  QPushButton* ok = addButton(MessageBoxText::tr("OK"), QMessageBox::AcceptRole);
  setDefaultButton(ok);
  setEscapeButton(ok);
}

QAbstractButton* ProgramMessageBox::addYesNoButtons() {
  QPushButton* yes = addButton(MessageBoxText::tr("&Oui"), QMessageBox::YesRole);
  QPushButton* no = addButton(MessageBoxText::tr("&Non"), QMessageBox::NoRole);
  setDefaultButton(no);
  setEscapeButton(no);
  return yes;
}

void ProgramMessageBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F6 && event->modifiers() == Qt::NoModifier && isBeside(*this) &&
      parentWidget() != nullptr) {
    parentWidget()->window()->activateWindow();
    return;
  }
  QMessageBox::keyPressEvent(event);
}

void ProgramMessageBox::done(int result) {
  giveKeyboardBack();
  QMessageBox::done(result);
}

// The window is asked for before the box goes: once the box is hidden the X server has already
// moved the keyboard elsewhere, and refuses a request dated before that.
void ProgramMessageBox::giveKeyboardBack() {
  if (isBeside(*this) && isActiveWindow() && parentWidget() != nullptr)
    parentWidget()->window()->activateWindow();
}

bool focusBesideMessage(QWidget* window) {
  const QList<ProgramMessageBox*> boxes =
      window->findChildren<ProgramMessageBox*>(Qt::FindDirectChildrenOnly);
  for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) {
    if (!isBeside(**box)) continue;
    (*box)->raise();
    (*box)->activateWindow();
    return true;
  }
  return false;
}

void showMessage(QWidget* parent, QMessageBox::Icon kind, const QString& title, const QString& text) {
  ProgramMessageBox box(kind, title, text, parent);
  box.addOkButton();
  box.exec();
}

bool askYesNo(QWidget* parent, const QString& title, const QString& question) {
  ProgramMessageBox box(QMessageBox::Question, title, question, parent);
  const QAbstractButton* yes = box.addYesNoButtons();
  box.exec();
  return box.clickedButton() == yes;
}

}  // namespace varnotel
