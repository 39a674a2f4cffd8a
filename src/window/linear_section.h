// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The linear equation a·x = c.

#include "window/section.h"

namespace widgets {
class AutoLabel;
class GlyphButton;
class NumberBox;
} // namespace widgets

namespace window {

// Works on the numbers in aBox and cBox: solve() passes them to sections::Compute with rootBox for
// the answer, and typedTask() and practiceBoxes() use the same two boxes in the same order, a
// before c.
class LinearSection : public Section {
    Q_OBJECT
  public:
    LinearSection(SectionHost& host, widgets::Panel* panel);
    TypedTask typedTask() const override;
    // Clears the section, then returns {aBox, cBox}; a task other than Linear gets an empty list
    // and clears nothing.
    std::vector<QLineEdit*> practiceBoxes(core::Task task) override;

  private:
    void solve();
    void clear();

    // Null until Build, in the constructor, fills these pointers through their addresses.
    widgets::AutoLabel* xLabel = nullptr;
    widgets::AutoLabel* equalsLabel = nullptr;
    widgets::AutoLabel* promptLabel = nullptr;
    widgets::AutoLabel* patternCaption = nullptr;
    widgets::AutoLabel* patternLabel = nullptr;
    widgets::AutoLabel* rootCaption = nullptr;
    widgets::NumberBox* aBox = nullptr;
    widgets::NumberBox* cBox = nullptr;
    widgets::NumberBox* rootBox = nullptr;
    widgets::GlyphButton* solveButton = nullptr;
    widgets::GlyphButton* clearButton = nullptr;
};

} // namespace window
