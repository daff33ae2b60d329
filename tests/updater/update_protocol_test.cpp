// The check and the download and installation against a server on 127.0.0.1.
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/win/process.h"
#include "tests/updater/update_fixture.h"
#include "updater/checksum.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace fetchora;
using namespace fetchoratest;

namespace {

class UpdateProtocol : public UpdateFixture {
  protected:
    bool Logged(const std::string& entry) const {
        return std::find(display_.log.begin(), display_.log.end(), entry) != display_.log.end();
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(display_.log.begin(), display_.log.end(), entry));
    }
};

TEST_F(UpdateProtocol, PlacesComeFromOfenixSettings) {
    // No shared ini file registered: the registry answers, and the program goes on.
    TOrte orte = OrteErmitteln(updater_);
    EXPECT_EQ(orte.UpdaterOrdner, updater_);
    EXPECT_EQ(orte.ProgrammOrdner, prog_);
    EXPECT_EQ(orte.DownloadOrdner, updater_ + "QLN/");
    EXPECT_FALSE(orte.Entwicklung);

    // Started from another folder, the lists and downloads still belong to Ofenix's
    // "Quillon" folder, where Ofenix reads the local list, and nothing lands where the
    // user happened to be.
    const std::string woanders = root_ + "/somewhere/";
    ASSERT_TRUE(rtl::ForceDirectories(woanders));
    orte = OrteErmitteln(woanders);
    EXPECT_EQ(orte.UpdaterOrdner, updater_);
    EXPECT_EQ(orte.DownloadOrdner, updater_ + "QLN/");
    {
        ServerList(Offer("ofe_lng.txt", 2, "neu"));
        TUpdate u(orte, server_.Url(""), 1);
        TFortschritt f = display_.Display();
        EXPECT_EQ(u.UpdatePruefen(f), Pruefung_Faellig);
        EXPECT_EQ(u.UpdateLadenInstallieren(f), Laden_Fertig);
        EXPECT_EQ(LocalListText(), "ofe_lng.txt;2\r\n");
        EXPECT_EQ(Read(prog_ + "ofe_lng.txt"), "neu");
        EXPECT_TRUE(rtl::FindFiles(woanders, "*.*", rtl::faAnyFile).empty());
    }

    // With the shared ini file, its section [ofenix] comes first.
    const std::string ini = root_ + "/MIVO.INI";
    ASSERT_TRUE(rtl::SafeWriteFile(ini, "[ofenix]\r\nProgDir=" + root_ + "/other\r\n"));
    WriteRegistry("SOFTWARE\\Mivo", "MivoIni", ini);
    orte = OrteErmitteln(updater_.substr(0, updater_.size() - 1));
    EXPECT_EQ(orte.ProgrammOrdner, root_ + "/other/");
    EXPECT_EQ(orte.UpdaterOrdner, root_ + "/other/Quillon/");

    EXPECT_EQ(ServerAdresse(), StandardServer);
    EXPECT_EQ(std::string(StandardServer).substr(0, 8), "https://");
    WriteRegistry("SOFTWARE\\Mivo\\ofenix", "QuillonServer", "https://updates.example.org/mivo/");
    EXPECT_EQ(ServerAdresse(), "https://updates.example.org/mivo");

    // The marker of the development mode moves the program folder below the updater.
    ASSERT_TRUE(rtl::SafeWriteFile(updater_ + EntwicklungsMarke, ""));
    orte = OrteErmitteln(updater_);
    EXPECT_TRUE(orte.Entwicklung);
    EXPECT_EQ(orte.ProgrammOrdner, updater_ + "OfenixFiles/");
    ServerList("");
    TUpdate u(orte, server_.Url(""), 1);
    TFortschritt f = display_.Display();
    EXPECT_EQ(u.UpdatePruefen(f), Pruefung_NichtsFaellig) << "no Ofenix needed there";
    EXPECT_TRUE(rtl::DirectoryExists(updater_ + "OfenixFiles"));
}

