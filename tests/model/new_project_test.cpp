// A new project from its layers (edition template or built-in defaults, the user's template,
// the edition presets, name and date), the developer mode that writes the program folder's
// template, the reset to the template before a project file is read, and a new project that
// survives saving and opening unchanged. The component models are the real ones.
#include "model/new_project.h"

#include "common/common_services.h"
#include "common/folders.h"
#include "common/packed_string.h"
#include "components/installed_services.h"
#include "model/common_data.h"
#include "model/defaults_services.h"
#include "model/edition_defaults.h"
#include "model/project_defaults.h"
#include "model/shell_services.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "tests/model/field_text.h"
#include "tests/model/project_file_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

using namespace ofenix;
using namespace modeltest;

namespace {

// A template of an older program: it stores only these fields.
struct TTeilVorlage {
    TAdrE AdrE;
    TUmgE UmgE;
    rtl::Array<TWerzE, 1, 30> WerzE;
};
OFENIX_RECORD(TTeilVorlage, OFENIX_FELD(AdrE), OFENIX_FELD(UmgE), OFENIX_FELD(WerzE))

class NeuesProjekt : public ProjektDateiTest {
  protected:
    void SetUp() override {
        ProjektDateiTest::SetUp();
        // The defaults derive values through the real models, as in the program.
        P_VorgabenModelleInstallieren();
        P_CommonDataVorgaben();
        vorgaben = Vorgaben();
    }

    // The built-in defaults of the edition in force, made apart from the record under test.
    static std::unique_ptr<TEDaten> Vorgaben() {
        P_ProjektVorgaben();
        auto v = std::make_unique<TEDaten>(*EDaten);
        P_ProjektLeeren();
        return v;
    }

    void TearDown() override {
        std::filesystem::current_path(arbeitsordner);
        P_VorgabenDiensteStandard();
        ProjektDateiTest::TearDown();
    }

    static std::string Heute() { return rtl::DateToStr(rtl::Date()); }

    // P_NeuesProjekt on top of a project whose every field is set, so that anything left of
    // it shows. Returns the date it wrote, which must be today's.
    std::string Anlegen() {
        Fuelle(*EDaten, 7000);
        ProjektBez.Text = "Kunde Meier";
        ProjektDatei.Text = "Kunde Meier";
        ProjektDateiPfad = "/tmp/Kunde Meier.ofp";
        const std::string vorher = Heute();
        P_NeuesProjekt();
        const std::string nachher = Heute();
        const std::string datum = EDaten->AdrE.Tagesdatum.Text;
        EXPECT_TRUE(datum == vorher || datum == nachher) << datum;
        EXPECT_EQ(ProjektBez.Text, "T1429");
        EXPECT_EQ(ProjektDatei.Text, "");
        EXPECT_EQ(ProjektDateiPfad, "");
        return datum;
    }

    // A template of the program's own kind holding `r`.
    static void Vorlage(const std::string& pfad, const TEDaten& r) {
        *EDaten = r;
        ASSERT_TRUE(f_DateiSpeichern(pfad, ',', false));
        P_ProjektLeeren();
    }

    std::string ImProgramm(const std::string& name) const { return prog + "/" + name; }
    static std::string NutzerVorlage() { return f_NutzerDateiPfad("ofe_INI.ofp"); }

    // The defaults as a new project shows them: dated, optionally as read from a file.
    static std::unique_ptr<TEDaten> Erwartet(const TEDaten& vorgaben, const std::string& datum,
                                             bool gelesen) {
        auto e = std::make_unique<TEDaten>(vorgaben);
        if (gelesen) P_WieGelesen(*e);
        e->AdrE.Tagesdatum.Text = datum;
        return e;
    }

