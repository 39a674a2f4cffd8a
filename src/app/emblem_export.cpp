// Writes the program's emblem as the icons a desktop installs: one PNG per
// size and a scalable SVG, all drawn by the code that draws the window icon.
//   emblem_export <folder> <icon name> <size>...
// gives <folder>/<size>/<icon name>.png and <folder>/scalable/<icon name>.svg.

#include "window/icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: emblem_export <folder> <icon name> <size>...\n");
        return 2;
    }
    const QDir folder(arguments[1]);
    const QString name = arguments[2];

    for (qsizetype k = 3; k < arguments.size(); ++k) {
        bool isNumber = false;
        const int size = arguments[k].toInt(&isNumber);
        if (!isNumber || size <= 0) {
            std::fprintf(stderr, "emblem_export: not a size: %s\n", qPrintable(arguments[k]));
            return 2;
        }
        const QString png = folder.filePath(QString("%1/%2.png").arg(size).arg(name));
        if (!QDir().mkpath(QFileInfo(png).path()) || !window::EmblemImage(size).save(png, "PNG")) {
            std::fprintf(stderr, "emblem_export: cannot write %s\n", qPrintable(png));
            return 1;
        }
    }

    constexpr int kScalableSize = 128;
    const QString svg = folder.filePath(QString("scalable/%1.svg").arg(name));
    if (!QDir().mkpath(QFileInfo(svg).path())) {
        std::fprintf(stderr, "emblem_export: cannot write %s\n", qPrintable(svg));
        return 1;
    }
    QSvgGenerator generator;
    generator.setFileName(svg);
    generator.setSize(QSize(kScalableSize, kScalableSize));
    generator.setViewBox(QRect(0, 0, kScalableSize, kScalableSize));
    generator.setTitle(name);
    QPainter painter(&generator);
    window::PaintEmblem(painter, kScalableSize);
    return painter.end() ? 0 : 1;
}
