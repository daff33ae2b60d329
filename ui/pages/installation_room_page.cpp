/*
 * Builds page 120 and tells the component models which room is meant. The builder
 * `P_SeiteAufstellraum` first brings the chosen installation room into range, then lays out the
 * head, either the single-room block or the room table, and the note on the category. The fields
 * hold pointers into the project record, and most of them carry a reaction that discards results
 * after a change. Building also writes to the record: missing connections get defaults and
 * unusable choices are reset while the rows are placed. Copying a door kind and listing the
 * neighbour rooms depend on the current room, which follows the focused table row.
 */
#include "ui/pages/installation_room_page.h"

#include "calc/calc_state.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_cleaning.h"
#include "common/text_table.h"
#include "components/air_calculation.h"
#include "components/combustion_air.h"
#include "components/component_services.h"
#include "model/element_assignment.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/room_air_texts.h"
#include "model/value_texts.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_field.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/picture_panels.h"

#include <algorithm>
#include <limits>

namespace ofenix {

std::int32_t RaumArtListe = 0;

namespace {

// Upper bound for the selection fields that set no limit of their own on the chosen number.
constexpr std::int32_t GroessteZahl = std::numeric_limits<std::int32_t>::max();
constexpr int Seite = 120;

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// The installation room the reactions work on; one outside the records is the first.
int Aufstellraum() {
    const int l = f_AktuellerAufstellraum();
    return EDaten->LvbE.InRange(l) ? l : 1;
}

TLvbE& Lvb(int l) {
    return EDaten->LvbE[l];
}

// A kind number of 0 or above makes the room exist. With a negative one the table shows the kind
// field alone, so choosing a kind there is how a room is added.
bool RaumVorhanden(const TLvbE& lvb, int i) {
    return lvb.RaumE[i].RBezE.Nr >= 0;
}

// Room 1 is "A", the others are numbered from 1.
std::string RaumBuchstabe(int i) {
    // Room 2 gets the character for 1 and room 10 the one for 9, so a single character is enough
    // for all ten rooms.
    return i == 1 ? std::string("A") : std::string(1, f_ZahlZeichen(i - 1));
}

// The room of the focused row of the room table: the room field of that row carries the
// room's number. 0 when page 120 is not shown or its focus is on no room row.
int RaumDerFokuszeile() {
    TzqForm* form = f_SeitenForm(Seite);
    if (!form || !form->Visible() || form->Seite != Seite) return 0;
    const TMV* fokus = AblaTab[Seite].FokusFeld;
    if (!fokus) return 0;
    // First pass: the focus may be on the room-kind field itself, which carries the number. The
    // focused field is compared by its address.
    for (int i = 1; i <= form->Felder.Benutzt; ++i) {
        const TMV* feld = form->Felder[i];
        if (feld == fokus && feld->FeldNr > 0) return feld->FeldNr;
    }
    // Second pass: the focus is on another field of the row, such as the volume, which was placed
    // with number 0. The visible numbered field on the same `Zeile` then names the room, so all
    // fields of a room must stay on one row.
    for (int i = 1; i <= form->Felder.Benutzt; ++i) {
        const TMV* feld = form->Felder[i];
        if (feld->FeldNr > 0 && feld->FeldSichtbar && feld->Zeile == fokus->Zeile) return feld->FeldNr;
    }
    return 0;
}

// Counterpart of `RaumDerFokuszeile`: it stores the room's numbered field as the focus of the
// page. The page need not be visible for this, but it must be built as page 120; if it is not, or
// the room has no visible field, the focus stays as it was.
void RaumZeileWaehlen(int raum) {
    TzqForm* form = f_SeitenForm(Seite);
    if (!form || form->Seite != Seite) return;
    for (int i = 1; i <= form->Felder.Benutzt; ++i)
        if (TMV* feld = form->Felder[i]; feld->FeldNr == raum && feld->FeldSichtbar) {
            AblaTab[Seite].FokusFeld = feld;
            return;
        }
}

// A row that opens a room page.
void Funktionszeile(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                    int bezeichnung, TGanzzahlen hilfe, std::uint8_t seite, const std::string& text) {
    P_FunktionsZeileMitButton(form, zeile, spalte, posCode, Tst[bezeichnung], hilfe, {}, {}, {}, "", "",
                              seite, nullptr, text, true, 0, false);
}

// The block of the single room of categories 1 and 2.
void EinzelRaum(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int l) {
    // The fields of this block work on room record 1 alone, whatever other rooms were entered for
    // a network.
    TLvbE& lvb = Lvb(l);
    TRaumE& raum = lvb.RaumE[1];
    zeile -= 8;
    P_Trennlinie(form, zeile, 1, true);
    P_MuendungVbrErsteWahl(l, 1);
    // An exhaust kind is not kept without a supply kind. It goes back to -1 here, ahead of the
    // rows below, so that the row leading to page 126 already describes the reset state, and the
    // user is told with message 22060.
    if (raum.RZulArtE.Nr == -1 && raum.RAblArtE.Nr != -1) {
        raum.RAblArtE.Nr = -1;
        P_MeldungNrVorbereiten(MeldungAchtung, "", 22060, {f_WortImSatz(Einzahl(69))});
    }
    // Category 2 gets no window switch; the stored value is left as it is.
    if (lvb.LvbKategorie.Nr != 2) {
        P_CheckFeld(form, zeile, spalte, "N.C", Tst[722], &raum.xRFenVorhE, {11100}, P_RaumSeiteGeaendert, {},
                    {}, "", "", 0, "", true, 0);
        P_KleinerAbstand(zeile);
    }
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[1722], &raum.RVolE, 2, 1000, 0, 10000, {11218}, {11218},
               P_RaumSeiteGeaendert, {}, P_RaumMasseZeigen, Tst[355], "SB_F6Calc", 0, "", true, {}, 0, false);
    P_KleinerAbstand(zeile);
    Funktionszeile(form, zeile, spalte, "N.X1", 2240, {11142}, 122, f_RaumLeistungText(l, 1, true));
    P_Trennlinie(form, zeile, 1, true);
    Funktionszeile(form, zeile, spalte, "N.X1", 2345, {11110}, 123, f_OeffnungBeschreibung(1, l, 1, 1));
    Funktionszeile(form, zeile, spalte, "N.X1", 69, {11140}, 126, f_OeffnungBeschreibung(2, l, 1, 1));
    P_HalbeZeile(zeile);
    // The row of the exhaust devices shows the exhaust air they leave after the tilted windows,
    // in the unit the table's head gives that column.
    Funktionszeile(form, zeile, spalte, "N.X1", 2369, {11430}, 129, f_RestAbluftText(l, 1, true));
}

// Connection of room i to the next room, on the row the room's fields took.
void Verbindung(TzqForm* form, std::int32_t& zeile, int l, int i) {
    TLvbE& lvb = Lvb(l);
    TRaumE& raum = lvb.RaumE[i];
    // Unset connections are filled from the nearest room above while the page is built. As the
    // rows are built from room 1 downwards, a value filled in for room 3 is already there when
    // room 4 looks for its own. Room 1 has nothing above it and stays unset.
    if (raum.RVerbArtE.Nr == -1) P_RaumVerbArtVorgabe(l, i, raum.RVerbArtE);
    if (raum.RVerbZuE.Nr == -1) P_RaumVerbZuVorgabe(l, i, raum.RVerbZuE);
    const bool nachbar = i >= 2;
    const std::int32_t art = raum.RVerbArtE.Nr;
    // The kind is checked for -1 first, so the door questions are asked about a chosen connection
    // only.
    const bool offen = art >= 0 && f_RaumVerbIstTuer(art) && f_RaumVerbTuerOffen(art);

    TRueckruf f5;
    std::string f5Text, f5Bild;
    // The copy button appears only where it can do something: this room has a door and the door
    // kinds of the rooms differ.
    if (f_TuerArtenVerschieden(l) && f_RaumMitTuer(l, i)) {
        f5 = P_TuerArtKopieren;
        f5Text = Tst[2037];
        f5Bild = "SB_F5CopyTuerD";
    }
    // Placing a field moves `zeile` on by a row, so it is taken back one step before the next
    // field of the same row. `reihe` keeps the row for the picture, which is placed after the
    // field has moved `zeile`.
    zeile -= ZeilenSchritt;
    const std::int32_t reihe = zeile;
    P_AuswahlFeld(form, zeile, 26, "0.P44", Tst[2100], &raum.RVerbArtE, -1, GroessteZahl, {11220}, {11220},
                  P_RaumSeiteGeaendert, {}, f5, f5Text, f5Bild, 0, offen ? "O" : "G", nachbar, {}, 0, false);
    if (nachbar) {
        std::string hinweis = P_RaumVerbArtLangtext(art);
        if (offen) hinweis += "\r\n" + Einzahl(2038);
        std::int32_t x = 360;
        P_SeiteBildSetzen(form, x, reihe - 1, FarbeFenster, true, hinweis, P_RaumVerbArtText(art), 15, 15);
    }
    // A connection needs a target among the ten rooms. Anything outside 1 to 10 becomes room 1,
    // with that room's kind as text, before the names are refreshed and the field is placed.
    if (nachbar && art >= 0 && (raum.RVerbZuE.Nr < 1 || raum.RVerbZuE.Nr > 10)) {
        raum.RVerbZuE.Nr = 1;
        raum.RVerbZuE.Text = lvb.RaumE[1].RBezE.Text;
    }
    // Before the field, so that it shows the names the rooms have now.
    P_NachbarraumNamenSetzen(l);
    zeile -= ZeilenSchritt;
    P_AuswahlFeld(form, zeile, 33, "0.X", Tst[2102], &raum.RVerbZuE, -1, GroessteZahl, {11222}, {1},
                  P_RaumSeiteGeaendert, P_NachbarraumListeFuellen, {}, "", "", 0, "", nachbar && art >= 0, {},
                  0, false);
}

// Supply and exhaust of room i, on the row the room's fields took.
void Luftversorgung(TzqForm* form, std::int32_t& zeile, int l, int i) {
    zeile -= ZeilenSchritt;
    Funktionszeile(form, zeile, 26, "0.P44", 2345, {}, 123, f_OeffnungKurzText(1, l, i));
    zeile -= ZeilenSchritt;
    Funktionszeile(form, zeile, 31, "0.P44", 69, {}, 126, f_OeffnungKurzText(2, l, i));
    zeile -= ZeilenSchritt;
    Funktionszeile(form, zeile, 36, "0.P44", 2369, {}, 129, f_RestAbluftText(l, i, false));
}

void Kopfzeilen(TzqForm* form, std::int32_t anfang, int l) {
    // The offsets belong to the head that `RaumTabelle` leaves free. With the table starting at
    // 72, the captions stand at 78, the units at 92, the coloured band ends at 112 and the first
    // room row starts at 124.
    const std::int32_t kopf = anfang + 6, einheiten = anfang + 20;
    const auto text = [form](std::int32_t zeile, std::int32_t spalte, const std::string& t) {
        P_TextAnZeile(form, zeile, f_SpaltenPixel(spalte), t, true, 0);
    };
    text(kopf, 3, Tst[1721]);
    text(kopf, 12, Tst[725]);
    text(kopf, 15, Tst[2155]);
    text(kopf, 20, Tst[1422]);
    text(einheiten, 15, "m\xB3");
    text(einheiten, 20, "kW");
    if (LvbAnzeige == 1) {
        text(kopf, 26, Tst[2103]);
        if (f_AnzahlOffeneTueren(l) > 0)
            P_SetzeButton(form, kopf, 0, "Warnung", Einzahl(2204), {}, 83, 0, 0, true, 0, false, 25, 25);
    } else {
        text(kopf, 26, Tst[2361]);
        text(kopf, 31, Tst[78]);
        text(kopf, 36, Tst[2370]);
        text(einheiten, 36, "m\xB3/h");
    }
}

// The table of the ten rooms of a room-air network.
void RaumTabelle(TzqForm* form, std::int32_t& zeile, int l) {
    TLvbE& lvb = Lvb(l);
    const std::int32_t anfang = zeile;
    zeile += 52;
    for (int i = 1; i <= 10; ++i) {
        TRaumE& raum = lvb.RaumE[i];
        // The room number `i` given near the end becomes the field's `FeldNr`. `RaumDerFokuszeile`
        // and `RaumZeileWaehlen` find the row by it, so the other fields of the row must keep 0.
        P_AuswahlFeld(form, zeile, 3, "N.P92", "[@F+]" + f_RaumNummerText2(l, i), &raum.RBezE, -1,
                      GroessteZahl, {11040}, {11040 + RaumArtListe}, P_RaumSeiteGeaendert, {},
                      P_RaumArtListeWechseln, Tst[1681], f_ZustandsSymbol(RaumArtListe, 0, 1), 0,
                      RaumBuchstabe(i), true, {}, i, false);
        if (!RaumVorhanden(lvb, i)) continue;
        zeile -= ZeilenSchritt;
        P_ZahlFeld(form, zeile, 15, "0.P44.0", Tst[1722], &raum.RVolE, 2, 1000, 0, 10000, {11218}, {11218},
                   P_RaumSeiteGeaendert, {}, P_RaumMasseZeigen, Tst[355], "SB_F6Calc", 0, "", true, {}, 0,
                   false);
        zeile -= ZeilenSchritt;
        P_CheckFeld(form, zeile, 12, "0.0", Tst[722], &raum.xRFenVorhE, {11100}, P_RaumSeiteGeaendert, {}, {},
                    "", "", 0, "", true, 0);
        zeile -= ZeilenSchritt;
        Funktionszeile(form, zeile, 20, "0.P54", 2374, {}, 122, f_RaumLeistungText(l, i, false));
        if (LvbAnzeige == 1)
            Verbindung(form, zeile, l, i);
        else
            Luftversorgung(form, zeile, l, i);
    }
    Kopfzeilen(form, anfang, l);
    P_FarbBalken(form, anfang, anfang + 40, FarbeSeitenBand, false);
    P_FarbBalken(form, anfang + 40, zeile + HalbeZeilenSchritt, FarbeFenster, false);
}

// The note on the category, its caption bold before the field column.
void Kategoriehinweis(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, std::int32_t kategorie) {
    // `bis` stays 0 for category 1, whose message takes no limit. For categories 2 and 3 the
    // placeholder "%%" is replaced by 50 or 100 with its unit; a message without the placeholder
    // is shown unchanged. Any other category gets no note.
    int wort = 0, meldung = 0;
    double bis = 0;
    switch (kategorie) {
    case 1:
        wort = 252;
        meldung = 42050;
        break;
    case 2:
        wort = 927;
        meldung = 42052;
        bis = 50;
        break;
    case 3:
        wort = 1250;
        meldung = 42054;
        bis = 100;
        break;
    default:
        return;
    }
    std::string text = f_MeldungsText(meldung);
    if (bis > 0)
        if (const std::size_t p = text.find("%%"); p != std::string::npos)
            text.replace(p, 2, f_AnzeigeWertMitEinheit(11, 1, bis));
    // Caption and message start on the same row but may differ in height, so each advances its own
    // copy and the page goes on below the taller one.
    std::int32_t links = zeile, rechts = zeile;
    P_FetterLinkerText(form, links, spalte, Einzahl(943) + " " + Einzahl(wort), true);
    P_Text(form, rechts, spalte, text, true, 0);
    zeile = std::max(links, rechts);
}

} // namespace

