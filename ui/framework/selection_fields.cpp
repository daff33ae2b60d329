/*
 * Fills the drop-down list of a field and writes the chosen row back into the linked data. Opening
 * a field loads raw catalogue lines into the global AuswahlListe, by the field's callback or its
 * list numbers, then turns the wanted lines into entries, sorts them if asked and lays out the
 * columns. Choosing a row copies its text and its semicolon-separated columns from the global
 * AuswRec, which has to hold that row beforehand. A refresh without opening only brings the
 * displayed text up to date.
 */
#include "ui/framework/selection_fields.h"

#include "common/code_maps.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_helpers.h"
#include "common/text_preparation.h"
#include "common/text_table.h"
#include "model/common_data.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/forms.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/form_services.h"
#include "ui/framework/value_field.h"
#include "ui/framework/value_services.h"

#include <algorithm>
#include <span>
#include <vector>

namespace ofenix {

// Serves as a marker by its address: a link pointing here tells P_AuswahlZeileSetzen that the next
// link takes the row's first text.
TString TextMarke;
// A value of 1 to 4 asks for sorting and is passed on as 0 to 3. It holds for one build and is
// then reset.
std::int32_t ListenSortierWunsch = 0;
// Appended to the next text that is looked up, then cleared.
std::string TextZusatz;

namespace {

std::span<const std::int32_t> Listen(const TMV& feld) {
    return {feld.Listen.data(), feld.Listen.size()};
}

bool HatEigeneListe(const TMV& feld) {
    return !f_IstLeererRueckruf(feld.ListenRueckruf);
}

} // namespace

// Both limits belong to the range. Kinds other than A and R are not tested and pass with any
// value.
bool f_WertImBereich(const TMV& feld, double x) {
    const char art = feld.Feldart();
    if (art != 'A' && art != 'R') return true;
    return feld.EmpfMin <= x && x <= feld.EmpfMax;
}

// Works from the end and stops at the first ordinary entry, so special entries further up stay.
// Special, ordinary, special, special keeps the first two.
void P_SonderEintraegeEntfernen(char art, TzqMultiEditItemList& eintraege) {
    while (eintraege.Count() > 0) {
        const double x = eintraege.Eintrag(eintraege.Count() - 1)->Wert;
        if (!f_IstSonderwertLeer(art, x) && !f_IstSonderwertAndere(art, x)) break;
        eintraege.Loeschen(eintraege.Count() - 1);
    }
}

void P_EintragInAuswRec(const TzqMultiEditItem& e, TAuswRec& rec) {
    rec.Wert = e.Wert;
    rec.Code = e.Code;
    rec.Klasse = e.Klasse;
    rec.Bild1 = e.Bild1;
    rec.Bild2 = e.Bild2;
    rec.Bild3 = e.Bild3;
    rec.Text1 = e.Text1;
    rec.Text2 = e.Text2;
    rec.Text3 = e.Text3;
    rec.Marke2 = e.Marke2;
    rec.Marke3 = e.Marke3;
    rec.Info = e.Info;
    rec.Rest = e.Rest;
}

void P_AuswahlListeFuellen(TMV& feld) {
    const int n = AuswahlListe.Count();
    // With no lines the entries already in the field stay as they are.
    if (n == 0) return;
    const char art = feld.Feldart();
    const bool l = art == 'A' || art == 'L';
    const bool rauteModus = feld.Filter.find('#') != std::string::npos;
    const std::string text929 = f_TextEinzahl(Tst[929]);
    const int suchModus = !text929.empty() && f_TextEinzahl(feld.Bezeichnung) == text929 ? 1 : 3;
    const std::int32_t ersteListe = feld.Listen[0];
    // The manufacturer filter alone decides which manufacturers the catalogue offers.
    const bool herstellerFilter = ersteListe == 100000 && WertDienste().HerstellerFilterGesetzt();
    const bool flaggeLeeren = n > 20 && !herstellerFilter && suchModus == 1;
    const std::string flaggeD = f_FlaggenName("D");
    const std::string text780 = f_TextEinzahl(Tst[780]);
    const std::string text1227 = f_TextEinzahl(Tst[1227]);

    TzqMultiEditItemList& eintraege = feld.Eintraege();
    bool hatLoeschen = false, hatAndere = false, letzterTrenner = false;
    TAuswRec rec;
    for (int i = 0; i < n; ++i) {
        const std::string& zeile = AuswahlListe.Strings(i);
        if (zeile.empty() || zeile.front() == '#') continue;
        P_KatalogZeileLesen(zeile, ersteListe, true, rec);
        const double x = rec.Wert;
        if (f_Undefiniert(x)) continue;
        // "#" mode holds for every line: a coded line without "#" is never offered.
        if (rauteModus && !rec.Code.empty() && rec.Code.find('#') == std::string::npos) continue;

        // For kinds A and L the numbers 0, -1, -2 and -3 are not catalogue rows but stand for
        // "other", "delete", a separator and a marker line. Kind R has only the last two, as
        // -999992 and -999993.
        const bool andere = l && f_Gleich(x, 0);
        const bool loeschen = l && f_Gleich(x, -1);
        const bool trenner = (l && f_Gleich(x, -2)) || (art == 'R' && x == -999992);
        const bool marke = (l && f_Gleich(x, -3)) || (art == 'R' && x == -999993);
        bool gewollt = trenner || marke || f_WertImBereich(feld, x);
        if (gewollt && !trenner && !marke && feld.NurAnbieten && !feld.NurAnbieten(x)) gewollt = false;
        if (herstellerFilter) gewollt = WertDienste().HerstellerListeEnthaelt(f_ZuGanzzahl(x));
        // In "#" mode unwanted lines are still listed; they merely miss the "Aw_OK" picture set
        // below.
        if (!gewollt && !rauteModus) continue;
        // The first delete entry and the first "other" entry win; repeats are dropped.
        if ((loeschen && hatLoeschen) || (andere && hatAndere)) continue;
        // The flag follows the entries really added, so two separators never become neighbours
        // even when the lines between them were filtered out.
        if (trenner && (letzterTrenner || eintraege.Count() == 0)) continue;

        if (rec.Bild1.empty()) {
            if (andere)
                rec.Bild1 = "Aw_And";
            else if (loeschen)
                rec.Bild1 = "Aw_Loe";
            else if (gewollt && l && x > 0 && rauteModus)
                rec.Bild1 = "Aw_OK";
        }
        if (andere && rec.Text1.empty()) rec.Text1 = text780;
        if (loeschen && (rec.Text1.empty() || rec.Text1 == "-")) rec.Text1 = text1227;
        if (flaggeLeeren && rtl::AnsiSameText(rec.Bild3, flaggeD)) rec.Bild3 = f_FlaggenName("LEER");

        P_EintragHinzufuegen(eintraege, rec.Code, rec.Klasse, x, rec.Bild1, rec.Bild2, rec.Bild3, rec.Text1,
                             rec.Text2, rec.Text3, suchModus, rec.Marke2, rec.Marke3, rec.Info, rec.Rest,
                             trenner ? 3 : 16);
        hatLoeschen = hatLoeschen || loeschen;
        hatAndere = hatAndere || andere;
        letzterTrenner = trenner;
    }
    P_SonderEintraegeEntfernen(art, eintraege);
}

void P_AuswahlListeAufbauen(TMV& feld) {
    const bool eigen = HatEigeneListe(feld);
    bool gebaut = false;
    // With neither a callback nor a list number, whatever AuswahlListe already holds is offered
    // and no message follows.
    if (eigen || feld.Listen[0] != -1) {
        AuswahlListe.Clear();
        gebaut = true;
        if (eigen) {
            // The callback may rebuild the page; keep it alive while it runs.
            const TRueckruf rueckruf = feld.ListenRueckruf;
            rueckruf();
        } else {
            P_AuswahlListeLaden(Listen(feld), true, {});
        }
    }
    P_AuswahlListeFuellen(feld);
    if (ListenSortierWunsch >= 1 && ListenSortierWunsch <= 4)
        feld.Eintraege().Sortieren(ListenSortierWunsch - 1, 99, 99, -1, false);
    ListenSortierWunsch = 0;
    // Only a list that ends up without entries tells the user it has none.
    if (gebaut && feld.Eintraege().Count() == 0 && feld.Feldart() != 'L')
        P_MeldungNrVorbereiten(MeldungAchtung, f_TextEinzahl(Tst[302]), 20190);
}

void P_AuswahlAktualisieren(TMV& feld, bool oeffnen) {
    if (oeffnen) {
        P_AuswahlListeAufbauen(feld);
        if (feld.Feldart() != 'L') FormDienste().Ton(4);
        P_ListenSpaltenSetzen(feld);
        return;
    }
    if (feld.Feldart() != 'A') return;
    if (HatEigeneListe(feld)) {
        if (feld.Daten == TWertRef(&AktComData0.GeoOrt)) feld.HatAndere = true;
        return;
    }
    TAuswahl* wert = feld.Daten.Als<TAuswahl>();
    if (!wert) return;
    std::string text;
    // Bits 1 and 8 together mark a text stored with the value, which a lookup must not replace.
    // P_AuswahlZeileSetzen can store status 13 for a number with text, and 13 & 9 is 9; for a bare
    // number it can store 5, and 5 & 9 is 1.
    if (wert->Nr == 0 || (wert->Status & 9) == 9) {
        text = wert->Text;
        P_TextAufbereiten(text, 1);
    } else {
        P_AuswahlTextSuchen(*wert, Listen(feld), text, feld.HatAndere, feld.HatLoeschen, feld.Filter);
        text += TextZusatz;
        wert->Text = text;
    }
    feld.TextSetzen(text);
    TextZusatz.clear();
}

void P_ListenSpaltenSetzen(TMV& feld) {
    int text[3] = {0, 0, 0};
    int bild[3] = {0, 0, 0};
    auto* form = dynamic_cast<vcl::TForm*>(feld.Owner());
    vcl::TCanvas* c = form ? &form->Canvas() : nullptr;
    vcl::TFont alt;
    if (c) {
        // The text is measured in the form's font, so the canvas font is saved and put back
        // afterwards. Without a form the text widths stay 0.
        alt.Assign(c->Font());
        c->Font().Assign(form->Font());
    }
    const TzqMultiEditItemList& eintraege = feld.Eintraege();
    for (int i = 0; i < eintraege.Count(); ++i) {
        const TzqMultiEditItem& e = *eintraege.Eintrag(i);
        const TzqBitmap* bilder[3] = {e.Bitmap1, e.Bitmap2, e.Bitmap3};
        for (int k = 0; k < 3; ++k) {
            if (bilder[k]) bild[k] = std::max(bild[k], bilder[k]->Width());
            const std::string& t = f_EintragText(e, k);
            if (c && !t.empty()) text[k] = std::max(text[k], c->TextWidth(t));
        }
    }
    if (c) c->Font().Assign(alt);

    // An empty column takes neither width nor gap. With a first picture of 16 and texts of 100, 0
    // and 40, the texts start at 32, 140 and 140, and the second picture column at 188.
    auto mitLuecke = [](int breite) { return breite > 0 ? breite + 8 : 0; };
    const int b0 = 8;
    const int t0 = bild[0] > 0 ? b0 + bild[0] + 8 : b0;
    const int t1 = t0 + mitLuecke(text[0]);
    const int t2 = t1 + mitLuecke(text[1]);
    const int b1 = t2 + mitLuecke(text[2]);
    const int b2 = b1 + bild[1];
    feld.BildSpalteSetzen(0, b0);
    feld.TextSpalteSetzen(0, t0);
    feld.TextSpalteSetzen(1, t1);
    feld.TextSpalteSetzen(2, t2);
    feld.BildSpalteSetzen(1, b1);
    feld.BildSpalteSetzen(2, b2);

    // The end is the right edge of the last column that has content, without its gap: in that
    // example 140 + 40 = 180, which gives a drop-down width of 192.
    int ende = b0;
    if (bild[2] > 0)
        ende = b2 + bild[2];
    else if (bild[1] > 0)
        ende = b2;
    else if (text[2] > 0)
        ende = t2 + text[2];
    else if (text[1] > 0)
        ende = t1 + text[1];
    else if (text[0] > 0)
        ende = t0 + text[0];
    else if (bild[0] > 0)
        ende = b0 + bild[0];
    feld.KlappBreiteVorgabe = ende + 12;
    feld.SpaltenEnde = ende;
}

namespace {

// One catalogue column into a linked record by its type; a record still lacking its kind
// letter is written by what it is, never as another type.
void SpalteSchreiben(const TWertRef& ziel, std::string spalte, std::int32_t basis) {
    // A leading "!" writes the value but leaves the status alone.
    bool zustandBehalten = false;
    if (!spalte.empty() && spalte.front() == '!') {
        spalte.erase(0, 1);
        zustandBehalten = true;
    }
    if (spalte.empty()) return;
    auto zustand = [&](std::int32_t& status, std::int32_t neu) {
        if (!zustandBehalten) status = neu;
    };
    // A lone "~" changes only the status, to 512, and keeps the old value.
    if (spalte == "~") {
        if (auto* r = ziel.Als<TRealWert>()) zustand(r->Status, 512);
        if (auto* a = ziel.Als<TAuswahl>()) zustand(a->Status, 512);
        if (auto* c = ziel.Als<TCheckWert>()) zustand(c->Status, 512);
        if (auto* s = ziel.Als<TString>()) zustand(s->Status, 512);
        if (auto* e = ziel.Als<TE2BVar>()) zustand(e->Status, 512);
        if (auto* m = ziel.Als<TNotiz>()) zustand(m->Status, 512);
        return;
    }
    if (auto* a = ziel.Als<TAuswahl>()) {
        // The part before "|" is the number, the part after it the text; a missing part leaves its
        // member unchanged. "7|Oak" stores 7 and "Oak" with status 13 plus the base, plain "7"
        // stores status 5 plus the base.
        const std::size_t strich = spalte.find('|');
        const std::string zahl = spalte.substr(0, strich);
        bool textGesetzt = false;
        if (!zahl.empty()) a->Nr = f_LiesGanzzahl(zahl);
        if (strich != std::string::npos && strich + 1 < spalte.size()) {
            a->Text = spalte.substr(strich + 1);
            textGesetzt = true;
        }
        zustand(a->Status, basis + 5 + (textGesetzt ? 8 : 0));
    } else if (auto* c = ziel.Als<TCheckWert>()) {
        c->Wert = f_ZeichenZahl(spalte.front());
        zustand(c->Status, basis + 5);
    } else if (auto* r = ziel.Als<TRealWert>()) {
        // An asterisk stores 0 like the text "0" does, but the status tells them apart: 7 against
        // 5, plus the base.
        if (spalte == "*") {
            r->Wert = 0.0;
            zustand(r->Status, basis + 7);
        } else {
            r->Wert = f_TextZahl(spalte);
            zustand(r->Status, basis + 5);
        }
    } else if (auto* s = ziel.Als<TString>()) {
        s->Text = spalte;
        zustand(s->Status, basis + 5);
    } else if (auto* m = ziel.Als<TNotiz>()) {
        m->Text = spalte;
        zustand(m->Status, basis + 5);
    }
    // Element strings are codes, never catalogue texts.
}

} // namespace

bool P_AuswahlZeileSetzen(TMV& feld, int index) {
    FormDienste().Ton(3);
    // The index only tells whether a row was chosen; the data comes from AuswRec.
    if (index < 0) return false;
    const std::int32_t liste = feld.Listen[0];
    // Rows from lists 100001 to 299999, apart from 200000, add 16 to the status of a written
    // value: 5 becomes 21.
    const std::int32_t basis = liste >= 100001 && liste <= 299999 && liste % 100000 != 0 ? 16 : 0;

    std::vector<std::string> spalten;
    for (std::string rest = AuswRec.Rest, spalte; !rest.empty();) {
        P_SchneideFeldAb(rest, ";", spalte);
        spalten.push_back(spalte);
    }
    const TWertRef marke(&TextMarke);
    // The loop walks the links while k walks the columns. With links to a value, nothing,
    // TextMarke, a name and a second value, the columns "5;x;9" put 5 in the first, skip x, give
    // the name Text1 and put 9 in the last.
    std::size_t k = 0;
    for (int i = 0; i <= 100; ++i) {
        const TWertRef& ziel = feld.Verknuepfungen[i];
        if (!ziel) {
            if (k < spalten.size()) ++k;
            continue;
        }
        if (ziel == marke) {
            // The marked slot's neighbour takes text 1 and no column; it is done then.
            if (i == 100) break;
            const TWertRef& naechstes = feld.Verknuepfungen[++i];
            if (auto* a = naechstes.Als<TAuswahl>()) {
                a->Nr = 0;
                a->Text = AuswRec.Text1;
            } else if (auto* s = naechstes.Als<TString>()) {
                s->Text = AuswRec.Text1;
            }
            continue;
        }
        // Links beyond the last column get an empty string, which SpalteSchreiben ignores, so
        // their values stay.
        const std::string spalte = k < spalten.size() ? rtl::Trim(spalten[k++]) : std::string();
        SpalteSchreiben(ziel, spalte, basis);
    }
    return true;
}

void P_AuswahlFelderInstallieren() {
    TWertDienste& d = WertDienste();
    d.AuswahlAktualisieren = [](TMV& feld, bool oeffnen) { P_AuswahlAktualisieren(feld, oeffnen); };
    d.AuswahlZeileSetzen = [](TMV& feld, int eintrag) { P_AuswahlZeileSetzen(feld, eintrag); };
}

} // namespace ofenix
