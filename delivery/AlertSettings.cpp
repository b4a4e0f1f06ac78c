/*
 * Reads and writes the [ALERTS] section of an INI file and checks its values. Reading only trims
 * and splits, so a malformed value is kept as it is until problems() asks webhookProblem and
 * mailProblem about it. Writing removes the key of an empty or default value, so that the file
 * reads back to the same settings. The SMTP server is kept as text, and SmtpServer::parse both
 * checks it and derives how TLS is used.
 */
#include "AlertSettings.h"

#include "WebAddress.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

const QString desktopKey = u"ALERTS/Desktop"_s;
const QString webhookKey = u"ALERTS/Webhook"_s;
const QString mailToKey = u"ALERTS/MailTo"_s;
const QString mailFromKey = u"ALERTS/MailFrom"_s;
const QString smtpServerKey = u"ALERTS/SmtpServer"_s;
const QString smtpUserKey = u"ALERTS/SmtpUser"_s;
const QString attachReportKey = u"ALERTS/AttachReport"_s;

constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

// QSettings reads an unquoted "a@x, b@y" as a list of its own; either way the addresses are split
// at the commas.
QStringList addresses(const QVariant &value)
{
    // A quoted "a@x, b@y" arrives as a list of one string and an unquoted one as a list of two;
    // both end as a@x and b@y. The empty piece after a trailing comma is dropped, and a missing
    // key gives an empty list.
    QStringList all;
    for (const QString &part : value.toStringList()) {
        for (const QString &address : part.split(u',')) {
            if (!address.trimmed().isEmpty())
                all.append(address.trimmed());
        }
    }
    return all;
}

// Plain enough for an SMTP envelope: one "@" between a name and a domain, no space, no brackets.
bool isMailAddress(const QString &address)
{
    // Without an "@" the index is -1 and with no name before it 0, so both fail the test for > 0.
    // "a@b@c" fails because the first "@" is at 1 and the last at 3; "a@" because nothing follows.
    const qsizetype at = address.indexOf(u'@');
    // A line break would end the SMTP command that carries the address, and "<" and ">" enclose
    // the address there.
    static const QString refused = u" \t\r\n<>,;\""_s;
    return at > 0 && at == address.lastIndexOf(u'@') && at < address.size() - 1 &&
           std::none_of(address.begin(), address.end(), [](QChar c) { return refused.contains(c); });
}

void setOrRemove(QSettings &ini, const QString &key, const QString &value)
{
    if (value.isEmpty())
        ini.remove(key);
    else
        ini.setValue(key, value);
}

Result<> keepToOwner(const QString &file)
{
    QFile settingsFile(file);
    // Opening for writing truncates, so the file is opened only when it does not exist yet, to
    // create it; an existing file keeps its sections.
    if (!settingsFile.exists() && !settingsFile.open(QIODevice::WriteOnly))
        return failure(Problem::cannotWrite(file, settingsFile.errorString()));
    settingsFile.close();
    if (!settingsFile.setPermissions(OwnerOnly))
        return failure(Problem::cannotWrite(file, settingsFile.errorString()));
    return {};
}

} // namespace

AlertSettings AlertSettings::read(const QSettings &ini)
{
    AlertSettings settings;
    // An absent key leaves desktop unset, which is not the same as false: ChannelDelivery then
    // decides by whether a bus is present.
    if (ini.contains(desktopKey))
        settings.desktop = ini.value(desktopKey).toBool();
    settings.webhook = ini.value(webhookKey).toString().trimmed();
    settings.mailTo = addresses(ini.value(mailToKey));
    settings.mailFrom = ini.value(mailFromKey).toString().trimmed();
    settings.smtpServer = ini.value(smtpServerKey).toString().trimmed();
    settings.smtpUser = ini.value(smtpUserKey).toString().trimmed();
    settings.attachReport = ini.value(attachReportKey, false).toBool();
    return settings;
}

AlertSettings AlertSettings::readFile(const QString &file)
{
    if (!QFileInfo::exists(file))
        return {};
    return read(QSettings(file, QSettings::IniFormat));
}

std::optional<QString> webhookProblem(const QString &address, Wording wording)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!isWebAddress(url))
        return worded(wording, "AlertSettings",
                      QT_TRANSLATE_NOOP("AlertSettings", "The webhook is not an http(s) address."));
    // https passes for any host; http is let through only for a loopback host, where the address
    // and its token do not leave the machine.
    if (scheme == u"http"_s && !isLoopbackHost(url.host()))
        //: %1 is the webhook's host.
        return worded(wording, "AlertSettings",
                      QT_TRANSLATE_NOOP(
                          "AlertSettings",
                          "The webhook at %1 must be an https address: http goes only to this machine."))
            .arg(url.host());
    return std::nullopt;
}