// ---- change and button actions --------------------------------------------------------------

void P_RaumSeiteGeaendert() {
    // Page 120 lies outside 46 to 56, so a change made there leaves the flue-gas result alone and
    // discards the room result.
    const int seite = f_AktuelleSeite();
    if (seite >= 46 && seite <= 56) P_ErgebnisVerwerfen();
    P_RaumErgebnisVerwerfen(f_AktuellerAufstellraum());
}

// A network opens with its connections: the view is set before the page shows the table for the
// first time.
void P_LvbKategorieGeaendert() {
    if (Lvb(Aufstellraum()).LvbKategorie.Nr == 3) LvbAnzeige = 1;
    P_RaumSeiteGeaendert();
}

// Swaps 0 and 1. The page must be built again because the kind fields receive their list number,
// 11040 or 11041, when they are placed.
void P_RaumArtListeWechseln() {
    RaumArtListe = 1 - RaumArtListe;
    P_SeiteAktualisieren(false, nullptr);
}

void P_RaumMasseZeigen() {
    P_ZeigeSeite(121, true, true, nullptr, 0, -1, -1, -1);
}

// The tens digit of a connection is the door kind and is taken from the current room; the units
// digit of each other door is kept. With tens 20, a connection 13 becomes 23.
void P_TuerArtKopieren() {
    const int l = Aufstellraum(), r = f_AktuellerRaum();
    if (!f_RaumMitTuer(l, r)) return;
    TLvbE& lvb = Lvb(l);
    const std::int32_t zehner = lvb.RaumE[r].RVerbArtE.Nr / 10 * 10;
    bool geaendert = false;
    for (int i = 1; i <= 10; ++i) {
        if (i == r || !f_RaumMitTuer(l, i)) continue;
        TAuswahl& art = lvb.RaumE[i].RVerbArtE;
        std::int32_t neu = art.Nr % 10 + zehner;
        // The results 22 and 27 are replaced by 21 and 26, so 12 copied to tens 20 ends as 21.
        // This comes before the comparison with the old number, so a door already at 22 changes as
        // well.
        if (neu == 22)
            neu = 21;
        else if (neu == 27)
            neu = 26;
        if (neu == art.Nr) continue;
        art.Nr = neu;
        // Number and text are stored side by side, so the text is fetched again for the new
        // number.
        art.Text = f_AuswahlText(art, {11220});
        geaendert = true;
    }
    // Not a field's commit: the rooms changed are saved only when the project knows it.
    if (geaendert) {
        P_SetzeGeaendert(true);
        SitzungAktuell = false;
    }
    P_SeiteAktualisieren(false, nullptr);
    P_RaumSeiteGeaendert();
}

