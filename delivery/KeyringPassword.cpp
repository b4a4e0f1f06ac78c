/*
 * Makes the keyring's asynchronous read a blocking one, with a local event loop that ends at the
 * job's answer or the time-out.
 */
#include "KeyringPassword.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

using namespace Qt::StringLiterals;

std::optional<QString> keyringPassword(const QString &key, std::chrono::milliseconds timeout)
{
    QKeychain::ReadPasswordJob job(u"Vantorel"_s);
    // The job is on the stack and must not delete itself.
    job.setAutoDelete(false);
    job.setKey(key);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    job.start();
    // If start() already finished the job, quit() came too early to end this loop.
    if (!finished)
        loop.exec();
    if (!finished || job.error() != QKeychain::NoError)
        return std::nullopt;
    return job.textData();
}

QString keyringKey(const QString &user, const QString &server)
{
    return user + u'@' + server;
}
