/*
 * Turns an alert into an e-mail and hands it to libcurl as one blocking SMTP transfer. send()
 * checks the settings first, then builds the envelope, the header lines and the MIME parts, sets
 * them on a handle made for this call, and maps the result to an outcome with a readable reason.
 * The helpers above the class make text fit for mail headers and wrap libcurl's raw lists and MIME
 * trees in owning types. libcurl reads several of these objects during the transfer, so they live
 * as locals of send() until it returns.
 */
#include "MailChannel.h"

#include "CurlEasy.h"
#include "KeyringPassword.h"

#include <QLocale>
#include <QTimeZone>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Lets a unique_ptr own the MIME tree; curl_mime_free() also frees the parts added to it, so they
// need no owner of their own.
struct MimeDeleter
{
    void operator()(curl_mime *mime) const { curl_mime_free(mime); }
};
using Mime = std::unique_ptr<curl_mime, MimeDeleter>;

// Only ASCII, never a line break: a text can neither start a header of its own nor be misread.
QByteArray headerText(const QString &text)
{
    // simplified() turns each run of white space, line breaks included, into one space, so
    // "a\r\nBcc: b" stays one line: "a Bcc: b".
    const QString line = text.simplified();
    bool ascii = std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 0x7f; });
    if (ascii)
        return line.toLatin1();
    // An RFC 2047 encoded word: "é" is the bytes C3 A9 in UTF-8 and becomes "=?UTF-8?B?w6k=?=".
    return "=?UTF-8?B?" + line.toUtf8().toBase64() + "?=";
}

QByteArray rfc5322Date(const QDateTime &date)
{
    // The C locale keeps the day and month names English whatever the user's language. The zone is
    // a fixed text in the pattern, so the date must be converted to UTC first: 14:05 at +02:00 is
    // written as 12:05:00 +0000.
    return QLocale::c()
        .toString(date.toTimeZone(QTimeZone::utc()), u"ddd, dd MMM yyyy hh:mm:ss '+0000'"_s)
        .toLatin1();
}

CurlEasy::List curlList(const QList<QByteArray> &lines)
{
    // Appending to null starts the list, so no lines give a null list. curl_slist_append() copies
    // the string, and the byte arrays may go afterwards.
    curl_slist *list = nullptr;
    for (const QByteArray &line : lines)
        list = curl_slist_append(list, line.constData());
    return CurlEasy::List(list);
}

QList<QByteArray> envelopeAddresses(const QStringList &addresses)
{
    QList<QByteArray> envelope;
    for (const QString &address : addresses)
        envelope.append('<' + address.toUtf8() + '>');
    return envelope;
}

// The text as one quoted-printable part, and the attachment, when there is one, as a base64 part
// after it. The disposition is a header of the part's own, which libcurl then leaves as it is.
Mime messageParts(CURL *handle, const QString &text, const AlertAttachment *attachment,
                  const CurlEasy::List &attachmentHeaders)
{
    Mime mime(curl_mime_init(handle));
    curl_mimepart *part = curl_mime_addpart(mime.get());
    const QByteArray utf8 = text.toUtf8();
    // curl_mime_data() copies the bytes, so utf8 may end with this function.
    curl_mime_data(part, utf8.constData(), size_t(utf8.size()));
    curl_mime_type(part, "text/plain; charset=UTF-8");
    curl_mime_encoder(part, "quoted-printable");
    if (attachment) {
        curl_mimepart *file = curl_mime_addpart(mime.get());
        curl_mime_data(file, attachment->content.constData(), size_t(attachment->content.size()));
        curl_mime_type(file, attachment->mediaType.constData());
        curl_mime_encoder(file, "base64");
        // The 0 leaves the header list with the caller, which must keep it alive until the
        // transfer is over and frees it itself.
        curl_mime_headers(file, attachmentHeaders.get(), 0);
    }
    return mime;
}

} // namespace

MailChannel::MailChannel(AlertSettings settings, DeliveryEnvironment environment)
    : m_settings(std::move(settings)), m_environment(std::move(environment))
{
}

QList<QByteArray> MailChannel::headers(const AlertSettings &settings, const QString &subject,
                                       const QDateTime &date)
{
    // The sender, the recipients and the subject pass through headerText(), so a line break in one
    // of them cannot begin another header.
    return {"Date: " + rfc5322Date(date), "From: " + headerText(settings.mailFrom),
            "To: " + headerText(settings.mailTo.join(u", "_s)), "Subject: " + headerText(subject)};
}

QByteArray MailChannel::contentDisposition(const QString &fileName)
{
    // isLetterOrNumber() also accepts letters such as "é", hence the separate ASCII bound. A space
    // is not in the set either: "run 7.csv" takes the second form and ends in "run%207.csv".
    const bool plain = std::all_of(fileName.begin(), fileName.end(), [](QChar c) {
        return c.unicode() < 0x7f && (c.isLetterOrNumber() || c == u'.' || c == u'_' || c == u'-');
    });
    if (plain)
        return "attachment; filename=\"" + fileName.toLatin1() + '"';
    // RFC 2231's form, as mail programs write a name beyond plain ASCII.
    return "attachment; filename*=UTF-8''" + fileName.toUtf8().toPercentEncoding();
}

