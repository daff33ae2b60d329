// What the sizing tests share: a working folder with the hand-over, the appliance list,
// the parts tables and the pictures; Ofenix's settings pointing at a user folder of the
// test's machine root; and a stand-in Ofenix on a thread of its own that takes each job
// from the user folder, deletes it and writes a result file as Ofenix's automatic mode does.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/locale.h"
#include "platform/vcl/bitmap.h"
#include "platform/win/registry.h"
#include "platform/win/machine.h"
#include "tools/sizing/core/handover.h"
#include "tools/shared/tools_services.h"
#include "tools/shared/tools_unit.h"

namespace sizingtest {

namespace mot = mivo_ofenix_tools;

inline std::string A(std::string_view utf8) {
    return rtl::FromUtf8(utf8, 1252);
}

// "\n" line ends become CR LF, as the files are written.
inline std::string CrLf(std::string_view text) {
    std::string r;
    for (char c : text) {
        if (c == '\n') r += '\r';
        r += c;
    }
    return r;
}

// The result file of Ofenix's automatic mode for one heat generator with the overall
// result erg (no ERG line, but ERROR and ERRORID, when erg is "ERROR").
inline std::string Ergebnis(const std::string& erg) {
    if (erg == "ERROR")
        return CrLf("[Automat-Ergebnis]\n\nCOMMENT=\nERROR=40117\nERRORID=Abgasmassenstrom fehlt\n");
    return CrLf("[Automat-Ergebnis]\n\nCOMMENT=\nERG=" + erg +
                "\nERGP=1\nERGPU=1\nERGPV=0\nERGPS=0\nERGTIO=1\nERGTIR=0\n\nSQS=rund\nHGESAMT=7000\n\n"
                "DBED_LBL=Druckbedingung\nDBED_FOR=PZe >= PW + PFV + PB\nDBED_VAL2=12,34\n");
}

// Ofenix in its automatic mode, as far as the job and result files go.
class FakeOfenix {
  public:
    ~FakeOfenix() { Stop(); }

    using TAntwort = std::function<std::string(int n, const std::string& job)>;
    // The result text for the n-th job (from 0); an empty text writes no result. Without
    // one every job gets a positive result.
    void SetAntwort(TAntwort antwort) {
        std::lock_guard<std::mutex> lock(mutex_);
        antwort_ = std::move(antwort);
    }

    void Start(const std::string& userFolder) {
        Stop();
        ordner_ = userFolder;
        ende_ = false;
        laeuft_ = true;
        thread_ = std::thread([this] { Schleife(); });
    }
    void Stop() {
        ende_ = true;
        if (thread_.joinable()) thread_.join();
        laeuft_ = false;
    }
    bool Laeuft() const { return laeuft_; }
    std::vector<std::string> Auftraege() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return auftraege_;
    }
    // Waits until the thread has ended by itself (an AUTO=0 job) or the time is over.
    bool AufEndeWarten(int ms) {
        for (int i = 0; i < ms / 5 && laeuft_; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return !laeuft_;
    }

  private:
    void Schleife() {
        const std::string job = ordner_ + "/ofe_autoimp.txt";
        const std::string ergebnisDatei = ordner_ + "/ofe_autoexp.txt";
        while (!ende_) {
            std::string text;
            if (!rtl::ReadFileBytes(job, text)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            rtl::DeleteFile(job);
            int n = 0;
            TAntwort antwort;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                n = static_cast<int>(auftraege_.size());
                auftraege_.push_back(text);
                antwort = antwort_;
            }
            const bool schluss = text.find("[Programm]\r\nAUTO=0") != std::string::npos;
            const std::string ergebnis = schluss ? CrLf("[Automat-Ergebnis]\n\nCOMMENT=\n")
                                                 : (antwort ? antwort(n, text) : Ergebnis("1"));
            if (!ergebnis.empty()) rtl::SafeWriteFile(ergebnisDatei, ergebnis);
            if (schluss) break;
        }
        laeuft_ = false;
    }

    std::string ordner_;
    std::thread thread_;
    std::atomic<bool> ende_{false};
    std::atomic<bool> laeuft_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> auftraege_;
    TAntwort antwort_;
};

// Three boilers of the hand-over and their appliances: a fan-assisted condensing boiler
// (connection 180: DN 180), an atmospheric one with positive pressure (125: DN 113) and a
// large one (260: DN 300).
inline constexpr const char* Uebergabe =
    "[Kesseluebergabe]\nAnzahl=3\n\n"
    "[Kessel_1]\nTGA700Index=4711\nFeuerungsart=Gebl\xE4se\nBauart=BW\nBrennstoff=2\nLuftzufuhr=1\n"
    "Nennleistung=24\nTyp=VaroTherm 24\n\n"
    "[Kessel_2]\nTGA700Index=4712\nFeuerungsart=atmo\nBauart=NT\nBrennstoff=2\nLuftzufuhr=1\n"
    "Nennleistung=18\nTyp=Atmo 18\n\n"
    "[Kessel_3]\nTGA700Index=815\nFeuerungsart=Gebl\xE4se\nBauart=Standard\nBrennstoff=1\nLuftzufuhr=1\n"
    "Nennleistung=620\nTyp=Industrie 620\n";

inline constexpr const char* Geraete =
    "1;10;004711|1|3|2|1|000024;Varo^Therm 24;Wand;3;24,9;0;x;y;180;2010;24,9;12,5;45;9,8\n"
    "1;11;004712|2|2|2|1|000018;Atmo 18;Boden;3;18;-1;x;y;125;2008;18,0;9,1;110;2,5\n"
    "\n"
    "2;12;000815|1|1|1|1|000620;Industrie 620;Boden;1;620;0;x;y;260;1999;620;290;180;25\n";

inline constexpr const char* TeileEW = "15.180.8.0.1.0.0.1.14|1;EW180-01;1|2;EW180-02;1,0|1;FEHLT-99;0|\n"
                                       "15.113.8.1.1.0.0.1.14|1;EW113-01;1|6;EW113-02;1,0\n"
                                       "15.180.9.0.1.0.0.1.14|1;EW180-01;1\n";

inline constexpr const char* TeileDW = "41.180.8.0.1.0.1.0.14|1;DW180-01;1|8;DW180-02;1,0\n";

inline constexpr const char* Artikel = "A;EW180-01;x;x;x;49,90;Kondensatschale DN 180\n"
                                       "A;EW180-02;x;x;x;31,50;Rohr 1 m DN 180\n"
                                       "A;EW113-01;x;x;x;45,00;Kondensatschale DN 113\n"
                                       "A;EW113-02;x;x;x;28,00;Rohr 1 m DN 113\n"
                                       "A;DW180-01;x;x;x;120,00;Fussteil DW 180\n"
                                       "A;DW180-02;x;x;x;98,00;Rohr DW 1 m DN 180\n";

class SizingFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        root = std::getenv("MIVO_ROOT");
        arbeit = root + "/arbeit";
        user = root + "/ofenix User";
        namespace fs = std::filesystem;
        for (const char* ordner : {"Daten", "ini_csv", "bilder"})
            fs::create_directories(arbeit + "/" + ordner);
        fs::create_directories(user);
        vorher = fs::current_path();
        // The program finds its files by its folders, whatever the current folder.
        win::SetProgramFolder(arbeit);
        fs::current_path(root);
        rtl::ResetFormatSettings();

