#include "core/check/pupil_check.h"

#include "core/check/attempt.h"

#include "core/expression/school_reader.h"
#include "core/numbers/error.h"
#include "core/numbers/integer_conversions.h"
#include "core/numbers/real_reading.h"

#include <algorithm>
#include <array>
#include <utility>

namespace core::inline check {

// The checker's own names, apart from those of the other core files that a
// unity build puts into one file with it.
namespace pupil {
namespace {

using reader::Reading;
using reader::Stop;
using reader::Value;

// ---- Numbers ---------------------------------------------------------------

mpq_class Rational(const Wide& value) {
    mpq_class number(mpz_class(IntegerToText(value)));
    return number;
}

// A value to compare with: exact, or a close approximation of a root form.
Value ValueOf(const Exact& exact) {
    if (const auto* real = std::get_if<Real>(&exact)) {
        return {*real, false};
    }
    if (const auto* wide = std::get_if<Wide>(&exact)) {
        return {Rational(*wide), false};
    }
    const Surd& surd = std::get<Surd>(exact);
    if (const auto rational = RationalValue(surd)) {
        return {*rational, false};
    }
    const auto [low, high] = Bounds(surd, 320);
    return {(low + high) / 2, true};
}

// Equal, or as close as two approximations of one value are.
bool Same(const Value& left, const Value& right) {
    if (!left.approximate && !right.approximate) {
        return left.number == right.number;
    }
    mpq_class difference = abs(left.number - right.number);
    mpq_class scale = std::max(mpq_class(1), mpq_class(abs(left.number)));
    mpz_class bits = 1;
    bits <<= 200;
    return difference * bits <= scale;
}

bool SameNumber(const Value& value, const mpq_class& number) {
    return Same(value, {number, false});
}

// The text a number stands in for a letter with: "(−7/2)".
std::string Bracketed(const mpq_class& number) {
    std::string text = "(";
    if (sgn(number) < 0) {
        text += "−";
    }
    text += mpz_class(abs(number.get_num())).get_str();
    if (number.get_den() != 1) {
        text += "/" + number.get_den().get_str();
    }
    return text + ")";
}

// ---- The line as the reader reads it --------------------------------------

// A text made from the line, with, for each of its bytes, where in the line
// it came from (one more entry, for its end).
struct Mapped {
    std::string text;
    std::vector<std::size_t> origin;

    void append(std::string_view part, std::size_t from) {
        text += part;
        origin.insert(origin.end(), part.size(), from);
    }
};

// The plain spellings a keyboard gives, as school notation writes them.
constexpr std::pair<std::string_view, std::string_view> kSpellings[] = {
    {"sqrt", "√"}, {"^2", "²"},  {"*", "·"},   {"×", "·"},   {"⋅", "·"},   {"-", "−"},
    {"–", "−"},    {"÷", ":"},   {"x1", "x₁"}, {"x2", "x₂"}, {"a1", "a₁"}, {"a2", "a₂"},
    {"b1", "b₁"},  {"b2", "b₂"}, {"c1", "c₁"}, {"c2", "c₂"}, {"Δ1", "Δ₁"}, {"Δ2", "Δ₂"},
    {"\t", " "},   {"х", "x"},   {"≈", "≈"},   {"~", "≈"},   {"≠", "≠"},
};

Mapped Normalized(std::string_view line, std::size_t start) {
    Mapped mapped;
    for (std::size_t k = 0; k < line.size();) {
        bool replaced = false;
        for (const auto& [from, to] : kSpellings) {
            if (line.substr(k).starts_with(from)) {
                mapped.append(to, start + k);
                k += from.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            mapped.append(line.substr(k, 1), start + k);
            ++k;
        }
    }
    mapped.origin.push_back(start + line.size());
    return mapped;
}

std::string_view Trim(std::string_view text, std::size_t& at) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
        ++at;
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

bool IsDigitByte(char c) {
    return c >= '0' && c <= '9';
}

// What the pupil's lines may name.
enum class Name {
    None,
    D,
    RootD,
    X,
    X1,
    X2,
    Y,
    Det,
    Det1,
    Det2,
    Gcd,
    Lcm,
    Point,
    CommonDenominator,
    Factor,
    Remainder,
    Answer,
};

constexpr std::pair<std::string_view, Name> kNames[] = {
    {"D", Name::D},
    {"√D", Name::RootD},
    {"x", Name::X},
    {"x₁", Name::X1},
    {"x₂", Name::X2},
    {"y", Name::Y},
    {"Δ", Name::Det},
    {"Δ₁", Name::Det1},
    {"Δ₂", Name::Det2},
    {"НСД", Name::Gcd},
    {"НСК", Name::Lcm},
    {"(x; y)", Name::Point},
    {"(x;y)", Name::Point},
    {"спільний знаменник", Name::CommonDenominator},
    {"СЗ", Name::CommonDenominator},
    {"додатковий множник", Name::Factor},
    {"остача", Name::Remainder},
    {"відповідь", Name::Answer},
    {"Відповідь", Name::Answer},
};

Name NameOf(std::string_view text) {
    for (const auto& [spelling, name] : kNames) {
        if (text == spelling) {
            return name;
        }
    }
    return Name::None;
}

// A letter that stands for a number, with the text it stands in for.
struct Letter {
    std::string_view spelling;
    std::string value;
};

// The letters in the order they are looked for: the longer first.
std::vector<Letter> SortedLetters(std::vector<Letter> letters) {
    std::ranges::stable_sort(letters, [](const Letter& left, const Letter& right) {
        return left.spelling.size() > right.spelling.size();
    });
    return letters;
}

bool EndsOperand(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    return IsDigitByte(text.back()) || text.back() == ')' || text.ends_with("²");
}

bool StartsOperand(std::string_view text) {
    return text.starts_with("(") || text.starts_with("√");
}

// The link with each letter replaced by its number in brackets, and the
// signs of multiplication a school formula leaves out ("4ac", "2(x − 1)")
// written in. Anything else is left for the reader to stop at.
Mapped Substituted(std::string_view link, std::span<const std::size_t> origin,
                   std::span<const Letter> letters) {
    Mapped mapped;
    for (std::size_t k = 0; k < link.size();) {
        const std::string_view rest = link.substr(k);
        if (rest.starts_with("НСД(") || rest.starts_with("НСК(")) {
            if (EndsOperand(mapped.text)) {
                mapped.append("·", origin[k]);
            }
            mapped.append(rest.substr(0, std::string_view("НСД").size()), origin[k]);
            k += std::string_view("НСД").size();
            continue;
        }
        const Letter* found = nullptr;
        for (const Letter& letter : letters) {
            if (rest.starts_with(letter.spelling)) {
                found = &letter;
                break;
            }
        }
        if (found != nullptr) {
            if (EndsOperand(mapped.text)) {
                mapped.append("·", origin[k]);
            }
            mapped.append(found->value, origin[k]);
            k += found->spelling.size();
            continue;
        }
        // Skip blanks when deciding whether a sign was left out.
        std::size_t next = k;
        while (next < link.size() && link[next] == ' ') {
            ++next;
        }
        if (next != k) {
            mapped.append(link.substr(k, next - k), origin[k]);
            k = next;
            continue;
        }
        std::string trimmed = mapped.text;
        while (!trimmed.empty() && trimmed.back() == ' ') {
            trimmed.pop_back();
        }
        if (StartsOperand(rest) && EndsOperand(trimmed)) {
            mapped.append("·", origin[k]);
        }
        mapped.append(link.substr(k, 1), origin[k]);
        ++k;
    }
    mapped.origin.push_back(origin[link.size()]);
    return mapped;
}

// ---- Remarks ---------------------------------------------------------------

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
        return "обчислено з неправильного D: спершу виправте D";
    default:
        return {};
    }
}

// ---- Checking --------------------------------------------------------------

// One link of a statement: its text in the line, and its value when read.
struct LinkValue {
    std::string_view text; // as typed
    bool rounded = false;  // it comes after "≈"
    bool hasValue = false;
    Value value;
    bool point = false;    // "(2; 1)"
    Value second;          // y of a point
    bool unknowns = false; // it has x or y in it: an equation's side
    Mapped substituted;
};

// What checking one statement found.
struct Finding {
    LineMark mark = LineMark::Right;
    Mistake mistake = Mistake::None;
    std::string remark;
    std::size_t stoppedAt = 0;
    bool answer = false;
    // The answer's values it gives, for the verdict.
    std::vector<Value> roots;
    bool pointGiven = false;
    bool xGiven = false, yGiven = false;
    std::optional<Verdict> claim;
};

class Checker {
  public:
    Checker(Task task, const Solution& solution, const TaskNumbers& numbers)
        : task_(task), solution_(solution), numbers_(numbers) {
        const TaskDescriptor& descriptor = Describe(task);
        std::vector<Letter> letters;
        const auto names = descriptor.letters;
        for (std::size_t i = 0; i < names.size() && i < numbers.reals.size(); ++i) {
            letters.push_back({names[i], Bracketed(numbers.reals[i])});
        }
        // The steps' quantities stand in for their names in a formula.
        const auto add = [&](StepKind kind, std::string_view spelling) {
            if (const Step* step = solution.step(kind)) {
                const Value value = ValueOf(step->value);
                if (!value.approximate) {
                    letters.push_back({spelling, Bracketed(value.number)});
                }
            }
        };
        add(StepKind::Discriminant, "D");
        add(StepKind::FirstDeterminant, "Δ₁");
        add(StepKind::SecondDeterminant, "Δ₂");
        add(StepKind::Determinant, "Δ");
        letters_ = SortedLetters(letters);
        points_ = SolutionPoints();
    }

