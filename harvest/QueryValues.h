#pragma once

#include <QString>

// Query values that several commands send the same way.
namespace QueryValues {

// "0", "30" or "7" for the period list's index; empty without a selection.
QString periodValue(int periodIndex);

// Empty for "All Categories"; otherwise the item's exact text, trailing spaces
// included, with "&" sent as "%26" and nothing else encoded.
QString categoryValue(int categoryIndex);

} // namespace QueryValues
