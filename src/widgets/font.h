// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

class QWidget;

namespace widgets {

#ifdef _WIN32
// On Windows, the faces the window is laid out for. They are named here and
// nowhere else.
//  - kSansFace: Microsoft Sans Serif, the outline version of MS Sans Serif
//    that every Windows has, with the same widths and with Cyrillic; unlike
//    the bitmap MS Sans Serif it scales on a high-DPI screen.
//  - kScriptFace: Monotype Corsiva, the calligraphic face of a heading, where
//    it is installed (it comes with Microsoft Office); else Qt's serif face.
inline constexpr const char* kSansFace = "Microsoft Sans Serif";
inline constexpr const char* kScriptFace = "Monotype Corsiva";
// Drawn as they come.
inline constexpr int kFaceStretch = 100;
// Where a face is missing (Wine lists the fonts of the system it runs on),
// the Linux build's substitute, narrowed as there (MakeFont).
inline constexpr const char* kSansFallback = "Liberation Sans";
inline constexpr const char* kScriptFallback = "Liberation Serif";
inline constexpr int kFallbackStretch = 92;
#else
// The faces the window is laid out for are not on Linux; these are the
// substitutes. They are named here and nowhere else.
//  - kSansFace stands in for the window's sans serif face: it has Cyrillic
//    and its widths keep every label clear of its neighbours.
//  - kScriptFace stands in for the calligraphic face of a heading.
inline constexpr const char* kSansFace = "Liberation Sans";
inline constexpr const char* kScriptFace = "Liberation Serif";
// Both are drawn 8 % narrower than they come: then every caption takes at
// most the width the layout gives it.
inline constexpr int kFaceStretch = 92;
#endif

enum class Face { Sans, Script };
enum class Colour { WindowText, Red };

enum Style : unsigned { kRegular = 0, kBold = 1, kItalic = 2, kUnderline = 4 };

// A control's font as the layout gives it: the character height in pixels,
// the style, the face and the colour. A Font with no height (Font{}) means
// "the parent's font".
struct Font {
    int pixels = 0;
    unsigned style = kRegular;
    Face face = Face::Sans;
    Colour colour = Colour::WindowText;

    constexpr bool inherited() const { return pixels == 0; }
};

constexpr Font Regular(int pixels) {
    return {pixels, kRegular};
}
constexpr Font Bold(int pixels) {
    return {pixels, kBold};
}
constexpr Font BoldUnderline(int pixels) {
    return {pixels, kBold | kUnderline};
}

// The QFont of a layout font (its colour aside).
QFont MakeFont(const Font& font);

// Gives the widget its own font and text colour; an inherited Font leaves
// both to the parent.
void ApplyFont(QWidget* widget, const Font& font);

} // namespace widgets
