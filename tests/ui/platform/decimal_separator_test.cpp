// The separator the program writes numbers with, for the locales' separators.
#include "ui/platform/decimal_separator.hpp"

#include <QTest>

#include "core/number_text.hpp"

class DecimalSeparatorTest : public QObject {
  Q_OBJECT

 private slots:
  // A separator the reader does not know would make 0.15 read back as 0 and every rate below
  // 1 give "########"; such locales write with "." instead.
  void everySeparatorReadsBack_data() {
    QTest::addColumn<QByteArray>("locale");  // the locale's separator, UTF-8
    QTest::addColumn<QByteArray>("used");
    QTest::newRow("point") << QByteArray(".") << QByteArray(".");
    QTest::newRow("comma") << QByteArray(",") << QByteArray(",");
    QTest::newRow("arabic decimal separator") << QByteArray("٫") << QByteArray(".");
    QTest::newRow("none") << QByteArray() << QByteArray(".");
  }

  void everySeparatorReadsBack() {
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, used);
    const std::string separator = varnotel::usableDecimalSeparator(locale.toStdString());
    QCOMPARE(separator, used.toStdString());
    QCOMPARE(varnotel::parseNumber(varnotel::numberText(0.15, separator), separator), 0.15);
  }
};

QTEST_MAIN(DecimalSeparatorTest)
#include "decimal_separator_test.moc"
