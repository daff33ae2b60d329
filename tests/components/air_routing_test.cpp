/*
 * Checks how the air supply and routing chosen in the concept carry over to the flue sections,
 * their cross-section records and the fitting at junction 1. A test usually describes a plant with
 * Anlage, adjusts single fields, calls one function of the module and reads the global state back.
 * Sections share one numbering: 1 to 32 are the chimney, 33 is the extension, and connecting piece
 * v is section v + 33. Callbacks installed in SetUp record which sections were reported as changed
 * and how often results were discarded.
 */
#include "components/air_routing.h"

#include "komponenten_test.h"
#include "model/element_numbering.h"

using namespace ofenix;
using namespace komponententest;

namespace {

class Luftfuehrung : public KomponentenTest {
  protected:
    void SetUp() override {
        KomponentenTest::SetUp();
        // The callbacks are installed after the base's SetUp so that nothing it does to the
        // services can replace them. They capture this fixture and are valid only as long as it
        // lives.
        ComponentServices().AbschnittBauartGeaendert = [this](int abs) { bauartGeaendert.push_back(abs); };
        ShellServices().AlleErgebnisseVerwerfen = [this] { ++verworfen; };
    }

    // Describes a plant with one code per level, so {201, 201} gives two levels. The last digit of
    // a code is the number of appliances: 103 stands for three at their own junctions, 201 for a
    // single one. VerbstVorhanden becomes 2 and VerbSubAbs 1 for the given levels, so a test that
    // needs other values must set them after this call.
    static void Anlage(int versorgung, int fuehrung, std::initializer_list<int> codes) {
        TKonzepE& k = EDaten->KonzepE;
        k.Luftversorgung.Nr = versorgung;
        k.Luftfuehrung.Nr = fuehrung;
        int i = 0;
        for (int c : codes) {
            // Levels count from 1, hence the increment before use; the next line relies on the
            // same index.
            k.AnzWiE[++i].Nr = c;
            k.VerbSubAbs[i].Nr = 1;
        }
        k.xAnzE.Nr = i;
        k.SchoSubAbs.Nr = 1;
        EDaten->VerbstVorhanden.Wert = 2;
    }

