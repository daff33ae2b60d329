/*
 * Builds the input pages numbered 121, 122 and 129 for the current room: its measurements, its
 * further fireplaces, and its exhaust air devices with the tilting window. A page function finds
 * the room in EDaten, settles values that depend on each other, sizes the frame and then places
 * fields that point straight into the room's record. Editing a field calls one of the change
 * reactions, which receive no arguments, look up the room again, adjust the dependent values and
 * call P_RaumSeiteGeaendert. Building a page therefore also writes to the record. The page
 * functions allow for a null form, so each read through the pointer is guarded.
 */
#include "ui/pages/room_detail_pages.h"

#include "common/code_maps.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/air_calculation.h"
#include "components/air_openings.h"
#include "components/combustion_air.h"
#include "components/heat_generator_defaults.h"
#include "model/component_rules.h"
#include "model/element_assignment.h"
#include "model/project_record.h"
#include "model/room_air_texts.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "model/value_texts.h"
#include "ui/data/selection_lists.h"
#include "ui/data/text_keys.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/value_field.h"
#include "ui/framework/window_placement.h"
#include "ui/framework/window_services.h"
#include "ui/pages/heat_generator_pages.h"
#include "ui/pages/installation_room_page.h"
#include "ui/pages/page_services.h"
#include "ui/pages/picture_panels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace ofenix {

