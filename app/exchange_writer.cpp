#include "app/exchange_writer.h"

#include "app/app_services.h"
#include "app/command_line.h"
#include "app/exchange_words.h"
#include "common/common_services.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_preparation.h"
#include "common/text_table.h"
#include "components/cross_sections.h"
#include "components/designations.h"
#include "components/fitting_resistance.h"
#include "components/load_stages.h"
#include "components/section_lengths.h"
#include "components/thermal_resistance.h"
#include "components/wall_materials.h"
#include "model/common_data.h"
#include "model/component_descriptions.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"

#include <algorithm>
#include <vector>

namespace ofenix {

namespace {

constexpr std::string_view Grad = "\xB0"
                                  "C";

double Mal(double x, double faktor) {
    return f_Undefiniert(x) ? Undefiniert : x * faktor;
}
double Plus(double x, double summand) {
    return f_Undefiniert(x) ? Undefiniert : x + summand;
}

std::string_view Wort(TAustauschWortNr w) {
    return f_AustauschWort(w);
}

std::string Schluessel(TAustauschWortNr w, int ebene) {
    std::string s(Wort(w));
    s += f_ZahlZeichen(ebene);
    return s;
}

// Element numbers of an element string in decimal, joined by "/". A value without "/" is
// read as one code character per element, so a single number from 10 on keeps a "/"
// behind it ("10/").
std::string ElementListe(const std::string& elemente) {
    std::string s;
    int anzahl = 0, letzte = 0;
    for (char c : elemente) {
        const int n = f_ZeichenZahl(c);
        if (n < 1) continue;
        if (!s.empty()) s += '/';
        s += std::to_string(n);
        ++anzahl;
        letzte = n;
    }
    if (anzahl == 1 && letzte >= 10) s += '/';
    return s;
}

// A record naming no element is dropped by every reader, ours included; writing it would
// only make the file read back as another one.
bool OhneElement(const std::string& elemente) {
    return ElementListe(elemente).empty();
}

// A comment taken from a stored text; only formatted lines show comments.
std::string Kommentar(const TExportDatei& d, const std::string& text) {
    if (!d.Formatiert) return {};
    std::string t = text;
    P_TextAufbereiten(t, 1);
    return t;
}

// count "/" kind "/" angle. The angle always has a point as its decimal mark: fitting
// entries are separated by commas, so a comma inside the angle would split the entry.
std::string Formstueck(const TWidE& w) {
    std::string s = std::to_string(w.Anz.Nr) + "/" + std::to_string(w.Art.Nr) + "/";
    if (!f_FormstueckMitWinkel(w.Art.Nr)) return s + "0";
    std::string winkel = f_ZahlText(w.Win.Wert);
    std::replace(winkel.begin(), winkel.end(), ',', '.');
    return s + winkel;
}

void Querschnitt(TExportDatei& d, const TQuerschnittE& q) {
    P_ExportZeileGanzzahl(d, Wort(awQFORM), q.QForm.Nr,
                          d.Formatiert ? f_QuerschnittsFormText(q.QForm.Nr) : "");
    P_ExportZeileZahl(d, Wort(awQX), "mm", Mal(q.QX.Wert, 1000));
    const int form = q.QForm.Nr;
    if (form == 1 || form == 3 || form == 9)
        P_ExportZeileText(d, Wort(awQY), "", "");
    else
        P_ExportZeileZahl(d, Wort(awQY), "mm", Mal(q.QY.Wert, 1000));
}

bool Automatisch(std::int32_t status) {
    return (status & 1) != 0;
}

// The layers of a wall of several, as "material thickness", joined by commas.
std::string Schichtenliste(int q, int k) {
    std::string s;
    for (int i = 1; i <= 6; ++i) {
        const TSchichtE& l = EDaten->AKManE[q].Schicht[k][i];
        if (l.Mat.Nr < 0) continue;
        if (!s.empty()) s += ", ";
        s += f_AuswahlText(l.Mat, {8512}) + " " + f_ZahlText(f_Gerundet(1, l.Dicke.Wert * 1000)) + " mm";
    }
    return s;
}

// The wall of a cross-section: its kind, the first layer and the roughness. Values the
// program sets itself are left to the reader's program, which sets them again from the
// material; entered ones are written. A wall of several layers has no keys of its own: it
// goes as one shell of the whole thickness and the layers' thermal resistance, which the
// calculation takes alike; the user is told which layers went so.
void Wand(TExportDatei& d, int q, int k, const std::string& abschnitt) {
    const TAKManE& m = EDaten->AKManE[q];
    const TSchichtE& erste = m.Schicht[k][1];
    const std::int32_t art = m.MArt[k].Nr;
    const bool mehrere = art == 1 && f_AnzahlSchichten(q, k) > 1;
    if (art == 1 || art == 2) P_ExportZeileGanzzahl(d, Wort(awMART), mehrere ? 2 : art, "");
    P_ExportZeileAuswahl(d, Wort(awMAT), erste.Mat);
    if (mehrere) {
        d.Schichten.push_back(abschnitt + ", " + f_TextEinzahl(Tst[1664]) + " " + std::to_string(k) + ": " +
                              Schichtenliste(q, k));
        P_ExportZeileZahl(d, Wort(awD), "mm", Mal(f_WandDicke(q, k), 1000));
        P_ExportZeileZahl(d, Wort(awWDW), "m\xB2K/W", f_WandWiderstandAbs(q, k, false));
    } else if (art == 2) {
        P_ExportZeileZahl(d, Wort(awD), "mm", Mal(m.Mantel[k].Dicke.Wert, 1000));
        P_ExportZeileZahl(d, Wort(awWDW), "m\xB2K/W", m.Mantel[k].Wdw.Wert);
    } else if (art == 1) {
        P_ExportZeileZahl(d, Wort(awD), "mm", Mal(erste.Dicke.Wert, 1000));
        if (!Automatisch(erste.Wlz.Status)) P_ExportZeileZahl(d, Wort(awWLZ), "W/mK", erste.Wlz.Wert);
    }
    if (!Automatisch(m.IWRauh[k].Status)) P_ExportZeileZahl(d, Wort(awRAU), "mm", Mal(m.IWRauh[k].Wert, 1000));
}

void P_ExportAdresse(TExportDatei& d, int n) {
    const TAdresse& a = EDaten->AdrE.SubAdresse[n];
    P_ExportZeile(d, f_AbschnittText(static_cast<TAustauschAbschnitt>(abAdresse1 + n - 1)));
    P_ExportLeerzeile(d);
    P_ExportZeileText(d, Wort(awNAME1), a.Item[1].Text, AdressKommentare[static_cast<std::size_t>(n - 1)]);
    P_ExportZeileOhneKommentar(d, Wort(awNAME2), a.Item[2].Text);
    P_ExportZeileOhneKommentar(d, Wort(awNAME3), a.Item[3].Text);
    P_ExportZeileOhneKommentar(d, Wort(awSTR), a.Item[4].Text);
    const std::string& zeile5 = a.Item[5].Text;
    const std::size_t blank = zeile5.find(' ');
    if (blank == std::string::npos) {
        P_ExportZeileOhneKommentar(d, Wort(awPLZ), zeile5);
        P_ExportZeileOhneKommentar(d, Wort(awORT), "");
    } else {
        P_ExportZeileOhneKommentar(d, Wort(awPLZ), std::string_view(zeile5).substr(0, blank));
        P_ExportZeileOhneKommentar(d, Wort(awORT), std::string_view(zeile5).substr(blank + 1));
    }
    P_ExportZeileOhneKommentar(d, Wort(awTEL), a.Item[11].Text);
    P_ExportZeileOhneKommentar(d, Wort(awFAX), a.Item[12].Text);
    P_ExportZeileOhneKommentar(d, Wort(awEMAIL), a.Item[15].Text);
}

void P_ExportKonzeption(TExportDatei& d, bool erweitert) {
    TKonzepE& k = EDaten->KonzepE;
    P_ExportLeerzeile(d);
    P_ExportZeileGanzzahl(d, Wort(awKON), 1, KommentarKonzeption);
    const int ebenen = std::clamp(k.xAnzE.Nr, 0, 30);
    if (!erweitert) {
        P_ExportZeileGanzzahl(d, Wort(awBEL), k.xAnzE.Nr, "");
        for (int i = 1; i <= ebenen; ++i)
            P_ExportZeileGanzzahl(d, Schluessel(awFAB, i), k.AnzWiE[i].Nr % 100, "");
        // Without them a connecting piece or a chimney of several sub-sections would come
        // back as one: the records name the elements of the others, which the reader's
        // concept would not have.
        for (int i = 1; i <= ebenen; ++i)
            P_ExportZeileGanzzahl(d, Schluessel(awABSVERB_E, i), k.VerbSubAbs[i].Nr, "");
        P_ExportZeileGanzzahl(d, Wort(awABSSCHO), k.SchoSubAbs.Nr, "");
    } else {
        P_ExportZeileGanzzahl(d, Wort(awE), k.xAnzE.Nr, "");
        for (int i = 1; i <= ebenen; ++i)
            P_ExportZeileGanzzahl(d, Schluessel(awFEU_E, i), k.AnzWiE[i].Nr % 100, "");
        for (int i = 1; i <= ebenen; ++i)
            P_ExportZeileGanzzahl(d, Schluessel(awKAS_E, i), k.AnzWiE[i].Nr / 100, "");
        for (int i = 1; i <= ebenen; ++i)
            P_ExportZeileGanzzahl(d, Schluessel(awABSVERB_E, i), k.VerbSubAbs[i].Nr, "");
        P_ExportZeileGanzzahl(d, Wort(awABSSCHO), k.SchoSubAbs.Nr, "");
    }
    if (f_HausIndustrieMoeglich()) P_ExportZeileAuswahl(d, Wort(awHAUSINDU), k.HausIndustrie);
    P_ExportZeileAuswahl(d, Wort(awLAGE), k.LageVerlauf);
    P_ExportZeileAuswahl(d, Wort(awLUFTV), k.Luftversorgung);
    P_ExportZeileAuswahl(d, Wort(awLUFTZ), k.Luftfuehrung);
    P_ExportZeileZahl(d, Wort(awHGEO), "m", AktComData0.HGeo.Wert);
    P_ExportZeileZahl(d, Wort(awSE), "", EDaten->UmgE.SE.Wert);
    P_ExportZeileZahl(d, Wort(awSH), "", EDaten->UmgE.SH.Wert);
    P_ExportZeileGanzzahl(d, Wort(awFUND), EDaten->SFundamentE.Wert, "");

    const double h = f_SchornsteinHoeheMitVerlaengerung(0);
    const double l = f_SchornsteinLaengeMitVerlaengerung(0);
    TRealWert& hoehe = EDaten->SBauhoehe;
    TRealWert& laenge = EDaten->SBaulaenge;
    if (f_Kleiner(hoehe.Wert, h)) hoehe.Wert = h;
    laenge.Wert = hoehe.Wert - h + l;
    P_ExportZeileZahl(d, Wort(awHGES), "mm", Mal(hoehe.Wert, 1000));
    P_ExportZeileZahl(d, Wort(awLGES), "mm", Mal(laenge.Wert, 1000));
}

void P_ExportFeuerstaetten(TExportDatei& d) {
    const TE2B& e2b = EDaten->E2B;
    const int anzahl = std::clamp(e2b.WerzEN, 0, 30);
    for (int r = 1; r <= anzahl; ++r) {
        const std::string& elemente = e2b.WerzES[r].Text;
        if (OhneElement(elemente)) continue;
        int satz = elemente.empty() ? -1 : f_WerzSatz(f_ZeichenZahl(elemente[0]));
        if (satz < 1 || satz > 30) satz = r;
        const TWerzE& w = EDaten->WerzE[satz];

        P_ExportLeerzeile(d);
        P_ExportZeileText(d, Wort(awFEU), ElementListe(elemente), KommentarFeuerstaette);
        P_ExportZeileAuswahl(d, Wort(awKAT), w.Kategorie);
        P_ExportZeileGanzzahl(d, Wort(awHERNR), std::int64_t{w.Hersteller.Nr} + 2000,
                              Kommentar(d, w.Hersteller.Text));
        // A model number makes the reader keep the texts of maker and model only; without a
        // model it would take the maker's number that the line before gave.
        if (w.Typ.Nr > 0) P_ExportZeileAuswahl(d, Wort(awTYPNR), w.Typ);
        P_ExportZeileAuswahl(d, Wort(awBST), w.Brennstoff);
        P_ExportZeileSchalter(d, Wort(awGEBL), w.MitGeblaese.Wert == 2 ? 2 : 1);
        P_ExportZeileSchalter(d, Wort(awGEBLG), w.PWGeregelt.Wert == 2 ? 2 : 1);
        // Without the line an automatic spigot would be read as the sizes the file lacks.
        P_ExportZeileGanzzahl(d, Wort(awQAUTO), w.QSAuto.Wert == 2 ? 2 : 1, "");
        if (w.QSAuto.Wert != 2) {
            Querschnitt(d, w.QS[1]);
            P_ExportZeileText(d, Wort(awWID), Formstueck(w.UeWid),
                              d.Formatiert ? f_AuswahlText(w.UeWid.Art, {f_AuswahlListe8634()}) : "");
        }
        for (int s = f_ErsteLaststufe(satz); s <= 2; ++s) {
            P_ExportZeileGanzzahl(d, Wort(awLAST), s, LaststufenKommentare[static_cast<std::size_t>(s - 1)]);
            P_ExportZeileZahl(d, Wort(awQN), "kW", w.QN[s].Wert);
            P_ExportZeileZahl(d, Wort(awQF), "kW", w.QF[s].Wert);
            P_ExportZeileZahl(d, Wort(awCO2W), "%", Mal(w.Co2W[s].Wert, 100));
            P_ExportZeileZahl(d, Wort(awMW), "g/s", Mal(w.mW[s].Wert, 1000));
            P_ExportZeileZahl(d, Wort(awTW), Grad, Plus(w.TW[s].Wert, -273));
            P_ExportZeileZahl(d, Wort(awPW), "Pa", w.PW[s].Wert);
        }
    }
}

namespace {

// The air kinds' numbers are also set without their text (the classification gives a room
// of a positive-pressure appliance its opening to the outside): the comment follows the
// number through its list, as the pages and the printout show it.
TAuswahl MitListenText(TAuswahl wert, std::int32_t liste) {
    const std::string text = f_AuswahlText(wert, {liste});
    if (!text.empty() && text != "?") wert.Text = text;
    return wert;
}

} // namespace

void P_ExportAufstellraeume(TExportDatei& d) {
    const TE2B& e2b = EDaten->E2B;
    const int anzahl = std::clamp(e2b.WARaumEN, 0, 30);
    for (int p = 1; p <= anzahl; ++p) {
        const TLvbE& raum = EDaten->LvbE[p];
        const TRaumE& teil = raum.RaumE[1];
        P_ExportLeerzeile(d);
        P_ExportZeileText(d, Wort(awAR), std::string(1, f_ZahlZeichen(p)), KommentarAufstellraum);
        // A room without appliances says so with 0: an empty value is not read at all and
        // would leave the reader's room with the appliances it had.
        const std::string imRaum = ElementListe(e2b.WARaumES[p].Text);
        P_ExportZeileText(d, Wort(awFEUIMAR), imRaum.empty() ? "0" : imRaum, "");
        P_ExportZeileAuswahl(d, Wort(awZUL), MitListenText(teil.RZulArtE, 11110));
        P_ExportZeileAuswahl(d, Wort(awABL), MitListenText(teil.RAblArtE, 11140));
        P_ExportZeileSchalter(d, Wort(awPBBER), raum.MitPLBer.Wert);
        if (raum.MitPLBer.Wert == 2)
            P_ExportZeileZahl(d, Wort(awZULOEFF), "cm\xB2", Mal(teil.RLOeffE[1].QS.QA.Wert, 10000));
    }
}

void P_ExportBauart(TExportDatei& d, TAustauschWortNr wort, int anzahl) {
    const bool verb = wort == awVBAU;
    if (verb && !f_MitVerbindungsstueck()) return;
    const TE2B& e2b = EDaten->E2B;
    anzahl = std::clamp(anzahl, 0, verb ? 62 : 33);
    for (int p = 1; p <= anzahl; ++p) {
        const int q = verb ? f_AKIndexVerb(p) : p;
        const TAKManE& m = EDaten->AKManE[q];
        if (OhneElement(verb ? e2b.VManES[p].Text : e2b.SManES[p].Text)) continue;
        P_ExportLeerzeile(d);
        P_ExportZeileText(d, Wort(wort), ElementListe(verb ? e2b.VManES[p].Text : e2b.SManES[p].Text),
                          verb ? KommentarVerbindungsstueck : KommentarSchornstein);
        // The whole code: its ten-thousands digit is part of the kind the user chose.
        P_ExportZeileGanzzahl(d, Wort(awKAT), m.Kategorie.Nr, Kommentar(d, m.Kategorie.Text));
        P_ExportZeileGanzzahl(d, Wort(awHERNR), std::int64_t{m.Hersteller.Nr} + 1000,
                              Kommentar(d, m.Hersteller.Text));
        P_ExportZeileAuswahl(d, Wort(awTYPNR), m.Typ);
        P_ExportZeileZahl(d, Wort(awTEMPKL), Grad, Plus(m.Tmax.Wert, -273));
        P_ExportZeileGanzzahl(d, Wort(awDRUCKKL), m.NPH.Nr, d.Formatiert ? P_DruckklasseText(m.NPH.Nr) : "");
        P_ExportZeileGanzzahl(d, Wort(awKONDKL), m.FU.Nr, d.Formatiert ? P_KondensatklasseText(m.FU.Nr) : "");
        P_ExportZeileGanzzahl(d, Wort(awKORRKL), m.Korr.Nr,
                              d.Formatiert ? P_KorrosionsklasseText(m.Korr.Nr) : "");
        P_ExportZeileGanzzahl(d, Wort(awRUSSKL), m.RussB.Nr,
                              d.Formatiert ? P_RussbrandklasseText(m.RussB.Nr) : "");
        const bool zwei = f_AnzahlQuerschnitte(q) == 2;
        const int von = std::max(1, f_AbgasQuerschnittNr(q));
        const int bis = std::min(2, f_AussenQuerschnittNr(q));
        for (int k = von; k <= bis; ++k) {
            // Without the line the reader fills cross-section 1: a shaft carrying the flue
            // gas itself is cross-section 2.
            if (zwei || k != 1)
                P_ExportZeileGanzzahl(d, Wort(awSCHALE), k,
                                      SchalenKommentare[static_cast<std::size_t>(k - 1)]);
            Querschnitt(d, m.QS[k]);
            Wand(d, q, k,
                 (verb ? f_TextEinzahl(f_TextVerbindungsstueck()) : f_TextEinzahl(f_TextAbgasanlage(3))) + " " +
                     std::to_string(p));
        }
        if (!verb) {
            if (zwei) P_ExportZeileAuswahl(d, Wort(awRISPA), m.RiSpaMatE);
            P_ExportLeerzeile(d);
            P_ExportZeileText(d, Wort(awSYSKLASS), f_ProduktBezeichnung(q), "");
            P_ExportZeileText(d, Wort(awANLKLASS), f_ProduktBezeichnungNachModus(q), "");
        }
    }
}

void P_ExportGeometrie(TExportDatei& d, TAustauschWortNr wort, int anzahl) {
    const bool verb = wort == awVGEO;
    if (verb && !f_MitVerbindungsstueck()) return;
    const TE2B& e2b = EDaten->E2B;
    anzahl = std::clamp(anzahl, 0, verb ? 62 : 33);
    for (int p = 1; p <= anzahl; ++p) {
        const int q = verb ? f_AKIndexVerb(p) : p;
        const TAKGeoE& g = EDaten->AKGeoE[q];
        if (OhneElement(verb ? e2b.VGeoES[p].Text : e2b.SGeoES[p].Text)) continue;
        P_ExportLeerzeile(d);
        P_ExportZeileText(d, Wort(wort), ElementListe(verb ? e2b.VGeoES[p].Text : e2b.SGeoES[p].Text),
                          verb ? KommentarVerbindungsstueck : KommentarSchornstein);
        P_ExportZeileZahl(d, Wort(awH), "mm", Mal(g.H.Wert, 1000));
        P_ExportZeileZahl(d, Wort(awL), "mm", Mal(g.L.Wert, 1000));
        for (const TWidE& w : g.Wid)
            if (w.Anz.Nr > 0) P_ExportZeileText(d, Wort(awWID), Formstueck(w), Kommentar(d, w.Art.Text));
    }
}

void P_ExportKnoten(TExportDatei& d) {
    const TE2B& e2b = EDaten->E2B;
    const int anzahl = std::clamp(e2b.KnoEN, 0, 60);
    for (int p = 1; p <= anzahl; ++p) {
        if (OhneElement(e2b.KnoES[p].Text)) continue;
        const TWidE& w = EDaten->KnoE[p].Wid;
        P_ExportLeerzeile(d);
        P_ExportZeileText(d, Wort(awKNO), ElementListe(e2b.KnoES[p].Text), KommentarKnoten);
        if (w.Anz.Nr > 0)
            P_ExportZeileText(d, Wort(awWID), Formstueck(w),
                              d.Formatiert ? f_AuswahlText(w.Art, {8636}) : "");
    }
}

void P_ExportErgebnis(TExportDatei& d, int ergebnis) {
    if (ergebnis < 0)
        P_ExportZeileText(d, Wort(awERG), "-1", "Ergebnis negativ");
    else if (ergebnis == 0)
        P_ExportZeileText(d, Wort(awERG), "0", "Ergebnis fehlt / ev. Fehler");
    else
        P_ExportZeileText(d, Wort(awERG), "1", "");
}

} // namespace

std::string f_ExportText(int ergebnis, bool formatiert, bool erweitert, std::vector<std::string>* nichtGanz,
                         std::vector<std::string>* schichten) {
    TExportDatei d;
    d.Formatiert = formatiert;
    d.Spalte = f_AustauschSpalte();
    d.Text.reserve(64 * 1024);
    P_ExportProgrammAbschnitt(d);
    // The person in charge and the date have keys a reader takes back; the project's name
    // and description have none.
    P_ExportZeile(d, f_AbschnittText(abProjekt));
    P_ExportLeerzeile(d);
    P_ExportZeileOhneKommentar(d, Wort(awBEARB), EDaten->AdrE.Sachbearbeiter.Text);
    P_ExportZeileOhneKommentar(d, Wort(awDATUM), EDaten->AdrE.Tagesdatum.Text);
    for (int n = 1; n <= 4; ++n)
        P_ExportAdresse(d, n);
    P_ExportLeerzeile(d);
    P_ExportZeile(d, f_AbschnittText(abAbgasanlage));
    P_ExportLeerzeile(d);
    P_ExportKonzeption(d, erweitert);
    P_ExportFeuerstaetten(d);
    P_ExportAufstellraeume(d);
    const TE2B& e2b = EDaten->E2B;
    P_ExportBauart(d, awVBAU, e2b.VManEN);
    P_ExportGeometrie(d, awVGEO, e2b.VGeoEN);
    P_ExportBauart(d, awSBAU, e2b.SManEN);
    P_ExportGeometrie(d, awSGEO, e2b.SGeoEN);
    P_ExportKnoten(d);
    P_ExportLeerzeile(d);
    P_ExportZeile(d, f_AbschnittText(abErgebnis));
    P_ExportLeerzeile(d);
    P_ExportErgebnis(d, ergebnis);
    P_ExportZeile(d, "");
    if (nichtGanz) *nichtGanz = std::move(d.NichtGanz);
    if (schichten) *schichten = std::move(d.Schichten);
    return std::move(d.Text);
}

bool P_Export(int ergebnis) {
    if (ShellServices().IstTarifoSchnittstelle()) return AppServices().ExportVaro(ergebnis);
    std::string datei;
    if (ErweitertParam > 0)
        datei = f_NutzerDateiPfad(ExportDateiName);
    else if (UserCfg.DoExport.Wert == 2 || SchnittstellenArt > 0)
        datei = f_BenutzerDateiPfad(ExportDateiName);
    if (datei.empty()) return false;
    std::vector<std::string> nichtGanz, schichten;
    const std::string text = f_ExportText(ergebnis, f_ExportFormatiert(), ErweitertParam > 0, &nichtGanz, &schichten);
    if (!rtl::SafeWriteFile(datei, text)) {
        AppServices().EndeProtokoll(1, "Procedure U_Start.P_Export", "Fehler beim Schreiben der Exportdatei");
        return false;
    }
    const bool mitNutzer = InteraktiverModus && AutomatModus == 0;
    if (!schichten.empty()) {
        std::string liste;
        for (const std::string& z : schichten)
            liste += "\r\n" + z;
        if (mitNutzer) {
            CommonServices().MeldungNrVorbereiten(20085, MeldungAchtung, std::string(ExportDateiName), liste);
            f_ZeigeMeldungOK();
        } else {
            AppServices().EndeProtokoll(0, "Procedure U_Start.P_Export",
                                        "Waende aus mehreren Schichten als eine Schale exportiert:" + liste);
        }
    }
    if (nichtGanz.empty()) return true;
    // The format is shared with other programs and stays as it is; the user learns which
    // texts another program will read cut. The automat must not wait for an answer.
    std::string liste;
    for (const std::string& z : nichtGanz)
        liste += "\r\n" + z;
    if (mitNutzer) {
        CommonServices().MeldungNrVorbereiten(20086, MeldungAchtung, std::string(ExportDateiName), liste);
        f_ZeigeMeldungOK();
    } else {
        AppServices().EndeProtokoll(0, "Procedure U_Start.P_Export",
                                    "Nur bis vor // oder drei Leerzeichen und | exportiert:" + liste);
    }
    return true;
}

} // namespace ofenix
