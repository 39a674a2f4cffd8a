// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculator: two real numbers, their sum, difference, product or
// quotient, or the square root of the first.

#include "window/section.h"

#include <QPushButton>

namespace widgets {
class AutoLabel;
class NumberBox;
} // namespace widgets

namespace window {

class CalculatorSection : public Section {
    Q_OBJECT
  public:
    CalculatorSection(SectionHost& host, widgets::Panel* panel);
    TypedTask typedTask() const override;
    std::vector<QLineEdit*> practiceBoxes(core::Task task) override;

  private:
    void add();
    void subtract();
    void squareRoot();
    void multiply();
    void divide();
    void clear();

    widgets::AutoLabel* titleLabel = nullptr;
    widgets::AutoLabel* firstCaption = nullptr;
    widgets::AutoLabel* secondCaption = nullptr;
    widgets::AutoLabel* resultCaption = nullptr;
    widgets::NumberBox* firstBox = nullptr;
    widgets::NumberBox* secondBox = nullptr;
    widgets::NumberBox* resultBox = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* subtractButton = nullptr;
    QPushButton* squareRootButton = nullptr;
    QPushButton* multiplyButton = nullptr;
    QPushButton* divideButton = nullptr;
    QPushButton* clearButton = nullptr;
};

} // namespace window
