// The defaults of a new project: the values of its records, the copies among equal records,
// when the component models run, and that nothing of the project open before remains.
#include "common/numbers.h"
#include "model/common_data.h"
#include "model/defaults_services.h"
#include "model/model_services.h"
#include "model/project_defaults.h"
#include "model/project_record.h"
#include "model/room_air_texts.h"
#include "model/section_defaults.h"
#include "model/set_vars.h"
#include "tests/model/field_text.h"
#include "tests/model/global_state.h"
#include "tests/model/model_stand_ins.h"
#include "tests/model/record_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace ofenix;
using namespace modeltest;

namespace {

class Projektvorgaben : public GlobaleDaten {
  protected:
    // ProjektBez and ProjektDatei are globals outside the fixture, and the tests leave values in
    // them, even a previous project's name. They are emptied here so that no later test starts
    // with them. The call to the base class has to stay, because this override replaces its
    // TearDown.
    void TearDown() override {
        ProjektBez = {};
        ProjektDatei = {};
        GlobaleDaten::TearDown();
    }
    // googletest builds a new fixture object for each test, so the call log and the observer of
    // one test do not carry over into the next.
    ModellStandIns modelle;
};

// How to read the expected texts: the first letter is Art, followed by the value, then g for
// Gruppe, u for Einheit and s for Status, which is left out when it is 0. "R 288 g12 u2 s131" is
// thus 288 with Gruppe 12, Einheit 2 and Status 131. A leading #0 means that Art is still 0; a
// value can stand beside it all the same, as in "#0 1" for KonzepE.DueseVorh.
TEST_F(Projektvorgaben, FelderEinesNeuenProjekts) {
    AktComData0.AlterRaumBez.Nr = 2;
    P_ProjektVorgaben();
    // "L<list>/<entry>": the catalogue text of the list named.
    const TErwartet erwartet[] = {
        // Element assignment and addresses.
        {"E2B.WerzEN", "1"},
        {"E2B.WerzES[1]", "E 1"},
        {"E2B.WerzES[2]", "E"},
        {"E2B.KnoEN", "1"},
        {"E2B.KnoES[60]", "E"},
        {"E2B.VManES[62]", "E"},
        {"AdrE.Tagesdatum", "D 0"},
        {"AdrE.SubAdresse[4].Notiz", "M \r\n"},
        {"AdrE.SubAdresse[2].Item[20]", "S"},
        {"AdrE.xBetreiberBez", "A 1"},
        {"AdrE.Termin[3]", "D 0"},
        // Surroundings, with the standard temperatures of the ambient case.
        {"UmgE.SE", "R 1.5 g0 u1 s3"},
        {"UmgE.SH", "R 0.5 g0 u1"},
        {"UmgE.TxStandard", "C 2"},
        {"UmgE.TuFKW[3]", "R 273 g12 u2 s131"},
        {"UmgE.TuD", "R 288 g12 u2 s131"},
        {"UmgE.TuV[1]", "R 293 g12 u2 s131"},
        {"UmgE.FlachDach", "C 1"},
        {"NL.T", "R 288 g12 u2 s131"},
        {"NL.H2oRel", "R 0.6 g13 u2 s131"},
        // System concept.
        {"KonzepE.xAnzE", "A 1 L4010/1"},
        {"KonzepE.AnzWiE[30]", "A 201 L4020/201"},
        {"KonzepE.EFBnachTeil", "A 1 1"},
        {"KonzepE.BetriebsweiseW", "A 1 L4030/1 s3"},
        {"KonzepE.Luftfuehrung", "A 11 L4140/11"},
        {"KonzepE.Abgasanlage", "#0 0"},
        {"KonzepE.MuendWid.Art", "A 90 L4380/90"},
        {"KonzepE.MuendWid.AnzNachNLV", "A 1"},
        {"KonzepE.MuendWid.Zeta", "R 0 g0 u1 s3"},
        {"KonzepE.LuftEinWid.AnzVorNLV", "A -1"},
        {"KonzepE.LuftEinWid.Art", "#0 0"},
        {"KonzepE.MuendungE.PL", "R 0 g14 u1 s3"},
        {"KonzepE.MuendungE.mueL", "R 16 g1 u1"},
        {"KonzepE.MuendungE.mueS0", "R 16.14 g1 u1"},
        {"KonzepE.MuendungE.mueS1", "R 16.39 g1 u1"},
        {"KonzepE.MuendungE.mueS2", "R 16.39 g1 u1"},
        {"KonzepE.DueseVorh", "#0 1"},
        {"KonzepE.Duese.KonusWin", "R 60 g17 u1"},
        {"KonzepE.SKV.a[4]", "R 0 g30 u1 s5"},
        {"KonzepE.SKV.Regelbar", "C 2 s5"},
        {"KonzepE.SKV.DrehzahlMax", "R 0 g37 u1 s5"},
        {"KonzepE.SKV.DichteAbhaengig", "C 2"},
        {"KonzepE.ASDAnzahl", "A -1"},
        {"KonzepE.ASD[31].EinbauAbsNr", "A 1 L112/1"},
        {"KonzepE.ASD[31].Erweiterung[3].Daempfung", "R 0 g27 u1"},
        {"KonzepE.ASD[1].Rauhigkeit", "R 0.005 g1 u3"},
        {"KonzepE.NLV.Gruppe", "A 4 L4620/4"},
        {"KonzepE.NLV.a2", "R 5000 g29 u1"},
        {"KonzepE.NLV.PNL", "R 10 g14 u1 s3"},
        {"KonzepE.NLV.PNL0", "#0 0 g0 u0"},
        {"KonzepE.VerbSubAbs[30]", "A 1 L104/1"},
        {"KonzepE.SchoSubAbs", "A 1 L104/1"},
        // Heat generator 1 and its accessories.
        {"WerzIstAngeschlossen[30]", "C 2"},
        {"WerzE[1].KategorieVorwahl", "A 40 L6010/40"},
        {"WerzE[1].Brennstoff", "A 20 L6050/20"},
        {"WerzE[1].ZulBstS", "S E"},
        {"WerzE[1].O2W[1]", "R 0.21 g13 u2"},
        {"WerzE[1].VW[2]", "R 0 g6 u1"},
        {"WerzE[1].mW[1]", "R 0 g9 u3"},
        {"WerzE[1].TW[2]", "R 273 g12 u2"},
        {"WerzE[1].KondensMenge[1]", "R 0 g7 u2"},
        {"WerzE[1].PWXFak", "A 1"},
        {"WerzE[1].QS[1].QForm", "A 1 L200/1"},
        {"WerzE[1].QS[2].AlterXY", "A 1"},
        {"WerzE[1].QS[2].QA", "R 0 g2 u2"},
        {"WerzE[1].QS[1].GitterAnteil", "R 0.1666665 g13 u2"},
        {"WerzE[1].UeWid.Anz", "A 1 1"},
        {"WerzE[1].UeWid.Art", "A 56 L8634/56"},
        {"WerzE[1].UeWid.Zeta", "R 0 g0 u1 s131"},
        {"WerzE[1].WLALage", "A 1 L6810/1"},
        {"WerzE[1].Kennlinie.Art", "A 12 L6510/12"},
        {"WerzE[1].Kennlinie.NachDIN", "C 2 s129"},
        {"WerzE[1].Kennlinie.bi[1,4]", "#0 0 g0 u0 s129"},
        {"WerzE[1].Kennlinie.ya[2,2]", "#0 0 g0 u0 s129"},
        {"WerzE[1].OKBoForm", "A 4 L6201/4"},
        {"WerzE[1].Dampf_TSW[2]", "R 273 g12 u2"},
        {"WerzE[1].GO.tF", "R 1.5 g23 u1 s3"},
        {"WerzE[1].GO.AFR", "R 0 g2 u2 s129"},
        {"WerzE[1].GO.Luftzufuhr", "A 25"},
        {"WerzE[1].GO.AGlas", "#0 0 g0 u0"},
        {"WerzE[1].Beta", "R 0.9 g13 u1 s3"},
        {"WerzE[1].RSSVorh", "#0 0"},
        {"WerzE[1].xDispQF", "C 2"},
        {"WTE[30].QNGrenz[2]", "R 1e+10 g11 u1"},
        {"WTE[1].T1Grenz[2]", "R 1e+10 g12 u2"},
        {"WTE[1].T1[2]", "R 273 g12 u2 s129"},
        {"WTE[1].dPBrutto[1]", "R 0 g14 u1 s129"},
        {"WTE[1].T2Grenz[1]", "#0 0 g0 u0"},
        {"WTE[1].ZugBedarfKompensieren", "C 2"},
        {"HGZE[1].AbstZVGO", "A 103"},
        {"HGZE[1].QSm.AlterXY", "A 2"},
        {"HGZE[1].QS2.QForm", "A 4 L200/4"},
        {"HGZE[1].QS1.QX", "R 0 g1 u2"},
        {"HGZE[30].Zug[20].QS.QA", "R 0 g2 u2"},
        {"HGZE[30].Zug[20].UeWid", "A 319"},
        {"RSSE[30].AlterZetaDP", "A 1"},
        {"WAKE[1].Zeta[1]", "R 50 g0 u1"},
        {"WAKE[30].Zeta[2]", "R 1 g0 u1"},
        // Connecting pieces: the inner side filled, the outer side empty.
        {"AKManE[34].Kategorie", "A 30001 L8012/30001"},
        {"AKManE[95].Typ", "A -1"},
        {"AKManE[34].XXL", "A -1 L8178/-1"},
        {"AKManE[34].RiSpaMatE", "A 500 L8540/500"},
        {"AKManE[34].SpezWidANr", "A 0"},
        {"AKManE[34].IWRauh[1]", "R 0.001 g1 u3"},
        {"AKManE[34].IWRauh[2]", "R 0 g1 u3"},
        {"AKManE[34].Mantel[1].Bez", "A 100 L8511/100"},
        {"AKManE[34].Mantel[1].Dicke", "R 0.0006 g1 u3"},
        {"AKManE[34].Mantel[2].Bez", "A -1 L8511/-1"},
        {"AKManE[34].Schicht[1,1].Mat", "A 200 L8512/200"},
        {"AKManE[34].Schicht[1,1].Dicke", "R 0.0006 g1 u3"},
        {"AKManE[34].Schicht[2,1].Mat", "A -1 L8512/-1"},
        {"AKManE[34].Schicht[2,1].Dicke", "R 0 g1 u3"},
        {"AKManE[34].Schicht[1,6].Wlz", "R 0 g15 u1 s3"},
        {"AKManE[34].ZulGegenstand", "#0"},
        // Chimney sections: the standard chimney; the extension piece differs.
        {"AKManE[1].Kategorie", "A 36001 L8014/36001"},
        {"AKManE[0].XXL", "A 1090 L8178/1090"},
        {"AKManE[32].RiSpaMatE", "A 520 L8540/520"},
        {"AKManE[32].QS[2].QForm", "A 3 L200/3"},
        {"AKManE[32].QS[2].QX", "R 0.135 g1 u3"},
        {"AKManE[32].QS[2].QA", "R 0 g2 u2"},
        {"AKManE[1].Mantel[2].Bez", "A 112 L8511/112"},
        {"AKManE[1].Mantel[2].Wdw", "R 0.12 g16 u1"},
        {"AKManE[1].Schicht[1,1].Wlz", "R 15 g15 u1 s3"},
        {"AKManE[1].Schicht[2,1].Mat", "A 700 L8512/700"},
        {"AKManE[1].Schicht[2,1].Wlz", "R 0.81 g15 u1 s3"},
        {"AKManE[1].SpezWidANr", "#0 0"},
        {"AKManE[33].Kategorie", "A 30002 L8014/30002"},
        {"AKManE[33].MArt[1]", "A 2 L8500/2"},
        {"AKManE[33].Mantel[1].Bez", "A 122 L8511/122"},
        {"AKManE[33].Mantel[1].Dicke", "R 0.025 g1 u3"},
        {"AKManE[33].Mantel[1].Wdw", "R 0.22 g16 u1"},
        {"AKManE[33].Schicht[1,1].Dicke", "R 0.03 g1 u3"},
        {"AKGeoE[34].L", "R 0 g1 u1"},
        {"AKGeoE[1].L", "R 0 g1 u1 s3"},
        {"AKGeoE[0].L", "R 0 g1 u1 s3"},
        {"AKGeoE[95].Wid[9].Art", "A -1"},
        {"AKGeoE[33].AntFKW[3]", "R 0 g13 u2"},
        {"RiSpaMatB[0]", "0"},
        {"RiSpaMatB[1]", "520"},
        {"RiSpaMatB[32]", "520"},
        {"RiSpaMatB[33]", "-1"},
        {"RiSpaMatB[34]", "500"},
        {"RiSpaMatB[95]", "500"},
        {"xLRVorhB[95]", "0"},
        // Chimney fields, junctions, breeches pieces.
        {"SObfGanzFrei", "C 1"},
        {"SHausKontakt", "A 100"},
        {"SZusSchichtImFreienBekannt", "C 2"},
        {"SZusSchicht[3,6].Mat", "A -1 L8512/-1"},
        {"SZusSchicht[2,1].Wlz", "R 0 g15 u1 s3"},
        {"KnoE[1].Wid.Art", "A 46 L8636/46"},
        {"KnoE[60].Wid.Win", "R 90 g17 u1"},
        {"KnoE[60].LAVorh", "C 2"},
        {"SKno1AMTE", "A 1 L8690/1"},
        {"SFundamentE", "C 2"},
        {"SHoStE.Art", "A 69 L8682/69"},
        {"XHoStE[30].Win", "R 30 g17 u1"},
        // Installation rooms: room 1 has its own designation.
        {"LvbE[30].LvbKategorie", "A 1 L11010/1"},
        {"LvbE[1].Nutzungseinheit", "A 200 L11020/200"},
        {"LvbE[1].dPLBasis", "R 0 g14 u1 s3"},
        {"LvbE[1].xARKategorie", "#0 0"},
        {"LvbE[30].RaumE[1].RBezE", "A 1 L11040/1"},
        {"LvbE[30].RaumE[2].RBezE", "A -1 L11042/-1"},
        {"LvbE[1].RaumE[10].RBezE", "A -1 L11042/-1"},
        {"LvbE[1].RaumE[10].xRFenE", "A 2"},
        {"LvbE[1].RaumE[10].RLOeffE[2].QS.AlterXY", "A 2"},
        {"LvbE[1].RaumE[10].RLOeffE[2].QS.QX", "R 0.12247 g1 u3"},
        {"LvbE[1].RaumE[10].RLOeffE[2].QS.QA", "R 0.015 g2 u2"},
        {"LvbE[1].RaumE[1].RZusFeuE[2].VVbrLuft", "R 0 g6 u1 s3"},
        {"LvbE[1].RaumE[1].RZusAblE[1].Kategorie", "A -1 L11410/-1"},
        {"LvbE[1].RaumE[1].RKippFenE[3].KippFenVolstrom", "R 0 g6 u1"},
        {"LvbE[1].LGeblE[2].Verriegelt", "C 1"},
        {"LvbE[1].LKSubAbs[3]", "A 1 L104/1"},
        {"LvbE[1].LKanE[3,1].QS.AlterXY", "A 1"},
        {"LvbE[1].LKanE[3,1].QS.QForm", "A 1 L200/1"},
        {"LvbE[1].LKanE[2,2].QS.AlterXY", "A 2"},
        {"LvbE[1].LKanE[1,3].QS.QForm", "A 3 L200/3"},
        {"LvbE[1].LKanE[1,1].HXFak", "A -1"},
        {"LvbE[1].LKanE[2,1].HXFak", "A 1"},
        {"LvbE[1].LKanE[3,3].HXFak", "A 1"},
        {"LvbE[1].LKanE[3,3].IWMat", "A 211 L8512/211"},
        {"LvbE[1].LKanE[3,3].IWRauh", "R 0.002 g1 u3 s3"},
        {"LvbE[1].LKanE[3,3].Wid[8].Anz", "A -1"},
        {"LvbE[1].LKanE[3,3].Wid[9].Anz", "A 1 1 s129"},
        {"LvbE[1].LKanE[3,3].Wid[9].Art", "A 56"},
        {"LvbE[1].LKanE[3,3].Wid[1].Zeta", "R 0 g0 u1 s3"},
        {"LvbE[1].LKanOeffE[3,2].QS.QA", "R 0 g2 u2"},
        {"LvbE[1].LKanOeffE[3,2].L", "R 0.24 g1 u2"},
        // Soot-fire check with the numbers of its standard values.
        {"RuBE.AnstiegE", "R 10 g22 u1"},
        {"RuBE.DauerE", "R 30 g22 u1"},
        {"RuBE.DurchmesserE", "R 0.2 g1 u3"},
        {"RuBE.AnzLayerE", "A 4"},
        {"RuBE.LayerE[6].xCp[2]", "R 0 g16 u1"},
        {"RuBE.LayerE[1].xTmax1", "#0 0 g0 u0"},
        {"RuBE.TBQBetriebstemperatur", "A 400"},
        {"RuBE.TBQMitRussbrandKlasse", "C 2"},
        // Building-part check.
        {"ObTE.AKE.QS.QForm", "A 3 L200/3"},
        {"ObTE.AKE.MArt", "A 1 L8500/1"},
        {"ObTE.DaemmE.Mantel.Bez", "A -1"},
        {"ObTE.DaemmE.Schicht[6].Wlz", "R 0 g15 u1 s3"},
        {"ObTE.WandE.InnenAussen", "A 1 L16605/1"},
        {"ObTE.BasisE.alfaR", "R 8 g25 u1"},
        {"ObTE.TObf", "R 273 g12 u2"},
        // Last top-level fields.
        {"VerbstVorhanden", "C 2"},
        {"KlassNorm", "A 1"},
        {"SchoL0", "R 0 g1 u1"},
    };
    // EXPECT_EQ does not stop the loop, so one run reports each wrong default, and the appended
    // path tells which row of the table it belongs to.
    for (const TErwartet& e : erwartet)
        EXPECT_EQ(WertText(*EDaten, e.Pfad), e.Text) << e.Pfad;

    // Eta holds the undefined marker instead of a usable number, so it is tested with
    // f_Undefiniert and not through a text in the table. Its Gruppe is set all the same.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_TRUE(f_Undefiniert(EDaten->WerzE[1].Eta[i].Wert)) << i;
        EXPECT_EQ(EDaten->WerzE[1].Eta[i].Gruppe, 13);
    }
    // The expected text comes from f_SystemNrText and not from a literal, so this line checks that
    // the selection names system 1, whatever the wording of that text is.
    EXPECT_EQ(EDaten->LvbAuswahl.Text, f_SystemNrText(1));
    EXPECT_EQ(EDaten->LvbAuswahl.Nr, 1);
    // These two globals are not part of EDaten, so no path in the table can reach them. Art 'S'
    // shows that the defaults have written them, even though their text is empty.
    EXPECT_EQ(ProjektBez.Art, 'S');
    EXPECT_EQ(ProjektDatei.Art, 'S');
}

