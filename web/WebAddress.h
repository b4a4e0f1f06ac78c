#pragma once

#include <QString>

class QUrl;

// An http(s) address: a valid URL whose scheme is http or https, in any letter case,
// with a host. The one rule for what the program opens, what exports and preview pages
// turn into links (everything else in a cell stays plain text) and the sites that the
// command lines take.
bool isWebAddress(const QUrl &url);
// The text read tolerantly, as a cell's link is.
bool isWebAddress(const QString &text);

// Whether url, as the fetcher puts it on the wire, goes to the base URL's site: the
// same scheme, host, port and user info. Pages of the site hand us links that are
// appended to the base URL as they stand, and a link such as "@other.host/x" or
// ".evil/x" would otherwise move the request to another host.
bool staysOnSite(const QString &baseUrl, const QString &url);

// Whether a host name is this machine's loopback: localhost, 127.0.0.0/8 or ::1. The one place
// where a plain address is good enough, since nothing it carries leaves the machine.
bool isLoopbackHost(const QString &host);
