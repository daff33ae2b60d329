// A small installation medium in the machine root, a target beside it, and the run's
// services answered by the test: messages and questions recorded, plenty of free space.
#pragma once

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/win/machine.h"
#include "platform/win/registry.h"
#include "pricetool/run/run_thread.h"
#include "setup/core/installation.h"
#include "setup/core/setup_services.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace montanotest {

// Supplies the setup tests with helpers for files and the registry, and with a fixture that gives
// each test a reset machine. SetUp derives the folders, clears shared desktop, start-menu and
// registry entries and routes the setup's services to members, which a test reads or changes;
// TearDown takes these routes away again. A test that needs source files calls MediumAnlegen()
// itself, and Auftrag() turns the same folders into an installation order. Lesen ignores the
// result of the read, so a failure shows up just as unexpected text.
inline std::string Lesen(const std::string& pfad) {
    std::string s;
    rtl::ReadFileBytes(pfad, s);
    return s;
}

// Creates the parent folders first, so a test can name a deep path directly. A failed ASSERT is
// recorded but ends this helper, not the calling test.
inline void Schreiben(const std::string& pfad, const std::string& inhalt) {
    ASSERT_TRUE(rtl::ForceDirectories(rtl::ExtractFileDir(pfad))) << pfad;
    ASSERT_TRUE(rtl::SafeWriteFile(pfad, inhalt)) << pfad;
}

// A missing file counts as not executable, because stat then returns a value other than 0. Just
// the owner's execute bit is looked at.
inline bool Ausfuehrbar(const std::string& pfad) {
    struct stat st {};
    return ::stat(rtl::OsName(pfad).c_str(), &st) == 0 && (st.st_mode & S_IXUSR);
}

// A key that cannot be opened gives an empty string, which a test cannot tell from an empty value.
inline std::string RegistryLesen(const std::string& key, const std::string& name) {
    win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
    if (!reg.OpenKeyReadOnly(key)) return {};
    return reg.ReadString(name);
}

// A list file in the old layout: records of 74 bytes, a short string of 60 and one of 12.
// The bytes behind the texts carry no meaning; they are filled with fuellung.
inline std::string AlteListe(const std::vector<std::pair<std::string, std::string>>& saetze,
                             char fuellung = 'x') {
    std::string daten;
    for (const auto& [text, preis] : saetze) {
        // 74 is 1 + 60 for the text and 1 + 12 for the price, each led by its length byte.
        std::string satz(74, fuellung);
        satz[0] = static_cast<char>(text.size());
        // Replacing as many bytes as are written keeps the record at 74. This needs a text of at
        // most 60 and a price of at most 12 characters; a longer price would lengthen the record.
        // For "Reinigungstuer" and "12,50", byte 0 is 14, byte 61 is 5, the price fills bytes 62
        // to 66 and the filler stays in 67 to 73.
        satz.replace(1, text.size(), text);
        satz[61] = static_cast<char>(preis.size());
        satz.replace(62, preis.size(), preis);
        daten += satz;
    }
    return daten;
}

class SetupFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        root_ = win::MachineRoot();
        // The folder bears the test's name without its suite, so equal names in two suites under
        // one root would share it.
        basis_ = root_ + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        medium_ = basis_ + "medium/";
        ziel_ = basis_ + "Varokalk_38/";
        // The machine starts afresh for every test, also when they share a process.
        for (const char* ordner : {"desktop", "start menu", "all users"})
            fs::remove_all(fs::path(root_) / ordner);
        win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
        reg.DeleteKey("SOFTWARE\\VaroKalk");
        reg.DeleteKey("SOFTWARE\\Mivo");
        win::SetRegistryRootWritable(win::HKEY_LOCAL_MACHINE, true);
        ASSERT_TRUE(rtl::ForceDirectories(basis_));

        // The reset has to precede the assignments below, or it would discard them.
        montano::SetupDiensteZuruecksetzen();
        tarifo::WarteDiensteZuruecksetzen();
        auto& d = montano::SetupDienste();
        d.Meldung = [this](const std::string& t) { meldungen_.push_back(t); };
        d.FrageJaNein = [this](const std::string& t) {
            fragen_.push_back(t);
            return antwort_;
        };
        // Like the answer above, frei_ is read at the time of the call, so a test can still change
        // it after SetUp.
        d.FreierPlatz = [this](const std::string&) { return frei_; };
    }
    void TearDown() override {
        // The services hold lambdas that capture this fixture, so they must be gone before it is
        // destroyed.
        montano::SetupDiensteZuruecksetzen();
        tarifo::WarteDiensteZuruecksetzen();
        win::SetRegistryRootWritable(win::HKEY_LOCAL_MACHINE, true);
    }

    // Every folder and file the run reads from a complete medium.
    void MediumAnlegen() {
        const std::string v = medium_ + "VAROKALK/";
        Schreiben(medium_ + "Lizenz.txt", "Lizenzbedingungen\r\nZeile zwei\r\n");
        Schreiben(medium_ + "Liesmich.txt", "Bitte lesen\r\n");
        Schreiben(v + "tarifo", "#!/bin/sh\nexit 0\n");
        // Set after writing, since the mode takes the write permission away.
        ASSERT_EQ(::chmod(rtl::OsName(v + "tarifo").c_str(), 0555), 0) << "read-only, runnable";
        Schreiben(v + "ofenix", "#!/bin/sh\nexit 0\n");
        Schreiben(v + "Tabellen.dat", "tabellen v2");
        Schreiben(v + "mylogo.bmp", "BMlogo");
        for (const char* vorlage : {"_pl_klk.doc", "_word_klk.doc", "_lv_word_klk.doc", "_taf_klk.doc"})
            Schreiben(v + "WORD/" + vorlage, std::string("{\\rtf1 ") + vorlage + "}");
        Schreiben(v + "Preisliste/PL-DW.doc", "preisliste");
        Schreiben(v + "Projekte/Muster.klx", "muster");
        Schreiben(v + "Bitmaps/dw.bmp", "BMdw");
        Schreiben(v + "MBF/zazez.mbf", "adressen vom medium");
        Schreiben(v + "MBF/Zubehoer.mbf", AlteListe({{"Reinigungstuer", "12,50"}, {"Regenhaube", "30,00"}}));
        Schreiben(v + "MBF/sonder.mbf", AlteListe({{"Sonderteil", "1,00"}}));
        Schreiben(v + "MBF/montage.mbf", AlteListe({{"Montage", "55,00"}}));
        Schreiben(v + "MBF/montage.txb", "text montage");
        Schreiben(v + "Images/dw.jpg", "jpeg");
        for (const char* t :
             {"DWZE", "DWFU", "EWZE", "EWFU", "L30", "L90", "LAS", "PYRO", "Venx", "DURA", "UNI", "ZU"})
            Schreiben(v + "MassTab/" + t + "/" + t + "_80.jpg", t);
        Schreiben(v + "LAGER/QLAGER.DAT", "lager vom medium");
        // These folders lie beside VAROKALK on the medium, and each index.html holds its own
        // folder path, which tells the copies apart.
        for (const char* f :
             {"Fachkatalog", "Fachkatalog/Seiten", "Fachkatalog/Seiten/pdf", "Fachkatalog/Seiten/pdf/at",
              "Fachkatalog/Seiten/pdf/ce", "Fachkatalog/Seiten/pdf/ch", "Fachkatalog/Seiten/pdf/de",
              "Fachkatalog/Seiten/template", "Fachkatalog/Medien"})
            Schreiben(medium_ + f + "/index.html", f);
    }

    // Fills in just the paths; the other fields keep their defaults. The caller gets its own copy
    // and can alter it.
    montano::TInstallationsAuftrag Auftrag() const {
        montano::TInstallationsAuftrag a;
        a.Ziel = ziel_;
        a.Desktop = win::DesktopFolder();
        a.Quelle = medium_;
        a.Windowsordner = win::WindowsFolder();
        a.Tabellenprogramm = "/usr/bin/tabelle";
        a.Malprogramm = "/usr/bin/malen";
        a.PdfLeser = "/usr/bin/pdf";
        a.FibuOrdner = root_ + "/HSFibu/";
        return a;
    }

    // root_ is joined with an added slash, whereas the other three end in one and take a name
    // directly.
    std::string root_, basis_, medium_, ziel_;
    std::vector<std::string> meldungen_, fragen_;
    bool antwort_ = true;
    // The cast comes before the shift because 4 << 30, which is 4294967296 bytes, does not fit a
    // 32-bit int.
    std::optional<std::uintmax_t> frei_ = std::uintmax_t(4) << 30;
};

} // namespace montanotest
