// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The system of two linear equations a1·x + b1·y = c1, a2·x + b2·y = c2.

#include "window/section.h"

namespace widgets {
class AutoLabel;
class GlyphButton;
class NumberBox;
class PictureView;
} // namespace widgets

namespace window {

// Its controls are plain pointers, and the constructor passes their addresses to Build in one
// table before anything else uses them.
class SystemSection : public Section {
    Q_OBJECT
  public:
    SystemSection(SectionHost& host, widgets::Panel* panel);
    TypedTask typedTask() const override;
    // For any task but System the list is empty and the controls keep their contents. For System
    // the section is cleared first, so the caller gets empty boxes, in the order a1, b1, c1, a2,
    // b2, c2 that typedTask and solve also use.
    std::vector<QLineEdit*> practiceBoxes(core::Task task) override;

  private:
    void clear();
    void solve();

    // The pointers from here down start null. Their order here is not the Tab order, which is set
    // in the Build table.
    widgets::PictureView* picture = nullptr; // the picture of the system
    widgets::AutoLabel* titleLabel = nullptr;
    widgets::AutoLabel* a1Caption = nullptr;
    widgets::AutoLabel* a2Caption = nullptr;
    widgets::AutoLabel* b2Caption = nullptr;
    widgets::AutoLabel* c2Caption = nullptr;
    widgets::AutoLabel* c1Caption = nullptr;
    widgets::AutoLabel* b1Caption = nullptr;
    widgets::AutoLabel* verdictLine = nullptr;
    widgets::AutoLabel* xLine = nullptr;
    widgets::AutoLabel* yLine = nullptr;
    widgets::NumberBox* a1Box = nullptr;
    widgets::NumberBox* b2Box = nullptr;
    widgets::NumberBox* b1Box = nullptr;
    widgets::NumberBox* c2Box = nullptr;
    widgets::NumberBox* c1Box = nullptr;
    widgets::NumberBox* a2Box = nullptr;
    widgets::GlyphButton* clearButton = nullptr;
    widgets::GlyphButton* solveButton = nullptr; // the default button
};

} // namespace window
