// The help window: the program's one page of help, in the interface language, shown on F1.
#pragma once

#include <QStringList>
#include <QWidget>

class QTextBrowser;

namespace varnotel {

// A window of its own beside the main window (not modal, closed with it or with Escape) that
// shows one help page from the resources in a text browser.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* mainWindow);

  // Shows the first of `pages` (resource paths) that the resources hold; when none is there, a
  // sentence saying so, never an empty window.
  void showPage(const QStringList& pages);

  QTextBrowser* browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
};

// The help pages to try, in order: the one the interface language names, then the French one.
QStringList helpPages();

// Shows the main window's help window, made on first use, and brings it to the front.
void showHelp(QWidget* mainWindow);

}  // namespace varnotel
