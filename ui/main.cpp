// Start-up: the settings path from the command line, then the main window, centred.
#include <QApplication>
#include <string>

#include "core/currency_table.hpp"
#include "core/settings_file.hpp"
#include "ui/calculator_window.hpp"
#include "ui/fonts.hpp"
#include "ui/platform/decimal_separator.hpp"
#include "ui/platform/module_loader.hpp"
#include "ui/translation.hpp"
#include "ui/widget_helpers.hpp"

namespace {

// The arguments Qt left (it takes its own options such as -platform), joined by single blanks
// as the user wrote them.
std::string commandLineText(int argc, char** argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The desktop matches the window to its launcher entry by these: the class of the X11 WM_CLASS
  // (the desktop entry's StartupWMClass) and the Wayland app id (the desktop entry's name).
  QCoreApplication::setApplicationName(QStringLiteral("Varnotel"));
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.varnotel.Varnotel"));
  varnotel::installFontSubstitutions();
  varnotel::addInstalledModuleFolder();
  // French source texts, or the translation the desktop's language asks for; Qt's own dialogs
  // (printing, message buttons) follow the same choice.
  varnotel::installTranslations(app, varnotel::interfaceLanguage());

  varnotel::CALC calc;
  calc.decimalSeparator = varnotel::userDecimalSeparator();
  calc.settingsPath = varnotel::settingsPathFrom(commandLineText(argc, argv));

  varnotel::Calculator window(calc);
  varnotel::centreOnScreen(window);
  window.show();
  return app.exec();
}
