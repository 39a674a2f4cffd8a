// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/mistakes.h"

#include "core/check/fraction_mistakes.h"
#include "core/check/reading.h"

#include <algorithm>
#include <array>

namespace core::inline check {

namespace {

Value V(const Real& real) {
    return Value(real);
}

bool Is(const WrongStep& step, const std::optional<Value>& value) {
    return step.claimed && value && *step.claimed == *value;
}

std::optional<Value> Divided(const Value& dividend, const Value& divisor) {
    return Quotient(dividend, divisor);
}

std::optional<Value> StepValue(const WrongStep& step, StepKind kind) {
    const Step* found = step.solution->step(kind);
    if (found == nullptr) {
        return std::nullopt;
    }
    return ValueOfExact(found->value);
}

// The exact operands of a step, in the order its formula takes them.
std::optional<std::vector<Real>> OperandsOf(const Solution& solution, const Step& found) {
    std::vector<Real> operands;
    for (std::size_t i = 0; i < found.operandCount; ++i) {
        const auto rational = ValueOfExact(solution.operand(found, i)).Rational();
        if (!rational) {
            return std::nullopt;
        }
        operands.push_back(*rational);
    }
    return operands;
}

// Whether the line gives its value to `found`: the quantity it names, the
// unknown one of the roots stands for, or else the task's own value.
bool Names(const WrongStep& step, const Step& found) {
    if (step.quantity) {
        return found.kind == *step.quantity;
    }
    switch (step.unknown) {
    case 'x':
        return found.kind == StepKind::OneRoot || found.kind == StepKind::FirstRoot ||
               found.kind == StepKind::SecondRoot || found.kind == StepKind::QuotientRoot ||
               found.kind == StepKind::LinearRoot || found.kind == StepKind::UnknownX;
    case 'y':
        return found.kind == StepKind::UnknownY;
    case 0:
        return found.kind == StepKind::Calculation;
    default:
        return false;
    }
}

// Whether `tree` gives the pupil's value for `operands`, or a quarter of
// it: D₁ is a quarter of D, and so is each of its variants.
bool Gives(const WrongStep& step, const FormulaTree& tree, std::span<const Real> operands,
           bool quarter = false) {
    const std::optional<Surd> value = Evaluate(tree, operands);
    if (!value) {
        return false;
    }
    Value given = ValueOfExact(Exact(*value));
    if (quarter) {
        given = given * V(Real(1, 4));
    }
    return Is(step, given);
}

// Whether the pupil's value is what a mistake declared beside the formula
// of the step the line names gives (core/tasks/formulas.h).
bool Declared(const WrongStep& step, Mistake mistake) {
    if (!step.claimed) {
        return false;
    }
    for (const Step& found : step.solution->steps) {
        if (!Names(step, found)) {
            continue;
        }
        const auto operands = OperandsOf(*step.solution, found);
        if (!operands) {
            continue;
        }
        for (const MistakeRule& rule : MistakesOf(found.definition)) {
            if (rule.mistake == mistake && Gives(step, rule.tree, *operands,
                                                 step.d1 && found.kind == StepKind::Discriminant)) {
                return true;
            }
        }
    }
    return false;
}

// ---- The rules -------------------------------------------------------------

// The roots of the quadratic by their own formulas, from the pupil's wrong D
// in place of the solution's.
bool FromWrongD(const WrongStep& step) {
    if (step.unknown != 'x' || step.task != Task::Quadratic || !step.pupilD) {
        return false;
    }
    const Step* d = step.solution->step(StepKind::Discriminant);
    if (d == nullptr || (*step.pupilD == ValueOfExact(d->value))) {
        return false;
    }
    const auto pupilD = step.pupilD->Rational();
    const auto operands = OperandsOf(*step.solution, *d); // b, a, c
    if (!pupilD || *pupilD < 0 || !operands || (*operands)[1] == 0) {
        return false;
    }
    // −b, D, a: the operands of x₁ and x₂.
    const std::array<Real, 3> roots = {Real(-(*operands)[0]), *pupilD, (*operands)[1]};
    for (const Formula formula : {Formula::FirstRoot, Formula::SecondRoot}) {
        if (Gives(step, TreeOf(formula), roots)) {
            return true;
        }
    }
    return false;
}

// D₁ by the formula of D, or the roots from D₁ by the formulas of D:
// D₁ = b² − ac or b² − 4ac; x = (−k ± √D₁) : (2a) or (−b ± √D₁) : (2a).
bool HalfDiscriminantFormula(const WrongStep& step) {
    if (step.task != Task::Quadratic) {
        return false;
    }
    const Step* d = step.solution->step(StepKind::Discriminant);
    const auto operands = d == nullptr ? std::nullopt : OperandsOf(*step.solution, *d); // b, a, c
    if (!operands || (*operands)[1] == 0) {
        return false;
    }
    const Real& b = (*operands)[0];
    const Real& a = (*operands)[1];
    const Real& c = (*operands)[2];
    if (step.quantity == StepKind::Discriminant && step.d1) {
        return Is(step, V(Real(b * b - a * c))) || Is(step, V(Real(b * b - 4 * a * c)));
    }
    const Real half = Real(b * b - 4 * a * c) / 4;
    if (step.unknown != 'x' || !step.halfDiscriminant || half < 0) {
        return false;
    }
    for (const Real& top : {Real(-b / 2), Real(-b)}) {
        const std::array<Real, 3> roots = {top, half, a};
        for (const Formula formula : {Formula::FirstRoot, Formula::SecondRoot}) {
            if (Gives(step, TreeOf(formula), roots)) {
                return true;
            }
        }
    }
    return false;
}

bool Contains(std::span<const Value> values, const Value& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The root of a factor x − m taken as −m, after the equation was factored
// into a(x − x₁)(x − x₂); x₂ = −b : a of x(ax + b) = 0 is RootSigns'.
bool FactorRootSign(const WrongStep& step) {
    return step.method == Method::Factoring && step.unknown == 'x' && step.claimed &&
           !step.claimed->IsZero() && !Contains(step.roots, *step.claimed) &&
           Contains(step.roots, -*step.claimed);
}

// Roots of the opposite signs after Vieta's theorem: the sum taken as p.
bool VietaRootSigns(const WrongStep& step) {
    return step.method == Method::Vieta && step.unknown == 'x' && step.claimed &&
           !step.claimed->IsZero() && !Contains(step.roots, *step.claimed) &&
           Contains(step.roots, -*step.claimed);
}

bool DiscriminantSign(const WrongStep& step) {
    return Declared(step, Mistake::DiscriminantSign);
}
bool DenominatorA(const WrongStep& step) {
    return Declared(step, Mistake::DenominatorA);
}
bool RootSigns(const WrongStep& step) {
    return Declared(step, Mistake::RootSigns);
}

// D in place of √D in the roots' formula; with D₁, (−k ± D₁) : a. Only
// after the lines worked out D or D₁: a root alone may be any guess.
bool DiscriminantNotRooted(const WrongStep& step) {
    if (step.method == Method::Discriminant && Declared(step, Mistake::DiscriminantNotRooted)) {
        return true;
    }
    const Step* d = step.solution->step(StepKind::Discriminant);
    const auto operands = d == nullptr ? std::nullopt : OperandsOf(*step.solution, *d); // b, a, c
    if (step.unknown != 'x' || !step.halfDiscriminant || !operands || (*operands)[1] == 0) {
        return false;
    }
    const Real& b = (*operands)[0];
    const Real& a = (*operands)[1];
    const Real half = Real(b * b - 4 * a * (*operands)[2]) / 4;
    return Is(step, V(Real((-b / 2 - half) / a))) || Is(step, V(Real((-b / 2 + half) / a)));
}

// c : a turned over, a quotient turned over by its formula; a fraction's
// reduction turned over as the task's answer.
bool QuotientInverted(const WrongStep& step) {
    if (Declared(step, Mistake::QuotientInverted)) {
        return true;
    }
    const auto k = step.reals;
    switch (step.task) {
    case Task::Reduction: {
        const auto result = step.solution->results.size() >= 2 ? std::optional(true) : std::nullopt;
        return result && k.size() >= 2 && k[0] != 0 && Is(step, V(Real(k[1] / k[0])));
    }
    default:
        return false;
    }
}

bool DeterminantsSwapped(const WrongStep& step) {
    if (step.task != Task::System) {
        return false;
    }
    if (step.quantity == StepKind::FirstDeterminant) {
        return Is(step, StepValue(step, StepKind::SecondDeterminant));
    }
    if (step.quantity == StepKind::SecondDeterminant) {
        return Is(step, StepValue(step, StepKind::FirstDeterminant));
    }
    if (step.unknown == 'x' || step.unknown == 'y') {
        const auto d = StepValue(step, StepKind::Determinant);
        const auto other = StepValue(step, step.unknown == 'y' ? StepKind::FirstDeterminant
                                                               : StepKind::SecondDeterminant);
        return d && other && !d->IsZero() && Is(step, Divided(*other, *d));
    }
    return false;
}

// Δ with the sign of one of its products lost.
bool DeterminantSign(const WrongStep& step) {
    return Declared(step, Mistake::SignLost);
}

// НСК in place of НСД or the reverse, by the formula of the step the line
// names; or the value of the step that is the other one of the two.
bool GcdLcmMixed(const WrongStep& step) {
    if (Declared(step, Mistake::GcdLcmMixed)) {
        return true;
    }
    if (step.quantity == StepKind::GreatestDivisor || step.quantity == StepKind::ReducingDivisor) {
        return Is(step, StepValue(step, StepKind::LeastMultiple)) ||
               Is(step, StepValue(step, StepKind::CommonDenominator));
    }
    if (step.quantity == StepKind::LeastMultiple || step.quantity == StepKind::CommonDenominator) {
        return Is(step, StepValue(step, StepKind::GreatestDivisor));
    }
    return false;
}

bool DenominatorsAdded(const WrongStep& step) {
    const auto k = step.reals;
    if ((step.task != Task::FractionSum && step.task != Task::FractionDifference) || k.size() < 4) {
        return false;
    }
    const bool add = step.task == Task::FractionSum;
    const Real top = add ? Real(k[0] + k[2]) : Real(k[0] - k[2]);
    for (const Real& bottom : {Real(k[1] + k[3]), Real(k[1] - k[3])}) {
        if (bottom != 0 && Is(step, V(Real(top / bottom)))) {
            return true;
        }
    }
    return false;
}

bool DifferenceSwapped(const WrongStep& step) {
    if (!step.claimed || !step.before || step.claimed->IsZero() ||
        !(*step.claimed == -*step.before)) {
        return false;
    }
    return step.differenceAfter || step.task == Task::CalculatorDifference;
}

// √9 = −3: the negative value of an arithmetic root.
bool NegativeRoot(const WrongStep& step) {
    return step.task == Task::CalculatorSquareRoot && step.claimed && step.before &&
           *step.claimed == -*step.before;
}

bool SignLost(const WrongStep& step) {
    if (step.termSignLost) {
        return true;
    }
    return step.claimed && step.before && !step.claimed->IsZero() && *step.claimed == -*step.before;
}

struct Rule {
    Mistake mistake;
    bool (*matches)(const WrongStep&);
};

// In the order of priority: the more particular rule first.
constexpr std::array kValueRules = {
    Rule{Mistake::SignLost, [](const WrongStep& s) { return s.termSignLost; }},
    Rule{Mistake::DiscriminantSign, DiscriminantSign},
    Rule{Mistake::HalfDiscriminantFormula, HalfDiscriminantFormula},
    Rule{Mistake::FactorRootSign, FactorRootSign},
    Rule{Mistake::VietaSign, VietaRootSigns},
    Rule{Mistake::FromWrongStep, FromWrongD},
    Rule{Mistake::DenominatorA, DenominatorA},
    Rule{Mistake::DiscriminantNotRooted, DiscriminantNotRooted},
    Rule{Mistake::RootSigns, RootSigns},
    Rule{Mistake::DeterminantsSwapped, DeterminantsSwapped},
    Rule{Mistake::QuotientInverted, QuotientInverted},
    Rule{Mistake::WrongReciprocal, WrongReciprocal},
    Rule{Mistake::SignLost, DeterminantSign},
    Rule{Mistake::GcdLcmMixed, GcdLcmMixed},
    Rule{Mistake::DenominatorsAdded, DenominatorsAdded},
    Rule{Mistake::ValueWrong, NegativeRoot},
    Rule{Mistake::DifferenceSwapped, DifferenceSwapped},
    Rule{Mistake::SignLost, SignLost},
    // The fractions' and НСД's and НСК's own, each a variant of the task's
    // numbers that a coincidence could give, after the rules above.
    Rule{Mistake::GcdHighestPowers, GcdHighestPowers},
    Rule{Mistake::LcmLowestPowers, LcmLowestPowers},
    Rule{Mistake::CancelledInSum, CancelledInSum},
    Rule{Mistake::FactorOnOneTerm, FactorOnOneTerm},
    Rule{Mistake::WholePartApart, WholePartApart},
    Rule{Mistake::WholePartLost, WholePartLost},
    Rule{Mistake::NotCommonDivisor, NotCommonDivisor},
};

// ---- Equations -------------------------------------------------------------

struct Term {
    Polynomial value;   // as moved to the left
    bool alone = false; // it stands alone on its side
};

std::vector<Term> MovedTerms(const Equation& equation) {
    std::vector<Term> terms;
    const auto add = [&](const std::vector<Polynomial>& side, bool negate) {
        std::size_t nonZero = 0;
        for (const Polynomial& term : side) {
            nonZero += term.IsZero() ? 0 : 1;
        }
        for (const Polynomial& term : side) {
            if (!term.IsZero()) {
                terms.push_back({negate ? Polynomial() - term : term, nonZero == 1});
            }
        }
    };
    add(equation.left, false);
    add(equation.right, true);
    return terms;
}

constexpr std::size_t kMostTerms = 8;

// The powers of the unknowns of `side` when it is one term k·x, k·y or
// k·x² alone.
std::optional<std::pair<int, int>> OneUnknownTerm(const std::vector<Polynomial>& side) {
    if (side.size() != 1 || side[0].Terms().size() != 1 || side[0].IsConstant()) {
        return std::nullopt;
    }
    return side[0].Terms().begin()->first;
}

Polynomial Constant(const std::vector<Polynomial>& side) {
    Polynomial sum;
    for (const Polynomial& term : side) {
        sum += term;
    }
    return sum;
}

// kx = m (or kx² = m), then x = v: the coefficient subtracted in place of
// divided by (v = m − k), or the coefficient and the number swapped
// (v = k : m).
Mistake DividedWrong(const Equation& line, const Equation& from) {
    const auto unknown = OneUnknownTerm(from.left);
    const Polynomial m = Constant(from.right);
    const auto lineUnknown = OneUnknownTerm(line.left);
    const Polynomial value = Constant(line.right);
    if (!unknown || !lineUnknown || *unknown != *lineUnknown || !m.IsConstant() ||
        !value.IsConstant()) {
        return Mistake::None;
    }
    const Value k = from.left[0].Coefficient(unknown->first, unknown->second);
    const Value one = line.left[0].Coefficient(unknown->first, unknown->second);
    if (!(one == Value(Real(1))) || k == Value(Real(1))) {
        return Mistake::None;
    }
    const Value& v = value.Coefficient(0, 0);
    const Value& c = m.Coefficient(0, 0);
    if (k * v == c) {
        return Mistake::None;
    }
    if (v == c - k) {
        return Mistake::SubtractedNotDivided;
    }
    return !c.IsZero() && c * v == k ? Mistake::QuotientInverted : Mistake::None;
}

// A bracket opened with a sign kept: −(5 − 2x) written −5 − 2x. The
// brackets are a term of `from` of several monomials; some, not all, of them
// keep their sign.
bool BracketsSign(const Polynomial& written, const Equation& from) {
    const Polynomial moved = from.Moved();
    const auto check = [&](const Polynomial& term, bool negate) {
        std::vector<Polynomial> monomials;
        for (const auto& [powers, coefficient] : term.Terms()) {
            if (powers.first + powers.second > 1) {
                return false;
            }
            const Polynomial one = powers.first == 1    ? Polynomial::Unknown('x') * coefficient
                                   : powers.second == 1 ? Polynomial::Unknown('y') * coefficient
                                                        : Polynomial(coefficient);
            monomials.push_back(negate ? Polynomial() - one : one);
        }
        if (monomials.size() < 2 || monomials.size() > 4) {
            return false;
        }
        const std::size_t all = (std::size_t{1} << monomials.size()) - 1;
        for (std::size_t subset = 1; subset < all; ++subset) {
            Polynomial variant = moved;
            for (std::size_t i = 0; i < monomials.size(); ++i) {
                if (subset >> i & 1) {
                    variant = variant - monomials[i] * Value(Real(2));
                }
            }
            if (!variant.IsZero() && Proportional(written, variant)) {
                return true;
            }
        }
        return false;
    };
    return std::any_of(from.left.begin(), from.left.end(),
                       [&](const Polynomial& term) { return check(term, false); }) ||
           std::any_of(from.right.begin(), from.right.end(),
                       [&](const Polynomial& term) { return check(term, true); });
}

} // namespace

std::string ValueRemarkOf(Mistake mistake) {
    // The one value rule that names FromWrongStep is a root from a wrong D.
    return mistake == Mistake::FromWrongStep ? "обчислено з неправильного D: спершу виправте D"
                                             : RemarkOf(mistake);
}

Mistake MistakeOfValue(const WrongStep& step) {
    for (const Rule& rule : kValueRules) {
        if (rule.matches(step)) {
            return rule.mistake;
        }
    }
    return Mistake::None;
}

Mistake MistakeOfEquation(const Equation& line, const Equation& from,
                          const std::optional<Value>& multiplier,
                          const std::function<bool(const Polynomial&)>& follows) {
    const Polynomial written = line.Moved();
    if (const Mistake divided = DividedWrong(line, from); divided != Mistake::None) {
        return divided;
    }
    // A difference written the other way round: 5y = 2 − 7 for 5y = 7 − 2.
    for (const bool leftSide : {true, false}) {
        const std::vector<Polynomial>& side = leftSide ? line.left : line.right;
        if (side.size() == 2 && side[0].IsConstant() && side[1].IsConstant()) {
            Equation swapped = line;
            auto& terms = leftSide ? swapped.left : swapped.right;
            for (Polynomial& term : terms) {
                term = Polynomial() - term;
            }
            if (follows(swapped.Moved())) {
                return Mistake::DifferenceSwapped;
            }
        }
    }
    const auto monomial = [](const Polynomial& term) { return term.Terms().size() <= 1; };
    if (!std::all_of(line.left.begin(), line.left.end(), monomial) ||
        !std::all_of(line.right.begin(), line.right.end(), monomial)) {
        return Mistake::None;
    }
    const std::vector<Term> terms = MovedTerms(from);
    if (terms.empty() || terms.size() > kMostTerms) {
        return Mistake::None;
    }
    const std::size_t all = (std::size_t{1} << terms.size()) - 1;
    // Terms whose sign changed: a coefficient divided without its sign when
    // it is the unknown's alone on its side, else moved without the sign.
    for (std::size_t subset = 1; subset < all; ++subset) {
        Polynomial variant;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            variant = (subset >> i & 1) ? variant - terms[i].value : variant + terms[i].value;
        }
        if (Proportional(written, variant)) {
            const bool single = (subset & (subset - 1)) == 0;
            if (single) {
                const std::size_t i = static_cast<std::size_t>(__builtin_ctzll(subset));
                const Polynomial& term = terms[i].value;
                const bool negative =
                    term.Terms().size() == 1 && term.Terms().begin()->second.Sign() < 0;
                if (terms[i].alone && !term.IsConstant() && negative) {
                    return Mistake::DivisorSign;
                }
            }
            return Mistake::SignNotChanged;
        }
    }
    if (BracketsSign(written, from)) {
        return Mistake::BracketsSign;
    }
    // A part of the equation multiplied: by the multiplier written, or by
    // the factor one of its terms was multiplied by.
    std::vector<Value> factors;
    if (multiplier) {
        factors.push_back(*multiplier);
    }
    for (const Term& term : terms) {
        for (const auto& [powers, coefficient] : term.value.Terms()) {
            if (const auto ratio =
                    Quotient(written.Coefficient(powers.first, powers.second), coefficient)) {
                if (!ratio->IsZero()) {
                    factors.push_back(*ratio);
                }
            }
        }
    }
    const auto whole = [](const Value& factor) {
        const auto rational = factor.Rational();
        return rational && (rational->get_den() == 1 || abs(rational->get_num()) == 1);
    };
    for (std::size_t f = 0; f < factors.size(); ++f) {
        const Value& factor = factors[f];
        const bool given = multiplier && f == 0;
        if (factor == Value(Real(1)) || factor == Value(Real(-1)) || (!given && !whole(factor))) {
            continue;
        }
        for (std::size_t subset = 1; subset < all; ++subset) {
            const bool single = (subset & (subset - 1)) == 0;
            if (!given && single &&
                terms[static_cast<std::size_t>(__builtin_ctzll(subset))].value.IsConstant()) {
                continue;
            }
            Polynomial variant;
            for (std::size_t i = 0; i < terms.size(); ++i) {
                variant += (subset >> i & 1) ? terms[i].value * factor : terms[i].value;
            }
            if (variant == written) {
                return Mistake::OneSideMultiplied;
            }
        }
    }
    return Mistake::None;
}

std::string RemarkOf(Mistake mistake) {
    switch (mistake) {
    case Mistake::DiscriminantSign:
        return "перевірте знаки: D = b² − 4ac";
    case Mistake::DenominatorA:
        return "у знаменнику має бути 2a, а не a";
    case Mistake::RootSigns:
        return "загублено мінус у −b: знаки коренів переплутано";
    case Mistake::DenominatorsAdded:
        return "знаменники не додають і не віднімають: спершу зведіть дроби до спільного "
               "знаменника";
    case Mistake::NotReduced:
        return "дріб ще можна скоротити";
    case Mistake::NotGreatestDivisor:
        return "скорочено не на НСД: дріб ще можна скоротити";
    case Mistake::GcdLcmMixed:
        return "переплутано НСД і НСК";
    case Mistake::DeterminantsSwapped:
        return "переплутано Δ₁ і Δ₂";
    case Mistake::SignLost:
        return "загублено знак: перевірте квадрат від’ємного числа і віднімання від’ємного "
               "числа";
    case Mistake::QuotientInverted:
        return "ділене і дільник переставлено";
    case Mistake::CountWrong:
        return "перевірте, скільки розв’язків має завдання";
    case Mistake::FromWrongStep:
        return "випливає з неправильного рядка вище: спершу виправте його";
    case Mistake::RootLost:
        return "при цьому переході втрачено корінь";
    case Mistake::SignNotChanged:
        return "доданок перенесено через «=» без зміни знака";
    case Mistake::OneSideMultiplied:
        return "на одне число множать (ділять) кожен член обох частин рівняння";
    case Mistake::DivisorSign:
        return "ділять на коефіцієнт разом з його знаком";
    case Mistake::DifferenceSwapped:
        return "переставлено зменшуване і від’ємник";
    case Mistake::VietaSign:
        return "перевірте знак: за теоремою Вієта x₁ + x₂ = −p";
    case Mistake::AnswerSwapped:
        return "у відповіді переставлено x і y";
    case Mistake::RootMissing:
        return "у відповіді названо не всі корені";
    case Mistake::RootExtra:
        return "у відповіді є число, що не є коренем";
    case Mistake::LineTooLong:
        return "рядок задовгий";
    case Mistake::BracketsSign:
        return "якщо перед дужками стоїть «−», то, розкриваючи їх, змінюють знак кожного "
               "доданка в дужках";
    case Mistake::NegativeRootForgotten:
        return "забуто від’ємний корінь: рівняння x² = a, де a > 0, має два корені";
    case Mistake::NegativeUnderRoot:
        return "квадратного кореня з від’ємного числа не існує: перевірте, чи має рівняння "
               "корені";
    case Mistake::HalfDiscriminantFormula:
        return "з D₁ формули інші: D₁ = k² − ac, x = (−k ± √D₁) : a";
    case Mistake::VietaProductSign:
        return "перевірте знак: за теоремою Вієта x₁·x₂ = q";
    case Mistake::VietaNotReduced:
        return "теорему Вієта застосовують до зведеного рівняння: спершу поділіть обидві "
               "частини на a";
    case Mistake::FactorRootSign:
        return "перевірте знак кореня: множник x − m дорівнює нулю при x = m, а не при x = −m";
    case Mistake::SubtractedNotDivided:
        return "коефіцієнт при змінній не віднімають: обидві частини рівняння ділять на нього";
    case Mistake::SubstitutedIntoSame:
        return "вираз підставлено в те саме рівняння, з якого його виражено: підставте його "
               "в інше рівняння системи";
    case Mistake::DiscriminantNotRooted:
        return "у формулі коренів стоїть корінь з дискримінанта, а не сам дискримінант";
    case Mistake::AddedNotSubtracted:
        return "рівняння з однаковими коефіцієнтами при змінній віднімають, а з "
               "протилежними — додають";
    case Mistake::FactorNotPrime:
        return "у розкладі на прості множники кожен множник має бути простим числом";
    case Mistake::GcdHighestPowers:
        return "для НСД спільні прості множники беруть з найменшим показником степеня";
    case Mistake::LcmLowestPowers:
        return "для НСК кожен простий множник беруть з найбільшим показником степеня";
    case Mistake::WholePartLost:
        return "загублено цілу частину мішаного числа";
    case Mistake::WholePartApart:
        return "мішане число не множать і не ділять частинами: спершу запишіть його "
               "неправильним дробом";
    case Mistake::WrongReciprocal:
        return "оберненим дробом замінюють дільник, а не ділене";
    case Mistake::CancelledInSum:
        return "скорочують лише множники добутку, а не доданки суми";
    case Mistake::FactorOnOneTerm:
        return "на додатковий множник множать і чисельник, і знаменник";
    case Mistake::NotCommonDivisor:
        return "скорочують на число, на яке діляться і чисельник, і знаменник";
    default:
        return {};
    }
}

} // namespace core::inline check
