// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/application.h"

#include "core/numbers/decimal_symbol.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace widgets {

QString TitleFromExecutable(const QString& path) {
    QString name = QFileInfo(path).fileName();
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) {
        name.truncate(dot);
    }
    if (name.isEmpty()) {
        return name;
    }
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() {
    return TitleFromExecutable(QCoreApplication::applicationFilePath());
}

char32_t DecimalSymbolOf(const QString& decimalPoint) {
    return core::DecimalSymbolOf(decimalPoint.toStdString());
}

char32_t DecimalSymbolOf(const QLocale& locale) {
    return DecimalSymbolOf(locale.decimalPoint());
}

char32_t DecimalSymbol() {
    return DecimalSymbolOf(QLocale::system());
}

bool InstallQtTranslation() {
    static QTranslator* installed = nullptr;
    if (installed != nullptr) {
        return true;
    }
    // Owned by the application, which outlives every window.
    auto* translator = new QTranslator(QCoreApplication::instance());
    // The file is mapped, not read, and only the texts asked for are looked
    // up: a fraction of a millisecond at start-up.
    if (!translator->load(QStringLiteral("qtbase_uk"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}

} // namespace widgets
