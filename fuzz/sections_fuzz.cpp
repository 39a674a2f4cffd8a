// Every section's computation on any texts typed into its boxes: it answers
// or raises core::Error, never anything else, and every number it shows reads
// back as a number. Run again with a working, it gives the same answer or the
// same error, and the working is marked failed exactly when it stops. The
// input is split at newlines into the boxes' texts.
#include "core/calculator.h"
#include "core/error.h"
#include "core/fractions.h"
#include "core/gcd.h"
#include "core/integer_conversions.h"
#include "core/linear.h"
#include "core/picture.h"
#include "core/quadratic.h"
#include "core/real_conversions.h"
#include "core/system.h"
#include "core/working.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kBoxes = 6;

// The number in a shown line, after its words, reads back as a number.
void checkShown(std::string_view line) {
    if (line == "безліч" || line == "немає" || line == "розвязків немає") {
        return;
    }
    for (const std::string_view words :
         {"1 розвязок x1=", "2 розвязок x2=", "1 розвязок", "x2=", "x = ", "y = "}) {
        if (line.starts_with(words)) {
            line.remove_prefix(words.size());
            break;
        }
    }
    try {
        core::TextToReal(line, U'.');
    } catch (const core::Error&) {
        std::abort();
    }
}

template <class Computation> void run(Computation computation) {
    try {
        computation();
    } catch (const core::Error&) {
    }
}

// The answer or the error's message, with a failed working marked so and
// ending with its reason.
template <class Computation> std::string outcome(Computation computation, core::Working* working) {
    try {
        std::string answer = computation(working);
        if (working != nullptr && working->failed) {
            std::abort();
        }
        return answer;
    } catch (const core::Error& error) {
        if (working != nullptr && (!working->failed || working->lines.empty())) {
            std::abort();
        }
        return std::string("error: ") + error.what();
    }
}

// The computation without and with a working comes to the same outcome.
template <class Computation> void compareWithWorking(Computation computation) {
    core::Working working;
    if (outcome(computation, nullptr) != outcome(computation, &working)) {
        std::abort();
    }
}

