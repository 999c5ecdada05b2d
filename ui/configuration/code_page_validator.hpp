// Refuses, as it is typed or pasted, a character that one line of the settings file cannot hold.
#pragma once

#include <QValidator>

namespace varnotel {

// Accepts a text only when every character has a Windows-1252 byte and none is a line break
// (a CR or LF inside a name or a rate would split its record and shift every record after it).
class CodePageValidator : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;

  State validate(QString& input, int& position) const override;
};

}  // namespace varnotel
