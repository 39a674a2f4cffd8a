// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/font.h"

#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

namespace widgets {

#ifdef _WIN32
namespace {

// Whether Windows has the face, asked once a face: the list of fonts does
// not change while the window is built.
bool Installed(const char* face) {
    return QFontDatabase::hasFamily(QString::fromLatin1(face));
}

} // namespace
#endif

QFont MakeFont(const Font& font) {
    const bool script = font.face == Face::Script;
    const char* face = script ? kScriptFace : kSansFace;
    int stretch = kFaceStretch;
#ifdef _WIN32
    // Both faces are looked up at the first call and the answers kept for later calls; a fallback
    // is looked up only when its face is missing.
    static const bool hasSans = Installed(kSansFace);
    static const bool hasScript = Installed(kScriptFace);
    // The fallback must be installed too. If neither face is there, the preferred name stays with
    // its stretch of 100, and Qt picks a substitute by the style hint set below.
    if (!(script ? hasScript : hasSans) && Installed(script ? kScriptFallback : kSansFallback)) {
        face = script ? kScriptFallback : kSansFallback;
        stretch = kFallbackStretch;
    }
#endif
    QFont result(face);
    result.setStyleHint(script ? QFont::Serif : QFont::SansSerif);
    result.setStretch(stretch);
    result.setPixelSize(font.pixels);
    result.setBold((font.style & kBold) != 0);
    result.setItalic((font.style & kItalic) != 0);
    result.setUnderline((font.style & kUnderline) != 0);
    return result;
}

void ApplyFont(QWidget* widget, const Font& font) {
    // A height of 0 is no valid pixel size, and setting any font here would stop the widget from
    // following its parent's.
    if (font.inherited()) {
        return;
    }
    widget->setFont(MakeFont(font));
    if (font.colour == Colour::Red) {
        QPalette palette = widget->palette();
        // This overload sets the role for all colour groups, so the text is red when disabled too.
        palette.setColor(QPalette::WindowText, Qt::red);
        widget->setPalette(palette);
    }
}

} // namespace widgets
