// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The range of the whole numbers the integer sections take.

#include <cstdint>
#include <limits>

inline constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