    std::unique_ptr<TEDaten> vorgaben;
    const std::filesystem::path arbeitsordner = std::filesystem::current_path();
};

TEST_F(NeuesProjekt, WithoutTemplatesTheDefaultsAndNothingOfTheProjectBefore) {
    const std::string datum = Anlegen();
    EXPECT_EQ(ErsterUnterschied(*Erwartet(*vorgaben, datum, false), *EDaten), "");

    // A few values of the defaults and of the real models, and fields no default names.
    const TErwartet erwartet[] = {
        {"WerzE[1].O2W[1]", "R 0.21 g13 u2 s1"},
        {"WerzE[30].Brennstoff", "A 20 L6050/20"},
        {"UmgE.TuD", "R 288 g12 u2 s131"},
        {"NL.T", "R 288 g12 u2 s131"},
        {"RuBE.DauerE", "R 30 g22 u1"},
        {"RuBE.AnstiegE", "R 10 g22 u1"},
        {"RuBE.DurchmesserE", "R 0.2 g1 u3"},
        {"KonzepE.Luftfuehrung", "A 11 L4140/11"},
        {"RiSpaMatB[33]", "-1"},
        {"RiSpaMatB[34]", "500"},
        {"WTE[1].ZugBedarfKompensieren", "C 2"},
        {"AdrE.SubAdresse[1].Id", "#0 0"},
        {"E2B0.WerzES[1]", "#0"},
        {"RuBE.LayerE[1].xTmax1", "#0 0 g0 u0"},
    };
    for (const TErwartet& e : erwartet)
        EXPECT_EQ(WertText(*EDaten, e.Pfad), e.Text) << e.Pfad;

    // Without the map file nothing is written, and nothing is reported.
    EXPECT_FALSE(rtl::FileExists(ImProgramm("ofe_INI.ofp")));
    EXPECT_TRUE(meldungen.empty());
}

// Edition template, then the user's template (one of an older program that stores only some
// fields), then the edition presets, then name and date.
TEST_F(NeuesProjekt, LayersOfTemplatesAndEditionPresets) {
    auto a = std::make_unique<TEDaten>(*vorgaben);
    a->SchoL0.Wert = 1.5;
    a->AdrE.Sachbearbeiter.Text = "Vorlage";
    a->WTE[1].Vorh.Wert = 2;
    a->AKManE[34].Hersteller.Nr = 5;
    a->AKManE[1].Kategorie.Nr = 30002;
    a->ComData0.GeoNat = {'A', 0, 77, "Vorlagenland"};
    Vorlage(ImProgramm("ofe_INI.ofp"), *a);
    auto aGelesen = std::make_unique<TEDaten>(*a);
    P_WieGelesen(*aGelesen);
    auto nkg = std::make_unique<TEDaten>(*a);
    nkg->SchoL0.Wert = 2.5;
    nkg->AdrE.Sachbearbeiter.Text = "Vorlage NKG";
    Vorlage(ImProgramm("ofe_INI_NKG.ofp"), *nkg);

    auto nutzer = std::make_unique<TTeilVorlage>();
    nutzer->AdrE = vorgaben->AdrE;
    nutzer->UmgE = vorgaben->UmgE;
    nutzer->WerzE = vorgaben->WerzE;
    nutzer->AdrE.Sachbearbeiter.Text = "Nutzer";
    nutzer->UmgE.SE.Wert = 2;
    nutzer->WerzE[1].Kategorie.Nr = 99;
    ASSERT_TRUE(rtl::SafeWriteFile(NutzerVorlage(), AlteProjektdatei('C', "2.5.1", f_Daten(*nutzer))));

    const std::string arbeitssatz = f_Daten(AktComData0);
    ShellServices().HerstellerIdErste = [](char art) { return art == 'V' ? 7 : art == 'S' ? 8 : 0; };
    ShellServices().HerstellerName = [](std::int32_t id) { return "H" + std::to_string(id); };

    struct Fall {
        int edition;
        bool varo;
        double schoL0;                // edition template
        std::int32_t kategorie1;      // user template, then the special editions
        std::int32_t kategorie30;     // edition template, then the special editions
        std::int32_t wtVorh;          // edition template, then editions 31 and 70
        std::int32_t hersteller34;    // edition template, then the manufacturer edition
        std::int32_t kategorieSchorn; // edition template, then the manufacturer edition
    };
    const std::int32_t k30 = vorgaben->WerzE[30].Kategorie.Nr;
    const Fall faelle[] = {
        {0, false, 1.5, 99, k30, 2, 5, 30002}, {11, true, 1.5, 99, k30, 2, 7, 36001},
        {10, true, 1.5, 99, k30, 2, 7, 36001}, {31, false, 1.5, 70, 70, 1, 5, 30002},
        {70, false, 1.5, 70, 70, 1, 5, 30002}, {90, false, 2.5, 70, 70, 2, 5, 30002},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.edition);
        P_Kundenversion(f.edition);
        CommonServices().IstVaroVersion = [&f] { return f.varo; };
        const std::string datum = Anlegen();
        const TEDaten& e = *EDaten;
        EXPECT_EQ(e.SchoL0.Wert, f.schoL0);
        EXPECT_EQ(e.AdrE.Sachbearbeiter.Text, "Nutzer");
        EXPECT_EQ(e.UmgE.SE.Wert, 2);
        EXPECT_EQ(e.WerzE[1].Kategorie.Nr, f.kategorie1);
        EXPECT_EQ(e.WerzE[30].Kategorie.Nr, f.kategorie30);
        EXPECT_EQ(e.WTE[1].Vorh.Wert, f.wtVorh);
        EXPECT_EQ(e.AKManE[34].Hersteller.Nr, f.hersteller34);
        EXPECT_EQ(e.AKManE[1].Kategorie.Nr, f.kategorieSchorn);
        EXPECT_EQ(e.AKManE[1].Hersteller.Text, f.varo ? "H8" : vorgaben->AKManE[1].Hersteller.Text);
        EXPECT_EQ(e.AdrE.Tagesdatum.Text, datum);
        // The templates replaced the project before everywhere, also where no layer differs.
        EXPECT_EQ(ErsterUnterschied(aGelesen->RuBE, e.RuBE), "");
        EXPECT_EQ(ProjektDatei.Text, "");
    }
    // The templates' common settings went into the project only, not into the working set.
    EXPECT_EQ(EDaten->ComData0.GeoNat.Nr, 77);
    EXPECT_TRUE(f_Daten(AktComData0) == arbeitssatz);
    EXPECT_TRUE(meldungen.empty());
}

