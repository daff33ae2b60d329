// Sound: cutting a stretch out of a WAV file, playing stretches and lists through the
// player program, and silence where there is no player.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/vcl/media.h"
#include "platform/vcl/testing.h"
#include "tests/platform/vcl/helper_process.h"

using namespace vcl;
namespace vt = vcl::testing;

namespace {
// A PCM WAV file: 8000 samples per second, mono, 16 bit (16 bytes per ms); sample i
// holds i, so a stretch shows where it was cut.
std::string Wav(int ms) {
    auto u32 = [](std::string& s, uint32_t v) {
        for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const uint32_t n = static_cast<uint32_t>(ms) * 16;
    std::string w = "RIFF";
    u32(w, 36 + n);
    w += "WAVEfmt ";
    u32(w, 16);
    w += std::string("\x01\x00\x01\x00", 4); // PCM, mono
    u32(w, 8000);
    u32(w, 16000);
    w += std::string("\x02\x00\x10\x00", 4); // block 2, 16 bit
    w += "data";
    u32(w, n);
    for (uint32_t i = 0; i < n / 2; ++i) {
        w += static_cast<char>(i & 0xFF);
        w += static_cast<char>((i >> 8) & 0xFF);
    }
    return w;
}

std::string Root() { return std::getenv("MIVO_ROOT"); }

std::vector<std::string> Played() {
    std::ifstream in(Root() + "/played.log");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}
} // namespace

TEST(Sound, WavStretchesAreCutAtSampleBoundaries) {
    const std::string w = Wav(1000);
    EXPECT_EQ(WavLength(w), 1000);
    const std::string seg = WavSegment(w, 180, 200); // sound 2 of the program's sound file
    EXPECT_EQ(WavLength(seg), 20);
    ASSERT_EQ(seg.size(), 44u + 320u);
    EXPECT_EQ(seg.substr(44), w.substr(44 + 180 * 16, 320));
    EXPECT_EQ(seg.substr(0, 36).substr(8), w.substr(8, 28)); // same format
    // Past the end: as much as there is; start beyond the end: no samples.
    EXPECT_EQ(WavLength(WavSegment(w, 900, 5000)), 100);
    EXPECT_EQ(WavLength(WavSegment(w, 2000, 3000)), 0);
    EXPECT_EQ(WavLength(WavSegment(w, 500, 0)), 500);
    EXPECT_EQ(WavSegment("RIFF....WAVEjunk", 0, 10), "");
    EXPECT_EQ(WavLength("ID3 mp3 data"), -1);
}

TEST(Sound, StretchesAndListsGoToThePlayerOneAfterAnother) {
    std::ofstream(Root() + "/ofe_SND.wav", std::ios::binary) << Wav(10000);
    std::ofstream(Root() + "/12.mp3", std::ios::binary) << "ID3 not decoded here";
    vt::SetSoundPlayer(VCL_TEST_HELPER, {"play"});
    TMediaPlayer player(nullptr);
    EXPECT_THROW(player.Play(), EMCIDeviceError); // nothing open
    player.SetFileName(Root() + "/ofe_SND.wav");
    player.Open();
    EXPECT_EQ(player.Length(), 10000);
    player.SetStartPos(2000);
    player.SetEndPos(4200);
    player.SetWait(true);
    player.Play(); // returns when played
    EXPECT_EQ(Played(), (std::vector<std::string>{"2200 35244"}));
    EXPECT_EQ(player.Mode(), mpStopped);
    EXPECT_EQ(player.StartPos(), 0); // from and to were for that play only

    int notified = 0;
    player.OnNotify = [&](TObject*) { ++notified; };
    player.PlayList({Root() + "/12.mp3", Root() + "/fehlt.mp3", Root() + "/ofe_SND.wav"});
    EXPECT_EQ(player.Mode(), mpPlaying);
    for (int i = 0; i < 500 && notified == 0; ++i) vt::Pump(10);
    EXPECT_EQ(notified, 1);
    // The missing file is left out; the others came whole, in order.
    EXPECT_EQ(Played(), (std::vector<std::string>{"2200 35244", "-1 20", "10000 160044"}));
    vt::SetSoundPlayer("");
}

// The program's sound file under a folder of a user's own naming, cp1252 in the program
// and UTF-8 on disk, is found, read and played whole or in stretches.
TEST(Sound, AFileInAFolderWithUmlautsAndBlanksPlays) {
    const std::string folder = "/B\xFCro M\xFCller & S\xF6hne (2026) 'S\xFC" "d'"; // cp1252
    const std::string osFolder = Root() + "/B\u00fcro M\u00fcller & S\u00f6hne (2026) 'S\u00fcd'";
    std::filesystem::create_directories(osFolder);
    std::ofstream(osFolder + "/ofe_SND.wav", std::ios::binary) << Wav(3000);
    std::filesystem::remove(Root() + "/played.log");
    vt::SetSoundPlayer(VCL_TEST_HELPER, {"play"});
    TMediaPlayer player(nullptr);
    player.SetFileName(Root() + folder + "/ofe_SND.wav");
    ASSERT_NO_THROW(player.Open());
    EXPECT_EQ(player.Length(), 3000);
    player.SetWait(true);
    player.Play();
    player.SetStartPos(1000);
    player.SetEndPos(1500);
    player.Play();
    EXPECT_EQ(Played(), (std::vector<std::string>{"3000 48044", "500 8044"}));
    vt::SetSoundPlayer("");
}

TEST(Sound, WithoutAPlayerEveryPlayEndsAtOnce) {
    std::ofstream(Root() + "/kurz.wav", std::ios::binary) << Wav(3000);
    vt::SetSoundPlayer("/nonexistent/player");
    TMediaPlayer player(nullptr);
    int notified = 0;
    player.OnNotify = [&](TObject*) { ++notified; };
    player.SetFileName(Root() + "/kurz.wav");
    player.Open();
    player.Play();
    for (int i = 0; i < 200 && notified == 0; ++i) vt::Pump(10);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(player.Mode(), mpStopped);
    player.SetFileName(Root() + "/fehlt.wav");
    EXPECT_THROW(player.Open(), EMCIDeviceError);
    vt::SetSoundPlayer("");
}

TEST(Sound, StopEndsThePlayAndTheRestOfTheListWithoutNotice) {
    namespace fs = std::filesystem;
    fs::remove(Root() + "/played.log");
    std::ofstream(Root() + "/a.wav", std::ios::binary) << Wav(3000);
    std::ofstream(Root() + "/b.wav", std::ios::binary) << Wav(2000);
    vt::SetSoundPlayer(VCL_TEST_HELPER, {"play-hold", "5000"});
    TMediaPlayer player(nullptr);
    int notified = 0;
    player.OnNotify = [&](TObject*) { ++notified; };
    auto waitForLines = [](size_t n) {
        for (int i = 0; i < 1000 && Played().size() < n; ++i)
            vt::Pump(10);
        return Played().size();
    };
    auto stretchFiles = [] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(Root() + "/temp"))
            n += e.path().filename().string().rfind("mivo-sound-", 0) == 0;
        return n;
    };

    player.SetFileName(Root() + "/a.wav");
    player.Open();
    player.SetStartPos(1000);
    player.SetEndPos(1500);
    player.Play();
    EXPECT_EQ(player.Mode(), mpPlaying);
    ASSERT_EQ(waitForLines(1), 1u);
    EXPECT_EQ(stretchFiles(), 1); // the stretch is cut into the machine's temp folder
    player.Stop();
    EXPECT_EQ(player.Mode(), mpStopped);
    EXPECT_EQ(stretchFiles(), 0);

    player.PlayList({Root() + "/b.wav", Root() + "/a.wav"});
    ASSERT_EQ(waitForLines(2), 2u);
    player.Stop();
    vt::Pump(300);
    // Neither play ran to its end, the list did not go on, and nothing was announced.
    EXPECT_EQ(Played(), (std::vector<std::string>{"start 500", "start 2000"}));
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(player.Mode(), mpStopped);

    // The player plays again after a stop.
    vt::SetSoundPlayer(VCL_TEST_HELPER, {"play"});
    player.SetFileName(Root() + "/b.wav");
    player.Open();
    player.SetWait(true);
    player.Play();
    EXPECT_EQ(Played().back(), "2000 32044");
    EXPECT_EQ(notified, 1);
    vt::SetSoundPlayer("");
}
