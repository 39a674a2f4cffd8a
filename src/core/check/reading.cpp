// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/reading.h"

#include "core/expression/words.h"
#include "core/numbers/integer_conversions.h"

#include <string>

namespace core::inline check {

namespace {

using expression::Index;
using expression::Kind;
using expression::Quantity;
using expression::Tree;

// A letter as the task's form spells it: "a", "a₁".
std::string Spelled(const expression::Node& node) {
    std::string text(1, static_cast<char>(node.first));
    // An index from 0 to 9 becomes a subscript digit, whose UTF-8 form is E2 82 followed by 80
    // plus the digit: index 1 ends in 81, "₁". Without such an index the bare letter is returned.
    if (node.detail != expression::kNoIndex && node.detail < 10) {
        text += "\xE2\x82";
        text += static_cast<char>(0x80 + node.detail);
    }
    return text;
}

} // namespace

std::optional<StepKind> NamedStep(const expression::Node& node) {
    const auto names = expression::Names();
    // `first` is an index into the table of names, so it is checked before use.
    if (node.first >= names.size()) {
        return std::nullopt;
    }
    switch (names[node.first].quantity) {
    case Quantity::Discriminant:
        return StepKind::Discriminant;
    case Quantity::Determinant:
        // Any index other than 1 or 2 ends up as the plain determinant here; `StepOfName` later
        // turns away the ones that are not plain.
        return node.detail == 1   ? StepKind::FirstDeterminant
               : node.detail == 2 ? StepKind::SecondDeterminant
                                  : StepKind::Determinant;
    case Quantity::DeterminantX:
        return StepKind::FirstDeterminant;
    case Quantity::DeterminantY:
        return StepKind::SecondDeterminant;
    case Quantity::Gcd:
        return StepKind::GreatestDivisor;
    case Quantity::Lcm:
        return StepKind::LeastMultiple;
    case Quantity::CommonDenominator:
        return StepKind::CommonDenominator;
    case Quantity::AdditionalFactor:
        return StepKind::AdditionalFactor;
    case Quantity::Remainder:
        return StepKind::Division;
    default:
        return std::nullopt;
    }
}

namespace {

// The step whose value a name stands for in a formula: not D₁ (a quantity
// of its own), Δ only plain or as Δ₁, Δ₂, and not the names of several
// steps (an additional factor, a remainder).
std::optional<StepKind> StepOfName(const expression::Node& node) {
    const auto kind = NamedStep(node);
    if (!kind) {
        return std::nullopt;
    }
    const bool plain = node.detail == expression::kNoIndex;
    switch (*kind) {
    case StepKind::Discriminant:
        // `NamedStep` gives the discriminant for D₁ too. Without this test D₁ in a formula would
        // silently take the value of D.
        return plain ? kind : std::nullopt;
    case StepKind::Determinant:
        return plain ? kind : std::nullopt;
    case StepKind::AdditionalFactor:
    case StepKind::Division:
        return std::nullopt;
    default:
        return kind;
    }
}

} // namespace

Value ValueOfExact(const Exact& exact) {
    if (const auto* real = std::get_if<Real>(&exact)) {
        return Value(*real);
    }
    if (const auto* wide = std::get_if<Wide>(&exact)) {
        // The wide integer is carried over as text, from which GMP builds its own integer exactly.
        return Value(Real(mpz_class(IntegerToText(*wide))));
    }
    const Surd& surd = std::get<Surd>(exact);
    // The divisor is shared out over both parts: (3 + √5)/2 becomes 3/2 and 1/2 · √5.
    return Value::Surd(surd.offset / surd.divisor, Real(surd.sign) / surd.divisor, surd.radicand);
}

TaskValues::TaskValues(Task task, const Solution& solution, const TaskNumbers& numbers)
    : solution_(solution) {
    const auto letters = Describe(task).letters;
    // Letters and numbers are paired by position, up to the shorter of the two lists. The names
    // are kept as views, so the text behind them has to outlive this object.
    for (std::size_t i = 0; i < letters.size() && i < numbers.reals.size(); ++i) {
        letterNames_.push_back(letters[i]);
        letterValues_.emplace_back(numbers.reals[i]);
    }
    system_ = task == Task::System;
    const bool roots = task == Task::Quadratic || task == Task::IncompleteQuadratic ||
                       task == Task::Linear || system_;
    if (!roots) {
        // The letters are bound by now, so a task without roots can still have its formulas looked
        // up.
        return;
    }
    if (solution.verdict != Verdict::OneRoot && solution.verdict != Verdict::TwoRoots) {
        return;
    }
    for (std::size_t i = 0; i < solution.results.size(); ++i) {
        roots_.push_back(ValueOfExact(solution.result(i)));
    }
    const auto k = numbers.reals;
    if (system_) {
        if (roots_.size() == 2) {
            solutions_.push_back({roots_[0], roots_[1], std::nullopt, std::nullopt});
        }
        // Cramer's rule on a₁, b₁, c₁, a₂, b₂, c₂. For x + y = 3 and x − y = 1, d = −2, x = −4 /
        // −2 = 2 and y = −2 / −2 = 1. With fewer than six numbers d stays 0, and the test below
        // keeps the missing ones from being read.
        const Real d = k.size() >= 6 ? Real(k[0] * k[4] - k[3] * k[1]) : Real(0);
        if (roots_.size() == 2 && d != 0) {
            const Value x = Real((k[2] * k[4] - k[5] * k[1]) / d);
            const Value y = Real((k[0] * k[5] - k[3] * k[2]) / d);
            if (!(x == roots_[0]) || !(y == roots_[1])) {
                workedOut_.push_back({x, y, std::nullopt, std::nullopt});
            }
        }
        // A system stops here because its two results are x and y, which must not be treated as x₁
        // and x₂ below.
        return;
    }
    if (task == Task::Linear && roots_.size() == 1 && k.size() >= 2 && k[0] != 0) {
        const Value x = Real(k[1] / k[0]);
        if (!(x == roots_[0])) {
            workedOut_.push_back({x, std::nullopt, x, x});
        }
    }
    // A double root held twice is cut to one, so it yields one assignment in which x, x₁ and x₂
    // are equal.
    if (roots_.size() == 2 && roots_[0] == roots_[1]) {
        roots_.pop_back();
    }
    if (roots_.size() == 1) {
        solutions_.push_back({roots_[0], std::nullopt, roots_[0], roots_[0]});
    } else if (roots_.size() == 2) {
        // Roots 2 and 3 give x = x₁ = 2 with x₂ = 3, then x = x₁ = 3 with x₂ = 2. A plain x thus
        // goes with x₁ in both.
        solutions_.push_back({roots_[0], std::nullopt, roots_[0], roots_[1]});
        solutions_.push_back({roots_[1], std::nullopt, roots_[1], roots_[0]});
    }
}

Lookup TaskValues::Bound(const Assignment* at) const {
    // The lookup holds pointers to this object and to the assignment, not copies, so both must
    // outlive it.
    return [this, at](const Tree& tree, Index node) -> std::optional<std::vector<Value>> {
        const expression::Node& n = tree[node];
        if (n.kind == Kind::Letter) {
            const std::string spelled = Spelled(n);
            for (std::size_t i = 0; i < letterNames_.size(); ++i) {
                if (letterNames_[i] == spelled) {
                    return std::vector{letterValues_[i]};
                }
            }
            return std::nullopt;
        }
        if (n.kind == Kind::Name) {
            const auto kind = StepOfName(n);
            const Step* step = kind ? solution_.step(*kind) : nullptr;
            // Nothing is returned both for a name that stands for no single step and for a step
            // this solution does not have.
            if (!step) {
                return std::nullopt;
            }
            return std::vector{ValueOfExact(step->value)};
        }
        // Letters and names were answered above, so without an assignment only the unknowns stay
        // unbound.
        if (at == nullptr) {
            return std::nullopt;
        }
        const std::optional<Value>* bound = nullptr;
        if (n.first == 'y') {
            bound = &at->y;
        } else if (n.detail == 1) {
            bound = &at->x1;
        } else if (n.detail == 2) {
            bound = &at->x2;
        } else if (n.detail == expression::kBothIndices) {
            // The joint x₁,₂ yields two values in that order. If either is missing, `bound` stays
            // null and nothing is returned.
            if (at->x1 && at->x2) {
                return std::vector{*at->x1, *at->x2};
            }
        } else {
            bound = &at->x;
        }
        if (bound == nullptr || !*bound) {
            return std::nullopt;
        }
        return std::vector{**bound};
    };
}

bool HasUnknowns(const Tree& tree, Index node) {
    if (tree[node].kind == Kind::Unknown) {
        return true;
    }
    // These kinds settle the question without a look at their children; for the others one child
    // with an unknown is enough.
    if (tree[node].kind == Kind::Number || tree[node].kind == Kind::Letter ||
        tree[node].kind == Kind::Name) {
        return false;
    }
    for (const Index child : tree.Children(node)) {
        if (HasUnknowns(tree, child)) {
            return true;
        }
    }
    return false;
}

} // namespace core::inline check