TEST_F(UpdateProtocol, CheckCodesBeforeAnyList) {
    TFortschritt f = display_.Display();
    {
        WriteRegistry("SOFTWARE\\Mivo\\ofenix", "ProgDir", "");
        TUpdate u = MakeUpdate();
        EXPECT_EQ(u.UpdatePruefen(f), Pruefung_ProgrammOrdner) << "no program folder registered";
        WriteRegistry("SOFTWARE\\Mivo\\ofenix", "ProgDir", prog_);
    }
    {
        ASSERT_TRUE(rtl::SafeWriteFile(updater_ + "QLN", "a file where the folder belongs"));
        TUpdate u = MakeUpdate();
        EXPECT_EQ(u.UpdatePruefen(f), Pruefung_DownloadOrdner);
        ASSERT_TRUE(rtl::DeleteFile(updater_ + "QLN"));
    }
    {
        ASSERT_TRUE(rtl::DeleteFile(prog_ + "ofenix"));
        TUpdate u = MakeUpdate();
        EXPECT_EQ(u.UpdatePruefen(f), Pruefung_KeinOfenix);
        ASSERT_TRUE(rtl::SafeWriteFile(prog_ + "ofenix", "installed ofenix"));
    }
    {
        ASSERT_TRUE(rtl::ForceDirectories(updater_ + "test.tmp"));
        TUpdate u = MakeUpdate();
        EXPECT_EQ(u.UpdatePruefen(f), Pruefung_NichtSchreibbar);
        ASSERT_TRUE(rtl::RemoveDir(updater_ + "test.tmp"));
    }
    EXPECT_TRUE(server_.Requests().empty()) << "nothing is fetched before the local checks pass";
    EXPECT_TRUE(display_.log.empty());
    EXPECT_EQ(display_.hourglass, 0) << "the normal cursor comes back after every run";
}

TEST_F(UpdateProtocol, UnreachableListAndTheHandshakeProbe) {
    TFortschritt f = display_.Display();
    TUpdate u = MakeUpdate();
    EXPECT_EQ(u.UpdatePruefen(f), Pruefung_KeineVerbindung);
    EXPECT_EQ(server_.Requests(),
              (std::vector<std::string>{"/QLNFiles/QLNFileList.txt", "/QLNHandshake.txt"}));

    server_.Set("/QLNHandshake.txt", nettest::Reply(200, "OK"));
    EXPECT_EQ(u.UpdatePruefen(f), Pruefung_ServerBeschaeftigt);
    EXPECT_FALSE(rtl::FileExists(updater_ + "QLNHandshake.txt")) << "the probe is deleted at once";
    EXPECT_FALSE(rtl::FileExists(updater_ + "test.tmp"));
    EXPECT_EQ(display_.log, (std::vector<std::string>{"step 1", "clear", "step 1", "clear"}));

    ServerList("\r\n  \r\n");
    EXPECT_EQ(u.UpdatePruefen(f), Pruefung_NichtsFaellig);
    EXPECT_EQ(display_.log.back(), "step 5");
    EXPECT_EQ(display_.hourglass, 0);
}

// An update server named with http: nothing is fetched from it, and the check says that
// the address is the reason, not a connection that failed.
TEST_F(UpdateProtocol, AServerOverHttpIsNotAsked) {
    nettest::HttpServer plain(nettest::HttpServer::PlainHttp);
    plain.Set("/QLNFiles/QLNFileList.txt", nettest::Reply(200, "ofenix.exe;9;1\r\n"));
    plain.Set("/QLNHandshake.txt", nettest::Reply(200, "OK"));
    TFortschritt f = display_.Display();
    TUpdate u(OrteErmitteln(updater_), plain.Url(""), 1);
    EXPECT_EQ(u.UpdatePruefen(f), Pruefung_AdresseUnsicher);
    EXPECT_TRUE(plain.Requests().empty());
    EXPECT_EQ(u.Anzahl, 0);
}

