// The command line: the usage and version requests, and the text that names the settings file.
#pragma once

#include <QString>
#include <string>

namespace varnotel {

enum class CommandLineRequest { Run, Usage, Version };

// The arguments after the program's name, joined by single blanks as the user wrote them.
std::string commandLineText(int argc, char** argv);

// "--help" and "--version" are requests only as the whole command line; any other text,
// these words among others included, names the settings file.
CommandLineRequest commandLineRequest(const std::string& text);

// What the program prints for a request: the usage in French, or its name and version.
QString usageText();
QString versionText();

}  // namespace varnotel
