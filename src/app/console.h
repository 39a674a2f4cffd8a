// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program needs of the text console it may be started from, the
// same on every system to its callers: the arguments as UTF-8, standard
// input read as UTF-8, standard output and error that take UTF-8 bytes as
// they are.

#include <string>
#include <string_view>
#include <vector>

namespace app {

// The program's arguments as UTF-8, the program's own name first. On Windows
// they are read from the wide command line (main's own are in the ANSI code
// page, which has no Cyrillic in most regions); elsewhere they are main's.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// While alive, standard output and standard error write the program's UTF-8
// bytes as they are, and a console the program reads from takes UTF-8. On
// Windows: no carriage return is added before a line feed, so a redirected
// answer is byte for byte the one of every other system, and the console's
// output and input code pages are UTF-8 (each set back as it was when the
// object goes). Elsewhere it does nothing.
class Utf8Console {
  public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

  private:
    // 0: that code page of the console was not changed.
    unsigned previousOutputCodePage_ = 0;
    unsigned previousInputCodePage_ = 0;
};

// The text as Qt shows it after reading it as UTF-8: each byte that does not
// begin a well-formed character (an overlong form, a surrogate, past
// U+10FFFF, cut short) becomes U+FFFD, and a byte order mark at the start
// is dropped.
std::string AsShownUtf8(std::string_view text);

// All of standard input, as UTF-8 when it was typed. On Windows, text typed
// into a console is read from it as Unicode, whatever its code page, up to
// Ctrl+Z at the start of a line; a file or a pipe is read byte for byte, a
// Ctrl+Z and carriage returns kept, as everywhere else. Elsewhere: the bytes.
std::string ReadStandardInput();

} // namespace app
