// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/picture/factor_picture.h"

#include "core/numbers/integer_conversions.h"
#include "core/numbers/notation.h"
#include "core/picture/picture_layout.h"
#include "core/tasks/factor_working.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace core {

namespace {

// A number's prime factors and how often each divides it.
using Powers = std::map<Wide, int>;

// The factors of the PrimeFactor steps from `from` on, down to 1: one
// number's. Moves `from` past them.
Powers PowersFrom(const Solution& solution, std::size_t& from) {
    Powers powers;
    while (from < solution.steps.size() && solution.steps[from].kind == StepKind::PrimeFactor) {
        const Step& step = solution.steps[from++];
        ++powers[WideOf(solution.operand(step, 1))];
        if (WideOf(step.value) == 1) {
            break;
        }
    }
    return powers;
}

std::string Superscript(int exponent) {
    static constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string digits;
    for (const char digit : std::to_string(exponent)) {
        digits += kDigits[digit - '0'];
    }
    return digits;
}

// `prime` taken `count` times, each a text: "2", "2", "2"; more than three
// as one power, "2⁵", which a circle has room for.
void AddFactor(Wide prime, int count, std::vector<std::string>& factors) {
    if (count > 3) {
        factors.push_back(IntegerToText(prime) + Superscript(count));
        return;
    }
    for (int i = 0; i < count; ++i) {
        factors.push_back(IntegerToText(prime));
    }
}

// "2, 2, 3" for the description; "немає" for none.
std::string Listed(const std::vector<std::string>& factors) {
    std::string text;
    for (const std::string& factor : factors) {
        text += (text.empty() ? "" : ", ") + factor;
    }
    return text.empty() ? "немає" : text;
}

// "2²·3" of the factors with their powers, as the working writes them.
std::string PowersText(const Powers& powers) {
    std::string text;
    for (const auto& [prime, exponent] : powers) {
        if (exponent > 0) {
            text += (text.empty() ? "" : std::string(notation::kTimes)) + IntegerToText(prime) +
                    (exponent > 1 ? Superscript(exponent) : "");
        }
    }
    return text;
}

// "НСД = 2·3 = 6"; the product alone when it is one factor.
std::string Result(std::string_view name, const Powers& powers, Wide value) {
    const std::string product = PowersText(powers);
    const std::string number = IntegerToText(value);
    return std::string(name) + " = " +
           (product.empty() || product == number ? number : product + " = " + number);
}

} // namespace

Picture FactorPicture(const Solution& solution, bool lcm) {
    Picture result;
    if (solution.inputs.size() != 2 || !WorkedByFactors(solution)) {
        return result;
    }
    const Wide first = WideOf(solution.inputs[0]);
    const Wide second = WideOf(solution.inputs[1]);
    const auto a = static_cast<Wide>(Magnitude(first));
    const auto b = static_cast<Wide>(Magnitude(second));
    std::size_t from = 0;
    const Powers firstPowers = a > 1 ? PowersFrom(solution, from) : Powers{};
    const Powers secondPowers = b > 1 ? PowersFrom(solution, from) : Powers{};
    picture::Factors& f = result.factors;
    f.firstLabel = IntegerToText(a);
    f.secondLabel = IntegerToText(b);
    Powers every = firstPowers;
    for (const auto& [prime, count] : secondPowers) {
        every[prime] = std::max(every[prime], count);
    }
    Powers lowest;
    for (const auto& entry : every) {
        const Wide prime = entry.first;
        const auto find = [prime](const Powers& powers) {
            const auto found = powers.find(prime);
            return found == powers.end() ? 0 : found->second;
        };
        const int inFirst = find(firstPowers);
        const int inSecond = find(secondPowers);
        const int common = std::min(inFirst, inSecond);
        AddFactor(prime, inFirst - common, f.firstOnly);
        AddFactor(prime, common, f.common);
        AddFactor(prime, inSecond - common, f.secondOnly);
        lowest[prime] = common;
    }
    const Wide gcd = WideOf(solution.step(StepKind::GreatestDivisor)->value);
    if (!lcm) {
        f.result = Result("НСД", lowest, gcd);
    } else if (solution.method == Method::ThroughGcd) {
        f.result = "НСК = " + f.firstLabel + std::string(notation::kTimes) + f.secondLabel +
                   std::string(notation::kDivide) + IntegerToText(gcd) + " = " +
                   IntegerToText(WideOf(solution.result(0)));
    } else {
        f.result = Result("НСК", every, WideOf(solution.result(0)));
    }
    result.kind = Picture::Kind::Factors;
    result.name =
        std::string(lcm ? "НСК " : "НСД ") + IntegerToText(first) + ", " + IntegerToText(second);
    result.description = "Прості множники чисел " + f.firstLabel + " і " + f.secondLabel +
                         " у двох колах: лише в числі " + f.firstLabel + " — " +
                         Listed(f.firstOnly) + "; спільні, в обох колах — " + Listed(f.common) +
                         "; лише в числі " + f.secondLabel + " — " + Listed(f.secondOnly) + ". " +
                         f.result + ".";
    return result;
}

} // namespace core

