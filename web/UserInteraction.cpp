/*
 * Hands out the installed interaction, or a shared console one while none is set;
 * setInstance(nullptr) brings the console back, and an installed object is not deleted here.
 */
#include "UserInteraction.h"

#include "ConsoleUserInteraction.h"

#include <atomic>

namespace {
std::atomic<UserInteraction *> installed{nullptr};
} // namespace

UserInteraction::~UserInteraction() = default;

UserInteraction &UserInteraction::instance()
{
    static ConsoleUserInteraction console;
    UserInteraction *current = installed.load();
    return current ? *current : console;
}

void UserInteraction::setInstance(UserInteraction *interaction)
{
    installed.store(interaction);
}
