/*
 * Serves canned HTTP answers over TLS or plain TCP on a loopback port and records the paths asked
 * for. The constructor prepares the TLS context and the socket, then starts one thread that
 * accepts; that thread starts a worker per connection, which reads one request, looks up its
 * answer and sends it. The test's thread and the workers share the answers and the request log
 * under one mutex. Waits are cut into short steps that watch a stop flag, which the destructor
 * sets before it joins the threads.
 */
#include "tests/platform/net/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace nettest {

namespace {

// One accepted connection, plain or with TLS on top.
struct Connection {
    // Borrowed: the worker started in AcceptLoop closes it once Serve has returned.
    int fd;
    SSL* ssl = nullptr;

    bool Send(const char* data, std::size_t n) {
        while (n > 0) {
            // SSL_write takes an int length, so a TLS piece is capped at 1 MiB and the loop goes
            // round for the rest: 3 MiB take at least three rounds.
            const int sent = ssl ? SSL_write(ssl, data, static_cast<int>(std::min<std::size_t>(n, 1 << 20)))
                                 : static_cast<int>(::send(fd, data, n, MSG_NOSIGNAL));
            if (sent <= 0) return false;
            data += sent;
            n -= static_cast<std::size_t>(sent);
        }
        return true;
    }
    // Waits up to 20 ms for bytes; 0 when none came yet, -1 at the end.
    int Receive(char* buf, std::size_t n) {
        // Bytes that TLS has already decrypted no longer show up in poll, so with some pending the
        // wait is skipped; otherwise they could sit here unread.
        if (!ssl || SSL_pending(ssl) == 0) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) return 0;
        }
        const int got = ssl ? SSL_read(ssl, buf, static_cast<int>(n)) : static_cast<int>(::recv(fd, buf, n, 0));
        return got <= 0 ? -1 : got;
    }
};

// A key and a self-signed certificate for 127.0.0.1, as its own authority.
SSL_CTX* MakeTlsContext() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert) throw std::runtime_error("tls key");
    // The field counts from zero: 2 means X.509 version 3, which the extensions below need.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), static_cast<long>(std::rand() & 0x7fffffff) + 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600L * 24);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX v3;
    X509V3_set_ctx_nodb(&v3);
    X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
    // The extensions go in before X509_sign because the signature covers them. The first lets a
    // client match the address it dialled, the second lets the certificate act as an authority.
    for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1, DNS:localhost"},
                                     std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                                     std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
        if (!ext) throw std::runtime_error("tls extension");
        // X509_add_ext stores a copy, so this one is freed right away.
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    if (X509_sign(cert, key, EVP_sha256()) == 0) throw std::runtime_error("tls sign");

    // The certificate is the one authority the downloads of this process trust.
    const char* root = std::getenv("MIVO_ROOT");
    static int count = 0;
    // Process id and counter keep the names apart: the first server of a process writes a name
    // ending in -1.pem, the second one ending in -2.pem.
    const std::string pem = std::string(root ? root : "/tmp") + "/https-server-" + std::to_string(::getpid()) +
                            "-" + std::to_string(++count) + ".pem";
    FILE* f = std::fopen(pem.c_str(), "w");
    if (!f) throw std::runtime_error("tls pem");
    PEM_write_X509(f, cert);
    std::fclose(f);
    ::setenv("SSL_CERT_FILE", pem.c_str(), 1);

    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx || SSL_CTX_use_certificate(ctx, cert) != 1 || SSL_CTX_use_PrivateKey(ctx, key) != 1)
        throw std::runtime_error("tls context");
    // The context holds its own references to both, so these can go.
    X509_free(cert);
    EVP_PKEY_free(key);
    return ctx;
}

} // namespace

// The blank line follows extraHeaders directly, so each extra header must bring its own line end.
// The length is counted from body: "final" is announced as 5.
Answer Reply(int status, const std::string& body, const std::string& extraHeaders) {
    Answer a;
    a.bytes = "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
              "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
    return a;
}

