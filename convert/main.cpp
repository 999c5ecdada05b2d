// varnotel-convert: an amount, or a file of dated amounts, converted with the program's rates and
// answered on standard output. It reads the user's table, its rates' origins and the ECB's history;
// it writes no file.
#include <QCoreApplication>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "convert/answer_csv.hpp"
#include "convert/bulk_conversion.hpp"
#include "convert/conversion_answer.hpp"
#include "convert/convert_options.hpp"
#include "convert/rate_book.hpp"
#include "convert/settings_folder.hpp"
#include "convert/shipped_history.hpp"
#include "convert/text/answer_text.hpp"
#include "convert/text/bulk_text.hpp"
#include "convert/text/usage_text.hpp"
#include "core/settings_file.hpp"
#include "rates/history_store.hpp"
#include "rates/update/settings_folder.hpp"
#include "ui/text_contexts.hpp"
#include "ui/translation.hpp"

namespace {

using namespace varnotel;

constexpr int kConverted = 0;
constexpr int kNotConverted = 1;
constexpr int kUsageError = 2;

void write(std::FILE* stream, std::string_view bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stream); }

void write(std::FILE* stream, const QString& text) { write(stream, text.toUtf8().toStdString()); }

// A failed write of the answer (a full disk) fails the run: a script must not take a cut answer.
int finished(int status) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) return kNotConverted;
  return status;
}

int convertOne(RateBook& book, const ConvertOptions& options) {
  ConversionRequest request;
  request.amount = options.words[0];
  request.currency = options.words[1];
  request.targets.assign(options.words.begin() + 2, options.words.end());
  request.day = options.day;
  const ConversionAnswer answer = varnotel::answer(book, request);
  if (answer.error != AnswerError::None) {
    write(stderr,
          QStringLiteral("varnotel-convert: ") + answerErrorText(answer, options.day) + QLatin1Char('\n'));
    // Words that are no amount are a command line out of order («GBP 250»): its usage is wrong.
    if (answer.error != AnswerError::NotAnAmount) return kNotConverted;
    write(stderr, convertHelpHint());
    return kUsageError;
  }
  for (const std::string& unrated : answer.unrated) {
    write(stderr,
          QStringLiteral("varnotel-convert: ") + unratedText(unrated, *options.day) + QLatin1Char('\n'));
  }
  if (options.csv) {
    write(stdout, answerCsv(answer));
  } else {
    write(stdout, answerLines(answer));
  }
  return finished(kConverted);
}

int convertFile(RateBook& book, const ConvertOptions& options) {
  std::FILE* file = std::fopen(options.file.c_str(), "rb");
  if (file == nullptr) {
    write(
        stderr,
        QStringLiteral("varnotel-convert: ") +
            ConvertText::tr("« %1 » ne peut pas être lu.").arg(QString::fromLocal8Bit(options.file.c_str())) +
            QLatin1Char('\n'));
    return kNotConverted;
  }
  BulkConversion conversion(
      book, options.rule, options.csv, [](std::string_view bytes) { write(stdout, bytes); },
      [](const BulkLineFailure& failure) {
        write(stderr, QStringLiteral("varnotel-convert: ") + bulkFailureText(failure) + QLatin1Char('\n'));
      });
  const bool read = feedStream(file, conversion);
  std::fclose(file);
  const BulkCounts counts = conversion.finish();
  if (!read) {
    write(stderr, QStringLiteral("varnotel-convert: ") +
                      ConvertText::tr("La lecture de « %1 » a échoué.")
                          .arg(QString::fromLocal8Bit(options.file.c_str())) +
                      QLatin1Char('\n'));
    return kNotConverted;
  }
  return finished(counts.failed == 0 ? kConverted : kNotConverted);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  installTranslations(app, interfaceLanguage());

  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const OptionsRead read = readOptions(arguments);
  if (read.error != UsageError::None) {
    write(stderr, usageErrorText(read));
    return kUsageError;
  }
  const ConvertOptions& options = read.options;
  switch (options.action) {
    case ConvertAction::Help:
      write(stdout, convertUsageText());
      return finished(kConverted);
    case ConvertAction::Version:
      write(stdout, convertVersionText());
      return finished(kConverted);
    case ConvertAction::Convert:
    case ConvertAction::File:
      break;
  }

  const std::optional<std::string> folder =
      options.settingsFolder ? options.settingsFolder : userSettingsFolder();
  if (!folder) {
    write(stderr, QStringLiteral("varnotel-convert: ") +
                      ConvertText::tr("HOME n’est pas défini : nommez le dossier du tableau avec "
                                      "--settings DOSSIER/.") +
                      QLatin1Char('\n'));
    return kUsageError;
  }
  const SettingsFolder files(settingsPathFrom(*folder));
  const int today = systemToday();
  const std::string programFolder = QCoreApplication::applicationDirPath().toStdString() + "/";
  HistoryStore history(shippedHistoryFile(programFolder, VARNOTEL_INSTALLED_DATA_FOLDER), files.history,
                       files.lock);
  RateBook book =
      readRateBook(files, [&history, today]() -> const RateHistory& { return history.history(today); });
  return options.action == ConvertAction::File ? convertFile(book, options) : convertOne(book, options);
}