    // A line with a comparison, as the working writes the sign of D: "D =
    // 25 − 24 = 1 > 0: два корені". What comes before the sign is checked
    // as a line, the comparison must hold, and the words after it, how many
    // roots there are, must be so.
    CheckedLine CheckComparison(std::string_view line, std::size_t sign) {
        CheckedLine checked = Check(line.substr(0, sign));
        checked.text = std::string(line);
        const bool greater = line[sign] == '>';
        std::string_view rest = line.substr(sign + 1);
        // The bound ends at ":", ";" or a comma that is no decimal comma.
        std::size_t end = std::string_view::npos;
        for (std::size_t k = 0; k < rest.size(); ++k) {
            if (rest[k] == ':' || rest[k] == ';' ||
                (rest[k] == ',' && !(k + 1 < rest.size() && IsDigitByte(rest[k + 1])))) {
                end = k;
                break;
            }
        }
        const std::string_view bound = rest.substr(0, end);
        const std::string_view words = end == std::string_view::npos ? "" : rest.substr(end + 1);
        if (checked.mark != LineMark::Right) {
            return checked;
        }
        const Mapped normal = Normalized(bound, 0);
        const Reading reading = reader::ReadFormula(normal.text);
        if (reading.stop != Stop::Read || !statementValue_) {
            checked.mark = LineMark::Unreadable;
            checked.mistake = Mistake::NotRead;
            checked.stoppedAt = sign;
            checked.remark = "незрозуміло, починаючи з «" + std::string(line.substr(sign)) + "»";
            return checked;
        }
        const mpq_class& value = statementValue_->number;
        const mpq_class& than = reading.value.number;
        if (greater ? !(value > than) : !(value < than)) {
            checked.mark = LineMark::Wrong;
            checked.mistake = Mistake::EqualityFails;
            checked.remark =
                "«" +
                std::string(line.substr(sign, end == std::string_view::npos ? std::string_view::npos
                                                                            : end + 1)) +
                "» не виконується";
            return checked;
        }
        const std::optional<core::Verdict> count = RootCount(words);
        if (count && *count != solution_.verdict) {
            checked.mark = LineMark::Wrong;
            checked.mistake = Mistake::CountWrong;
            checked.remark = RemarkOf(Mistake::CountWrong);
        }
        return checked;
    }

    static std::optional<core::Verdict> RootCount(std::string_view words) {
        for (const std::string_view two : {"два корені", "2 корені", "два розв"}) {
            if (words.find(two) != std::string_view::npos) {
                return core::Verdict::TwoRoots;
            }
        }
        for (const std::string_view one : {"один корінь", "1 корінь", "один розв"}) {
            if (words.find(one) != std::string_view::npos) {
                return core::Verdict::OneRoot;
            }
        }
        return std::nullopt;
    }

    CheckedLine Check(std::string_view line) {
        // "D = 1 > 0: два корені": a comparison outside the words of a claim.
        if (!WordClaim(line)) {
            const std::size_t sign = line.find_first_of("<>");
            if (sign != std::string_view::npos && sign > 0) {
                CheckedLine checked = CheckComparison(line, sign);
                last_.answer = false;
                return checked;
            }
        }
        CheckedLine checked;
        checked.text = std::string(line);
        if (const auto claim = WordClaim(line)) {
            checked.answer = true;
            lastClaim_ = *claim;
            const bool right = *claim == solution_.verdict;
            if (!right) {
                checked.mark = LineMark::Wrong;
                checked.mistake = Mistake::CountWrong;
                checked.remark = RemarkOf(Mistake::CountWrong);
            }
            last_ = Finding{};
            last_.answer = true;
            last_.claim = *claim;
            last_.mark = checked.mark;
            return checked;
        }
        std::size_t start = 0;
        std::string_view body = line;
        bool saysAnswer = false;
        for (const std::string_view prefix : {"Відповідь:", "відповідь:", "Відповідь :"}) {
            if (body.starts_with(prefix)) {
                body.remove_prefix(prefix.size());
                start = prefix.size();
                saysAnswer = true;
                break;
            }
        }
        const Mapped normal = Normalized(body, start);
        Finding total;
        total.answer = saysAnswer;
        for (const auto& [from, to] : Statements(normal.text)) {
            Finding finding = Statement(normal, from, to, line, saysAnswer);
            total.answer = total.answer || finding.answer;
            total.roots.insert(total.roots.end(), finding.roots.begin(), finding.roots.end());
            total.xGiven = total.xGiven || finding.xGiven;
            total.yGiven = total.yGiven || finding.yGiven;
            if (total.mark == LineMark::Right && finding.mark != LineMark::Right) {
                total.mark = finding.mark;
                total.mistake = finding.mistake;
                total.remark = finding.remark;
                total.stoppedAt = finding.stoppedAt;
            } else if (total.mark == LineMark::Right && total.remark.empty()) {
                total.mistake = finding.mistake;
                total.remark = finding.remark;
            }
        }
        checked.mark = total.mark;
        checked.mistake = total.mistake;
        checked.remark = total.remark;
        checked.stoppedAt = total.stoppedAt;
        checked.answer = total.answer;
        last_ = total;
        return checked;
    }

