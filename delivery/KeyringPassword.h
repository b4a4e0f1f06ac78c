#pragma once

#include <QString>

#include <chrono>
#include <optional>

// The SMTP password kept in the system keyring (QtKeychain: the Secret Service or KWallet), under
// the service "Vantorel" and the key "USER@SERVER", e.g. "ann@smtp://mail.example:587". None when
// the keyring holds none, cannot be reached, or does not answer within the time-out. It runs an
// event loop of its own until then: call it on a worker's thread, never the window's.
std::optional<QString> keyringPassword(const QString &key, std::chrono::milliseconds timeout);

// The key of the login at the server, as keyringPassword looks it up.
QString keyringKey(const QString &user, const QString &server);
