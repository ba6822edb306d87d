#include "engine/net/Http.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/core/Scheduler.h"
#include "engine/qt/Convert.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

namespace veruvu {

namespace {

/// Asks the system for a proxy, but never for this machine.
class Proxies final : public QNetworkProxyFactory {
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        return QHostAddress(query.peerHostName()).isLoopback() ? QList{QNetworkProxy(QNetworkProxy::NoProxy)}
                                                               : systemProxyForQuery(query);
    }
};

class NetworkHttpClient final : public HttpClient {
public:
    /// What the toolkit can hold of one answer.
    static constexpr std::size_t kMostBytes = std::size_t{1} << 30;

    void send(const HttpRequest& request, double timeoutSeconds, Completion done) override {
        QNetworkRequest message(QUrl::fromEncoded(toBytes(request.url)));
        message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        if (request.method == "POST")
            message.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QNetworkReply* reply =
            manager().sendCustomRequest(message, toBytes(request.method), toBytes(request.body));

        _timeouts[reply] = theScheduler->after(timeoutSeconds, [reply] { reply->abort(); });
        // The length that the answer declares, and then what has come, each weighed as soon as it is known.
        const auto most = static_cast<qint64>(std::min<std::size_t>(request.mostAnswerBytes, kMostBytes));
        const auto tooLarge = std::make_shared<bool>(false);
        const auto weigh = [reply, most, tooLarge](qint64 received, qint64 total) {
            if (!*tooLarge && (received > most || total > most)) {
                *tooLarge = true;
                reply->abort();
            }
        };
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, weigh);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, weigh] {
            weigh(0, reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
        });
        QObject::connect(
            reply, &QNetworkReply::finished, reply,
            [this, reply, tooLarge, method = request.method, url = request.url, done = std::move(done)] {
                _timeouts.erase(reply);
                reply->deleteLater();
                if (*tooLarge)
                    logWarning("the answer to {} {} was too large and is refused", method, pathOfUrl(url));
                theScheduler->post([done, response = responseOf(*reply)] { done(response); });
            });
    }

    int pending() const override { return static_cast<int>(_timeouts.size()); }

    ~NetworkHttpClient() override {
        for (const auto& [reply, timeout] : _timeouts)
            reply->disconnect(reply);
    }

private:
    static HttpResponse responseOf(QNetworkReply& reply) {
        // An answer that broke off has a status, but is no answer.
        if (reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied)
            return {};
        return {reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply.readAll().toStdString(),
                reply.header(QNetworkRequest::ContentTypeHeader).toString().toStdString()};
    }

    /// Made on first use: it is slow to start, and the first frame needs none.
    QNetworkAccessManager& manager() {
        if (!_manager)
            _manager.emplace().setProxyFactory(std::make_unique<Proxies>().release());
        return *_manager;
    }

    std::optional<QNetworkAccessManager> _manager;
    std::map<QNetworkReply*, Timer> _timeouts;
};

/// A plain HTTP/1.1 server on a TCP socket of 127.0.0.1: requests with a length, answers with one, and
/// connections kept open. The toolkit's own server sets up TLS as it starts, which this one never needs.
class LoopbackServer final : public HttpServer {
public:
    explicit LoopbackServer(Handler handler) : _handler(std::move(handler)) {
        if (!_listener.listen(QHostAddress::LocalHost))
            throw std::runtime_error("cannot listen on 127.0.0.1");
        QObject::connect(&_listener, &QTcpServer::newConnection, &_listener, [this] {
            while (QTcpSocket* socket = _listener.nextPendingConnection())
                serve(*socket);
        });
    }

    std::string baseUrl() const override {
        return fmt::format("http://127.0.0.1:{}", _listener.serverPort());
    }

private:
    static constexpr qsizetype kMostHeaderBytes = 64 << 10;
    static constexpr qsizetype kMostBodyBytes = 32 << 20;
    /// Bytes taken from the socket at a time.
    static constexpr qsizetype kReadBytes = 64 << 10;
    /// Once that much of the answers waits to be sent, no further request is read: a peer that sends
    /// faster than it reads is slowed down by its own socket.
    static constexpr qint64 kMostUnsentBytes = 1 << 20;
    /// How long a connection may hold part of a request while nothing comes or goes, on the frame clock.
    static constexpr double kPatienceSeconds = 30;

