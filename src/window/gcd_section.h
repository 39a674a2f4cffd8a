// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The greatest common divisor and least common multiple of two integers.

#include "window/section.h"

namespace widgets {
class AutoLabel;
class GlyphButton;
class NumberBox;
} // namespace widgets

namespace window {

class GcdSection : public Section {
    Q_OBJECT
  public:
    GcdSection(SectionHost& host, widgets::Panel* panel);
    TypedTask typedTask() const override;
    std::vector<QLineEdit*> practiceBoxes(core::Task task) override;

  private:
    void computeGcd();
    void computeLcm();

    widgets::AutoLabel* titleLabel = nullptr;
    widgets::AutoLabel* firstCaption = nullptr;
    widgets::AutoLabel* secondCaption = nullptr;
    widgets::AutoLabel* resultLine = nullptr;
    widgets::NumberBox* firstBox = nullptr;
    widgets::NumberBox* secondBox = nullptr;
    widgets::GlyphButton* gcdButton = nullptr; // the default button
    widgets::GlyphButton* lcmButton = nullptr;
};

} // namespace window