// The table of the first test reads single elements of the arrays; this test carries those values
// over to the other elements. Neither is enough alone: equal records could all be equally wrong,
// and a correct element 1 says nothing about element 17.
TEST_F(Projektvorgaben, GleicheSaetzeSindKopienDesErsten) {
    P_ProjektVorgaben();
    const TEDaten& e = *EDaten;
    // The loop starts at 1 although some lines then compare a record with itself. WerzH[1] against
    // WerzE[1] and XHoStE[1] against SHoStE are real comparisons that a start at 2 would miss.
    for (int i = 1; i <= 30; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ErsterUnterschied(e.WerzE[i], e.WerzE[1]), "");
        EXPECT_EQ(ErsterUnterschied(e.WerzH[i], e.WerzE[i]), "");
        EXPECT_EQ(ErsterUnterschied(e.WTE[i], e.WTE[1]), "");
        EXPECT_EQ(ErsterUnterschied(e.HGZE[i], e.HGZE[1]), "");
        EXPECT_EQ(ErsterUnterschied(e.RSSE[i], e.RSSE[1]), "");
        EXPECT_EQ(ErsterUnterschied(e.WAKE[i], e.WAKE[1]), "");
        EXPECT_EQ(ErsterUnterschied(e.XHoStE[i], e.SHoStE), "");
        EXPECT_EQ(ErsterUnterschied(e.LvbE[i], e.LvbE[1]), "");
    }
    // The H array must mirror the E array over the whole index range, including 33, whose record
    // differs from its neighbours.
    for (int i = 0; i <= 95; ++i)
        EXPECT_EQ(ErsterUnterschied(e.AKManH[i], e.AKManE[i]), "") << i;
    // Indices 34 to 95 are the connecting pieces, with 34 as the pattern. The chimney sections lie
    // below them at 0 to 32, and 33 is the extension piece between the two. A default that copies
    // across one of these borders shows up here or in the checks that follow.
    for (int i = 35; i <= 95; ++i) {
        EXPECT_EQ(ErsterUnterschied(e.AKManE[i], e.AKManE[34]), "") << i;
        EXPECT_EQ(ErsterUnterschied(e.AKGeoE[i], e.AKGeoE[34]), "") << i;
    }
    // A sample of the chimney range: both ends, 0 and 32, the neighbour of the pattern and one
    // from the middle. Index 0 matters because a copy loop that starts at 1 would leave it out.
    for (int i : {0, 2, 17, 32}) {
        EXPECT_EQ(ErsterUnterschied(e.AKManE[i], e.AKManE[1]), "") << i;
        EXPECT_EQ(ErsterUnterschied(e.AKGeoE[i], e.AKGeoE[1]), "") << i;
    }
    EXPECT_EQ(ErsterUnterschied(e.AKGeoE[33], e.AKGeoE[1]), "");
    // The extension piece shares the geometry of the chimney sections but not their wall. The
    // check for inequality fails if a copy of section 1 also runs over index 33.
    EXPECT_NE(ErsterUnterschied(e.AKManE[33], e.AKManE[1]), "");
    for (int k = 2; k <= 60; ++k)
        EXPECT_EQ(ErsterUnterschied(e.KnoE[k], e.KnoE[1]), "") << k;
    for (int i = 2; i <= 31; ++i)
        EXPECT_EQ(ErsterUnterschied(e.KonzepE.ASD[i], e.KonzepE.ASD[1]), "") << i;
    // Each layer s is compared with the same layer of row 1. Nothing is said about the layers
    // within one row, which may differ from each other.
    for (int z = 2; z <= 3; ++z)
        for (int s = 1; s <= 6; ++s)
            EXPECT_EQ(ErsterUnterschied(e.SZusSchicht[z][s], e.SZusSchicht[1][s]), "") << z << "," << s;
    // Rooms 2 to 10 of an installation room are equal; room 1 only has its own designation.
    for (int r = 3; r <= 10; ++r)
        EXPECT_EQ(ErsterUnterschied(e.LvbE[1].RaumE[r], e.LvbE[1].RaumE[2]), "") << r;
    // The result names the record type and the field, so a wrong designation list or number in
    // room 1 is not what this line tests, only that the first difference met lies in that field.
    EXPECT_EQ(ErsterUnterschied(e.LvbE[1].RaumE[1], e.LvbE[1].RaumE[2]), "TRaumE.RBezE");
}

