// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The decimal symbol of the user's locale for the command line, which loads
// no Qt: the same symbol the window takes from QLocale::system().

#include <string_view>

namespace app {

// The decimal symbol Qt gives a locale named as POSIX names them
// ("uk_UA.UTF-8", "sr_Latn_RS", "de", "C"): the language, script and
// territory read as Qt reads them, their symbol from Qt's own locales
// (decimal_symbols.inc); "." for a name Qt makes nothing of.
char32_t DecimalSymbolOfLocaleName(std::string_view name);

// The decimal symbol of the user's locale: on Windows from the regional
// settings; elsewhere of the locale that LC_ALL, else LC_NUMERIC, else LANG
// names, the first of them that is set and not empty ("C" when none is).
char32_t SystemDecimalSymbol();

} // namespace app
