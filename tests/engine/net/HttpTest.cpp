/*
 * Runs the HTTP client and server against each other, and each against raw sockets, over the
 * loopback interface. The server works only while the desktop's event loop is pumped, so whatever
 * waits has to pump it. An answer takes two stages: settle() lets the network finish, then frame()
 * hands the answer to its callback. Two clocks are in play: idle(), settle() and pumpUntil() spend
 * real time, whereas run() moves the frame clock by which requests and half-sent connections time
 * out. The helpers play a server that stays silent, one that never stops sending, and a peer that
 * sends bytes no proper client would.
 */
#include "engine/net/Http.h"

#include "engine/Stage.h"
#include "engine/core/Desktop.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace veruvu::testing {

namespace {

/// A port on 127.0.0.1 that takes connections and never answers.
class SilentPort {
public:
    SilentPort() : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        // Port 0 lets the system choose a free one, so tests running side by side do not collide;
        // getsockname() then tells which it was.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        // Nobody needs to accept: once the socket listens, the system completes the connection
        // itself, so a client connects and then waits for an answer.
        if (::bind(_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(_socket, 4) != 0 ||
            ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen");
        _port = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(_socket); }
    // A copy would close the same descriptor a second time.
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    std::string url() const { return fmt::format("http://127.0.0.1:{}/slow", _port); }
    int socket() const { return _socket; }

private:
    int _socket;
    int _port = 0;
};

/// A server on 127.0.0.1 that answers its first connection with an answer of no stated length, which it
/// sends on until the client goes or it has sent `most` bytes.
class EndlessAnswer {
public:
    explicit EndlessAnswer(std::size_t most) : _silent(), _thread([this, most] { serve(most); }) {}
    // Waits for serve(), which returns only after a client has connected, so a test that creates
    // one has to send it a request.
    ~EndlessAnswer() { _thread.join(); }
    EndlessAnswer(const EndlessAnswer&) = delete;
    EndlessAnswer& operator=(const EndlessAnswer&) = delete;

    std::string url() const { return _silent.url(); }
    std::size_t sent() const { return _sent; }

private:
    void serve(std::size_t most) {
        // Blocks until the client comes, which is why this runs on a thread of its own: the test's
        // thread has to pump the client meanwhile.
        const int connection = ::accept(_silent.socket(), nullptr, nullptr);
        char request[4096];
        [[maybe_unused]] const auto ignored = ::recv(connection, request, sizeof request, 0);
        // With no Content-Length and "Connection: close" the body lasts until the connection ends,
        // so the client cannot know its size beforehand.
        std::string bytes = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n";
        // Fills the text up to 64 KiB, so that the first send carries the headers and the start of
        // the body. Later rounds send the same block again, all of it now body.
        bytes.resize(64 << 10, 'y');
        while (_sent < most) {
            // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE and end
            // the whole test program. This way the call fails and the loop stops.
            const auto count = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (count <= 0)
                break;
            _sent += static_cast<std::size_t>(count);
        }
        ::close(connection);
    }

    SilentPort _silent;
    // Atomic because the test reads it while the thread still counts.
    std::atomic<std::size_t> _sent{0};
    // Has to stay the last member: members are initialised in order of declaration, and serve()
    // uses the socket and the counter as soon as the thread starts.
    std::thread _thread;
};

/// A peer of its own on a TCP socket to 127.0.0.1, which sends and reads raw bytes; the loop of the
/// server runs while it waits.
class RawPeer {
public:
    /// A small receive buffer keeps what the system holds for a peer that does not read small.
    explicit RawPeer(int port, std::optional<int> receiveBuffer = {})
        : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        // Set before connecting, because the window that TCP offers is settled from this size
        // during the handshake.
        if (receiveBuffer)
            ::setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &*receiveBuffer, sizeof *receiveBuffer);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // Still blocking here. The system completes the connection from the listen queue, so the
        // server's loop need not run for it. The socket becomes non-blocking only afterwards.
        if (::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
        ::fcntl(_socket, F_SETFL, O_NONBLOCK);
    }
    ~RawPeer() { ::close(_socket); }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    void send(std::string_view bytes) {
        // When the socket is full, the event loop runs so that the server can read and make room.
        // Simply waiting would hang, since the server works on this same thread.
        while (!bytes.empty()) {
            const auto sent = ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno != EAGAIN)
                throw std::runtime_error("cannot send");
            if (sent > 0)
                bytes.remove_prefix(static_cast<std::size_t>(sent));
            else
                Desktop::processEvents();
        }
    }
    /// Reads until the server closes, or the time is up; true when it closed.
    bool readUntilClosed(double seconds = 5) {
        // What arrives is kept in `received` even if the time runs out first.
        return Desktop::pumpUntil([this] { return readSome(); }, seconds);
    }
    /// Lets the server work for that long without reading anything.
    static void idle(double seconds) {
        // The condition never holds, so the loop is pumped for the full time.
        Desktop::pumpUntil([] { return false; }, seconds);
    }