TEST_F(Projektvorgaben, ModelleLaufenNachDenWertenAufDieSieBauen) {
    const TEDaten& e = *EDaten;
    modelle.beobachter = [&](const std::string& aufruf) {
        if (aufruf.rfind("StandardUmgebungsTempSetzen", 0) == 0) {
            EXPECT_EQ(modelle.aufrufe.back(), "UmgebungsTempFall");
            EXPECT_EQ(e.UmgE.TuStandard.Wert, 2);
            EXPECT_EQ(e.NL.H2oRel.Status, 131);
            EXPECT_EQ(e.UmgE.FlachDach.Art, 0) << "FlachDach comes after the standard temperatures";
        } else if (aufruf.rfind("WerzKennlinienSetzen", 0) == 0) {
            // The last point of the last curve stands for the whole table: once ya[2][2] has
            // Status 129, the curve fields are prepared and the model may fill them.
            EXPECT_EQ(e.WerzE[1].Kennlinie.ya[2][2].Status, 129);
            EXPECT_EQ(e.WerzE[1].Kategorie.Nr, 40);
            EXPECT_EQ(e.WerzE[1].OKSeiten.Art, 0) << "the firebox follows the curves";
        } else if (aufruf == "WerzAbgasWerteSperren 1") {
            // The whole string is compared because a match on the beginning would also catch
            // generators 10 to 19. At the first of the 30 calls the H copies must already be
            // complete up to their last index, so the copying comes before the locking.
            EXPECT_EQ(ErsterUnterschied(e.WerzH[30], e.WerzE[30]), "");
            EXPECT_EQ(ErsterUnterschied(e.AKManH[95], e.AKManE[95]), "");
        } else if (aufruf == "LuftfuehrungAnwenden") {
            // All 30 generators must be locked before the air supply is applied. The selection of
            // the installation room is still empty here, so it belongs to a later step.
            EXPECT_EQ(modelle.Anzahl("WerzAbgasWerteSperren"), 30);
            EXPECT_EQ(e.AKManE[95].Vorh.Wert, 2);
            EXPECT_EQ(e.LvbAuswahl.Art, 0);
        } else if (aufruf == "TBQStandardwerte") {
            // The soot-fire fields and the rooms of the last installation room are ready at this
            // point, while the building-part check has not been started.
            EXPECT_EQ(e.RuBE.TBQMitRussbrandKlasse.Art, 'C');
            EXPECT_EQ(e.ObTE.AKE.VonDINE.Art, 0);
            EXPECT_EQ(e.LvbE[30].RaumE[1].RBezE.Nr, 1);
        }
    };
    P_ProjektVorgaben();

    // Two kinds of call are taken out before the order is compared. The 30 locking calls are
    // counted one by one below; the StroemungsAnteil calls are not checked for number or place.
    std::vector<std::string> folge;
    for (const std::string& a : modelle.aufrufe)
        if (a.rfind("StroemungsAnteil", 0) != 0 && a.rfind("WerzAbgasWerteSperren", 0) != 0)
            folge.push_back(a);
    const std::vector<std::string> erwartet = {
        "UmgebungsTempFall",
        "StandardUmgebungsTempSetzen 1",
        // the derived flue-gas values of stage 2, then of stage 1
        "VerhaeltnisGerundet",
        "O2AusCO2",
        "VolumenstromAusMassenstrom",
        "VerhaeltnisGerundet",
        "O2AusCO2",
        "VolumenstromAusMassenstrom",
        "WerzKennlinienSetzen 1 0 ja",
        "LuftfuehrungAnwenden",
        "TBQStandardwerte",
    };
    // This comparison also backs the observer, whose branches assert nothing if their call never
    // comes. The expected list proves that those calls took place, and the count below does the
    // same for the locking calls.
    EXPECT_EQ(folge, erwartet);
    // One call for each number from 1 to 30. A total of 30 alone would also accept one generator
    // locked twice and another left out.
    for (int n = 1; n <= 30; ++n)
        EXPECT_EQ(std::count(modelle.aufrufe.begin(), modelle.aufrufe.end(),
                             "WerzAbgasWerteSperren " + std::to_string(n)),
                  1)
            << n;
}