// With the map file every new project first writes the defaults as the program folder's
// "ofe_INI.ofp", in edition 90 too, whose own template keeps its name and is not written.
TEST_F(NeuesProjekt, DeveloperModeWritesTheDefaultsAsTheTemplate) {
    ASSERT_TRUE(rtl::SafeWriteFile(ImProgramm("ofenix.map"), ""));
    for (const int edition : {0, 90}) {
        SCOPED_TRACE(edition);
        P_Kundenversion(edition);
        const auto vorgabenEdition = Vorgaben();
        for (int mal = 1; mal <= 2; ++mal) {
            ASSERT_TRUE(rtl::SafeWriteFile(ImProgramm("ofe_INI.ofp"), "veraltet"));
            Anlegen();
            P_ProjektLeeren();
            ASSERT_TRUE(f_DateiLaden(ImProgramm("ofe_INI.ofp"), '-', false));
            EXPECT_EQ(ErsterUnterschied(*Erwartet(*vorgabenEdition, "", true), *EDaten), "") << mal;
            EXPECT_FALSE(rtl::FileExists(ImProgramm("ofe_INI_NKG.ofp")));
            if (edition == 0) {
                // The new project was read from the template just written.
                Anlegen();
                EXPECT_EQ(
                    ErsterUnterschied(*Erwartet(*vorgaben, EDaten->AdrE.Tagesdatum.Text, true), *EDaten), "");
            }
        }
    }

    // A failed write is ignored: without a template the new project gets the defaults.
    P_Kundenversion(0);
    ASSERT_TRUE(rtl::DeleteFile(ImProgramm("ofe_INI.ofp")));
    rtl::SetWriteFaultHook([](const std::string& p) { return p.find("ofe_INI") != std::string::npos; });
    const std::string datum = Anlegen();
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_FALSE(rtl::FileExists(ImProgramm("ofe_INI.ofp")));
    EXPECT_EQ(ErsterUnterschied(*Erwartet(*vorgaben, datum, false), *EDaten), "");
    EXPECT_TRUE(meldungen.empty());
}

