// A small project for the combustion-air tests: installation rooms with their appliances,
// the rooms of their networks, and the words of the text table the room texts use.
#pragma once

#include "calc/calc_state.h"
#include "common/numbers.h"
#include "common/text_table.h"
#include "components/component_services.h"
#include "components/component_state.h"
#include "model/calc_data.h"
#include "model/element_assignment.h"
#include "model/flow_paths.h"
#include "model/project_record.h"
#include "tests/model/global_state.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace airtest {

class LuftTest : public testing::Test {
  protected:
    void SetUp() override { Leeren(); }
    void TearDown() override { Leeren(); }

    static void Leeren() {
        using namespace ofenix;
        modeltest::P_GlobaleDatenLeeren();
        P_BDatenFreigeben();
        P_KomponentenZustandZuruecksetzen();
        P_RechenZustandZuruecksetzen();
        P_ComponentServicesStandard();
        for (std::string& t : *Tst)
            t.clear();
        Tst[248] = "Aufstellraum";
        Tst[2080] = "Und";
        Tst[252] = "Aufstellraum|Aufstellr\xE4ume";
        Tst[927] = "Heizraum|Heizr\xE4ume";
        Tst[1718] = "Raum|R\xE4ume";
    }

    // `anzahl` installation rooms; each has room 1 and no appliances yet.
    static void Aufstellraeume(int anzahl, int kategorie = 1) {
        using namespace ofenix;
        EDaten->E2B.WARaumEN = anzahl;
        for (int n = 1; n <= anzahl; ++n) {
            EDaten->LvbE[n].LvbKategorie.Nr = kategorie;
            for (int r = 1; r <= 10; ++r) {
                TRaumE& raum = EDaten->LvbE[n].RaumE[r];
                raum.RBezE.Nr = -1;
                raum.RVerbArtE.Nr = raum.RVerbZuE.Nr = raum.RZulArtE.Nr = raum.RAblArtE.Nr = -1;
                for (int k = 1; k <= 2; ++k) {
                    raum.RZusFeuE[k].Kategorie.Nr = -1;
                    raum.RZusFeuE[k].Anzahl.Nr = -1;
                    raum.RZusAblE[k].Kategorie.Nr = -1;
                }
            }
            Raum(n, 1, "Heizraum", 40);
        }
    }

    static ofenix::TRaumE& Raum(int n, int r, const std::string& name, double volumen) {
        ofenix::TRaumE& raum = ofenix::EDaten->LvbE[n].RaumE[r];
        raum.RBezE.Nr = r;
        raum.RBezE.Text = name;
        raum.RVolE.Wert = volumen;
        return raum;
    }

    // Room r joined to room `zu` by connection kind `art`.
    static void Verbinden(int n, int r, int zu, int art) {
        ofenix::TRaumE& raum = ofenix::EDaten->LvbE[n].RaumE[r];
        raum.RVerbZuE.Nr = zu;
        raum.RVerbArtE.Nr = art;
    }

    // Appliance `nr` (its own data record) standing in installation room n.
    static ofenix::TWerzE& Werz(int n, int nr, int kategorie, double qn) {
        using namespace ofenix;
        TE2B& e = EDaten->E2B;
        e.WerzES[nr].Text = std::string(1, f_ZahlZeichen(nr));
        if (e.WerzEN < nr) e.WerzEN = nr;
        e.WARaumES[f_RaumSatzIndex(n)].Text += f_ZahlZeichen(nr);
        TWerzE& w = EDaten->WerzE[nr];
        w.Kategorie.Nr = kategorie;
        w.QN[2].Wert = qn;
        w.xDispQN.Wert = 2;
        EDaten->LvbE[n].MitBezugsWerz.Wert = 2;
        return w;
    }

    // A further fireplace in room r.
    static ofenix::TZusFeuE& ZusFeu(int n, int r, int k, int kategorie, int anzahl, double qn) {
        ofenix::TZusFeuE& f = ofenix::EDaten->LvbE[n].RaumE[r].RZusFeuE[k];
        f.Kategorie.Nr = kategorie;
        f.Anzahl.Nr = anzahl;
        f.QN.Wert = qn;
        return f;
    }

    // An opening given by its area, without grille.
    static void Oeffnung(ofenix::TQuerschnittE& q, double flaeche) {
        q.AlterXY.Nr = 2;
        q.QForm.Nr = 3;
        q.QA.Wert = flaeche;
        q.QSV.Wert = 1;
        q.QZ.Nr = 1;
        q.Gitter.Wert = 1;
    }

    static std::string Zeichen(std::initializer_list<int> nummern) {
        std::string s;
        for (int n : nummern)
            s += ofenix::f_ZahlZeichen(n);
        return s;
    }
};

} // namespace airtest
