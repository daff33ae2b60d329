#include "ui/pages/assignment_page.h"
#include "ui/pages/chimney_derivation.h"

#include "calc/calc_state.h"
#include "common/flag_words.h"
#include "common/numbers.h"
#include "components/classification_input.h"
#include "components/component_services.h"
#include "components/load_stages.h"
#include "components/outlet_and_fan.h"
#include "components/section_lengths.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "common/program_state.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/list_fields.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_field.h"
#include "ui/pages/section_inputs.h"

#include <array>
#include <string>

namespace ofenix {

namespace {

int Code(int abschnitt) {
    return EDaten->RiSpaMatB.InRange(abschnitt) ? EDaten->RiSpaMatB[abschnitt] : 500;
}

TAKGeoE* Geometrie() {
    return EDaten->AKGeoE.InRange(AktAbs) && f_AKArt2(AktAbs) == 2 ? &EDaten->AKGeoE[AktAbs] : nullptr;
}

// The parts before and after the secondary-air device follow height and length as the rule
// left them. After the length the split must not lower a height the program set, which a
// split by "L" would do; after the height, "H" only repeats what the rule did.
void TeileAbgleichen(bool hoehe) {
    P_HoehenLaengenAufteilen(AktAbs, hoehe ? "H" : "LV");
}

} // namespace

void P_FlussartNachObenAngleichen() {
    const int n = f_AnzahlSchoAbschnitte();
    if (n < 2) return;
    for (int a = 2; a <= n && a <= 33; ++a) {
        const int p = EDaten->RiSpaMatB[a - 1];
        const int c = EDaten->RiSpaMatB[a];
        if (p != 530 && (p == 520 || c == 530)) EDaten->RiSpaMatB[a] = p;
    }
}

void P_SchornsteinDatenAbleiten() {
    TE2B& z = EDaten->E2B;
    if (EDaten->KonzepE.Luftfuehrung.Nr == 26) EDaten->RiSpaMatB[1] = 530;
    P_FlussartNachObenAngleichen();

    // Each construction record ends up with sections of one flow arrangement; a pass that
    // changes a record starts the scan again, as the tidy may renumber the records. Every
    // split makes one more record, so 33 passes suffice.
    for (int runde = 0; runde <= 33; ++runde) {
        bool geaendert = false;
        for (int i = 1; i <= z.SManEN && i <= 33 && !geaendert; ++i) {
            const std::string elemente = z.SManES[i].Text;
            if (elemente.empty()) continue;
            std::array<std::string, 3> teile;
            for (const char c : elemente) {
                const int code = Code(f_ZeichenZahl(c));
                teile[code == 520 ? 0 : code == 530 ? 1 : 2] += c;
            }
            // The record keeps the first arrangement; the tidy gathers the other sections
            // into a new record with a copy of its data.
            for (const std::string& teil : teile) {
                if (teil.empty()) continue;
                if (teil != elemente) {
                    z.SManES[i].Text = teil;
                    P_E2BZuordnungAufraeumen(96, i);
                    geaendert = true;
                }
                break;
            }
        }
        if (!geaendert) break;
    }
    for (int i = 1; i <= z.SManEN && i <= 33; ++i) {
        const std::string& elemente = z.SManES[i].Text;
        if (!elemente.empty()) EDaten->AKManE[i].RiSpaMatE.Nr = Code(f_ZeichenZahl(elemente.front()));
    }
}

void P_SchornsteinZuordnungUebertragen() {
    const TE2B& z = EDaten->E2B;
    for (int i = 1; i <= z.SManEN && i <= 33; ++i)
        for (const char c : z.SManES[i].Text) {
            const int abschnitt = f_ZeichenZahl(c);
            if (EDaten->RiSpaMatB.InRange(abschnitt)) EDaten->RiSpaMatB[abschnitt] = EDaten->AKManE[i].RiSpaMatE.Nr;
        }
    P_SchornsteinDatenAbleiten();
}

void P_SchornsteinAktualisieren() {
    P_SchornsteinZuordnungUebertragen();
    P_ErgebnisVerwerfen();
}

void P_SchornsteinGeometrieAktualisieren() {
    TAKGeoE* g = Geometrie();
    if (!g) return;
    P_RealFeldSkaliert(g->H, g->HX, g->HXFak);
    if (f_FlagsGesetzt(g->L.Status, 1))
        g->L.Wert = f_AbsLaenge(AktAbs);
    else if (f_Groesser(g->HX.Wert, g->L.Wert))
        g->L.Wert = g->HX.Wert;
    TeileAbgleichen(true);
    f_KlassBauhoeheUebernehmen(true);
    P_ErgebnisVerwerfen();
}

void P_SchornsteinLaengeGeaendert() {
    TAKGeoE* g = Geometrie();
    if (!g) return;
    if (f_Groesser(g->HX.Wert, g->L.Wert) && !f_FlagsGesetzt(g->H.Status, 1)) {
        g->HX.Wert = g->L.Wert;
        P_RealFeldSkaliert(g->H, g->HX, g->HXFak);
    }
    TeileAbgleichen(false);
    P_ErgebnisVerwerfen();
    f_KlassBauhoeheUebernehmen(true);
}

void P_MuendungArtPruefen(int Hersteller) {
    TWidE& w = EDaten->KonzepE.MuendWid;
    const std::int32_t liste = f_HerstellerTextBasis(Hersteller);
    std::string text;
    bool andere = false, loeschen = false;
    P_AuswahlTextSuchen(w.Art, std::span<const std::int32_t>(&liste, 1), text, andere, loeschen, "");
    if (text == w.Art.Text) return;
    w.Art.Nr = 90;
    w.Win.Wert = 0;
    w.Zeta.Wert = 0;
}

// ---- change reactions -----------------------------------------------------------------------

void P_SchornsteinZuordnungGeaendert() {
    if (!f_E2BZuordnungBestaetigt(96)) return;
    P_E2BZuordnungAufraeumen(96, f_AktuellerE2BSatz());
    P_SchornsteinZuordnungUebertragen();
    P_ErgebnisVerwerfen();
}

void P_SchornsteinGeoZuordnungGeaendert() {
    if (!f_E2BZuordnungBestaetigt(105)) return;
    P_E2BZuordnungAufraeumen(105, f_AktuellerE2BSatz());
    P_ErgebnisVerwerfen();
}

void P_SchornsteinBauartGeaendert() {
    P_AbschnittBauartGeaendert(AktAbs);
    P_ErgebnisVerwerfen();
}

void P_SchornsteinHerstellerGeaendert() {
    P_AbschnittHerstellerGeaendert(AktAbs);
    if (EDaten->AKManE.InRange(AktAbs)) P_MuendungArtPruefen(EDaten->AKManE[AktAbs].Hersteller.Nr);
    P_ErgebnisVerwerfen();
}

void P_SchornsteinProduktGeaendert() {
    P_AbschnittProduktGeaendert(AktAbs);
    if (EDaten->AKManE.InRange(AktAbs)) P_MuendungArtPruefen(EDaten->AKManE[AktAbs].Hersteller.Nr);
    P_ErgebnisVerwerfen();
}

void P_SchornsteinQuerschnittGeaendert() {
    P_AbschnittUebernehmen(AktAbs, 0);
    P_ErgebnisVerwerfen();
}

void P_SchornsteinFormstueckGeaendert() {
    P_FormstueckAnzahlAufteilen(AktAbs, "W");
    P_ErgebnisVerwerfen();
}

void P_SchornsteinTypUebernehmen(int abs, int element, std::int32_t code) {
    // Without windows (the automatic modes) there is no type field to choose in.
    if (!EDaten->AKManE.InRange(abs) || AutomatikLaeuft || !f_SeitenForm(97)) return;
    TWertRef typ = &EDaten->AKManE[abs].Typ;
    const int vorher = f_AktuelleSeite();
    // The construction page of another section holds no field bound to this type.
    const bool wechseln = vorher != 97 || !f_FeldZuDaten(typ);
    // A page being built cannot be left; the input check chooses the type later.
    if (wechseln && f_SeitenAufbauLaeuft()) return;
    if (wechseln) {
        OhneHistorie = true;
        P_ZeigeSeite(97, false, true, nullptr, 0, element, -1, -1);
        OhneHistorie = false;
    }
    // The field's hooks take the catalogue data over; a code the catalogue does not list
    // is not in the list and leaves the section unchosen.
    if (f_AktuelleSeite() == 97) f_AuswahlWertSetzen(typ, 97, false, code);
    ComponentServices().ProduktGeaendertZuruecksetzen();
    if (wechseln && vorher > 0) {
        OhneHistorie = true;
        P_ZeigeSeite(vorher, false, true, nullptr, 0, -1, -1, -1);
        OhneHistorie = false;
    }
}

void P_SchornsteinAbleitungInstallieren() {
    TComponentServices& s = ComponentServices();
    s.SchornsteinDatenAbleiten = P_SchornsteinDatenAbleiten;
    s.SchornsteinAktualisieren = P_SchornsteinAktualisieren;
    s.SchornsteinGeometrieAktualisieren = [](int abs) {
        AktAbs = abs;
        P_SchornsteinGeometrieAktualisieren();
    };
    s.AbschnittBauartGeaendert = P_AbschnittBauartGeaendert;
    s.AbschnittProduktGeaendert = P_AbschnittProduktGeaendert;
    s.TypUebernehmen = P_SchornsteinTypUebernehmen;
}

} // namespace ofenix
