/*
 * Downloads a body over HTTPS into a file or a string, and picks the host out of an address, with
 * libcurl loaded at run time. Both downloads wrap their destination in a Sink and hand it to
 * Fetch, which sets up one transfer handle, runs it and turns the outcome into an HttpResult.
 * While the transfer runs, libcurl calls WriteBody for each piece, and the Sink keeps the byte
 * count and the reason for a stop that ErrorOf reads afterwards. The table of library calls is
 * shared by the whole process and may be used only after its ok flag has been tested.
 */
#include "platform/net/http.h"

#include "platform/rtl/files.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>

namespace net {

namespace {

// The transfer library with the calls used here, loaded at the first transfer: with the
// libraries it needs (TLS, name lookups, several protocols) it would be a good part of
// every program's start, while most runs never go online.
struct Curl {
    // The pointers below have no initial value, so they may be called only when this is true.
    bool ok = false;
    std::string fehler; // why it could not be loaded
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL*);
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_perform)(CURL*);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    const char* (*easy_strerror)(CURLcode);
    CURLU* (*url)();
    CURLUcode (*url_set)(CURLU*, CURLUPart, const char*, unsigned int);
    CURLUcode (*url_get)(const CURLU*, CURLUPart, char**, unsigned int);
    void (*url_cleanup)(CURLU*);
    void (*free)(void*);
};

// F is deduced from the member passed in, so the address is cast to exactly the type declared in
// Curl; that declaration must match the library's function, as nothing checks it.
template <typename F>
bool Symbol(void* lib, const char* name, F& f) {
    f = reinterpret_cast<F>(::dlsym(lib, name));
    return f != nullptr;
}

