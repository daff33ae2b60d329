#include "ui/pages/section_inputs.h"

#include "calc/calc_state.h"
#include "common/common_services.h"
#include "common/digit_helpers.h"
#include "common/flag_words.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/text_preparation.h"
#include "common/text_table.h"
#include "components/air_routing.h"
#include "components/cross_sections.h"
#include "components/fitting_resistance.h"
#include "components/heat_generator_predicates.h"
#include "components/operating_modes.h"
#include "components/section_lengths.h"
#include "components/thermal_resistance.h"
#include "components/wall_materials.h"
#include "model/component_descriptions.h"
#include "model/component_rules.h"
#include "model/cross_section_geometry.h"
#include "model/cross_section_records.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/value_list_numbers.h"
#include "platform/rtl/strings.h"
#include "ui/data/list_values.h"
#include "ui/data/selection_lists.h"
#include "ui/data/text_keys.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/list_fields.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/value_field.h"
#include "ui/pages/page_services.h"
#include "ui/pages/picture_panels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace ofenix {

namespace {

constexpr std::int32_t Groesste = std::numeric_limits<std::int32_t>::max();

TAKManE* Bauart(int Abs) {
    return EDaten->AKManE.InRange(Abs) ? &EDaten->AKManE[Abs] : nullptr;
}

// ---- the value rule of the take-over --------------------------------------------------------

void UebernahmeFreigeben(std::int32_t& zustand) {
    P_FlagsLoeschen(zustand, 4 | 8 | 16);
    if (!f_FlagsGesetzt(zustand, 2)) P_FlagsLoeschen(zustand, 1);
}

template <typename T> void WertKopieren(T& e, const T& h, bool textAuch) {
    if constexpr (std::is_same_v<T, TAuswahl>) {
        e.Nr = h.Nr;
        if (textAuch) e.Text = h.Text;
    } else if constexpr (std::is_same_v<T, TRealWert> || std::is_same_v<T, TCheckWert>) {
        e.Wert = h.Wert;
    } else {
        e.Text = h.Text;
    }
}

// Mode 0 consumes the catalogue's instruction; any other mode copies only a value that
// follows the catalogue.
template <typename T> void Uebernehmen(T& e, T& h, int modus, bool mitZustand = true) {
    if (modus == 0) {
        if (f_FlagsGesetzt(h.Status, 512)) {
            UebernahmeFreigeben(e.Status);
        } else if (f_FlagsGesetzt(h.Status, 1)) {
            WertKopieren(e, h, true);
            if (mitZustand) e.Status = h.Status;
        }
        h.Status = 0;
    } else if (f_FlagsGesetzt(e.Status, 1 | 4)) {
        WertKopieren(e, h, f_FlagsGesetzt(e.Status, 8));
    }
}

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// The field placed last takes no input; nothing when no field was placed since `vorher`.
void FeldSperren(TzqForm* form, int vorher) {
    if (!form || form->Felder.Benutzt <= vorher) return;
    TMV* feld = form->Felder[form->Felder.Benutzt];
    feld->Gesperrt = true;
    feld->EditierbarSetzen(false);
}

int Benutzt(const TzqForm* form) {
    return form ? form->Felder.Benutzt : 0;
}

} // namespace

// ---- catalogue take-over --------------------------------------------------------------------

void P_AbschnittUebernehmen(int Abs, int Modus) {
    if (!Bauart(Abs) || !f_AbsProduktGewaehlt(Abs)) return;
    TAKManE& e = EDaten->AKManE[Abs];
    TAKManE& h = EDaten->AKManH[Abs];
    if (h.XCE.Text == "X") h.XCE.Text.clear();
    const auto w = [Modus](auto& ziel, auto& quelle) { Uebernehmen(ziel, quelle, Modus); };
    w(e.Dmin, h.Dmin);
    w(e.Dmax, h.Dmax);
    w(e.DANr, h.DANr);
    w(e.KlassifizFuer, h.KlassifizFuer);
    w(e.Klassifiz, h.Klassifiz);
    w(e.KlassifizTeil, h.KlassifizTeil);
    w(e.Tmax, h.Tmax);
    w(e.NPH, h.NPH);
    w(e.FU, h.FU);
    w(e.Korr, h.Korr);
    w(e.RussB, h.RussB);
    w(e.XC, h.XC);
    w(e.XTR, h.XTR);
    w(e.XL, h.XL);
    w(e.XV, h.XV);
    w(e.XLMat, h.XLMat);
    w(e.XLDicke, h.XLDicke);
    w(e.XOrt, h.XOrt);
    w(e.XBrand, h.XBrand);
    w(e.XAussen, h.XAussen);
    w(e.FUPellets, h.FUPellets);
    w(e.XCE, h.XCE);

    const int abgas = f_AbgasQuerschnittNr(Abs);
    const bool zwei = f_ZweiQuerschnitte(Abs);
    for (int i = abgas; abgas >= 1 && i <= 2; ++i) {
        TQuerschnittE& qe = e.QS[i];
        TQuerschnittE& qh = h.QS[i];
        w(qe.QForm, qh.QForm);
        Uebernehmen(qe.QX, qh.QX, Modus, zwei && i == 2);
        Uebernehmen(qe.QY, qh.QY, Modus, zwei && i == 2);
        w(qe.EckenRadius, qh.EckenRadius);
        qh.QY.Status = qh.QX.Status;
        qe.QY.Status = qe.QX.Status;
        w(qe.NWBez, qh.NWBez);
        P_TextAufbereiten(qe.NWBez.Text, 1);
        w(e.MArt[i], h.MArt[i]);
        w(e.Mantel[i].Bez, h.Mantel[i].Bez);
        w(e.Mantel[i].Dicke, h.Mantel[i].Dicke);
        if (f_FlagsGesetzt(e.Mantel[i].Bez.Status, 1 | 4)) w(e.Mantel[i].Wdw, h.Mantel[i].Wdw);
        for (int j = 1; j <= 6; ++j) {
            w(e.Schicht[i][j].Mat, h.Schicht[i][j].Mat);
            w(e.Schicht[i][j].Dicke, h.Schicht[i][j].Dicke);
            w(e.Schicht[i][j].Wlz, h.Schicht[i][j].Wlz);
        }
        if (f_FlagsGesetzt(e.Schicht[i][1].Mat.Status, 1 | 4)) w(e.IWRauh[i], h.IWRauh[i]);
        P_QuerschnittNormieren(qe);
    }
    w(e.RiSpaMatE, h.RiSpaMatE);
    w(e.RiSpaWLZ, h.RiSpaWLZ);
    w(e.Zulassungen, h.Zulassungen);
    // The display form of an empty name is the no-value text; stored, it would read as an
    // approval the product does not have.
    if (!rtl::Trim(e.Zulassungen.Text).empty())
        e.Zulassungen.Text = f_ProduktNameText(e.Zulassungen.Text, "", "");
    if (!rtl::Trim(e.XCE.Text).empty()) e.XCE.Text = f_ProduktNameText2(e.XCE.Text, "", "");
    w(e.SpezWidANr, h.SpezWidANr);
    w(e.XXL, h.XXL);
    w(e.XXZulassung, h.XXZulassung);
    w(e.XXZulGegenstand, h.XXZulGegenstand);
    w(e.XXZulGueltigBis, h.XXZulGueltigBis);
}

