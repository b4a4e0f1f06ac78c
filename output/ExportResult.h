#pragma once

#include "Problem.h"

#include <optional>

// How an export ended. The window and the command line word it.
struct ExportResult
{
    std::optional<Problem> problem; // none on success
    int cutCells = 0;               // cells longer than the format allows, written cut at its limit

    bool ok() const { return !problem; }
};
