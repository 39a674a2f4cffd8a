// SPDX-License-Identifier: GPL-3.0-or-later
// What makes two practice tasks the same task: an equation is the same
// multiplied through by any number other than zero, with its sides swapped
// or, in a system, with its equations swapped; НСД, НСК, a sum and a product
// do not depend on the order of their numbers; a fraction of an operation
// is the same in any of its equal forms.

#include "core/practice/numbers_made.h"
#include "core/practice/practice.h"

#include <algorithm>
#include <gmpxx.h>
#include <string>
#include <vector>

namespace core::inline practice {

namespace keying {
namespace {

using Numbers = std::vector<mpq_class>;

// The coefficients of an equation brought to one of its multiples: whole,
// without a common factor, the first that is not zero positive.
Numbers Proportional(Numbers numbers) {
    mpz_class denominators = 1;
    for (const mpq_class& number : numbers) {
        mpz_lcm(denominators.get_mpz_t(), denominators.get_mpz_t(), number.get_den().get_mpz_t());
    }
    mpz_class divisor = 0;
    for (mpq_class& number : numbers) {
        number *= denominators;
        mpz_gcd(divisor.get_mpz_t(), divisor.get_mpz_t(), number.get_num().get_mpz_t());
    }
    const auto first = std::ranges::find_if(numbers, [](const mpq_class& n) { return n != 0; });
    if (divisor == 0 || first == numbers.end()) {
        return numbers;
    }
    if (*first < 0) {
        divisor = -divisor;
    }
    for (mpq_class& number : numbers) {
        number /= divisor;
    }
    return numbers;
}

std::string Joined(const Numbers& numbers) {
    std::string text;
    for (const mpq_class& number : numbers) {
        text += number.get_str();
        text += ' ';
    }
    return text;
}

} // namespace
} // namespace keying

std::string TaskKey(const PracticeTask& task) {
    using namespace keying;
    std::string key = std::to_string(static_cast<int>(task.task)) + ':';
    Numbers numbers;
    for (const std::string& box : task.boxes) {
        const std::optional<mpq_class> value = ExactOf(box);
        if (!value) {
            // Not a made number: the texts themselves.
            for (const std::string& each : task.boxes) {
                key += each + '\x1F';
            }
            return key;
        }
        numbers.push_back(*value);
    }
    switch (task.task) {
    case Task::Linear:
    case Task::Quadratic:
    case Task::IncompleteQuadratic:
        return key + Joined(Proportional(numbers));
    case Task::System: {
        if (numbers.size() != 6) {
            break;
        }
        std::string first = Joined(Proportional({numbers[0], numbers[1], numbers[2]}));
        std::string second = Joined(Proportional({numbers[3], numbers[4], numbers[5]}));
        if (second < first) {
            std::swap(first, second);
        }
        return key + first + "; " + second;
    }
    case Task::Gcd:
    case Task::Lcm:
        for (mpq_class& number : numbers) {
            number = abs(number);
        }
        std::ranges::sort(numbers);
        break;
    case Task::CalculatorSum:
    case Task::CalculatorProduct:
        std::ranges::sort(numbers);
        break;
    case Task::FractionSum:
    case Task::FractionDifference:
    case Task::FractionProduct:
    case Task::FractionQuotient: {
        if (numbers.size() != 4 || numbers[1] == 0 || numbers[3] == 0) {
            break;
        }
        Numbers fractions = {numbers[0] / numbers[1], numbers[2] / numbers[3]};
        if (task.task == Task::FractionSum || task.task == Task::FractionProduct) {
            std::ranges::sort(fractions);
        }
        return key + Joined(fractions);
    }
    default:
        break;
    }
    return key + Joined(numbers);
}

} // namespace core::inline practice
