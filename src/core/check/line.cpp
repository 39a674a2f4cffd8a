// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/line.h"

#include "core/check/relation.h"
#include "core/expression/words.h"

#include <algorithm>

namespace core::inline check {

namespace {

using expression::Index;
using expression::Kind;
using expression::Meaning;
using expression::Tree;

Meaning MeaningOf(const expression::Node& node) {
    return expression::Words()[node.detail].meaning;
}

// Whether the statement holds with `lookup`; nothing when it cannot be
// judged on values.
std::optional<bool> Holds(const Tree& tree, Index node, const Lookup& lookup, bool& splits) {
    const expression::Node& n = tree[node];
    const auto children = tree.Children(node);
    switch (n.kind) {
    case Kind::Chain: {
        if (children.size() < 2) {
            return std::nullopt;
        }
        const ChainJudgement judged = JudgeChain(tree, node, lookup);
        if (judged.trouble != Trouble::None) {
            return std::nullopt;
        }
        for (const auto& values : judged.values) {
            splits = splits || values.size() > 1;
        }
        return judged.Holds();
    }
    case Kind::And:
    case Kind::List: {
        bool all = true;
        for (const Index child : children) {
            const auto holds = Holds(tree, child, lookup, splits);
            if (!holds) {
                return std::nullopt;
            }
            all = all && *holds;
        }
        return all;
    }
    case Kind::Or: {
        splits = true;
        bool any = false;
        for (const Index child : children) {
            const auto holds = Holds(tree, child, lookup, splits);
            if (!holds) {
                return std::nullopt;
            }
            any = any || *holds;
        }
        return any;
    }
    case Kind::Scaled:
        return Holds(tree, children[0], lookup, splits);
    case Kind::Word:
        if (children.empty()) {
            return std::nullopt;
        }
        return Holds(tree, children[0], lookup, splits);
    default:
        return std::nullopt;
    }
}

bool IsExpression(Kind kind) {
    switch (kind) {
    case Kind::Number:
    case Kind::Mixed:
    case Kind::Letter:
    case Kind::Unknown:
    case Kind::Name:
    case Kind::Sum:
    case Kind::Product:
    case Kind::Fraction:
    case Kind::Power:
    case Kind::Root:
    case Kind::Abs:
    case Kind::Negative:
    case Kind::Positive:
    case Kind::Gcd:
    case Kind::Lcm:
        return true;
    default:
        return false;
    }
}

// The answer's roots in a statement: numbers, "x = 2", points, lists and
// «або» of them.
bool CollectRoots(const Tree& tree, Index node, const TaskValues& task, std::vector<Value>& roots) {
    const expression::Node& n = tree[node];
    const auto children = tree.Children(node);
    if (n.kind == Kind::List || n.kind == Kind::Or || n.kind == Kind::And) {
        for (const Index child : children) {
            if (!CollectRoots(tree, child, task, roots)) {
                return false;
            }
        }
        return true;
    }
    if (n.kind == Kind::Word) {
        return !children.empty() && CollectRoots(tree, children[0], task, roots);
    }
    if (n.kind == Kind::Point) {
        for (const Index child : children) {
            const Evaluated value = Evaluate(tree, child, task.Bound(nullptr));
            if (!value.Ok() || value.values.size() != 1) {
                return false;
            }
            roots.push_back(value.values[0]);
        }
        return true;
    }
    Index valued = node;
    if (n.kind == Kind::Chain) {
        // "x₁ = 2", "x = ±√2 ≈ ±1,41": the value after the unknown, exact.
        if (children.size() < 2 || tree[children[0]].kind != Kind::Unknown) {
            return false;
        }
        valued = children[1];
    } else if (!IsExpression(n.kind) || HasUnknowns(tree, node)) {
        return false;
    }
    const Evaluated value = Evaluate(tree, valued, task.Bound(nullptr));
    if (!value.Ok()) {
        return false;
    }
    roots.insert(roots.end(), value.values.begin(), value.values.end());
    return true;
}

// How many factors of each product hold an unknown, the most of them; and
// whether an unknown is raised to a power.
void Degree(const Tree& tree, Index node, bool& factored, bool& nonlinear) {
    const expression::Node& n = tree[node];
    if (n.kind == Kind::Number || n.kind == Kind::Letter || n.kind == Kind::Name ||
        n.kind == Kind::Unknown) {
        return;
    }
    const auto children = tree.Children(node);
    if (n.kind == Kind::Power && HasUnknowns(tree, children[0])) {
        nonlinear = true;
    }
    if (n.kind == Kind::Product) {
        const auto withUnknowns = std::count_if(children.begin(), children.end(), [&](Index child) {
            return HasUnknowns(tree, child);
        });
        if (withUnknowns >= 2) {
            factored = true;
            nonlinear = true;
        }
    }
    for (const Index child : children) {
        Degree(tree, child, factored, nonlinear);
    }
}

// The roots as one set, for "x = ±√2".
std::optional<bool> HoldsForAll(const Tree& tree, Index node, const TaskValues& task,
                                bool& splits) {
    const Lookup single = task.Bound(nullptr);
    const std::vector<Value>& roots = task.Roots();
    const Lookup all = [&](const Tree& t, Index node) -> std::optional<std::vector<Value>> {
        if (t[node].kind == Kind::Unknown) {
            if (t[node].first != 'x' || t[node].detail != expression::kNoIndex) {
                return std::nullopt;
            }
            return roots;
        }
        return single(t, node);
    };
    return Holds(tree, node, all, splits);
}

// Where the section holds a root below its range as zero, a line that holds
// at the root as worked out holds as well as one at the root shown: both
// "x = 1E−300 : 1E300 ≈ 0", which ends at the root shown, and "… ≈ 1E−600".
bool HoldsAsWorkedOut(const Tree& tree, Index node, const TaskValues& task) {
    bool splits = false;
    return !task.WorkedOut().empty() &&
           std::all_of(task.WorkedOut().begin(), task.WorkedOut().end(), [&](const Assignment& at) {
               return Holds(tree, node, task.Bound(&at), splits).value_or(false);
           });
}

} // namespace

JudgedLine JudgeLine(const Tree& tree, Index node, std::string_view text, const TaskValues& task,
                     bool split) {
    JudgedLine judged;
    if (node == expression::kNoNode) {
        return judged;
    }
    const expression::Node& root = tree[node];
    judged.answer = root.kind == Kind::Word && MeaningOf(root) == Meaning::Answer;
    if (IsExpression(root.kind)) {
        judged.finding = LineFinding::NothingStated;
        judged.bareUnknown = root.kind == Kind::Unknown;
        judged.bareText = std::string(text.substr(root.begin, root.end - root.begin));
        return judged;
    }
    judged.unknowns = HasUnknowns(tree, node);
    if (!judged.unknowns || task.Solutions().empty()) {
        return judged;
    }
    std::size_t holding = 0;
    for (const Assignment& at : task.Solutions()) {
        const auto holds = Holds(tree, node, task.Bound(&at), judged.splits);
        if (!holds) {
            return judged;
        }
        holding += *holds ? 1 : 0;
    }
    // x₁ and x₂ are the roots in either order: one order is enough; a plain x
    // is any root, so all must hold unless the roots were split before.
    const std::size_t all = task.Solutions().size();
    bool indexed = false;
    for (const expression::Node& n : tree.nodes) {
        indexed = indexed || (n.kind == Kind::Unknown && n.detail != expression::kNoIndex);
    }
    Degree(tree, node, judged.factored, judged.nonlinear);
    if (holding < all && HoldsAsWorkedOut(tree, node, task)) {
        holding = all;
    }
    if (holding < all && !task.IsSystem() && all > 1) {
        bool splits = false;
        if (HoldsForAll(tree, node, task, splits).value_or(false) && splits) {
            judged.splits = true;
            holding = all;
        }
    }
    // A line of one branch may hold at some roots only; a nonlinear one, and
    // «або», which names every branch, must hold at all of them.
    const bool oneBranch = !judged.nonlinear && root.kind != Kind::Or;
    if (holding == all || (holding > 0 && indexed)) {
        judged.finding = LineFinding::Holds;
    } else if (holding > 0 && oneBranch) {
        judged.finding = split ? LineFinding::Holds : LineFinding::LosesRoot;
    } else {
        judged.finding = LineFinding::Fails;
    }
    judged.whole = holding == all;
    return judged;
}

std::optional<std::vector<Value>> AnswerRoots(const Tree& tree, const TaskValues& task) {
    if (tree.root == expression::kNoNode) {
        return std::nullopt;
    }
    std::vector<Value> roots;
    if (!CollectRoots(tree, tree.root, task, roots) || roots.empty()) {
        return std::nullopt;
    }
    return roots;
}

} // namespace core::inline check