    // The answer given by the lines from the last one back.
    AnswerVerdict Verdict(std::span<const CheckedLine> lines,
                          std::span<const Finding> findings) const {
        if (lines.empty() || !lines.back().answer) {
            return AnswerVerdict::NotGiven;
        }
        std::vector<Value> roots;
        bool x = false, y = false;
        std::optional<core::Verdict> claim;
        for (std::size_t i = lines.size(); i-- > 0;) {
            if (!lines[i].answer) {
                break;
            }
            if (lines[i].mark != LineMark::Right) {
                return AnswerVerdict::Wrong;
            }
            // A fraction not reduced to the end is right as a line, but not
            // yet the answer.
            if (lines[i].mistake == Mistake::NotReduced ||
                lines[i].mistake == Mistake::NotGreatestDivisor) {
                return AnswerVerdict::NotGiven;
            }
            const Finding& found = findings[i];
            roots.insert(roots.end(), found.roots.begin(), found.roots.end());
            x = x || found.xGiven;
            y = y || found.yGiven;
            if (found.claim) {
                claim = found.claim;
            }
        }
        if (claim) {
            return *claim == solution_.verdict ? AnswerVerdict::Right : AnswerVerdict::Wrong;
        }
        if (IsValueTask()) {
            return AnswerVerdict::Right; // the last line's value was checked
        }
        if (task_ == Task::System) {
            return x && y ? AnswerVerdict::Right : AnswerVerdict::NotGiven;
        }
        // Every root of the solution among those given.
        for (std::size_t r = 0; r < solution_.results.size(); ++r) {
            const Exact& result = solution_.result(r);
            const Value wanted = ValueOf(result);
            const bool given =
                std::ranges::any_of(roots, [&](const Value& root) { return Same(root, wanted); });
            if (!given) {
                return AnswerVerdict::NotGiven;
            }
        }
        return solution_.results.empty() ? AnswerVerdict::NotGiven : AnswerVerdict::Right;
    }

    const Finding& lastFinding() const { return last_; }

    // The value of the line that was the last: the answer of a task of one
    // value, checked once all the lines are in.
    void CheckLastValue(CheckedLine& line) {
        if (!IsValueTask()) {
            return;
        }
        // A wrong last line is a wrong answer; an unreadable one gives none.
        if (line.mark == LineMark::Wrong && lastUnnamed_) {
            line.answer = true;
        }
        // Only a number or a fraction written out is an answer: "5/12", not
        // "3/12 + 2/12".
        if (line.mark != LineMark::Right || !lastValue_ || (!lastPlain_ && !lastSaysAnswer_)) {
            return;
        }
        const bool fractions = IsFractionTask();
        const Value wanted =
            fractions ? Value{FractionResult(), false} : ValueOf(solution_.result(0));
        const bool same =
            lastRounded_ ? RoundsTo(wanted, *lastValue_, lastDigits_) : Same(*lastValue_, wanted);
        // A true line that ends on another value is a step on the way, not
        // yet the answer; a value alone, or one said to be the answer, is.
        if (!same && !lastSaysAnswer_ && !lastAlone_) {
            return;
        }
        line.answer = true;
        if (lastRounded_) {
            if (!RoundsTo(wanted, *lastValue_, lastDigits_)) {
                Wrong(line, Mistake::ValueWrong, "відповідь неправильна");
            }
            return;
        }
        if (!Same(*lastValue_, wanted)) {
            Mistake mistake = Mistake::ValueWrong;
            if (fractions && IsDenominatorsAdded(lastValue_->number)) {
                mistake = Mistake::DenominatorsAdded;
            } else if (IsGcdLcmSwapped(lastValue_->number)) {
                mistake = Mistake::GcdLcmMixed;
            }
            Wrong(line, mistake,
                  mistake == Mistake::ValueWrong ? "відповідь неправильна" : RemarkOf(mistake));
            return;
        }
        if (fractions && lastFraction_ && !lastReduced_) {
            line.mistake = lastNotGreatest_ ? Mistake::NotGreatestDivisor : Mistake::NotReduced;
            line.remark = RemarkOf(line.mistake);
            if (lastSaysAnswer_) {
                line.mark = LineMark::Wrong;
            }
        }
    }

  private:
    static void Wrong(CheckedLine& line, Mistake mistake, std::string remark) {
        line.mark = LineMark::Wrong;
        line.mistake = mistake;
        line.remark = std::move(remark);
    }

    bool IsValueTask() const {
        return task_ != Task::Linear && task_ != Task::Quadratic &&
               task_ != Task::IncompleteQuadratic && task_ != Task::System;
    }

    bool IsFractionTask() const {
        return task_ == Task::Reduction || task_ == Task::FractionSum ||
               task_ == Task::FractionDifference || task_ == Task::FractionProduct ||
               task_ == Task::FractionQuotient;
    }

    mpq_class FractionResult() const {
        if (solution_.results.size() < 2) {
            return 0;
        }
        mpq_class value(mpz_class(IntegerToText(WideOf(solution_.result(0)))),
                        mpz_class(IntegerToText(WideOf(solution_.result(1)))));
        value.canonicalize();
        return value;
    }

    bool IsDenominatorsAdded(const mpq_class& value) const {
        if (numbers_.integers.size() < 4 || task_ == Task::Reduction) {
            return false;
        }
        const mpq_class a = Rational(numbers_.integers[0]), b = Rational(numbers_.integers[1]),
                        c = Rational(numbers_.integers[2]), d = Rational(numbers_.integers[3]);
        const bool add = task_ == Task::FractionSum;
        if (task_ != Task::FractionSum && task_ != Task::FractionDifference) {
            return false;
        }
        for (const mpq_class& denominator : {mpq_class(b + d), mpq_class(b - d)}) {
            if (denominator != 0 &&
                value == (add ? mpq_class(a + c) : mpq_class(a - c)) / denominator) {
                return true;
            }
        }
        return false;
    }

