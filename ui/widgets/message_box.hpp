// The program's message box: its text always plain, its own picture and its own buttons.
#pragma once

#include <QMessageBox>
#include <QString>

class QKeyEvent;
class QWidget;

namespace varnotel {

// A QMessageBox that shows whatever text it is given as plain text (a document's code, a file
// name or an address holding HTML is shown as typed, never as a link), with the program's
// pre-rendered picture for its kind and buttons that carry the program's own texts and no style
// icon, so that showing it loads no image plugin.
class ProgramMessageBox : public QMessageBox {
  Q_OBJECT

 public:
  // `kind` is Information, Warning or Question; any other kind shows no picture. The box has no
  // button until one is added.
  ProgramMessageBox(QMessageBox::Icon kind, const QString& title, const QString& text, QWidget* parent);

  // The kind it was made with (QMessageBox::icon() says NoIcon, the picture being the program's).
  QMessageBox::Icon kind() const { return kind_; }

  // One button «OK», the default and the Escape answer.
  void addOkButton();
  // «Oui» and «Non», «Non» the default and the Escape answer; returns «Oui».
  QAbstractButton* addYesNoButtons();

  // A box shown beside its window that had the keyboard gives it back to that window as it closes.
  void done(int result) override;

 protected:
  // F6 in a box shown beside its window gives the keyboard back to that window, as F6 there
  // brings it to the box (focusBesideMessage).
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void giveKeyboardBack();

  QMessageBox::Icon kind_;
};

// Gives the keyboard to the newest message box shown beside `window` without taking it (the result
// of an update or an import, which Escape or Enter then closes); false when none is open.
bool focusBesideMessage(QWidget* window);

// Shows `text` in a modal box over `parent` with «OK»; `kind` is Information or Warning.
void showMessage(QWidget* parent, QMessageBox::Icon kind, const QString& title, const QString& text);

// Asks `question` with «Oui» and «Non»; true only when «Oui» was chosen (Escape or closing the box
// answers «Non»).
bool askYesNo(QWidget* parent, const QString& title, const QString& question);

}  // namespace varnotel
