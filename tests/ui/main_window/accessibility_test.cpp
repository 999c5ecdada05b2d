// Accessibility: every button, readout and field of the main window, of the configuration dialog
// and of the currency picker has a non-empty name as a screen reader gets it, and each readout
// names its currency.
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/currency_table.hpp"
#include "ui/configuration/configuration_dialog.hpp"
#include "ui/currency_picker/currency_picker.hpp"
#include "ui/currency_picker/currency_picker_command.hpp"
#include "ui/main_window/calculator_window.hpp"

using varnotel::CALC;

namespace {

// Two currencies in rows 1 and 2; the other rows are unused.
const QByteArray kSettings = " 11 \r\nFRF\r\n 2 \r\n 6.55957 \r\n 5 \r\nDEM\r\n 2 \r\n 1.95583 \r\n";

// The name a screen reader announces for the widget. On Linux Qt announces a list by its
// current text and gives its name through a relation, so a list's own name is read there.
QString spokenName(QWidget* widget) {
  if (qobject_cast<QComboBox*>(widget)) return widget->accessibleName().trimmed();
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// The controls a user acts on or reads: buttons, readouts, text fields, lists, and the palette's
// flag cells (labels named flag_N inside the dialog).
QList<QWidget*> controlsOf(QWidget* top, bool withFlagCells) {
  QList<QWidget*> controls;
  for (QAbstractButton* w : top->findChildren<QAbstractButton*>()) controls << w;
  for (QLineEdit* w : top->findChildren<QLineEdit*>()) {
    if (!qobject_cast<QComboBox*>(w->parentWidget())) controls << w;  // a list's own field is the list
  }
  for (QComboBox* w : top->findChildren<QComboBox*>()) controls << w;
  static const QRegularExpression readout(QStringLiteral("^readout_\\d+$"));
  static const QRegularExpression flagCell(QStringLiteral("^flag_\\d+$"));
  for (QLabel* w : top->findChildren<QLabel*>()) {
    if (readout.match(w->objectName()).hasMatch() ||
        (withFlagCells && flagCell.match(w->objectName()).hasMatch())) {
      controls << w;
    }
  }
  return controls;
}

// What the control shows, which is not a name: a readout's amount, a field's or a list's content.
QString shownValue(QWidget* w) {
  if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text().trimmed();
  if (auto* list = qobject_cast<QComboBox*>(w)) return list->currentText().trimmed();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text().trimmed();
  return {};
}

// The objectNames among `controls` that a screen reader announces without a name, or only by
// the value they show (a button's caption is its name).
QStringList unnamed(const QList<QWidget*>& controls) {
  QStringList names;
  for (QWidget* w : controls) {
    const QString name = spokenName(w);
    const bool button = qobject_cast<QAbstractButton*>(w) != nullptr;
    if (name.isEmpty() || (!button && name == shownValue(w))) {
      names << (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName());
    }
  }
  return names;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  CALC calc_;
  const varnotel::Clock clock_;
  std::unique_ptr<varnotel::Calculator> window_;

 private slots:
  void init() {
    QFile file(dir_.filePath("varnotel.cnf"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(kSettings);
    file.close();
    calc_ = CALC{};
    calc_.settingsPath = file.fileName().toStdString();
    window_ = std::make_unique<varnotel::Calculator>(calc_, clock_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() { window_.reset(); }

  void everyMainWindowControlHasAName() {
    const QList<QWidget*> controls = controlsOf(window_.get(), false);
    QVERIFY2(controls.size() >= 20 + 21, "the readouts and the keypad and tool buttons were not found");
    const QStringList missing = unnamed(controls);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no accessible name: ") + missing.join(u' ')));
  }

  // The Euro row and the used rows say which currency they show; rows differ from one another.
  void readoutsNameTheirCurrency() {
    const struct {
      int row;
      const char* currency;
    } cases[] = {{0, "Euro"}, {1, "FRF"}, {2, "DEM"}};
    for (const auto& c : cases) {
      auto* readout = window_->findChild<QLabel*>(QStringLiteral("readout_%1").arg(c.row));
      QVERIFY(readout);
      QVERIFY2(spokenName(readout).contains(QLatin1String(c.currency)),
               qPrintable(
                   QStringLiteral("readout_%1 is announced as \"%2\"").arg(c.row).arg(spokenName(readout))));
    }
  }

  void everyDialogControlHasAName() {
    calc_.configRow = 1;
    varnotel::Configuration dialog(calc_, window_.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QList<QWidget*> controls = controlsOf(&dialog, true);
    QVERIFY2(controls.size() >= 2 + 3 + varnotel::kPaletteSize,
             "the dialog's fields, buttons and flags were not found");
    const QStringList missing = unnamed(controls);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no accessible name: ") + missing.join(u' ')));
    // The fields carry no visible label: their tool tips say what to type, which screen readers
    // give as the description.
    for (const char* field : {"taux", "nom", "Nbdecimal"}) {
      auto* widget = dialog.findChild<QWidget*>(QLatin1String(field));
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
      QVERIFY2(!widget->toolTip().isEmpty() && face->text(QAccessible::Description) == widget->toolTip(),
               field);
    }
  }

  void everyPickerControlHasAName() {
    varnotel::CurrencyPicker picker(varnotel::pickerLines(varnotel::currencyCatalogue(std::nullopt)), ".",
                                    window_.get());
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    const QList<QWidget*> controls = controlsOf(&picker, false);
    QVERIFY2(controls.size() >= 1, "the search box was not found");
    const QStringList missing = unnamed(controls);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no accessible name: ") + missing.join(u' ')));
    QVERIFY(!spokenName(picker.findChild<QWidget*>(QStringLiteral("currencies"))).isEmpty());
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
