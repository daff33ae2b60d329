#include "platform/net/http.h"

#include "platform/rtl/files.h"

#include <curl/curl.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>

namespace net {

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;

// Where the body goes, with the reason when it stopped the transfer itself.
struct Sink {
    std::function<bool(std::string_view)> write;
    std::int64_t max = 0;
    std::int64_t received = 0;
    HttpError stopped = HttpError::None;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& sink = *static_cast<Sink*>(user);
    const std::size_t n = size * count;
    if (static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(sink.max - sink.received)) {
        sink.stopped = HttpError::TooLarge;
        return 0;
    }
    if (!sink.write(std::string_view(data, n))) {
        sink.stopped = HttpError::Write;
        return 0;
    }
    sink.received += static_cast<std::int64_t>(n);
    return n;
}

HttpError ErrorOf(CURLcode rc, const Sink& sink) {
    switch (rc) {
    case CURLE_OK:
        return HttpError::None;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return HttpError::BadAddress;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return HttpError::Connect;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpError::Timeout;
    case CURLE_HTTP_RETURNED_ERROR:
        return HttpError::HttpStatus;
    case CURLE_TOO_MANY_REDIRECTS:
        return HttpError::TooManyRedirects;
    case CURLE_PARTIAL_FILE:
        return HttpError::Truncated;
    case CURLE_FILESIZE_EXCEEDED:
        return HttpError::TooLarge;
    case CURLE_WRITE_ERROR:
        return sink.stopped != HttpError::None ? sink.stopped : HttpError::Write;
    default:
        return HttpError::Transfer;
    }
}

HttpResult Fetch(const std::string& url, Sink& sink, const HttpOptions& options) {
    HttpResult result;
    GlobalInit();
    Easy easy(curl_easy_init());
    if (!easy) {
        result.error = HttpError::Transfer;
        return result;
    }
    CURL* h = easy.get();
    sink.max = options.maxBytes > 0 ? options.maxBytes : 0;
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    // Only https, also after a redirect: what is fetched here is installed and run, so it
    // must come from the server named, unchanged on the way; no downgrade to http.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // The certificates to trust are the system's, or those SSL_CERT_FILE names, as for
    // every program on OpenSSL (a company's own authority, a test's).
    if (const char* ca = std::getenv("SSL_CERT_FILE"); ca && *ca) curl_easy_setopt(h, CURLOPT_CAINFO, ca);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS,
                     static_cast<long>(options.maxRedirects < 0 ? 0 : options.maxRedirects));
    // Error pages end the transfer before their body is delivered.
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.max));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);

    const CURLcode rc = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &result.status);
    result.bytes = sink.received;
    result.error = ErrorOf(rc, sink);
    if (result.error == HttpError::None && (result.status < 200 || result.status > 299))
        result.error = HttpError::HttpStatus;
    if (result.error != HttpError::None) result.detail = message[0] ? message : curl_easy_strerror(rc);
    return result;
}

} // namespace

HttpResult DownloadToFile(const std::string& url, const std::string& target, const HttpOptions& options) {
    rtl::SafeFileWriter file(target);
    if (!file.Ok()) {
        HttpResult r;
        r.error = HttpError::Write;
        r.detail = "cannot write " + target;
        return r;
    }
    Sink sink;
    sink.write = [&file](std::string_view bytes) { return file.Write(bytes); };
    HttpResult r = Fetch(url, sink, options);
    if (r && !file.Commit()) {
        r.error = HttpError::Write;
        r.detail = "cannot write " + target;
    }
    return r;
}

HttpResult DownloadToMemory(const std::string& url, std::string& body, const HttpOptions& options) {
    body.clear();
    Sink sink;
    sink.write = [&body](std::string_view bytes) {
        body.append(bytes);
        return true;
    };
    HttpResult r = Fetch(url, sink, options);
    if (!r) std::string().swap(body);
    return r;
}

std::string HostOf(std::string_view url) {
    std::string host;
    CURLU* u = curl_url();
    if (!u) return host;
    char* part = nullptr;
    if (curl_url_set(u, CURLUPART_URL, std::string(url).c_str(), CURLU_GUESS_SCHEME) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &part, 0) == CURLUE_OK && part) {
        host = part;
    }
    curl_free(part);
    curl_url_cleanup(u);
    return host;
}

} // namespace net
