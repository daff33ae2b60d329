// The cross-section optimisation, driven by a stand-in calculation: the chimney steps
// through its catalogue sizes, every candidate is listed, and the project keeps its own
// sizes until a candidate is chosen.
#include "calc/optimisation.h"

#include "calc/input_check_generators.h"

#include "calc/calc_services.h"
#include "calc/calc_state.h"
#include "common/numbers.h"
#include "components/calculation_variants.h"
#include "components/cross_sections.h"
#include "model/common_data.h"
#include "model/file_services.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "tests/calc/check_project.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace ofenix;
using namespace calctest;

namespace {

// The dimensions of every chimney section and the extension piece at one calculation.
struct TStand {
    double Oben = 0;  // top section 2
    double Unten = 0; // section 1
    double Verl = 0;  // extension piece
    int Gueltig = -1; // ErgebnisseGueltig when the calculation started
};

class Optimierung : public Pruefprojekt {
  protected:
    void SetUp() override {
        Pruefprojekt::SetUp();
        AktComData3.BerEfbAlsEfb.Nr = 2; // one heat generator by its own method
        // Two chimney sections and the extension piece, all round, with a shaft.
        TE2B& e = EDaten->E2B;
        e.SManEN = 2;
        e.SManES[2].Text = "2";
        EDaten->AKManE[2] = EDaten->AKManE[1];
        EDaten->KonzepE.Verlaengerung.Wert = 2;
        EDaten->AKManE[33] = EDaten->AKManE[1];
        // Section 1 is square and so takes its sizes from the other list.
        EDaten->AKManE[1].QS[1].QForm.Nr = 3;
        EDaten->AKManE[1].QS[1].EckenRadius.Wert = 0.03;
        minimum = f_QuerschnittMinMass(2, 1);

        // The calculation's tests have no selection lists above them: the catalogue sizes
        // come from the two short lists here. The lists' own loading is tried in
        // tests/ui/data.
        CalcServices().AuswahlListeLaden = [this](const TListenNummern& code, int liste, int) {
            EXPECT_EQ(liste, 25);
            rtl::TStringList& l = CalcServices().AuswahlListe();
            l.Clear();
            for (const std::string& z : code[0] == 90002 ? eckig : rund)
                l.Add(z);
        };
        OptimierungBerechnung = [this](bool meldung, std::string_view titel) {
            EXPECT_TRUE(meldung);
            titel_.emplace_back(titel);
            stand.push_back({EDaten->AKManE[2].QS[1].QX.Wert, EDaten->AKManE[1].QS[1].QX.Wert,
                             EDaten->AKManE[33].QS[1].QX.Wert, ErgebnisseGueltig});
            if (rechnung) return rechnung(static_cast<int>(stand.size()));
            ErgebnisZustand[f_ErsteErgebnisArt()] = 2;
            BDaten->Export.ExpPZ.B = 20;
            BDaten->Export.ExpPZe.B = 7.46;
            BDaten->Export.ExpTIob.B = 80;
            BDaten->Export.ExpTG.B = 45;
            return true;
        };
        vorher = f_ProjektDaten(*EDaten);
    }
    void TearDown() override {
        P_OptimierungBerechnungStandard();
        Pruefprojekt::TearDown();
    }

    // A catalogue line: size, ten empty fields, second dimension, corner radius.
    static std::string Zeile(double d, const std::string& d2 = "", const std::string& r = "0") {
        return f_ZahlText(d) + ";;;;;;;;;;;" + d2 + ";" + r + ";";
    }

    void Katalog(std::vector<double> runde, std::vector<double> eckige) {
        rund.clear();
        eckig.clear();
        for (double d : runde)
            rund.push_back(Zeile(d));
        for (double d : eckige)
            eckig.push_back(Zeile(d, "", "0,02"));
    }

    std::vector<double> Oben() const {
        std::vector<double> d;
        for (const TStand& s : stand)
            d.push_back(s.Oben);
        return d;
    }

