/*
 * Describes the two toolbar rows of the main window as one constant table and turns it into
 * buttons, a unit box and status labels. f_SchalterEintrag works out one item from its table row,
 * the current page, field and edition. P_SchalterAufbauen calls it once per number to create and
 * place the controls; P_SchalterAktualisieren calls it again for one group to change what they
 * show, without moving any button. Both share the button array, its count and the remembered
 * slots, so the build has to come before a refresh.
 */
#include "app/shell/toolbar_table.h"

#include "app/command_line.h"
#include "app/editions.h"
#include "app/exception_capture.h"
#include "app/shell/main_form.h"
#include "calc/calc_state.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/calculation_variants.h"
#include "components/classification_input.h"
#include "components/combustion_air.h"
#include "components/component_state.h"
#include "components/expert_assessment.h"
#include "components/heat_generator_predicates.h"
#include "model/caption_texts.h"
#include "model/common_data.h"
#include "model/component_rules.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/units.h"
#include "model/user_config.h"
#include "platform/rtl/strings.h"
#include "ui/framework/base_form.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/design.h"
#include "ui/framework/keyboard.h"
#include "ui/framework/page_history.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/value_field.h"

#include <algorithm>
#include <vector>

namespace ofenix {

// Filled from index 1 to SchalterAnzahl without holes. The slot variables below hold an index into
// this array, and 0 means that the button was not built.
rtl::Array<THauptButton*, 1, SchalterMax> Schalter{};
int SchalterAnzahl = 0;
int SchalterBerechnen = 0;
int SchalterRaumPruefen = 0;
int SchalterAutomat = 0;
int SchalterRussbrand = 0;
int SchalterSeite140 = 0;
// Items kept so far in each group, raised by f_SchalterEintrag. It matches the row only while
// P_SchalterAufbauen runs, which clears it first; refreshes go on counting.
rtl::Array<int, 1, 6> SchalterGruppenZahl{};

namespace {

// Hints use this form of a table text, status labels the one from Einzahl.
std::string Hinweis(int n) {
    return f_TextMehrzahl(Tst[n]);
}

std::string Einzahl(int n) {
    return f_TextEinzahl(Tst[n]);
}

// "(Strg-F8)": the key name of text 1951 joined with the key.
std::string MitStrg(const std::string& taste) {
    return "(" + Hinweis(1951) + "-" + taste + ")";
}

// The column where the right part of a toolbar row begins.
int RechteSpalte() {
    return SpaltenPixel * SeitenBreite;
}

// Sets only these three fields. An entry that was already filled must be cleared first, or its
// page and action would survive in the gap.
void Luecke(TSchalterEintrag& e, int gruppe, int breite) {
    e.Art = SchalterLuecke;
    e.Gruppe = gruppe;
    e.Breite = breite;
}

bool IstKnopfArt(char art, std::string_view arten) {
    return art != '\0' && arten.find(art) != std::string_view::npos;
}

// Value origin (lowest three bits) and the bits that keep F4 away from a field.
constexpr std::int32_t F4Gesperrt = 32 | 64 | 128 | 256 | 512;
// With this bit set, origin 4 shows the button at all and origin 6 gets another hint. The blocking
// bits above are tested first, so 36 (32 + 4) hides the button, while 20 (16 + 4) shows it.
constexpr std::int32_t F4Uebersteuert = 16;

// The soot-fire check with the user's parameters, as the main page shows it. Slot 3 is no
// verdict: the classification sets it to 1 once its designation is complete, also when
// that designation ends with "O" (not soot-fire resistant).
int RussbrandStatus() {
    const std::int32_t r = RubErgebnis[1];
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

// Items 60 and 61: the file buttons of the page shown.
void DateiKnoepfe(TSchalterEintrag& e, int nr, TMV* feld) {
    // The table row starts both items hidden, so a path that does not set Sichtbar leaves the
    // button out.
    const bool oeffnen = nr == 60;
    const int seite = f_AktuelleSeite();
    // A field of kind 'M' goes before the page: its own actions 62 and 63 apply whatever page is
    // shown.
    if (feld && feld->Feldart() == 'M') {
        e.Aktion = oeffnen ? 62 : 63;
        e.Sichtbar = true;
        // On page 157 only the open button gets its own texts; the save button keeps hint 1990
        // from its table row.
        if (seite == 157) {
            if (oeffnen) {
                e.Hinweis = Hinweis(1389);
                e.StatusText = Einzahl(1388);
            }
        } else if (oeffnen) {
            e.Hinweis = Hinweis(1458);
            e.StatusText = Einzahl(1456);
        } else {
            e.Hinweis = Hinweis(1460);
        }
        return;
    }
    switch (seite) {
    case 22:
    case 23:
    case 24:
    case 25:
        // The address pages offer their files only while a current address exists.
        if (f_AktuelleAdresse() > 0) {
            e.Aktion = oeffnen ? 50 : 51;
            e.Hinweis = Hinweis(oeffnen ? 128 : 134);
            if (oeffnen) e.StatusText = Einzahl(133);
            e.Sichtbar = true;
        }
        break;
    case 58:
        e.Aktion = oeffnen ? 54 : 55;
        e.Hinweis = Hinweis(oeffnen ? 2224 : 2227);
        if (oeffnen) e.StatusText = Einzahl(2244);
        e.Sichtbar = true;
        break;
    case 81:
        e.Aktion = oeffnen ? 56 : 57;
        e.Hinweis = f_TextMehrzahl(oeffnen ? f_TextVerbindungsstueckdatenLesen()
                                           : f_TextVerbindungsstueckdatenSpeichern());
        e.Sichtbar = f_MitVerbindungsstueck();
        break;
    case 97:
        e.Aktion = oeffnen ? 58 : 59;
        e.Hinweis =
            f_TextMehrzahl(oeffnen ? f_TextAbgasanlagendatenLesen() : f_TextAbgasanlagendatenSpeichern());
        e.Sichtbar = true;
        break;
    case 133:
        e.Aktion = oeffnen ? 60 : 61;
        e.Hinweis = Hinweis(oeffnen ? 1779 : 1780);
        if (oeffnen) e.StatusText = "TBQ";
        // Opening is offered in each edition, saving not in customer editions 30, 31 and 90.
        e.Sichtbar = oeffnen || !(f_IstKundenversion30() || f_IstKundenversion31() || f_IstKundenversion90());
        break;
    default:
        break;
    }
}

// Item 71: what F2 does with the current field.
void F2Knopf(TSchalterEintrag& e, TMV* feld) {
    e.Aktion = 114;
    // Returning early leaves the item hidden as the table row set it, and F2KnopfMitStatus then
    // empties its status label.
    if (!feld || feld->Gesperrt) return;
    const char art = feld->Feldart();
    // The order decides: a field of kind A, D, R or B gets its own glyph even when it also has a
    // page, because the page is asked about only in the last test.
    if (IstKnopfArt(art, "ADR")) {
        e.Glyph = "SB_F2Dropdown";
        e.Hinweis = Hinweis(303);
    } else if (art == 'B') {
        e.Glyph = "SB_F2Button";
        e.Hinweis = Hinweis(1796);
    } else if (IstKnopfArt(art, "EF") || feld->Seite != 0) {
        e.Glyph = "SB_F2SubAbla";
        e.Hinweis = Hinweis(1960);
    } else {
        return;
    }
    e.Sichtbar = true;
    e.Hinweis += " (F2)";
}

// Item 73: the value origin of the current field.
void F4Knopf(TSchalterEintrag& e, TMV* feld) {
    e.Glyph = "SB_F4SperreAus";
    e.Hinweis = Hinweis(310);
    // The glyph and hint are set before this test, so a hidden button still has a defined look. A
    // field without data has no origin to show.
    if (!feld || !feld->Daten || feld->Gesperrt || (feld->Zustand & F4Gesperrt) != 0) return;
    const bool ueber = (feld->Zustand & F4Uebersteuert) != 0;
    // The lowest three bits choose the look, bit 16 refines it. State 6 gives the locked glyph
    // with hint 309, and 22 (16 + 6) the same glyph with hint 1562. State 4 alone stays hidden,
    // while 20 (16 + 4) is shown with hint 1562. Origin 0 falls to the default and stays hidden.
    switch (feld->Zustand & 7) {
    case 1:
    case 5:
    case 7:
        e.Hinweis = Hinweis(620);
        break;
    case 2:
        e.Glyph = "SB_F4SperreEin";
        e.Hinweis = Hinweis(309);
        break;
    case 3:
        e.Hinweis = Hinweis(308);
        break;
    case 6:
        e.Glyph = "SB_F4SperreEin";
        e.Hinweis = Hinweis(ueber ? 1562 : 309);
        break;
    case 4:
        if (!ueber) return;
        e.Glyph = "SB_F4SperreEin";
        e.Hinweis = Hinweis(1562);
        break;
    default:
        return;
    }
    e.Sichtbar = true;
}

// Item 77: the F6 button of the page shown.
void F6Knopf(TSchalterEintrag& e, TMV* feld) {
    const bool sv = f_IstSonderversion();
    switch (f_AktuelleSeite()) {
    case 22:
        e.Aktion = 28;
        e.Hinweis = Hinweis(397);
        e.Glyph = f_AdressArtSymbol(AktComData0.BetreiberBez.Nr - 1);
        // The glyph and hint follow the operator's address kind on the whole page, but the button
        // appears only while field 2052 is current.
        e.Sichtbar = feld && feld->FeldNr == 2052;
        break;
    case 58:
        e.Seite = 77;
        // The entry carries the address of the configuration value, not a copy, and the refresh
        // passes that pointer on to the button.
        e.SeitenArg = &UserCfg.WerzSuchFabrikat;
        e.Glyph = "SB_Search";
        e.Hinweis = Hinweis(2245);
        e.Sichtbar = !sv;
        break;
    case 97:
        e.Seite = 104;
        e.SeitenArg = &UserCfg.SchoSuchFabrikat;
        e.Glyph = "SB_Search";
        e.Hinweis = Hinweis(60);
        e.Sichtbar = !sv;
        break;
    case 118:
        if (f_RechneNachTeil1()) {
            e.Seite = 119;
            e.Glyph = "SB_Details";
            e.Hinweis = Hinweis(494);
            e.Sichtbar = true;
        }
        break;
    case 120:
    case 132:
        // Both pages share one action that switches the network display. The glyph and hint depend
        // on the display in force, so they change with the next refresh after the switch.
        if (f_LvbKategorie3(EDaten->LvbAuswahl.Nr)) {
            e.Aktion = 27;
            const bool eins = LvbNetzAnzeige == 1;
            e.Glyph = eins ? "SB_F6LvbDisp2" : "SB_F6LvbDisp1";
            e.Hinweis = Hinweis(eins ? 2348 : 2098);
            e.Sichtbar = true;
        }
        break;
    case 131:
        // The selection pointer can be null and has to be tested before its number is read.
        // Results numbered below 100 have no detail page here.
        if (f_LvbKategorie3(EDaten->LvbAuswahl.Nr) && RaumErgebnisWahl.Wahl &&
            RaumErgebnisWahl.Wahl->Nr >= 100) {
            e.Seite = 132;
            e.Glyph = "SB_Details";
            e.Hinweis = Hinweis(494);
            e.Sichtbar = true;
        }
        break;
    default:
        break;
    }
    // The table row has no hint for this item, so a page without an F6 function keeps it empty
    // instead of showing a bare key name.
    if (!e.Hinweis.empty()) e.Hinweis += " (F6)";
}

// Item 82: clear the selection, else the expert-assessment warning.
void LoeschenKnopf(TSchalterEintrag& e, TMV* feld) {
    const TAuswahl* wert = feld ? feld->Daten.Als<TAuswahl>() : nullptr;
    // Clearing goes before the warning: while a selection field offers it, the assessment warning
    // is not shown, even when there are reasons for one. Number -1 offers nothing to clear.
    if (feld && feld->Feldart() == 'A' && wert && feld->HatLoeschen && wert->Nr != -1 && !feld->Gesperrt) {
        e.Glyph = "SB_AuswLoe";
        e.Hinweis = Hinweis(2219);
        e.Aktion = 81;
        e.Sichtbar = true;
        return;
    }
    // The routine returns its reasons as text; an empty text means that there is nothing to warn
    // about and the button stays hidden.
    std::string gruende;
    P_GutachtenGruende(gruende);
    e.Glyph = "Warnung";
    e.Hinweis = Hinweis(1438);
    e.Aktion = 82;
    e.Sichtbar = !gruende.empty();
}

// Item 2: the save button shows whether there is anything to save.
void SpeichernKnopf(TSchalterEintrag& e, TMV*) {
    e.Glyph = Geaendert ? "SB_Save" : "SB_SaveNoNeed";
}

// Item 3: a new project, or the end of the input wizard while it runs.
void NeuKnopf(TSchalterEintrag& e, TMV*) {
    // One branch sets an action and the other a page, and the table row gives neither. The button
    // therefore never carries both.
    if (f_SonderEingabeModus() > 0) {
        e.Aktion = 102;
        e.Hinweis = "Wizard beenden";
    } else {
        e.Seite = 21;
        e.Hinweis = Hinweis(1429);
    }
}

// Items 28 and 43: check the input (the VARO edition has no check of the flue system).
void PruefenKnopf(TSchalterEintrag& e, TMV*) {
    // Only the flue check with action 19 becomes a gap. The gap is as wide as a button, so the
    // items after it keep their places. Item 43 with action 29 is hidden through its table row
    // instead.
    if (e.Aktion == 19 && f_IstVaroVersion()) {
        e = {};
        Luecke(e, 3, 25);
        return;
    }
    e.Hinweis = Hinweis(e.Aktion == 19 ? 33 : 2104) + "\r\n" + Hinweis(445) + " " + MitStrg("F8");
}

// Items 29 and 44: calculate the flue system (F8) or the installation room (F9).
void BerechnenKnopf(TSchalterEintrag& e, TMV*) {
    e.Hinweis = Hinweis(e.Aktion == 20 ? 33 : 2104) + "\r\n" + Hinweis(349) +
                (e.Aktion == 20 ? " (F8)" : " (F9)");
}

// Items 65 and 66: a step back or forward through the pages walked.
void SchrittKnopf(TSchalterEintrag& e, TMV*) {
    // The direction is read from the action, so this must happen before the action is cleared
    // below.
    const bool zurueck = e.Aktion == 117;
    const bool moeglich = zurueck ? f_NaviSchrittZurueck(false, 0) : f_NaviSchrittVor(false, 0);
    if (zurueck)
        e.Glyph = moeglich ? "SB_GoPrev" : "SB_GoPrevOff";
    else
        e.Glyph = moeglich ? "SB_GoNext" : "SB_GoNextOff";
    // The button stays visible with its grey glyph but has no action, so f_SchalterZuAktion no
    // longer finds it. The next refresh starts from the table row again and restores the action.
    if (!moeglich) e.Aktion = 0;
}

void DateiKnopf(TSchalterEintrag& e, TMV* feld) {
    // The group index doubles as the item number here. Rows 60 and 61 must keep their index equal
    // to their number, since any value other than 60 is treated as saving.
    DateiKnoepfe(e, e.GruppenIndex, feld);
}

void F2KnopfMitStatus(TSchalterEintrag& e, TMV* feld) {
    F2Knopf(e, feld);
    // Has to follow F2Knopf, which decides the visibility. An empty caption makes
    // LeereStatusLabelsVerbergen hide the label.
    e.StatusText = e.Sichtbar ? "F2" : "";
}

// Item 72: the unit box for a number field whose unit can change.
void EinheitKnopf(TSchalterEintrag& e, TMV* feld) {
    e.Sichtbar = feld && feld->Feldart() == 'R' && f_EinheitWechselbar(*feld);
}

// Item 74: the appliance's automatic load values, on page 60 before a product is chosen.
void WerzAutoKnopf(TSchalterEintrag& e, TMV*) {
    e.Sichtbar = f_AktuelleSeite() == 60 && !f_WerzProduktGewaehlt(AktWerz) && f_WerzQNAnzeigen(AktWerz) &&
                 f_WerzQFAnzeigen(AktWerz);
    e.Hinweis = Hinweis(158) + " " + MitStrg("F4");
}

// Item 76: what the field offers on F5.
void F5Knopf(TSchalterEintrag& e, TMV* feld) {
    // The field itself supplies the glyph name and the text. Without an F5 text the item stays
    // hidden through its table row.
    if (feld && !feld->F5Text.empty()) {
        e.Glyph = feld->Text2;
        e.Hinweis = feld->F5Text + " (F5)";
        e.Sichtbar = true;
    }
}

// Item 80: the element assignment on the element-list pages, the optimisation on page 131.
void F7Knopf(TSchalterEintrag& e, TMV*) {
    // The element-list pages open page 158, while page 131 starts an action; elsewhere F7 has no
    // button.
    const int seite = f_AktuelleSeite();
    if (f_IstE2BSeite(seite)) {
        e.Seite = 158;
        e.Glyph = "SB_F6E2BZuord";
        e.Hinweis = Hinweis(2365) + " (F7)";
        e.Sichtbar = true;
    } else if (seite == 131) {
        e.Aktion = 31;
        e.Glyph = "SB_Opti";
        e.Hinweis = Hinweis(674) + " (F7)";
        e.Sichtbar = true;
    }
}

// Item 81: another selection of the same list.
void AndereKnopf(TSchalterEintrag& e, TMV* feld) {
    // Fields of another kind may give no selection pointer, so it is tested before its number is
    // read. Number 0 offers no other selection.
    const TAuswahl* wert = feld ? feld->Daten.Als<TAuswahl>() : nullptr;
    e.Sichtbar = feld && feld->Feldart() == 'A' && wert && feld->HatAndere && wert->Nr != 0 && !feld->Gesperrt;
}

// When an item is visible; the field-dependent items decide in their own routine.
enum TSichtbar : std::uint8_t {
    Immer,
    Nie,
    MitVerbindung, // the project has a connecting piece
    OhneBaum,      // the schematic, not the tree, is shown
    OhneVaro,
    OhneE90,
    MitAutomat,    // an automatic mode is running
    DeutschOhneSv, // German and not the special edition
    SeiteZurueck,  // the page history goes back
    SeiteVor,      // the page history goes forward
};

// Left edge: after the previous item, a fixed column, or the right part of the row.
constexpr int Weiter = -1;
// Both markers are negative so that they cannot be taken for a column. f_SchalterEintrag turns
// this one into a real position; Weiter passes through, and the build then goes on from its
// running x.
constexpr int Rechts = -2;

// The rows name only what differs from these defaults, and the names must come in the order of
// declaration. A text number goes before the literal word, and the suffix is appended only to a
// numbered hint. The routine in the last member runs after all other members are applied and can
// overrule them.
struct TSchalterZeile {
    int nr;
    int art; // SchalterKnopf, SchalterLuecke, SchalterAbstand, SchalterEinheitBox
    int gruppe;
    const char* glyph = "";
    int seite = 0;
    int aktion = 0;
    TSichtbar sichtbar = Immer;
    int hinweis = 0;             // text number of the hint, 0 none
    const char* hinweisWort = ""; // or a literal hint
    const char* zusatz = "";     // appended to the hint, the key
    int statusZiel = 0;
    int statusText = 0;          // text number of the status label
    const char* statusWort = ""; // or a literal status label
    int x = Weiter;
    int gruppenIndex = 0;
    int breite = 25;
    void (*anpassen)(TSchalterEintrag&, TMV*) = nullptr;
};

// Items 1..100; the number is the order in the row. Groups 1 to 4 form the first row,
// 5 and 6 the second.
// clang-format off
constexpr TSchalterZeile Zeilen[] = {
    // Group 1: project files.
    {.nr = 1, .art = SchalterKnopf, .gruppe = 1, .glyph = "SB_Open", .aktion = 38, .hinweis = 1621, .statusZiel = 101, .statusText = 1616, .x = 22, .gruppenIndex = 1},
    {.nr = 2, .art = SchalterKnopf, .gruppe = 1, .aktion = 39, .hinweis = 1622, .gruppenIndex = 2, .anpassen = SpeichernKnopf},
    {.nr = 3, .art = SchalterKnopf, .gruppe = 1, .glyph = "SB_Neu", .anpassen = NeuKnopf},
    {.nr = 4, .art = SchalterLuecke, .gruppe = 1},
    // Group 3: the input pages, checking and calculating.
    {.nr = 10, .art = SchalterKnopf, .gruppe = 3, .glyph = "SB_Ab_Pro", .seite = 22, .statusZiel = 102, .statusText = 33},
    {.nr = 11, .art = SchalterKnopf, .gruppe = 3, .glyph = "SB_Ab_Kon", .seite = 33},
    {.nr = 12, .art = SchalterKnopf, .gruppe = 3, .glyph = "SB_Ab_Umg", .seite = 29},
    {.nr = 14, .art = SchalterKnopf, .gruppe = 3, .glyph = "SB_Ab_Wer", .seite = 58},
    {.nr = 15, .art = SchalterKnopf, .gruppe = 3, .glyph = "SB_Ab_WAK", .seite = 79},
    {.nr = 16, .art = SchalterKnopf, .gruppe = 3, .glyph = "SB_Ab_AR", .seite = 47},
    {.nr = 17, .art = SchalterKnopf, .gruppe = 3, .glyph = "SB_Ab_VerB", .seite = 81, .sichtbar = MitVerbindung},
    {.nr = 18, .art = SchalterKnopf, .gruppe = 3, .glyph = "SB_Ab_VerG", .seite = 89, .sichtbar = MitVerbindung},
    {.nr = 19, .art = SchalterKnopf, .gruppe = 3, .glyph = "SB_Ab_SchB", .seite = 97},
    {.nr = 20, .art = SchalterKnopf, .gruppe = 3, .glyph = "SB_Ab_SchG", .seite = 106},
    {.nr = 21, .art = SchalterKnopf, .gruppe = 3, .glyph = "SB_Ab_Kno", .seite = 95, .sichtbar = MitVerbindung},
    {.nr = 22, .art = SchalterKnopf, .gruppe = 3, .glyph = "SB_Ab_Verlauf", .seite = 112},
    {.nr = 23, .art = SchalterKnopf, .gruppe = 3, .glyph = "SB_Ab_LagMue", .seite = 110},
    {.nr = 28, .art = SchalterKnopf, .gruppe = 3, .glyph = "SB_Check", .aktion = 19, .anpassen = PruefenKnopf},
    {.nr = 29, .art = SchalterKnopf, .gruppe = 3, .glyph = "SB_Calc", .aktion = 20, .anpassen = BerechnenKnopf},
    {.nr = 31, .art = SchalterKnopf, .gruppe = 3, .glyph = "SB_Opti", .aktion = 22, .sichtbar = OhneE90, .hinweis = 674, .zusatz = " (F7)"},
    {.nr = 38, .art = SchalterLuecke, .gruppe = 3, .breite = 40},
    {.nr = 39, .art = SchalterKnopf, .gruppe = 3, .glyph = "SB_WoFi", .seite = 163, .sichtbar = DeutschOhneSv, .hinweis = 2274, .zusatz = " (F12)", .statusZiel = 212, .statusWort = "F12"},
    // Group 4: installation rooms, classification, soot fire, notes and printout.
    {.nr = 41, .art = SchalterKnopf, .gruppe = 4, .glyph = "SB_Ab_Lvb", .seite = 120, .hinweis = 2104, .statusZiel = 103, .statusText = 2105, .x = Rechts},
    {.nr = 43, .art = SchalterKnopf, .gruppe = 4, .glyph = "SB_Check", .aktion = 29, .sichtbar = OhneVaro, .anpassen = PruefenKnopf},
    {.nr = 44, .art = SchalterKnopf, .gruppe = 4, .glyph = "SB_Calc", .aktion = 30, .anpassen = BerechnenKnopf},
    {.nr = 46, .art = SchalterLuecke, .gruppe = 4},
    {.nr = 47, .art = SchalterKnopf, .gruppe = 4, .glyph = "SB_Ab_ObT", .seite = 140, .hinweis = 1499, .statusZiel = 104, .statusText = 1500},
    {.nr = 48, .art = SchalterKnopf, .gruppe = 4, .glyph = "SB_Ab_RuB", .seite = 133, .hinweisWort = "TBQ", .statusZiel = 105, .statusWort = "TBQ"},
    {.nr = 49, .art = SchalterLuecke, .gruppe = 4},
    {.nr = 50, .art = SchalterKnopf, .gruppe = 4, .glyph = "SB_Automat", .aktion = 23, .sichtbar = MitAutomat, .hinweisWort = "Automat", .gruppenIndex = 50},
    {.nr = 51, .art = SchalterAbstand, .gruppe = 4},
    {.nr = 52, .art = SchalterKnopf, .gruppe = 4, .glyph = "SB_Bem", .aktion = 119, .hinweis = 340},
    {.nr = 53, .art = SchalterKnopf, .gruppe = 4, .glyph = "SB_Print", .seite = 146, .hinweis = 560},
    // Group 5: what the page and the current field offer.
    {.nr = 60, .art = SchalterKnopf, .gruppe = 5, .glyph = "SB_Open", .sichtbar = Nie, .hinweis = 1989, .statusZiel = 201, .x = 22, .gruppenIndex = 60, .anpassen = DateiKnopf},
    {.nr = 61, .art = SchalterKnopf, .gruppe = 5, .glyph = "SB_Save", .sichtbar = Nie, .hinweis = 1990, .gruppenIndex = 61, .anpassen = DateiKnopf},
    {.nr = 63, .art = SchalterLuecke, .gruppe = 5},
    {.nr = 64, .art = SchalterLuecke, .gruppe = 5},
    {.nr = 65, .art = SchalterKnopf, .gruppe = 5, .aktion = 117, .hinweis = 2364, .statusZiel = 202, .statusText = 423, .anpassen = SchrittKnopf},
    {.nr = 66, .art = SchalterKnopf, .gruppe = 5, .aktion = 118, .hinweis = 2363, .anpassen = SchrittKnopf},
    {.nr = 67, .art = SchalterKnopf, .gruppe = 6, .glyph = "SB_WebPrev", .aktion = 15, .sichtbar = SeiteZurueck, .hinweis = 2364},
    {.nr = 68, .art = SchalterKnopf, .gruppe = 6, .glyph = "SB_WebNext", .aktion = 16, .sichtbar = SeiteVor, .hinweis = 2363},
    {.nr = 69, .art = SchalterLuecke, .gruppe = 5},
    {.nr = 70, .art = SchalterKnopf, .gruppe = 5, .glyph = "SB_F1Hilfe", .aktion = 84, .hinweis = 1114, .zusatz = " (F1)", .statusZiel = 203, .statusWort = "F1"},
    {.nr = 71, .art = SchalterKnopf, .gruppe = 5, .sichtbar = Nie, .statusZiel = 204, .breite = 30, .anpassen = F2KnopfMitStatus},
    {.nr = 72, .art = SchalterEinheitBox, .gruppe = 5, .sichtbar = Nie, .hinweis = 1266, .zusatz = " (F3)", .statusZiel = 205, .statusWort = "F3", .breite = 70, .anpassen = EinheitKnopf},
    {.nr = 73, .art = SchalterKnopf, .gruppe = 5, .aktion = 77, .sichtbar = Nie, .statusZiel = 206, .statusWort = "F4", .anpassen = F4Knopf},
    {.nr = 74, .art = SchalterKnopf, .gruppe = 5, .glyph = "SB_F4WerzAuto", .aktion = 78, .anpassen = WerzAutoKnopf},
    {.nr = 76, .art = SchalterKnopf, .gruppe = 5, .aktion = 79, .sichtbar = Nie, .statusZiel = 207, .statusWort = "F5", .anpassen = F5Knopf},
    {.nr = 77, .art = SchalterKnopf, .gruppe = 5, .sichtbar = Nie, .statusZiel = 208, .statusWort = "F6", .anpassen = F6Knopf},
    {.nr = 80, .art = SchalterKnopf, .gruppe = 5, .sichtbar = Nie, .statusZiel = 209, .statusWort = "F7", .anpassen = F7Knopf},
    {.nr = 81, .art = SchalterKnopf, .gruppe = 5, .glyph = "SB_AuswAnd", .aktion = 80, .hinweis = 780, .statusZiel = 210, .anpassen = AndereKnopf},
    {.nr = 82, .art = SchalterKnopf, .gruppe = 5, .sichtbar = Nie, .statusZiel = 211, .anpassen = LoeschenKnopf},
    {.nr = 83, .art = SchalterLuecke, .gruppe = 5, .breite = 16},
    // Group 6: the switches of the schematic.
    {.nr = 90, .art = SchalterKnopf, .gruppe = 6, .glyph = "SB_Hints", .aktion = 11, .sichtbar = OhneBaum, .hinweis = 941, .x = Rechts, .gruppenIndex = 90},
    {.nr = 91, .art = SchalterKnopf, .gruppe = 6, .glyph = "SB_Spiegel", .aktion = 10, .sichtbar = OhneBaum, .hinweis = 890, .gruppenIndex = 91},
    {.nr = 92, .art = SchalterKnopf, .gruppe = 6, .glyph = "SB_GrafMark", .aktion = 12, .sichtbar = OhneBaum, .hinweis = 143, .gruppenIndex = 92},
    {.nr = 93, .art = SchalterKnopf, .gruppe = 6, .glyph = "SB_GrafNum", .aktion = 13, .hinweis = 1470, .gruppenIndex = 93},
    {.nr = 94, .art = SchalterAbstand, .gruppe = 6},
    {.nr = 97, .art = SchalterKnopf, .gruppe = 6, .glyph = "SB_GrafTree", .aktion = 14, .sichtbar = Nie, .hinweis = 143, .gruppenIndex = 97},
    {.nr = 98, .art = SchalterKnopf, .gruppe = 6, .glyph = "SB_Align", .aktion = 9, .hinweis = 717},
};
// clang-format on

bool Gilt(TSichtbar s) {
    // Asked anew at each call, so a visibility rule follows the project, the edition and the page
    // history without being stored. A value outside the list ends as not visible.
    switch (s) {
    case Immer: return true;
    case Nie: return false;
    case MitVerbindung: return f_MitVerbindungsstueck();
    // Value 2 stands for the tree, so items 90 to 92 disappear while it is shown.
    case OhneBaum: return AktComData0.DispGrafikTree.Wert != 2;
    case OhneVaro: return !f_IstVaroVersion();
    case OhneE90: return !f_IstKundenversion90();
    case MitAutomat: return AutomatModus > 0;
    case DeutschOhneSv: return f_IstDeutsch() && !f_IstSonderversion();
    case SeiteZurueck: return f_SeiteZurueck(false);
    case SeiteVor: return f_SeiteVor(false);
    }
    return false;
}

const TSchalterZeile* Zeile(int nr) {
    // The numbers have holes, for instance 13, for which the result is null and the caller gets an
    // empty entry.
    for (const TSchalterZeile& z : Zeilen)
        if (z.nr == nr) return &z;
    return nullptr;
}

} // namespace

TSchalterEintrag f_SchalterEintrag(int nr, TMV* feld) {
    // Each call that keeps its item also raises the group's count at the end. Calls made only to
    // measure must therefore save and restore the counts, as RestBreite does.
    TSchalterEintrag e;
    const TSchalterZeile* z = Zeile(nr);
    if (!z) return e;
    e.Art = z->art;
    e.Gruppe = z->gruppe;
    e.Breite = z->breite;
    // Hidden items count as well, since they keep their place. With eight items of group 4 counted
    // before item 51, the width is 400 - 25 * 8 = 200; from 16 items on it is 0.
    // P_SchalterAufbauen may cut it further.
    if (z->art == SchalterAbstand)
        // The spacer before the right end of the row shrinks with the items already in it.
        e.Breite = std::max(0, 400 - 25 * SchalterGruppenZahl[z->gruppe]);
    if (z->art == SchalterKnopf || z->art == SchalterEinheitBox) {
        e.Glyph = z->glyph;
        // Pages and actions are kept in one byte, so a number above 255 in the table would be cut
        // off without notice.
        e.Seite = static_cast<std::uint8_t>(z->seite);
        e.Aktion = static_cast<std::uint8_t>(z->aktion);
        // This is only a first answer. The item's own routine runs later and may show a row marked
        // Nie.
        e.Sichtbar = Gilt(z->sichtbar);
        e.GruppenIndex = z->gruppenIndex;
        e.X = z->x == Rechts ? RechteSpalte() + 10 : z->x;
        if (z->hinweis != 0)
            e.Hinweis = Hinweis(z->hinweis) + z->zusatz;
        else if (*z->hinweisWort)
            e.Hinweis = z->hinweisWort;
        e.StatusZiel = z->statusZiel;
        e.StatusText = z->statusText != 0 ? Einzahl(z->statusText) : z->statusWort;
        // Runs after the row is copied, because the routines read the action, the group index and
        // the visibility set above. It runs before the checks below, so that a page or action
        // chosen here is checked too.
        if (z->anpassen) z->anpassen(e, feld);
    }
    if (e.Art == SchalterKeiner) return e;
    // A page that the special mode refuses removes the whole item: it takes no width and is not
    // counted. That differs from an invisible item, which keeps its place.
    if (e.Seite != 0 && !f_SonderModusErlaubt1(e.Seite)) {
        e.Art = SchalterKeiner;
        e.Seite = 0;
        return e;
    }
    // Items such as the input pages 10 to 23 have no hint of their own and show the page title. It
    // is taken only after the page check, and also serves a page set by the item's routine.
    if (e.Seite != 0 && e.Hinweis.empty()) e.Hinweis = AblaTab[e.Seite].Titel;
    e.Hinweis = rtl::Trim(e.Hinweis);
    if (e.Aktion != 0 && !f_SonderModusErlaubt2(e.Aktion)) {
        e.Art = SchalterKeiner;
        e.Aktion = 0;
        return e;
    }
    // Gaps and spacers are counted like buttons. The range test protects the array from an item
    // whose group lies outside 1 to 6.
    if (SchalterGruppenZahl.InRange(e.Gruppe)) ++SchalterGruppenZahl[e.Gruppe];
    return e;
}

namespace {

vcl::TPanel* StatusLabel(int ziel) {
    if (!HauptForm || ziel <= 0) return nullptr;
    // The target packs panel and label into one number: 212 is label 12 of panel 2, 101 is label 1
    // of panel 1. A panel or label that does not exist gives null, and the callers then skip the
    // text.
    const int panel = ziel / 100;
    const int label = ziel % 100;
    if (!HauptForm->StatusPanels.InRange(panel) || !HauptForm->StatusPanels[panel]) return nullptr;
    THauptStatusPanel* p = HauptForm->StatusPanels[panel];
    return p->Labels.InRange(label) ? p->Labels[label] : nullptr;
}

void StatusSetzen(int ziel, const std::string& text) {
    if (vcl::TPanel* l = StatusLabel(ziel)) l->SetCaption(text);
}

// Hides the labels without caption and lays out the others: each starts at its button's x
// (kept in its tag) and is as wide as its caption; one that would run into the previous one
// moves right, so every caption stays whole.
void LeereStatusLabelsVerbergen() {
    if (!HauptForm) return;
    vcl::TCanvas& c = HauptForm->Canvas();
    for (THauptStatusPanel* p : HauptForm->StatusPanels) {
        if (!p) continue;
        std::vector<vcl::TPanel*> gezeigt;
        for (vcl::TPanel* l : p->Labels) {
            if (!l) continue;
            l->SetVisible(!l->Caption().empty());
            if (l->Visible()) gezeigt.push_back(l);
        }
        // The stable sort keeps labels with the same button column in their panel order.
        std::stable_sort(gezeigt.begin(), gezeigt.end(),
                         [](const vcl::TPanel* a, const vcl::TPanel* b) { return a->Tag() < b->Tag(); });
        int frei = 0;
        for (vcl::TPanel* l : gezeigt) {
            // Each label is measured in its own font; without this the width would come from the
            // font of the label before it.
            c.Font().Assign(l->Font());
            const int breite = c.TextWidth(l->Caption()) + 6;
            // Two labels at 22 and 47, the first with a text 40 wide: it becomes 46 wide and ends
            // at 68, the next free column is 72, so the second moves from 47 to 72.
            const int links = std::max(static_cast<int>(l->Tag()), frei);
            l->SetBounds(links, l->Top(), breite, l->Height());
            frei = links + breite + 4;
        }
    }
}

void GlyphLaden(THauptButton& knopf, const std::string& name) {
    // The name is stored as given and in upper case only for the lookup. The refresh compares this
    // stored name to decide whether to load again, so a glyph must be changed through this
    // routine.
    knopf.GlyphName = name;
    // Cleared first, so that an empty name or a missing bitmap list leaves a bare button and not
    // the old picture.
    knopf.SetGlyph(nullptr);
    if (BitmapListe && !name.empty()) BitmapListe->GlyphSetzen(rtl::UpperCase(name), &knopf);
}

// A button that shows hints but is disabled says so in its hint.
std::string KnopfHinweis(const TSchalterEintrag& e, bool enabled) {
    // Callers must set the enabled state before they ask for the hint, or the added line would
    // describe the state before.
    if (e.HinweisZeigen && !enabled) return e.Hinweis + "\r\n(" + Hinweis(1430) + ")";
    return e.Hinweis;
}

// What the items of the group after item nr take of the row.
int RestBreite(int nr, int gruppe) {
    // Measuring calls f_SchalterEintrag, which counts each item. Without this copy the later items
    // would be counted twice in the build.
    const auto zahl = SchalterGruppenZahl;
    int breite = 0;
    for (int n = nr + 1; n <= SchalterTabelleLetzter; ++n) {
        const TSchalterEintrag e = f_SchalterEintrag(n, nullptr);
        // Invisible items are included because their place is reserved. After item 51 that is
        // items 52 and 53, together 50, when the special mode allows both.
        if (e.Art != SchalterKeiner && e.Gruppe == gruppe) breite += e.Breite;
    }
    SchalterGruppenZahl = zahl;
    return breite;
}

int Zeilenoben(int gruppe) {
    // Half of the height left over puts the 25 pixel button in the middle of its row.
    return (gruppe <= 4 ? HauptOben : HauptLeiste2Oben) + (HauptLeiste - 25) / 2;
}

void EinheitBoxSetzen(const TSchalterEintrag& e, TMV* feld) {
    TEinheitComboBox* box = HauptForm ? HauptForm->EinheitBox : nullptr;
    // The box is missing when its item was refused during the build, so the refresh has to cope
    // without it.
    if (!box) return;
    box->SetHint(e.Hinweis);
    box->SetVisible(e.Sichtbar);
    // A hidden box gets no field, so it does not go on offering the units of the field shown
    // before.
    box->EinheitenSetzen(e.Sichtbar ? feld : nullptr);
}

} // namespace

void P_SchalterAufbauen() {
    THauptForm* h = HauptForm;
    if (!h) return;
    // The counts must start at 0 here, since the spacer widths are computed from them and earlier
    // refreshes have raised them.
    SchalterGruppenZahl.fill(0);
    SchalterAnzahl = 0;
    SchalterBerechnen = SchalterRaumPruefen = SchalterAutomat = SchalterRussbrand = SchalterSeite140 = 0;
    int x = 0;
    for (int nr = 1; nr <= SchalterTabelleLetzter; ++nr) {
        // Built without a field, so most field-dependent items start hidden; the first refresh of
        // their group shows them. An item refused here gets no button, and a refresh works only on
        // buttons that exist.
        TSchalterEintrag e = f_SchalterEintrag(nr, nullptr);
        if (e.Art == SchalterKeiner) continue;
        const int oben = Zeilenoben(e.Gruppe);
        // A fixed column moves the running position, also when a new row begins. Item 1 stands at
        // 22, item 2 then at 47 and item 3 at 72.
        if (e.X >= 0) x = e.X;
        // The spacer keeps the items after it inside the window.
        if (e.Art == SchalterAbstand)
            e.Breite = std::max(0, std::min(e.Breite, DesignBreite - 12 - x - RestBreite(nr, e.Gruppe)));
        // Beyond SchalterMax no button is created, but the item still takes its width.
        if (e.Art == SchalterKnopf && SchalterAnzahl < SchalterMax) {
            auto* k = new THauptButton(h);
            k->SetParent(h);
            // Counting up before storing leaves index 0 unused, which lets the slot variables use
            // 0 for none.
            Schalter[++SchalterAnzahl] = k;
            if (e.Aktion == 23) SchalterAutomat = SchalterAnzahl;
            k->Gruppe = e.Gruppe;
            k->Nummer = nr;
            k->Seite = e.Seite;
            k->SeitenArg = e.SeitenArg;
            k->Aktion = e.Aktion;
            k->SetBounds(x, oben, 25, 25);
            k->SetFlat(true);
            k->SetShowHint(true);
            k->SetDown(false);
            // Each non-zero index occurs in one table row only. Together with AllowAllUp such a
            // button can stay down or come up by itself; index 0 makes a plain push button.
            k->SetGroupIndex(e.GruppenIndex);
            k->SetAllowAllUp(true);
            GlyphLaden(*k, e.Glyph);
            k->SetCaption("");
            k->SetNumGlyphs(e.GlyphAnzahl);
            k->SichtbarFlag = e.Sichtbar;
            // Set before the hint below, which reads the enabled state back from the button.
            k->SetEnabled(e.Sichtbar);
            k->SetVisible(e.Sichtbar);
            k->SetShowHint(e.HinweisZeigen);
            k->SetHint(KnopfHinweis(e, k->Enabled()));
            // These slots let the refresh change the result glyphs without searching the array.
            if (e.Aktion == 20) SchalterBerechnen = SchalterAnzahl;
            if (e.Aktion == 30) SchalterRaumPruefen = SchalterAnzahl;
            if (e.Seite == 133) SchalterRussbrand = SchalterAnzahl;
            if (e.Seite == 140) SchalterSeite140 = SchalterAnzahl;
        } else if (e.Art == SchalterEinheitBox && !h->EinheitBox) {
            auto* box = new TEinheitComboBox(h);
            box->SetParent(h);
            box->SetStyle(vcl::csDropDownList);
            // The box is 65 wide in an item of 70, which leaves 5 pixels before the next button.
            // It is not entered in Schalter, so the refresh handles it separately.
            box->SetBounds(x, oben + 2, 65, 21);
            box->Font().SetSize(8);
            box->SetColor(FarbeFeld);
            box->SetShowHint(true);
            box->SetHint(e.Hinweis);
            box->SetVisible(e.Sichtbar);
            h->EinheitBox = box;
        }
        if (e.StatusZiel > 0) {
            if (vcl::TPanel* l = StatusLabel(e.StatusZiel)) {
                // The tag remembers the button's column, because the layout may move the label
                // itself to the right.
                l->SetTag(x);
                l->SetCaption(e.StatusText);
            }
        }
        // Added for hidden items too, so a button that appears later finds its place free and no
        // other one has to move.
        x += e.Breite;
    }
    LeereStatusLabelsVerbergen();
}

void P_SchalterAktualisieren(int gruppe) {
    // While the program ends, the controls are left alone.
    if (ProgrammEndet || !HauptForm) return;
    TMV* feld = f_AktuellesFeld();
    for (int i = 1; i <= SchalterAnzahl; ++i) {
        THauptButton* k = Schalter[i];
        if (!k || k->Gruppe != gruppe) continue;
        // Worked out again from the table row, so changes made by an earlier refresh do not pile
        // up.
        const TSchalterEintrag e = f_SchalterEintrag(k->Nummer, feld);
        if (e.Art != SchalterKeiner) {
            k->Seite = e.Seite;
            k->SeitenArg = e.SeitenArg;
            k->Aktion = e.Aktion;
            k->SichtbarFlag = e.Sichtbar;
            k->SetVisible(e.Sichtbar);
            // In group 5 a button stays enabled while it is hidden, so its hint does not get the
            // line about being disabled.
            k->SetEnabled(gruppe == 5 || e.Sichtbar);
            // Loading only on a changed name saves needless work. For items 29, 44 and 48 it also
            // puts the table's glyph back over a result glyph, so group 5 has to be refreshed
            // after group 3 or 4 to show the results again.
            if (e.Glyph != k->GlyphName) GlyphLaden(*k, e.Glyph);
            // The button stays down while the automatic mode runs, whatever the last click did to
            // it.
            if (e.Aktion == 23) k->SetDown(AutomatikModus);
            k->SetHint(KnopfHinweis(e, k->Enabled()));
        } else {
            // The item is refused in the present mode, but its button is kept. Without an action
            // it cannot be found by f_SchalterZuAktion, and a later refresh can bring it back.
            k->SetVisible(false);
            k->SetEnabled(false);
            k->Aktion = 0;
            k->SichtbarFlag = false;
        }
        if (e.StatusZiel > 0) StatusSetzen(e.StatusZiel, e.StatusText);
    }
    if (gruppe == 5) {
        // Item 72 is a box and not a button, so the loop above does not reach it.
        for (int nr = 70; nr <= 72; ++nr) {
            const TSchalterEintrag e = f_SchalterEintrag(nr, feld);
            if (nr == 72) EinheitBoxSetzen(e, feld);
            if (e.StatusZiel > 0) StatusSetzen(e.StatusZiel, e.StatusText);
        }
    }
    // Has to come after all captions are set, since the width and visibility of the labels depend
    // on them.
    LeereStatusLabelsVerbergen();
    // The result glyphs belong to buttons of groups 3 and 4 but are renewed only here, so changed
    // results become visible with a refresh of group 5.
    if (gruppe != 5) return;

    // The glyphs that show the state of the results.
    auto zustand = [](int slot, const std::string& name) {
        // A slot of 0 means that the button was not built; an unchanged name avoids loading the
        // same glyph again.
        if (slot > 0 && Schalter[slot] && Schalter[slot]->GlyphName != name)
            GlyphLaden(*Schalter[slot], name);
    };
    std::string berechnen = "SB_Calc";
    // Without valid results the plain glyph stays. With valid results the sign of the first result
    // kind's status decides, and a status of 0 gives an empty name, which leaves the button bare.
    if (ErgebnisseGueltig > 0) {
        const int art = f_ErsteErgebnisArt();
        const int status = ErgebnisZustand.InRange(art) ? ErgebnisZustand[art] : 0;
        berechnen = status > 0 ? "SB_CalcOK" : status < 0 ? "SB_CalcNOK" : "";
    }
    zustand(SchalterBerechnen, berechnen);
    const int raum = EDaten->LvbAuswahl.Nr;
    // A room number outside the array counts as 0 and shows the plain glyph.
    const int luft = LvbErgebnisStatus.InRange(raum) ? LvbErgebnisStatus[raum] : 0;
    zustand(SchalterRaumPruefen, luft < 0 ? "SB_CalcNOK" : luft > 0 ? "SB_CalcOK" : "SB_Calc");
    const int russ = RussbrandStatus();
    zustand(SchalterRussbrand, russ < 0 ? "SB_Ab_RuBNOK" : russ > 0 ? "SB_Ab_RuBOK" : "SB_Ab_RuB");
    zustand(SchalterSeite140, "SB_Ab_ObT");
}

// The mark is two bars, each 2 pixels thick and 25 long, which meet one pixel outside the button's
// upper left corner. For a button at 22 they begin at 21. Null takes the mark away.
void P_SchalterMarkieren(THauptButton* knopf) {
    THauptForm* h = HauptForm;
    if (!h || !h->MarkeWaagrecht || !h->MarkeSenkrecht) return;
    if (!knopf) {
        h->MarkeWaagrecht->SetVisible(false);
        h->MarkeSenkrecht->SetVisible(false);
        return;
    }
    h->MarkeWaagrecht->SetBounds(knopf->Left() - 1, knopf->Top() - 1, 25, 2);
    h->MarkeSenkrecht->SetBounds(knopf->Left() - 1, knopf->Top() - 1, 2, 25);
    h->MarkeWaagrecht->SetVisible(true);
    h->MarkeSenkrecht->SetVisible(true);
}

THauptButton* f_SchalterZuAktion(int aktion) {
    // Page buttons carry action 0, so a search for 0 would return the first of them.
    if (aktion == 0) return nullptr;
    for (int i = 1; i <= SchalterAnzahl; ++i)
        if (Schalter[i] && Schalter[i]->Aktion == aktion) return Schalter[i];
    return nullptr;
}

} // namespace ofenix
