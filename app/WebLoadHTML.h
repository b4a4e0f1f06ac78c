#pragma once

#include <QString>

class BrowserView;

// The text a browser receives for HTMLCode: every line ends in CR LF, and only
// what the single-byte code page (Latin-1) holds survives.
QString htmlForBrowser(const QString &HTMLCode);

// Shows HTMLCode in the browser without an address.
void WebLoadHTML(BrowserView &WebBrowser, const QString &HTMLCode);
