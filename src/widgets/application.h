#pragma once

#include <QString>

class QLocale;

namespace widgets {

// The application title made from an executable's file name: the name
// without its folder, cut at its first full stop, the first character kept
// as it is and every later one in lower case ("MYTOOL.EXE" gives "Mytool",
// "chyslovyr" stays "chyslovyr").
QString TitleFromExecutable(const QString& path);

// The title of this process, from its executable. It is the caption of the
// message dialogs and error boxes.
QString ApplicationTitle();

// The decimal symbol of a locale: its one character, else ".".
char32_t DecimalSymbolOf(const QString& decimalPoint);
char32_t DecimalSymbolOf(const QLocale& locale);

// The decimal symbol of the user's locale as it is now: the one source for the
// window and every box. Qt reads the system locale again when it changes, so
// asking each time needs no notice of the change.
char32_t DecimalSymbol();

} // namespace widgets
