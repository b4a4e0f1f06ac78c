#pragma once

#include "Problem.h"

#include <tl/expected.hpp>

// A value, or the one problem that kept it from being had: what the core's functions return.
// tl::expected rather than std::expected, which clang 14 cannot compile with libstdc++ 12.
template <typename T = void> using Result = tl::expected<T, Problem>;

// The failed form of any Result: `return failure(problem);`.
inline tl::unexpected<Problem> failure(Problem problem)
{
    return tl::unexpected<Problem>(std::move(problem));
}