namespace {

// Stands for "no upper limit" in the selection fields, where only the lower limit (1 or -1)
// restricts the choice.
constexpr std::int32_t GroessteZahl = std::numeric_limits<std::int32_t>::max();

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// The installation room and room the pages work on; one outside the records is the first.
int Aufstellraum() {
    const int l = f_AktuellerAufstellraum();
    return EDaten->LvbE.InRange(l) ? l : 1;
}
// Rooms are numbered 1 to 10, and number 1 is the installation room itself, which the pages treat
// differently from its neighbours.
int Raum() {
    const int r = f_AktuellerRaum();
    return r >= 1 && r <= 10 ? r : 1;
}
// Looked up afresh on each call, because the change reactions are plain callbacks and have no
// other way to learn which room was edited.
TRaumE& AktRaum() {
    return EDaten->LvbE[Aufstellraum()].RaumE[Raum()];
}

// Undefiniert marks a missing measure. It has to be handed on as it is, since multiplying the
// marker would give an ordinary-looking number.
double Produkt(double a, double b) {
    return f_Undefiniert(a) || f_Undefiniert(b) ? Undefiniert : a * b;
}

// Only the first "%%" is replaced; a text without the placeholder comes back unchanged and the
// value is then not shown.
std::string MitWert(std::string text, const std::string& wert) {
    if (const std::size_t p = text.find("%%"); p != std::string::npos) text.replace(p, 2, wert);
    return text;
}

// The appliances standing in the installation room, as code characters.
const std::string& Geraete(int l) {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call. Otherwise the reference leads into EDaten itself.
    static const std::string keine;
    const int i = f_RaumSatzIndex(l);
    return EDaten->E2B.WARaumES.InRange(i) ? EDaten->E2B.WARaumES[i].Text : keine;
}

// An emptied choice has number 0, not -1. Aufraeumen and the reactions use this to turn a picked
// "none" (-1) into a blank entry.
void Leeren(TAuswahl& wert) {
    wert.Nr = 0;
    wert.Text.clear();
}

// ---- page 122 -------------------------------------------------------------------------------

// The heat generators of the installation room, each row leading to its general data.
void BezugsWaermeerzeuger(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int l) {
    // One character stands for one appliance: it gives the appliance number, and that gives the
    // index of its record. A character without a valid record gets no row.
    for (const char c : Geraete(l)) {
        const int nr = f_ZeichenZahl(c);
        const int satz = f_WerzSatz(nr);
        if (!EDaten->WerzE.InRange(satz)) continue;
        TWerzE& w = EDaten->WerzE[satz];
        // Kept before P_FunktionsZeile receives zeile, so that the value and the picture land on
        // the same row as the appliance they belong to.
        const std::int32_t reihe = zeile;
        P_FunktionsZeile(form, zeile, spalte, "0.10", Tst[401], {}, {}, {}, 58, nr, -1, -1, &w.Kategorie,
                         f_AuswahlText(w.Kategorie, {6010}), true, 0);
        const std::int32_t kat = w.Kategorie.Nr;
        std::string wert;
        // Categories 80 to 89 show OKOeAF instead of an output. The others show QN[2] where
        // f_WerzQNAnzeigen allows it, and text 1060 where it does not.
        if (kat >= 80 && kat <= 89)
            wert = f_MesswertMitEinheit(w.OKOeAF);
        else if (f_WerzQNAnzeigen(satz))
            wert = f_MesswertMitEinheit(w.QN[2]);
        else
            wert = Einzahl(1060);
        P_TextAnZeile(form, reihe, f_SpaltenPixel(34), wert, true, 0);
        // Integer division makes this true for categories 40 to 49. The form is tested as well
        // because its width is read in the next line.
        if (kat / 10 == 4 && form) {
            std::int32_t x = form->NutzBreite - 27;
            P_SeiteBildSetzen(form, x, reihe, FarbeFenster, true, f_TextNachRaumArt(Tst[1849], l), "Aw_SZ1",
                              16, 16);
        }
    }
}

// A further fireplace's values settled before the page shows them: no kind, no manufacturer;
// no manufacturer, no product.
void Aufraeumen(TZusFeuE& z) {
    // The order of these steps matters, as each feeds the next. With category -1, manufacturer 5
    // and product 3, the manufacturer first becomes -1, and the next test then empties both
    // manufacturer and product to number 0 without text.
    if (z.Kategorie.Nr == -1) z.Hersteller.Nr = -1;
    if (z.Hersteller.Nr == -1) {
        Leeren(z.Hersteller);
        Leeren(z.Typ);
    }
    // Only the product's number is reset here; its text stays, because a manufacturer numbered 0
    // may have a product typed by hand.
    if (z.Hersteller.Nr == 0) z.Typ.Nr = 0;
    if (z.Typ.Nr == -1) Leeren(z.Typ);
}

// The fire opening of an open fireplace with its sketch.
void OffenerKamin(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, std::int32_t skizze, int l,
                  TZusFeuE& z) {
    // With more than one open side the shape of the opening is not offered for choice. It is fixed
    // here, before the sketch and the area calculation below read it.
    if (z.OKSeiten.Nr > 1) z.OKOeForm.Nr = 4;
    P_AuswahlFeld(form, zeile, spalte, "N.A", Tst[1548], &z.OKSeiten, 1, GroessteZahl, {6200}, {6200},
                  P_RaumSeiteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    // One open side asks for the shape of the opening, several ask for the shape of the base, so
    // one of the two fields appears, never both.
    if (z.OKSeiten.Nr == 1)
        P_AuswahlFeld(form, zeile, spalte, "N.A", Tst[1550], &z.OKOeForm, 1, GroessteZahl, {6202}, {6202},
                      P_RaumSeiteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    else
        P_AuswahlFeld(form, zeile, spalte, "N.A", Tst[1546], &z.OKBoForm, 1, GroessteZahl, {6201}, {6201},
                      P_RaumSeiteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_KleinerAbstand(zeile);

    // The letter b in the sketch and the input field for b further down hang on the same condition
    // and must stay together.
    const bool mehrseitig = z.OKSeiten.Nr > 1;
    if (mehrseitig) P_TextAnZeile(form, skizze + 18, 10, "b", true, 0);
    P_TextAnZeile(form, skizze + 40, 28, "a", true, 0);
    std::int32_t x = 20;
    P_SeiteBildSetzen(form, x, skizze + 12, vcl::clWhite, true, f_AuswahlText(z.OKSeiten, {6200}),
                      f_OeffnungsSeitenSchluessel(z.OKSeiten.Nr, z.OKBoForm.Nr), 25, 25);
    // An auxiliary measure from the base, used only to pick the sketch that suits the proportions
    // to the entered height; it is not stored.
    const double h = f_QuerschnittHilfsmass(z.OKSeiten.Nr, z.OKBoForm.Nr, z.OKBoA.Wert, z.OKBoB.Wert);
    x = 48;
    P_SeiteBildSetzen(form, x, skizze + 12, vcl::clWhite, true, f_AuswahlText(z.OKOeForm, {6202}),
                      f_OeffnungsFormSchluessel(z.OKOeForm.Nr, z.OKOeH.Wert, h), 25, 25);
    P_TextAnZeile(form, skizze + 18, 78, "h", true, 0);

    // Remembers the row of the first measure, so that the two results can stand beside the input
    // fields although zeile has moved on by then.
    const std::int32_t masse = zeile;
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Einzahl(1547) + " (a)", &z.OKBoA, 0, 2, 0, 10, {6207}, {6206},
               P_RaumSeiteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    if (mehrseitig)
        P_ZahlFeld(form, zeile, spalte, "N.R.E", Einzahl(1552) + " (b)", &z.OKBoB, 0, 2, 0, 10, {6208},
                   {6206}, P_RaumSeiteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Einzahl(1549) + " (h)", &z.OKOeH, 0, 2, 0, 10, {6206}, {6206},
               P_RaumSeiteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);

    // Worked out anew each time the page is built and not kept in the record. The air volume below
    // uses this unrounded area; rounding is applied only to the two displayed figures.
    const double flaeche = f_QuerschnittFlaecheAusMassen(z.OKSeiten.Nr, z.OKBoForm.Nr, z.OKOeForm.Nr,
                                                         z.OKBoA.Wert, z.OKBoB.Wert, z.OKOeH.Wert);
    const std::int32_t x32 = f_SpaltenPixel(32);
    P_TextAnZeile(form, masse, x32,
                  MitWert(Einzahl(1545), f_AnzeigeWertMitEinheit(2, 2, f_Gerundet(5, flaeche))), true, 0);
    P_TextAnZeile(
        form, masse + ZeilenSchritt, x32,
        MitWert(Einzahl(1551), f_AnzeigeWertMitEinheit(11, 1, f_Gerundet(2, f_LvbLuftvolumen(l, flaeche)))),
        true, 0);
}

// Any other further fireplace: its manufacturer, product and output.
void Feuerstaette(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, std::int32_t skizze, TZusFeuE& z) {
    const std::int32_t kat = z.Kategorie.Nr;
    std::int32_t x = 20;
    P_SeiteBildSetzen(form, x, skizze + 12, vcl::clWhite, true, f_AuswahlText(z.Kategorie, {6010}),
                      f_WKatSchluessel(kat, false), 19, 19);
    if (kat / 10 == 4 && form) {
        x = form->NutzBreite - 27;
        P_SeiteBildSetzen(form, x, skizze + 12, FarbeFenster, true,
                          f_TextNachRaumArt(Tst[1849], Aufstellraum()), "Aw_SZ1", 16, 16);
    }

    z.Hersteller.Status = 0;
    // The manufacturer field is filtered by this list, so the current choice must be in it. Number
    // 7 with the list "3,12" gives "7,3,12". The addition is written to the record and not just to
    // the filter.
    if (!f_HerstellerInListe(z.UeNaHerstellerS.Text, z.Hersteller.Nr))
        z.UeNaHerstellerS.Text = f_Verkette({std::to_string(z.Hersteller.Nr), ",", z.UeNaHerstellerS.Text});
    // Both results are needed below: filter narrows the manufacturer field, and produktListen
    // names the lists from which the product field draws for this category.
    std::string filter;
    TWerzListen produktListen;
    P_WerzKennungenZerlegen(z.UeNaHerstellerS.Text, kat, filter, produktListen);

    // Setting 2 offers the catalogue list. Any other value offers list 1, the favourites, which
    // needs the extra callback to load them. The button opens page 64 in both cases; only its
    // caption and picture differ.
    const bool katalog = UserCfg.WerzHerListe.Nr == 2;
    P_AuswahlFeld(
        form, zeile, spalte, "N.A", Tst[929], &z.Hersteller, -1, GroessteZahl, {11520},
        {katalog ? f_WerzKatalogNr() : 1}, P_ZusFeuHerstellerGeaendert,
        katalog ? TRueckruf{} : TRueckruf([] { P_WerzFavoritenLaden(true, true, true); }),
        [] { P_ZeigeSeite(64, true, true, nullptr, 0, -1, -1, -1); }, Tst[katalog ? 932 : 931],
        katalog ? "SB_F5ListeOri" : "SB_F5ListeFav", 0, "#" + filter, true, {&z.UeNaHerstellerS}, 0, false);

    // A chosen product's fourth catalogue column is its nominal output.
    std::array<TWertRef, 71> ziele{};
    // The array counts from zero, so index 3 is the fourth column. The other entries stay empty
    // and name no target.
    ziele[3] = &z.QN;
    // Filtering needs a manufacturer with a number of at least 1. Without one the callback,
    // caption and picture are all left empty together.
    const bool filterSeite = z.Hersteller.Nr >= 1;
    P_AuswahlFeld(form, zeile, spalte, "N.A", Tst[2042], &z.Typ, -1, GroessteZahl, {11530},
                  TGanzzahlen(std::span<const std::int32_t>(produktListen)), P_ZusFeuTypGeaendert, {},
                  filterSeite ? TRueckruf(P_WerzFilterSeiteZeigen) : TRueckruf{}, filterSeite ? Tst[748] : "",
                  filterSeite ? "SB_F5Filter" : "", 0, "", true,
                  TVerknuepfungen(std::span<const TWertRef>(ziele)), 0, false);
    // Reset on each build before the field is placed, so that a status left over from earlier does
    // not carry into it.
    z.QN.Status = 0;
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[1417], &z.QN, 2, 1000, 0, 10000, {11540}, {6210},
               P_RaumSeiteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
}

// The frame is sized before its contents are placed, so this count must be kept in step with the
// fields the page puts on it. For room 1 with the box set to 2, three appliances and one open
// fireplace with a single open side, it gives 3 + 9 + 5 = 17 rows. A neighbouring room without
// fireplaces has 6 and is raised to the minimum of 8.
int ZeilenDerFeuerstaetten(int l, int r) {
    const TLvbE& lvb = EDaten->LvbE[l];
    int n = 6;
    if (r == 1) {
        const int geraete = static_cast<int>(Geraete(l).size());
        n = lvb.MitBezugsWerz.Wert == 2 && geraete > 0 ? geraete + 9 : 13;
    }
    for (const TZusFeuE& z : lvb.RaumE[r].RZusFeuE) {
        // An open fireplace with any other number of sides than one is counted a row longer, for
        // the measure b.
        if (z.Kategorie.Nr == 80)
            n += z.OKSeiten.Nr != 1 ? 6 : 5;
        else if (z.Kategorie.Nr >= 0)
            n += 4;
    }
    return std::max(n, 8);
}

} // namespace

// ---- change reactions -----------------------------------------------------------------------

void P_RaumLaengeBreiteGeaendert() {
    TRaumE& raum = AktRaum();
    // The volume builds on the area after rounding, so that the displayed figures agree: 4.25 by
    // 3.15 is 13.3875, shown as 13.39, and at a height of 2.40 that gives 32.14 rather than 32.13.
    raum.RAE.Wert = f_Gerundet(2, Produkt(raum.RXE.Wert, raum.RYE.Wert));
    raum.RVolE.Wert = f_Gerundet(2, Produkt(raum.RAE.Wert, raum.RZE.Wert));
    P_RaumSeiteGeaendert();
}

void P_RaumFlaecheGeaendert() {
    TRaumE& raum = AktRaum();
    // A typed area no longer says which length and width it came from. Leaving the old sides would
    // show measures that contradict it.
    raum.RXE.Wert = raum.RYE.Wert = Undefiniert;
    raum.RVolE.Wert = f_Gerundet(2, Produkt(raum.RAE.Wert, raum.RZE.Wert));
    P_RaumSeiteGeaendert();
}

// A new height affects the volume alone; area, length and width stay as entered.
void P_RaumHoeheGeaendert() {
    TRaumE& raum = AktRaum();
    raum.RVolE.Wert = f_Gerundet(2, Produkt(raum.RAE.Wert, raum.RZE.Wert));
    P_RaumSeiteGeaendert();
}

// Here the calculation runs backwards: the height is kept and the area follows from the volume, so
// 30 at a height of 2.5 gives 12. Length and width are cleared, as they cannot be derived from an
// area.
void P_RaumVolumenGeaendert() {
    TRaumE& raum = AktRaum();
    raum.RXE.Wert = raum.RYE.Wert = Undefiniert;
    const double hoehe = raum.RZE.Wert, volumen = raum.RVolE.Wert;
    // A height that is missing or practically zero cannot be divided by, so the area becomes
    // undefined while the typed volume is kept.
    if (f_Undefiniert(hoehe) || f_Undefiniert(volumen) || std::fabs(hoehe) < 1e-9)
        raum.RAE.Wert = Undefiniert;
    else
        raum.RAE.Wert = f_Gerundet(2, volumen / hoehe);
    P_RaumSeiteGeaendert();
}

void P_MitBezugsWerzGeaendert() {
    const int l = Aufstellraum();
    if (EDaten->KonzepE.Luftversorgung.Nr == 2) {
        // The wording depends on the number of appliances: singular for exactly one, plural
        // otherwise, which includes none.
        if (Geraete(l).size() == 1)
            P_MeldungNrVorbereiten(MeldungWarnung, "", 20300, {f_WortImSatz(Einzahl(401))});
        else
            P_MeldungNrVorbereiten(MeldungWarnung, "", 20302, {f_WortImSatz(f_TextMehrzahl(Tst[401]))});
    }
    P_RaumSeiteGeaendert();
}

void P_ZusFeuKategorieGeaendert() {
    const int l = Aufstellraum(), r = Raum();
    // The same reaction serves both fireplace slots, so the slot has to be found from the field
    // being edited. The product is dropped only if the category really changed; picking the same
    // one again keeps it.
    const int n = f_ZusFeuNr(l, r, 'K');
    if (n > 0 && AlterWert.Zahl != NeuerWert.Zahl) Leeren(EDaten->LvbE[l].RaumE[r].RZusFeuE[n].Typ);
    P_RaumSeiteGeaendert();
}

void P_ZusFeuHerstellerGeaendert() {
    const int l = Aufstellraum(), r = Raum();
    if (const int n = f_ZusFeuNr(l, r, 'H'); n > 0) {
        TZusFeuE& z = EDaten->LvbE[l].RaumE[r].RZusFeuE[n];
        // A product belongs to its manufacturer. Removing the manufacturer empties both entries,
        // and choosing another one from the catalogue discards the product's number and text.
        if (z.Hersteller.Nr == -1) {
            Leeren(z.Hersteller);
            Leeren(z.Typ);
        } else {
            // A typed product stays with a manufacturer outside the catalogue.
            z.Typ.Nr = 0;
            if (z.Hersteller.Nr != 0) z.Typ.Text.clear();
        }
    }
    P_RaumSeiteGeaendert();
}

void P_ZusFeuTypGeaendert() {
    const int l = Aufstellraum(), r = Raum();
    if (const int n = f_ZusFeuNr(l, r, 'T'); n > 0) {
        TAuswahl& typ = EDaten->LvbE[l].RaumE[r].RZusFeuE[n].Typ;
        // Picking "none" leaves a blank entry with number 0, as in Aufraeumen, instead of keeping
        // -1 in the record.
        if (typ.Nr == -1) Leeren(typ);
    }
    P_RaumSeiteGeaendert();
}

void P_ZusAblTypGeaendert() {
    // The page is brought up to date first; the message about the chosen entry comes after it.
    P_RaumSeiteGeaendert();
    P_AuswahlInfoZeigen();
}

// ---- helpers --------------------------------------------------------------------------------

int f_ZusFeuNr(int lvb, int raum, char buchstabe) {
    // Finds the slot by checking whether the current field points at the matching member of slot 1
    // or 2: H for the manufacturer, K for the category, T for the product. Another letter, no
    // current field, a room out of range or a field from elsewhere gives -1, so callers must test
    // for n > 0 before using it as an index.
    const TMV* feld = f_AktuellesFeld();
    if (!feld || !EDaten->LvbE.InRange(lvb) || raum < 1 || raum > 10) return -1;
    auto& slots = EDaten->LvbE[lvb].RaumE[raum].RZusFeuE;
    for (int n = 1; n <= 2; ++n) {
        TZusFeuE& z = slots[n];
        TWertRef ziel;
        if (buchstabe == 'H')
            ziel = &z.Hersteller;
        else if (buchstabe == 'K')
            ziel = &z.Kategorie;
        else if (buchstabe == 'T')
            ziel = &z.Typ;
        if (ziel && feld->Daten == ziel) return n;
    }
    return -1;
}

// The tens of the category decide the letter: 23 gives W and 41 gives K. Categories 0 to 9 and
// those from 60 up fall to X. The page passes the letter to the type selection to match it to the
// category.
void P_ZusAblKennung(std::int32_t kategorie, std::string& kennung) {
    switch (kategorie / 10) {
    case 1:
        kennung = "D";
        break;
    case 2:
        kennung = "W";
        break;
    case 3:
        kennung = "A";
        break;
    case 4:
        kennung = "K";
        break;
    case 5:
        kennung = "S";
        break;
    default:
        kennung = "X";
        break;
    }
}

void P_AuswahlInfoZeigen() {
    const std::string info = EingabeSeitenDienste().TextVerweiseAufloesen(AuswRec.Info, 0);
    // Entries without information text open no message at all.
    if (info.empty()) return;
    std::string titel;
    P_AuswahlRecText(AuswRec, titel);
    f_MeldungNrZeigen(MeldungOK, titel, 15100, {info});
}

void P_WerzFilterSeiteZeigen() {
    P_ZeigeSeite(59, true, true, nullptr, 0, -1, -1, -1);
}

void P_HilfeKippfenster() {
    FensterDienste().HilfeZeigen(11460, f_TextMehrzahl(Tst[2362]), true);
}

// ---- pages ----------------------------------------------------------------------------------

void P_SeiteRaumMasse(TzqForm* form) {
    const int l = Aufstellraum(), r = Raum();
    TLvbE& lvb = EDaten->LvbE[l];
    TRaumE& raum = lvb.RaumE[r];
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, 8, 30, 11, spalte, false);
    SeitenTitel = f_RaumArtText3(l, r);
    P_MuendungVbrErsteWahl(l, 1);

    // A neighbouring room not measured yet is as high as the installation room.
    const double hoehe = lvb.RaumE[1].RZE.Wert;
    // Only a height of exactly 0 counts as not measured, so an entered height is never
    // overwritten. Room 1 is left out because it is the source, and it passes nothing on while its
    // own height is undefined or zero.
    if (r != 1 && f_Gleich(raum.RZE.Wert, 0) && !f_Undefiniert(hoehe) && f_Groesser(hoehe, 0))
        raum.RZE.Wert = hoehe;

    std::int32_t zeile = f_ZeilenHoehe();
    // Length and width share a reaction, since either one changes the area. Area, height and
    // volume each have their own, because a different set of values has to be derived or cleared
    // in each case.
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[1707], &raum.RXE, 0, 200, 0, 1000, {11210}, {11210},
               P_RaumLaengeBreiteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[1682], &raum.RYE, 0, 200, 0, 1000, {11212}, {11210},
               P_RaumLaengeBreiteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_HalbeZeile(zeile);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[1688], &raum.RAE, 0, 40000, 0, 1000000, {11216}, {11216},
               P_RaumFlaecheGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[1700], &raum.RZE, 0, 10, 0, 100, {11214}, {11214},
               P_RaumHoeheGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_Trennlinie(form, zeile, 1, true);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[1722], &raum.RVolE, 0, 400000, 0, 10000000, {11218}, {11218},
               P_RaumVolumenGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
}

void P_SeiteZusatzFeuerstaetten(TzqForm* form) {
    const int l = Aufstellraum(), r = Raum();
    TLvbE& lvb = EDaten->LvbE[l];
    TRaumE& raum = lvb.RaumE[r];
    // Must stay ahead of the frame: the row count and the fields below both read this installation
    // room's record, and a change between them would leave the frame sized for another layout.
    P_LvbBezugsWerzSetzen(l);
    std::int32_t spalte = 19;
    P_SeitenRahmen(form, -1, -1, SeitenBreite + 1, ZeilenDerFeuerstaetten(l, r), spalte, true);
    SeitenTitel = f_RaumArtText3(l, r) + " - " + f_TextMehrzahl(Tst[2240]);

    std::int32_t zeile = f_ZeilenHoehe();
    // The appliances standing in the installation room concern room 1 alone; a neighbouring room
    // starts directly with its further fireplaces.
    if (r == 1) {
        P_CheckFeld(form, zeile, spalte, "N.C", "[@F+]" + Tst[1330], &lvb.MitBezugsWerz, {},
                    P_MitBezugsWerzGeaendert, {}, {}, "", "", 0, "", true, 0);
        P_KleinerAbstand(zeile);
        if (lvb.MitBezugsWerz.Wert == 2 && !Geraete(l).empty()) {
            BezugsWaermeerzeuger(form, zeile, spalte, l);
            P_KleinerAbstand(zeile);
            P_FetterLinkerText(form, zeile, spalte, Tst[2374], true);
        } else {
            // The text works on a copy of the row. The page then moves on by a fixed 72, whatever
            // height the text takes up.
            std::int32_t textZeile = zeile;
            P_Text(form, textZeile, spalte, f_MeldungsText(40300), true, 0);
            zeile += 72;
            P_KleinerAbstand(zeile);
            P_FetterLinkerText(form, zeile, spalte, Tst[2240], true);
        }
        P_KleinerAbstand(zeile);
    }

    // Both slots always show their category field, so a second fireplace can be added at any time.
    // What follows depends on the category: 80 asks for the opening, any other from 0 up asks for
    // manufacturer, product and output, and a negative one adds nothing.
    for (int i = 1; i <= 2; ++i) {
        TZusFeuE& z = raum.RZusFeuE[i];
        Aufraeumen(z);
        // Taken before the category field moves zeile on. The sketch functions add 12 again for
        // their pictures, which puts these level with the category field.
        const std::int32_t skizze = zeile - 12;
        P_AuswahlFeld(form, zeile, spalte, "N.X2", Tst[1040], &z.Kategorie, -1, GroessteZahl, {11510}, {6010},
                      P_ZusFeuKategorieGeaendert, {}, {}, "", "", 0, "R", true, {}, 0, false);
        if (z.Kategorie.Nr == 80)
            OffenerKamin(form, zeile, spalte, skizze, l, z);
        else if (z.Kategorie.Nr >= 0)
            Feuerstaette(form, zeile, spalte, skizze, z);
        P_NaechsteZeile(zeile);
    }
}

void P_SeiteZusatzAbluft(TzqForm* form) {
    const int l = Aufstellraum(), r = Raum();
    TRaumE& raum = EDaten->LvbE[l].RaumE[r];
    // Each slot adds 2 rows while it has no category and 4 once it has one, so one chosen and one
    // empty slot make 10 + 4 + 2 = 16. The fixed share also leaves room for the window part.
    int zeilen = 10;
    for (const TZusAblE& z : raum.RZusAblE)
        zeilen += z.Kategorie.Nr < 0 ? 2 : 4;
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, zeilen, spalte, true);
    SeitenTitel = f_RaumArtText3(l, r) + " - " + Einzahl(2369);

    std::int32_t zeile = f_ZeilenHoehe();
    for (int i = 1; i <= 2; ++i) {
        // The gap is added at the start of the second pass because an empty slot leaves the loop
        // body early and would skip a gap placed at its end.
        if (i == 2) P_NaechsteZeile(zeile);
        TZusAblE& z = raum.RZusAblE[i];
        // The type follows a category of -1 or 0 before the fields are placed, so no type remains
        // from a category chosen earlier.
        if (z.Kategorie.Nr == -1)
            z.HerstellerTyp.Nr = -1;
        else if (z.Kategorie.Nr == 0)
            z.HerstellerTyp.Nr = 0;
        const std::int32_t skizze = zeile - 12;
        P_AuswahlFeld(form, zeile, spalte, "N.X2", Tst[1040], &z.Kategorie, -1, GroessteZahl, {11410},
                      {11410}, P_RaumSeiteGeaendert, {}, {}, "", "", 0, "R", true, {}, 0, false);
        const std::int32_t kat = z.Kategorie.Nr;
        if (kat < 0) continue;
        std::int32_t x = 20;
        P_SeiteBildSetzen(form, x, skizze + 12, vcl::clWhite, true, f_AuswahlText(z.Kategorie, {11410}),
                          f_ZubehoerKategorieSchluessel(kat), 19, 19);
        std::string kennung;
        P_ZusAblKennung(kat, kennung);
        // Volstrom is linked to this selection, so a chosen type can supply the flow; the field
        // below still lets the user change it.
        P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[854], &z.HerstellerTyp, -1, GroessteZahl, {11420},
                      {11420}, P_ZusAblTypGeaendert, {}, {}, "", "", 0, kennung, true, {&z.Volstrom}, 0,
                      false);
        z.Volstrom.Status = 0;
        P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[1255], &z.Volstrom, 0, 1000, 0, 10000, {11430}, {11430},
                   P_RaumSeiteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    }

