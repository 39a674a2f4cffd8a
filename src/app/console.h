#pragma once

// What the program needs of the text console it may be started from, the
// same on every system to its callers: the arguments as UTF-8, standard
// output and error that take UTF-8 bytes as they are.

#include <string>
#include <string_view>
#include <vector>

namespace app {

// The program's arguments as UTF-8, the program's own name first. On Windows
// they are read from the wide command line (main's own are in the ANSI code
// page, which has no Cyrillic in most regions); elsewhere they are main's.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// While alive, standard output and standard error write the program's UTF-8
// bytes as they are. On Windows: no carriage return is added before a line
// feed, so a redirected answer is byte for byte the one of every other
// system, and a console shows UTF-8 (its output code page is set back as it
// was when the object goes). Elsewhere it does nothing.
class Utf8Output {
  public:
    Utf8Output();
    ~Utf8Output();
    Utf8Output(const Utf8Output&) = delete;
    Utf8Output& operator=(const Utf8Output&) = delete;

  private:
    unsigned previousCodePage_ = 0; // 0: the console's code page was not changed
};

// The text as Qt shows it after reading it as UTF-8: each byte that does not
// begin a well-formed character (an overlong form, a surrogate, past
// U+10FFFF, cut short) becomes U+FFFD, and a byte order mark at the start
// is dropped.
std::string AsShownUtf8(std::string_view text);

} // namespace app
