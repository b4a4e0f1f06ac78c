#include "HostileServer.h"

#include "HostilePages.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {

// cpp-httplib compresses a body given whole for a client that asks; what the site sends is
// the test's to say, so every body goes out through a provider of known length, as it is.
void sendAsGiven(httplib::Response &response)
{
    // Handlers that set a content provider themselves leave the body empty, and pass through here
    // untouched.
    if (response.body.empty())
        return;
    // The provider is called after the handler has returned, so it shares ownership of the bytes
    // instead of pointing into the response.
    auto body = std::make_shared<const std::string>(std::move(response.body));
    response.body.clear();
    // set_content_provider adds a Content-Type of its own; the old one is read and removed first
    // so that the header is not sent twice. Other headers, such as Content-Encoding, stay.
    const std::string type = response.get_header_value("Content-Type");
    response.headers.erase("Content-Type");
    response.set_content_provider(body->size(), type,
                                  [body](size_t offset, size_t length, httplib::DataSink &sink) {
                                      return sink.write(body->data() + offset, length);
                                  });
}

// What the stream gives for `input` up to `flush`.
QByteArray deflated(z_stream &stream, const QByteArray &input, int flush)
{
    QByteArray out;
    char buffer[16384];
    // zlib declares its input pointer non-const, but deflate only reads from it.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.constData()));
    stream.avail_in = uInt(input.size());
    // A completely filled buffer means that deflate may have more to give, so the loop ends only
    // when some room is left over.
    do {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        deflate(&stream, flush);
        out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
    } while (stream.avail_out == 0);
    return out;
}

constexpr size_t FillerChunk = 64 * 1024;

const std::string &filler()
{
    // Built on first use and then shared. C++ makes the initialisation of a local static safe
    // between threads, and the server answers on several.
    static const std::string chunk = [] {
        std::string text;
        while (text.size() < FillerChunk)
            text += "<div class=\"x\">filler</div>\n";
        // The text overshoots the size by part of a line, so it is cut to exactly 64 KiB, perhaps
        // in the middle of a tag.
        text.resize(FillerChunk);
        return text;
    }();
    return chunk;
}

} // namespace

// Sets the thread pool, the socket option and the route before m_running is created from the
// server, so all three are in place by then.
HostileServer::HostileServer()
{
    // Stalled handlers hold their threads; the default pool of 8 would run dry.
    m_server.new_task_queue = [] { return new httplib::ThreadPool(48); };
    // Without it Nagle holds each small response of a kept-alive connection for 40 ms.
    m_server.set_tcp_nodelay(true);
    m_server.Get(".*", [this](const httplib::Request &request, httplib::Response &response) {
        // The handler is copied under the lock and called after it is released. A stalling handler
        // would otherwise hold the mutex and block every other request, as well as on() and
        // targets().
        Handler handler;
        {
            std::lock_guard lock(m_mutex);
            // The target includes the query string, while handlers are looked up by the path
            // alone. It is noted before the lookup, so requests that end in a 404 are listed too.
            m_targets.append(QString::fromStdString(request.target));
            // An exact path wins over any prefix. Among several matching prefixes, the last one
            // visited is used.
            if (const auto found = m_handlers.find(request.path); found != m_handlers.end())
                handler = found->second;
            else {
                for (const auto &[prefix, prefixHandler] : m_prefixHandlers) {
                    if (request.path.rfind(prefix, 0) == 0)
                        handler = prefixHandler;
                }
            }
        }
        if (handler)
            handler(request, response);
        else {
            response.status = 404;
            response.set_content("Not found", "text/html");
        }
        sendAsGiven(response);
    });
    m_running.emplace(m_server);
}

HostileServer::~HostileServer() = default;

QString HostileServer::baseUrl() const
{
    return u"http://127.0.0.1:"_s + QString::number(port());
}

// Returns a copy taken under the lock, so the caller can go through it while requests still
// arrive.
QStringList HostileServer::targets() const
{
    std::lock_guard lock(m_mutex);
    return m_targets;
}