    bool IsGcdLcmSwapped(const mpq_class& value) const {
        if (task_ == Task::Gcd || task_ == Task::Lcm) {
            const Solution other =
                task_ == Task::Gcd
                    ? SolveLcmExactly(WideOf(solution_.inputs[0]), WideOf(solution_.inputs[1]))
                    : SolveGcdExactly(WideOf(solution_.inputs[0]), WideOf(solution_.inputs[1]));
            return !other.failure && !other.results.empty() &&
                   ValueOf(other.result(0)).number == value &&
                   value != ValueOf(solution_.result(0)).number;
        }
        return false;
    }

    // A root, or a point, that the task's equations hold at.
    std::vector<std::pair<mpq_class, mpq_class>> SolutionPoints() const {
        std::vector<std::pair<mpq_class, mpq_class>> points;
        if (solution_.verdict != core::Verdict::OneRoot &&
            solution_.verdict != core::Verdict::TwoRoots) {
            return points;
        }
        if (task_ == Task::System && solution_.results.size() == 2) {
            points.emplace_back(ValueOf(solution_.result(0)).number,
                                ValueOf(solution_.result(1)).number);
        } else if (task_ != Task::System) {
            for (std::size_t r = 0; r < solution_.results.size(); ++r) {
                const Exact& result = solution_.result(r);
                const Value value = ValueOf(result);
                if (!value.approximate) {
                    points.emplace_back(value.number, 0);
                }
            }
        }
        return points;
    }

    std::optional<core::Verdict> WordClaim(std::string_view line) const {
        constexpr std::string_view kNone[] = {
            "коренів немає",    "немає коренів",    "розв’язків немає", "розв'язків немає",
            "немає розв’язків", "немає розв'язків", "коренів нема",     "розв’язків нема"};
        constexpr std::string_view kEvery[] = {"безліч", "будь-яке", "будь яке", "будь-яке число"};
        for (const std::string_view words : kNone) {
            if (line.find(words) != std::string_view::npos) {
                return core::Verdict::NoRoots;
            }
        }
        for (const std::string_view words : kEvery) {
            if (line.find(words) != std::string_view::npos) {
                return core::Verdict::Infinitely;
            }
        }
        return std::nullopt;
    }

    // The statements of a line: split at "; " and ", " outside brackets
    // ("x₁ = 2; x₂ = 3"), where a decimal comma has no blank after it.
    static std::vector<std::pair<std::size_t, std::size_t>> Statements(std::string_view text) {
        std::vector<std::pair<std::size_t, std::size_t>> parts;
        int depth = 0;
        std::size_t from = 0;
        for (std::size_t k = 0; k < text.size(); ++k) {
            if (text[k] == '(') {
                ++depth;
            } else if (text[k] == ')') {
                --depth;
            } else if (depth == 0 && (text[k] == ';' || text[k] == ',') && k + 1 < text.size() &&
                       text[k + 1] == ' ') {
                parts.emplace_back(from, k);
                from = k + 1;
            }
        }
        parts.emplace_back(from, text.size());
        return parts;
    }

    // Reads a link; false with the finding set when it cannot be read.
    bool ReadLink(const Mapped& normal, std::size_t from, std::size_t to, LinkValue& link,
                  std::string_view line, Finding& finding, const std::vector<Letter>& unknowns) {
        std::vector<Letter> letters = letters_;
        for (const Letter& unknown : unknowns) {
            letters.push_back(unknown);
        }
        letters = SortedLetters(std::move(letters));
        const std::string_view text = std::string_view(normal.text).substr(from, to - from);
        const std::span<const std::size_t> origin(normal.origin.data() + from, to - from + 1);
        link.substituted = Substituted(text, origin, letters);
        const Reading reading = reader::ReadFormula(link.substituted.text);
        if (reading.stop == Stop::Read) {
            link.hasValue = true;
            link.value = reading.value;
            link.value.approximate = link.value.approximate || link.rounded;
            return true;
        }
        const std::size_t at =
            link.substituted.origin[std::min(reading.at, link.substituted.origin.size() - 1)];
        if (reading.stop == Stop::NoValue) {
            finding.mark = LineMark::Wrong;
            finding.mistake = Mistake::NoValue;
            finding.remark = "«" + std::string(link.text) + "» не має значення";
            return false;
        }
        finding.mark = LineMark::Unreadable;
        finding.mistake = Mistake::NotRead;
        finding.stoppedAt = std::min(at, line.size());
        if (reading.stop == Stop::TooLarge) {
            finding.remark = "число завелике, щоб його обчислити";
        } else if (finding.stoppedAt >= line.size()) {
            finding.remark = "рядок обривається";
        } else {
            finding.remark =
                "незрозуміло, починаючи з «" + std::string(line.substr(finding.stoppedAt)) + "»";
        }
        return false;
    }

    // Whether `text` (normalized) has an unknown x or y standing alone.
    static bool HasUnknowns(std::string_view text) {
        for (std::size_t k = 0; k < text.size(); ++k) {
            if (text[k] == 'x' || text[k] == 'y') {
                return true;
            }
        }
        return false;
    }

