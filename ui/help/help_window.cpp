#include "ui/help/help_window.hpp"

#include <QAction>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/text_contexts.hpp"
#include "ui/widgets/window_placement.hpp"

namespace varnotel {

namespace {

constexpr const char* kHelpFolder = ":/help/";
// The page's name is translated: each translation names the page in its own language.
constexpr const char* kFrenchPage = QT_TRANSLATE_NOOP("Help", "help_fr.html");

}  // namespace

HelpWindow::HelpWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(HelpText::tr("Aide de Varnotel"));
  browser_->setObjectName(QStringLiteral("helpText"));
  browser_->setOpenLinks(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(560, 620);

  auto* close = new QAction(this);
  close->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(close, &QAction::triggered, this, &QWidget::close);
  addAction(close);
}

void HelpWindow::showPage(const QStringList& pages) {
  for (const QString& page : pages) {
    QFile file(page);
    if (file.open(QIODevice::ReadOnly)) {
      browser_->setHtml(QString::fromUtf8(file.readAll()));
      return;
    }
  }
  browser_->setPlainText(
      HelpText::tr("L’aide n’a pas pu être trouvée : le programme a été installé sans sa page d’aide."));
}

QStringList helpPages() {
  return {QString::fromLatin1(kHelpFolder) + HelpText::tr(kFrenchPage),
          QString::fromLatin1(kHelpFolder) + QString::fromLatin1(kFrenchPage)};
}

void showHelp(QWidget* mainWindow) {
  auto* window = mainWindow->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (window == nullptr) {
    window = new HelpWindow(mainWindow);
    window->showPage(helpPages());
    placeOnScreenOf(*window, *mainWindow);
  }
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace varnotel
