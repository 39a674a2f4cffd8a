// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Quadratic equations: the full form a·x² + b·x + c = 0 and, chosen by the
// radio group "Тип рівняння", the incomplete form a·x² + b·x = 0 on a panel
// of its own. Each form keeps its own working.

#include "window/section.h"

namespace widgets {
class AutoLabel;
class GlyphButton;
class NumberBox;
class Panel;
class RadioGroup;
} // namespace widgets

namespace window {

class QuadraticSection : public Section {
    Q_OBJECT
  public:
    QuadraticSection(SectionHost& host, widgets::Panel* panel);
    TypedTask typedTask() const override;
    std::vector<QLineEdit*> practiceBoxes(core::Task task) override;

    // A switch of section shows the full form again; the radio group keeps
    // its item.
    void switched() override;

  private:
    void solve();
    void clear();
    void chooseForm();
    // Shows the incomplete form, or the full form, with only its own boxes
    // and buttons.
    void showForm(bool incomplete);
    void solveIncomplete();
    void clearIncomplete();

    // The full form.
    widgets::AutoLabel* xSquaredLabel = nullptr;
    widgets::AutoLabel* firstPlusLabel = nullptr;
    widgets::AutoLabel* xLabel = nullptr;
    widgets::AutoLabel* secondPlusLabel = nullptr;
    widgets::AutoLabel* equalsLabel = nullptr;
    widgets::AutoLabel* zeroLabel = nullptr;
    widgets::AutoLabel* promptLabel = nullptr;
    widgets::AutoLabel* patternCaption = nullptr;
    widgets::AutoLabel* patternLabel = nullptr;
    widgets::AutoLabel* firstRootLine = nullptr;
    widgets::AutoLabel* secondRootLine = nullptr;
    widgets::RadioGroup* formGroup = nullptr; // "Тип рівняння": full or incomplete form
    widgets::NumberBox* aBox = nullptr;
    widgets::NumberBox* bBox = nullptr;
    widgets::GlyphButton* solveButton = nullptr; // the default button
    widgets::GlyphButton* clearButton = nullptr;
    widgets::NumberBox* cBox = nullptr;
    // The incomplete form, on its panel.
    widgets::Panel* incompleteForm = nullptr;
    widgets::AutoLabel* incompletePromptLabel = nullptr;
    widgets::AutoLabel* incompletePatternCaption = nullptr;
    widgets::AutoLabel* incompletePatternLabel = nullptr;
    widgets::AutoLabel* incompleteXSquaredLabel = nullptr;
    widgets::AutoLabel* incompletePlusLabel = nullptr;
    widgets::AutoLabel* incompleteXLabel = nullptr;
    widgets::AutoLabel* incompleteEqualsLabel = nullptr;
    widgets::AutoLabel* incompleteZeroLabel = nullptr;
    widgets::AutoLabel* zeroRootLine = nullptr; // "x1=0"
    widgets::AutoLabel* otherRootLine = nullptr;
    widgets::NumberBox* incompleteABox = nullptr;
    widgets::NumberBox* incompleteBBox = nullptr;
    widgets::GlyphButton* incompleteSolveButton = nullptr;
    widgets::GlyphButton* incompleteClearButton = nullptr;
};

} // namespace window