    Finding Statement(const Mapped& normal, std::size_t from, std::size_t to, std::string_view line,
                      bool saysAnswer) {
        Finding finding;
        statementValue_.reset();
        // The links at "=" and "≈".
        struct Bound {
            std::size_t from, to;
            bool rounded;
        };
        std::vector<Bound> bounds;
        std::size_t start = from;
        bool rounded = false;
        const std::string_view text = normal.text;
        for (std::size_t k = from; k < to;) {
            const std::string_view rest = text.substr(k, to - k);
            const bool equals = rest.starts_with("=");
            if (equals || rest.starts_with("≈")) {
                bounds.push_back({start, k, rounded});
                rounded = !equals;
                k += equals ? 1 : std::string_view("≈").size();
                start = k;
                continue;
            }
            ++k;
        }
        bounds.push_back({start, to, rounded});

        // The names the statement begins with: "x₁ = x₂ = 0".
        std::vector<Name> names;
        std::vector<std::string_view> nameTexts;
        std::size_t first = 0;
        while (first + 1 < bounds.size()) {
            std::size_t at = bounds[first].from;
            const std::string_view name = Trim(text.substr(at, bounds[first].to - at), at);
            const Name found = NameOf(name);
            if (found == Name::None) {
                break;
            }
            names.push_back(found);
            // As the pupil spelt it ("x1"), for the remarks.
            const std::size_t rawFrom = normal.origin[at];
            nameTexts.push_back(line.substr(rawFrom, normal.origin[at + name.size()] - rawFrom));
            ++first;
        }
        lastUnnamed_ = names.empty() || names.front() == Name::Answer;
        std::vector<LinkValue> links;
        for (std::size_t i = first; i < bounds.size(); ++i) {
            LinkValue link;
            std::size_t at = bounds[i].from;
            const std::string_view trimmed = Trim(text.substr(at, bounds[i].to - at), at);
            link.rounded = bounds[i].rounded;
            const std::size_t rawFrom = normal.origin[at];
            const std::size_t rawTo = normal.origin[at + trimmed.size()];
            link.text = line.substr(rawFrom, rawTo - rawFrom);
            if (trimmed.empty()) {
                finding.mark = LineMark::Unreadable;
                finding.mistake = Mistake::NotRead;
                finding.stoppedAt = std::min(rawFrom, line.size());
                finding.remark = finding.stoppedAt >= line.size()
                                     ? "рядок обривається"
                                     : "незрозуміло, починаючи з «" +
                                           std::string(line.substr(finding.stoppedAt)) + "»";
                return finding;
            }
            // A point "(2; 1)".
            if (trimmed.starts_with("(") && trimmed.ends_with(")") &&
                trimmed.find(';') != std::string_view::npos && !trimmed.starts_with("(x")) {
                const std::size_t semicolon = at + trimmed.find(';');
                LinkValue x, y;
                if (!ReadLink(normal, at + 1, semicolon, x, line, finding, {}) ||
                    !ReadLink(normal, semicolon + 1, at + trimmed.size() - 1, y, line, finding,
                              {})) {
                    return finding;
                }
                link.point = true;
                link.hasValue = true;
                link.value = x.value;
                link.second = y.value;
                links.push_back(std::move(link));
                continue;
            }
            if (HasUnknowns(trimmed)) {
                link.unknowns = true;
                links.push_back(std::move(link));
                links.back().substituted.text = std::string(trimmed);
                links.back().substituted.origin.assign(
                    normal.origin.begin() + at, normal.origin.begin() + at + trimmed.size() + 1);
                continue;
            }
            if (!ReadLink(normal, at, at + trimmed.size(), link, line, finding, {})) {
                return finding;
            }
            links.push_back(std::move(link));
        }

        // The pupil's own D, which the roots on later lines may be worked
        // out from, right or wrong.
        if (std::ranges::find(names, Name::D) != names.end()) {
            for (const LinkValue& link : links) {
                if (link.hasValue && !link.unknowns && !link.point && !link.value.approximate) {
                    pupilD_ = link.value.number;
                }
            }
        }

        // Each "=" and "≈" between two links.
        for (std::size_t i = 1; i < links.size(); ++i) {
            const LinkValue& left = links[i - 1];
            const LinkValue& right = links[i];
            if (left.unknowns || right.unknowns) {
                if (!EquationHolds(left, right, line, finding)) {
                    return finding;
                }
                continue;
            }
            if (left.point != right.point) {
                continue;
            }
            if (right.rounded) {
                const std::size_t digits = DigitsOf(right.text);
                if (!RoundsTo(left.value, right.value, digits)) {
                    finding.mark = LineMark::Wrong;
                    finding.mistake = Mistake::RoundingWrong;
                    finding.remark = "«" + std::string(right.text) + "» заокруглено неправильно";
                    return finding;
                }
                continue;
            }
            if (!Same(left.value, right.value) ||
                (left.point && !Same(left.second, right.second))) {
                finding.mark = LineMark::Wrong;
                finding.mistake = FailedEqualityMistake(names, left, right);
                finding.remark = finding.mistake == Mistake::EqualityFails
                                     ? std::string(left.text) + " ≠ " + std::string(right.text)
                                     : RemarkOf(finding.mistake);
                return finding;
            }
        }

        // The value of the statement: its last link with a value.
        const LinkValue* last = nullptr;
        for (const LinkValue& link : links) {
            if (link.hasValue && !link.unknowns) {
                last = &link;
            }
        }
        if (last != nullptr && !last->point) {
            statementValue_ = last->value;
        }
        if (names.empty()) {
            RememberValue(last, links, saysAnswer);
            return finding;
        }
        if (last == nullptr) {
            return finding;
        }
        lastValue_.reset();
        for (std::size_t n = 0; n < names.size(); ++n) {
            if (!CheckName(names[n], nameTexts[n], *last, finding)) {
                return finding;
            }
        }
        if (saysAnswer && names.size() == 1 && names.front() == Name::Answer) {
            RememberValue(last, links, true);
        }
        return finding;
    }

    // The value a statement without a name ends on, as a task of one value
    // reads its answer from the last line.
    void RememberValue(const LinkValue* last, const std::vector<LinkValue>& links,
                       bool saysAnswer) {
        lastValue_.reset();
        lastSaysAnswer_ = saysAnswer;
        if (last == nullptr || last != &links.back() || last->point) {
            return;
        }
        lastValue_ = last->value;
        lastAlone_ = links.size() == 1;
        lastPlain_ = IsPlain(last->text);
        lastRounded_ = last->rounded;
        lastDigits_ = DigitsOf(last->text);
        // A fraction p/q written out: is it reduced, and was it reduced
        // from the link before by a divisor that is not the greatest?
        lastFraction_ = false;
        lastReduced_ = true;
        lastNotGreatest_ = false;
        std::string_view text = last->substituted.text;
        const std::size_t slash = text.find('/');
        if (slash != std::string_view::npos) {
            const auto top = reader::ExactValue(text.substr(0, slash));
            const auto bottom = reader::ExactValue(text.substr(slash + 1));
            if (top && bottom && top->get_den() == 1 && bottom->get_den() == 1 && *bottom != 0) {
                lastFraction_ = true;
                mpz_class divisor;
                mpz_gcd(divisor.get_mpz_t(), top->get_num_mpz_t(), bottom->get_num_mpz_t());
                lastReduced_ = divisor == 1;
                // Reduced from the fraction before it, by a divisor that
                // was common but not the greatest.
                if (!lastReduced_ && links.size() > 1) {
                    const std::string_view before = links[links.size() - 2].substituted.text;
                    const std::size_t bar = before.find('/');
                    const auto denominator = bar == std::string_view::npos
                                                 ? std::nullopt
                                                 : reader::ExactValue(before.substr(bar + 1));
                    lastNotGreatest_ = denominator && denominator->get_den() == 1 &&
                                       abs(denominator->get_num()) > abs(bottom->get_num()) &&
                                       denominator->get_num() % bottom->get_num() == 0;
                }
            }
        }
    }

    // A number or a fraction written out: "−5/12", "2,5", "4".
    static bool IsPlain(std::string_view text) {
        if (text.starts_with("−")) {
            text.remove_prefix(std::string_view("−").size());
        } else if (text.starts_with("-")) {
            text.remove_prefix(1);
        }
        bool digits = false;
        for (const char c : text) {
            if (IsDigitByte(c)) {
                digits = true;
            } else if (c != '.' && c != ',' && c != '/' && c != ' ') {
                return false;
            }
        }
        return digits;
    }

    // Whether `typed` is `exact` rounded to `digits` after the decimal symbol.
    static bool RoundsTo(const Value& exact, const Value& typed, std::size_t digits) {
        mpz_class scale = 1;
        for (std::size_t i = 0; i < digits && i < 60; ++i) {
            scale *= 10;
        }
        // Within half a unit of the last digit typed.
        const mpq_class difference = abs(mpq_class(exact.number - typed.number));
        return difference * scale * 2 <= 1 + mpq_class(1, 1000000);
    }