HttpServer::HttpServer(Scheme scheme) : scheme_(scheme) {
    if (scheme_ == Https) tls_ = MakeTlsContext();
    // TLS writes to a client that has gone would raise SIGPIPE (plain sends ask for none).
    ::signal(SIGPIPE, SIG_IGN);
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) throw std::runtime_error("socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below reads back which one it was.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(listener_);
        throw std::runtime_error("bind");
    }
    port_ = ntohs(addr.sin_port);
    // Started last, since the loop uses the listener at once and its workers use tls_.
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

// The acceptor is joined first because it alone adds to workers_; after that the list can no
// longer grow. The listener and the TLS context go last, when no thread uses them.
HttpServer::~HttpServer() {
    stop_ = true;
    acceptor_.join();
    for (auto& w : workers_)
        w.join();
    ::close(listener_);
    if (tls_) SSL_CTX_free(static_cast<SSL_CTX*>(tls_));
}

// Replaces an earlier answer for the same path. A response already under way keeps its own copy
// and is not changed.
void HttpServer::Set(const std::string& path, Answer answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[path] = std::move(answer);
}

std::string HttpServer::Url(const std::string& path) const {
    return (scheme_ == Https ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + path;
}

std::vector<std::string> HttpServer::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void HttpServer::AcceptLoop() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        // The 20 ms limit is what lets the loop notice stop_ when nobody connects.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        workers_.emplace_back([this, fd] {
            Serve(fd);
            ::close(fd);
        });
    }
}

void HttpServer::Serve(int fd) {
    Connection c{fd};
    if (tls_) {
        c.ssl = SSL_new(static_cast<SSL_CTX*>(tls_));
        SSL_set_fd(c.ssl, fd);
        if (SSL_accept(c.ssl) != 1) {
            SSL_free(c.ssl);
            return;
        }
    }
    // Frees the TLS state on every return from here on, before the worker closes the socket under
    // it.
    struct Free {
        SSL* ssl;
        ~Free() {
            if (ssl) SSL_free(ssl);
        }
    } free{c.ssl};
    std::string request;
    char buf[4096];
    // Reads until the blank line that ends the headers. A wait without bytes returns 0 and appends
    // nothing, so stop_ is checked again.
    while (request.find("\r\n\r\n") == std::string::npos) {
        if (stop_) return;
        const int n = c.Receive(buf, sizeof buf);
        if (n < 0) return;
        request.append(buf, static_cast<std::size_t>(n));
    }
    // "GET /path HTTP/1.1"
    const auto first = request.find(' ');
    const auto second = request.find(' ', first + 1);
    // For "GET /b.txt HTTP/1.1" the spaces are at 3 and 10, so this takes 6 characters from
    // position 4: "/b.txt".
    const std::string path = request.substr(first + 1, second - first - 1);
    Answer answer = Reply(404, "<html><body>Not Found</body></html>", "Content-Type: text/html\r\n");
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(path);
        if (auto it = answers_.find(path); it != answers_.end()) answer = it->second;
    }
    // With pauseAfter left at npos this is the whole answer, and the second Send below has nothing
    // left to do.
    const std::size_t head = std::min(answer.pauseAfter, answer.bytes.size());
    if (!c.Send(answer.bytes.data(), head)) return;
    // Stalls in short steps so that the server can still be stopped.
    for (auto waited = std::chrono::milliseconds(0); waited < answer.pause && !stop_;
         waited += std::chrono::milliseconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    c.Send(answer.bytes.data() + head, answer.bytes.size() - head);
    // Sends the TLS closing message, by which a client can tell a body that ended from a
    // connection that broke.
    if (c.ssl) SSL_shutdown(c.ssl);
    ::shutdown(fd, SHUT_WR);
    // Let the client read to the end before the socket closes.
    while (!stop_)
        if (c.Receive(buf, sizeof buf) < 0) break;
}

} // namespace nettest