// Registering a path again replaces its handler, and may be done between requests; a request
// already in its handler keeps the copy it took.
void HostileServer::on(const QString &path, Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_handlers[path.toStdString()] = std::move(handler);
}

void HostileServer::onPrefix(const QString &prefix, Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_prefixHandlers[prefix.toStdString()] = std::move(handler);
}

void HostileServer::holdUntilShutdown()
{
    m_running->holdUntilShutdown(std::chrono::minutes(5));
}

void HostileServer::plainDetails(TableKind kind)
{
    onPrefix(u"/d/"_s, [kind](const httplib::Request &request, httplib::Response &response) {
        // Split at the slashes, "/d/12" gives an empty part, "d" and "12", so part 2 is the entry
        // number. Text that is no number gives 0.
        const int n = QString::fromStdString(request.path).section(u'/', 2, 2).toInt();
        response.set_content(HostilePages::detailPage(kind, HostilePages::plainRow(kind, n)).toStdString(),
                             "text/html; charset=utf-8");
    });
}

void HostileServer::page(const QString &path, const QByteArray &body, const std::string &contentType)
{
    // The lambda owns copies of body and type, so the caller's may go and the page can be served
    // again and again.
    on(path, [body = body.toStdString(), contentType](const httplib::Request &, httplib::Response &response) {
        response.set_content(body, contentType);
    });
}

void HostileServer::page(const QString &path, const QString &body)
{
    page(path, body.toUtf8());
}

void HostileServer::stallBeforeHeaders(const QString &path)
{
    // The hold comes before the response is filled in. Nothing is sent until the handler returns,
    // so the client does not even get a status line meanwhile.
    on(path, [this](const httplib::Request &, httplib::Response &response) {
        holdUntilShutdown();
        response.set_content("late", "text/html");
    });
}

void HostileServer::stallInBody(const QString &path, const QByteArray &first)
{
    // One byte more is announced than comes: a chunked body would be compressed, and held back.
    on(path, [this, first = first.toStdString()](const httplib::Request &, httplib::Response &response) {
        response.set_content_provider(first.size() + 1, "text/html; charset=utf-8",
                                      [this, first](size_t, size_t, httplib::DataSink &sink) {
                                          // The first bytes go out before the hold, so the client
                                          // has headers and part of the body and then waits for
                                          // one more byte. Returning false then ends the response
                                          // as incomplete.
                                          sink.write(first.data(), first.size());
                                          holdUntilShutdown();
                                          return false;
                                      });
    });
}

void HostileServer::resetInBody(const QString &path, const QByteArray &body, qsizetype sent)
{
    // The full length is announced but only the first part kept: with a body of 1000 bytes and
    // sent at 300, the client is promised 1000 and gets 300. A value of sent below the body's size
    // is needed for anything to be missing.
    on(path, [part = body.left(sent).toStdString(),
              length = size_t(body.size())](const httplib::Request &, httplib::Response &response) {
        response.set_content_provider(length, "text/html; charset=utf-8",
                                      [part](size_t offset, size_t, httplib::DataSink &sink) {
                                          // The announced length never arrives: the connection is closed.
                                          if (offset == 0)
                                              sink.write(part.data(), part.size());
                                          return false;
                                      });
    });
}

void HostileServer::redirectLoop(const QString &path)
{
    // The path redirects to itself, so a client that follows gets the same answer until it gives
    // up.
    redirectTo(path, path);
}

void HostileServer::redirectTo(const QString &path, const QString &location)
{
    on(path, [location = location.toStdString()](const httplib::Request &, httplib::Response &response) {
        response.set_redirect(location, 302);
    });
}