// ---- list fillers ---------------------------------------------------------------------------

void P_AufstellraumListeFuellen() {
    // In a list line the number comes first and the shown text seventh, separated by semicolons.
    AuswahlListe.Clear();
    for (int n = f_AnzahlAufstellraeume(); n >= 1; --n)
        AuswahlListe.Add(std::to_string(n) + ";;00;;;;" + f_SystemNrText(n) + ";;;;");
}

void P_NachbarraumListeFuellen() {
    AuswahlListe.Clear();
    const int l = Aufstellraum(), aktuell = f_AktuellerRaum();
    for (int i = 1; i <= 10; ++i) {
        // A room cannot be joined to itself. When the current room is room 1, the separator after
        // it is skipped too.
        if (i == aktuell) continue;
        std::string name = f_NachbarraumName(l, i);
        std::string zweiter = "(" + f_RaumNummerText2(l, i) + ")";
        // An unnamed room is listed under its number text; the second column is then emptied so
        // that the same text does not appear twice.
        if (name.empty()) {
            name = f_RaumNummerText2(l, i);
            zweiter.clear();
        }
        // A name the user typed may hold the line's separator.
        AuswahlListe.Add(std::to_string(i) + ";;00;;;;" + f_CsvMaskiert(name) + ";" + f_CsvMaskiert(zweiter) +
                         ";;;");
        if (i == 1) AuswahlListe.Add("-2");
    }
}

