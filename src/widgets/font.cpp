#include "widgets/font.h"

#include <QPalette>
#include <QWidget>

namespace widgets {

QFont MakeFont(const Font& font) {
    QFont result(font.face == Face::Script ? kScriptFace : kSansFace);
    result.setStyleHint(font.face == Face::Script ? QFont::Serif : QFont::SansSerif);
    result.setStretch(kFaceStretch);
    result.setPixelSize(font.pixels);
    result.setBold((font.style & kBold) != 0);
    result.setItalic((font.style & kItalic) != 0);
    result.setUnderline((font.style & kUnderline) != 0);
    return result;
}

void ApplyFont(QWidget* widget, const Font& font) {
    if (font.inherited()) {
        return;
    }
    widget->setFont(MakeFont(font));
    if (font.colour == Colour::Red) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        widget->setPalette(palette);
    }
}

} // namespace widgets