    double minimum = 0;
    std::vector<std::string> rund, eckig;
    std::vector<TStand> stand;
    std::vector<std::string> titel_;
    std::function<bool(int n)> rechnung; // replaces the passing calculation
    std::string vorher;
};

// The top section steps from its smallest size upward; the lower sections and the
// extension piece take the next size of their own lists from the top's size on. After the
// search the project is as before, field by field.
TEST_F(Optimierung, StuftGroessenUndStelltWiederHer) {
    const double m = minimum;
    Katalog({m - 0.01, m, m + 0.03, m + 0.05}, {m + 0.01, m + 0.04, m + 0.1});
    CommonServices().FormelZeichen = [](int code, int) { return "<" + std::to_string(code) + ">"; };
    EXPECT_TRUE(f_QuerschnittOptimieren());

    ASSERT_EQ(stand.size(), 3u);
    const double oben[] = {m, m + 0.03, m + 0.05};
    const double unten[] = {m + 0.01, m + 0.04, m + 0.1};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(stand[i].Oben, oben[i]);
        EXPECT_DOUBLE_EQ(stand[i].Verl, oben[i]);
        EXPECT_DOUBLE_EQ(stand[i].Unten, unten[i]);
        EXPECT_EQ(stand[i].Gueltig, 0);
    }
    ASSERT_EQ(OptimierungListe.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const std::string& z = OptimierungListe.Strings(i);
        EXPECT_TRUE(z.starts_with(std::to_string(i + 1) + ";;00;Aw_ErgOK2;;;")) << z;
        EXPECT_TRUE(z.ends_with(";   <116220> = 12,5 Pa;   <120060> = 35 \xB0"
                                "C;;"))
            << testing::PrintToString(z);
        EXPECT_NE(z.find(";" + titel_[i] + ";"), std::string::npos) << z;
    }
    // The candidates keep what was tried, candidate 0 the project's own sizes.
    EXPECT_DOUBLE_EQ(OptimierungKandidaten[2][2][1].QX.Wert, m + 0.03);
    EXPECT_DOUBLE_EQ(OptimierungKandidaten[2][1][1].QX.Wert, m + 0.04);
    EXPECT_DOUBLE_EQ(OptimierungKandidaten[2][1][1].EckenRadius.Wert, 0.02);
    EXPECT_DOUBLE_EQ(OptimierungKandidaten[0][2][1].QX.Wert, 0.16);

    EXPECT_EQ(f_ProjektDaten(*EDaten), vorher);
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_TRUE(OptimierungFertig);
    EXPECT_FALSE(OptimierungLaeuft);
    EXPECT_EQ(OptimierungAuswahl.Nr, 1);
}

// A finished search is not repeated until an input changes; an aborted one is.
TEST_F(Optimierung, ZweiterStartUndAbbruch) {
    const double m = minimum;
    Katalog({m, m + 0.02, m + 0.04}, {m, m + 0.02, m + 0.04});
    f_QuerschnittOptimieren();
    ASSERT_EQ(stand.size(), 3u);
    f_QuerschnittOptimieren();
    EXPECT_EQ(stand.size(), 3u);
    EXPECT_EQ(OptimierungListe.Count(), 3);

    P_ErgebnisVerwerfen();
    stand.clear();
    bool abbrechen = false;
    CalcServices().ProzessAbgebrochen = [&] { return abbrechen; };
    rechnung = [&](int n) {
        abbrechen = n == 2;
        ErgebnisZustand[f_ErsteErgebnisArt()] = -1;
        return true;
    };
    f_QuerschnittOptimieren();
    EXPECT_EQ(stand.size(), 2u) << "the running candidate ends the search";
    EXPECT_EQ(OptimierungListe.Count(), 2);
    EXPECT_TRUE(OptimierungListe.Strings(1).starts_with("2;;00;Aw_ErgNOK1;"));
    EXPECT_FALSE(OptimierungFertig);
    EXPECT_EQ(f_ProjektDaten(*EDaten), vorher);

    abbrechen = false;
    rechnung = nullptr;
    stand.clear();
    f_QuerschnittOptimieren();
    EXPECT_EQ(stand.size(), 3u);
}