    // For such an installation room the page ends here, without the window's box and measures.
    if (f_LvbKategorie2(l)) return;
    P_Trennlinie(form, zeile, 1, true);
    P_SetzeButton(form, zeile - 4, 0, "SB_Info", Einzahl(996), P_HilfeKippfenster, 0, 0, 0, true, 0, false,
                  25, 25);
    // "Fitted" stands beside the ticked box only, as on the accessory pages.
    P_CheckFeld(form, zeile, spalte, "N.6", Tst[1089], &raum.RKippFenVorhE, {11462}, P_RaumSeiteGeaendert, {},
                {}, "", "", 0, "~" + Tst[2168], true, 0);
    // The measures appear only when the room counts as having a tilting window, so ticking the box
    // has to rebuild the page.
    if (!f_RaumMitKippfenster(l, r)) return;

    TKippFenE& fenster = raum.RKippFenE[1];
    P_HalbeZeile(zeile);
    std::int32_t x = form ? form->NutzBreite - 85 : 0;
    P_SeiteBildSetzen(form, x, zeile, FarbeFenster, true, Tst[1089], "KippFen", 90, 87);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Einzahl(719) + " (b)", &fenster.KippFenBreite, 0, 4, 0, 10,
               {11464}, {11464}, P_RaumSeiteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Einzahl(720) + " (h)", &fenster.KippFenHoehe, 0, 4, 0, 10,
               {11465}, {11464}, P_RaumSeiteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    // Keeps the row of the gap measure, because the resulting opening area is written beside it
    // after zeile has moved on.
    const std::int32_t spaltZeile = zeile;
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Einzahl(724) + " (s)", &fenster.KippFenSpalt, 0, 0.2, 0, 1,
               {11466}, {11466}, P_RaumSeiteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_TextAnZeile(form, spaltZeile, f_SpaltenPixel(29),
                  MitWert(Einzahl(1088), f_AnzeigeWertMitEinheit(2, 2, f_KippFensterFlaeche(l, r))), true, 0);

    // Derived from the window, never typed.
    fenster.KippFenVolstrom.Wert = f_KippFensterVolumenstrom(l, r);
    fenster.KippFenVolstrom.Status = 129;
    P_HalbeZeile(zeile);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Einzahl(2345) + "-" + Einzahl(2154), &fenster.KippFenVolstrom, 0,
               1000, 0, 10000, {11468}, {}, P_RaumSeiteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
}

// Has to run before one of these pages is opened, as it ties the page numbers to the functions
// that build them.
void P_RaumSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(121, P_SeiteRaumMasse);
    P_SeitenAufbauRegistrieren(122, P_SeiteZusatzFeuerstaetten);
    P_SeitenAufbauRegistrieren(129, P_SeiteZusatzAbluft);
}

} // namespace ofenix