void P_AbschnittUebernahmeLoesen(int Abs) {
    TAKManE* e = Bauart(Abs);
    if (!e) return;
    for (std::int32_t* z :
         {&e->Klassifiz.Status, &e->KlassifizFuer.Status, &e->KlassifizTeil.Status, &e->Tmax.Status,
          &e->NPH.Status, &e->FU.Status, &e->Korr.Status, &e->RussB.Status, &e->XC.Status, &e->XTR.Status,
          &e->XL.Status, &e->XV.Status, &e->XLMat.Status, &e->XLDicke.Status, &e->XOrt.Status,
          &e->XBrand.Status, &e->XAussen.Status, &e->FUPellets.Status, &e->XCE.Status})
        *z = 0;
    const int abgas = f_AbgasQuerschnittNr(Abs);
    for (int i = abgas; abgas >= 1 && i <= 2; ++i) {
        TQuerschnittE& q = e->QS[i];
        q.QForm.Status = q.QX.Status = q.QY.Status = q.EckenRadius.Status = 0;
        e->MArt[i].Status = 0;
        e->Mantel[i].Bez.Status = e->Mantel[i].Dicke.Status = e->Mantel[i].Wdw.Status = 0;
        for (TSchichtE& s : e->Schicht[i])
            s.Mat.Status = s.Dicke.Status = s.Wlz.Status = 0;
        e->IWRauh[i].Status = 0;
    }
    for (std::int32_t* z : {&e->RiSpaMatE.Status, &e->RiSpaWLZ.Status, &e->Zulassungen.Status, &e->XXL.Status,
                            &e->XXZulassung.Status, &e->XXZulGegenstand.Status, &e->XXZulGueltigBis.Status})
        *z = 0;
}

void P_AbschnittKatalogListe(int Abs, int Nr, int Nr2, TAbschnittZiele& liste) {
    liste.fill(TWertRef{});
    if (!EDaten->AKManH.InRange(Abs) || Nr < 1 || Nr > 2) return;
    TAKManE& h = EDaten->AKManH[Abs];
    std::size_t i = 0;
    const auto dazu = [&](TWertRef r) {
        if (i < liste.size()) liste[i] = r;
        ++i;
    };
    for (TWertRef r : {TWertRef(&h.Kategorie),
                       TWertRef(&h.KlassifizFuer),
                       TWertRef(&h.Klassifiz),
                       TWertRef(&h.KlassifizTeil),
                       TWertRef(&h.Tmax),
                       TWertRef(&h.NPH),
                       TWertRef(&h.FU),
                       TWertRef(&h.Korr),
                       TWertRef(&h.RussB),
                       TWertRef(&h.XC),
                       TWertRef(&h.XTR),
                       TWertRef(&h.XL),
                       TWertRef(&h.XV),
                       TWertRef(&h.XLMat),
                       TWertRef(&h.XLDicke),
                       TWertRef(&h.XOrt),
                       TWertRef(&h.XBrand),
                       TWertRef(&h.XAussen),
                       TWertRef(&h.FUPellets),
                       TWertRef{},
                       TWertRef(&h.XCE),
                       TWertRef(&h.QS[Nr].QForm),
                       TWertRef(&h.Dmin),
                       TWertRef(&h.Dmax),
                       TWertRef(&h.QS[Nr].EckenRadius),
                       TWertRef(&h.DANr),
                       TWertRef(&h.IWRauh[Nr]),
                       TWertRef(&h.MArt[Nr]),
                       TWertRef(&h.Mantel[Nr].Bez),
                       TWertRef(&h.Mantel[Nr].Dicke),
                       TWertRef(&h.Mantel[Nr].Wdw)})
        dazu(r);
    for (int j = 1; j <= 2; ++j) {
        dazu(&h.Schicht[Nr][j].Mat);
        dazu(&h.Schicht[Nr][j].Dicke);
        dazu(&h.Schicht[Nr][j].Wlz);
    }
    for (TWertRef r : {TWertRef(&h.iGeoDicke), TWertRef(&h.iMufDicke), TWertRef(&h.RiSpaMatE),
                       TWertRef(&h.RiSpaWLZ), TWertRef(&h.Zulassungen), TWertRef(&h.ZulGegenstand),
                       TWertRef(&h.ZulGueltigBis), TWertRef(&h.ZulassungenX), TWertRef(&h.SpezWidANr)})
        dazu(r);
    if (Nr != 1 || Nr2 < 1 || Nr2 > 2) return;
    for (TWertRef r :
         {TWertRef(&h.QS[Nr2].QForm), TWertRef(&h.QS[Nr2].QX), TWertRef(&h.QS[Nr2].QY),
          TWertRef(&h.QS[Nr2].EckenRadius), TWertRef(&h.IWRauh[Nr2]), TWertRef(&h.MArt[Nr2]),
          TWertRef(&h.Mantel[Nr2].Bez), TWertRef(&h.Mantel[Nr2].Dicke), TWertRef(&h.Mantel[Nr2].Wdw)})
        dazu(r);
    for (int j = 1; j <= 3; ++j) {
        dazu(&h.Schicht[Nr2][j].Mat);
        dazu(&h.Schicht[Nr2][j].Dicke);
        dazu(&h.Schicht[Nr2][j].Wlz);
    }
    for (TWertRef r : {TWertRef(&h.XXL), TWertRef(&h.XXZulassung), TWertRef(&h.XXZulGegenstand),
                       TWertRef(&h.XXZulGueltigBis)})
        dazu(r);
}