// ---- rooms and connections ------------------------------------------------------------------

bool f_RaumMitTuer(int lvb, int raum) {
    // Both indexes are checked before the record is touched, so callers may pass room or record
    // numbers they have not checked.
    if (!EDaten->LvbE.InRange(lvb) || raum < 1 || raum > 10) return false;
    const TRaumE& r = Lvb(lvb).RaumE[raum];
    // A connection not chosen (-1) is no door.
    return r.RBezE.Nr >= 0 && r.RVerbArtE.Nr >= 0 && f_RaumVerbIstTuer(r.RVerbArtE.Nr);
}

bool f_TuerArtenVerschieden(int lvb) {
    // -1 means that no door has been met yet. Connections 11 and 13 share the tens digit 1 and
    // count as equal, 11 and 23 differ; with no door or a single one the answer is false.
    std::int32_t erste = -1;
    for (int i = 1; i <= 10; ++i) {
        if (!f_RaumMitTuer(lvb, i)) continue;
        const std::int32_t zehner = Lvb(lvb).RaumE[i].RVerbArtE.Nr / 10;
        if (erste < 0)
            erste = zehner;
        else if (zehner != erste)
            return true;
    }
    return false;
}

namespace {

// Shared search for both defaults; `feld` selects which selection of the room is meant. If rooms 4
// and 3 are unset and room 2 holds 12, room 4 gets 12 with its text. `wert` may be the room's own
// field or a separate copy: the address checks skip copying a value onto itself, and a separate
// copy receives the room's own unset value when no room has one.
void Vorgabe(int lvb, int raum, TAuswahl& wert, TAuswahl TRaumE::*feld) {
    if (!EDaten->LvbE.InRange(lvb) || raum < 1 || raum > 10) return;
    const TLvbE& l = Lvb(lvb);
    for (int i = raum; i >= 1; --i) {
        const TAuswahl& quelle = l.RaumE[i].*feld;
        if (quelle.Nr < 0) continue;
        if (&quelle == &wert) return;
        wert.Nr = quelle.Nr;
        wert.Text = quelle.Text;
        return;
    }
    const TAuswahl& eigen = l.RaumE[raum].*feld;
    if (&eigen == &wert) return;
    wert.Nr = eigen.Nr;
    wert.Text = eigen.Text;
}

} // namespace

