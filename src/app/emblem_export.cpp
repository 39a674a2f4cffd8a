// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's emblem as the icons a desktop installs: one PNG per
// size and a scalable SVG, all drawn by the code that draws the window icon.
//   emblem_export <folder> <icon name> <size>...
// gives <folder>/<size>/<icon name>.png and <folder>/scalable/<icon name>.svg;
//   emblem_export --ico <file.ico> <size>...
// gives the Windows icon of the executable and its Start menu entry: one
// file holding the emblem at each size (up to 256), each image a PNG;
//   emblem_export --bmp <file.bmp> <width> <height> <emblem size>
// gives a picture of the installer's pages: the emblem at its centre on
// white, as a 24-bit BMP, which is what NSIS shows.

#include "window/icon.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <QtEndian>
#include <cstdio>
#include <vector>

namespace {

void Append16(QByteArray& bytes, quint16 value) {
    const quint16 little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

void Append32(QByteArray& bytes, quint32 value) {
    const quint32 little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// An icon file: its header, one 16-byte entry per image (a side of 256 is
// written as 0), then the PNG images one after the other.
int WriteIco(const QString& path, const QStringList& sizes) {
    std::vector<QByteArray> images;
    std::vector<int> sides;
    for (const QString& text : sizes) {
        bool isNumber = false;
        const int size = text.toInt(&isNumber);
        if (!isNumber || size <= 0 || size > 256) {
            std::fprintf(stderr, "emblem_export: not an icon size: %s\n", qPrintable(text));
            return 2;
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!window::EmblemImage(size).save(&buffer, "PNG")) {
            return 1;
        }
        images.push_back(png);
        sides.push_back(size);
    }
    QByteArray ico;
    Append16(ico, 0); // reserved
    Append16(ico, 1); // an icon, not a cursor
    Append16(ico, static_cast<quint16>(images.size()));
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (std::size_t k = 0; k < images.size(); ++k) {
        const char side = static_cast<char>(sides[k] == 256 ? 0 : sides[k]);
        ico.append(side).append(side);
        ico.append('\0').append('\0'); // no palette, reserved
        Append16(ico, 1);              // colour planes
        Append16(ico, 32);             // bits per pixel
        Append32(ico, static_cast<quint32>(images[k].size()));
        Append32(ico, offset);
        offset += static_cast<quint32>(images[k].size());
    }
    for (const QByteArray& png : images) {
        ico.append(png);
    }
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
        file.write(ico) != ico.size() || !file.flush()) {
        std::fprintf(stderr, "emblem_export: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

int WriteBitmap(const QString& path, const QStringList& numbers) {
    int values[3] = {};
    for (int k = 0; k < 3; ++k) {
        bool isNumber = false;
        values[k] = numbers[k].toInt(&isNumber);
        if (!isNumber || values[k] <= 0 || values[k] > 4096) {
            std::fprintf(stderr, "emblem_export: not a size: %s\n", qPrintable(numbers[k]));
            return 2;
        }
    }
    const int width = values[0], height = values[1], emblem = values[2];
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage((width - emblem) / 2, (height - emblem) / 2, window::EmblemImage(emblem));
    painter.end();
    if (!QDir().mkpath(QFileInfo(path).path()) || !picture.save(path, "BMP")) {
        std::fprintf(stderr, "emblem_export: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() >= 4 && arguments[1] == QLatin1String("--ico")) {
        return WriteIco(arguments[2], arguments.mid(3));
    }
    if (arguments.size() == 6 && arguments[1] == QLatin1String("--bmp")) {
        return WriteBitmap(arguments[2], arguments.mid(3));
    }
    if (arguments.size() < 4) {
        std::fprintf(stderr,
                     "usage: emblem_export <folder> <icon name> <size>...\n"
                     "       emblem_export --ico <file.ico> <size>...\n"
                     "       emblem_export --bmp <file.bmp> <width> <height> <emblem size>\n");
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
