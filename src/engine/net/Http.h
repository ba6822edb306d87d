#pragma once

#include "base/Service.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace veruvu {

/// A request; the body of a POST is form text.
struct HttpRequest {
    std::string method;
    /// A client is given the full URL; a server sees the path and query.
    std::string url;
    std::string body;
    /// A client takes an answer up to this size; a longer one is broken off as it comes, and counts as
    /// none.
    std::size_t mostAnswerBytes = std::size_t{16} << 20;
};

/// An answer. Status 0 means that none came.
struct HttpResponse {
    int status = 0;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
};

/// Sends requests without blocking.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;
    /// `done` is called exactly once, between frames, unless the client goes first.
    virtual void send(const HttpRequest& request, double timeoutSeconds, Completion done) = 0;
    /// How many requests wait for their answer.
    virtual int pending() const = 0;
};

inline Service<HttpClient> theHttpClient;

std::unique_ptr<HttpClient> makeNetworkHttpClient();

/// Serves requests on a free port of 127.0.0.1, on the main thread.
class HttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// Throws when no port can be had.
    static std::unique_ptr<HttpServer> listenOnLoopback(Handler handler);

    virtual ~HttpServer() = default;
    /// "http://127.0.0.1:<port>"
    virtual std::string baseUrl() const = 0;
};

} // namespace veruvu