ChannelOutcome MailChannel::send(const RunAlerts &, const AlertMessage &message,
                                 const AlertAttachment *attachment)
{
    // This must come before parse(): its result is dereferenced without a check, which relies on
    // mailProblem() having reported an address that does not parse.
    if (const std::optional<QString> problem = m_settings.mailProblem())
        return failed(*problem);
    const SmtpServer server = *SmtpServer::parse(m_settings.smtpServer);
    CurlEasy::Handle handle = CurlEasy::newHandle();
    if (!handle)
        return failedWith(CURLE_OUT_OF_MEMORY, 0, server);
    CURL *h = handle.get();
    const QByteArray url = server.url.toEncoded();
    const QByteArray from = '<' + m_settings.mailFrom.toUtf8() + '>';
    // libcurl copies string options but keeps the pointers to lists and MIME trees. These locals
    // therefore have to outlive curl_easy_perform(), and being declared after the handle they are
    // destroyed before it.
    const CurlEasy::List recipients = curlList(envelopeAddresses(m_settings.mailTo));
    const CurlEasy::List header =
        curlList(headers(m_settings, message.summary, QDateTime::currentDateTimeUtc()));
    const CurlEasy::List attachmentHeaders =
        attachment ? curlList({"Content-Disposition: " + contentDisposition(attachment->fileName)})
                   : CurlEasy::List();
    const Mime mime = messageParts(h, message.body(), attachment, attachmentHeaders);
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    // Limits the handle to mail, whatever scheme the address has.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Keeps libcurl from using signals for its time-outs, which do not suit a program with several
    // threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_PROXY, ""); // mail goes to its server directly
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(m_environment.timeout.count()));
    // CURLUSESSL_ALL makes the transfer fail with CURLE_USE_SSL_FAILED when the server offers no
    // STARTTLS; CURLUSESSL_TRY goes on without encryption then.
    curl_easy_setopt(h, CURLOPT_USE_SSL, long(server.startTlsRequired ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, header.get());
    curl_easy_setopt(h, CURLOPT_MIMEPOST, mime.get());
    const QByteArray authorities = m_environment.certificateAuthorities.toLocal8Bit();
    // With no path set, libcurl's default authorities stay in force.
    if (!authorities.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAINFO, authorities.constData());
    const QByteArray user = m_settings.smtpUser.toUtf8();
    const QByteArray password = keyringPassword();
    const QByteArray netrc = m_environment.netrcFile.toLocal8Bit();
    // The user name is set together with a password or not at all; an empty password means that
    // the netrc file is to give both.
    if (!password.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
    } else {
        // The server's entry gives the login and its password: libcurl 7.88 ignores the entry's
        // password once a user name is set.
        curl_easy_setopt(h, CURLOPT_NETRC, long(CURL_NETRC_OPTIONAL));
        if (!netrc.isEmpty())
            curl_easy_setopt(h, CURLOPT_NETRC_FILE, netrc.constData());
    }
    const CURLcode code = curl_easy_perform(h);
    if (code == CURLE_OK)
        return delivered();
    return failedWith(code, CurlEasy::responseCode(h), server);
}

// An unset user, an environment without a keyring function and a keyring without an entry all give
// an empty result, which send() takes as the sign to use netrc.
QByteArray MailChannel::keyringPassword() const
{
    if (m_settings.smtpUser.isEmpty() || !m_environment.keyring)
        return {};
    return m_environment.keyring(keyringKey(m_settings.smtpUser, m_settings.smtpServer))
        .value_or(QString())
        .toUtf8();
}

// Picks the text by libcurl's code first and by the server's reply second. A failure without a
// case of its own counts as a refusal from reply 400 up; with reply 0, where no answer came, the
// server counts as unreachable.
ChannelOutcome MailChannel::failedWith(int code, long reply, const SmtpServer &server) const
{
    const QString host = server.url.host();
    const QString reason = QString::fromLatin1(curl_easy_strerror(CURLcode(code)));
    switch (CURLcode(code)) {
    case CURLE_OPERATION_TIMEDOUT:
        return failed(
            u"The mail server %1 did not answer within %2."_s.arg(host, shownTimeout(m_environment.timeout)));
    case CURLE_LOGIN_DENIED:
        return failed(u"The mail server %1 refused the login (%2)."_s.arg(host).arg(reply));
    case CURLE_USE_SSL_FAILED:
        return failed(
            u"The mail server %1 offers no STARTTLS, which a server on another machine must."_s.arg(host));
    case CURLE_PEER_FAILED_VERIFICATION:
        return failed(u"The mail server %1 showed a certificate that is not trusted."_s.arg(host));
    default:
        // A reply code: the server took the connection and refused what came (530, 550, ...).
        if (reply >= 400)
            return failed(
                u"The mail server %1 refused the e-mail (%2): %3."_s.arg(host).arg(reply).arg(reason));
        return failed(u"The mail server %1 could not be reached: %2."_s.arg(host, reason));
    }
}
