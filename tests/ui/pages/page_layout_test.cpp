// Texts of the shipped language file where the pages and their small windows show them:
// each must fit the room it is given, or the user reads a clipped word.
#include "tests/ui/pages/pages_fixture.h"

#include "components/system_concept.h"
#include "ui/framework/field_controls.h"
#include "ui/framework/field_lists.h"
#include "ui/pages/concept_pages.h"
#include "ui/pages/downstream_component_pages.h"
#include "ui/pages/heat_generator_pages.h"
#include "ui/pages/installation_room_page.h"
#include "ui/pages/junction_pages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ofenix::testing {
namespace {

class SeitenText : public EingabeSeitenTest {};

// The right edge of a label inside its window's client area.
int RechterRand(const vcl::TControl* c) {
    int x = c->Left() + c->Width();
    for (const vcl::TControl* p = c->Parent(); p && !dynamic_cast<const vcl::TForm*>(p); p = p->Parent())
        x += p->Left();
    return x;
}

TEST_F(SeitenText, TheSearchWindowShowsItsWholeHint) {
    P_WaermeerzeugerSeitenRegistrieren();
    Tabelle();
    Zeigen(58);
    TMV* art = FeldZu(daten0, TWertRef(&EDaten->WerzE[1].KategorieVorwahl));
    ASSERT_NE(art, nullptr);
    art->Aufklappen(true);
    TzqMultiEditSForm* suche = art->SuchForm();
    ASSERT_NE(suche, nullptr);
    suche->SuchTextSetzen("G");
    // The panel's single border and its border width of 2 take 3 pixels each side.
    const int innen = suche->ClientWidth() - 3;
    for (const vcl::TLabel* l : {suche->TitelLabel, suche->HinweisLabel}) {
        ASSERT_FALSE(l->Caption().empty());
        EXPECT_LE(RechterRand(l), innen) << l->Caption();
    }
    art->Aufklappen(false);
}

TEST_F(SeitenText, TheConceptPageShowsTheWholeAirSupplyAndRouting) {
    P_KonzeptSeitenRegistrieren();
    Tabelle();
    TKonzepE& k = EDaten->KonzepE;
    // Room-air dependent with its routings, then room-sealed with those a single appliance
    // in a shaft may have.
    const struct {
        int versorgung, fuehrung;
    } faelle[] = {{1, 11}, {1, 12}, {2, 21}, {2, 22}, {2, 23}, {2, 25}, {2, 26}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.versorgung) + "/" + std::to_string(f.fuehrung));
        k.Luftversorgung.Nr = f.versorgung;
        k.Luftfuehrung.Nr = f.fuehrung;
        Zeigen(33);
        for (TAuswahl* wert : {&k.Luftversorgung, &k.Luftfuehrung}) {
            TMV* feld = FeldZu(daten0, TWertRef(wert));
            ASSERT_NE(feld, nullptr);
            ASSERT_NE(feld->TextPanel(), nullptr);
            EXPECT_FALSE(feld->TextPanel()->Volltext.empty());
            EXPECT_EQ(feld->TextPanel()->Caption(), feld->TextPanel()->Volltext);
        }
    }
}

// The number of levels reads whole: "10 Ebenen" is the longest entry of its list.
TEST_F(SeitenText, TheConceptPageShowsTheWholeNumberOfLevels) {
    P_KonzeptSeitenRegistrieren();
    Tabelle();
    TKonzepE& k = EDaten->KonzepE;
    for (int ebenen : {1, 3, 10, 30}) {
        SCOPED_TRACE(ebenen);
        k.xAnzE.Nr = ebenen;
        Zeigen(33);
        TMV* feld = FeldZu(daten0, TWertRef(&k.xAnzE));
        ASSERT_NE(feld, nullptr);
        ASSERT_NE(feld->TextPanel(), nullptr);
        EXPECT_EQ(feld->TextPanel()->Volltext, std::to_string(ebenen) + (ebenen == 1 ? " Ebene" : " Ebenen"));
        EXPECT_EQ(feld->TextPanel()->Caption(), feld->TextPanel()->Volltext);
    }
}

// The kind of combustion-air supply on the installation-room page reads whole in English too,
// where its words are longer than the German ones ("Installation room (single ro" was shown).
TEST_F(SeitenText, TheInstallationRoomPageShowsTheWholeKindOfSupplyInEnglish) {
    P_AufstellraumSeiteRegistrieren();
    sprache = 2;
    ASSERT_TRUE(f_TextTabelleLaden());
    ASSERT_TRUE(f_KatalogLaden());
    Tabelle();
    TAuswahl& art = EDaten->LvbE[1].LvbKategorie;
    for (int kategorie : {1, 2, 3}) {
        SCOPED_TRACE(kategorie);
        art.Nr = kategorie;
        Zeigen(120);
        TMV* feld = FeldZu(daten0, TWertRef(&art));
        ASSERT_NE(feld, nullptr);
        ASSERT_NE(feld->TextPanel(), nullptr);
        EXPECT_FALSE(feld->TextPanel()->Volltext.empty());
        EXPECT_EQ(feld->TextPanel()->Volltext.find("raum"), std::string::npos) << "the English list";
        EXPECT_EQ(feld->TextPanel()->Caption(), feld->TextPanel()->Volltext);
    }
}

// The element lists of heat generators, flue dampers and entries: the record field with its
// window button ends before the record's description, on every list at the same place.
TEST_F(SeitenText, TheElementListsKeepTheRecordFieldClearOfItsDescription) {
    P_WaermeerzeugerSeitenRegistrieren();
    P_WakSeitenRegistrieren();
    P_KnotenSeitenRegistrieren();
    Tabelle();
    int links = -1;
    for (int seite : {57, 78, 94}) {
        SCOPED_TRACE(seite);
        Zeigen(seite);
        int felder = 0;
        for (TMV* feld : Felder(liste)) {
            if (feld->Feldart() != 'E' || !feld->FeldSichtbar) continue;
            ++felder;
            // The window button stands right of the field: where it ends, the field ends.
            const vcl::TControl* knopf = feld->WinKnopf();
            ASSERT_NE(knopf, nullptr);
            const int ende = knopf->Left() + knopf->Width();
            if (links < 0) links = knopf->Left();
            EXPECT_EQ(knopf->Left(), links);
            for (int i = 1; i <= liste->Texte.Benutzt; ++i) {
                const auto* t = liste->Texte[i];
                if (!t->Visible() || t->Caption().empty()) continue;
                if (t->Top() + t->Height() <= knopf->Top() || t->Top() >= knopf->Top() + knopf->Height()) continue;
                if (t->Left() < knopf->Left()) continue; // the caption left of the field
                EXPECT_GE(t->Left(), ende) << t->Caption();
            }
        }
        EXPECT_GT(felder, 0);
    }
}

} // namespace
} // namespace ofenix::testing