void P_AbschnittMassKatalogListe(int Abs, int Nr, int Nr2, TAbschnittZiele& liste) {
    liste.fill(TWertRef{});
    if (!EDaten->AKManH.InRange(Abs) || Nr < 1 || Nr > 2) return;
    TAKManE& h = EDaten->AKManH[Abs];
    std::size_t i = 0;
    for (TWertRef r :
         {TWertRef(&h.QS[Nr].QY), TWertRef(&h.Mantel[Nr].Dicke), TWertRef(&h.Schicht[Nr][1].Dicke),
          TWertRef(&h.IWRauh[Nr]), TWertRef(&h.Mantel[Nr].Wdw), TWertRef(&h.QS[Nr].NWBez)})
        liste[i++] = r;
    if (Nr != 1 || Nr2 < 1 || Nr2 > 2) return;
    for (TWertRef r : {TWertRef(&h.QS[Nr2].QForm), TWertRef(&h.QS[Nr2].QX), TWertRef(&h.QS[Nr2].QY),
                       TWertRef(&h.Mantel[Nr2].Dicke), TWertRef(&h.Schicht[Nr2][1].Dicke),
                       TWertRef(&h.IWRauh[Nr2]), TWertRef(&h.Mantel[Nr2].Wdw)})
        liste[i++] = r;
}

namespace {

// The classification every default wall brings along.
void KlassifizierungVorgeben(TAKManE& e) {
    e.Tmax.Wert = 673;
    if (f_FestbrennstoffWerzVorhanden()) {
        e.FU.Nr = 1;
        e.Korr.Nr = 3;
        e.RussB.Nr = 3;
    } else {
        e.FU.Nr = 2;
        e.Korr.Nr = 2;
        e.RussB.Nr = 1;
    }
    e.NPH.Nr = 10;
    if (f_UeberdruckWerzVorhanden() && f_IstUeberdruckBetrieb(-1)) {
        e.Tmax.Wert = 473;
        e.NPH.Nr = 20;
    }
    for (TAuswahl* a : {&e.XC, &e.XL, &e.XV, &e.XLMat, &e.XLDicke})
        a->Nr = -1;
    for (TAuswahl* a : {&e.XOrt, &e.XBrand, &e.XAussen})
        a->Text.clear();
    e.XCE.Text.clear();
}

} // namespace

void P_AbschnittWandVorgabe(int Abs, int Nr, int Wandart, int Code, double WandDicke, int Material) {
    TAKManE* e = Bauart(Abs);
    if (!e || Nr < 1 || Nr > 2) return;
    TSchichtE& erste = e->Schicht[Nr][1];
    if (Wandart >= 0) e->MArt[Nr].Nr = Wandart;
    if (Wandart == 1) {
        if (Code >= 0) {
            erste.Mat.Nr = Code;
            erste.Mat.Text = f_AuswahlText(erste.Mat, {8512});
        }
        if (WandDicke > -1) erste.Dicke.Wert = WandDicke;
        erste.Wlz.Status = 3;
    } else if (Wandart == 2) {
        TMantelE& m = e->Mantel[Nr];
        if (Code >= 0) {
            m.Bez.Nr = Code;
            m.Bez.Text = f_AuswahlText(m.Bez, {f_MenueCode8510(f_AKArt2(Abs))});
        }
        if (WandDicke > -1) m.Dicke.Wert = WandDicke;
        m.Wdw.Status = 3;
    }
    if (Material >= 0) {
        erste.Mat.Nr = Material;
        erste.Mat.Text = f_AuswahlText(erste.Mat, {8512});
    }
    e->IWRauh[Nr].Status = 3;
    KlassifizierungVorgeben(*e);
}