TEST_F(Projektvorgaben, NichtsVomVorigenProjektBleibt) {
    P_ProjektVorgaben();
    // This must be a copy by value. EDaten is filled and reset in place below, so a kept pointer
    // would compare the record with itself and the test could not fail.
    auto neu = std::make_unique<TEDaten>(*EDaten);

    // A previous project with something in every field, own texts of selection values
    // included, and its designation and file name.
    Fuelle(*EDaten, 1);
    // A leftover Status would show as a trailing s9. The last check of this test expects "A 36001
    // L8014/36001" without it, so the defaults must replace the Status along with number and text.
    for (TAuswahl* a : {&EDaten->AKManE[1].Kategorie, &EDaten->KonzepE.xAnzE})
        a->Status = 9;
    P_SetzeS(ProjektBez, "Mueller, Hauptstrasse 1", 0);
    P_SetzeS(ProjektDatei, "Mueller", 0);
    P_ProjektVorgaben();

    // The snapshot shows that both runs agree. The fixed texts after it are needed as well, since
    // they say what the agreed values are.
    EXPECT_EQ(ErsterUnterschied(*EDaten, *neu), "");
    EXPECT_EQ(ProjektBez.Text, "");
    EXPECT_EQ(ProjektDatei.Text, "");
    // Fields that no default names are empty, not the previous project's.
    EXPECT_EQ(WertText(*EDaten, "E2B0.WerzES[1]"), "#0");
    EXPECT_EQ(WertText(*EDaten, "E2B0.KnoEN"), "0");
    EXPECT_EQ(WertText(*EDaten, "E2B.WAKES[31]"), "#0");
    EXPECT_EQ(WertText(*EDaten, "AdrE.SubAdresse[1].Id"), "#0 0");
    EXPECT_EQ(WertText(*EDaten, "AdrE.xxx"), "#0 0");
    // Not an empty field: the value 1 is a default that is written without an Art, so it has to
    // come back after the reset just as in a first project.
    EXPECT_EQ(WertText(*EDaten, "KonzepE.DueseVorh"), "#0 1");
    EXPECT_EQ(WertText(*EDaten, "KonzepE.ASD[17].Dvon"), "#0 0 g0 u0");
    EXPECT_EQ(WertText(*EDaten, "RuBE.LayerE[3].xTmax2"), "#0 0 g0 u0");
    EXPECT_EQ(WertText(*EDaten, "AKManE[40].ZulassungenX"), "#0");
    EXPECT_EQ(WertText(*EDaten, "AKManE[1].Kategorie"), "A 36001 L8014/36001");
}