namespace core::picture {

namespace {

// The factors of one part in lines no wider than `width` where they can be,
// "·" between them, centred at (x, y).
Text Part(const std::vector<std::string>& factors, double x, double y, double width,
          const Measure& measure, bool bold) {
    std::vector<std::string> lines;
    for (const std::string& factor : factors) {
        if (!lines.empty()) {
            const std::string joined = lines.back() + std::string(notation::kTimes) + factor;
            if (measure(joined, bold).width <= width) {
                lines.back() = joined;
                continue;
            }
            lines.back() += std::string(notation::kTimes);
        }
        lines.push_back(factor);
    }
    Text text = Place(std::move(lines), 0, 0, measure, Text::Align::Centre, bold);
    text.box.left = x - text.box.width / 2;
    text.box.top = y - text.box.height / 2;
    return text;
}

// The result in lines no wider than `width`: broken before " = " (Wrap),
// and a product still too wide after a "·".
std::vector<std::string> Broken(const std::string& text, double width, const Measure& measure) {
    std::vector<std::string> lines;
    const std::string times(notation::kTimes);
    for (std::string piece : Wrap(text, width, measure, true)) {
        while (measure(piece, true).width > width) {
            // The last "·" that leaves the line's start narrow enough.
            std::size_t cut = std::string::npos;
            for (std::size_t at = piece.find(times); at != std::string::npos;
                 at = piece.find(times, at + times.size())) {
                if (measure(piece.substr(0, at + times.size()), true).width > width) {
                    break;
                }
                cut = at + times.size();
            }
            if (cut == std::string::npos) {
                break;
            }
            lines.push_back(piece.substr(0, cut));
            piece.erase(0, cut);
        }
        lines.push_back(std::move(piece));
    }
    return lines;
}

} // namespace

std::vector<const Text*> FactorsLayout::texts() const {
    std::vector<const Text*> texts;
    for (const Text* text :
         {&firstLabel, &secondLabel, &firstOnly, &common, &secondOnly, &result}) {
        // A part with no factors has no text.
        if (!text->lines.empty()) {
            texts.push_back(text);
        }
    }
    return texts;
}

FactorsLayout LayOut(const Factors& factors, const Box& area, const Measure& measure) {
    FactorsLayout layout;
    const double line = measure("0", false).height;
    const double gap = std::max(4.0, line / 2);
    const Text resultText = Place(Broken(factors.result, area.width, measure), area.left, 0,
                                  measure, Text::Align::Centre, true);
    // The circles between the numbers' row and the result: each circle's
    // half lies over the other's, so the two and their overlap are three
    // parts of equal width. A circle is as wide as it is high unless a
    // part's widest factor needs more room: then it is an ellipse, at most
    // a third of the area's width a part.
    const double top = area.top + line + gap / 2;
    const double room = area.bottom() - resultText.box.height - gap / 2 - top;
    double widest = 0;
    for (const auto* part : {&factors.firstOnly, &factors.common, &factors.secondOnly}) {
        for (const std::string& factor : *part) {
            widest = std::max(widest, measure(factor, part == &factors.common).width);
        }
    }
    const double width = std::min(std::max(room, 2 * (widest + gap)), area.width / 1.5);
    // No taller than wide: circles in a tall area too.
    const double height = std::min(room, width);
    if (height <= 0 || width <= 0) {
        return layout;
    }
    const double left = area.left + (area.width - 1.5 * width) / 2;
    layout.first = {left, top, width, height};
    layout.second = {left + width / 2, top, width, height};
    const double middle = top + height / 2;
    const double part = width / 2 - gap;
    layout.firstOnly = Part(factors.firstOnly, left + width / 4, middle, part, measure, false);
    layout.common = Part(factors.common, left + width * 3 / 4, middle, part, measure, true);
    layout.secondOnly =
        Part(factors.secondOnly, left + width * 5 / 4, middle, part, measure, false);
    // Each number over its circle's centre, moved apart where they would
    // touch and kept inside the area.
    layout.firstLabel = Place({factors.firstLabel}, 0, area.top, measure, Text::Align::Centre);
    layout.secondLabel = Place({factors.secondLabel}, 0, area.top, measure, Text::Align::Centre);
    Box& one = layout.firstLabel.box;
    Box& two = layout.secondLabel.box;
    one.left = left + width / 2 - one.width / 2;
    two.left = left + width - two.width / 2;
    const double overlap = one.right() + gap - two.left;
    if (overlap > 0) {
        one.left -= overlap / 2;
        two.left += overlap / 2;
    }
    one.left = std::max(one.left, area.left);
    two.left = std::min(two.left, area.right() - two.width);
    layout.result = resultText;
    layout.result.box.left = area.left + std::max(0.0, (area.width - resultText.box.width) / 2);
    layout.result.box.top = top + height + gap / 2;
    return layout;
}

} // namespace core::picture