    static std::size_t DigitsOf(std::string_view text) {
        const std::size_t point = text.find_last_of(".,");
        if (point == std::string_view::npos) {
            return 0;
        }
        std::size_t digits = 0;
        while (point + 1 + digits < text.size() && IsDigitByte(text[point + 1 + digits])) {
            ++digits;
        }
        return digits;
    }

    // The common mistake an "=" that fails shows, or EqualityFails.
    Mistake FailedEqualityMistake(const std::vector<Name>& names, const LinkValue& left,
                                  const LinkValue& right) const {
        const std::span<const Real> k = numbers_.reals;
        if (!right.value.approximate && !right.point) {
            const mpq_class& value = right.value.number;
            if (std::ranges::find(names, Name::D) != names.end() && k.size() == 3) {
                const mpq_class bb = k[1] * k[1], ac4 = 4 * k[0] * k[2];
                if (value == bb + ac4 || value == -bb - ac4 || value == -bb + ac4) {
                    return Mistake::DiscriminantSign;
                }
            }
            if (IsFractionTask() && IsDenominatorsAdded(value)) {
                return Mistake::DenominatorsAdded;
            }
            if (IsGcdLcmSwapped(value)) {
                return Mistake::GcdLcmMixed;
            }
        }
        return SignLost(left, right) ? Mistake::SignLost : Mistake::EqualityFails;
    }

    // The terms of a sum at its top level, each with its sign.
    static std::vector<Value> Terms(std::string_view text) {
        std::vector<Value> terms;
        int depth = 0;
        std::size_t from = 0;
        const auto add = [&](std::size_t to) {
            const Reading reading = reader::ReadFormula(text.substr(from, to - from));
            if (reading.stop == Stop::Read) {
                terms.push_back(reading.value);
            }
        };
        for (std::size_t k = 0; k < text.size(); ++k) {
            if (text[k] == '(') {
                ++depth;
            } else if (text[k] == ')') {
                --depth;
            } else if (depth == 0 && k > from) {
                const std::string_view rest = text.substr(k);
                std::string before(text.substr(from, k - from));
                while (!before.empty() && before.back() == ' ') {
                    before.pop_back();
                }
                if ((rest.starts_with("+") || rest.starts_with("−")) && EndsOperand(before)) {
                    add(k);
                    from = k;
                }
            }
        }
        add(text.size());
        return terms;
    }

    // An "=" that fails because one term of the left side changed its sign:
    // a negative number squared or subtracted.
    static bool SignLost(const LinkValue& left, const LinkValue& right) {
        if (left.value.approximate || right.value.approximate) {
            return false;
        }
        const std::vector<Value> terms = Terms(left.substituted.text);
        for (const Value& term : terms) {
            if (term.number != 0 && right.value.number == left.value.number - 2 * term.number) {
                return true;
            }
        }
        return false;
    }

    // An "=" between sides with x or y: it holds for every x and y (checked
    // at three points), or at every solution of the task.
    bool EquationHolds(const LinkValue& left, const LinkValue& right, std::string_view line,
                       Finding& finding) {
        const auto valueAt = [&](const LinkValue& link, const mpq_class& x, const mpq_class& y,
                                 std::optional<Value>& value) {
            if (!link.unknowns) {
                value = link.value;
                return true;
            }
            const std::vector<Letter> unknowns = {{"x₁", Bracketed(x)},
                                                  {"x₂", Bracketed(x)},
                                                  {"x", Bracketed(x)},
                                                  {"y", Bracketed(y)}};
            LinkValue read;
            read.text = link.text;
            Finding unread;
            const Mapped& normal = link.substituted;
            if (!ReadLink(normal, 0, normal.text.size(), read, line, unread, unknowns)) {
                if (unread.mark == LineMark::Unreadable) {
                    finding = unread;
                    return false;
                }
                value.reset();
                return true;
            }
            value = read.value;
            return true;
        };
        const auto holdsAt = [&](const mpq_class& x, const mpq_class& y, bool& readable) {
            std::optional<Value> l, r;
            if (!valueAt(left, x, y, l) || !valueAt(right, x, y, r)) {
                readable = false;
                return false;
            }
            return l && r && Same(*l, *r);
        };
        bool readable = true;
        const std::array<std::pair<mpq_class, mpq_class>, 3> samples = {
            std::pair{mpq_class(7, 3), mpq_class(-11, 5)},
            std::pair{mpq_class(-13, 7), mpq_class(17, 9)},
            std::pair{mpq_class(19, 11), mpq_class(23, 13)}};
        bool identity = true;
        for (const auto& [x, y] : samples) {
            identity = holdsAt(x, y, readable) && identity;
            if (!readable) {
                return false;
            }
        }
        if (identity) {
            return true;
        }
        if (!points_.empty()) {
            bool everywhere = true;
            for (const auto& [x, y] : points_) {
                everywhere = holdsAt(x, y, readable) && everywhere;
                if (!readable) {
                    return false;
                }
            }
            if (everywhere) {
                return true;
            }
            finding.mark = LineMark::Wrong;
            finding.mistake = Mistake::EqualityFails;
            finding.remark = std::string(left.text) + " ≠ " + std::string(right.text);
            return false;
        }
        return true; // an equation with no solution to try it at
    }