    std::vector<int> bauartGeaendert;
    int verworfen = 0;
};

TEST_F(Luftfuehrung, AnlagenCodeFiltertDieLuftfuehrungen) {
    struct Fall {
        int versorgung, fuehrung;
        std::initializer_list<int> ebenen;
        int verbst;
        const char* code;
    };
    // The code starts with the supply number, then E for one level or M for two. A suffix follows
    // in some cases: S for 103, K for 203, and V where VerbstVorhanden is 1.
    const Fall faelle[] = {
        {1, 12, {201}, 2, "1E"},  {2, 22, {201, 201}, 2, "2M"}, {2, 25, {201}, 2, "2E"},
        {2, 26, {103}, 2, "2ES"}, {2, 21, {203}, 2, "2EK"},     {2, 21, {201}, 1, "2EV"},
        {1, 11, {201}, 1, "1EV"},
    };
    for (const Fall& f : faelle) {
        Anlage(f.versorgung, f.fuehrung, f.ebenen);
        // Has to follow Anlage, which sets this to 2.
        EDaten->VerbstVorhanden.Wert = f.verbst;
        std::string code;
        P_AnlagenCodeBilden(EDaten->KonzepE.Luftfuehrung, code);
        EXPECT_EQ(code, f.code) << f.code;
        // An allowed routing stays.
        EXPECT_EQ(EDaten->KonzepE.Luftfuehrung.Nr, f.fuehrung) << f.code;
    }
    // Without a connecting piece the single appliance's level becomes a cascade level.
    Anlage(2, 21, {101});
    EDaten->VerbstVorhanden.Wert = 1;
    std::string code;
    P_AnlagenCodeBilden(EDaten->KonzepE.Luftfuehrung, code);
    // The level was entered as 101; building the code rewrites the concept itself.
    EXPECT_EQ(EDaten->KonzepE.AnzWiE[1].Nr, 201);
}

TEST_F(Luftfuehrung, Luftfuehrung21GibtAllenAbschnittenEinenLuftraum) {
    Anlage(2, 21, {201});
    P_LuftfuehrungAnwenden();
    const TEDaten& d = *EDaten;
    for (int i = 1; i <= 32; ++i) {
        EXPECT_EQ(d.xLRVorhB[i], 1) << i;
        EXPECT_EQ(d.RiSpaMatB[i], 530) << i;
    }
    // Section 33 lies between the chimney and the connecting pieces and is left out of the
    // routing, which is why the check is split into two loops.
    EXPECT_EQ(d.xLRVorhB[33], 0);
    EXPECT_EQ(d.RiSpaMatB[33], -1);
    for (int i = 34; i <= 95; ++i) {
        EXPECT_EQ(d.xLRVorhB[i], 1) << i;
        EXPECT_EQ(d.RiSpaMatB[i], 530) << i;
    }

    // Routing 22 keeps the air spaces of the chimney with the standard gap material.
    EDaten->KonzepE.Luftfuehrung.Nr = 22;
    // Runs on the result of routing 21, so the chimney's 530 must be replaced by 520.
    P_LuftfuehrungAnwenden();
    for (int i = 1; i <= 32; ++i) {
        EXPECT_EQ(d.xLRVorhB[i], 1) << i;
        EXPECT_EQ(d.RiSpaMatB[i], 520) << i;
    }
    EXPECT_EQ(d.SKno1AMTE.Nr, 1);
}

TEST_F(Luftfuehrung, Luftfuehrung26NurAmErstenSchornsteinabschnitt) {
    Anlage(2, 26, {201});
    // Section 2 starts with values that differ from what section 1 receives, so a routing applied
    // too far up would show.
    EDaten->xLRVorhB[2] = 0;
    EDaten->RiSpaMatB[2] = 520;
    P_LuftfuehrungAnwenden();
    EXPECT_EQ(EDaten->xLRVorhB[1], 1);
    EXPECT_EQ(EDaten->RiSpaMatB[1], 530);
    EXPECT_EQ(EDaten->xLRVorhB[2], 0);
    EXPECT_EQ(EDaten->RiSpaMatB[2], 520);
}

TEST_F(Luftfuehrung, Luftfuehrung24LeitetDieLuftUeberDieTeilabschnitteAmSchornstein) {
    // Three appliances at their own junctions behind two sub-sections: appliance pieces
    // 1..3, collecting sections 4..7 with 7 and 6 at the chimney.
    Anlage(2, 24, {103});
    EDaten->KonzepE.VerbSubAbs[1].Nr = 2;
    // The expected materials below fit only a line of exactly seven pieces, so any other count
    // ends the test here.
    ASSERT_EQ(f_AnzahlVerbindungsstuecke(-1), 7);
    P_LuftfuehrungAnwenden();
    // Appliance pieces 1 to 3 get 530, the collecting sections 4 and 5 get 520, and 6 and 7 at the
    // chimney get 500. The last two still have an air space, so 500 alone does not mean that there
    // is none.
    const int erwartet[] = {530, 530, 530, 520, 520, 500, 500};
    for (int v = 1; v <= 7; ++v) {
        EXPECT_EQ(EDaten->xLRVorhB[v + 33], 1) << v;
        EXPECT_EQ(EDaten->RiSpaMatB[v + 33], erwartet[v - 1]) << v;
    }

    EDaten->KonzepE.Luftfuehrung.Nr = 11;
    P_LuftfuehrungAnwenden();
    for (int v = 1; v <= 7; ++v) {
        EXPECT_EQ(EDaten->xLRVorhB[v + 33], 0) << v;
        EXPECT_EQ(EDaten->RiSpaMatB[v + 33], 500) << v;
    }
}

TEST_F(Luftfuehrung, AussenquerschnitteFolgenDemLuftraum) {
    Anlage(2, 21, {201});
    TE2B& e = EDaten->E2B;
    P_Saetze(e.VManES, e.VManEN, {{1}});
    P_Saetze(e.SManES, e.SManEN, {{1}, {2}});
    // Connecting piece 1 is section 34, so its category stands at index 34, apart from those of
    // chimney sections 1 and 2.
    EDaten->AKManE[34].Kategorie.Nr = 30001; // connecting piece without outer pipe
    EDaten->AKManE[1].Kategorie.Nr = 30002;  // chimney sections without shaft
    EDaten->AKManE[2].Kategorie.Nr = 36000;  // ... and without inner pipe
    P_LuftfuehrungAnwenden();
    EXPECT_EQ(EDaten->AKManE[34].Kategorie.Nr, 31001);
    EXPECT_EQ(EDaten->AKManE[1].Kategorie.Nr, 36002);
    EXPECT_EQ(EDaten->AKManE[2].Kategorie.Nr, 36001);
    EXPECT_EQ(EDaten->AKManE[1].RiSpaMatE.Nr, 530);
    // The order counts as well: the connecting piece is reported before the chimney sections, and
    // each changed section once.
    EXPECT_EQ(bauartGeaendert, (std::vector<int>{34, 1, 2}));

    // Routing 23 takes the outer pipe off the connecting pieces again; the chimney records
    // are left, as they have their categories.
    bauartGeaendert.clear();
    EDaten->KonzepE.Luftfuehrung.Nr = 23;
    P_LuftfuehrungAnwenden();
    EXPECT_EQ(EDaten->AKManE[34].Kategorie.Nr, 30001);
    EXPECT_EQ(bauartGeaendert, std::vector<int>{34});
}

TEST_F(Luftfuehrung, StandardRingspaltMaterial) {
    Anlage(2, 22, {201});
    EXPECT_EQ(f_RingspaltMatStandard(1), 520);
    // 33 and 34 are the two sides of the boundary: the extension takes the chimney's material, the
    // first connecting piece its own.
    EXPECT_EQ(f_RingspaltMatStandard(33), 520);
    EXPECT_EQ(f_RingspaltMatStandard(34), 530);
    EXPECT_EQ(f_RingspaltMatStandard(95), 530);
    EDaten->KonzepE.Luftfuehrung.Nr = 21;
    EXPECT_EQ(f_RingspaltMatStandard(1), 530);
}

// A value of 2 switches the extension on and 1 switches it off. Its records sit at the fixed index
// 33, outside the counted range, so the count can stay 0 while they are filled.
TEST_F(Luftfuehrung, VerlaengerungHatEigeneSaetze) {
    EDaten->KonzepE.Verlaengerung.Wert = 2;
    P_VerlaengerungZuordnen(33);
    EXPECT_EQ(EDaten->E2B.SManES[33].Text, E({33}));
    EXPECT_EQ(EDaten->E2B.SGeoES[33].Text, E({33}));
    EXPECT_EQ(KonzeptGeaendert, 1);
    EXPECT_EQ(EDaten->E2B.SManEN, 0); // the counts stay

    EDaten->KonzepE.Verlaengerung.Wert = 1;
    P_VerlaengerungZuordnen(33);
    EXPECT_EQ(EDaten->E2B.SManES[33].Text, "");
    EXPECT_EQ(EDaten->E2B.SGeoES[33].Text, "");
}

TEST_F(Luftfuehrung, HausOderIndustrieanlage) {
    Anlage(1, 11, {201});
    TKonzepE& k = EDaten->KonzepE;
    k.HausIndustrie.Nr = 1;
    k.LageVerlauf.Nr = 3;
    P_HausIndustrieGewaehlt();
    EXPECT_EQ(EDaten->UmgE.FlachDach.Wert, 1);
    EXPECT_EQ(k.LageVerlauf.Nr, 1);
    EXPECT_EQ(f_LageVerlaufFilter(), "H");

    k.HausIndustrie.Nr = 2;
    // The domestic case has replaced the 3 by 1, so it is entered again to show that an industrial
    // plant keeps it.
    k.LageVerlauf.Nr = 3;
    P_HausIndustrieGewaehlt();
    EXPECT_EQ(EDaten->UmgE.FlachDach.Wert, 2);
    EXPECT_EQ(k.LageVerlauf.Nr, 3);
    EXPECT_EQ(f_LageVerlaufFilter(), "I");
    // Counted since the start of the test: one discard for each of the two calls.
    EXPECT_EQ(verworfen, 2);
    EXPECT_EQ(KonzeptGeaendert, 1);

    // Edition 90 builds domestic systems only.
    Kundenversion(90);
    // HausIndustrie is still 2 from the case before, so the edition overrides the industrial
    // choice and brings FlachDach and LageVerlauf back to 1.
    P_HausIndustrieGewaehlt();
    EXPECT_EQ(EDaten->UmgE.FlachDach.Wert, 1);
    EXPECT_EQ(k.LageVerlauf.Nr, 1);
}

TEST_F(Luftfuehrung, KnotenArtSchalterUndVerbindungsstueck) {
    // Two appliances: the switch shows 1 and is locked, the connecting piece is required.
    Anlage(2, 21, {202});
    // Starts at 2 so that the 1 expected below must come from the call.
    KnotenArtSchalter.Wert = 2;
    P_VerbindungsstueckSperren();
    EXPECT_EQ(KnotenArtSchalter.Wert, 1);
    EXPECT_EQ(KnotenArtSchalter.Status, 129);
    EXPECT_EQ(EDaten->VerbstVorhanden.Wert, 2);
    EXPECT_EQ(EDaten->VerbstVorhanden.Status, 129);

    // One appliance: the connecting piece is free unless the switch asks for a 5x fitting.
    Anlage(2, 21, {201});
    EDaten->VerbstVorhanden.Wert = 1;
    // Starts out locked with status 129, so the 0 expected next proves that the lock is released.
    KnotenArtSchalter = {'C', 129, 1};
    P_VerbindungsstueckSperren();
    EXPECT_EQ(KnotenArtSchalter.Status, 0);
    EXPECT_EQ(EDaten->VerbstVorhanden.Wert, 1);
    EXPECT_EQ(EDaten->VerbstVorhanden.Status, 0);
    KnotenArtSchalter.Wert = 2;
    P_VerbindungsstueckSperren();
    EXPECT_EQ(EDaten->VerbstVorhanden.Wert, 2);
    EXPECT_EQ(EDaten->VerbstVorhanden.Status, 129);
}

// P_KnotenArtAnwenden carries the switch over to the fitting kind, and P_KnotenArtUmschalten goes
// the other way. Switch 2 belongs to the 5x kinds and 1 to the 4x kinds: 46 becomes 56 under
// switch 2, while 53 becomes 46 under switch 1, or 47 in edition 90.
TEST_F(Luftfuehrung, KnotenArtFolgtDemSchalterUndUmgekehrt) {
    Anlage(2, 21, {201});
    TE2B& e = EDaten->E2B;
    P_Saetze(e.KnoES, e.KnoEN, {{1}});
    // A reference into the record, so each assignment to it sets up the next case and each check
    // sees what the call wrote.
    std::int32_t& art = EDaten->KnoE[1].Wid.Art.Nr;

    art = 46;
    KnotenArtSchalter.Wert = 2;
    P_KnotenArtAnwenden();
    EXPECT_EQ(art, 56);

    art = 53;
    KnotenArtSchalter.Wert = 1;
    P_KnotenArtAnwenden();
    EXPECT_EQ(art, 46);
    Kundenversion(90);
    art = 53;
    P_KnotenArtAnwenden();
    EXPECT_EQ(art, 47);

    art = 55;
    KnotenArtSchalter.Wert = 1;
    P_KnotenArtUmschalten();
    EXPECT_EQ(KnotenArtSchalter.Wert, 2);
    art = 46;
    P_KnotenArtUmschalten();
    EXPECT_EQ(KnotenArtSchalter.Wert, 1);

    // Without a record of junction 1 the fitting kind is left alone.
    e.KnoES[1].Text.clear();
    e.KnoEN = 0;
    KnotenArtSchalter.Wert = 2;
    art = 46;
    P_KnotenArtGeaendert();
    EXPECT_EQ(art, 46);
    // The results are discarded even though the fitting kind stays. The counter covers the whole
    // test, so the calls further up must not add to it.
    EXPECT_EQ(verworfen, 1);
}

} // namespace
