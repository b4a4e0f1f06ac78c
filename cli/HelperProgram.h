#pragma once

#include <QString>

#include <optional>

// Charts, pictures and reports are made by programs of their own, so that every other command stays
// free of the GUI libraries (their memory, their start-up): charts map the widget and chart
// libraries, pictures and reports Qt Gui. Each program sits beside vantorel-cli in a build, and in
// lib/vantorel of an installed prefix.

// The program of that name where vantorel-cli finds it; none when it is not installed beside it.
std::optional<QString> helperProgram(const QString &name);
