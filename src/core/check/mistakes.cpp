#include "core/check/mistakes.h"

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

bool Quadratic(const WrongStep& step) {
    return step.task == Task::Quadratic && step.reals.size() >= 3 && step.reals[0] != 0;
}

// ---- The rules -------------------------------------------------------------

// b² + 4ac, −b² − 4ac or −b² + 4ac for D (and k² + ac … for D₁).
bool DiscriminantSign(const WrongStep& step) {
    if (step.quantity != StepKind::Discriminant || !Quadratic(step)) {
        return false;
    }
    const Real a = step.reals[0], b = step.reals[1], c = step.reals[2];
    const Real bb = step.d1 ? Real(b * b / 4) : Real(b * b);
    const Real ac = step.d1 ? Real(a * c) : Real(4 * a * c);
    const std::array<Real, 3> variants = {bb + ac, -bb - ac, -bb + ac};
    return std::any_of(variants.begin(), variants.end(),
                       [&](const Real& variant) { return Is(step, V(variant)); });
}

// The roots of the quadratic with a wrong denominator or the sign of −b lost,
// or from the pupil's own wrong D.
bool RootVariant(const WrongStep& step, bool fromPupilD, int denominator, int sign) {
    if (step.unknown != 'x' || !Quadratic(step)) {
        return false;
    }
    const Real a = step.reals[0], b = step.reals[1];
    std::optional<Value> d = StepValue(step, StepKind::Discriminant);
    if (fromPupilD) {
        if (!step.pupilD || (d && *step.pupilD == *d)) {
            return false;
        }
        d = step.pupilD;
    }
    if (!d || d->Sign() < 0) {
        return false;
    }
    const auto root = SquareRootOf(*d);
    if (!root) {
        return false;
    }
    for (const int pm : {1, -1}) {
        const Value top = V(Real(-sign * b)) + (pm > 0 ? *root : -*root);
        if (Is(step, Divided(top, V(Real(denominator * a))))) {
            return true;
        }
    }
    return false;
}

bool FromWrongD(const WrongStep& step) {
    return RootVariant(step, true, 2, 1);
}
bool DenominatorA(const WrongStep& step) {
    return RootVariant(step, false, 1, 1);
}

bool RootSigns(const WrongStep& step) {
    if (RootVariant(step, false, 2, -1)) {
        return true;
    }
    if (step.task == Task::IncompleteQuadratic && step.unknown == 'x' && step.reals.size() >= 2 &&
        step.reals[0] != 0 && step.reals[1] != 0) {
        return Is(step, V(Real(step.reals[1] / step.reals[0])));
    }
    return false;
}

// c : a turned over, a fraction or a quotient turned over.
bool QuotientInverted(const WrongStep& step) {
    const auto k = step.reals;
    switch (step.task) {
    case Task::IncompleteQuadratic:
        return step.unknown == 'x' && k.size() >= 2 && k[1] != 0 && Is(step, V(Real(-k[0] / k[1])));
    case Task::Linear:
        return step.unknown == 'x' && k.size() >= 2 && k[1] != 0 && Is(step, V(Real(k[0] / k[1])));
    case Task::System: {
        const auto d = StepValue(step, StepKind::Determinant);
        const auto top = StepValue(step, step.unknown == 'y' ? StepKind::SecondDeterminant
                                                             : StepKind::FirstDeterminant);
        return step.unknown != 0 && d && top && !top->IsZero() && Is(step, Divided(*d, *top));
    }
    case Task::CalculatorQuotient:
        return k.size() >= 2 && k[0] != 0 && Is(step, V(Real(k[1] / k[0])));
    case Task::Reduction: {
        const auto result = step.solution->results.size() >= 2 ? std::optional(true) : std::nullopt;
        return result && k.size() >= 2 && k[0] != 0 && Is(step, V(Real(k[1] / k[0])));
    }
    case Task::FractionQuotient:
        return k.size() >= 4 && k[0] != 0 && k[3] != 0 &&
               Is(step, V(Real(k[1] / k[0] * (k[2] / k[3]))));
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
    if (step.task != Task::System || !step.quantity || !step.claimed) {
        return false;
    }
    const Step* found = step.solution->step(*step.quantity);
    if (found == nullptr || found->operandCount != 4) {
        return false;
    }
    const auto& s = *step.solution;
    const Value first = ValueOfExact(s.operand(*found, 0)) * ValueOfExact(s.operand(*found, 1));
    const Value second = ValueOfExact(s.operand(*found, 2)) * ValueOfExact(s.operand(*found, 3));
    return Is(step, first + second) || Is(step, -first - second) || Is(step, second - first);
}

bool GcdLcmMixed(const WrongStep& step) {
    if (step.quantity == StepKind::GreatestDivisor || step.quantity == StepKind::ReducingDivisor) {
        return Is(step, StepValue(step, StepKind::LeastMultiple)) ||
               Is(step, StepValue(step, StepKind::CommonDenominator)) ||
               (step.task == Task::Gcd && step.reals.size() >= 2 && step.claimed &&
                step.solution->results.size() == 1 && [&] {
                    const auto gcd = ValueOfExact(step.solution->result(0)).Rational();
                    return gcd && *gcd != 0 &&
                           Is(step, V(Real(abs(step.reals[0] * step.reals[1]) / *gcd)));
                }());
    }
    if (step.quantity == StepKind::LeastMultiple || step.quantity == StepKind::CommonDenominator) {
        if (Is(step, StepValue(step, StepKind::GreatestDivisor))) {
            return true;
        }
        if (step.task == Task::Lcm && step.solution->results.size() == 1 &&
            step.reals.size() >= 2) {
            const auto lcm = ValueOfExact(step.solution->result(0)).Rational();
            return lcm && *lcm != 0 && Is(step, V(Real(abs(step.reals[0] * step.reals[1]) / *lcm)));
        }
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
    Rule{Mistake::FromWrongStep, FromWrongD},
    Rule{Mistake::DenominatorA, DenominatorA},
    Rule{Mistake::RootSigns, RootSigns},
    Rule{Mistake::DeterminantsSwapped, DeterminantsSwapped},
    Rule{Mistake::QuotientInverted, QuotientInverted},
    Rule{Mistake::SignLost, DeterminantSign},
    Rule{Mistake::GcdLcmMixed, GcdLcmMixed},
    Rule{Mistake::DenominatorsAdded, DenominatorsAdded},
    Rule{Mistake::ValueWrong, NegativeRoot},
    Rule{Mistake::DifferenceSwapped, DifferenceSwapped},
    Rule{Mistake::SignLost, SignLost},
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
    default:
        return {};
    }
}

} // namespace core::inline check