// The static is initialised once, even with several threads calling. A failure is kept as well:
// later calls return the same fehler without trying to load again.
const Curl& Bibliothek() {
    static const Curl c = [] {
        Curl c;
        void* lib = nullptr;
        // The same interface under the names of its builds on TLS libraries.
        for (const char* name : {"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl-nss.so.4"})
            if ((lib = ::dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr) break;
        if (!lib) {
            // dlerror describes the latest failure, so the text concerns the last name tried.
            const char* e = ::dlerror();
            c.fehler = std::string("the transfer library libcurl cannot be loaded") + (e ? std::string(": ") + e : "");
            return c;
        }
        // The chain stops at the first missing name and leaves the later pointers unset; a new
        // member of Curl needs its lookup here too.
        c.ok = Symbol(lib, "curl_global_init", c.global_init) && Symbol(lib, "curl_easy_init", c.easy_init) &&
               Symbol(lib, "curl_easy_cleanup", c.easy_cleanup) && Symbol(lib, "curl_easy_setopt", c.easy_setopt) &&
               Symbol(lib, "curl_easy_perform", c.easy_perform) && Symbol(lib, "curl_easy_getinfo", c.easy_getinfo) &&
               Symbol(lib, "curl_easy_strerror", c.easy_strerror) && Symbol(lib, "curl_url", c.url) &&
               Symbol(lib, "curl_url_set", c.url_set) && Symbol(lib, "curl_url_get", c.url_get) &&
               Symbol(lib, "curl_url_cleanup", c.url_cleanup) && Symbol(lib, "curl_free", c.free);
        if (!c.ok) {
            c.fehler = "the transfer library libcurl lacks a call this program uses";
            return c;
        }
        // Runs inside the static's initialisation, so it happens once and before any handle can
        // exist.
        c.global_init(CURL_GLOBAL_DEFAULT);
        return c;
    }();
    return c;
}

struct EasyDeleter {
    void operator()(CURL* h) const { Bibliothek().easy_cleanup(h); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;

// Where the body goes, with the reason when it stopped the transfer itself.
struct Sink {
    // Returns false to end the transfer.
    std::function<bool(std::string_view)> write;
    std::int64_t max = 0;
    // Counts only bytes that write accepted, and so never exceeds max.
    std::int64_t received = 0;
    HttpError stopped = HttpError::None;
};

// libcurl takes a return value other than the size offered as a failure and ends with
// CURLE_WRITE_ERROR; the reason is therefore left in the sink first.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& sink = *static_cast<Sink*>(user);
    const std::size_t n = size * count;
    // Compares with the room left, which is never negative, instead of adding up a sum that could
    // overflow. With max 1000 and received 900, a piece of 100 passes and one of 101 is refused
    // whole.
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
        // The library's code is the same for a full sink and a failed write; stopped tells them
        // apart.
        return sink.stopped != HttpError::None ? sink.stopped : HttpError::Write;
    default:
        return HttpError::Transfer;
    }
}

HttpResult Fetch(const std::string& url, Sink& sink, const HttpOptions& options) {
    HttpResult result;
    const Curl& api = Bibliothek();
    if (!api.ok) {
        result.error = HttpError::Transfer;
        result.detail = api.fehler;
        return result;
    }
    Easy easy(api.easy_init());
    if (!easy) {
        result.error = HttpError::Transfer;
        return result;
    }
    CURL* h = easy.get();
    // A limit of zero or less becomes 0, with which WriteBody refuses the first byte of a body.
    sink.max = options.maxBytes > 0 ? options.maxBytes : 0;
    char message[CURL_ERROR_SIZE] = {};
    api.easy_setopt(h, CURLOPT_ERRORBUFFER, message);
    api.easy_setopt(h, CURLOPT_URL, url.c_str());
    // Only https, also after a redirect: what is fetched here is installed and run, so it
    // must come from the server named, unchanged on the way; no downgrade to http.
    api.easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    api.easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    api.easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    api.easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // The certificates to trust are the system's, or those SSL_CERT_FILE names, as for
    // every program on OpenSSL (a company's own authority, a test's).
    if (const char* ca = std::getenv("SSL_CERT_FILE"); ca && *ca) api.easy_setopt(h, CURLOPT_CAINFO, ca);
    // A negative limit would mean unlimited redirects to libcurl; here it becomes 0, so none is
    // followed.
    api.easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    api.easy_setopt(h, CURLOPT_MAXREDIRS,
                     static_cast<long>(options.maxRedirects < 0 ? 0 : options.maxRedirects));
    // Error pages end the transfer before their body is delivered.
    api.easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    api.easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // The option call is variadic and converts nothing, so each number must be cast to the exact
    // type libcurl reads: long here, curl_off_t for the large size.
    api.easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    api.easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    // Ends the transfer early when the server announces too large a size; WriteBody covers bodies
    // whose size is not known beforehand.
    api.easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.max));
    api.easy_setopt(h, CURLOPT_WRITEFUNCTION, &WriteBody);
    api.easy_setopt(h, CURLOPT_WRITEDATA, &sink);

    const CURLcode rc = api.easy_perform(h);
    api.easy_getinfo(h, CURLINFO_RESPONSE_CODE, &result.status);
    result.bytes = sink.received;
    result.error = ErrorOf(rc, sink);
    // FAILONERROR acts only from 400 up, so a 304, for example, arrives here with CURLE_OK and is
    // turned into an error.
    if (result.error == HttpError::None && (result.status < 200 || result.status > 299))
        result.error = HttpError::HttpStatus;
    // The buffer holds the more precise text, but libcurl does not fill it for every failure; the
    // general text for the code stands in.
    if (result.error != HttpError::None) result.detail = message[0] ? message : api.easy_strerror(rc);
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
    // Commit comes only after a complete, successful transfer, since pieces already written may
    // belong to one that failed later.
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
    // Drops a partial body, and the swap also releases its memory, which clear need not do.
    if (!r) std::string().swap(body);
    return r;
}

// Gives an empty string when the library is not available or the address cannot be parsed. An
// address without a scheme is accepted, as libcurl then guesses one.
std::string HostOf(std::string_view url) {
    std::string host;
    const Curl& api = Bibliothek();
    if (!api.ok) return host;
    CURLU* u = api.url();
    if (!u) return host;
    char* part = nullptr;
    if (api.url_set(u, CURLUPART_URL, std::string(url).c_str(), CURLU_GUESS_SCHEME) == CURLUE_OK &&
        api.url_get(u, CURLUPART_HOST, &part, 0) == CURLUE_OK && part) {
        host = part;
    }
    // The text belongs to libcurl and must go back through its own free, after the copy into host;
    // part is still null when parsing failed, which curl_free accepts.
    api.free(part);
    api.url_cleanup(u);
    return host;
}

} // namespace net