std::string fractionText(core::Fraction fraction) {
    return core::IntegerToText(fraction.numerator) + "/" +
           core::IntegerToText(fraction.denominator);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<std::string_view, kBoxes> box{};
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (auto& text : box) {
        const std::size_t end = rest.find('\n');
        text = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    const auto real = [&](std::size_t k) {
        return core::ReadReal(box[k], U'.', core::Format::Double);
    };

    for (const auto operation :
         {core::Operation::Sum, core::Operation::Difference, core::Operation::Product,
          core::Operation::Quotient, core::Operation::SquareRoot}) {
        run([&] { checkShown(core::Calculate(operation, box[0], box[1], U'.')); });
    }
    run([&] {
        const core::Real a = real(0);
        checkShown(core::SolveLinear(a, real(1), U'.'));
    });
    run([&] {
        const core::Real a = real(0);
        const core::Real b = real(1);
        const auto answer = core::SolveQuadratic(a, b, real(2), U'.');
        checkShown(answer.firstLine);
        if (answer.secondLine) {
            checkShown(*answer.secondLine);
        }
    });
    run([&] {
        const core::Real a = real(0);
        checkShown(core::SolveIncompleteQuadratic(a, real(1), U'.'));
    });
    run([&] {
        const core::Real k[] = {real(0), real(1), real(2), real(3), real(4), real(5)};
        const auto answer = core::SolveSystem(k[0], k[1], k[2], k[3], k[4], k[5], U'.');
        if (answer.outcome == core::SystemOutcome::OneSolution) {
            checkShown(answer.xLine);
            checkShown(answer.yLine);
        }
    });

    run([&] {
        const std::int32_t a = core::TextToInteger(box[0]);
        const std::int32_t b = core::TextToInteger(box[1]);
        core::IntegerToText(core::SubtractiveGcd(a, b));
        run([&] { core::IntegerToText(core::LeastCommonMultiple(a, b)); });
        core::ReduceFraction(a, b);
        const std::int32_t c = core::TextToInteger(box[2]);
        const std::int32_t d = core::TextToInteger(box[3]);
        run([&] { core::AddFractions(a, b, c, d); });
        run([&] { core::SubtractFractions(a, b, c, d); });
        run([&] { core::MultiplyFractions(a, b, c, d); });
        run([&] { core::DivideFractions(a, b, c, d); });
    });

    // The picture of each computation that succeeds, from the numbers it took.
    using Picture = core::PictureSource::Kind;
    run([&] {
        const core::Real k[] = {real(0), real(1), real(2), real(3), real(4), real(5)};
        run([&] {
            core::SolveLinear(k[0], k[1], U'.');
            core::MakePicture({Picture::Linear, {k[0], k[1]}, {}}, U'.');
        });
        run([&] {
            core::SolveQuadratic(k[0], k[1], k[2], U'.');
            core::MakePicture({Picture::Quadratic, {k[0], k[1], k[2]}, {}}, U'.');
        });
        run([&] {
            core::SolveSystem(k[0], k[1], k[2], k[3], k[4], k[5], U'.');
            core::MakePicture({Picture::System, {k[0], k[1], k[2], k[3], k[4], k[5]}, {}}, U'.');
        });
    });
    run([&] {
        const core::Wide v[] = {core::TextToInteger(box[0]), core::TextToInteger(box[1]),
                                core::TextToInteger(box[2]), core::TextToInteger(box[3])};
        for (const auto kind : {Picture::Gcd, Picture::Lcm, Picture::Reduction}) {
            core::MakePicture({kind, {}, {v[0], v[1]}}, U'.');
        }
        for (const auto kind :
             {Picture::Sum, Picture::Difference, Picture::Product, Picture::Quotient}) {
            core::MakePicture({kind, {}, {v[0], v[1], v[2], v[3]}}, U'.');
        }
    });

    // The same computations with a working. Each box is read with one too,
    // as the window does.
    const auto realIn = [&](std::size_t k, core::Working* working) {
        return core::ReadReal(box[k], U'.', core::Format::Double, working, "a");
    };
    for (const auto operation :
         {core::Operation::Sum, core::Operation::Difference, core::Operation::Product,
          core::Operation::Quotient, core::Operation::SquareRoot}) {
        compareWithWorking([&](core::Working* working) {
            return core::Calculate(operation, box[0], box[1], U',', working);
        });
    }
    compareWithWorking([&](core::Working* working) {
        const core::Real a = realIn(0, working);
        return core::SolveLinear(a, realIn(1, working), U'.', working);
    });
    compareWithWorking([&](core::Working* working) {
        const core::Real a = realIn(0, working);
        const core::Real b = realIn(1, working);
        const auto answer = core::SolveQuadratic(a, b, realIn(2, working), U'.', working);
        return answer.firstLine + "|" + answer.secondLine.value_or("");
    });
    compareWithWorking([&](core::Working* working) {
        const core::Real a = realIn(0, working);
        return core::SolveIncompleteQuadratic(a, realIn(1, working), U'.', working);
    });
    compareWithWorking([&](core::Working* working) {
        core::Real k[6];
        for (std::size_t i = 0; i < kBoxes; ++i) {
            k[i] = realIn(i, working);
        }
        const auto answer = core::SolveSystem(k[0], k[1], k[2], k[3], k[4], k[5], U'.', working);
        return answer.verdict + "|" + answer.xLine + "|" + answer.yLine;
    });

    const auto integerIn = [&](std::size_t k, core::Working* working) {
        return core::TextToInteger(box[k], working, "a");
    };
    compareWithWorking([&](core::Working* working) {
        const std::int32_t a = integerIn(0, working);
        return core::IntegerToText(core::SubtractiveGcd(a, integerIn(1, working), working));
    });
    compareWithWorking([&](core::Working* working) {
        const std::int32_t a = integerIn(0, working);
        return core::IntegerToText(core::LeastCommonMultiple(a, integerIn(1, working), working));
    });
    compareWithWorking([&](core::Working* working) {
        const std::int32_t a = integerIn(0, working);
        return fractionText(core::ReduceFraction(a, integerIn(1, working), working));
    });
    using WithWorking =
        core::Fraction (*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t, core::Working*);
    for (const WithWorking operation :
         std::initializer_list<WithWorking>{core::AddFractions, core::SubtractFractions,
                                            core::MultiplyFractions, core::DivideFractions}) {
        compareWithWorking([&](core::Working* working) {
            const std::int32_t a = integerIn(0, working);
            const std::int32_t b = integerIn(1, working);
            const std::int32_t c = integerIn(2, working);
            return fractionText(operation(a, b, c, integerIn(3, working), working));
        });
    }
    return 0;
}