// A missing, empty, cut or foreign template is replaced by the built-in defaults, silently,
// both for a new project and for the reset before a project file is read.
TEST_F(NeuesProjekt, UnreadableTemplateGivesTheDefaults) {
    Vorlage(ImProgramm("ganz.ofp"), *vorgaben);
    const std::string ganz = Read(ImProgramm("ganz.ofp"));
    struct Fall {
        const char* was;
        const char* inhalt; // nullptr: no file
        std::size_t laenge;
    };
    const Fall faelle[] = {
        {"missing", nullptr, 0},
        {"empty", "", 0},
        {"cut in half", ganz.c_str(), ganz.size() / 2},
        {"lines only", ganz.c_str(), ProjektDatenStart},
        {"not a project", "Dies ist keine Projektdatei.", 28},
    };
    for (const int edition : {0, 90}) {
        P_Kundenversion(edition);
        const std::string name = ImProgramm(f_StartProjektDatei());
        // Edition 90 reads its own template only, and puts its presets on the defaults.
        if (edition == 90) {
            auto andere = std::make_unique<TEDaten>(*vorgaben);
            andere->SchoL0.Wert = 3.5;
            Vorlage(ImProgramm("ofe_INI.ofp"), *andere);
        }
        const auto vorgabenEdition = Vorgaben();
        auto erwartet = std::make_unique<TEDaten>(*vorgabenEdition);
        *EDaten = *erwartet;
        if (edition == 90) P_SonderversionVorgaben();
        *erwartet = *EDaten;
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::to_string(edition) + " " + f.was);
            rtl::DeleteFile(name);
            if (f.inhalt) {
                ASSERT_TRUE(rtl::SafeWriteFile(name, std::string(f.inhalt, f.laenge)));
            }

            erwartet->AdrE.Tagesdatum.Text = Anlegen();
            EXPECT_EQ(ErsterUnterschied(*erwartet, *EDaten), "");

            Fuelle(*EDaten, 9000);
            P_StartVorlageLaden();
            EXPECT_EQ(ErsterUnterschied(*vorgabenEdition, *EDaten), "");
        }
    }
    EXPECT_TRUE(meldungen.empty());
}

// A template of an older program fills only what it stores; the rest starts from the zero
// state, never from the project open before.
TEST_F(NeuesProjekt, PartialEditionTemplateLeavesNothingOfTheProjectBefore) {
    auto teil = std::make_unique<TTeilVorlage>();
    teil->AdrE = vorgaben->AdrE;
    teil->AdrE.Sachbearbeiter.Text = "Vorlage";
    ASSERT_TRUE(
        rtl::SafeWriteFile(ImProgramm("ofe_INI.ofp"), AlteProjektdatei('C', "2.5.1", f_Daten(*teil))));

    Anlegen();
    EXPECT_EQ(EDaten->AdrE.Sachbearbeiter.Text, "Vorlage");
    EXPECT_EQ(WertText(*EDaten, "SchoL0"), "#0 0 g0 u0");
    EXPECT_EQ(WertText(*EDaten, "E2B0.WerzES[1]"), "#0");
    EXPECT_EQ(WertText(*EDaten, "KonzepE.Luftfuehrung"), "#0 0");

    Fuelle(*EDaten, 9000);
    P_StartVorlageLaden();
    EXPECT_EQ(EDaten->AdrE.Sachbearbeiter.Text, "Vorlage");
    EXPECT_EQ(WertText(*EDaten, "SchoL0"), "#0 0 g0 u0");
}

// Opening a project file first resets the record to the program folder's template (the
// defaults when there is none), so that what the file lacks comes from there, whatever the
// working folder holds.
TEST_F(NeuesProjekt, OpeningAProjectStartsFromTheTemplate) {
    auto a = std::make_unique<TEDaten>(*vorgaben);
    a->SchoL0.Wert = 7.5;
    a->AdrE.Sachbearbeiter.Text = "Vorlage";
    Vorlage(ImProgramm("ofe_INI.ofp"), *a);
    const std::string fremd = root + "/anderswo";
    ASSERT_TRUE(rtl::ForceDirectories(fremd));
    auto falsch = std::make_unique<TEDaten>(*a);
    falsch->SchoL0.Wert = 9.5;
    Vorlage(fremd + "/ofe_INI.ofp", *falsch);
    std::filesystem::current_path(fremd);

    // The project file of an older program stores only the addresses.
    auto datei = std::make_unique<TTeilVorlage>();
    datei->AdrE = vorgaben->AdrE;
    datei->AdrE.Sachbearbeiter.Text = "Kunde";
    ASSERT_TRUE(rtl::SafeWriteFile(Pfad("alt.ofp"), AlteProjektdatei('C', "2.5.1", f_Daten(*datei))));

    auto gelesen = std::make_unique<TEDaten>(*vorgaben);
    P_WieGelesen(*gelesen);
    struct Fall {
        bool mitVorlage;
        char art;
        double schoL0;
    };
    for (const Fall f : {Fall{true, '&', 7.5}, Fall{true, ')', 7.5}, Fall{false, '&', 0}}) {
        SCOPED_TRACE(std::string(1, f.art) + (f.mitVorlage ? " with template" : " without"));
        if (!f.mitVorlage) {
            ASSERT_TRUE(rtl::DeleteFile(ImProgramm("ofe_INI.ofp")));
        }
        Fuelle(*EDaten, 7000);
        ASSERT_TRUE(f_DateiLaden(Pfad("alt.ofp"), f.art, false));
        const TEDaten& e = *EDaten;
        EXPECT_EQ(e.AdrE.Sachbearbeiter.Text, "Kunde");
        EXPECT_EQ(e.SchoL0.Wert, f.schoL0);
        const TEDaten& basis = f.mitVorlage ? *gelesen : *vorgaben;
        EXPECT_EQ(ErsterUnterschied(basis.RuBE, e.RuBE), "");
        EXPECT_EQ(ErsterUnterschied(basis.E2B0, e.E2B0), "");
    }
}

