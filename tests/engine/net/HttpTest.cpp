#include "engine/net/Http.h"

#include "engine/Stage.h"
#include "engine/core/Desktop.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace veruvu::testing {

namespace {

/// A port on 127.0.0.1 that takes connections and never answers.
class SilentPort {
public:
    SilentPort() : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        if (::bind(_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(_socket, 4) != 0 ||
            ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen");
        _port = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(_socket); }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    std::string url() const { return fmt::format("http://127.0.0.1:{}/slow", _port); }

private:
    int _socket;
    int _port = 0;
};

/// Sends raw bytes to a port of 127.0.0.1 and gives all that comes back until the server closes, or the
/// time is up; the server's loop runs meanwhile.
std::string rawExchange(int port, std::string_view bytes) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::send(socket, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("cannot send");
    ::fcntl(socket, F_SETFL, O_NONBLOCK);
    std::string received;
    Desktop::pumpUntil(
        [&] {
            std::array<char, 4096> chunk{};
            const auto got = ::recv(socket, chunk.data(), chunk.size(), 0);
            if (got > 0)
                received.append(chunk.data(), static_cast<std::size_t>(got));
            return got == 0;
        },
        5);
    ::close(socket);
    return received;
}

} // namespace

class Http : public Stage {
protected:
    Http()
        : server(HttpServer::listenOnLoopback([this](const HttpRequest& request) {
              seen.push_back(request);
              if (request.url.starts_with("/missing"))
                  return HttpResponse{404, "无"};
              if (request.url.starts_with("/fail"))
                  throw std::runtime_error("handler failed");
              return HttpResponse{200, "{\"echo\":\"" + request.body + "\"}"};
          })),
          client(makeNetworkHttpClient()) {}

    /// Sends, and collects every answer into `answers`.
    void send(HttpRequest request, double timeout = 5) {
        client->send(request, timeout, [this](const HttpResponse& response) { answers.push_back(response); });
    }
    /// Lets the network work until nothing is pending, without running a frame.
    void settle() {
        EXPECT_TRUE(Desktop::pumpUntil([this] { return client->pending() == 0; }, 10));
    }

    std::vector<HttpRequest> seen;
    std::vector<HttpResponse> answers;
    std::unique_ptr<HttpServer> server;
    std::unique_ptr<HttpClient> client;
};

TEST_F(Http, AnswersComeBetweenFramesExactlyOnce) {
    send({"POST", server->baseUrl() + "/v2/login?x=1", "name=%E7%8E%8B"});
    send({"GET", server->baseUrl() + "/missing"});
    EXPECT_EQ(client->pending(), 2);
    settle();
    EXPECT_TRUE(answers.empty()) << "an answer came outside a frame";
    frame();
    ASSERT_EQ(answers.size(), 2U);
    run(0.5);
    Desktop::processEvents();
    EXPECT_EQ(answers.size(), 2U);

    ASSERT_EQ(seen.size(), 2U);
    const auto& post = seen[0].method == "POST" ? seen[0] : seen[1];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.url, "/v2/login?x=1");
    EXPECT_EQ(post.body, "name=%E7%8E%8B");
    const auto& ok = answers[0].status == 200 ? answers[0] : answers[1];
    const auto& missing = answers[0].status == 200 ? answers[1] : answers[0];
    EXPECT_EQ(ok.body, "{\"echo\":\"name=%E7%8E%8B\"}");
    EXPECT_EQ(ok.contentType, "application/json; charset=utf-8");
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "无");
}

TEST_F(Http, AFailedHandlerAnswers500AndNoServerAnswersNothing) {
    log.expectError("handler failed");
    send({"GET", server->baseUrl() + "/fail"});
    settle();
    frame();
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].status, 500);

    // Nobody listens on a port once its server is gone.
    const std::string gone = server->baseUrl() + "/x";
    server.reset();
    send({"GET", gone});
    settle();
    frame();
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(answers[1].status, 0);
}

TEST_F(Http, ARequestTimesOutOnTheFrameClock) {
    const SilentPort silent;
    send({"GET", silent.url()}, 1);
    Desktop::pumpUntil([] { return false; }, 0.2);
    run(0.5);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(client->pending(), 1);
    run(0.6);
    settle();
    frame();
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].status, 0);
    run(1);
    EXPECT_EQ(answers.size(), 1U);
}

TEST_F(Http, AClientThatGoesFirstCallsNothing) {
    const SilentPort silent;
    send({"GET", silent.url()}, 1);
    Desktop::processEvents();
    client.reset();
    run(2);
    Desktop::pumpUntil([] { return false; }, 0.1);
    EXPECT_TRUE(answers.empty());
}

TEST_F(Http, OneConnectionCarriesRequestsInTurnAndBadOnesAreRefused) {
    const int port = std::stoi(server->baseUrl().substr(server->baseUrl().rfind(':') + 1));
    const std::string both = rawExchange(port, "POST /a HTTP/1.1\r\nContent-Length: 3\r\n\r\nxyz"
                                               "GET http://127.0.0.1/missing?q=1 HTTP/1.1\r\n"
                                               "Connection: close\r\n\r\n");
    EXPECT_THAT(both, ::testing::StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_THAT(both, ::testing::HasSubstr("Content-Length: 14\r\n"));
    EXPECT_THAT(both, ::testing::HasSubstr("{\"echo\":\"xyz\"}HTTP/1.1 404 Error\r\n"));
    EXPECT_THAT(both, ::testing::EndsWith("\r\n\r\n无"));
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[1].url, "/missing?q=1");

    const std::vector<std::pair<std::string, std::string>> refused{
        {"nonsense\r\n\r\n", "400"},
        {"POST /a HTTP/1.1\r\nContent-Length: -4\r\n\r\n", "400"},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nxyz\r\n0\r\n\r\n", "411"},
        {"POST /a HTTP/1.1\r\nContent-Length: 999999999999\r\n\r\n", "413"},
        {"GET /a HTTP/1.1\r\nX: " + std::string(70 << 10, 'a'), "431"}};
    for (const auto& [request, status] : refused)
        EXPECT_THAT(rawExchange(port, request), ::testing::StartsWith("HTTP/1.1 " + status))
            << request.substr(0, 40);
    EXPECT_EQ(seen.size(), 2U);
}

} // namespace veruvu::testing
