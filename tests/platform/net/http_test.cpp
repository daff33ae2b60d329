/*
 * Runs DownloadToFile and DownloadToMemory against a local server and checks the result, the bytes
 * kept and the paths the server saw. A test first sets answers on the fixture's server, then
 * downloads into a directory of its own, where counting the entries reveals temporary files left
 * behind. The failure tests put old content in place beforehand to show that a file survives a
 * failed download. HostOf is tested from a table, without a server.
 */
#include "platform/net/http.h"
#include "platform/rtl/files.h"
#include "tests/platform/net/http_server.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace net;
using nettest::Answer;
using nettest::HttpServer;
using nettest::Reply;

namespace {

// A new fixture object is made for each test, so each has its own server, port, certificate and
// request log. The server is built before SetUp runs, and its constructor has by then set
// SSL_CERT_FILE for the downloads.
class NetHttp : public ::testing::Test {
  protected:
    void SetUp() override {
        // MIVO_ROOT must be set, since a std::string cannot be made from a null pointer. The
        // test's name as the last part keeps the tests out of each other's files.
        dir_ = std::string(std::getenv("MIVO_ROOT")) + "/" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ASSERT_TRUE(rtl::ForceDirectories(dir_));
    }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    static std::string Content(const std::string& path) {
        std::string s;
        // EXPECT rather than ASSERT, which works only in functions returning void; a failed read
        // is reported with its path and the test goes on.
        EXPECT_TRUE(rtl::ReadFileBytes(path, s)) << path;
        return s;
    }
    // Counts whatever lies directly in the directory, under any name, so a temporary file is
    // noticed without knowing what it is called. The tests compare exact numbers and so rely on
    // the directory starting out empty.
    int EntryCount() const {
        int n = 0;
        for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir_))
            ++n;
        return n;
    }

    HttpServer server_;
    std::string dir_;
};

// Gives the same bytes on every call, so a failure can be repeated. The unsigned product wraps at
// 32 bits, and the byte is taken from bits 23 to 30 because the low bits of such a generator
// repeat quickly. The first x is 3554416254; shifted it is 423, and the byte kept is 167.
std::string BinaryBody(std::size_t n) {
    std::string s(n, '\0');
    unsigned x = 12345;
    for (auto& c : s) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 23);
    }
    return s;
}

TEST_F(NetHttp, WholeBodyGoesToTheFileAndToMemory) {
    const std::string list = "ofe_t.tx$;12;2048\r\nQuillon\\Fetchora.exe;3;1000\r\n";
    const std::string packed = BinaryBody(3 << 20); // arrives in many pieces
    server_.Set("/QLNFiles/QLNFileList.txt", Reply(200, list));
    server_.Set("/QLNFiles/ofe_t.tx$", Reply(200, packed));
    server_.Set("/QLNHandshake.txt", Reply(200, ""));

    HttpResult r = DownloadToFile(server_.Url("/QLNFiles/QLNFileList.txt"), Path("QLNFileList.txt"));
    ASSERT_TRUE(r) << r.detail;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.bytes, static_cast<std::int64_t>(list.size()));
    EXPECT_EQ(Content(Path("QLNFileList.txt")), list);

    // An existing, much shorter file must be replaced, not appended to or partly overwritten.
    ASSERT_TRUE(rtl::SafeWriteFile(Path("ofe_t.tx$"), "old version"));
    r = DownloadToFile(server_.Url("/QLNFiles/ofe_t.tx$"), Path("ofe_t.tx$"));
    ASSERT_TRUE(r) << r.detail;
    EXPECT_EQ(Content(Path("ofe_t.tx$")), packed) << "replaced whole, binary intact";

    // An empty answer is an empty file (an empty server list), not a failure.
    ASSERT_TRUE(DownloadToFile(server_.Url("/QLNHandshake.txt"), Path("QLNHandshake.txt")));
    EXPECT_EQ(rtl::FileSize(Path("QLNHandshake.txt")), 0);
    EXPECT_EQ(EntryCount(), 3) << "no temporary file left";

    // The old text must be gone afterwards, which shows that the body is assigned and not
    // appended.
    std::string body = "stale";
    r = DownloadToMemory(server_.Url("/QLNFiles/ofe_t.tx$"), body);
    ASSERT_TRUE(r) << r.detail;
    EXPECT_EQ(body, packed);
}