TEST_F(UpdateProtocol, MalformedLinesEndTheCheck) {
    const std::string good = Offer("a.dat", 1, "A");
    const char* bad[] = {"b.dat;x;10",
                         "b.dat;1;ten",
                         "b.dat;1",
                         "..\\..\\b.dat;1;10",
                         "c:\\b.dat;1;10",
                         "/etc/b.dat;1;10",
                         "b.dat;1;10;not-a-checksum"};
    for (const char* line : bad) {
        ServerList(good + "\r\n\r\n" + line + "\r\nlater.dat;1;10\r\n");
        TUpdate u = MakeUpdate();
        TFortschritt f = display_.Display();
        EXPECT_EQ(u.UpdatePruefen(f), Pruefung_ServerListeFehlerhaft) << line;
        EXPECT_EQ(u.FehlerZeile, 3) << line;
        EXPECT_FALSE(Logged("+later.dat 10")) << "later lines are not examined";
    }

    // A local line that matches a listed name must hold a number as well.
    ServerList(good + "\r\n");
    LocalList("x.dat;1\r\nA.DAT;one\r\n");
    TUpdate u = MakeUpdate();
    TFortschritt f = display_.Display();
    EXPECT_EQ(u.UpdatePruefen(f), Pruefung_LokaleListeFehlerhaft);
    EXPECT_EQ(u.FehlerZeile, 2);
}

TEST_F(UpdateProtocol, WhichFilesAreDue) {
    for (const char* name :
         {"a.dat", "b.dat", "c.dat", "c0.dat", "f.dat", "Daten/e.dat", "Quillon/QLNFileList0.txt"}) {
        ASSERT_TRUE(rtl::ForceDirectories(rtl::ExtractFileDir(prog_ + name)));
        ASSERT_TRUE(rtl::SafeWriteFile(prog_ + name, "old"));
    }
    LocalList("a.dat;5\r\nB.DAT;5\r\nd.dat;5\r\nf.dat;4\r\nDaten\\e.dat;2;[DLOK]\r\n");
    ServerList("a.dat;5;10\r\n"                      // same version, present: not due
               "b.dat;6;20\r\n"                      // name in another case, newer: due
               "c.dat;1;30\r\n"                      // present but not in the local list: due
               "c0.dat;0;31\r\n"                     // ... unless the server's version is 0
               "d.dat;5;40\r\n"                      // in the local list but missing: due
               "f.dat;3;50\r\n"                      // older than installed: not due
               "Quillon\\qlnfilelist0.TXT;99;60\r\n" // never due
               "Daten\\e.dat;2;70\r\n"               // downloaded, not yet installed: still due
    );
    TUpdate u = MakeUpdate();
    TFortschritt f = display_.Display();
    ASSERT_EQ(u.UpdatePruefen(f), Pruefung_Faellig);
    EXPECT_EQ(u.FaelligListe.Text(), "b.dat;6;20\r\nc.dat;1;30\r\nd.dat;5;40\r\nDaten\\e.dat;2;70\r\n");
    EXPECT_EQ(u.Anzahl, 4);
    EXPECT_DOUBLE_EQ(u.Gesamt, 160);
    EXPECT_EQ(display_.log, (std::vector<std::string>{"step 1", "clear", "step 2", "clear", "+b.dat 20",
                                                      "+c.dat 30", "+d.dat 40", "+Daten\\e.dat 70"}));
    EXPECT_EQ(display_.hourglass, 0);
}