    // The value a name stands for in the solution, with its alternatives
    // for the roots; nothing when the task has no such quantity.
    bool CheckName(Name name, std::string_view nameText, const LinkValue& last, Finding& finding) {
        const auto wrong = [&](Mistake mistake) {
            finding.mark = LineMark::Wrong;
            finding.mistake = mistake;
            finding.remark = mistake == Mistake::ValueWrong
                                 ? std::string(nameText) + " ≠ " + std::string(last.text)
                                 : RemarkOf(mistake);
            return false;
        };
        const auto notInTask = [&] {
            finding.mark = LineMark::Unreadable;
            finding.mistake = Mistake::NotInTask;
            finding.remark = "у цьому завданні немає «" + std::string(nameText) + "»";
            return false;
        };
        const auto matches = [&](const Value& wanted) {
            if (last.rounded) {
                return RoundsTo(wanted, last.value, DigitsOf(last.text));
            }
            return Same(last.value, wanted);
        };
        const auto stepValues = [&](StepKind kind) {
            std::vector<Value> values;
            for (const Step& step : solution_.steps) {
                if (step.kind == kind) {
                    values.push_back(ValueOf(step.value));
                }
            }
            return values;
        };
        const auto oneOf = [&](std::initializer_list<StepKind> kinds) -> std::optional<bool> {
            bool any = false;
            for (const StepKind kind : kinds) {
                for (const Value& value : stepValues(kind)) {
                    any = true;
                    if (matches(value)) {
                        return true;
                    }
                }
            }
            return any ? std::optional<bool>(false) : std::nullopt;
        };
        const std::span<const Real> k = numbers_.reals;
        switch (name) {
        case Name::D: {
            const auto right = oneOf({StepKind::Discriminant});
            if (!right) {
                return notInTask();
            }
            if (*right) {
                return true;
            }
            if (!last.value.approximate) {
                pupilD_ = last.value.number;
            }
            const mpq_class bb = k[1] * k[1], ac4 = 4 * k[0] * k[2];
            for (const mpq_class& sign :
                 {mpq_class(bb + ac4), mpq_class(-bb - ac4), mpq_class(-bb + ac4)}) {
                if (SameNumber(last.value, sign)) {
                    return wrong(Mistake::DiscriminantSign);
                }
            }
            return wrong(Mistake::ValueWrong);
        }
        case Name::RootD: {
            const auto right = oneOf({StepKind::DiscriminantRoot});
            if (!right) {
                return notInTask();
            }
            return *right || wrong(Mistake::ValueWrong);
        }
        case Name::Det:
        case Name::Det1:
        case Name::Det2: {
            const StepKind kind = name == Name::Det    ? StepKind::Determinant
                                  : name == Name::Det1 ? StepKind::FirstDeterminant
                                                       : StepKind::SecondDeterminant;
            const auto right = oneOf({kind});
            if (!right) {
                return notInTask();
            }
            if (*right) {
                return true;
            }
            if (name != Name::Det) {
                const StepKind other =
                    name == Name::Det1 ? StepKind::SecondDeterminant : StepKind::FirstDeterminant;
                if (oneOf({other}).value_or(false)) {
                    return wrong(Mistake::DeterminantsSwapped);
                }
            }
            {
                // Δ with the sign of one product lost.
                const std::vector<Value> values = stepValues(kind);
                if (!values.empty() && k.size() == 6) {
                    const mpq_class wanted = values.front().number;
                    const std::span<const Step> steps = solution_.steps;
                    for (const Step& step : steps) {
                        if (step.kind == kind && step.operandCount == 4) {
                            const mpq_class first = ValueOf(solution_.operand(step, 0)).number *
                                                    ValueOf(solution_.operand(step, 1)).number;
                            const mpq_class second = ValueOf(solution_.operand(step, 2)).number *
                                                     ValueOf(solution_.operand(step, 3)).number;
                            if (!last.value.approximate && wanted == first - second &&
                                (last.value.number == first + second ||
                                 last.value.number == -first - second ||
                                 last.value.number == second - first)) {
                                return wrong(Mistake::SignLost);
                            }
                        }
                    }
                }
            }
            return wrong(Mistake::ValueWrong);
        }
        case Name::Y:
            if (task_ != Task::System) {
                return notInTask();
            }
            return CheckRoot(name, nameText, last, finding, matches, wrong);
        case Name::X:
        case Name::X1:
        case Name::X2:
        case Name::Answer:
            return CheckRoot(name, nameText, last, finding, matches, wrong);
        case Name::Point: {
            if (task_ != Task::System) {
                return notInTask();
            }
            finding.answer = true;
            if (solution_.verdict != core::Verdict::OneRoot || solution_.results.size() < 2) {
                return wrong(Mistake::CountWrong);
            }
            const Value x = ValueOf(solution_.result(0)), y = ValueOf(solution_.result(1));
            if (Same(last.value, x) && Same(last.second, y)) {
                finding.xGiven = finding.yGiven = true;
                return true;
            }
            if (Same(last.value, y) && Same(last.second, x)) {
                finding.remark = "x і y переставлено";
                finding.mark = LineMark::Wrong;
                finding.mistake = Mistake::DeterminantsSwapped;
                return false;
            }
            finding.mark = LineMark::Wrong;
            finding.mistake = Mistake::ValueWrong;
            finding.remark = std::string(nameText) + " ≠ " + std::string(last.text);
            return false;
        }
        case Name::Gcd: {
            const auto right = oneOf({StepKind::GreatestDivisor, StepKind::ReducingDivisor});
            if (!right) {
                return notInTask();
            }
            if (task_ == Task::Gcd) {
                finding.answer = true;
            }
            if (*right) {
                return true;
            }
            return wrong(
                oneOf({StepKind::LeastMultiple, StepKind::CommonDenominator}).value_or(false)
                    ? Mistake::GcdLcmMixed
                    : Mistake::ValueWrong);
        }
        case Name::Lcm:
        case Name::CommonDenominator: {
            const auto right = oneOf({StepKind::LeastMultiple, StepKind::CommonDenominator});
            if (!right) {
                return notInTask();
            }
            if (task_ == Task::Lcm) {
                finding.answer = true;
            }
            if (*right) {
                return true;
            }
            return wrong(oneOf({StepKind::GreatestDivisor}).value_or(false) ? Mistake::GcdLcmMixed
                                                                            : Mistake::ValueWrong);
        }
        case Name::Factor: {
            const auto right = oneOf({StepKind::AdditionalFactor});
            if (!right) {
                return notInTask();
            }
            return *right || wrong(Mistake::ValueWrong);
        }
        case Name::Remainder: {
            const auto right = oneOf({StepKind::Division});
            if (!right) {
                return notInTask();
            }
            return *right || wrong(Mistake::ValueWrong);
        }
        case Name::None:
            break;
        }
        return true;
    }

    template <typename Matches, typename Wrong>
    bool CheckRoot(Name name, std::string_view nameText, const LinkValue& last, Finding& finding,
                   const Matches& matches, const Wrong& wrong) {
        if (name == Name::Answer && IsValueTask()) {
            finding.answer = true;
            return true; // checked as the last line's value
        }
        const bool system = task_ == Task::System;
        finding.answer = true;
        const core::Verdict verdict = solution_.verdict;
        if (verdict != core::Verdict::OneRoot && verdict != core::Verdict::TwoRoots) {
            return wrong(Mistake::CountWrong);
        }
        std::vector<Value> wanted;
        if (system) {
            if (solution_.results.size() < 2) {
                return wrong(Mistake::CountWrong);
            }
            wanted.push_back(ValueOf(solution_.result(name == Name::Y ? 1 : 0)));
        } else {
            for (std::size_t r = 0; r < solution_.results.size(); ++r) {
                const Exact& result = solution_.result(r);
                wanted.push_back(ValueOf(result));
            }
        }
        for (const Value& value : wanted) {
            if (matches(value)) {
                if (system) {
                    (name == Name::Y ? finding.yGiven : finding.xGiven) = true;
                } else {
                    finding.roots.push_back(value);
                }
                return true;
            }
        }
        (void)nameText;
        return wrong(RootMistake(name, last));
    }

