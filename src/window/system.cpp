// System of two linear equations a1·x + b1·y = c1, a2·x + b2·y = c2: Panel4.

#include "widgets/accessible.h"
#include "widgets/layout.h"
#include "window/Unit1.h"
#include "window/boxes.h"

#include <QPainter>
#include <QPainterPath>

using namespace widgets;

namespace {

// Draws one equation from its left end on the baseline: letters in the
// text face, each index digit smaller and lowered below the line.
void DrawEquation(QPainter& painter, QPointF at, const QString& equation) {
    const QFont text = painter.font();
    QFont index = text;
    index.setPixelSize(text.pixelSize() * 2 / 3);
    const qreal drop = text.pixelSize() / 4.0;
    for (const QChar character : equation) {
        const bool isIndex = character.isDigit();
        painter.setFont(isIndex ? index : text);
        painter.drawText(at + QPointF(0, isIndex ? drop : 0), QString(character));
        at.rx() += QFontMetricsF(painter.font()).horizontalAdvance(character);
    }
    painter.setFont(text);
}

// The picture of the system: 212 × 71 pixels, white, the two equations in
// black bold serif type, joined on the left by a curly brace that spans
// both. The control is smaller (209 × 65) and cuts off its right and lower
// edges, where the picture holds nothing but white.
constexpr QSize kSystemPictureSize(212, 71);

void PaintSystem(QPainter& painter) {
    painter.fillRect(QRect(QPoint(), kSystemPictureSize), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // The brace from y 4 to 60: two arms bending in from the right, meeting
    // in a point at the middle that faces away from the equations.
    const qreal arm = 12, tip = 4, right = 17, top = 4, bottom = 60, middle = (top + bottom) / 2;
    QPainterPath brace;
    brace.moveTo(right, top);
    brace.quadTo(arm, top, arm, top + 6);
    brace.lineTo(arm, middle - 6);
    brace.quadTo(arm, middle, tip, middle);
    brace.quadTo(arm, middle, arm, middle + 6);
    brace.lineTo(arm, bottom - 6);
    brace.quadTo(arm, bottom, right, bottom);
    painter.drawPath(brace);

    // The window's serif face, upright.
    QFont serif(QString::fromUtf8(kScriptFace));
    serif.setStyleHint(QFont::Serif);
    serif.setPixelSize(22);
    serif.setBold(true);
    painter.setFont(serif);
    DrawEquation(painter, {22, 26}, QStringLiteral("a1 x +b1 y = c1"));
    DrawEquation(painter, {22, 54}, QStringLiteral("a2 x +b2 y = c2"));
}

} // namespace

void TForm1::CreateSystemSection() {
    const Font small = Bold(19);
    // The heading's calligraphic face is replaced by the window's serif
    // face (see widgets/font.h), bold italic, which has Cyrillic.
    const Font heading = {21, kBold | kItalic, Face::Script};
    Build(*this, {
                     // field    name       parent    left top  w    h   text   font   tab  kind
                     {&Image1, "Image1", "Panel4", 216, 48, 209, 65},
                     {&Label30, "Label30", "Panel4", 112, 16, 436, 25,
                      "Системи лінійних  рівнянь   з  двома  змінними ", heading},
                     {&Label31, "Label31", "Panel4", 64, 120, 35, 24, "a1=", small},
                     {&Label32, "Label32", "Panel4", 64, 152, 35, 24, "a2=", small},
                     {&Label33, "Label33", "Panel4", 192, 152, 36, 24, "b2=", small},
                     {&Label34, "Label34", "Panel4", 336, 152, 35, 24, "c2=", small},
                     {&Label35, "Label35", "Panel4", 336, 120, 35, 24, "c1=", small},
                     {&Label36, "Label36", "Panel4", 192, 120, 36, 24, "b1=", small},
                     {&Label37, "Label37", "Panel4", 72, 200, 11, 37, "", Bold(32)},
                     {&Label38, "Label38", "Panel4", 56, 192, 7, 24, "", small},
                     {&Label39, "Label39", "Panel4", 56, 224, 7, 24, "", small},
                     // The tab order does not follow the grid: a1, b2, b1, c2, c1, a2.
                     {&Edit9, "Edit9", "Panel4", 112, 120, 33, 28, "", {}, 0},
                     {&Edit10, "Edit10", "Panel4", 232, 152, 33, 28, "", {}, 1},
                     {&Edit11, "Edit11", "Panel4", 232, 120, 33, 28, "", {}, 2},
                     {&Edit12, "Edit12", "Panel4", 376, 152, 33, 28, "", {}, 3},
                     {&Edit13, "Edit13", "Panel4", 376, 120, 33, 28, "", {}, 4},
                     {&Edit14, "Edit14", "Panel4", 112, 152, 33, 28, "", {}, 5},
                     {&BitBtn8, "BitBtn8", "Panel4", 128, 256, 137, 33, "Очистити", {}, 6, bkRetry},
                     {&BitBtn9, "BitBtn9", "Panel4", 344, 256, 137, 33, "Обчислити", {}, 7, bkYes},
                 });
    Image1->setPicture(kSystemPictureSize, PaintSystem);
    Describe({
        {Image1, "a1 x + b1 y = c1, a2 x + b2 y = c2"},
        {Edit9, Label31},
        {Edit11, Label36},
        {Edit13, Label35},
        {Edit14, Label32},
        {Edit10, Label33},
        {Edit12, Label34},
        // The results.
        {Label37, "Відповідь"},
        {Label38, "Значення x"},
        {Label39, "Значення y"},
    });
    MarkAnswer({Label37, Label38, Label39});
    // The heading and the picture of the system say what to type.
    DescribeByCaptions(Panel4, {Label30, Image1});
    OnClick(BitBtn8, &TForm1::BitBtn8Click);
    OnClick(BitBtn9, &TForm1::BitBtn9Click);
}

void TForm1::BitBtn8Click() {
    sections::Clear(Edit9, Edit10, Edit11, Edit12, Edit13, Edit14, Label37, Label38, Label39);
    ClearWorking(kSystem);
}

// Reads the first equation, then the second (a, b, c each), and solves before
// it writes anything. A verdict empties the solution lines and a solution
// empties the verdict, so two answers never lie over each other.
void TForm1::BitBtn9Click() {
    sections::Compute(core::Task::System, {Edit9, Edit11, Edit13, Edit14, Edit10, Edit12},
                      decimalSymbol(), NewWorking(kSystem), Label37, Label38, Label39);
}