    // Everything read since the connection was made; it is not cleared between reads.
    std::string received;

private:
    /// True once the server has closed.
    bool readSome() {
        std::array<char, 64 << 10> chunk{};
        // Reads until nothing is left. A result of 0 is an orderly close, EAGAIN means open but
        // empty for now, and other errors, such as a reset, count as closed.
        for (;;) {
            const auto got = ::recv(_socket, chunk.data(), chunk.size(), 0);
            if (got <= 0)
                return got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            received.append(chunk.data(), static_cast<std::size_t>(got));
        }
    }

    int _socket;
};

/// Sends raw bytes and gives all that comes back until the server closes, or the time is up.
std::string rawExchange(int port, std::string_view bytes) {
    RawPeer peer(port);
    peer.send(bytes);
    peer.readUntilClosed();
    return peer.received;
}

std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    // Goes on behind each match, so overlapping ones count once: "aa" occurs twice in "aaaa". The
    // part must not be empty, or the search would never advance.
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

} // namespace

// Runs a server whose handler answers by the start of the path: 404 for /missing, 64 KiB for /big,
// an exception for /fail and an echo of the body for the rest. Each request that reaches the
// handler is noted first, even one that then fails, so `seen` tells what got through the parser.
class Http : public Stage {
protected:
    static constexpr std::size_t kBigAnswer = 64 << 10;

    Http()
        : server(HttpServer::listenOnLoopback([this](const HttpRequest& request) {
              seen.push_back(request);
              if (request.url.starts_with("/missing"))
                  return HttpResponse{404, "无"};
              if (request.url.starts_with("/big"))
                  return HttpResponse{200, std::string(kBigAnswer, 'b')};
              if (request.url.starts_with("/fail"))
                  throw std::runtime_error("handler failed");
              return HttpResponse{200, "{\"echo\":\"" + request.body + "\"}"};
          })),
          client(makeNetworkHttpClient()) {}

    /// Sends, and collects every answer into `answers`.
    void send(const HttpRequest& request, double timeout = 5) {
        client->send(request, timeout, [this](const HttpResponse& response) { answers.push_back(response); });
    }
    // The port is what follows the last colon of the base address; the first colon belongs to
    // "http:".
    int port() const { return std::stoi(server->baseUrl().substr(server->baseUrl().rfind(':') + 1)); }
    /// Lets the network work until nothing is pending, without running a frame.
    void settle() {
        // Nothing pending means that the network is done, not that the callbacks have run; they
        // wait for the next frame.
        EXPECT_TRUE(Desktop::pumpUntil([this] { return client->pending() == 0; }, 10));
    }

    // Both lists are declared before the server and the client, so they are destroyed after them
    // and outlive the callbacks that write into them.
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
    // More frames and more network work must not deliver an answer a second time.
    run(0.5);
    Desktop::processEvents();
    EXPECT_EQ(answers.size(), 2U);

    ASSERT_EQ(seen.size(), 2U);
    // The two requests travel independently and may arrive in either order, so they are told apart
    // by method, and the answers below by status.
    const auto& post = seen[0].method == "POST" ? seen[0] : seen[1];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.url, "/v2/login?x=1");
    EXPECT_EQ(post.body, "name=%E7%8E%8B");
    const auto& ok = answers[0].status == 200 ? answers[0] : answers[1];
    const auto& missing = answers[0].status == 200 ? answers[1] : answers[0];
    // The escapes come back as they were sent: neither side decodes a body.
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
    // Status 0 stands for no answer at all.
    EXPECT_EQ(answers[1].status, 0);
}

TEST_F(Http, ARequestTimesOutOnTheFrameClock) {
    const SilentPort silent;
    send({"GET", silent.url()}, 1);
    // Real time for the connection to be made; it does not use up the request's one second.
    Desktop::pumpUntil([] { return false; }, 0.2);
    run(0.5);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(client->pending(), 1);
    // With the 0.5 seconds before, the frame clock is now at 1.1, past the limit of 1.
    run(0.6);
    settle();
    frame();
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].status, 0);
    run(1);
    EXPECT_EQ(answers.size(), 1U);
}

