// Windows: the program's arguments as UTF-8, read from the UTF-16 command line, not the ANSI argv.
#pragma once

#include <string>
#include <vector>

namespace varnotel {

// argv[1..argc) as UTF-8. Windows hands main() its arguments in the ANSI code page, which
// cannot hold every folder name ("Łódź" reaches argv as "Lódz" where it is Western European);
// the UTF-16 command line holds them whole. Arguments taken out of argv (Qt takes its own
// options such as -platform) stay out: each argument left in argv is matched with the next
// UTF-16 argument whose ANSI form it is, and is kept as it stands when none matches.
std::vector<std::string> utf8Arguments(int argc, char** argv);

}  // namespace varnotel
