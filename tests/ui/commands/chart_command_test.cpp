// The chart command on a real window: the menu entry of a row, greyed for a name the history does
// not hold, and one chart window per currency, raised when asked again.
#include <QAction>
#include <QMenu>

#include "tests/support/rates_window.hpp"
#include "ui/commands/history_commands.hpp"

namespace varnotel {

class ChartCommandTest : public RatesWindowTest {
  Q_OBJECT

  HistoryCommands& history() { return *window_->findChild<HistoryCommands*>(); }

  static QList<QWidget*> charts() {
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() == QStringLiteral("chartWindow") && widget->isVisible()) found << widget;
    }
    return found;
  }

 private slots:
  void initTestCase() { QCoreApplication::addLibraryPath(QStringLiteral(VARNOTEL_MODULE_DIR)); }
  void init() { setUp(); }
  void cleanup() { tearDown(); }

  void theEntryFollowsTheRow() {
    start(kTable);  // GBP, chf, FRF, XYZ
    QMenu menu;
    QCOMPARE(history().chartEntry(menu, 0), nullptr);
    QCOMPARE(history().chartEntry(menu, 5), nullptr);
    QAction* gbp = history().chartEntry(menu, 1);
    QVERIFY(gbp != nullptr);
    QCOMPARE(gbp->text(), QString::fromUtf8("&Historique de GBP\u2026"));
    QVERIFY(gbp->isEnabled());
    QVERIFY(history().chartEntry(menu, 2)->isEnabled());   // " chf " as CHF
    QVERIFY(history().chartEntry(menu, 3)->isEnabled());   // FRF: its fixed rate
    QVERIFY(!history().chartEntry(menu, 4)->isEnabled());  // XYZ: no history
    // A name from the file shows as typed: its "&" is no access key.
    QCOMPARE(QKeySequence::mnemonic(chartEntryText(QStringLiteral("R&D"))),
             QKeySequence(Qt::ALT | Qt::Key_H));
  }

  void oneWindowPerCurrency() {
    start(kTable);
    history().showChart(1);
    QTRY_COMPARE(charts().size(), 1);
    history().showChart(1);
    QCOMPARE(charts().size(), 1);
    history().showChart(2);
    QTRY_COMPARE(charts().size(), 2);
    QVERIFY(messages_->texts.isEmpty());
    window_.reset();
    QTRY_COMPARE(charts().size(), 0);
  }
};

}  // namespace varnotel

QTEST_MAIN(varnotel::ChartCommandTest)
#include "chart_command_test.moc"
