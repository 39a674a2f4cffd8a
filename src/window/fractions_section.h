// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fraction arithmetic: the sum, difference, product or quotient of two
// fractions in lowest terms. The radio group "Дія" chooses the operation and
// shows its panel; each operation's panel has its own six boxes, so what is
// typed for one operation stays with it.

#include "window/section.h"

#include <array>

namespace widgets {
class AutoLabel;
class GlyphButton;
class NumberBox;
class Panel;
class RadioGroup;
} // namespace widgets

namespace window {

class FractionsSection : public Section {
    Q_OBJECT
  public:
    FractionsSection(SectionHost& host, widgets::Panel* panel);
    TypedTask typedTask() const override;
    std::vector<QLineEdit*> practiceBoxes(core::Task task) override;

  private:
    // One operation's panel and its controls: a fraction bar under each
    // numerator box, the operation's sign, and the two fractions and the
    // result, each a numerator and a denominator box.
    struct Operation {
        widgets::Panel* panel = nullptr;
        widgets::AutoLabel* firstBar = nullptr;
        widgets::AutoLabel* signLabel = nullptr;
        widgets::AutoLabel* secondBar = nullptr;
        widgets::AutoLabel* equalsLabel = nullptr;
        widgets::AutoLabel* resultBar = nullptr;
        widgets::AutoLabel* firstCaption = nullptr;
        widgets::AutoLabel* secondCaption = nullptr;
        widgets::AutoLabel* resultCaption = nullptr;
        widgets::NumberBox* firstNumeratorBox = nullptr;
        widgets::NumberBox* firstDenominatorBox = nullptr;
        widgets::NumberBox* secondNumeratorBox = nullptr;
        widgets::NumberBox* secondDenominatorBox = nullptr;
        widgets::NumberBox* resultNumeratorBox = nullptr;
        widgets::NumberBox* resultDenominatorBox = nullptr;
        widgets::GlyphButton* solveButton = nullptr;
        widgets::GlyphButton* clearButton = nullptr;
    };

    // Shows the panel of the operation marked in the radio group.
    void chooseOperation();
    // The compute and clear buttons of the operation with item `item`.
    void solve(std::size_t item);
    void clear(std::size_t item);

    widgets::RadioGroup* operationGroup = nullptr; // "Дія"
    // By item of the radio group: addition, subtraction, multiplication,
    // division.
    std::array<Operation, 4> operations;
};

} // namespace window
