#include "components/input_page_rules.h"

#include "components/component_services.h"
#include "components/section_lengths.h"
#include "flue_section_fixture.h"
#include "model/element_numbering.h"

#include <string>

using namespace ofenix;

namespace {

class Schalldaempfer : public flue::FlueTest {};

// The silencer at the outlet belongs to the top chimney section (the extension piece when
// there is one); which element of an element string carries silencer 1.
TEST_F(Schalldaempfer, SchalldaempferImSchornstein) {
    flue::Anlage(1, 3);
    TKonzepE& k = EDaten->KonzepE;
    k.ASDVorh.Wert = 2;
    k.ASDAnzahl.Nr = 1;
    k.ASD[1].EinbauOrt.Nr = 2;
    EXPECT_TRUE(f_MsdImSchornstein(1));
    EXPECT_EQ(f_AsdNummerFuerElement(3), 1);
    EXPECT_EQ(f_AsdNummerFuerElement(2), -1);
    EXPECT_EQ(f_AsdNummerFuerElement(33), -1);
    k.Verlaengerung.Wert = 2;
    EXPECT_EQ(f_AsdNummerFuerElement(33), 1);
    EXPECT_EQ(f_AsdNummerFuerElement(3), -1);
    k.Verlaengerung.Wert = 1;

    struct Fall {
        int ort, absNr, art;
        std::string elemente;
        int erwartet;
    };
    const Fall faelle[] = {
        {2, 0, 2, flue::E({1, 3}), 3},  // in the chimney: the top section's code
        {2, 0, 2, flue::E({1, 2}), -1}, // not among the elements
        {2, 0, 1, flue::E({3}), -1},    // asked as a connecting piece
        {1, 2, 1, flue::E({2, 4}), 2},  // in connecting piece 2
        {1, 2, 2, flue::E({2}), -1},
        {1, 2, 1, flue::E({1}), -1},
        {1, 2, 3, flue::E({2}), -1}, // any other kind
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.elemente + " " + std::to_string(f.art));
        k.ASD[1].EinbauOrt.Nr = f.ort;
        k.ASD[1].EinbauAbsNr.Nr = f.absNr;
        EXPECT_EQ(f_AsdElementInText(f.art, f.elemente), f.erwartet);
    }
    k.ASDVorh.Wert = 1;
    EXPECT_EQ(f_AsdElementInText(1, flue::E({2})), -1);
}

// A silencer in a connecting piece that no longer exists is switched off and placed at the
// chimney's top section; one in an existing connecting piece stays.
TEST_F(Schalldaempfer, SchalldaempferZuruecksetzen) {
    flue::Anlage(2);
    TKonzepE& k = EDaten->KonzepE;
    k.ASDVorh.Wert = 2;
    k.ASDAnzahl.Nr = 1;
    k.ASD[1].EinbauOrt.Nr = 1;
    k.ASD[1].EinbauAbsNr.Nr = 1;
    ASSERT_TRUE(f_MitVerbindungsstueck());
    ASSERT_GE(f_AnzahlVerbindungsstuecke(-1), 1);
    P_AsdPruefenUndZuruecksetzen();
    EXPECT_EQ(k.ASDVorh.Wert, 2);
    EXPECT_EQ(k.ASD[1].EinbauAbsNr.Nr, 1);

    k.ASD[1].EinbauAbsNr.Nr = f_AnzahlVerbindungsstuecke(-1) + 1;
    ComponentServices().AsdPruefenUndZuruecksetzen();
    EXPECT_EQ(k.ASDVorh.Wert, 1);
    EXPECT_EQ(k.ASDAnzahl.Nr, -1);
    EXPECT_EQ(k.ASD[1].EinbauOrt.Nr, 1);
    EXPECT_EQ(k.ASD[1].EinbauAbsNr.Nr, f_SchornsteinAbsBis());
    EXPECT_EQ(f_AsdNummerFuerElement(f_AKIndexVerb(1)), -1);
}

} // namespace
