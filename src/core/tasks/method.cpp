// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tasks/method.h"

namespace core::inline tasks {

namespace {

// NamesOf hands this out for Default and for a value without a row in the table. It is kept out of
// kMethods, so Methods() does not list it and MethodNamed does not search it.
constexpr MethodNames kDefault{Method::Default, "", ""};

// Both lookups scan these rows and take the first match, so their order matters to Methods()
// alone, which passes it on to its caller. A new enumerator needs a row here: without one NamesOf
// falls back to kDefault and MethodNamed cannot find it.
constexpr MethodNames kMethods[] = {
    {Method::Substitution, "substitution", "спосіб підстановки"},
    {Method::Addition, "addition", "спосіб додавання"},
    {Method::Graphical, "graphical", "графічний спосіб"},
    {Method::Determinants, "determinants", "за визначниками (правило Крамера)"},
    {Method::Factorisation, "factorisation", "розкладом на прості множники"},
    {Method::ThroughGcd, "through-gcd", "через НСД"},
    {Method::Euclid, "euclid", "алгоритм Евкліда"},
    {Method::Discriminant, "discriminant", "через дискримінант"},
    {Method::HalfDiscriminant, "d1", "через D₁ (b — парне число)"},
    {Method::Vieta, "vieta", "за теоремою Вієта"},
    {Method::Factoring, "factoring", "розкладом на множники"},
    {Method::Brackets, "brackets", "винесенням x за дужки"},
    {Method::SquareRoot, "root", "x² = −c : a (b = 0)"},
    {Method::Factored, "factored", "x(ax + b) = 0, x₂ = −b : a"},
    {Method::Quotient, "quotient", "x = c : a"},
    {Method::Transformations, "transformations", "рівносильними перетвореннями"},
    {Method::LowestTerms, "lowest-terms", "нескоротним дробом"},
    {Method::WholePart, "whole-part", "з виділенням цілої частини"},
    {Method::ByGcd, "by-gcd", "діленням на НСД"},
    {Method::CommonFactors, "common-factors", "послідовно на спільні множники"},
    {Method::MixedParts, "mixed-parts", "цілі й дробові частини окремо"},
    {Method::CancelFirst, "cancel-first", "скороченням перед множенням"},
};

} // namespace

std::span<const MethodNames> Methods() {
    return kMethods;
}

const MethodNames& NamesOf(Method method) {
    for (const MethodNames& names : kMethods) {
        if (names.method == method) {
            return names;
        }
    }
    return kDefault;
}

// The comparison is exact and case-sensitive: "d1" gives HalfDiscriminant, "D1" gives nothing.
// Captions are not searched, so a Ukrainian name from the window gives nothing either.
std::optional<Method> MethodNamed(std::string_view name) {
    for (const MethodNames& names : kMethods) {
        if (names.name == name) {
            return names.method;
        }
    }
    return std::nullopt;
}

} // namespace core::inline tasks
