// SPDX-License-Identifier: GPL-3.0-or-later
// System of two linear equations a1·x + b1·y = c1, a2·x + b2·y = c2.

#include "window/system_section.h"

#include "widgets/accessible.h"
#include "widgets/layout.h"
#include "window/boxes.h"

#include <QPainter>
#include <QPainterPath>

using namespace widgets;

namespace window {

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

SystemSection::SystemSection(SectionHost& host, Panel* panel) : Section(host, panel) {
    const Font small = Bold(19);
    // The heading's calligraphic face is replaced by the window's serif
    // face (see widgets/font.h), bold italic, which has Cyrillic.
    const Font heading = {21, kBold | kItalic, Face::Script};
    // clang-format off
    Build(this->window(), {
        // member   name       parent    left top  w    h   text   font   tab  kind
        {&picture, "picture", "system", 216, 48, 209, 65},
        {&titleLabel, "titleLabel", "system", 112, 16, 436, 25, "Системи лінійних  рівнянь   з  двома  змінними ", heading},
        {&a1Caption, "a1Caption", "system", 64, 120, 35, 24, "a1=", small},
        {&a2Caption, "a2Caption", "system", 64, 152, 35, 24, "a2=", small},
        {&b2Caption, "b2Caption", "system", 192, 152, 36, 24, "b2=", small},
        {&c2Caption, "c2Caption", "system", 336, 152, 35, 24, "c2=", small},
        {&c1Caption, "c1Caption", "system", 336, 120, 35, 24, "c1=", small},
        {&b1Caption, "b1Caption", "system", 192, 120, 36, 24, "b1=", small},
        {&verdictLine, "verdictLine", "system", 72, 200, 11, 37, "", Bold(32)},
        {&xLine, "xLine", "system", 56, 192, 7, 24, "", small},
        {&yLine, "yLine", "system", 56, 224, 7, 24, "", small},
        // Tab follows the equations: a1, b1, c1, a2, b2, c2, then Обчислити
        // and Очистити.
        {&a1Box, "a1Box", "system", 112, 120, 33, 28, "", {}, 0},
        {&b2Box, "b2Box", "system", 232, 152, 33, 28, "", {}, 4},
        {&b1Box, "b1Box", "system", 232, 120, 33, 28, "", {}, 1},
        {&c2Box, "c2Box", "system", 376, 152, 33, 28, "", {}, 5},
        {&c1Box, "c1Box", "system", 376, 120, 33, 28, "", {}, 2},
        {&a2Box, "a2Box", "system", 112, 152, 33, 28, "", {}, 3},
        {&clearButton, "clearButton", "system", 128, 256, 137, 33, "Очистити", {}, 7, ButtonKind::Retry},
        {&solveButton, "solveButton", "system", 344, 256, 137, 33, "Обчислити", {}, 6, ButtonKind::Default},
    });
    // clang-format on
    picture->setPicture(kSystemPictureSize, PaintSystem);
    Describe({
        {picture, "a1 x + b1 y = c1, a2 x + b2 y = c2"},
        {a1Box, a1Caption},
        {b1Box, b1Caption},
        {c1Box, c1Caption},
        {a2Box, a2Caption},
        {b2Box, b2Caption},
        {c2Box, c2Caption},
        // The results.
        {verdictLine, "Відповідь"},
        {xLine, "Значення x"},
        {yLine, "Значення y"},
    });
    MarkAnswer({verdictLine, xLine, yLine});
    // The heading and the picture of the system say what to type.
    DescribeByCaptions(panel, {titleLabel, picture});
    onClick(clearButton, [this] { clear(); });
    onClick(solveButton, [this] { solve(); });
}

void SystemSection::clear() {
    sections::Clear(a1Box, b2Box, b1Box, c2Box, c1Box, a2Box, verdictLine, xLine, yLine);
    clearWorking();
}

// Reads the first equation, then the second (a, b, c each), and solves before
// it writes anything; a failure empties the three lines. A verdict empties the
// solution lines and a solution empties the verdict, so two answers never lie
// over each other.
void SystemSection::solve() {
    sections::Compute(core::Task::System, {a1Box, b1Box, c1Box, a2Box, b2Box, c2Box},
                      decimalSymbol(), newWorking(), verdictLine, xLine, yLine);
}

Section::TypedTask SystemSection::typedTask() const {
    return {{core::Task::System}, sections::Texts({a1Box, b1Box, c1Box, a2Box, b2Box, c2Box})};
}

std::vector<QLineEdit*> SystemSection::practiceBoxes(core::Task task) {
    if (task != core::Task::System) {
        return {};
    }
    clear();
    return {a1Box, b1Box, c1Box, a2Box, b2Box, c2Box};
}

} // namespace window
