// Fixture of the installation-room page tests: the pages 120, 121, 122 and 129 (and the
// heat-generator pages they lead to) registered on a new project, the room table's display
// state at its start values, and typing a number or ticking a box in a field that has the
// focus first. The component models answer the room texts' questions as in the program.
#pragma once

#include "common/common_services.h"
#include "components/air_openings.h"
#include "components/combustion_air.h"
#include "model/model_services.h"
#include "tests/ui/pages/pages_fixture.h"
#include "ui/pages/heat_generator_pages.h"
#include "ui/pages/installation_room_page.h"
#include "ui/pages/room_detail_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ofenix::testing {

class RaumSeitenTest : public EingabeSeitenTest {
  protected:
    void SetUp() override {
        EingabeSeitenTest::SetUp();
        P_WaermeerzeugerSeitenRegistrieren();
        P_AufstellraumSeiteRegistrieren();
        P_RaumSeitenRegistrieren();
        Tabelle();
        // What the program installs at start-up for the room texts.
        TModelServices& c = ModelServices();
        c.LvbKategorie2 = f_LvbKategorie2;
        c.KippFensterVolumenstrom = f_KippFensterVolumenstrom;
        c.OeffnungAusKippfenster = f_OeffnungAusKippfenster;
        RaumArtListe = 0;
        LvbAnzeige = 1;
    }

    void TearDown() override {
        RaumArtListe = 0;
        LvbAnzeige = 1;
        EingabeSeitenTest::TearDown();
    }

    static TLvbE& Lvb(int l = 1) { return EDaten->LvbE[l]; }
    static TRaumE& Raum(int r, int l = 1) { return EDaten->LvbE[l].RaumE[r]; }

    // The used fields of the window that open that page, in placing order.
    static std::vector<TMV*> Zeilen(const TzqForm* form, int seite) {
        std::vector<TMV*> felder;
        for (TMV* feld : Felder(form))
            if (feld->Seite == seite) felder.push_back(feld);
        return felder;
    }

    // The window shows a text label with exactly that caption.
    static bool HatText(const TzqForm* form, const std::string& text) {
        for (int i = 1; i <= form->Texte.Benutzt; ++i)
            if (form->Texte[i]->Caption() == text) return true;
        return false;
    }

    // Types the text into the field and leaves it.
    static bool Eingeben(TzqForm* form, const TWertRef& daten, const std::string& text) {
        TMV* feld = FeldZu(form, daten);
        if (!feld || !feld->Edit()) return false;
        feld->Betreten();
        feld->Edit()->SetText(text);
        P_FeldUebernehmen(true);
        return true;
    }

    static bool Ankreuzen(TzqForm* form, const TWertRef& daten, bool an) {
        TMV* feld = FeldZu(form, daten);
        if (!feld || !feld->CheckBox()) return false;
        feld->Betreten();
        feld->CheckBox()->SetChecked(an);
        return true;
    }

    // A room-air network: rooms 2 to 4 exist beside the installation room.
    static void Raumluftverbund() {
        Lvb().LvbKategorie.Nr = 3;
        Raum(2).RBezE.Nr = 2;
        Raum(3).RBezE.Nr = 3;
        Raum(4).RBezE.Nr = 5;
    }
};

} // namespace ofenix::testing
