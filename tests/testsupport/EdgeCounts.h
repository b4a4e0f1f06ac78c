#pragma once

// Counts at the edges of what a 64-bit whole number and a double hold, in ascending order of value.
struct EdgeCount
{
    const char16_t *written; // the text a number column is given
    const char16_t *shown;   // the text it shows and writes back
    const char *json;        // the number in a JSON export
    bool whole;              // held as a whole number rather than a double
};

inline constexpr EdgeCount edgeCounts[] = {
    // Beyond 64 bits: a double, shown as today.
    {u"-1e19", u"-10000000000000000000", "-1e+19", false},
    {u"-9223372036854775808", u"-9223372036854775808", "-9223372036854775808", true},
    {u"-0.5", u"-0.5", "-0.5", false},
    {u"0", u"0", "0", true},
    // The largest fraction below 2^52, between two whole neighbours.
    {u"4503599627370495", u"4503599627370495", "4503599627370495", true},
    {u"4503599627370495.5", u"4503599627370495.5", "4503599627370495.5", false},
    {u"4503599627370496", u"4503599627370496", "4503599627370496", true},
    // 2^53, and 2^53 + 1, which no double holds.
    {u"9007199254740992", u"9007199254740992", "9007199254740992", true},
    {u"9007199254740993", u"9007199254740993", "9007199254740993", true},
    {u"9223372036854775806", u"9223372036854775806", "9223372036854775806", true},
    {u"9223372036854775807", u"9223372036854775807", "9223372036854775807", true},
    // 2^63 is beyond 64 bits: the double that 9223372036854775807 was rounded to before.
    {u"9223372036854775808", u"9223372036854776000", "9223372036854776000", false},
};