void P_AbschnittTypVorgaben(int Abs) {
    TAKManE* e = Bauart(Abs);
    if (!e) return;
    e->Typ.Nr = 0;
    e->Typ.Text.clear();
    e->Typ.Status = 0;
    const bool fest = f_FestbrennstoffWerzVorhanden();
    for (std::int32_t* z : {&e->Tmax.Status, &e->NPH.Status, &e->FU.Status, &e->FUPellets.Status,
                            &e->RussB.Status, &e->Korr.Status, &e->RiSpaMatE.Status})
        *z = 0;
    if (fest) {
        e->Tmax.Wert = 673;
        e->NPH.Nr = 10;
        e->FU.Nr = 1;
        e->RussB.Nr = 3;
        e->Korr.Nr = 3;
    } else {
        const bool ueberdruck = f_UeberdruckWerzVorhanden();
        e->Tmax.Wert = ueberdruck ? 473 : 673;
        e->NPH.Nr = ueberdruck ? 20 : 10;
        e->FU.Nr = 2;
        e->RussB.Nr = 1;
        e->Korr.Nr = 2;
        e->RiSpaMatE.Nr = f_RingspaltMatStandard(Abs);
    }
    e->FUPellets.Nr = 1;

    const auto wand = [Abs](int nr, int art, int code, double dicke, int material) {
        P_AbschnittWandVorgabe(Abs, nr, art, code, dicke, material);
    };
    const auto feucht = [e] {
        e->FU.Nr = 1;
        e->FUPellets.Nr = 1;
    };
    switch (e->Kategorie.Nr) {
    case 30001:
        wand(1, 2, 100, 0.001, 200);
        break;
    case 30002:
        wand(1, 2, 122, 0.03, 200);
        break;
    case 31001:
        wand(1, 2, 100, 0.001, 200);
        wand(2, 2, 100, 0.001, 210);
        break;
    case 31002:
        wand(1, 2, 122, 0.03, 200);
        wand(2, 2, 100, 0.001, 210);
        break;
    case 36000:
        wand(2, 2, 112, 0.115, 721);
        feucht();
        break;
    case 36001:
    case 37001:
        wand(1, 2, 100, 0.001, 200);
        wand(2, 2, 112, 0.115, 721);
        break;
    case 36002:
        if (fest)
            wand(1, 2, 122, 0.03, 200);
        else
            wand(1, 2, 100, 0.001, 200);
        wand(2, 2, 112, 0.115, 721);
        break;
    case 38000:
        wand(2, 2, 165, 0.1, 300);
        break;
    case 39000:
        if (fest) {
            wand(2, 2, 112, 0.115, 721);
            feucht();
        }
        break;
    default:
        break;
    }
    for (TQuerschnittE& q : e->QS) {
        q.QForm.Status = q.QX.Status = q.QY.Status = 0;
        q.NWBez.Text.clear();
        q.BestellNummer.Text.clear();
    }
}

// ---- construction, manufacturer and product changed -----------------------------------------

void P_SpezialFormstueckePruefen(int Abs) {
    const TAKManE* e = Bauart(Abs);
    if (!e || e->SpezWidANr.Nr != 0) return;
    const TE2B& z = EDaten->E2B;
    const bool verb = f_AKArt2(Abs) == 1;
    const int anzahl = verb ? z.VGeoEN : z.SGeoEN;
    bool entfernt = false;
    for (int r = 1; r <= anzahl; ++r) {
        const int index = verb ? f_AKIndexVerb(r) : r;
        if (!EDaten->AKGeoE.InRange(index)) continue;
        auto& wid = EDaten->AKGeoE[index].Wid;
        for (int i = 4; i >= 1; --i) {
            if (wid[i].Anz.Nr <= 0 || wid[i].Art.Nr < 1000000) continue;
            for (int k = i; k <= 3; ++k)
                wid[k] = wid[k + 1];
            wid[4].Anz.Nr = -1;
            wid[4].Art.Nr = -1;
            wid[4].Art.Text = "-";
            entfernt = true;
        }
    }
    if (entfernt) f_MeldungNrZeigen(MeldungWarnung, Tst[2249], 21076);
}

void P_Schicht409Zuruecksetzen(int Abs) {
    TAKManE* e = Bauart(Abs);
    if (!e) return;
    TSchichtE& s = e->Schicht[1][2];
    if (s.Mat.Nr != 409) return;
    s.Mat.Nr = -1;
    s.Mat.Status = 0;
    s.Dicke.Wert = s.Wlz.Wert = 0;
    s.Dicke.Status = s.Wlz.Status = 0;
}