// The size is announced up front but the body is never held in memory: each call sends the shared
// filler again, so even a huge body adds little to the process's own peak.
void HostileServer::endlessBody(const QString &path, qint64 bytes)
{
    on(path, [bytes](const httplib::Request &, httplib::Response &response) {
        response.set_content_provider(size_t(bytes), "text/html; charset=utf-8",
                                      [](size_t, size_t length, httplib::DataSink &sink) {
                                          const std::string &chunk = filler();
                                          // length is what remains to be sent, so the last piece
                                          // is cut to fit: 100000 bytes go out as 65536 and then
                                          // 34464.
                                          return sink.write(chunk.data(), std::min(length, chunk.size()));
                                      });
    });
}

void HostileServer::endlessChunkedBody(const QString &path, qint64 bytes, const std::string &contentType)
{
    on(path, [bytes, contentType](const httplib::Request &, httplib::Response &response) {
        response.set_chunked_content_provider(contentType, [bytes](size_t offset, httplib::DataSink &sink) {
            if (qint64(offset) >= bytes) {
                sink.done();
                return true;
            }
            const std::string &chunk = filler();
            return sink.write(chunk.data(), chunk.size());
        });
    });
}

void HostileServer::gzipBody(const QString &path, const QByteArray &compressed)
{
    // The bytes are sent as they come, under a gzip header whether or not they are valid gzip, so
    // a test can also pass damaged data.
    on(path, [body = compressed.toStdString()](const httplib::Request &, httplib::Response &response) {
        response.set_header("Content-Encoding", "gzip");
        response.set_content(body, "text/html; charset=utf-8");
    });
}

// Makes a small gzip body that inflates to the page followed by at least inflatedBytes of spaces.
// One MiB of spaces is compressed once and its output repeated, so neither time nor memory grows
// with the full inflated size.
QByteArray HostileServer::gzipBomb(const QByteArray &page, qint64 inflatedBytes)
{
    constexpr qint64 Mebibyte = 1024 * 1024;
    const QByteArray spaces(Mebibyte, ' ');
    z_stream stream{};
    // 16 + 15: a gzip header and trailer around the deflate stream.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + 15, 9, Z_DEFAULT_STRATEGY);
    // The page is compressed first and fully flushed, so the repeated blocks can follow it
    // directly.
    QByteArray bomb = deflated(stream, page, Z_FULL_FLUSH);
    // After a full flush the compressor starts afresh at a byte boundary, so each MiB of
    // spaces compresses to the same bytes, which may simply repeat.
    const QByteArray spacesDeflated = deflated(stream, spaces, Z_FULL_FLUSH);
    uLong crc = crc32(0, reinterpret_cast<const Bytef *>(page.constData()), uInt(page.size()));
    const uLong spacesCrc =
        crc32(0, reinterpret_cast<const Bytef *>(spaces.constData()), uInt(spaces.size()));
    qint64 inflated = 0;
    // Whole MiB only, so the amount is rounded up: 2.5 MiB asked for gives 3. With zero or less
    // the loop does not run and only the page is left.
    for (; inflated < inflatedBytes; inflated += Mebibyte) {
        bomb += spacesDeflated;
        // Joins the two checksums by arithmetic from the length of the second part, without going
        // over the spaces again.
        crc = crc32_combine(crc, spacesCrc, Mebibyte);
    }
    // Finishing writes the last deflate block and the 8-byte gzip trailer, which must be at the
    // very end for the patch below.
    bomb += deflated(stream, {}, Z_FINISH);
    deflateEnd(&stream);
    // zlib's trailer counts one MiB of spaces: the CRC-32 and length of all that inflates replace it.
    const quint32 length = quint32(page.size() + inflated);
    // Both numbers are stored lowest byte first: the CRC in bytes 8 to 5 from the end, the length
    // in the last four. A length of 0x00100005 is written as 05 00 10 00. The gzip format keeps
    // the length modulo 2^32, which the conversion to quint32 gives.
    for (int i = 0; i < 4; ++i) {
        bomb[bomb.size() - 8 + i] = char((crc >> (8 * i)) & 0xFF);
        bomb[bomb.size() - 4 + i] = char((length >> (8 * i)) & 0xFF);
    }
    return bomb;
}
