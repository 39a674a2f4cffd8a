// SPDX-License-Identifier: GPL-3.0-or-later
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

// Makes Qt's own texts (the file dialog, the boxes' right-click menu, the
// standard buttons) Ukrainian whatever the locale, as the rest of the
// program is: loads Qt's Ukrainian translation (qtbase_uk.qm, from Debian's
// qt6-translations-l10n) into the application once. False when it cannot be
// found; Qt then speaks English. Call it before the first window is made, so
// that no window has to be translated again.
bool InstallQtTranslation();

} // namespace widgets