void P_AbschnittBauartGeaendert(int Abs) {
    TAKManE* e = Bauart(Abs);
    if (!e) return;
    e->SpezWidANr.Nr = 0;
    P_SpezialFormstueckePruefen(Abs);
    P_AbschnittUebernahmeLoesen(Abs);
    P_AbschnittTypVorgaben(Abs);
    const std::int32_t kat = e->Kategorie.Nr;
    const int u = f_Ziffer(kat, 0), t = f_Ziffer(kat, 3);

    if (f_AKArt2(Abs) == 1) {
        // The run: the record's pieces and, when one of them collects, every collecting
        // section of its level.
        std::string lauf = P_VManSatzElemente(Abs);
        const std::string sammel = P_SammelVerbDerEbene(f_EbeneDesVerbs(f_ErstesElementVMan(Abs)));
        if (std::any_of(lauf.begin(), lauf.end(),
                        [&](char c) { return sammel.find(c) != std::string::npos; }))
            lauf += sammel;
        std::string gesehen;
        for (const char c : lauf) {
            if (c == ' ' || gesehen.find(c) != std::string::npos) continue;
            gesehen += c;
            const int satz = f_VManSatz(f_ZeichenZahl(c));
            TAKManE* andere = Bauart(satz);
            if (!andere || satz == Abs) continue;
            if ((f_Ziffer(andere->Kategorie.Nr, 3) != 0) != (t != 0)) {
                P_ZifferSetzen(andere->Kategorie.Nr, 3, t);
                P_AbschnittUebernahmeLoesen(satz);
                P_AbschnittTypVorgaben(satz);
            }
        }
        for (int k = 1; k <= f_AnzahlVerbindungsstuecke(-1); ++k) {
            const TAKManE* v = Bauart(f_VManSatz(k));
            if (v && f_Ziffer(v->Kategorie.Nr, 0) != 0 && f_Ziffer(v->Kategorie.Nr, 3) != 0)
                EDaten->xLRVorhB[f_AKIndexVerb(k)] = 1;
        }
    } else if (f_AKArt2(Abs) == 2) {
        if (!f_IstVerlaengerungsPos(Abs)) {
            for (int i = 1; i <= f_AnzahlSchoAbschnitte(); ++i) {
                const TAKManE* s = Bauart(f_SManSatz(i));
                if (!s) continue;
                EDaten->xLRVorhB[i] = f_Ziffer(s->Kategorie.Nr, 0) != 0 && f_Ziffer(s->Kategorie.Nr, 3) != 0;
            }
        }
        if (t > 2 && u == 0 && f_Knoten1WidArtZerlegt()) {
            EDaten->KnoE[1].Wid.Art.Nr = 144;
            EDaten->SKno1AMTE.Nr = 1;
            EDaten->SFundamentE.Wert = 2;
        }
        const std::int32_t vorher = AlterWert.Zahl > 0 ? f_ZuGanzzahl(AlterWert.Zahl) : kat;
        const bool vorherBeide = f_Ziffer(vorher, 0) != 0 && f_Ziffer(vorher, 3) != 0;
        if (u != 0 && t != 0 && !vorherBeide) {
            e->QS[2].QForm.Nr = t > 2 ? 3 : 1;
            double s = f_QuerschnittGroesstesMass(Abs, 1, 2) + 0.03;
            if (CommonServices().IstVaroVersion()) s = std::max(s, 0.2);
            P_QuerschnittAufListeRunden(Abs, 2, s);
        }
    }
    P_ErgebnisVerwerfen();
}

void P_AbschnittHerstellerGeaendert(int Abs) {
    TAKManE* e = Bauart(Abs);
    if (!e) return;
    e->SpezWidANr.Nr = 0;
    P_SpezialFormstueckePruefen(Abs);
    e->HerstInfo.Text.clear();
    e->HerstZusInfo.Text.clear();
    e->TypInfo.Text.clear();
    e->TypZusInfo.Text.clear();
    if (e->Hersteller.Nr == -1) {
        e->Hersteller.Nr = 0;
        e->Hersteller.Text.clear();
        e->Typ.Nr = 0;
        e->Typ.Text.clear();
    } else {
        e->Typ.Nr = 0;
        if (e->Hersteller.Nr != 0) e->Typ.Text.clear();
    }
    if (e->Hersteller.Nr > 0) {
        e->HerstInfo.Text = AuswRec.Rest;
        e->HerstZusInfo.Text = EingabeSeitenDienste().TextVerweiseAufloesen(AuswRec.Info, 1);
        std::string info = e->HerstZusInfo.Text, markiert;
        P_HoleMarkiertenText(info, markiert);
        if (!markiert.empty()) f_MeldungNrZeigen(MeldungOK, Tst[929], 15100, {markiert});
    }
    if (!f_AbsProduktGewaehlt(Abs)) P_AbschnittUebernahmeLoesen(Abs);
    P_ErgebnisVerwerfen();
}

void P_AbschnittProduktGeaendert(int Abs) {
    TAKManE* e = Bauart(Abs);
    if (!e) return;
    const int nr = f_AbgasQuerschnittNr(Abs);
    e->SpezWidANr.Nr = 0;
    P_AbschnittUebernahmeLoesen(Abs);
    e->TypInfo.Text.clear();
    if (e->Typ.Nr == -1) {
        e->Typ.Nr = 0;
        e->Typ.Text.clear();
    } else if (e->Typ.Nr != 0) {
        P_Schicht409Zuruecksetzen(Abs);
        P_AbschnittUebernehmen(Abs, 0);
        if (nr >= 1 && f_FlagsGesetzt(e->Dmin.Status, 4) && f_Groesser(e->QS[nr].QX.Wert, 0)) {
            TQuerschnittE& q = e->QS[nr];
            if (f_Kleiner(q.QX.Wert, e->Dmin.Wert))
                q.QX.Wert = q.QY.Wert = e->Dmin.Wert;
            else if (f_Groesser(q.QX.Wert, e->Dmax.Wert))
                q.QX.Wert = q.QY.Wert = e->Dmax.Wert;
        }
        e->TypInfo.Text = AuswRec.Rest;
        e->TypZusInfo.Text = EingabeSeitenDienste().TextVerweiseAufloesen(AuswRec.Info, 0);
        std::string info = e->TypZusInfo.Text, markiert;
        P_HoleMarkiertenText(info, markiert);
        if (!markiert.empty())
            f_MeldungNrZeigen(MeldungOK, f_Verkette({e->Hersteller.Text, " ", e->Typ.Text}), 15100,
                              {markiert});
        P_SpezialFormstueckePruefen(Abs);
    }
    for (TAKManE* r : {e, &EDaten->AKManH[Abs]}) {
        for (TQuerschnittE& q : r->QS) {
            q.NWBez.Text.clear();
            q.BestellNummer.Text.clear();
        }
    }
    if (f_AbsProduktGewaehlt(Abs)) {
        e->TypInfo.Text = AuswRec.Rest;
        const bool anders = f_KategorieZiffernUebernehmen(e->Kategorie, EDaten->AKManH[Abs].Kategorie.Nr);
        if (anders && f_AKArt2(Abs) == 2) {
            for (int i = 1; i <= f_AnzahlSchoAbschnitte(); ++i) {
                const int s = f_SManSatz(i);
                TAKManE* andere = Bauart(s);
                if (!andere || s == Abs) continue;
                andere->Kategorie.Nr = e->Kategorie.Nr;
                P_AbschnittTypVorgaben(s);
            }
        }
    }
    P_ErgebnisVerwerfen();
}

