// Start-up: the settings path from the command line, then the main window, centred.
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

#include "core/currency_table.hpp"
#include "core/settings_file.hpp"
#include "modules/module_loader.hpp"
#include "ui/command_line.hpp"
#include "ui/main_window/calculator_window.hpp"
#include "ui/platform/decimal_separator.hpp"
#include "ui/platform/font_configuration.hpp"
#include "ui/services/clock.hpp"
#include "ui/services/window_service.hpp"
#include "ui/translation.hpp"
#include "ui/widgets/fonts.hpp"
#include "ui/widgets/widget_helpers.hpp"

namespace {

// Prints the usage or the version; a failed write (a full disk, a closed pipe) fails the program.
int answer(varnotel::CommandLineRequest request) {
  const QString text =
      request == varnotel::CommandLineRequest::Usage ? varnotel::usageText() : varnotel::versionText();
  std::fputs(text.toLocal8Bit().constData(), stdout);
  return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The usage and the version need no display, so they are answered before Qt opens one.
  if (const varnotel::CommandLineRequest request =
          varnotel::commandLineRequest(varnotel::commandLineText(argc, argv));
      request != varnotel::CommandLineRequest::Run) {
    QCoreApplication app(argc, argv);
    varnotel::installTranslations(app, varnotel::interfaceLanguage());
    return answer(request);
  }

  QApplication app(argc, argv);
  // The fonts' configuration is read on a second thread while the window is built.
  const varnotel::FontConfigurationReader fontConfiguration;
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
  // The arguments Qt left (it takes its own options such as -platform) name the settings file.
  calc.settingsPath = varnotel::settingsPathFrom(varnotel::commandLineText(argc, argv));

  // The one clock every date depends on.
  const varnotel::Clock clock;
  varnotel::Calculator window(calc, clock);
  varnotel::centreOnScreen(window);
  window.show();
  // The desktop's search reaches the window on the session bus, once it is shown.
  varnotel::WindowService service(calc, window);
  QTimer::singleShot(0, &service, &varnotel::WindowService::publish);
  return app.exec();
}