// The reset reads the template as it is on disk at that moment, however it changed since
// the reset before: rewritten with the same size, written in place with its old time,
// locked against readers, removed, written by developer mode.
TEST_F(NeuesProjekt, ResetFollowsEveryChangeOfTheTemplate) {
    const std::string name = ImProgramm("ofe_INI.ofp");
    auto a = std::make_unique<TEDaten>(*vorgaben);
    a->SchoL0.Wert = 7.5;
    Vorlage(ImProgramm("a.ofp"), *a);
    const std::string bytesA = Read(ImProgramm("a.ofp"));
    auto gelesenA = std::make_unique<TEDaten>(*a);
    P_WieGelesen(*gelesenA);
    auto gelesenVorgaben = std::make_unique<TEDaten>(*vorgaben);
    P_WieGelesen(*gelesenVorgaben);
    rtl::FileLock sperre;
    struct Fall {
        const char* was;
        std::function<void()> aendern;
        double schoL0; // 0: the defaults
    };
    const Fall faelle[] = {
        {"written", [&] { ASSERT_TRUE(rtl::SafeWriteFile(name, bytesA)); }, 7.5},
        {"unchanged", [] {}, 7.5},
        {"replaced by one of the same size",
         [&] {
             auto b = std::make_unique<TEDaten>(*a);
             b->SchoL0.Wert = 8.5;
             Vorlage(name, *b);
             ASSERT_EQ(Read(name).size(), bytesA.size());
         },
         8.5},
        {"written in place with its old time",
         [&] {
             rtl::TDateTime alt{};
             ASSERT_TRUE(rtl::FileAge(name, alt));
             ASSERT_TRUE(rtl::WriteFileBytes(name, bytesA));
             ASSERT_TRUE(rtl::FileSetDate(name, alt));
         },
         7.5},
        {"locked against readers", [&] { ASSERT_TRUE(sperre.Acquire(name, rtl::FileLock::Exclusive)); }, 0},
        {"unlocked", [&] { sperre.Release(); }, 7.5},
        {"removed", [&] { ASSERT_TRUE(rtl::DeleteFile(name)); }, 0},
        {"back", [&] { ASSERT_TRUE(rtl::SafeWriteFile(name, bytesA)); }, 7.5},
        {"written by developer mode",
         [&] {
             ASSERT_TRUE(rtl::SafeWriteFile(ImProgramm("ofenix.map"), ""));
             P_NeuesProjekt();
             ASSERT_TRUE(rtl::DeleteFile(ImProgramm("ofenix.map")));
         },
         -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        f.aendern();
        // Read, read again and kept, then copied: each over a full project.
        for (int mal = 1; mal <= 3; ++mal) {
            Fuelle(*EDaten, 9000 + mal);
            P_StartVorlageLaden();
            const TEDaten& erwartet = f.schoL0 == 0 ? *vorgaben : f.schoL0 < 0 ? *gelesenVorgaben : *gelesenA;
            if (f.schoL0 > 0) EXPECT_EQ(EDaten->SchoL0.Wert, f.schoL0) << mal;
            if (f.schoL0 != 8.5) EXPECT_EQ(ErsterUnterschied(erwartet, *EDaten), "") << mal;
        }
    }
    EXPECT_TRUE(meldungen.empty());
}

// A template of an older program is migrated on every reset, also when the file did not
// change since the reset before.
TEST_F(NeuesProjekt, OlderTemplateIsMigratedOnEveryReset) {
    auto alt = std::make_unique<TEDaten>(*vorgaben);
    alt->AKManE[8].Kategorie.Nr = 4711;
    ASSERT_TRUE(rtl::SafeWriteFile(ImProgramm("ofe_INI.ofp"), AlteProjektdatei('B', "2.3.0", f_Daten(*alt))));
    int abgeglichen = 0;
    DateiServices().AbsKorrosionAbgleichen = [&](int) { ++abgeglichen; };
    std::unique_ptr<TEDaten> erstes;
    for (int mal = 1; mal <= 3; ++mal) {
        SCOPED_TRACE(mal);
        AktComData0.GeoNat = {'A', 0, 12, "Bayern"};
        Fuelle(*EDaten, 9000 + mal);
        abgeglichen = 0;
        P_StartVorlageLaden();
        EXPECT_EQ(AktComData0.GeoNat.Nr, 0);
        EXPECT_EQ(AktComData0.GeoNat.Text, "");
        EXPECT_EQ(abgeglichen, 96);
        EXPECT_EQ(EDaten->AKManE[33].Kategorie.Nr, 4711);
        if (!erstes)
            erstes = std::make_unique<TEDaten>(*EDaten);
        else
            EXPECT_EQ(ErsterUnterschied(*erstes, *EDaten), "");
    }
}

// New project, saved packed under a name, opened again: the same record. Without a template
// the defaults carry records no default names, which read back with their kind letter and
// display unit 1; from a template every field was read already and comes back exactly.
TEST_F(NeuesProjekt, SavedPackedAndOpenedIsTheSameProject) {
    for (const bool mitVorlage : {false, true}) {
        SCOPED_TRACE(mitVorlage ? "from the template" : "from the defaults");
        if (mitVorlage) Vorlage(ImProgramm("ofe_INI.ofp"), *vorgaben);
        Anlegen();
        const std::string pfad = Pfad("Neu.ofp");
        ASSERT_TRUE(f_DateiSpeichern(pfad, DateiArtProjektSpeichern, false));
        const std::string datei = Read(pfad);
        ASSERT_EQ(datei.compare(ProjektDatenStart, PackMarke.size(), PackMarke), 0);
        auto gespeichert = std::make_unique<TEDaten>(*EDaten);
        if (!mitVorlage) P_WieGelesen(*gespeichert);

        Fuelle(*EDaten, 7000);
        ASSERT_TRUE(f_DateiLaden(pfad, '&', false));
        EXPECT_EQ(ErsterUnterschied(*gespeichert, *EDaten), "");
        EXPECT_TRUE(f_ProjektDaten(*gespeichert) == f_ProjektDaten(*EDaten));
        EXPECT_EQ(EDaten->WTE[30].ZugBedarfKompensieren.Wert, 2);
        EXPECT_EQ(ProjektDatei.Text, "Neu");
    }
    EXPECT_TRUE(meldungen.empty());
}

// A new project and an opened one each count as another project (what a kept search list
// is compared with); a file that does not open leaves the count, as it leaves the project.
TEST_F(NeuesProjekt, NewAndOpenedProjectsCountAsAnotherProject) {
    const std::uint32_t start = ProjektWechsel;
    Anlegen();
    EXPECT_EQ(ProjektWechsel, start + 1);
    const std::string pfad = Pfad("Zaehler.ofp");
    ASSERT_TRUE(f_DateiSpeichern(pfad, DateiArtProjektSpeichern, false));
    EXPECT_EQ(ProjektWechsel, start + 1) << "saving is the same project";
    ASSERT_TRUE(f_DateiLaden(pfad, '&', false));
    EXPECT_EQ(ProjektWechsel, start + 2);
    const std::string kaputt = Pfad("Kaputt.ofp");
    ASSERT_TRUE(rtl::WriteFileBytes(kaputt, "kein Projekt"));
    EXPECT_FALSE(f_DateiLaden(kaputt, '&', false));
    EXPECT_EQ(ProjektWechsel, start + 2);
}

} // namespace