TEST_F(UpdateProtocol, FullRunReplacesFilesAndRecordsTheVersions) {
    ASSERT_TRUE(rtl::SafeWriteFile(prog_ + "ofe_t.tx$", "texts 1"));
    ::chmod((prog_ + "ofenix").c_str(), 0755);
    // An earlier run downloaded Alt.dat and ended before installing it.
    ASSERT_TRUE(rtl::ForceDirectories(updater_ + "QLN"));
    ASSERT_TRUE(rtl::SafeWriteFile(updater_ + "QLN/Alt.dat", Pack("alt 2")));
    LocalList("ofe_t.tx$;1\r\nzzz.dat;7\r\nAlt.dat;2;[DLOK]\r\n");
    const std::string program = std::string(300000, 'P') + "new ofenix";
    ServerList(Offer("ofenix.exe", 2, program, Sha256Hex(program)) + "\r\n" +
               Offer("ofe_t.tx$", 2, "texts 2") + "\r\n" + Offer("Daten\\Neu\\ofe_wrz.tx$", 1, "appliances") +
               "\r\n" + Offer("Alt.dat", 2, "alt 2") + "\r\n");

    TUpdate u = MakeUpdate();
    TFortschritt f = display_.Display();
    ASSERT_EQ(u.UpdatePruefen(f), Pruefung_Faellig);
    EXPECT_EQ(u.Anzahl, 4);
    display_.log.clear();
    ASSERT_EQ(u.UpdateLadenInstallieren(f), Laden_Fertig);

    EXPECT_EQ(Read(prog_ + "ofenix"), program);
    struct stat st {};
    ASSERT_EQ(::stat((prog_ + "ofenix").c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IXUSR) << "the program stays executable";
    EXPECT_FALSE(rtl::FileExists(prog_ + "ofenix.exe"));
    EXPECT_EQ(Read(prog_ + "ofe_t.tx$"), "texts 2");
    EXPECT_EQ(Read(prog_ + "Daten/Neu/ofe_wrz.tx$"), "appliances");
    EXPECT_EQ(Read(prog_ + "Alt.dat"), "alt 2");
    EXPECT_EQ(Read(updater_ + "QLN/Daten/Neu/ofe_wrz.tx$"), Pack("appliances")) << "packed files stay";
    EXPECT_EQ(LocalListText(),
              "Alt.dat;2\r\nDaten\\Neu\\ofe_wrz.tx$;1\r\nofenix.exe;2\r\nofe_t.tx$;2\r\nzzz.dat;7\r\n")
        << "sorted by the whole line, letters compared as capitals";
    EXPECT_EQ(Count("~Download OK"), 4);
    EXPECT_EQ(Count("~Installiert"), 4);
    EXPECT_EQ(display_.log[0], "step 3");
    EXPECT_TRUE(Logged("step 4"));
    EXPECT_TRUE(Logged("+- 0"));
    EXPECT_TRUE(Logged("+ofenix.exe 0")) << "installed lines show no size";
    EXPECT_EQ(display_.log.back(), "step 5");
    EXPECT_EQ(display_.hourglass, 0);

    TUpdate again = MakeUpdate();
    EXPECT_EQ(again.UpdatePruefen(f), Pruefung_NichtsFaellig);
}

TEST_F(UpdateProtocol, NamesAreSentAsAddresses) {
    const std::string packed = Pack("manual");
    server_.Set("/QLNFiles/Hilfe/Mein%20Handbuch%231.pdf", nettest::Reply(200, packed));
    ServerList("Hilfe\\Mein Handbuch#1.pdf;1;" + std::to_string(packed.size()) + ";" + Sha256Hex("manual") + "\r\n");
    TUpdate u = MakeUpdate();
    TFortschritt f = display_.Display();
    ASSERT_EQ(u.UpdatePruefen(f), Pruefung_Faellig);
    ASSERT_EQ(u.UpdateLadenInstallieren(f), Laden_Fertig);
    EXPECT_EQ(Read(prog_ + "Hilfe/Mein Handbuch#1.pdf"), "manual");
}

TEST_F(UpdateProtocol, AFailedDownloadKeepsTheInstalledFiles) {
    const std::string bContent = "b version 2";
    const std::string bPacked = Pack(bContent);
    std::string damaged = bPacked;
    damaged[damaged.size() / 2] ^= 0x55;
    std::string badAdler = bPacked;
    badAdler.back() ^= 1;
    const std::string good = Sha256Hex(bContent);
    const struct {
        const char* what;
        std::string body;
        std::int64_t listed;
        std::string checksum;
    } faults[] = {
        {"missing on the server", "", -1, good},
        {"shorter than listed", bPacked.substr(0, bPacked.size() - 3),
         static_cast<std::int64_t>(bPacked.size()), good},
        {"longer than listed", bPacked + "tail", static_cast<std::int64_t>(bPacked.size()), good},
        {"whole stream, but not the listed size", bPacked, static_cast<std::int64_t>(bPacked.size()) + 5, good},
        {"damaged stream", damaged, static_cast<std::int64_t>(damaged.size()), good},
        {"wrong check value", badAdler, static_cast<std::int64_t>(badAdler.size()), good},
        {"checksum differs", bPacked, static_cast<std::int64_t>(bPacked.size()), Sha256Hex("something else")},
        // The list may still carry a line without a checksum; its file is not taken.
        {"no checksum", bPacked, static_cast<std::int64_t>(bPacked.size()), ""},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.what);
        ASSERT_TRUE(rtl::SafeWriteFile(prog_ + "a.dat", "a version 1"));
        ASSERT_TRUE(rtl::SafeWriteFile(prog_ + "b.dat", "b version 1"));
        rtl::DeleteFile(updater_ + "QLN/a.dat");
        rtl::DeleteFile(updater_ + "QLN/b.dat");
        LocalList("a.dat;1\r\nb.dat;1\r\n");
        std::string bLine;
        if (fault.listed < 0) {
            server_.Set("/QLNFiles/b.dat", nettest::Reply(404, "Not Found"));
            bLine = "b.dat;2;100";
        } else {
            server_.Set("/QLNFiles/b.dat", nettest::Reply(200, fault.body));
            bLine = "b.dat;2;" + std::to_string(fault.listed) +
                    (fault.checksum.empty() ? "" : ";" + fault.checksum);
        }
        ServerList(Offer("a.dat", 2, "a version 2") + "\r\n" + bLine + "\r\n" + Offer("c.dat", 1, "c") +
                   "\r\n");

        TUpdate u = MakeUpdate();
        TFortschritt f = display_.Display();
        ASSERT_EQ(u.UpdatePruefen(f), Pruefung_Faellig);
        EXPECT_EQ(u.UpdateLadenInstallieren(f), Laden_Fehler);
        EXPECT_EQ(u.FehlerName, "b.dat");
        EXPECT_EQ(Read(prog_ + "a.dat"), "a version 1") << "nothing is installed after a failed download";
        EXPECT_EQ(Read(prog_ + "b.dat"), "b version 1");
        EXPECT_FALSE(rtl::FileExists(prog_ + "c.dat"));
        EXPECT_FALSE(rtl::FileExists(updater_ + "QLN/b.dat")) << "a bad packed file is not kept";
        EXPECT_EQ(LocalListText(), "a.dat;2;[DLOK]\r\nb.dat;1\r\n") << "the earlier download is recorded";
        const auto requests = server_.Requests();
        EXPECT_EQ(std::count(requests.begin(), requests.end(), "/QLNFiles/c.dat"), 0)
            << "the phase ends at once";
    }

    // Once the server offers a good file, the next run installs everything.
    server_.Set("/QLNFiles/b.dat", nettest::Reply(200, bPacked));
    ServerList(Offer("a.dat", 2, "a version 2") + "\r\nb.dat;2;" + std::to_string(bPacked.size()) + ";" +
               Sha256Hex(bContent) + "\r\n" + Offer("c.dat", 1, "c") + "\r\n");
    TUpdate u = MakeUpdate();
    TFortschritt f = display_.Display();
    ASSERT_EQ(u.UpdatePruefen(f), Pruefung_Faellig);
    EXPECT_EQ(u.Anzahl, 3) << "the downloaded, uninstalled file is due again";
    ASSERT_EQ(u.UpdateLadenInstallieren(f), Laden_Fertig);
    EXPECT_EQ(Read(prog_ + "a.dat"), "a version 2");
    EXPECT_EQ(Read(prog_ + "b.dat"), bContent);
    EXPECT_EQ(LocalListText(), "a.dat;2\r\nb.dat;2\r\nc.dat;1\r\n");
}

