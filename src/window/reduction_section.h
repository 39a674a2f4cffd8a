// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fraction reduction: a numerator and a denominator in lowest terms.

#include "window/section.h"

#include <QPushButton>

namespace widgets {
// Declares the fraction reduction page: a pair of given boxes, a pair of result boxes, and buttons
// that reduce or clear. The given pair feeds the computation and is also what the overrides of
// Section offer for checking and practice.
class AutoLabel;
class NumberBox;
} // namespace widgets

namespace window {

class ReductionSection : public Section {
    Q_OBJECT
  public:
    ReductionSection(SectionHost& host, widgets::Panel* panel);
    TypedTask typedTask() const override;
    std::vector<QLineEdit*> practiceBoxes(core::Task task) override;

  private:
    void reduce();
    void clear();

    // The controls stay null until the constructor's table, which takes each member's address,
    // creates them; a control added here needs its own row there.
    widgets::AutoLabel* givenBar = nullptr;
    widgets::AutoLabel* givenTitle = nullptr;
    widgets::AutoLabel* numeratorCaption = nullptr;
    widgets::AutoLabel* denominatorCaption = nullptr;
    widgets::AutoLabel* reducedTitle = nullptr;
    widgets::AutoLabel* reducedBar = nullptr;
    widgets::AutoLabel* reducedDenominatorCaption = nullptr;
    widgets::AutoLabel* reducedNumeratorCaption = nullptr;
    widgets::NumberBox* numeratorBox = nullptr;
    widgets::NumberBox* denominatorBox = nullptr;
    widgets::NumberBox* reducedNumeratorBox = nullptr;
    widgets::NumberBox* reducedDenominatorBox = nullptr;
    QPushButton* reduceButton = nullptr;
    QPushButton* clearButton = nullptr;
};

} // namespace window
