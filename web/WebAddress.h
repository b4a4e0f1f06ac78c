#pragma once

#include <QString>

// An http(s) address: a valid URL whose scheme is http or https, in any letter case,
// with a host. The one rule for what the program opens and what exports and preview
// pages turn into links; everything else in a cell stays plain text.
bool isWebAddress(const QString &text);
