// Fixture for the tests of project and component files: a fresh machine root, the zero
// state of the global records and of the file layer, texts that name their entry ("T1429"),
// prepared messages collected as "number/kind/caption/parameter", and a full project whose
// reading back changes nothing.
#pragma once

#include "common/common_services.h"
#include "common/program_state.h"
#include "model/common_data_copies.h"
#include "model/file_identification.h"
#include "model/file_services.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "tests/model/global_state.h"
#include "tests/model/record_walk.h"
#include "tests/support/ofenix_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace modeltest {

inline void P_DateiZustandLeeren() {
    using namespace ofenix;
    P_DateiServicesStandard();
    Geaendert = false;
    SeiteBereit = true;
    SitzungAktuell = true;
    ProjektDatei = {};
    ProjektBez = {};
    AktWerz = 1;
    AktAbs = 1;
    KlassifizierungsEingabe = true;
    AdressPuffer = {};
}

// The identification line as the format describes it, for files of other program versions.
inline std::string Kennung(char format, const std::string& version, const std::string& art = "PRO") {
    std::string k = "OFENIX ";
    k += format;
    k += (version + std::string(12, ' ')).substr(0, 12);
    k += "LOC" + art + "1000000 " + "01.01.2010";
    k.resize(79, ' ');
    return k;
}

// A project file of another program version: its identification line, the summary line
// (blank) and the stored data.
inline std::string AlteProjektdatei(char format, const std::string& version, const std::string& daten) {
    return Kennung(format, version) + std::string(1000, ' ') + daten;
}

class ProjektDateiTest : public ofenix::testing::OfenixTest {
  protected:
    void SetUp() override {
        OfenixTest::SetUp();
        P_GlobaleDatenLeeren();
        P_DateiZustandLeeren();
        ofenix::ProgrammVersionText = "2.5.1";
        ordner = root + "/projekte";
        rtl::ForceDirectories(ordner);
        auto& c = ofenix::CommonServices();
        c.TextEinzahl = [](int i) { return "T" + std::to_string(i); };
        c.MeldungNrVorbereiten = [this](int nr, int art, const std::string& titel,
                                        const std::string& parameter) {
            meldungen.push_back(std::to_string(nr) + "/" + std::to_string(art) + "/" + titel + "/" +
                                parameter);
        };
        ofenix::ShellServices().AlleErgebnisseVerwerfen = [this] { ++verworfen; };
    }

    void TearDown() override {
        P_DateiZustandLeeren();
        P_GlobaleDatenLeeren();
        ofenix::ProgrammVersionText.clear();
        OfenixTest::TearDown();
    }

    // Every field set; the working set holds the project's common data and the designation
    // is the stored one, so that saving copies nothing new in and the fixes after reading
    // find nothing to fix.
    static void P_VollesProjekt() {
        using namespace ofenix;
        Fuelle(*EDaten, 1);
        P_CommonDataAusProjekt();
        ProjektBez.Text = EDaten->AdrE.xxxProjektBez.Text;
    }

    static void P_ProjektLeeren() { *ofenix::EDaten = *std::make_unique<ofenix::TEDaten>(); }

    static std::string Bytes() { return ofenix::f_ProjektDaten(*ofenix::EDaten); }

    std::string Pfad(const std::string& name) const { return ordner + "/" + name; }

    std::string ordner;
    std::vector<std::string> meldungen;
    int verworfen = 0;
};

} // namespace modeltest