TEST_F(Http, AnAnswerLargerThanTheRequestTakesIsBrokenOffAndCountsAsNone) {
    // The last field is the largest body the request accepts: exactly the 65536 bytes of the
    // answer here, and one fewer below.
    send({"GET", server->baseUrl() + "/big", "", kBigAnswer});
    send({"GET", server->baseUrl() + "/big", "", kBigAnswer - 1});
    settle();
    frame();
    ASSERT_EQ(answers.size(), 2U);
    const auto whole =
        std::ranges::count_if(answers, [](const auto& answer) { return answer.status == 200; });
    EXPECT_EQ(whole, 1) << "an answer of the very size is taken, and one a byte larger is not";
    // Which answer comes first is open, so both are added up: the refused one must bring no part
    // of its body.
    EXPECT_EQ(answers[0].body.size() + answers[1].body.size(), kBigAnswer);
    EXPECT_TRUE(log.contains("the answer to GET /big was too large and is refused"));

    // One that says no length is weighed as it comes.
    constexpr std::size_t kEndless = std::size_t{256} << 20;
    const EndlessAnswer endless(kEndless);
    // Takes at most 1 MiB of the 256 MiB on offer. That the server could not send everything shows
    // that the client hung up early instead of reading to the end.
    send({"GET", endless.url(), "", 1 << 20});
    settle();
    frame();
    ASSERT_EQ(answers.size(), 3U);
    EXPECT_EQ(answers[2].status, 0);
    EXPECT_LT(endless.sent(), kEndless);
}

TEST_F(Http, AClientThatGoesFirstCallsNothing) {
    const SilentPort silent;
    send({"GET", silent.url()}, 1);
    Desktop::processEvents();
    client.reset();
    // Goes past the request's limit of one second, at which a client still there would have
    // reported a failure.
    run(2);
    Desktop::pumpUntil([] { return false; }, 0.1);
    EXPECT_TRUE(answers.empty());
}

TEST_F(Http, OneConnectionCarriesRequestsInTurnAndBadOnesAreRefused) {
    const int port = this->port();
    // Both requests are sent at once, the second directly behind the three body bytes of the
    // first, so the server must end the body by its length alone.
    const std::string both = rawExchange(port, "POST /a HTTP/1.1\r\nContent-Length: 3\r\n\r\nxyz"
                                               "GET http://127.0.0.1/missing?q=1 HTTP/1.1\r\n"
                                               "Connection: close\r\n\r\n");
    EXPECT_THAT(both, ::testing::StartsWith("HTTP/1.1 200 OK\r\n"));
    // The echo is 9 bytes before the text, 3 of text and 2 behind it. The 404's body is one
    // character of three bytes.
    EXPECT_THAT(both, ::testing::HasSubstr("Content-Length: 14\r\n"));
    EXPECT_THAT(both, ::testing::HasSubstr("{\"echo\":\"xyz\"}HTTP/1.1 404 Error\r\n"));
    EXPECT_THAT(both, ::testing::EndsWith("\r\n\r\n无"));
    ASSERT_EQ(seen.size(), 2U);
    // An absolute address in the request line is cut down to path and query before the handler
    // sees it.
    EXPECT_EQ(seen[1].url, "/missing?q=1");

    // 400 is for malformed requests, including signed or contradictory lengths, 411 for a body
    // sent in chunks instead of with a length, 413 for a body announced as too large, and 431 for
    // headers of over 70 KiB. The headers are tried with and without the closing blank line, since
    // a server that waited for it would keep on collecting.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"nonsense\r\n\r\n", "400"},
        {"POST /a HTTP/1.1\r\nContent-Length: -4\r\n\r\n", "400"},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nxyz\r\n0\r\n\r\n", "411"},
        {"POST /a HTTP/1.1\r\nContent-Length: 999999999999\r\n\r\n", "413"},
        {"POST /a HTTP/1.1\r\nContent-Length: +3\r\n\r\nxyz", "400"},
        {"POST /a HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nxyzw", "400"},
        {"GET /a HTTP/1.1\r\nno colon\r\n\r\n", "400"},
        {"GET /a HTTP/2.0\r\n\r\n", "400"},
        {"GET /a HTTP/1.1\r\nX: " + std::string(70 << 10, 'a'), "431"},
        {"GET /a HTTP/1.1\r\nX: " + std::string(70 << 10, 'a') + "\r\n\r\n", "431"}};
    for (const auto& [request, status] : refused)
        EXPECT_THAT(rawExchange(port, request), ::testing::StartsWith("HTTP/1.1 " + status))
            << request.substr(0, 40);
    // None of the refused requests may reach the handler.
    EXPECT_EQ(seen.size(), 2U);
}