// A list that gives a package a size no package of the largest file can have: the file is
// not asked for, since its download would be held in memory up to that size (a server that
// then sends gigabytes showed a raw "std::bad_alloc" and held 1.7 GB).
TEST_F(UpdateProtocol, AListedSizeBeyondAnyPackageIsNotFetched) {
    ASSERT_TRUE(rtl::SafeWriteFile(prog_ + "b.dat", "b version 1"));
    LocalList("b.dat;1\r\n");
    const std::string gepackt = Pack("b version 2");
    server_.Set("/QLNFiles/b.dat", nettest::Reply(200, gepackt));
    // 256 MB and an eighth: 301989888 bytes is the longest package; one byte more is refused.
    ServerList("b.dat;2;301989889;" + Sha256Hex("b version 2") + "\r\n");
    TUpdate u = MakeUpdate();
    TFortschritt f = display_.Display();
    ASSERT_EQ(u.UpdatePruefen(f), Pruefung_Faellig);
    EXPECT_EQ(u.UpdateLadenInstallieren(f), Laden_Fehler);
    EXPECT_EQ(u.FehlerName, "b.dat");
    EXPECT_EQ(Read(prog_ + "b.dat"), "b version 1");
    EXPECT_EQ(LocalListText(), "b.dat;1\r\n");
    const auto requests = server_.Requests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "/QLNFiles/b.dat"), 0);
}

