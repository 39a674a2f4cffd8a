// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tasks/notation_writer.h"

#include "core/numbers/error.h"
#include "core/numbers/integer_conversions.h"
#include "core/numbers/notation.h"
#include "core/numbers/real_showing.h"
#include "core/numbers/shown_texts.h"
#include "core/tasks/factor_working.h"
#include "core/tasks/system_working.h"

namespace core::inline tasks {

namespace {

using notation::Chain;
using notation::Factor;
using notation::Number;

// A step's formula with the numbers put in for its operands, in their
// order, each as the working shows it.
WithNumbers numbersOf(const Step& step, std::initializer_list<const Shown*> numbers,
                      char32_t decimalSymbol) {
    // Numbers are paired with the formula's operands by position, so the caller's list must follow
    // the operand order of the step's definition, not the order of the task's inputs. The list may
    // hold four numbers at the most, the size of `puts`.
    const FormulaTree& tree = TreeOf(step.definition);
    std::array<Put, 4> puts{};
    std::size_t i = 0;
    for (const Shown* shown : numbers) {
        puts[i] = {tree.operands[i], shown};
        ++i;
    }
    // Just the filled slots are passed on; the rest of the array is empty puts that stand for no
    // operand.
    return PutNumbers(step.definition, std::span(puts).first(i), decimalSymbol);
}

// The numbers put in as a piece of a chain.
notation::Term termOf(const WithNumbers& numbers, char32_t decimalSymbol) {
    // The rounded mark travels with the text, so that the chain the piece joins still knows that
    // it is not exact.
    return {numbers.Text(decimalSymbol), numbers.rounded};
}

// The numbers of the roots' formulas, each shown once for all the lines that
// write it: −b, √D itself when rational, D, and a.
struct RootNumbers {
    // Shown as one number, so a line for b = −5 has 5 and not a double minus.
    Shown minusB;
    std::optional<Shown> root; // √D as shown when it is rational
    // Put under the radical when `root` is empty, that is when √D is irrational.
    Shown discriminant;
    Shown a;
};

// x₁ or x₂ of two roots, written with its numbers put in where they give the
// root at face value; adds the line and returns the root as the answer shows
// it.
Shown writeRoot(const Step& step, const RootNumbers& numbers, char32_t decimalSymbol,
                Working* working) {
    // A root's step holds a Surd, so an irrational root reaches Show exactly and not as a decimal
    // already rounded.
    const Surd& x = std::get<Surd>(step.value);
    Shown shown = Show(x, decimalSymbol);
    // The caller leaves `numbers` empty when there is no working, so the function must return
    // before the formula reads them.
    if (working == nullptr) {
        return shown;
    }
    const FormulaTree& tree = TreeOf(step.definition);
    // The second put lands on one of two nodes. With a rational root the parent of D, the whole
    // √D, is replaced: for x² − 5x + 6 = 0, D = 1 and the line has 1 where √D stood. With D = 12
    // only the number under the radical is replaced and √12 stays.
    const Put puts[] = {
        {tree.operands[0], &numbers.minusB},
        numbers.root ? Put{ParentOf(tree, tree.operands[1]), &*numbers.root}
                     : Put{tree.operands[1], &numbers.discriminant},
        {tree.operands[2], &numbers.a},
    };
    const WithNumbers withNumbers = PutNumbers(step.definition, puts, decimalSymbol);
    Chain line{std::string(step.formula)};
    // Unrounded numbers are written as they are. Rounded ones must give the root to the digits the
    // answer shows; otherwise the reader could not repeat the sum, and the line goes from the
    // letters straight to the value.
    if (!withNumbers.rounded || withNumbers.GivesShown(notation::ShownValue(shown))) {
        line.Then(termOf(withNumbers, decimalSymbol));
    }
    AddLine(working, line.Result(x, shown).Line());
    return shown;
}

} // namespace

QuadraticAnswer Notation::WriteQuadratic(const Solution& solution, Working* working) const {
    const Real& a = RealOf(solution.inputs[0]);
    const Real& b = RealOf(solution.inputs[1]);
    const Real& c = RealOf(solution.inputs[2]);
    const char32_t ds = decimalSymbol_;
    // An empty list of steps tells a = 0 from a failure at D, which leaves D's step behind and is
    // dealt with below. Fail does not return, and the code after it relies on that: it reads the
    // first step.
    if (solution.failure && solution.steps.empty()) {
        // a = 0: the equation is not quadratic.
        Fail(working, "a = 0", *solution.failure);
    }
    // D is the first step whatever the verdict, and its line opens the working in all the branches
    // below.
    const Step& d = solution.steps.front();
    const Real& discriminant = std::get<Real>(d.value);
    Chain formula{std::string(d.formula)};
    // Declared out here because the lines of the roots use the same shown a later; it stays empty
    // without a working.
    Shown aShown;
    if (working != nullptr) {
        aShown = Show(a, ds);
        const Shown bShown = Show(b, ds);
        const Shown cShown = Show(c, ds);
        // The operands of D = b² − 4ac come as b, a, c, not as the inputs' a, b, c. For a = 1, b =
        // 5, c = 6 the numbers put in read 5² − 4·1·6, which is 1.
        const WithNumbers withNumbers = numbersOf(d, {&bShown, &aShown, &cShown}, ds);
        // Rounded coefficients may not give the D that was worked out from the full ones. The
        // numbers are then left out, and the line keeps the letters and the value.
        if (withNumbers.Gives(discriminant)) {
            formula.Then(termOf(withNumbers, ds));
        }
    }
    if (solution.failure) {
        // Past the double range at D.
        AddLine(working, formula.Line());
        // The formula has gone into the working as its own line; the value that is out of range
        // goes with the failure, under the bare name of the step.
        Fail(working, Chain(std::string(NameOf(d))).Result(discriminant, ds).Line(),
             *solution.failure);
    }
    // Settled from D alone: no step of a root is looked up for this verdict.
    if (solution.verdict == Verdict::NoRoots) {
        if (working != nullptr) {
            AddLine(working, Chain(formula).Result(discriminant, ds).Line());
            AddLine(working, "D < 0: " + notation::RootsText(notation::Roots::None));
        }
        return {std::string(answer::kNoRoots), std::nullopt};
    }
    if (solution.verdict == Verdict::OneRoot) {
        // With D = 0 the root's step comes straight after D's and holds a Real, not a Surd, as no
        // radical is left in it. For x² − 6x + 9 = 0: D = 36 − 36 = 0 and x = 6 : (2·1) = 3.
        const Step& root = solution.steps[1];
        const Real& x = std::get<Real>(root.value);
        const Shown shown = Show(x, ds);
        if (working != nullptr) {
            AddLine(working, Chain(formula).Result(discriminant, ds).Line());
            AddLine(working, "D = 0: " + notation::RootsText(notation::Roots::One));
            // Taken from the step's operand, which is −b already, so the sign must not be changed
            // again here.
            const Shown minusBShown = Show(RealOf(solution.operand(root, 0)), ds);
            const WithNumbers quotient = numbersOf(root, {&minusBShown, &aShown}, ds);
            Chain line{std::string(root.formula)};
            if (quotient.Gives(x)) {
                line.Then(termOf(quotient, ds));
            }
            AddLine(working, line.Result(x, shown).Line());
        }
        // The answer's second line stays empty, as it does for no roots; two roots fill it.
        return {std::string(answer::kOneRoot) + shown.text, std::nullopt};
    }
    // Two roots: √D, x₁ and x₂.
    RootNumbers numbers{};
    // Without a working `numbers` stays empty, which writeRoot allows for by returning before it
    // reads them.
    if (working != nullptr) {
        const Shown discriminantShown = Show(discriminant, ds);
        AddLine(working, Chain(formula).Result(discriminant, discriminantShown).Line());
        AddLine(working, "D > 0: " + notation::RootsText(notation::Roots::Two));
        // The steps for √D, x₁ and x₂ are dereferenced without a check, here and below: a solution
        // with two roots must carry the three of them.
        const Step& rootStep = *solution.step(StepKind::DiscriminantRoot);
        const Surd& root = std::get<Surd>(rootStep.value);
        const Shown rootShown = Show(root, ds);
        // √D is written with D as shown: √ of the rounded D is within the
        // rounding of √D, so the line holds at face value.
        AddLine(working, Chain(std::string(rootStep.formula))
                             .Then(termOf(numbersOf(rootStep, {&discriminantShown}, ds), ds))
                             .Result(root, rootShown)
                             .Line());
        // Both roots have the same −b, so it is read from the step of x₁ and shown once for the
        // two lines.
        const Shown minusBShown =
            Show(RealOf(solution.operand(*solution.step(StepKind::FirstRoot), 0)), ds);
        // The choice between a number and a radical is made here for both roots: D = 49 passes on
        // 7 as the root, while D = 12 leaves it empty and the lines keep √12.
        numbers = {minusBShown,
                   RationalValue(root) ? std::optional<Shown>(rootShown) : std::nullopt,
                   discriminantShown, aShown};
    }
    // The order of these two calls is the order of the lines in the working, since each call adds
    // its own line as well as returning the root for the answer.
    const Shown x1 = writeRoot(*solution.step(StepKind::FirstRoot), numbers, ds, working);
    QuadraticAnswer answer{std::string(answer::kFirstRoot) + x1.text, std::nullopt};
    const Shown x2 = writeRoot(*solution.step(StepKind::SecondRoot), numbers, ds, working);
    answer.secondLine = std::string(answer::kSecondRoot) + x2.text;
    return answer;
}

std::string Notation::WriteLinear(const Solution& solution, Working* working) const {
    const char32_t ds = decimalSymbol_;
    // The equation is a·x = c, with a in the first input and c in the second.
    const Real& a = RealOf(solution.inputs[0]);
    const Real& c = RealOf(solution.inputs[1]);
    // The equation itself is the task, the working's first line.
    if (solution.verdict == Verdict::Infinitely || solution.verdict == Verdict::NoRoots) {
        // 0·x is 0 for every x.
        const bool every = solution.verdict == Verdict::Infinitely;
        // Both verdicts mean a = 0, and c tells them apart. With c = 0 any x fits; with c = 5 the
        // line says that 0·x is 0 while 0 ≠ 5. No step is read here, as there is no quotient to
        // work out.
        AddLine(working, every ? "0·x = 0 при будь-якому x: " +
                                     notation::RootsText(notation::Roots::Infinitely)
                               : "0·x = 0 при будь-якому x, а 0 ≠ " + Number(c, ds).text + ": " +
                                     notation::RootsText(notation::Roots::None));
        return std::string(every ? answer::kEveryNumber : answer::kNoNumber);
    }
    // From here on a is not zero, and the first step must be the quotient x = c : a.
    const Real& x = RealOf(solution.steps.front().value);
    const Step& step = solution.steps.front();
    const std::string name(NameOf(step));
    // Zero divided by a is zero however a is rounded, so the numbers go in without asking Gives.
    // For 5x = 0 the line is x = 0 : 5 = 0. The return comes before the failure check, since a
    // zero cannot leave the double range.
    if (c == 0) {
        if (working != nullptr) {
            const Shown zero = Show(c, ds);
            const Shown aShown = Show(a, ds);
            AddLine(working, Chain(name + " = " + numbersOf(step, {&zero, &aShown}, ds).Text(ds))
                                 .Result(x, ds)
                                 .Line());
        }
        return "0";
    }
    // Begins with the name alone and not with the step's formula, so the letters c : a do not
    // appear: 2x = 6 gives x = 6 : 2 = 3.
    Chain formula(name);
    if (working != nullptr) {
        const Shown cShown = Show(c, ds);
        const Shown aShown = Show(a, ds);
        const WithNumbers quotient = numbersOf(step, {&cShown, &aShown}, ds);
        if (quotient.Gives(x)) {
            formula.Then(termOf(quotient, ds));
        }
    }
    if (solution.failure) {
        // x past the double range.
        AddLine(working, formula.Line());
        // Does not return, so the results below are read only for a solution that has not failed.
        Fail(working, Chain(name).Result(x, ds).Line(), *solution.failure);
    }
    // Two values of x meet in the line: the step's exact quotient and the result as it is held.
    // The answer takes the text of the held one, so the line and the answer end in the same
    // digits.
    const Real& held = RealOf(solution.result(0));
    Shown shown = Show(held, ds);
    AddLine(working, Chain(formula).Result(x, held, shown).Line());
    return std::move(shown.text);
}

namespace {

// These close a line of the working after its reason and a colon; the answer has its own texts in
// `answer`.
constexpr std::string_view kInfinitelyManyWorking = "система має безліч розв’язків";
constexpr std::string_view kNoSolutionWorking = "система не має розв’язків";

// Fills the first field and leaves the texts of x and y empty. A system with one solution does the
// opposite, so exactly one of the two forms is filled.
SystemAnswer systemVerdict(bool infinitelyMany) {
    if (infinitelyMany) {
        return {std::string(answer::kInfinitelyManySolutions), {}, {}};
    }
    return {std::string(answer::kNoSolution), {}, {}};
}

// The six coefficients, each as the working shows it, rounded once.
struct ShownCoefficients {
    // The fields follow the order of the solution's inputs, the first equation and then the
    // second; WriteSystem fills them by position.
    Shown a1, b1, c1, a2, b2, c2;
};

// "`name` = `formula` = <numbers put in>" for a determinant p·q − r·s, the
// numbers left out when, shown rounded, they would not give its value.
Chain determinantChain(const Step& step, const Shown& p, const Shown& q, const Shown& r,
                       const Shown& s, char32_t decimalSymbol) {
    Chain chain{std::string(step.formula)};
    const WithNumbers numbers = numbersOf(step, {&p, &q, &r, &s}, decimalSymbol);
    // The products are worked from the coefficients as shown. When two of them nearly cancel, a
    // small rounding can change the difference completely, so the numbers are put in only if they
    // still give the step's value.
    if (numbers.Gives(RealOf(step.value))) {
        chain.Then(termOf(numbers, decimalSymbol));
    }
    return chain;
}

// The chain of a determinant step with its numbers put in.
Chain determinantOf(const Step& step, const ShownCoefficients& k, char32_t decimalSymbol) {
    // Each case passes p, q, r, s for p·q − r·s: Δ₁ = c₁b₂ − c₂b₁, Δ₂ = a₁c₂ − a₂c₁, and by
    // default Δ = a₁b₂ − a₂b₁. For x + y = 3 and x − y = 1 they are 3·(−1) − 1·1 = −4, 1·1 − 1·3 =
    // −2 and 1·(−1) − 1·1 = −2. Changing the order of two coefficients changes the sign or the
    // determinant.
    switch (step.kind) {
    case StepKind::FirstDeterminant:
        return determinantChain(step, k.c1, k.b2, k.c2, k.b1, decimalSymbol);
    case StepKind::SecondDeterminant:
        return determinantChain(step, k.a1, k.c2, k.a2, k.c1, decimalSymbol);
    default:
        return determinantChain(step, k.a1, k.b2, k.a2, k.b1, decimalSymbol);
    }
}

// Fails at `step`, past the double range: its line as far as it goes, then
// the step's value and why it stops.
[[noreturn]] void failPastRange(const Solution& solution, const Step& step, const Chain& formula,
                                char32_t decimalSymbol, Working* working) {
    // The solution must have failed, as its failure is dereferenced here. The formula goes first
    // so that the working shows how far it came; Fail then ends the function, as [[noreturn]]
    // demands.
    AddLine(working, formula.Line());
    Fail(working, Chain(std::string(NameOf(step))).Result(RealOf(step.value), decimalSymbol).Line(),
         *solution.failure);
}

// An unknown as the answer shows it, and whether the working's line for it
// came to a rounded value.
struct ShownUnknown {
    Shown shown;
    // WriteSystem needs this for the closing line: the pair (x; y) is approximate as soon as one
    // of the two is.
    bool rounded = false;
};

} // namespace

namespace {

// Writes a determinant's line with its value and returns the value as it is
// shown (only with a working), or stops the working when the solution failed
// at it, past the double range.
Shown writeDeterminant(const Solution& solution, const Step& step, const ShownCoefficients& k,
                       char32_t decimalSymbol, Working* working) {
    // Without a working `k` is empty, so no numbers may be put in and the chain keeps just the
    // letters.
    const Chain formula = working != nullptr ? determinantOf(step, k, decimalSymbol)
                                             : Chain(std::string(step.formula));
    // A failed solution ends with the step it failed at, so the last step is the failing one. The
    // comparison is by address: `step` has to be a reference into solution.steps, as a copy would
    // not match and the failure would be passed over.
    if (&step == &solution.steps.back() && solution.failure) {
        failPastRange(solution, step, formula, decimalSymbol, working);
    }
    if (working == nullptr) {
        // An empty text goes back to the caller, which hands it to writeUnknown; that does not
        // read it without a working either.
        return {};
    }
    Shown shown = Show(RealOf(step.value), decimalSymbol);
    AddLine(working, Chain(formula).Result(RealOf(step.value), shown).Line());
    return shown;
}

// Writes "x = Δ₁ : Δ = p : q = value" for an unknown held within the double
// range, as its result `held`, and returns it as shown; stops the working
// when the solution failed at it. The numerator and the determinant come
// with their texts from their own lines.
ShownUnknown writeUnknown(const Solution& solution, const Step& step, std::size_t result,
                          const Shown& numeratorShown, const Shown& determinantShown,
                          char32_t decimalSymbol, Working* working) {
    const Real& exact = RealOf(step.value);
    Chain line{std::string(step.formula)};
    if (working != nullptr) {
        const WithNumbers quotient =
            numbersOf(step, {&numeratorShown, &determinantShown}, decimalSymbol);
        // The quotient is checked with the determinants as their own lines show them, so the
        // reader can divide the numbers just printed: Δ₁ = −4 and Δ = −2 give x = 2.
        if (quotient.Gives(exact)) {
            line.Then(termOf(quotient, decimalSymbol));
        }
    }
    // The check comes after the numbers are put in, so that the last line before the failure still
    // shows the division, and before the held result is read.
    if (&step == &solution.steps.back() && solution.failure) {
        failPastRange(solution, step, line, decimalSymbol, working);
    }
    // `result` is the place of the unknown among the results: 0 for x, 1 for y.
    const Real& held = RealOf(solution.result(result));
    Shown shown = Show(held, decimalSymbol);
    if (working == nullptr) {
        return {std::move(shown), false};
    }
    // Kept as a chain and not turned into text at once, because it also has to tell whether the
    // line ended in a rounded value.
    const Chain written = Chain(line).Result(exact, held, shown);
    AddLine(working, written.Line());
    return {std::move(shown), written.Approximate()};
}

// The equality 0 = c of an equation with no unknown left.
std::string equality(const Shown& c) {
    return "0 = " + Number(c).text;
}

// The singular system, Δ = 0, with its working.
SystemAnswer writeSingular(const Solution& solution, const ShownCoefficients& k,
                           char32_t decimalSymbol, Working* working) {
    const bool infinitelyMany = solution.verdict == Verdict::Infinitely;
    const Step* first = solution.step(StepKind::FirstDeterminant);
    // The verdict is the solution's own; everything below only explains it, so without a working
    // there is nothing left to do.
    if (working == nullptr) {
        return systemVerdict(infinitelyMany);
    }
    // A missing step of Δ₁ is the sign that both equations have lost both unknowns; the
    // determinants would then explain nothing, and the reason is read from c₁ and c₂.
    if (first == nullptr) {
        // a₁ = b₁ = a₂ = b₂ = 0.
        const Real& c1 = RealOf(solution.inputs[2]);
        const Real& c2 = RealOf(solution.inputs[5]);
        AddLine(working, "a₁ = b₁ = a₂ = b₂ = 0: рівняння мають вигляд 0·x + 0·y = " +
                             Number(k.c1).text + " і 0·x + 0·y = " + Number(k.c2).text);
        // The reason names the equalities that decide the matter. With c₁ = 0 and c₂ = 5 it is 0 =
        // 5 alone that fails, and one false equality is enough for the system to have no solution.
        std::string why;
        if (c1 == 0 && c2 == 0) {
            why = "при будь-яких x і y обидві рівності правильні";
        } else if (c1 != 0 && c2 != 0) {
            why = "рівності " + equality(k.c1) + " і " + equality(k.c2) + " неправильні";
        } else {
            // Exactly one of c₁ and c₂ is not zero in this branch, and the false equality is the
            // one that has it.
            why = "рівність " + equality(c1 != 0 ? k.c1 : k.c2) + " неправильна";
        }
        AddLine(working,
                why + ": " +
                    std::string(infinitelyMany ? kInfinitelyManyWorking : kNoSolutionWorking));
        return systemVerdict(infinitelyMany);
    }
    AddLine(working, "Δ = 0: коефіцієнти при x і y пропорційні");
    // Δ₂ is dereferenced without a check: a solution with the step of Δ₁ must have that of Δ₂ too.
    const Step& second = *solution.step(StepKind::SecondDeterminant);
    AddLine(
        working,
        determinantOf(*first, k, decimalSymbol).Result(RealOf(first->value), decimalSymbol).Line());
    AddLine(
        working,
        determinantOf(second, k, decimalSymbol).Result(RealOf(second.value), decimalSymbol).Line());
    // One determinant other than zero settles it, so Δ₁ is named when it is not zero and Δ₂
    // otherwise. For x + y = 1 and 2x + 2y = 3: Δ = 0 and Δ₁ = 1·2 − 3·1 = −1, so the line says Δ
    // = 0 і Δ₁ ≠ 0.
    AddLine(working, std::string(infinitelyMany              ? "Δ = Δ₁ = Δ₂ = 0: "
                                 : RealOf(first->value) != 0 ? "Δ = 0 і Δ₁ ≠ 0: "
                                                             : "Δ = 0 і Δ₂ ≠ 0: ") +
                         std::string(infinitelyMany ? kInfinitelyManyWorking : kNoSolutionWorking));
    return systemVerdict(infinitelyMany);
}

} // namespace

SystemAnswer Notation::WriteSystem(const Solution& solution, Working* working) const {
    const char32_t ds = decimalSymbol_;
    // These solutions get their lines from WriteSystemByEquations. The answer is made here from
    // the verdict and the results, and the function returns before it looks for a determinant.
    if (WorkedByEquations(solution)) {
        if (working != nullptr) {
            WriteSystemByEquations(solution, ds, working);
        }
        // The results are x and y only when there is one solution, so the other verdicts return
        // before they are read.
        if (solution.verdict != Verdict::OneRoot) {
            return systemVerdict(solution.verdict == Verdict::Infinitely);
        }
        return {{},
                std::string(answer::kX) + Show(RealOf(solution.result(0)), ds).text,
                std::string(answer::kY) + Show(RealOf(solution.result(1)), ds).text};
    }
    ShownCoefficients k;
    if (working != nullptr && NearlyProportional(solution)) {
        // Stands ahead of the lines of the determinants, as a remark on the system as a whole.
        AddLine(working, std::string(kNearlyProportional));
    }
    if (working != nullptr) {
        k = {Show(RealOf(solution.inputs[0]), ds), Show(RealOf(solution.inputs[1]), ds),
             Show(RealOf(solution.inputs[2]), ds), Show(RealOf(solution.inputs[3]), ds),
             Show(RealOf(solution.inputs[4]), ds), Show(RealOf(solution.inputs[5]), ds)};
    }
    // Δ must be the first step. Its line is written before it is compared with zero, so the
    // singular case has it too and writeSingular does not repeat it.
    const Step& delta = solution.steps.front();
    const Shown deltaShown = writeDeterminant(solution, delta, k, ds, working);
    // Must stay ahead of the unknowns: they are quotients by Δ, and their steps are dereferenced
    // below without a check.
    if (RealOf(delta.value) == 0) {
        return writeSingular(solution, k, ds, working);
    }
    // The calls follow the order of the steps: Δ, Δ₁, Δ₂, x, y. If the solution failed at one of
    // them, that call stops the working. The steps after it do not exist, so looking one up
    // earlier would dereference null.
    const Shown firstShown =
        writeDeterminant(solution, *solution.step(StepKind::FirstDeterminant), k, ds, working);
    const Shown secondShown =
        writeDeterminant(solution, *solution.step(StepKind::SecondDeterminant), k, ds, working);
    const ShownUnknown x = writeUnknown(solution, *solution.step(StepKind::UnknownX), 0, firstShown,
                                        deltaShown, ds, working);
    const ShownUnknown y = writeUnknown(solution, *solution.step(StepKind::UnknownY), 1,
                                        secondShown, deltaShown, ds, working);
    // Built from the texts of x and y just written, so the pair repeats their digits exactly; it
    // counts as rounded if either of them is.
    if (working != nullptr) {
        AddLine(working, Chain("(x; y)")
                             .Then({notation::Point(Number(x.shown).text, Number(y.shown).text),
                                    x.rounded || y.rounded})
                             .Line());
    }
    return {{}, std::string(answer::kX) + x.shown.text, std::string(answer::kY) + y.shown.text};
}

namespace {

// The second box's name in a reason line.
constexpr std::string_view kSecondNumber = "друге число";

// The calculator's formula for an operation.
Formula formulaFor(Operation operation) {
    switch (operation) {
    case Operation::Sum:
        return Formula::Sum;
    case Operation::Difference:
        return Formula::Difference;
    case Operation::Product:
        return Formula::Product;
    case Operation::Quotient:
        return Formula::Quotient;
    case Operation::SquareRoot:
        break;
    }
    // The root is returned after the switch, so that the function has a value on all its paths.
    return Formula::SquareRoot;
}

// The operation's formula with the numbers put in.
notation::Term putIn(Operation operation, const Shown& first, const Shown* second,
                     char32_t decimalSymbol) {
    // A null `second` means an operation on one number, the square root; a single put is then
    // passed on.
    const Formula formula = formulaFor(operation);
    const FormulaTree& tree = TreeOf(formula);
    const Put puts[] = {{tree.operands[0], &first}, {tree.operands[1], second}};
    return termOf(
        PutNumbers(formula, std::span(puts).first(second != nullptr ? 2 : 1), decimalSymbol),
        decimalSymbol);
}

// "a + b", "a·b", "a : b" with the numbers put in: the first as it is, the
// second in brackets when negative. Numbers shown rounded that would not
// give `result` at face value (a difference of nearly equal numbers) are
// written in full instead, as typed: they have a finite decimal form. The
// check is made only for a kept working.
notation::Term formulaOf(Operation operation, const Real& a, const Real& b, const Real& result,
                         char32_t decimalSymbol, const Working* working) {
    const Shown first = Show(a, decimalSymbol);
    const Shown second = Show(b, decimalSymbol);
    const Formula formula = formulaFor(operation);
    const FormulaTree& tree = TreeOf(formula);
    const Put puts[] = {{tree.operands[0], &first}, {tree.operands[1], &second}};
    const WithNumbers withNumbers = PutNumbers(formula, puts, decimalSymbol);
    // The order of the test matters: a null working returns before Gives is asked, so `result`
    // need not mean anything in that case. The branch for a zero divisor makes use of this.
    if (working == nullptr || withNumbers.Gives(result)) {
        return termOf(withNumbers, decimalSymbol);
    }
    // Two nearly equal numbers can look the same once rounded, and their difference would seem to
    // be 0. Both are written in full here, not just the one that was rounded.
    const Shown full = ShowInFull(b, decimalSymbol);
    return putIn(operation, ShowInFull(a, decimalSymbol), &full, decimalSymbol);
}

} // namespace

std::string Notation::WriteCalculation(Operation operation, const Solution& solution,
                                       Working* working) const {
    const char32_t ds = decimalSymbol_;
    const Real& a = RealOf(solution.inputs[0]);
    // The second input is read inside the cases that have one; the square root works on the first
    // alone.
    switch (operation) {
    case Operation::Sum:
    case Operation::Difference:
    case Operation::Product: {
        const Real& b = RealOf(solution.inputs[1]);
        const Real& result = RealOf(solution.steps.front().value);
        // With no working the formula is not built at all, and an empty chain takes its place.
        const Chain formula = working != nullptr
                                  ? Chain(formulaOf(operation, a, b, result, ds, working))
                                  : Chain(std::string());
        if (solution.failure) {
            // Past the extended range.
            AddLine(working, formula.Line());
            Fail(working, notation::Signed(RealToText(result, ds)), *solution.failure);
        }
        // The step holds the exact result and the solution the held one: the line is made from
        // both, and the answer shows the held one.
        const Real& held = RealOf(solution.result(0));
        Shown shown = Show(held, ds);
        AddLine(working, Chain(formula).Result(result, held, shown).Line());
        return std::move(shown.text);
    }
    case Operation::Quotient: {
        const Real& b = RealOf(solution.inputs[1]);
        if (solution.failure) {
            // A zero divisor.
            if (working != nullptr) {
                // Passing a null working makes formulaOf skip its check, so the 0 given as the
                // result is not used and nothing is divided by the zero divisor. The line shows
                // the division without a value, such as 5 : 0.
                AddLine(working, Chain(formulaOf(operation, a, b, 0, ds, nullptr)).Line());
            }
            Fail(working, std::string(kSecondNumber) + " = 0", *solution.failure);
        }
        const Real& quotient = RealOf(solution.result(0));
        Shown shown = Show(quotient, ds);
        if (working != nullptr) {
            const Chain formula(formulaOf(operation, a, b, quotient, ds, working));
            AddLine(working, Chain(formula).Result(quotient, shown).Line());
        }
        return std::move(shown.text);
    }
    case Operation::SquareRoot: {
        // √ of a number shown rounded is within that rounding of the root:
        // the line holds at face value.
        const Chain formula(putIn(operation, Show(a, ds), nullptr, ds));
        // Here the root with its number is itself the line that fails, without a value after it.
        if (solution.failure) {
            Fail(working, formula.Line(), *solution.failure);
        }
        const Surd& root = std::get<Surd>(solution.result(0));
        Shown shown = Show(root, ds);
        AddLine(working, Chain(formula).Result(root, shown).Line());
        return std::move(shown.text);
    }
    }
    // Reached by no enumerator, as each case returns or fails; it gives the function a value for
    // the compiler.
    return {};
}

namespace {

// An integer as the working shows it.
Shown shownInteger(Wide value) {
    return {IntegerToText(value), true};
}

// An integer step's formula with its operands put in, in their order:
// "НСК(4; 6)", "12 : 4", "2·3".
WithNumbers integersOf(const Solution& solution, const Step& step) {
    // The puts point into `shown`, so that array has to live until PutNumbers is done. Both arrays
    // hold four, the limit for a step's operands. The decimal symbol passed has no effect, since
    // integers have no decimal part.
    const FormulaTree& tree = TreeOf(step.definition);
    std::array<Shown, 4> shown;
    std::array<Put, 4> puts{};
    for (std::size_t i = 0; i < step.operandCount; ++i) {
        shown[i] = shownInteger(WideOf(solution.operand(step, i)));
        puts[i] = {tree.operands[i], &shown[i]};
    }
    return PutNumbers(step.definition, std::span(puts).first(step.operandCount), U'.');
}

// НСД(a; b) of the two integers given.
std::string gcdText(Wide first, Wide second) {
    // Takes the numbers as they are given, signs included; WriteGcd calls it both with the signs
    // and with the magnitudes.
    const Shown a = shownInteger(first);
    const Shown b = shownInteger(second);
    const FormulaTree& tree = TreeOf(Formula::GreatestDivisor);
    const Put puts[] = {{tree.operands[0], &a}, {tree.operands[1], &b}};
    return PutNumbers(Formula::GreatestDivisor, puts, U'.').Text(U'.');
}

using notation::FractionOf;
using notation::FractionOperand;
using notation::Integer;
using notation::IntegerOperand;

// A magnitude as the working writes it.
std::string magnitudeText(Wide value) {
    return IntegerToText(value);
}

// The reduced fraction of a solution's two results.
Fraction reducedOf(const Solution& solution) {
    // The section has reduced the fraction already: the results are its numerator and its
    // denominator. The functions that write the working return this and do not reduce again.
    return {WideOf(solution.result(0)), WideOf(solution.result(1))};
}

// A fraction after "+" or "−": in brackets when negative.
std::string addendOf(Wide numerator, Wide denominator) {
    // Either term may carry the minus, because the line with the fractions as typed comes here
    // before the signs are moved: 1/2 + (−1/3).
    const std::string text = FractionOf(numerator, denominator);
    return numerator < 0 || denominator < 0 ? notation::Bracketed(text) : text;
}

// The signs of numerator/denominator moved to the numerator, as a fraction
// is written from its first line on.
std::pair<Wide, Wide> signsOnNumerator(Wide numerator, Wide denominator) {
    // Both terms change sign together, so the value stays the same: 3 and −4 become −3 and 4, −3
    // and −4 become 3 and 4. Afterwards a negative fraction can be told by its numerator alone.
    return denominator < 0 ? std::pair{-numerator, -denominator}
                           : std::pair{numerator, denominator};
}

// The reduction of numerator/denominator, denominator positive, by the
// solution's reducing divisor: "12/18 = (12 : 6)/(18 : 6) = 2/3", "−4/6 =
// −(4 : 2)/(6 : 2) = −2/3", a whole result as a whole number.
void writeReduced(const Solution& solution, Wide numerator, Wide denominator, Working* working) {
    const std::string fraction = FractionOf(numerator, denominator);
    // Zero and a denominator of 1 are settled first, since neither needs a divisor: 0/5 = 0, 6/1 =
    // 6. Beyond them the step of the reducing divisor is dereferenced unchecked, so it must be
    // there.
    if (numerator == 0) {
        AddLine(working, fraction + " = 0");
        return;
    }
    if (denominator == 1) {
        AddLine(working, fraction + " = " + Integer(numerator));
        return;
    }
    const Step& reducing = *solution.step(StepKind::ReducingDivisor);
    // The numerator without its sign. The minus is written once in front of the brackets, so that
    // the divisions inside them are of positive numbers.
    const Wide magnitude = WideOf(solution.operand(reducing, 0));
    const Wide g = WideOf(reducing.value);
    AddLine(working, integersOf(solution, reducing).Text(U'.') + " = " + Integer(g));
    // For 5/7 the divisor is 1. Dividing both terms by 1 would change nothing, so the line says
    // that the fraction is irreducible and the working ends.
    if (g == 1) {
        AddLine(working, "дріб нескоротний: " + fraction);
        return;
    }
    const std::string by = std::string(notation::kDivide) + Integer(g);
    const Fraction reduced = reducedOf(solution);
    // The terms are divided in sight, and the last part comes from the solution's results. A
    // denominator reduced to 1 is dropped: 12/6 = (12 : 6)/(6 : 6) = 2.
    AddLine(working,
            fraction + " = " + (numerator < 0 ? std::string(notation::kMinus) : "") + "(" +
                Integer(magnitude) + by + ")/(" + Integer(denominator) + by + ") = " +
                (reduced.denominator == 1 ? Integer(reduced.numerator)
                                          : FractionOf(reduced.numerator, reduced.denominator)));
}

// "a/b + c/d", "(a/b)·(c/d)": the operation on two fractions as a line
// writes it, a fraction beside "·" or ":" in brackets.
std::string expressionOf(FractionOperation operation, std::pair<Wide, Wide> first,
                         std::pair<Wide, Wide> second) {
    // The two kinds differ in their brackets: beside plus or minus only a negative second fraction
    // gets them, through addendOf, while FractionOperand prepares both fractions for "·" and ":".
    switch (operation) {
    case FractionOperation::Add:
    case FractionOperation::Subtract:
        return FractionOf(first.first, first.second) +
               std::string(operation == FractionOperation::Add ? notation::kPlus
                                                               : notation::kMinusSign) +
               addendOf(second.first, second.second);
    case FractionOperation::Multiply:
    case FractionOperation::Divide:
        break;
    }
    return FractionOperand(first.first, first.second) +
           std::string(operation == FractionOperation::Multiply ? notation::kTimes
                                                                : notation::kDivide) +
           FractionOperand(second.first, second.second);
}

// The box a fraction's failure concerns, named as the working names it.
constexpr std::string_view kFractionBoxNames[] = {
    "чисельник першого дробу",
    "знаменник першого дробу",
    "чисельник другого дробу",
    "знаменник другого дробу",
};

} // namespace

Wide Notation::WriteGcd(const Solution& solution, Working* working) const {
    const Wide first = WideOf(solution.inputs[0]);
    const Wide second = WideOf(solution.inputs[1]);
    // Needed whichever way the working goes, as the function returns its value even when no lines
    // are written; WriteLcm divides by it.
    const Step& gcd = *solution.step(StepKind::GreatestDivisor);
    const Wide divisor = WideOf(gcd.value);
    if (working == nullptr) {
        return divisor;
    }
    // The working by prime factors takes the place of all the lines below, those about the signs
    // included.
    if (WorkedByFactors(solution)) {
        WriteFactorisedGcd(solution, working);
        return divisor;
    }
    const std::string gcdOfMagnitudes =
        gcdText(static_cast<Wide>(Magnitude(first)), static_cast<Wide>(Magnitude(second)));
    // The divisor does not depend on the signs, and the divisions are written for magnitudes:
    // НСД(−12; 18) = НСД(12; 18). For two numbers without a minus the line would equal itself, so
    // it is left out.
    if (first < 0 || second < 0) {
        AddLine(working, gcdText(first, second) + " = " + gcdOfMagnitudes);
    }
    const FormulaTree& division = TreeOf(Formula::Division);
    // The division steps are taken in the order they were made, each dividing the last divisor by
    // the last remainder. For 18 and 12: 18 = 1·12 + 6, then 12 = 2·6, and the last divisor, 6, is
    // the НСД.
    for (const Step& step : solution.steps) {
        if (step.kind != StepKind::Division) {
            continue;
        }
        // "a = q·b + r", the remainder left out when it is zero.
        const Shown a = shownInteger(WideOf(solution.operand(step, 0)));
        const Shown b = shownInteger(WideOf(solution.operand(step, 1)));
        const Shown q = shownInteger(WideOf(solution.operand(step, 2)));
        const Wide remainder = WideOf(step.value);
        const Shown r = shownInteger(remainder);
        // The fourth put depends on the remainder. If it is not zero, its number goes in for r; if
        // it is zero, a put without a number on the body makes the line stop at the product: 12 =
        // 2·6 and not 12 = 2·6 + 0.
        const Put puts[] = {{division.operands[0], &a},
                            {division.operands[1], &b},
                            {division.operands[2], &q},
                            remainder != 0 ? Put{division.value, &r} : Put{division.body, nullptr}};
        AddLine(working, PutNumbers(Formula::Division, puts, U'.', division.tree.root).Text(U'.'));
    }
    AddLine(working, gcdOfMagnitudes + " = " + magnitudeText(divisor));
    return divisor;
}

Wide Notation::WriteLcm(const Solution& solution, Working* working) const {
    const Wide first = WideOf(solution.inputs[0]);
    const Wide second = WideOf(solution.inputs[1]);
    // Returns before WriteGcd is called, so the lines of Euclid's algorithm do not appear beside
    // the factorisation.
    if (WorkedByFactors(solution)) {
        // Neither number is zero, so НСК is.
        if (working != nullptr) {
            WriteFactorisedLcm(solution, working);
        }
        return WideOf(solution.result(0));
    }
    // Called even without a working, for the value. Its lines come first, because the formula
    // below divides by the НСД they find.
    const Wide divisor = WriteGcd(solution, working);
    const FormulaTree& tree = TreeOf(Formula::LeastMultiple);
    const Shown a = shownInteger(first);
    const Shown b = shownInteger(second);
    // The НСД is 0 only when both numbers are 0, and НСК would then divide by it. The lines of the
    // НСД are in the working already when it stops here.
    if (solution.failure) {
        const Put puts[] = {{tree.operands[0], &a}, {tree.operands[1], &b}};
        FailGcdIsZero(working, PutNumbers(Formula::LeastMultiple, puts, U'.', tree.name).Text(U'.'),
                      gcdText(first, second));
    }
    const Wide multiple = WideOf(solution.result(0));
    if (working != nullptr) {
        // НСК(a; b) = a·b : НСД(a; b), with |a·b| when a factor is negative.
        const Shown g = shownInteger(divisor);
        // |a·b|, the dividend of the body.
        const expression::Index absolute = tree.tree.Children(tree.body)[0];
        // The last put decides about the bars of |a·b|: with two numbers that are not negative
        // they are taken off, otherwise an empty put leaves them. For 4 and 6 the line is НСК(4;
        // 6) = 4·6 : 2 = 24 : 2 = 12.
        const Put puts[] = {
            {tree.operands[0], &a},
            {tree.operands[1], &b},
            {tree.operands[2], &g},
            first < 0 || second < 0 ? Put{} : Put{absolute, nullptr},
        };
        // Multiplying the magnitudes gives |a·b| directly, with no sign to remove. The product
        // must fit Wide, to which it is cast for showing.
        const UnsignedWide product = Magnitude(first) * Magnitude(second);
        const Shown productShown = shownInteger(static_cast<Wide>(product));
        // In the second part of the line the whole product is one number, put in at the node of
        // |a·b|, so neither bars nor factors remain there.
        const Put quotient[] = {{absolute, &productShown}, {tree.operands[2], &g}};
        AddLine(working, PutNumbers(Formula::LeastMultiple, puts, U'.', tree.tree.root).Text(U'.') +
                             " = " + PutNumbers(Formula::LeastMultiple, quotient, U'.').Text(U'.') +
                             " = " + IntegerToText(multiple));
    }
    return multiple;
}

Fraction Notation::WriteReduction(const Solution& solution, Working* working) const {
    const Wide numerator = WideOf(solution.inputs[0]);
    const Wide denominator = WideOf(solution.inputs[1]);
    if (solution.failure) {
        Fail(working, "знаменник = 0", *solution.failure);
    }
    if (working != nullptr) {
        // Tested before the signs are moved: 0/(−5) is 0 at once, with no line about the minus.
        if (numerator == 0) {
            AddLine(working, FractionOf(numerator, denominator) + " = 0");
        } else {
            // The fraction is handed on with a positive denominator, as writeReduced requires. The
            // extra line appears only if the denominator was negative: 3/(−4) = −3/4.
            const auto [top, bottom] = signsOnNumerator(numerator, denominator);
            if (denominator < 0) {
                AddLine(working,
                        FractionOf(numerator, denominator) + " = " + FractionOf(top, bottom));
            }
            writeReduced(solution, top, bottom, working);
        }
    }
    return reducedOf(solution);
}

Fraction Notation::WriteFractions(FractionOperation operation, const Solution& solution,
                                  Working* working) const {
    if (solution.failure) {
        // The failure's box is an index into the names above, from 0 to 3. If the failure names no
        // box, the first denominator is meant.
        Fail(working, std::string(kFractionBoxNames[solution.failure->box.value_or(1)]) + " = 0",
             *solution.failure);
    }
    if (working == nullptr) {
        return reducedOf(solution);
    }
    const Wide a = WideOf(solution.inputs[0]);
    const Wide b = WideOf(solution.inputs[1]);
    const Wide c = WideOf(solution.inputs[2]);
    const Wide d = WideOf(solution.inputs[3]);
    const std::pair<Wide, Wide> first = signsOnNumerator(a, b);
    const std::pair<Wide, Wide> second = signsOnNumerator(c, d);
    // Grows into one long line: the cases below append their parts, and it is added to the working
    // after the switch with the unreduced result. Lines added inside a case therefore stand above
    // it.
    std::string expression = expressionOf(operation, first, second);
    // Shows the fractions as typed beside the same ones with positive denominators; if both
    // denominators were positive already, the two sides would be alike.
    if (b < 0 || d < 0) {
        AddLine(working, expressionOf(operation, {a, b}, {c, d}) + " = " + expression);
    }
    const Step& numeratorStep = *solution.step(StepKind::Numerator);
    const Wide numerator = WideOf(numeratorStep.value);
    Wide denominator = 0;
    switch (operation) {
    case FractionOperation::Add:
    case FractionOperation::Subtract: {
        const std::string_view sign =
            operation == FractionOperation::Add ? notation::kPlus : notation::kMinusSign;
        // No such step means that the denominators are equal and the numerators go over the one
        // they share: 1/5 + 2/5 = (1 + 2)/5 = 3/5.
        const Step* common = solution.step(StepKind::CommonDenominator);
        if (common == nullptr) {
            // (a + c)/b over the one denominator.
            denominator = first.second;
            expression += " = " + Over(integersOf(solution, numeratorStep),
                                       NumberAlone(shownInteger(denominator), U'.'))
                                      .Text(U'.');
            break;
        }
        denominator = WideOf(common->value);
        // The two additional factors are reached by their place, right after the common
        // denominator in the list of steps. A step put between them would be read as a factor
        // here.
        const Step& firstFactor = common[1];
        const Step& secondFactor = common[2];
        AddLine(working, "спільний знаменник: " + integersOf(solution, *common).Text(U'.') + " = " +
                             Integer(denominator));
        AddLine(working, "додаткові множники: " + integersOf(solution, firstFactor).Text(U'.') +
                             " = " + Integer(WideOf(firstFactor.value)) +
                             std::string(notation::kSeparator) +
                             integersOf(solution, secondFactor).Text(U'.') + " = " +
                             Integer(WideOf(secondFactor.value)));
        // The numerator's operands are already multiplied by the additional factors. For 1/4 + 1/6
        // the common denominator is 12 and the factors are 3 and 2, so this part reads 3/12 + 2/12
        // and the sum is 5/12.
        expression += " = " + FractionOf(WideOf(solution.operand(numeratorStep, 0)), denominator) +
                      std::string(sign) +
                      addendOf(WideOf(solution.operand(numeratorStep, 1)), denominator);
        break;
    }
    case FractionOperation::Multiply:
    case FractionOperation::Divide: {
        const Step& denominatorStep = *solution.step(StepKind::Denominator);
        // The second operands of the two products are the fraction actually multiplied by. For a
        // division that is the reciprocal: (2/3) : (4/5) becomes (2/3)·(5/4) = (2·5)/(3·4) =
        // 10/12, which writeReduced then brings to 5/6.
        const Wide factorNumerator = WideOf(solution.operand(numeratorStep, 1));
        const Wide factorDenominator = WideOf(solution.operand(denominatorStep, 1));
        denominator = WideOf(denominatorStep.value);
        if (operation == FractionOperation::Divide) {
            // Dividing is multiplying by the reciprocal.
            expression += " = " + FractionOperand(first.first, first.second) +
                          std::string(notation::kTimes) +
                          FractionOperand(factorNumerator, factorDenominator);
        }
        // (a·c)/(b·d).
        expression +=
            " = " + Over(integersOf(solution, numeratorStep), integersOf(solution, denominatorStep))
                        .Text(U'.');
        break;
    }
    }
    AddLine(working, expression + " = " + FractionOf(numerator, denominator));
    // Starts again from the result just written, so its first fraction repeats the end of the line
    // above: 10/12, then its divisor 2, then 5/6.
    writeReduced(solution, numerator, denominator, working);
    return reducedOf(solution);
}

std::string Notation::WriteIncomplete(const Solution& solution, Working* working) const {
    const char32_t ds = decimalSymbol_;
    if (solution.failure) {
        Fail(working, "a = 0", *solution.failure);
    }
    const Real& a = RealOf(solution.inputs[0]);
    const Real& b = RealOf(solution.inputs[1]);
    // Null when b = 0: the equation is then a·x² = 0 and there is no second root to divide for.
    const Step* quotient = solution.step(StepKind::QuotientRoot);
    if (working != nullptr) {
        // The equation itself is the task, the working's first line.
        if (quotient == nullptr) {
            // a·x² = 0 has the one root 0, counted twice.
            if (a != 1) {
                // For a = 1 the equation is x² = 0 as it stands, and the line would repeat the
                // task.
                AddLine(working, "x² = 0");
            }
            AddLine(working, "x₁ = x₂ = 0");
        } else {
            // For 2x² + 6x = 0 this gives x(2x + 6) = 0, from which x₁ = 0 is read off here and x₂
            // = −6 : 2 = −3 is worked below.
            const notation::Term factored =
                "x(" + notation::SumOfTerms({{a, "x"}, {b, ""}}, true, ds) + ") = 0";
            // With a rounded number the task is given in letters, and so is
            // the factored form.
            AddLine(working, factored.rounded ? "x(ax + b) = 0" : factored.text);
            AddLine(working, "x₁ = 0");
        }
    }
    // The second root is read whether or not there is a quotient, so the solution must hold two
    // results even for b = 0, where both roots are 0.
    const Real& x = RealOf(solution.result(1));
    const Shown shown = Show(x, ds);
    if (quotient != nullptr && working != nullptr) {
        // The operand is −b already, so for b = 6 the line starts from −6 with no further change
        // of sign.
        const Shown minusBShown = Show(RealOf(solution.operand(*quotient, 0)), ds);
        const Shown aShown = Show(a, ds);
        const WithNumbers written = numbersOf(*quotient, {&minusBShown, &aShown}, ds);
        Chain line{std::string(quotient->formula)};
        // As in the other quotients, rounded numbers that do not give x are left out, and the line
        // keeps the letters and the value.
        if (written.Gives(x)) {
            line.Then(termOf(written, ds));
        }
        AddLine(working, line.Result(x, shown).Line());
    }
    return std::string(answer::kIncompleteSecondRoot) + shown.text;
}

notation::Term Notation::WriteNumber(const Real& value) const {
    return notation::Number(value, decimalSymbol_);
}

notation::Term Notation::WriteValue(const Exact& value) const {
    // The three kinds are tried in turn: an integer is written whole and marked as not rounded, a
    // Surd keeps its radical form open to the notation, and what is left must be a Real, as RealOf
    // is called on it unchecked.
    if (const auto* integer = std::get_if<Wide>(&value)) {
        return {notation::Integer(*integer), false};
    }
    if (const auto* root = std::get_if<Surd>(&value)) {
        return notation::Value(*root, decimalSymbol_);
    }
    return notation::Value(RealOf(value), decimalSymbol_);
}

notation::Term Notation::WriteValue(const Real& exact, const Real& held) const {
    // For a value known in two forms, the exact one and the one the solution holds, as in the
    // lines of the calculator and the linear equation.
    return notation::Value(exact, held, decimalSymbol_);
}

} // namespace core::inline tasks