    // The common mistake a wrong root shows, or ValueWrong.
    Mistake RootMistake(Name name, const LinkValue& last) const {
        const std::span<const Real> k = numbers_.reals;
        const Value& v = last.value;
        const auto near = [&](const Surd& surd) { return Same(v, ValueOf(Exact(surd))); };
        const auto is = [&](const mpq_class& number) {
            return !v.approximate && v.number == number;
        };
        switch (task_) {
        case Task::Quadratic: {
            const Step* d = solution_.step(StepKind::Discriminant);
            if (d == nullptr || k.size() < 3 || k[0] == 0) {
                break;
            }
            const Real D = ValueOf(d->value).number;
            if (D < 0) {
                break;
            }
            for (const int sign : {1, -1}) {
                if (pupilD_ && *pupilD_ >= 0 && *pupilD_ != D &&
                    near(Surd{-k[1], sign, *pupilD_, 2 * k[0]})) {
                    return Mistake::FromWrongStep;
                }
            }
            for (const int sign : {1, -1}) {
                if (near(Surd{-k[1], sign, D, k[0]})) {
                    return Mistake::DenominatorA;
                }
                if (near(Surd{k[1], sign, D, 2 * k[0]})) {
                    return Mistake::RootSigns;
                }
            }
            break;
        }
        case Task::IncompleteQuadratic:
            if (k.size() >= 2 && k[0] != 0 && k[1] != 0) {
                if (is(k[1] / k[0])) {
                    return Mistake::RootSigns;
                }
                if (is(-k[0] / k[1])) {
                    return Mistake::QuotientInverted;
                }
            }
            break;
        case Task::Linear:
            if (k.size() >= 2 && k[1] != 0 && is(k[0] / k[1])) {
                return Mistake::QuotientInverted;
            }
            break;
        case Task::System: {
            const Step* det = solution_.step(StepKind::Determinant);
            const Step* first = solution_.step(StepKind::FirstDeterminant);
            const Step* second = solution_.step(StepKind::SecondDeterminant);
            if (det == nullptr || first == nullptr || second == nullptr) {
                break;
            }
            const mpq_class d = ValueOf(det->value).number;
            const mpq_class d1 = ValueOf(first->value).number;
            const mpq_class d2 = ValueOf(second->value).number;
            if (is(mpq_class((name == Name::Y ? d1 : d2) / d))) {
                return Mistake::DeterminantsSwapped;
            }
            const mpq_class top = name == Name::Y ? d2 : d1;
            if (top != 0 && is(mpq_class(d / top))) {
                return Mistake::QuotientInverted;
            }
            break;
        }
        default:
            break;
        }
        return Mistake::ValueWrong;
    }

    Task task_;
    const Solution& solution_;
    TaskNumbers numbers_;
    std::vector<Letter> letters_;
    std::vector<std::pair<mpq_class, mpq_class>> points_;
    Finding last_;
    std::optional<core::Verdict> lastClaim_;
    std::optional<Value> lastValue_;
    // The value the last statement checked comes to.
    std::optional<Value> statementValue_;
    // The value of D in the pupil's line that named it wrongly.
    std::optional<mpq_class> pupilD_;
    bool lastRounded_ = false;
    std::size_t lastDigits_ = 0;
    bool lastFraction_ = false;
    bool lastReduced_ = true;
    bool lastNotGreatest_ = false;
    bool lastSaysAnswer_ = false;
    bool lastAlone_ = false;
    bool lastPlain_ = false;
    bool lastUnnamed_ = false;
};

} // namespace
} // namespace pupil

using pupil::Checker;
using pupil::Finding;
using pupil::Trim;

CheckedAttempt CheckAttempt(Task task, const Solution& solution, const TaskNumbers& numbers,
                            std::span<const std::string> lines) {
    CheckedAttempt attempt;
    Checker checker(task, solution, numbers);
    std::vector<Finding> findings;
    for (const std::string& line : lines) {
        std::size_t at = 0;
        if (Trim(line, at).empty()) {
            continue;
        }
        attempt.lines.push_back(checker.Check(line));
        findings.push_back(checker.lastFinding());
    }
    if (!attempt.lines.empty()) {
        checker.CheckLastValue(attempt.lines.back());
        findings.back().answer = attempt.lines.back().answer;
    }
    for (std::size_t i = 0; i < attempt.lines.size(); ++i) {
        if (attempt.lines[i].mark != LineMark::Right) {
            attempt.firstWrong = i;
            break;
        }
    }
    attempt.verdict = checker.Verdict(attempt.lines, findings);
    JudgeOnTrees(task, solution, numbers, attempt);
    return attempt;
}

std::optional<CheckedAttempt> CheckTask(Task task, std::span<const std::string> boxes,
                                        char32_t decimalSymbol, std::span<const std::string> lines,
                                        Failure& failure) {
    const TaskDescriptor& descriptor = Describe(task);
    BoxValues values;
    try {
        ReadBoxes(task, boxes, decimalSymbol, nullptr, values);
    } catch (const Error& error) {
        failure = error.failure();
        return std::nullopt;
    }
    const TaskNumbers numbers = values.numbers();
    const Solution solution = descriptor.solve(task, numbers);
    if (solution.failure) {
        failure = *solution.failure;
        return std::nullopt;
    }
    return CheckAttempt(task, solution, numbers, lines);
}

std::optional<CheckedAttempt> CheckTasks(std::span<const Task> tasks,
                                         std::span<const std::string> boxes, char32_t decimalSymbol,
                                         std::span<const std::string> lines, Failure& failure) {
    std::optional<CheckedAttempt> best;
    std::size_t bestWrong = 0;
    std::optional<Failure> firstFailure;
    for (const Task task : tasks) {
        Failure failed;
        auto attempt = CheckTask(task, boxes, decimalSymbol, lines, failed);
        if (!attempt) {
            if (!firstFailure) {
                firstFailure = failed;
            }
            continue;
        }
        if (attempt->verdict == AnswerVerdict::Right) {
            return attempt;
        }
        const std::size_t wrong = static_cast<std::size_t>(std::ranges::count_if(
            attempt->lines, [](const CheckedLine& line) { return line.mark != LineMark::Right; }));
        if (!best || wrong < bestWrong) {
            best = std::move(attempt);
            bestWrong = wrong;
        }
    }
    if (!best && firstFailure) {
        failure = *firstFailure;
    }
    return best;
}

std::string_view MarkWords(LineMark mark) {
    switch (mark) {
    case LineMark::Right:
        return "правильно";
    case LineMark::Wrong:
        return "неправильно";
    case LineMark::Unreadable:
        break;
    case LineMark::Incomplete:
        return "без оцінки";
    }
    return "не прочитано";
}

std::string_view MarkSign(LineMark mark) {
    switch (mark) {
    case LineMark::Right:
        return "✓";
    case LineMark::Wrong:
        return "✗";
    case LineMark::Unreadable:
        break;
    case LineMark::Incomplete:
        return "…";
    }
    return "?";
}

std::string_view VerdictText(AnswerVerdict verdict) {
    switch (verdict) {
    case AnswerVerdict::Right:
        return "Відповідь: правильна";
    case AnswerVerdict::Wrong:
        return "Відповідь: неправильна";
    case AnswerVerdict::NotGiven:
        break;
    }
    return "Відповідь: не дана";
}

std::string CheckedLineText(const CheckedLine& line) {
    std::string text = std::string(MarkSign(line.mark)) + " " + line.text;
    if (!line.remark.empty()) {
        text += " — " + line.remark;
    }
    return text;
}

} // namespace core::inline check
