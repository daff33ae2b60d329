// A small HTTPS (or, to show what is refused, plain HTTP) server on 127.0.0.1 for the
// download tests: every path answers with fixed bytes, which may stop half way, stall or
// close early, so the tests need no network. An HTTPS server makes its own certificate for
// 127.0.0.1 and names it in SSL_CERT_FILE, the standard setting of the certificates to
// trust, which the downloads then take as the one authority.
#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

struct Answer {
    std::string bytes;                          // status line, headers and body as sent
    std::size_t pauseAfter = std::string::npos; // stall after this many bytes ...
    std::chrono::milliseconds pause{0};         // ... for this long, then send the rest
};

// "HTTP/1.1 <status>" with Content-Length and Connection: close, plus extra header lines.
Answer Reply(int status, const std::string& body, const std::string& extraHeaders = {});

class HttpServer {
  public:
    enum Scheme { Https, PlainHttp };
    explicit HttpServer(Scheme scheme = Https);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Paths not set answer 404.
    void Set(const std::string& path, Answer answer);
    std::string Url(const std::string& path) const;
    int Port() const { return port_; }
    // Request paths in the order they came.
    std::vector<std::string> Requests() const;

  private:
    void AcceptLoop();
    void Serve(int fd);

    Scheme scheme_;
    void* tls_ = nullptr; // SSL_CTX
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<std::string> requests_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

} // namespace nettest
