// HTTPS downloads of whole files, as the update check and the updater fetch their lists and
// packed files. Only https addresses are fetched, also after a redirect (never http, which
// anyone on the way could change), with the server's certificate checked against the
// system's authorities or those the standard setting SSL_CERT_FILE names; only a
// 2xx answer counts, so an error page never becomes the file. A file download goes to a
// temporary file beside the target and replaces it only when the whole body arrived.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace net {

struct HttpOptions {
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(15)};
    // The whole transfer, connecting included.
    std::chrono::milliseconds timeout{std::chrono::minutes(5)};
    int maxRedirects = 5;
    // A longer body is refused, whatever the server announces.
    std::int64_t maxBytes = std::int64_t(512) << 20;
};

enum class HttpError {
    None,
    BadAddress, // malformed, or a scheme other than https (also as a redirect target)
    Connect,    // name lookup, connection or TLS handshake failed
    Timeout,
    HttpStatus, // the last answer was not 2xx
    TooManyRedirects,
    Truncated, // the connection ended before the announced body did
    TooLarge,
    Write,    // the target could not be written (its folder is missing, a full disk ...)
    Transfer, // any other failure on the way
};

struct HttpResult {
    HttpError error = HttpError::None;
    long status = 0;        // status of the last answer; 0 when none came
    std::int64_t bytes = 0; // body bytes received
    std::string detail;     // the transfer library's message, for logs
    explicit operator bool() const { return error == HttpError::None; }
};

// Fetches the address into the file (native path; its folder must exist). On failure the
// file is as it was before: missing, or with its old content.
HttpResult DownloadToFile(const std::string& url, const std::string& target, const HttpOptions& options = {});

// Fetches the address into body; body is empty after a failure.
HttpResult DownloadToMemory(const std::string& url, std::string& body, const HttpOptions& options = {});

// The host of an address ("update.example" of "http://update.example:8080/x" or of a bare
// "update.example/x"), for messages; empty when the address cannot be read.
std::string HostOf(std::string_view url);

} // namespace net
