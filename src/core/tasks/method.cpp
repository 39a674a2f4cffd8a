#include "core/tasks/method.h"

namespace core::inline tasks {

namespace {

constexpr MethodNames kDefault{Method::Default, "", ""};

constexpr MethodNames kMethods[] = {
    {Method::Substitution, "substitution", "спосіб підстановки"},
    {Method::Addition, "addition", "спосіб додавання"},
    {Method::Graphical, "graphical", "графічний спосіб"},
    {Method::Determinants, "determinants", "за визначниками (правило Крамера)"},
    {Method::Factorisation, "factorisation", "розкладом на прості множники"},
    {Method::ThroughGcd, "through-gcd", "через НСД"},
    {Method::Euclid, "euclid", "алгоритм Евкліда"},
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

std::optional<Method> MethodNamed(std::string_view name) {
    for (const MethodNames& names : kMethods) {
        if (names.name == name) {
            return names.method;
        }
    }
    return std::nullopt;
}

} // namespace core::inline tasks
