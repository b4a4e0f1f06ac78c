#include "UserInteraction.h"

#include <atomic>

namespace {

// Until the window or the command line installs theirs: nothing is shown, every
// question is answered No and nothing opens.
class UnattendedInteraction : public UserInteraction
{
public:
    void showWarning(const QString &) override {}
    void showError(const QString &) override {}
    bool askYesNo(const QString &) override { return false; }
    QString chooseSaveFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString chooseOpenFileName(const QString &, const QString &, const QString &) override { return {}; }
    bool openUrl(const QUrl &) override { return false; }
};

std::atomic<UserInteraction *> installed{nullptr};

} // namespace

UserInteraction::~UserInteraction() = default;

UserInteraction &UserInteraction::instance()
{
    static UnattendedInteraction unattended;
    UserInteraction *current = installed.load();
    return current ? *current : unattended;
}

void UserInteraction::setInstance(UserInteraction *interaction)
{
    installed.store(interaction);
}

void ShowWarningMessage(const QString &msg)
{
    UserInteraction::instance().showWarning(msg);
}