// ---- rows of the section pages -----------------------------------------------------------

void P_AbschnittQuerschnittFelder(TzqForm* form, int Abs, int Nr, std::int32_t& zeile, std::int32_t spalte,
                                  TQuerschnittE& q, double empfMin, double empfMax, double min, double max,
                                  TGanzzahlen listen, const std::string& filter, TVerknuepfungen uebernahme,
                                  const TRueckruf& beiAenderung) {
    (void)Abs;
    (void)Nr;
    q.AlterXY.Nr = 1;
    // The shape list holds the shapes of one flue by their own codes and several parallel
    // flues as count x 10000 + shape; a record without a count has one flue.
    if (q.QZ.Nr < 1) q.QZ.Nr = 1;
    q.QFormX = q.QForm;
    if (q.QZ.Nr > 1) q.QFormX.Nr = q.QZ.Nr * 10000 + q.QForm.Nr;
    if (q.QForm.Nr == 1 || q.QForm.Nr == 3 || q.QForm.Nr == 9) {
        q.QSV.Wert = 1.0;
        q.QY.Wert = q.QX.Wert;
    } else if (f_Kleiner(q.QSV.Wert, 1) && f_Groesser(q.QSV.Wert, 0)) {
        q.QSV.Wert = 1 / q.QSV.Wert;
    }
    if (f_FlagsGesetzt(q.QFormX.Status, 1 | 4)) P_FlagsLoeschen(q.QFormX.Status, 1 | 4);

    TQuerschnittE* ziel = &q;
    const TRueckruf formGewaehlt = [ziel, beiAenderung] {
        ziel->QForm.Nr = ziel->QFormX.Nr % 10000;
        ziel->QZ.Nr = std::max(1, ziel->QFormX.Nr / 10000);
        if (beiAenderung) beiAenderung();
    };
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1663], &q.QFormX, 1, Groesste, {8200}, {200}, formGewaehlt,
                  {}, {}, "", "", 0, filter + (q.QZ.Nr > 1 ? "M" : "E"), true, {}, 0, false);
    P_QuerschnittAbgleichen(q);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", f_QuerschnittArtText(q, 1, 0), &q.QX, empfMin, empfMax, min, max,
               {8210}, listen, beiAenderung, {}, {}, "", "", 0, "", true, uebernahme, 0, false);
    if (f_AnzahlMasse(q.QForm.Nr) == 2)
        P_ZahlFeld(form, zeile, spalte, "N.R.E", f_QuerschnittArtText(q, 2, 0), &q.QY, empfMin, empfMax, min,
                   max, {8220}, {90001}, beiAenderung, {}, {}, "", "", 0, "", true, {}, 0, false);
}

