// A machine with Ofenix installed in "prog/", the updater in its "Quillon" sub-folder and
// the maker's update server on 127.0.0.1.
#pragma once

#include "platform/rtl/files.h"
#include "platform/rtl/stringlist.h"
#include "platform/win/registry.h"
#include "tests/platform/net/http_server.h"
#include "updater/checksum.h"
#include "updater/command_line.h"
#include "updater/update_protocol.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace fetchoratest {

// A packed update file: one zlib stream made by zlib's own deflate.
inline std::string Pack(const std::string& data) {
    // compressBound gives the largest size the packed data can take, so the buffer cannot be too
    // small. compress2 then overwrites size with the length really used.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                        reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()),
                        Z_BEST_COMPRESSION),
              Z_OK);
    out.resize(size);
    return out;
}

// Whether the read succeeded is not passed on, so tests that care about a missing file ask
// FileExists.
inline std::string Read(const std::string& path) {
    std::string s;
    rtl::ReadFileBytes(path, s);
    return s;
}

// The key is created if it is missing. A failed ASSERT leaves only this helper; the calling test
// goes on.
inline void WriteRegistry(const std::string& key, const std::string& name, const std::string& value) {
    win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(key, true));
    reg.WriteString(name, value);
}

// Records what the two operations show.
struct RecordingDisplay {
    // Holds the calls in the order they came, told apart by their beginnings: "+b.dat 20" is a new
    // row, "~Download OK" a text added to a row.
    std::vector<std::string> log;
    int hourglass = 0; // on minus off
    // The callbacks hold a pointer to this object, so it must outlive the result and stay where it
    // is. The hourglass is counted instead of logged: 0 after a run means that every switch on had
    // its switch off.
    fetchora::TFortschritt Display() {
        fetchora::TFortschritt f;
        f.SchrittZeigen = [this](int n) { log.push_back("step " + std::to_string(n)); };
        f.ListeLeeren = [this] { log.push_back("clear"); };
        f.ZaehlerZuruecksetzen = [this] { log.push_back("reset"); };
        f.ZeileAnfuegen = [this](const std::string& name, std::int64_t size) {
            log.push_back("+" + name + " " + std::to_string(size));
        };
        f.ZeileErgaenzen = [this](const std::string& text) { log.push_back("~" + text); };
        f.Sanduhr = [this](bool on) { hourglass += on ? 1 : -1; };
        return f;
    }
};

class UpdateFixture : public ::testing::Test {
  protected:
    // Each test works in a folder named after it below MIVO_ROOT. That variable must be set, since
    // a string cannot be built from a null pointer.
    void SetUp() override {
        root_ = std::string(std::getenv("MIVO_ROOT")) + "/" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        prog_ = root_ + "/prog/";
        updater_ = prog_ + "Quillon/";
        ASSERT_TRUE(rtl::ForceDirectories(updater_));
        // A text file is enough where only the presence of the program counts.
        ASSERT_TRUE(rtl::SafeWriteFile(prog_ + "ofenix", "installed ofenix"));
        // The machine's settings start afresh for every test, also in one process.
        win::TRegistry(win::HKEY_LOCAL_MACHINE).DeleteKey("SOFTWARE\\Mivo");
        WriteRegistry("SOFTWARE\\Mivo\\ofenix", "ProgDir", prog_);
        // Keeps a process that really runs on the machine from influencing the tests.
        fetchora::HauptprogrammLaeuft = [](const fetchora::TOrte&) { return false; };
    }
    void TearDown() override { fetchora::HauptprogrammLaeuft = fetchora::OfenixProzessLaeuft; }

    // Serves the file packed under its listed name; returns its server-list line, with the
    // content's checksum unless another is given ("-": none).
    std::string Offer(const std::string& name, int version, const std::string& content,
                      std::string checksum = {}) {
        if (checksum.empty()) checksum = fetchora::Sha256Hex(content);
        // This must follow the test for an empty checksum. The other way round, "-" would become
        // empty and then be replaced by the computed sum.
        if (checksum == "-") checksum.clear();
        const std::string packed = Pack(content);
        // The list line keeps the backslashes while the address gets slashes: Daten\a.dat is
        // served as /QLNFiles/Daten/a.dat. Nothing is percent-encoded, so a name with blanks or
        // "#" has to be served by hand.
        std::string path = name;
        for (char& c : path)
            if (c == '\\') c = '/';
        server_.Set("/QLNFiles/" + path, nettest::Reply(200, packed));
        // The size listed is that of the packed bytes, whereas the checksum is taken over the
        // unpacked content.
        std::string line = name + ";" + std::to_string(version) + ";" + std::to_string(packed.size());
        if (!checksum.empty()) line += ";" + checksum;
        return line;
    }
    void ServerList(const std::string& text) {
        server_.Set("/QLNFiles/QLNFileList.txt", nettest::Reply(200, text));
    }
    void LocalList(const std::string& text) {
        ASSERT_TRUE(rtl::SafeWriteFile(updater_ + "QLNFileList0.txt", text));
    }
    std::string LocalListText() const { return Read(updater_ + "QLNFileList0.txt"); }

    // The folders are read from the registry at this moment, so a test changes its settings before
    // calling it.
    fetchora::TUpdate MakeUpdate() const {
        return fetchora::TUpdate(fetchora::OrteErmitteln(updater_), server_.Url(""), 1);
    }

    nettest::HttpServer server_;
    std::string root_, prog_, updater_;
    RecordingDisplay display_;
};

} // namespace fetchoratest