TEST_F(Http, ARequestMayComeInPiecesAndAnIdleConnectionStaysOpen) {
    RawPeer peer(port());
    // The cuts fall inside the method, inside a header's name and inside the body, of which 2 of 5
    // bytes have come.
    for (const std::string_view piece : {"POS", "T /a HTTP/1.1\r\nContent-Le", "ngth: 5\r\n\r\nab"}) {
        peer.send(piece);
        // Time for the server to read each piece by itself; otherwise they could arrive as one.
        RawPeer::idle(0.05);
    }
    EXPECT_TRUE(seen.empty()) << "a request was handled before it was whole";
    peer.send("cde");
    // Stops as soon as the request is handled, while the server leaves the connection open.
    ASSERT_TRUE(Desktop::pumpUntil([&] { return peer.readUntilClosed(0.01) || !seen.empty(); }, 2));

    // A connection with nothing pending is kept however long it is idle.
    run(120);
    peer.send("GET /missing HTTP/1.1\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(peer.readUntilClosed());
    EXPECT_THAT(peer.received, ::testing::StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_THAT(peer.received, ::testing::HasSubstr("{\"echo\":\"abcde\"}HTTP/1.1 404 Error\r\n"));
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[0].body, "abcde");
}

TEST_F(Http, AConnectionThatStopsHalfwayThroughARequestIsClosed) {
    RawPeer peer(port());
    peer.send("POST /a HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc");
    RawPeer::idle(0.05);
    // 20 seconds of silence are endured, and the two bytes that follow start the count afresh. At
    // the next check 40 seconds have passed in all but only 20 since the last byte, so the
    // connection is still open; 15 more close it.
    run(20);
    peer.send("de");
    RawPeer::idle(0.05);
    run(20);
    EXPECT_FALSE(peer.readUntilClosed(0.1)) << "what comes puts the end off";
    run(15);
    EXPECT_TRUE(peer.readUntilClosed(1));
    // The connection ends without any answer, not even an error.
    EXPECT_EQ(peer.received, "");
    EXPECT_TRUE(seen.empty());
}

TEST_F(Http, APeerThatSendsFasterThanItReadsIsHeldBack) {
    constexpr int kRequests = 400;
    // The small receive buffer matters: 400 answers of 64 KiB are 25 MiB, and the system must not
    // take in many of them on behalf of a peer that does not read.
    RawPeer peer(port(), 64 << 10);
    std::string requests;
    for (int request = 1; request < kRequests; ++request)
        requests += "GET /big HTTP/1.1\r\n\r\n";
    requests += "GET /big HTTP/1.1\r\nConnection: close\r\n\r\n";
    peer.send(requests);
    RawPeer::idle(0.5);
    // All requests have been sent, yet the server must stop handling them while its answers find
    // no taker.
    EXPECT_LT(seen.size(), 300U) << "the answers of a peer that does not read pile up";

    // Once the peer reads, the server goes on with the rest and closes after the last, which asked
    // for it.
    EXPECT_TRUE(peer.readUntilClosed(20));
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kRequests));
    EXPECT_EQ(occurrences(peer.received, "HTTP/1.1 200 OK\r\n"), static_cast<std::size_t>(kRequests));
    EXPECT_THAT(peer.received, ::testing::EndsWith(std::string(kBigAnswer, 'b')));
}

TEST_F(Http, PeersThatLeaveEarlyAndAServerThatStopsLeaveNothingOpen) {
    // The peers leave in the middle of the headers, before reading a large answer, and in the
    // middle of a body. Each closes its socket at the end of its round.
    for (const std::string_view request : {"GET /a HTTP/1.1\r\n", "GET /big HTTP/1.1\r\n\r\n",
                                           "POST /a HTTP/1.1\r\nContent-Length: 9\r\n\r\nxy"}) {
        RawPeer leaving(port());
        leaving.send(request);
    }
    RawPeer::idle(0.1);
    EXPECT_THAT(rawExchange(port(), "GET /a HTTP/1.1\r\nConnection: close\r\n\r\n"),
                ::testing::StartsWith("HTTP/1.1 200 OK\r\n"));

    RawPeer idle(port());
    RawPeer halfway(port());
    idle.send("GET /a HTTP/1.1\r\n\r\n");
    halfway.send("GET /a HTTP/1.1\r\n");
    // Waits for the whole echo, which ends in a brace, so that the close seen later can come from
    // nothing but the server stopping.
    ASSERT_TRUE(
        Desktop::pumpUntil([&] { return idle.readUntilClosed(0.01) || idle.received.ends_with("}"); }, 2));
    // Destroying the server must close the connection that is waiting for a next request as well
    // as the one with half a request, which gets no answer.
    server.reset();
    EXPECT_TRUE(idle.readUntilClosed(2));
    EXPECT_TRUE(halfway.readUntilClosed(2));
    EXPECT_EQ(halfway.received, "");
}

} // namespace veruvu::testing
