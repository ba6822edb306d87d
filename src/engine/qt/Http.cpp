#include "engine/net/Http.h"

#include "base/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/qt/Convert.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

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
    void send(const HttpRequest& request, double timeoutSeconds, Completion done) override {
        QNetworkRequest message(QUrl::fromEncoded(toBytes(request.url)));
        message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        if (request.method == "POST")
            message.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QNetworkReply* reply =
            manager().sendCustomRequest(message, toBytes(request.method), toBytes(request.body));

        _timeouts[reply] = theScheduler->after(timeoutSeconds, [reply] { reply->abort(); });
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, done = std::move(done)] {
            _timeouts.erase(reply);
            reply->deleteLater();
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

class LoopbackServer final : public HttpServer, private QAbstractHttpServer {
public:
    explicit LoopbackServer(Handler handler)
        : _handler(std::move(handler)), _port(listen(QHostAddress::LocalHost)) {
        if (_port == 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
    }

    std::string baseUrl() const override { return fmt::format("http://127.0.0.1:{}", _port); }

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        const char* method =
            QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(static_cast<int>(request.method()));
        const QByteArray target = request.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
        HttpResponse response{500};
        guarded("a web request", [&] {
            response = _handler({QByteArray(method).toUpper().toStdString(), target.toStdString(),
                                 request.body().toStdString()});
        });
        makeResponder(request, socket)
            .write(toBytes(response.body), toBytes(response.contentType),
                   static_cast<QHttpServerResponder::StatusCode>(response.status));
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    Handler _handler;
    quint16 _port;
};

} // namespace

std::unique_ptr<HttpClient> makeNetworkHttpClient() {
    return std::make_unique<NetworkHttpClient>();
}

std::unique_ptr<HttpServer> HttpServer::listenOnLoopback(Handler handler) {
    return std::make_unique<LoopbackServer>(std::move(handler));
}

} // namespace veruvu