// A package of a few hundred KB that inflates past the largest file an update installs,
// listed with its true checksum: refused at the download and at the installation alike,
// inflating no further than that size.
TEST_F(UpdateProtocol, APackageInflatingPastTheLargestFileIsRefused) {
    // Zeros, deflated and summed in pieces, so the test holds no large buffer either.
    const std::uint64_t groesse = PaketDateiMax + (1 << 20);
    std::string gepackt;
    TSha256 summe;
    {
        z_stream z{};
        ASSERT_EQ(deflateInit(&z, 9), Z_OK);
        const std::string nullen(1 << 20, '\0');
        std::string stueck(1 << 16, '\0');
        for (std::uint64_t gegeben = 0; gegeben <= groesse;) {
            const bool ende = gegeben == groesse;
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(nullen.data()));
            z.avail_in = ende ? 0 : static_cast<uInt>(nullen.size());
            if (!ende) ASSERT_TRUE(summe.Add(nullen));
            do {
                z.next_out = reinterpret_cast<Bytef*>(stueck.data());
                z.avail_out = static_cast<uInt>(stueck.size());
                deflate(&z, ende ? Z_FINISH : Z_NO_FLUSH);
                gepackt.append(stueck.data(), stueck.size() - z.avail_out);
            } while (z.avail_out == 0);
            if (ende) break;
            gegeben += nullen.size();
        }
        deflateEnd(&z);
    }
    const std::string pruefsumme = summe.Hex();
    ASSERT_EQ(pruefsumme.size(), 64u);
    ASSERT_LT(gepackt.size(), 1u << 20);

    server_.Set("/QLNFiles/gross.dat", nettest::Reply(200, gepackt));
    ServerList("gross.dat;2;" + std::to_string(gepackt.size()) + ";" + pruefsumme + "\r\n");
    TUpdate u = MakeUpdate();
    TFortschritt f = display_.Display();
    ASSERT_EQ(u.UpdatePruefen(f), Pruefung_Faellig);
    EXPECT_EQ(u.UpdateLadenInstallieren(f), Laden_Fehler);
    EXPECT_EQ(u.FehlerName, "gross.dat");
    EXPECT_FALSE(rtl::FileExists(prog_ + "gross.dat"));

    // Put into the download folder by other means, it is not installed either.
    ASSERT_TRUE(rtl::ForceDirectories(updater_ + "QLN"));
    ASSERT_TRUE(rtl::SafeWriteFile(updater_ + "QLN/gross.dat", gepackt));
    EXPECT_FALSE(DateiEntpacken(updater_ + "QLN/gross.dat", prog_ + "gross.dat", pruefsumme));
    EXPECT_FALSE(rtl::FileExists(prog_ + "gross.dat"));
    EXPECT_TRUE(rtl::FindFiles(prog_, ".gross*", rtl::faHidden).empty()) << "no temporary file is left";
}

