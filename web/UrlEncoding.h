#pragma once

#include <QString>

// A value for a URL's query: every byte of its UTF-8 form except A-Z, a-z, 0-9,
// "-", ".", "_" and "~" becomes %XX with capital hex digits, so a "&", "#", "?" or
// blank from a harvested page stays inside its value.
QString encodedQueryValue(const QString &value);

// Pinterest's pin-creation page for a pin; each value is encoded, every key present.
QString pinCreationAddress(const QString &url, const QString &media, const QString &description);
