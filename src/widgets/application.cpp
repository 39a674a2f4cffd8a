#include "widgets/application.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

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
    const QList<uint> characters = decimalPoint.toUcs4();
    return characters.size() == 1 ? char32_t{characters.front()} : U'.';
}

char32_t DecimalSymbolOf(const QLocale& locale) {
    return DecimalSymbolOf(locale.decimalPoint());
}

char32_t DecimalSymbol() {
    return DecimalSymbolOf(QLocale::system());
}

} // namespace widgets
