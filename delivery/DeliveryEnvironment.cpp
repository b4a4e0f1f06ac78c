/*
 * Fills in the proxy and keyring, leaving the other fields at their defaults.
 */
#include "DeliveryEnvironment.h"

#include "KeyringPassword.h"

DeliveryEnvironment DeliveryEnvironment::ofUser(ProxySetting proxy)
{
    DeliveryEnvironment environment;
    environment.proxy = std::move(proxy);
    const std::chrono::milliseconds timeout = environment.timeout;
    // The lambda outlives this function, so it holds its own copy of the time-out.
    environment.keyring = [timeout](const QString &key) { return keyringPassword(key, timeout); };
    return environment;
}
