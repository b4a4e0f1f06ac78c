#pragma once

#include "ProxySetting.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// What the delivery takes from where it runs, besides the user's settings: the proxy the webhook
// goes through, how long a channel may take, and where the bus, the mail login and the trusted
// certificates are. The defaults are the user's own; a test names its own bus, netrc and
// certificate, and a time-out it can wait for.
struct DeliveryEnvironment
{
    // The SMTP password the keyring holds for a key ("USER@SERVER"); none when it holds none.
    using Keyring = std::function<std::optional<QString>(const QString &key)>;

    static constexpr std::chrono::milliseconds DefaultTimeout{10000};

    // The harvest's proxy rule, for the webhook. E-mail goes to its server directly.
    ProxySetting proxy{};
    // A channel that is not through by then has failed.
    std::chrono::milliseconds timeout = DefaultTimeout;
    // The bus of the desktop notifications: empty for the session bus.
    QString busAddress{};
    // The netrc file libcurl reads the SMTP password from: empty for ~/.netrc.
    QString netrcFile{};
    // The certificates that a TLS server must be signed by: empty for the system's.
    QString certificateAuthorities{};
    // Asked first for the SMTP password; the netrc file is read when it has none. Empty: no keyring.
    Keyring keyring;

    // The user's own: the session bus, ~/.netrc, the system's certificates and keyring.
    static DeliveryEnvironment ofUser(ProxySetting proxy);
};