std::optional<QString> AlertSettings::mailProblem(Wording wording) const
{
    QStringList missing;
    if (mailTo.isEmpty())
        missing << u"MailTo"_s;
    if (mailFrom.isEmpty())
        missing << u"MailFrom"_s;
    if (smtpServer.isEmpty())
        missing << u"SmtpServer"_s;
    // Missing keys are told together and before any format check, so an empty sender is named as
    // missing and not as a bad address. With only MailTo set, the list reads "MailFrom,
    // SmtpServer".
    if (!missing.isEmpty())
        //: %1 names the missing keys of the settings file, e.g. "MailTo, SmtpServer" (they stay as they are).
        return worded(wording, "AlertSettings",
                      QT_TRANSLATE_NOOP("AlertSettings", "An e-mail needs %1 in [ALERTS]."))
            .arg(missing.join(u", "_s));
    // The sender must pass the same test as the recipients; the first address that fails ends the
    // check.
    for (const QString &address : mailTo + QStringList{mailFrom}) {
        if (!isMailAddress(address))
            return worded(wording, "AlertSettings",
                          QT_TRANSLATE_NOOP("AlertSettings", "\"%1\" is not an e-mail address."))
                .arg(address);
    }
    if (!SmtpServer::parse(smtpServer))
        return worded(wording, "AlertSettings",
                      QT_TRANSLATE_NOOP(
                          "AlertSettings",
                          "The SMTP server must be smtp://HOST:PORT or smtps://HOST:PORT, without a login."));
    return std::nullopt;
}

QStringList AlertSettings::problems(Wording wording) const
{
    QStringList all;
    // An empty webhook means that the channel is not wanted, which is no problem. A check that
    // finds nothing adds an empty string, and removeAll below takes those out.
    if (!webhook.isEmpty())
        all << webhookProblem(webhook, wording).value_or(QString());
    if (wantsMail())
        all << mailProblem(wording).value_or(QString());
    all.removeAll(QString());
    return all;
}

Result<> writeAlertSettings(const QString &file, const AlertSettings &settings)
{
    // Before the address is written, so that it is never readable by others, not even for a moment.
    if (!settings.webhook.isEmpty()) {
        if (Result<> kept = keepToOwner(file); !kept)
            return kept;
    }
    {
        // The inner block ends the life of ini before the permissions are set again, so that it
        // cannot write the file after that.
        QSettings ini(file, QSettings::IniFormat);
        // Unset and false must stay apart: unset removes the key, while false is written out.
        if (settings.desktop)
            ini.setValue(desktopKey, *settings.desktop);
        else
            ini.remove(desktopKey);
        setOrRemove(ini, webhookKey, settings.webhook);
        // Written as one string, which addresses() splits again at the commas.
        setOrRemove(ini, mailToKey, settings.mailTo.join(u", "_s));
        setOrRemove(ini, mailFromKey, settings.mailFrom);
        setOrRemove(ini, smtpServerKey, settings.smtpServer);
        setOrRemove(ini, smtpUserKey, settings.smtpUser);
        if (settings.attachReport)
            ini.setValue(attachReportKey, true);
        else
            ini.remove(attachReportKey);
        // Written now and not in the destructor, so that status() can tell whether this write
        // worked.
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return failure(Problem::cannotWrite(file, u"the settings could not be written"_s));
    }
    // QSettings replaces the file with a new one; it must be the owner's alone too.
    if (!settings.webhook.isEmpty())
        return keepToOwner(file);
    return {};
}

std::optional<SmtpServer> SmtpServer::parse(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"smtp"_s && scheme != u"smtps"_s) ||
        !url.userInfo().isEmpty() || !(url.path().isEmpty() || url.path() == u"/"_s) || url.hasQuery() ||
        url.hasFragment())
        return std::nullopt;
    SmtpServer server;
    server.url = url;
    server.implicitTls = scheme == u"smtps"_s;
    // At most one of the two flags is set: smtps gives implicitTls, smtp to another machine gives
    // startTlsRequired, and smtp to a loopback host gives neither.
    server.startTlsRequired = !server.implicitTls && !isLoopbackHost(url.host());
    return server;
}

QString shownHost(const QString &address)
{
    // Text without a host gives an empty string.
    return QUrl(address, QUrl::TolerantMode).host();
}
