// tr() for texts written outside a class of their own: one struct per translation context, so
// that `CalculatorText::tr("Copier")` looks the text up under "Calculator", the context lupdate
// files it under. A class with Q_OBJECT uses its own tr(), whose context is its qualified name
// ("varnotel::ChartWindow"); nothing defines a tr() of its own, which lupdate would file under the
// enclosing namespace instead.
#pragma once

#include <QCoreApplication>

namespace varnotel {

// The main window and everything it says: its controls, the context menu, the commands' messages.
struct CalculatorText {
  Q_DECLARE_TR_FUNCTIONS(Calculator)
};
// The currency dialog and the failures of saving the table.
struct ConfigurationText {
  Q_DECLARE_TR_FUNCTIONS(Configuration)
};
// What the command line's text is told.
struct CommandLineText {
  Q_DECLARE_TR_FUNCTIONS(CommandLine)
};
// The help window and the name of its page in each language.
struct HelpText {
  Q_DECLARE_TR_FUNCTIONS(Help)
};
// The flags' countries, by which the palette and the rows name them.
struct FlagsText {
  Q_DECLARE_TR_FUNCTIONS(Flags)
};
// The buttons of the program's message boxes.
struct MessageBoxText {
  Q_DECLARE_TR_FUNCTIONS(MessageBox)
};
// The converter outside the window and the desktop's searches.
struct ConvertText {
  Q_DECLARE_TR_FUNCTIONS(Convert)
};

}  // namespace varnotel
