// The separator the program writes numbers with, for the locales' separators.
#include "ui/platform/decimal_separator.hpp"

#include <QTest>

#include "core/number_text.hpp"

class DecimalSeparatorTest : public QObject {
  Q_OBJECT

 private slots:
  // A separator the reader does not know would make 0.15 read back as 0 and every rate below
  // 1 give "########"; such locales write with "." instead.
  void everySeparatorReadsBack() {
    const struct {
      const char* name;
      std::string locale;
      std::string used;
    } cases[] = {
        {"point", ".", "."},
        {"comma", ",", ","},
        {"arabic decimal separator", "\u066B", "."},
        {"none", "", "."},
    };
    for (const auto& c : cases) {
      const std::string used = varnotel::usableDecimalSeparator(c.locale);
      QCOMPARE(used, c.used);
      QCOMPARE(varnotel::parseNumber(varnotel::numberText(0.15, used), used), 0.15);
    }
  }
};

QTEST_MAIN(DecimalSeparatorTest)
#include "decimal_separator_test.moc"