TEST_F(NetHttp, FailuresLeaveTheTargetAsItWas) {
    HttpOptions small;
    // The 5000-byte answers go over this limit, while the others stay below it and so fail for
    // their own reasons.
    small.maxBytes = 1000;
    small.maxRedirects = 3;
    server_.Set("/error", Reply(500, "<html>Internal Server Error</html>"));
    server_.Set("/gone", Reply(410, "<html>Gone</html>"));
    server_.Set("/cut", [] {
        Answer a = Reply(200, std::string(10, 'x'));
        // The text replaced is 18 characters long. The answer now promises 100 bytes but closes
        // after 10, which the client can tell only by comparing the two.
        a.bytes.replace(a.bytes.find("Content-Length: 10"), 18, "Content-Length: 100");
        return a;
    }());
    server_.Set("/loop", Reply(302, "", "Location: /loop\r\n"));
    server_.Set("/local", Reply(302, "", "Location: file:///etc/passwd\r\n"));
    server_.Set("/ftp", Reply(301, "", "Location: ftp://127.0.0.1/x\r\n"));
    // Here the announced length already gives the size away; the next answer has none, so its
    // excess shows only while the body is being read.
    server_.Set("/big", Reply(200, std::string(5000, 'b')));
    Answer unannounced; // no length: the body ends when the connection closes
    unannounced.bytes = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(5000, 'u');
    server_.Set("/big-unannounced", unannounced);
    server_.Set("/not-modified", Reply(304, ""));

    // The status expected is that of the last answer received, so a refused or endless redirect
    // reports its own 301 or 302, and a body that is cut or too large still reports 200.
    const struct {
        const char* path;
        HttpError error;
        long status;
    } cases[] = {
        {"/missing", HttpError::HttpStatus, 404}, // the server's page is never the file
        {"/error", HttpError::HttpStatus, 500},
        {"/gone", HttpError::HttpStatus, 410},
        {"/cut", HttpError::Truncated, 200},
        {"/loop", HttpError::TooManyRedirects, 302},
        {"/local", HttpError::BadAddress, 302},
        {"/ftp", HttpError::BadAddress, 301},
        {"/big", HttpError::TooLarge, 200},
        {"/big-unannounced", HttpError::TooLarge, 200},
        {"/not-modified", HttpError::HttpStatus, 304},
    };
    const std::string target = Path("Fetchora.exe");
    // Each case runs three times: onto an existing file, which must stay; into memory, which must
    // end up empty; and onto a missing file, which must not appear. Deleting the target in between
    // sets up the third run, and the next case writes it again.
    for (const auto& c : cases) {
        ASSERT_TRUE(rtl::SafeWriteFile(target, "old program"));
        HttpResult r = DownloadToFile(server_.Url(c.path), target, small);
        EXPECT_EQ(r.error, c.error) << c.path << ": " << r.detail;
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_FALSE(r.detail.empty()) << c.path;
        EXPECT_EQ(Content(target), "old program") << c.path;
        // The one entry is the target itself.
        EXPECT_EQ(EntryCount(), 1) << c.path << ": no temporary file left";

        std::string body = "stale";
        // Unlike the file, the string does not keep its old content on failure.
        r = DownloadToMemory(server_.Url(c.path), body, small);
        EXPECT_EQ(r.error, c.error) << c.path;
        EXPECT_TRUE(body.empty()) << c.path;

        ASSERT_TRUE(rtl::DeleteFile(target));
        EXPECT_FALSE(DownloadToFile(server_.Url(c.path), target, small)) << c.path;
        EXPECT_FALSE(rtl::FileExists(target)) << c.path << ": no file where there was none";
    }
}

TEST_F(NetHttp, RedirectsAreFollowedUpToTheLimit) {
    // A Location without a host is resolved against the server, and its leading slash drops the
    // /QLNFiles/ folder. The next redirect gives a full address, so both forms are covered.
    server_.Set("/QLNFiles/a.txt", Reply(302, "moved", "Location: /b.txt\r\n"));
    server_.Set("/b.txt", Reply(301, "", "Location: " + server_.Url("/c.txt") + "\r\n"));
    server_.Set("/c.txt", Reply(200, "final"));

    std::string body;
    HttpResult r = DownloadToMemory(server_.Url("/QLNFiles/a.txt"), body);
    ASSERT_TRUE(r) << r.detail;
    EXPECT_EQ(body, "final") << "the bodies of the redirects are not part of it";
    // Checked before the downloads below, which add to the same log.
    EXPECT_EQ(server_.Requests(), (std::vector<std::string>{"/QLNFiles/a.txt", "/b.txt", "/c.txt"}));

    HttpOptions one;
    // The step from a.txt to b.txt uses up the one redirect allowed, so the second, to c.txt, is
    // refused. With 0 the first is refused already.
    one.maxRedirects = 1;
    EXPECT_EQ(DownloadToMemory(server_.Url("/QLNFiles/a.txt"), body, one).error, HttpError::TooManyRedirects);
    one.maxRedirects = 0;
    EXPECT_EQ(DownloadToMemory(server_.Url("/QLNFiles/a.txt"), body, one).error, HttpError::TooManyRedirects);
    EXPECT_TRUE(DownloadToMemory(server_.Url("/c.txt"), body, one)) << "no redirect, no limit reached";
}

TEST_F(NetHttp, AStalledServerRunsIntoTheTimeLimit) {
    Answer slow = Reply(200, std::string(100, 's'));
    // The pause counts from the start of the whole answer, headers included, so taking 50 off the
    // total leaves exactly 50 of the 100 body bytes unsent.
    slow.pauseAfter = slow.bytes.size() - 50; // headers and half the body, then silence
    // Far longer than the 300 ms the client is given. The test need not sit it out, as the
    // server's destructor ends the stall at its next 10 ms step.
    slow.pause = std::chrono::seconds(5);
    server_.Set("/slow", slow);
    ASSERT_TRUE(rtl::SafeWriteFile(Path("list.txt"), "old"));

    HttpOptions quick;
    quick.timeout = std::chrono::milliseconds(300);
    const HttpResult r = DownloadToFile(server_.Url("/slow"), Path("list.txt"), quick);
    EXPECT_EQ(r.error, HttpError::Timeout) << r.detail;
    EXPECT_EQ(Content(Path("list.txt")), "old");
    // The half that did arrive must not be left in a second file.
    EXPECT_EQ(EntryCount(), 1);
}