void P_WandSchichtenFelder(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, std::int32_t spalteMantel,
                           int Abs, int Nr, const std::string& kennung, const TRueckruf& beiAenderung,
                           bool band) {
    TAKManE* e = Bauart(Abs);
    if (!e || Nr < 1 || Nr > 2) return;
    if (e->MArt[Nr].Nr != 2) {
        const std::int32_t oben = zeile;
        std::int32_t kopf = zeile;
        P_DreiTexte(form, kopf, spalte, Einzahl(1277), spalte + 14, Einzahl(517), spalte + 24, Einzahl(2182),
                    true);
        zeile = kopf;
        P_HalbeZeile(zeile);
        const std::int32_t ersteZeile = zeile;
        for (int j = 1; j <= 6; ++j) {
            TSchichtE& s = e->Schicht[Nr][j];
            std::int32_t z1 = zeile, z2 = zeile, z3 = zeile;
            const TVerknuepfungen rauh =
                j == 1 ? TVerknuepfungen{TWertRef(&e->IWRauh[Nr])} : TVerknuepfungen{};
            P_AuswahlFeld(form, z1, spalte, "0.12", Tst[1273], &s.Mat, -1, Groesste, {8512}, {8512},
                          beiAenderung, {}, {}, "", "", 0, kennung + std::to_string(j), true, rauh, 0, false);
            double empfMin = 0, empfMax = 1;
            P_RauhigkeitBereich(s.Mat.Nr, empfMin, empfMax);
            const bool material = s.Mat.Nr >= 0;
            int vorher = Benutzt(form);
            P_ZahlFeld(form, z2, spalte + 14, "0.4.4", Tst[515], &s.Dicke, empfMin, empfMax, 0, 1, {8522},
                       {8522}, beiAenderung, {}, {}, "", "", 0, "", true, {}, 0, false);
            if (!material) FeldSperren(form, vorher);
            vorher = Benutzt(form);
            P_ZahlFeld(form, z3, spalte + 24, "0.4.44", Tst[2181], &s.Wlz, 0, 200, 0, 1000, {8532}, {8532},
                       beiAenderung, {}, {}, "", "", 0, "", true, {}, 0, false);
            if (!material || f_RingspaltMatGruppe51bis53(s.Mat.Nr)) FeldSperren(form, vorher);
            zeile = std::max({z1, z2, z3});
        }
        P_FarbBalken(form, oben - 4, ersteZeile, FarbeSeitenBand, false);
        P_FarbBalken(form, ersteZeile, zeile + 5, FarbeDatPanel, band);
        P_NaechsteZeile(zeile);
        return;
    }
    zeile -= 12;
    P_Trennlinie(form, zeile, 1, true);
    TMantelE& m = e->Mantel[Nr];
    const int art = f_AKArt2(Abs);
    const auto widerstand = [&] {
        P_ZahlFeld(form, zeile, spalteMantel, "N.R.E", Tst[2174], &m.Wdw, 0, 0.65, 0, 10, {8531}, {8531},
                   beiAenderung, {}, {}, "", "", 0, "", true, {}, 0, false);
    };
    const auto dicke = [&] {
        double empfMin = 0, empfMax = 1;
        P_WertebereichNachCode(m.Bez.Nr, empfMin, empfMax);
        const int vorher = Benutzt(form);
        P_ZahlFeld(form, zeile, spalteMantel, "N.R.E", Tst[515], &m.Dicke, empfMin, empfMax, 0, 1, {8520},
                   {8522}, beiAenderung, {}, {}, "", "", 0, "", true, {}, 0, false);
        if (m.Bez.Nr < 0) FeldSperren(form, vorher);
    };
    if (f_WdwGruppenwertVerwenden(art)) {
        m.Bez.Nr = f_WdwKennziffer(art, m.Wdw.Wert);
        P_AuswahlFeld(form, zeile, spalteMantel, "N.X1", Tst[2208], &m.Bez, -1, Groesste,
                      {f_MenueCode8510Kopie(art)}, {f_MenueCode8510(art)}, beiAenderung, {}, {}, "", "", 0,
                      "", true, {}, 0, false);
        dicke();
        widerstand();
    } else {
        widerstand();
        dicke();
    }
    P_Trennlinie(form, zeile, 1, true);
}

std::int32_t f_FormstueckListeNr(int i) {
    if (i >= 1 && i <= 4) return 8630;
    if (i >= 5 && i <= 8) return 8632;
    return i == 9 ? 8634 : 0;
}

void P_FormstueckTabelle(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, char satzart, bool band,
                         bool mitLaenge, const std::string& kennung, int von, int bis,
                         const TRueckruf& beiAenderung, int satz) {
    if (!EDaten->AKGeoE.InRange(satz)) return;
    auto& wid = EDaten->AKGeoE[satz].Wid;
    von = std::max(von, 1);
    bis = std::min(bis, 9);
    const double winkelGrenze = satzart == 'S' && !f_UeberdruckMoeglich() ? 30 : 90;
    const int bauart = f_BauartSatzZuGeoSatz(satzart, satz);
    const std::int32_t spezListe = EDaten->AKManE.InRange(bauart) ? EDaten->AKManE[bauart].SpezWidANr.Nr : 0;
    const std::int32_t start = zeile;
    zeile += 36;
    bool mitWinkel = false;
    for (int s = von; s <= bis; ++s) {
        TWidE& w = wid[s];
        const int mehrere = w.Anz.Nr >= 2 ? 1 : 0;
        const std::int32_t liste = f_ZubehoerListeNr(s) + mehrere;
        const std::int32_t spez = spezListe > 0 ? spezListe + mehrere : 0;
        std::int32_t x = 10;
        if (w.Anz.Nr > 0 && w.Art.Nr >= 0)
            P_SeiteBildSetzen(form, x, zeile, FarbeFenster, true, "",
                              f_FormstueckSchluessel(w.Art.Nr, w.Win.Wert), 0, 0);
        std::int32_t z0 = zeile, z1 = zeile, z2 = zeile, z3 = zeile, z4 = zeile;
        int vorher = Benutzt(form);
        P_AuswahlFeld(form, z0, spalte, "0.2", Tst[215], &w.Anz, -1, Groesste, {8620}, {100}, beiAenderung,
                      {}, {}, "", "", 0, "", true, {}, 0, false);
        if (s == 9) FeldSperren(form, vorher);
        if (w.Anz.Nr > 0) {
            const bool art = w.Art.Nr >= 0;
            const bool winkel = f_FormstueckMitWinkel(w.Art.Nr);
            mitWinkel = mitWinkel || (art && winkel);
            P_AuswahlFeld(form, z1, spalte + 4, "0.12", kennung, &w.Art, -1, Groesste,
                          {f_FormstueckListeNr(s)}, {liste, spez}, beiAenderung, {}, {}, "", "", 0,
                          std::string(1, satzart), true, {&w.Win, &w.Zeta}, 0, false);
            vorher = Benutzt(form);
            P_ZahlFeld(form, z2, spalte + 18, "0.3.1", Tst[2265], &w.Win, 0, winkelGrenze, 0, 90, {8622},
                       {8622}, beiAenderung, {}, {}, "", "", 0, "", true, {}, 0, false);
            if (!winkel) FeldSperren(form, vorher);
            vorher = Benutzt(form);
            P_ZahlFeld(form, z3, spalte + 24, "0.4", Tst[2292], &w.Zeta, 0, 10, 0, 1000, {8624}, {8624},
                       beiAenderung, {}, {}, "", "", 0, "", true, {}, 0, false);
            if (!art) FeldSperren(form, vorher);
            if (mitLaenge) {
                vorher = Benutzt(form);
                P_ZahlFeld(form, z4, spalte + 30, "0.3.2", Tst[870], &w.dL, 0, 3, 0, 10, {8626}, {8700},
                           beiAenderung, {}, {}, "", "", 0, "", true, {}, 0, false);
                if (!art) FeldSperren(form, vorher);
            }
        }
        zeile = std::max({z0, z1, z2, z3, z4}) + 5;
    }
    std::int32_t kopf = start + 6;
    const std::string anzahl = von == 9 && bis == 9 ? std::string() : Einzahl(221);
    const std::string winkel = mitWinkel ? Einzahl(2266) : std::string();
    if (mitLaenge)
        P_FuenfTexte(form, kopf, spalte, anzahl, spalte + 4, f_TextEinzahl(kennung), spalte + 18, winkel,
                     spalte + 24, Einzahl(2295), spalte + 30, Einzahl(871), true);
    else
        P_VierTexte(form, kopf, spalte, anzahl, spalte + 4, f_TextEinzahl(kennung), spalte + 18, winkel,
                    spalte + 24, Einzahl(2295), true);
    P_FarbBalken(form, start, start + 24, FarbeSeitenBand, false);
    P_FarbBalken(form, start + 24, zeile + 9, FarbeDatPanel, band);
}