TEST_F(UpdateProtocol, AFailedInstallationKeepsItsLineAndFile) {
    // x.dat cannot replace what the program folder holds under its name: a folder.
    ASSERT_TRUE(rtl::ForceDirectories(prog_ + "x.dat/inhalt"));
    // Left by earlier runs: a download the server no longer offers, and a line no server
    // wrote, whose name would leave the program folder. Neither has a checksum of this
    // run's list, so neither is installed; both stay as they are.
    ASSERT_TRUE(rtl::ForceDirectories(updater_ + "QLN"));
    ASSERT_TRUE(rtl::SafeWriteFile(updater_ + "QLN/w.dat", Pack("withdrawn")));
    ASSERT_TRUE(rtl::SafeWriteFile(updater_ + "evil.dat", Pack("evil")));
    LocalList("w.dat;3;[DLOK]\r\n..\\evil.dat;1;[DLOK]\r\n");
    ServerList(Offer("x.dat", 1, "x") + "\r\n" + Offer("y.dat", 1, "y") + "\r\n");

    TUpdate u = MakeUpdate();
    TFortschritt f = display_.Display();
    ASSERT_EQ(u.UpdatePruefen(f), Pruefung_Faellig);
    EXPECT_EQ(u.UpdateLadenInstallieren(f), Laden_Fehler);
    EXPECT_EQ(u.FehlerName, "") << "no download failed";
    EXPECT_EQ(Read(prog_ + "y.dat"), "y") << "the other lines go on";
    EXPECT_TRUE(rtl::DirectoryExists(prog_ + "x.dat/inhalt"));
    EXPECT_EQ(Read(updater_ + "QLN/x.dat"), Pack("x")) << "the packed file stays for the next run";
    EXPECT_FALSE(rtl::FileExists(prog_ + "w.dat"));
    EXPECT_FALSE(rtl::FileExists(root_ + "/evil.dat"));
    EXPECT_EQ(LocalListText(), "..\\evil.dat;1;[DLOK]\r\nw.dat;3;[DLOK]\r\nx.dat;1;[DLOK]\r\ny.dat;1\r\n");
}

// An installation that failed (the disk was full) leaves its download marked in place of
// the installed version. When the server then offers an older version than the one
// installed, that one is not due: the update never puts an older program in.
TEST_F(UpdateProtocol, AFailedInstallationNeverLetsAnOlderVersionIn) {
    LocalList("ofenix.exe;252\r\n");
    ServerList(Offer("ofenix.exe", 253, "ofenix 253") + "\r\n");
    rtl::SetWriteFaultHook([this](const std::string& path) { return path == prog_ + "ofenix"; });
    {
        TUpdate u = MakeUpdate();
        TFortschritt f = display_.Display();
        ASSERT_EQ(u.UpdatePruefen(f), Pruefung_Faellig);
        EXPECT_EQ(u.UpdateLadenInstallieren(f), Laden_Fehler);
    }
    rtl::SetWriteFaultHook(nullptr);
    ASSERT_EQ(LocalListText(), "ofenix.exe;253;[DLOK]\r\n");
    ASSERT_EQ(Read(prog_ + "ofenix"), "installed ofenix");

    struct Fall {
        int version;
        int pruefung;
        const char* programm;
    };
    for (const Fall& fall : {Fall{251, Pruefung_NichtsFaellig, "installed ofenix"},
                             Fall{252, Pruefung_NichtsFaellig, "installed ofenix"},
                             Fall{253, Pruefung_Faellig, "ofenix 253"}}) {
        SCOPED_TRACE(fall.version);
        const std::string inhalt = "ofenix " + std::to_string(fall.version);
        ServerList(Offer("ofenix.exe", fall.version, inhalt) + "\r\n");
        TUpdate u = MakeUpdate();
        TFortschritt f = display_.Display();
        ASSERT_EQ(u.UpdatePruefen(f), fall.pruefung);
        if (fall.pruefung == Pruefung_Faellig) {
            EXPECT_EQ(u.UpdateLadenInstallieren(f), Laden_Fertig);
        }
        EXPECT_EQ(Read(prog_ + "ofenix"), fall.programm);
    }
    EXPECT_EQ(LocalListText(), "ofenix.exe;253\r\n");
}

