#include "ui/widgets/message_box.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <optional>

#include "ui/widgets/artwork.hpp"

namespace varnotel {
namespace {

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
  if (const std::optional<Artwork> art = kindArtwork(kind)) {
    const qreal ratio = parent != nullptr ? parent->devicePixelRatioF() : qApp->devicePixelRatio();
    setIconPixmap(artworkPixmap(*art, artworkSize(*art), ratio));
  }
}

void ProgramMessageBox::addOkButton() {
  QPushButton* ok = addButton(QCoreApplication::translate("MessageBox", "OK"), QMessageBox::AcceptRole);
  setDefaultButton(ok);
  setEscapeButton(ok);
}

QAbstractButton* ProgramMessageBox::addYesNoButtons() {
  QPushButton* yes = addButton(QCoreApplication::translate("MessageBox", "&Oui"), QMessageBox::YesRole);
  QPushButton* no = addButton(QCoreApplication::translate("MessageBox", "&Non"), QMessageBox::NoRole);
  setDefaultButton(no);
  setEscapeButton(no);
  return yes;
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