    /// What a connection holds between reads: the start of the next request, and how long it may wait.
    struct Connection {
        QByteArray buffer;
        Timer patience;
    };

    void serve(QTcpSocket& socket) {
        // Bytes that the socket holds for us beyond this wait in the system, which slows the peer down.
        socket.setReadBufferSize(kReadBytes);
        QObject::connect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
        const auto connection = std::make_shared<Connection>();
        const auto work = [this, &socket, connection] { answerWaiting(socket, *connection); };
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, work);
        QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, work);
    }

    /// Answers each request that has come whole, while the answers are read; then waits for more.
    void answerWaiting(QTcpSocket& socket, Connection& connection) {
        while (socket.state() == QAbstractSocket::ConnectedState &&
               socket.bytesToWrite() < kMostUnsentBytes) {
            if (answerOne(socket, connection.buffer))
                continue;
            if (socket.state() != QAbstractSocket::ConnectedState || socket.bytesAvailable() == 0)
                break;
            connection.buffer += socket.read(kReadBytes);
        }
        connection.patience = connection.buffer.isEmpty()
                                  ? Timer()
                                  : theScheduler->after(kPatienceSeconds, [&socket] { socket.abort(); });
    }

    /// Answers the first request in the buffer, if it is all there. False when it waits for more.
    bool answerOne(QTcpSocket& socket, QByteArray& buffer) {
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0 ? buffer.size() > kMostHeaderBytes : headEnd > kMostHeaderBytes)
            return refuse(socket, buffer, 431);
        if (headEnd < 0)
            return false;
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        const QList<QByteArray> start = lines.front().trimmed().split(' ');
        if (start.size() != 3 || !start[2].startsWith("HTTP/1."))
            return refuse(socket, buffer, 400);
        std::optional<qsizetype> length;
        bool keepOpen = start[2] != "HTTP/1.0";
        for (const QByteArray& line : lines.sliced(1)) {
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            bool sound = colon > 0;
            if (name == "content-length") {
                // Digits alone, and two lengths that disagree leave the end of the body unknown.
                sound = sound && !value.isEmpty() && std::ranges::all_of(value, isAsciiDigit) &&
                        value.size() < 19 && (!length || *length == value.toLongLong());
                length = value.toLongLong();
            } else if (name == "transfer-encoding") {
                return refuse(socket, buffer, 411);
            } else if (name == "connection") {
                keepOpen = value.toLower() == "keep-alive" || (keepOpen && value.toLower() != "close");
            }
            if (!sound)
                return refuse(socket, buffer, 400);
        }
        const qsizetype bodyLength = length.value_or(0);
        if (bodyLength > kMostBodyBytes)
            return refuse(socket, buffer, 413);
        if (buffer.size() < headEnd + 4 + bodyLength)
            return false;

        // A target may be a whole URL; the handler sees its path and query.
        const QByteArray target =
            QUrl::fromEncoded(start[1]).toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
        HttpRequest request{start[0].toUpper().toStdString(), target.toStdString(),
                            buffer.mid(headEnd + 4, bodyLength).toStdString()};
        buffer.remove(0, headEnd + 4 + bodyLength);
        HttpResponse response{500};
        guarded("a web request", [&] { response = _handler(request); });
        answer(socket, response, keepOpen);
        return true;
    }

    static bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

    static void answer(QTcpSocket& socket, const HttpResponse& response, bool keepOpen) {
        socket.write(
            toBytes(fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n"
                                "Connection: {}\r\n\r\n",
                                response.status, response.status < 400 ? "OK" : "Error", response.contentType,
                                response.body.size(), keepOpen ? "keep-alive" : "close")));
        socket.write(toBytes(response.body));
        if (!keepOpen)
            socket.disconnectFromHost();
    }

    /// Answers a request that cannot be read, drops what came, and closes; gives false, as nothing more is
    /// read.
    static bool refuse(QTcpSocket& socket, QByteArray& buffer, int status) {
        buffer.clear();
        answer(socket, {status, "", "text/plain"}, false);
        return false;
    }

    Handler _handler;
    QTcpServer _listener;
};

} // namespace

std::unique_ptr<HttpClient> makeNetworkHttpClient() {
    return std::make_unique<NetworkHttpClient>();
}

std::unique_ptr<HttpServer> HttpServer::listenOnLoopback(Handler handler) {
    return std::make_unique<LoopbackServer>(std::move(handler));
}

} // namespace veruvu