void P_RaumVerbArtVorgabe(int lvb, int raum, TAuswahl& wert) {
    Vorgabe(lvb, raum, wert, &TRaumE::RVerbArtE);
}

void P_RaumVerbZuVorgabe(int lvb, int raum, TAuswahl& wert) {
    Vorgabe(lvb, raum, wert, &TRaumE::RVerbZuE);
}

// ---- the page -------------------------------------------------------------------------------

void P_SeiteAufstellraum(TzqForm* form) {
    // The choice is brought into range before anything reads the record it names.
    TAuswahl& auswahl = EDaten->LvbAuswahl;
    if (auswahl.Nr <= 0 || auswahl.Nr > f_AnzahlAufstellraeume()) auswahl.Nr = 1;
    const int l = auswahl.Nr;
    TLvbE& lvb = Lvb(l);
    P_LvbBezugsWerzSetzen(l);

    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 0;
    P_NaviButtonsVormerken(form, zeile, x);

    const bool tabelle = lvb.LvbKategorie.Nr == 3;
    // The builder can be called without a form; the title needs the form's width to find its
    // column, so this part is left out then.
    if (tabelle && form) {
        const bool verbindungen = LvbAnzeige == 1;
        const std::string hinweis = Einzahl(verbindungen ? 2348 : 2098) + " " + f_InKlammern("F6", "(", ")");
        P_SetzeButton(form, 41, 0, verbindungen ? "SB_F6LvbDisp2" : "SB_F6LvbDisp1", hinweis, {}, 27, 0, 0,
                      true, 0, false, 25, 25);
        std::int32_t titelZeile = 45;
        P_LinkerText(form, titelZeile, form->NutzBreite / SpaltenPixel - 1, Tst[verbindungen ? 2346 : 2099],
                     true, 0);
    }

    SeitenTitel = f_RaumTitel(l);
    P_MuendungVbrErsteWahl(l, 1);
    // The text of the choice is looked up in the current selection list, so the list must be
    // filled first.
    P_AufstellraumListeFuellen();
    std::string text;
    P_AuswahlTextAusListe(auswahl, false, text);
    auswahl.Text = text;

    P_AuswahlFeld(form, zeile, spalte, "N.12", Tst[2107], &auswahl, 1, GroessteZahl, {11000}, {1}, {},
                  P_AufstellraumListeFuellen, {}, "", "", 0, "", true, {}, 0, false);
    P_HalbeZeile(zeile);
    P_AuswahlFeld(form, zeile, spalte, "N.12", Tst[1040], &lvb.LvbKategorie, 1, GroessteZahl, {11010},
                  {11010}, P_LvbKategorieGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);

    // The middle block starts at a fixed 72 and the lower part at a fixed 305, whatever height the
    // block took. Extra rows in either block have to fit between the two.
    zeile = 72;
    if (tabelle)
        RaumTabelle(form, zeile, l);
    else
        EinzelRaum(form, zeile, spalte, l);

    zeile = 305;
    P_Trennlinie(form, zeile, 1, true);
    P_CheckFeld(form, zeile, spalte, "N.C", Tst[560], &lvb.Vbrluftnachweis, {11002}, {}, {}, {}, "", "", 0,
                "", true, 0);
    P_HalbeZeile(zeile);
    Kategoriehinweis(form, zeile, spalte, lvb.LvbKategorie.Nr);
}

void P_AufstellraumSeiteRegistrieren() {
    P_SeitenAufbauRegistrieren(Seite, P_SeiteAufstellraum);
    TComponentServices& dienste = ComponentServices();
    // Both functions look up the form at every call and cope with its absence, so they can be
    // registered before the page is first opened.
    dienste.RaumFensterEintrag = RaumDerFokuszeile;
    dienste.RaumFensterEintragWaehlen = RaumZeileWaehlen;
}

} // namespace ofenix
