// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/auto_label.h"
#include "widgets/font.h"
#include "widgets/glyph_button.h"
#include "widgets/number_box.h"
#include "widgets/panel.h"
#include "widgets/picture_view.h"
#include "widgets/radio_group.h"
#include "widgets/tab_strip.h"

#include <initializer_list>
#include <span>
#include <variant>

namespace widgets {

class PixelWindow;

// Where a built control is stored: the address of the member for it.
// The member's type gives the kind of control.
using Control = std::variant<Panel**, AutoLabel**, NumberBox**, QPushButton**, GlyphButton**,
                             RadioGroup**, PictureView**, TabStrip**>;

// One control of a layout table. Positions and sizes are pixels relative to
// the parent's client area. `parent` names a control built before, or the
// window itself (its object name). A label ignores width and height: it sizes
// itself to its caption.
struct Row {
    Control control;
    const char* name;
    const char* parent;
    int left;
    int top;
    int width;
    int height;
    // The caption; for a radio group its caption, for a tab strip its tabs
    // separated by "\n"; an edit box's starting text.
    const char* text = "";
    Font font = {};    // Font{}: the parent's
    int tabOrder = -1; // place in the parent's tab order; -1: no Tab stop
    ButtonKind kind = ButtonKind::Plain;
    const char* hint = nullptr;  // shown when the mouse rests on the control
    const char* items = nullptr; // a radio group's items, separated by "\n"
};

// Builds the controls of a table in its order (which is their creation
// order), stores each in its member and names it. Controls start visible
// within their parent; hide panels that start hidden afterwards. Labels and
// images lie beneath their parent's other controls. The rows may be written
// out in the call, or made by a loop over a table of what sets several
// alike groups of controls apart.
void Build(PixelWindow& window, std::span<const Row> rows);
inline void Build(PixelWindow& window, std::initializer_list<Row> rows) {
    Build(window, std::span<const Row>(rows.begin(), rows.size()));
}

} // namespace widgets