// Only the list number depends on these options, the entry stays the same. Connecting piece 34 has
// entry 100 in list 8511 without them and in list 8510 with them, while chimney section 1 and the
// extension piece keep list 8511.
TEST_F(Projektvorgaben, SchalenlisteNachGruppenwertDerWandart) {
    // Class values for the connecting pieces' walls only (option entry 1), with the plant
    // standard in use for a domestic system.
    AktComData2.UseAnlagenNorm[1].Wert = 2;
    AktComData3.WdwGruppenWert[1].Wert = 2;
    AktComData3.WdwGruppenWert[2].Wert = 1;
    P_ProjektVorgaben();
    EXPECT_EQ(WertText(*EDaten, "AKManE[34].Mantel[1].Bez"), "A 100 L8510/100");
    EXPECT_EQ(WertText(*EDaten, "AKManE[1].Mantel[2].Bez"), "A 112 L8511/112");
    EXPECT_EQ(WertText(*EDaten, "AKManE[33].Mantel[1].Bez"), "A 122 L8511/122");

    // Called directly for section 5, the chimney standard takes entry 112 from list 8510, where
    // the project defaults above took it from 8511 for section 1. The call must update the E and
    // the H record together.
    P_SchornsteinStandard(1, 5);
    EXPECT_EQ(WertText(*EDaten, "AKManE[5].Mantel[2].Bez"), "A 112 L8510/112");
    EXPECT_EQ(WertText(*EDaten, "AKManH[5].Mantel[2].Bez"), "A 112 L8510/112");
}