// A calculation without results ends the search; only a first candidate is listed, with
// the error picture. A calculation that fails outright counts the same, and the sizes are
// restored all the same.
TEST_F(Optimierung, KandidatOhneErgebnis) {
    const double m = minimum;
    Katalog({m, m + 0.02, m + 0.04}, {m, m + 0.02});
    const std::function<bool(int)> faelle[] = {
        [](int) { return false; },
        [](int) -> bool { throw std::runtime_error("no results"); },
        [](int n) {
            ErgebnisZustand[f_ErsteErgebnisArt()] = 1;
            return n < 2;
        },
    };
    for (const auto& f : faelle) {
        P_ErgebnisVerwerfen();
        stand.clear();
        rechnung = f;
        f_QuerschnittOptimieren();
        EXPECT_FALSE(OptimierungLaeuft);
        EXPECT_EQ(f_ProjektDaten(*EDaten), vorher);
        if (stand.size() == 1) {
            ASSERT_EQ(OptimierungListe.Count(), 1);
            EXPECT_TRUE(OptimierungListe.Strings(0).starts_with("1;;00;Aw_Fehler;;;"))
                << OptimierungListe.Strings(0);
        } else {
            EXPECT_EQ(stand.size(), 2u);
            EXPECT_EQ(OptimierungListe.Count(), 1) << "a later candidate without results is not listed";
        }
    }

    // Positive pressure set without a heat generator that needs it: nothing is calculated.
    EDaten->KonzepE.Betriebsweise.Nr = 2;
    EDaten->KonzepE.Betriebsweise.Status = 0;
    ASSERT_TRUE(f_UeberdruckOhneUeberdruckWerz());
    P_ErgebnisVerwerfen();
    stand.clear();
    rechnung = nullptr;
    f_QuerschnittOptimieren();
    EXPECT_TRUE(stand.empty());
    ASSERT_EQ(OptimierungListe.Count(), 1);
    EXPECT_TRUE(OptimierungListe.Strings(0).starts_with("1;;00;Aw_Fehler;"));
}

// At positive pressure a size is good while its pressure P_ZO stays at or below the
// permitted P_ZOe: the list states P_ZOe - P_ZO as the result page does, so a size that
// fails reads negative (76.9 - 256.7 = -179.8 Pa) and one that is met reads 0, not the other
// way round under the negative-pressure symbol.
TEST_F(Optimierung, UeberdruckZeigtZulaessigMinusVorhanden) {
    const double m = minimum;
    Katalog({m, m + 0.02}, {m, m + 0.02});
    CommonServices().FormelZeichen = [](int code, int) { return "<" + std::to_string(code) + ">"; };
    EDaten->WerzE[1].PW[1].Wert = -100;
    EDaten->WerzE[1].PW[2].Wert = -100;
    EDaten->KonzepE.Betriebsweise.Nr = 2;
    EDaten->KonzepE.Betriebsweise.Status = 0;
    ASSERT_FALSE(f_UeberdruckOhneUeberdruckWerz());
    rechnung = [](int n) {
        ErgebnisZustand[f_ErsteErgebnisArt()] = n == 1 ? -1 : 1;
        BDaten->Export.ExpPZ.B = n == 1 ? 256.7 : 76.9;
        BDaten->Export.ExpPZe.B = 76.9;
        BDaten->Export.ExpTIob.B = 19;
        BDaten->Export.ExpTG.B = 0;
        return true;
    };
    f_QuerschnittOptimieren();
    ASSERT_EQ(OptimierungListe.Count(), 2);
    const std::string ende = ";   <120060> = 19 \xB0"
                             "C;;";
    EXPECT_EQ(OptimierungListe.Strings(0).substr(OptimierungListe.Strings(0).find(";   <")),
              ";   <116280> = -179,8 Pa" + ende);
    EXPECT_EQ(OptimierungListe.Strings(1).substr(OptimierungListe.Strings(1).find(";   <")),
              ";   <116280> = 0 Pa" + ende);
}

// At most 20 candidates are tried.
TEST_F(Optimierung, HoechstensZwanzigKandidaten) {
    std::vector<double> groessen;
    for (int i = 0; i < 30; ++i)
        groessen.push_back(minimum + 0.01 * i);
    Katalog(groessen, groessen);
    f_QuerschnittOptimieren();
    EXPECT_EQ(stand.size(), 20u);
    EXPECT_DOUBLE_EQ(stand.back().Oben, minimum + 0.19);
    EXPECT_EQ(f_ProjektDaten(*EDaten), vorher);
}

// Choosing a candidate writes its flue cross-sections into every chimney section and the
// extension piece and asks for the calculation with the result page; number 0 only clears
// the list.
TEST_F(Optimierung, KandidatWaehlen) {
    const double m = minimum;
    Katalog({m, m + 0.02, m + 0.04, m + 0.06}, {m + 0.01, m + 0.03, m + 0.05, m + 0.07});
    f_QuerschnittOptimieren();
    ASSERT_EQ(OptimierungListe.Count(), 4);
    std::vector<int> aktionen;
    ShellServices().AktionAktivieren = [&](int a) { aktionen.push_back(a); };

    OptimierungAuswahl.Nr = 3;
    ErgebnisseGueltig = 1;
    P_OptimierungGewaehlt();
    EXPECT_DOUBLE_EQ(EDaten->AKManE[2].QS[1].QX.Wert, m + 0.04);
    EXPECT_DOUBLE_EQ(EDaten->AKManE[33].QS[1].QX.Wert, m + 0.04);
    EXPECT_DOUBLE_EQ(EDaten->AKManE[1].QS[1].QX.Wert, m + 0.05);
    EXPECT_DOUBLE_EQ(EDaten->AKManE[1].QS[1].EckenRadius.Wert, 0.02);
    EXPECT_EQ(EDaten->AKManE[2].QS[2].QX.Wert, 0.3) << "the shaft stays";
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_EQ(aktionen, std::vector<int>{20});

    OptimierungAuswahl.Nr = 0;
    P_OptimierungGewaehlt();
    EXPECT_EQ(OptimierungListe.Count(), 0);
    EXPECT_EQ(aktionen.size(), 1u);
}