        Schreiben("ini_csv/kesseluebergabe.ini", Uebergabe);
        Schreiben("ini_csv/werzdat_vdi3805.csv", Geraete);
        Schreiben("Daten/senkrecht_ew.csv", TeileEW);
        Schreiben("Daten/senkrecht_dw.csv", TeileDW);
        Schreiben("Daten/0artikel.csv", Artikel);
        for (const char* bild : {"bilder/EW_im_geb.bmp", "bilder/DW_am_geb.bmp"}) {
            vcl::TBitmap b;
            b.SetSize(8, 8);
            b.SaveToFile(arbeit + "/" + bild);
        }

        win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Mivo\\ofenix", true));
        reg.WriteString("ProgDir", root + "/ofenix");
        reg.WriteString("ProgExe", root + "/ofenix/Ofenix.exe");
        reg.WriteString("CommonUser", user);

        mot::ToolsServices().OfenixStarter = [this](const std::string& programm, const std::string& parameter,
                                                    int) {
            startProgramm = programm;
            startParameter = parameter;
            ofenix.Start(user);
            return mot::TOfenixProzess{true, [this] { return ofenix.Laeuft(); }};
        };
        mot::EinheitStarten();
    }

    void TearDown() override {
        ofenix.Stop();
        mot::EinheitZuruecksetzen();
        win::TRegistry(win::HKEY_LOCAL_MACHINE).DeleteKey("SOFTWARE\\Mivo");
        std::filesystem::current_path(vorher);
        std::filesystem::remove_all(arbeit);
        std::filesystem::remove_all(varoauslegung::Arbeitsordner());
        std::filesystem::remove_all(user);
    }

    // The basket, in the user's working folder.
    static std::string Korb() { return varoauslegung::Arbeitsordner() + "/ini_csv/material.csv"; }
    void Schreiben(const std::string& name, std::string_view text) const {
        ASSERT_TRUE(rtl::WriteFileBytes(arbeit + "/" + name, CrLf(text)));
    }
    std::string Lesen(const std::string& pfad) const {
        std::string bytes;
        rtl::ReadFileBytes(pfad, bytes);
        return bytes;
    }

    std::string root;
    std::string arbeit;
    std::string user;
    std::filesystem::path vorher;
    FakeOfenix ofenix;
    std::string startProgramm;
    std::string startParameter;
};

} // namespace sizingtest