// ---- parts before and after the secondary-air device ---------------------------------------

void P_HoehenLaengenAufteilen(int Abs, std::string_view Feld) {
    if (!EDaten->AKGeoE.InRange(Abs)) return;
    TAKGeoE& g = EDaten->AKGeoE[Abs];
    double h = g.HX.Wert, hv = g.HXvorNLV.Wert, hn = g.HXnachNLV.Wert;
    double l = g.L.Wert, lv = g.LvorNLV.Wert, ln = g.LnachNLV.Wert;
    // The part before or after takes what the whole leaves; a negative rest gives it all.
    const auto nach = [](double ganz, double& vor, double& nachher) {
        nachher = ganz - vor;
        if (f_Kleiner(nachher, 0)) {
            nachher = 0;
            vor = ganz;
        }
    };
    const auto vor = [](double ganz, double& davor, double& nachher) {
        davor = ganz - nachher;
        if (f_Kleiner(davor, 0)) {
            davor = 0;
            nachher = ganz;
        }
    };
    const bool hoehe = Feld == "H" || Feld == "HV" || Feld == "HN";
    const bool laenge = Feld == "L" || Feld == "LV" || Feld == "LN";
    if (!hoehe && !laenge) return;
    if (hoehe) {
        if (Feld == "H" && f_Groesser(h, l)) l = h;
        if (Feld == "HN")
            vor(h, hv, hn);
        else
            nach(h, hv, hn);
        if (f_Groesser(hv, lv) || f_Gleich(l, h)) {
            lv = hv;
            nach(l, lv, ln);
        } else if (f_Groesser(hn, ln) || f_Gleich(l, h)) {
            ln = hn;
            vor(l, lv, ln);
        }
    } else {
        if (Feld == "L" && f_Groesser(h, l)) h = l;
        if (Feld == "LN")
            vor(l, lv, ln);
        else
            nach(l, lv, ln);
        if (f_Groesser(hv, lv) || f_Gleich(l, h)) {
            hv = lv;
            nach(h, hv, hn);
        } else if (f_Groesser(hn, ln) || f_Gleich(l, h)) {
            hn = ln;
            vor(h, hv, hn);
        }
    }
    g.HX.Wert = h;
    g.HXvorNLV.Wert = hv;
    g.HXnachNLV.Wert = hn;
    g.L.Wert = l;
    g.LvorNLV.Wert = lv;
    g.LnachNLV.Wert = ln;
}

void P_FormstueckAnzahlAufteilen(int Abs, std::string_view Feld) {
    if (!EDaten->AKGeoE.InRange(Abs)) return;
    for (int i = 1; i <= 8; ++i) {
        TWidE& w = EDaten->AKGeoE[Abs].Wid[i];
        const std::int32_t n = std::max(w.Anz.Nr, 0);
        std::int32_t v = std::max(w.AnzVorNLV.Nr, 0), a = std::max(w.AnzNachNLV.Nr, 0);
        if (Feld == "WV")
            a = n - v;
        else if (Feld == "WN")
            v = n - a;
        else if (v + a != n)
            a = n - v;
        w.Anz.Nr = n == 0 ? -1 : n;
        w.AnzVorNLV.Nr = v == 0 ? -1 : v;
        w.AnzNachNLV.Nr = a == 0 ? -1 : a;
    }
}

void P_LeitfaehigkeitAutomatisch(int Nr) {
    TAKManE* e = Bauart(AktAbs);
    if (!e || Nr < 1 || Nr > 2) return;
    for (TSchichtE& s : e->Schicht[Nr])
        s.Wlz.Status = 3;
    P_ErgebnisVerwerfen();
}

void P_AbsWandArtGeaendert(int Nr) {
    P_LeitfaehigkeitAutomatisch(Nr);
    if (Bauart(AktAbs) && Nr >= 1 && Nr <= 2) P_AbsWaermeleitSetzen(AktAbs, Nr);
}

} // namespace ofenix