// Page 116 stays reachable through the page history. Once another project is open, a line
// of the old list writes nothing into it and asks for no calculation; the list is gone.
// The open project's own list stays until the next search (KandidatWaehlen).
TEST_F(Optimierung, FremdeListeSchreibtNichts) {
    P_ErgebnisVerwerfenInstallieren(); // opening a project discards the results, as in the program
    const double m = minimum;
    Katalog({m, m + 0.02, m + 0.04, m + 0.06}, {m + 0.01, m + 0.03, m + 0.05, m + 0.07});
    const std::string pfad = std::string(std::getenv("MIVO_ROOT")) + "/Anderes.ofp";
    ASSERT_TRUE(f_DateiSpeichern(pfad, DateiArtProjektSpeichern, false));
    f_QuerschnittOptimieren();
    ASSERT_EQ(OptimierungListe.Count(), 4);
    std::vector<int> aktionen;
    ShellServices().AktionAktivieren = [&](int a) { aktionen.push_back(a); };

    ASSERT_TRUE(f_DateiLaden(pfad, '&', false));
    const std::string geoeffnet = f_ProjektDaten(*EDaten);
    OptimierungAuswahl.Nr = 3;
    P_OptimierungGewaehlt();
    EXPECT_EQ(f_ProjektDaten(*EDaten), geoeffnet);
    EXPECT_DOUBLE_EQ(EDaten->AKManE[2].QS[1].QX.Wert, 0.16);
    EXPECT_TRUE(aktionen.empty());
    EXPECT_EQ(OptimierungListe.Count(), 0);

    // A search in the project now open lists again and its choice writes.
    f_QuerschnittOptimieren();
    ASSERT_EQ(OptimierungListe.Count(), 4);
    OptimierungAuswahl.Nr = 3;
    P_OptimierungGewaehlt();
    EXPECT_DOUBLE_EQ(EDaten->AKManE[2].QS[1].QX.Wert, m + 0.04);
    EXPECT_EQ(aktionen, std::vector<int>{20});
    // What opening the file set in the file layer.
    P_ShellServicesStandard();
    P_DateiServicesStandard();
    Geaendert = false;
    SitzungAktuell = true;
    ProjektDatei = {};
    ProjektBez = {};
    ProjektDateiPfad.clear();
}

// A search started again while one runs (its calculation lets messages through) does
// nothing, so the project's own sizes are not lost.
TEST_F(Optimierung, KeinVerschachtelterStart) {
    const double m = minimum;
    Katalog({m, m + 0.02}, {m, m + 0.02});
    rechnung = [](int) {
        EXPECT_TRUE(f_QuerschnittOptimieren());
        return true;
    };
    f_QuerschnittOptimieren();
    EXPECT_EQ(stand.size(), 2u);
    EXPECT_EQ(f_ProjektDaten(*EDaten), vorher);
}

// Without a flue cross-section or outside the chimney there is no size to set.
TEST_F(Optimierung, OhneAbgasquerschnitt) {
    Katalog({minimum}, {minimum});
    EDaten->AKManE[2].Kategorie.Nr = 0;
    double mass = 7;
    EXPECT_LT(f_NaechsterQuerschnittSetzen(1, 2, mass, -1), 0);
    EXPECT_LT(f_NaechsterQuerschnittSetzen(1, 34, mass, -1), 0);
    EXPECT_LT(f_NaechsterQuerschnittSetzen(21, 1, mass, -1), 0);
    EXPECT_EQ(mass, 7);
    EXPECT_EQ(EDaten->AKManE[2].QS[1].QX.Wert, 0.16);
    EXPECT_EQ(EDaten->AKManE[1].QS[1].QX.Wert, 0.16);
}

} // namespace