TEST_F(Projektvorgaben, Querschnittvorgaben) {
    struct Fall {
        std::int32_t alterXY, form;
        double d, flaeche;
    };
    // The areas follow from pi/4 times d squared: 0.2 gives 0.0314159 for form 3, and 0.125 gives
    // 0.0122718 for form 1. The middle case has d = 0 and must give an area of 0 instead of an
    // undefined value.
    const Fall faelle[] = {
        {1, 3, 0.2, 0.031415926535897934}, {2, 4, 0, 0}, {1, 1, 0.125, 0.01227184630308513}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.d);
        TQuerschnittE q;
        // Two fields are filled beforehand to show both behaviours. QFormX is not among the
        // defaults and must keep number, text and Status 7. Gitter is one of them, so its value
        // changes from 2 to 1 and its Status 1 disappears.
        q.QFormX = {'A', 7, 5, "eigen"};
        q.Gitter = {'C', 1, 2};
        P_QuerschnittVorgaben(q, f.alterXY, f.form, f.d);
        EXPECT_EQ(WertText(q, "AlterXY"), "A " + std::to_string(f.alterXY));
        EXPECT_EQ(WertText(q, "QForm"), "A " + std::to_string(f.form) + " L200/" + std::to_string(f.form));
        EXPECT_EQ(WertText(q, "QX"), "R " + Zahl(f.d) + " g1 u3");
        EXPECT_EQ(WertText(q, "QY"), "R " + Zahl(f.d) + " g1 u3");
        // The area is a computed floating-point number, so it is compared with a tolerance and its
        // Gruppe and Einheit are checked separately.
        EXPECT_NEAR(q.QA.Wert, f.flaeche, 1e-15);
        EXPECT_EQ(q.QA.Gruppe, 2);
        EXPECT_EQ(q.QA.Einheit, 2);
        // These values do not depend on the form or on d, so they hold for all three cases. The
        // grid numbers belong together: with 0.01 free and 0.00095445 web, 1 - (0.01 /
        // 0.01095445)² gives the share of 0.1666665. Changing one of them means working out the
        // others again.
        const TErwartet rest[] = {
            {"EckenRadius", "R 0 g1 u2"},
            {"QSV", "R 1 g0 u1"},
            {"QZ", "A 1"},
            {"Gitter", "C 1"},
            {"GitterArt", "A 1"},
            {"GitterStegB", "R 0.00095445 g1 u3"},
            {"GitterFreiB", "R 0.01 g1 u3"},
            {"GitterAnteil", "R 0.1666665 g13 u2"},
            {"GitterWid", "R 0.6 g0 u1"},
            {"NWBez", "S"},
            {"BestellNummer", "S"},
            {"BestellNummerA", "A 0"},
            {"QFormX", "A 5 eigen s7"}, // not one of the defaults
        };
        for (const TErwartet& e : rest)
            EXPECT_EQ(WertText(q, e.Pfad), e.Text) << e.Pfad;
    }
}

} // namespace