TEST_F(NetHttp, NoServerNoFolderNoAddress) {
    // A port that was free a moment ago: nobody listens there.
    int port = 0;
    {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        // With port 0 the kernel chooses; the socket never listens, so once it is closed a
        // connection to that port is refused.
        ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ASSERT_EQ(::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len), 0);
        port = ntohs(addr.sin_port);
        ::close(s);
    }
    std::string body;
    const HttpResult refused = DownloadToMemory("https://127.0.0.1:" + std::to_string(port) + "/x", body);
    EXPECT_EQ(refused.error, HttpError::Connect) << refused.detail;
    // No answer came, so there is no status to report.
    EXPECT_EQ(refused.status, 0);

    // The address itself would work, so the missing folder is the one reason left for the failure.
    server_.Set("/x", Reply(200, "x"));
    const HttpResult noFolder = DownloadToFile(server_.Url("/x"), Path("QLN/x"));
    EXPECT_EQ(noFolder.error, HttpError::Write);
    EXPECT_TRUE(server_.Requests().empty()) << "nothing is fetched that cannot be kept";
    EXPECT_FALSE(rtl::DirectoryExists(Path("QLN"))) << "folders are the caller's";

    for (const char* bad : {"", "http://", "ftp://127.0.0.1/x", "file:///etc/passwd", "http://exa mple/x"})
        EXPECT_EQ(DownloadToMemory(bad, body).error, HttpError::BadAddress) << bad;
}

// What is fetched is installed and run: only https, with the server's certificate checked,
// and a redirect never leads down to http.
TEST_F(NetHttp, OnlyHttpsWithACheckedCertificateAndNoDowngrade) {
    // A plain server makes no certificate and leaves SSL_CERT_FILE alone, so downloads from
    // server_ go on working.
    HttpServer plain(HttpServer::PlainHttp);
    plain.Set("/QLNFileList.txt", Reply(200, "ofenix.exe;9;1\r\n"));
    std::string body;
    HttpResult r = DownloadToMemory(plain.Url("/QLNFileList.txt"), body);
    EXPECT_EQ(r.error, HttpError::BadAddress) << r.detail;
    EXPECT_TRUE(body.empty());
    EXPECT_TRUE(plain.Requests().empty()) << "nothing was asked of the http server";

    // The first hop is valid https, so the refusal here concerns the target of the redirect and
    // not the address passed in.
    server_.Set("/down", Reply(302, "", "Location: " + plain.Url("/QLNFileList.txt") + "\r\n"));
    ASSERT_TRUE(rtl::SafeWriteFile(Path("list.txt"), "old"));
    r = DownloadToFile(server_.Url("/down"), Path("list.txt"));
    EXPECT_EQ(r.error, HttpError::BadAddress) << r.detail;
    EXPECT_EQ(Content(Path("list.txt")), "old");
    EXPECT_TRUE(plain.Requests().empty()) << "the redirect to http was not followed";

    // A server whose certificate nobody vouches for: the test's own authority is another.
    const std::string trusted = std::getenv("SSL_CERT_FILE");
    // Its constructor points SSL_CERT_FILE at its own certificate, which would make it trusted.
    // The earlier value was therefore copied first and is put back before the download.
    HttpServer stranger;
    stranger.Set("/x", Reply(200, "x"));
    ::setenv("SSL_CERT_FILE", trusted.c_str(), 1);
    r = DownloadToMemory(stranger.Url("/x"), body);
    EXPECT_EQ(r.error, HttpError::Connect) << r.detail;
    // Serve logs a path only after the handshake and the complete headers, so an empty log means
    // no request got through.
    EXPECT_TRUE(stranger.Requests().empty());
    // A cross-check: without it, a broken SSL_CERT_FILE would make the refusal above pass as well.
    server_.Set("/x", Reply(200, "x"));
    EXPECT_TRUE(DownloadToMemory(server_.Url("/x"), body)) << "the trusted one still is";
    EXPECT_EQ(body, "x");
}

// The scheme may be missing, the port and the path are cut off, and upper case stays as written.
// An address without a host gives an empty string.
TEST(NetHostOf, HostOfAnAddress) {
    const struct {
        const char* url;
        const char* host;
    } cases[] = {
        {"http://update.mivo.example/QLNFiles/QLNFileList.txt", "update.mivo.example"},
        {"https://Update.Mivo.Example:8443", "Update.Mivo.Example"},
        {"update.mivo.example/QLNFiles/", "update.mivo.example"},
        {"http://127.0.0.1:8080/x", "127.0.0.1"},
        {"", ""},
        {"http://", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HostOf(c.url), c.host) << c.url;
}

} // namespace