// The maker withdrew a file after an earlier run had downloaded it but not installed it:
// later updates install what they bring and say so, instead of reporting a download error
// that names no file, run after run.
TEST_F(UpdateProtocol, ADownloadTheServerWithdrewDoesNotFailLaterUpdates) {
    ASSERT_TRUE(rtl::ForceDirectories(updater_ + "QLN"));
    ASSERT_TRUE(rtl::SafeWriteFile(updater_ + "QLN/weg.dat", Pack("withdrawn")));
    LocalList("a.dat;1\r\nweg.dat;3;[DLOK]\r\n");
    ASSERT_TRUE(rtl::SafeWriteFile(prog_ + "a.dat", "a version 1"));
    ServerList(Offer("a.dat", 2, "a version 2") + "\r\n");

    TUpdate u = MakeUpdate();
    TFortschritt f = display_.Display();
    ASSERT_EQ(u.UpdatePruefen(f), Pruefung_Faellig);
    EXPECT_EQ(u.UpdateLadenInstallieren(f), Laden_Fertig);
    EXPECT_EQ(Read(prog_ + "a.dat"), "a version 2");
    EXPECT_FALSE(rtl::FileExists(prog_ + "weg.dat"));
    EXPECT_EQ(LocalListText(), "a.dat;2\r\nweg.dat;3;[DLOK]\r\n");
}

TEST_F(UpdateProtocol, AnUnsavedLocalListIsAFailure) {
    ASSERT_TRUE(rtl::ForceDirectories(updater_ + "QLNFileList0.txt"));
    ServerList(Offer("y.dat", 1, "y") + "\r\n");
    TUpdate u = MakeUpdate();
    TFortschritt f = display_.Display();
    ASSERT_EQ(u.UpdatePruefen(f), Pruefung_Faellig);
    EXPECT_EQ(u.UpdateLadenInstallieren(f), Laden_Fehler) << "the next run could not know what is installed";
    EXPECT_EQ(Read(prog_ + "y.dat"), "y");
}

TEST_F(UpdateProtocol, NothingHappensWhileOfenixRuns) {
    LocalList("a.dat;1\r\n");
    ServerList(Offer("a.dat", 2, "a version 2") + "\r\n");
    TUpdate u = MakeUpdate();
    TFortschritt f = display_.Display();
    ASSERT_EQ(u.UpdatePruefen(f), Pruefung_Faellig);
    const std::size_t requests = server_.Requests().size();
    display_.log.clear();

    HauptprogrammLaeuft = [](const TOrte&) { return true; };
    EXPECT_EQ(u.UpdateLadenInstallieren(f), Laden_OfenixAktiv);
    EXPECT_EQ(server_.Requests().size(), requests) << "nothing is downloaded";
    EXPECT_TRUE(display_.log.empty());
    EXPECT_EQ(LocalListText(), "a.dat;1\r\n");
    EXPECT_FALSE(rtl::FileExists(prog_ + "a.dat"));

    // Ofenix closed: Continue starts anew from the due list.
    HauptprogrammLaeuft = [](const TOrte&) { return false; };
    EXPECT_EQ(u.UpdateLadenInstallieren(f), Laden_Fertig);
    EXPECT_EQ(Read(prog_ + "a.dat"), "a version 2");
}

TEST_F(UpdateProtocol, OfenixIsFoundAmongTheRunningProcesses) {
    // A real program under Ofenix's name: a script would run as its interpreter.
    ASSERT_TRUE(rtl::CopyFile("/bin/sleep", prog_ + "ofenix", false));
    const TOrte orte = OrteErmitteln(updater_);
    EXPECT_FALSE(OfenixProzessLaeuft(orte));
    win::TProcess ofenix;
    ASSERT_TRUE(ofenix.Start({prog_ + "ofenix", {"30"}}));
    bool running = false;
    for (int i = 0; i < 200 && !running; ++i) {
        running = OfenixProzessLaeuft(orte);
        if (!running) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(running);

    HauptprogrammLaeuft = OfenixProzessLaeuft;
    ServerList(Offer("a.dat", 1, "a") + "\r\n");
    TUpdate u = MakeUpdate();
    TFortschritt f = display_.Display();
    ASSERT_EQ(u.UpdatePruefen(f), Pruefung_Faellig);
    EXPECT_EQ(u.UpdateLadenInstallieren(f), Laden_OfenixAktiv);

    ::kill(ofenix.Pid(), SIGKILL);
    ofenix.Wait();
    EXPECT_FALSE(OfenixProzessLaeuft(orte));
    EXPECT_EQ(u.UpdateLadenInstallieren(f), Laden_Fertig);
}

} // namespace
