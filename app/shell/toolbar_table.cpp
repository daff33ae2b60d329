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

namespace ofenix {

rtl::Array<THauptButton*, 1, SchalterMax> Schalter{};
int SchalterAnzahl = 0;
int SchalterBerechnen = 0;
int SchalterRaumPruefen = 0;
int SchalterAutomat = 0;
int SchalterRussbrand = 0;
int SchalterSeite140 = 0;
rtl::Array<int, 1, 6> SchalterGruppenZahl{};

namespace {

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

void Knopf(TSchalterEintrag& e, int gruppe, const std::string& glyph, bool sichtbar = true) {
    e.Art = SchalterKnopf;
    e.Gruppe = gruppe;
    e.Glyph = glyph;
    e.Sichtbar = sichtbar;
}

void Luecke(TSchalterEintrag& e, int gruppe, int breite) {
    e.Art = SchalterLuecke;
    e.Gruppe = gruppe;
    e.Breite = breite;
}

void SeiteKnopf(TSchalterEintrag& e, int gruppe, const std::string& glyph, int seite, bool sichtbar = true) {
    Knopf(e, gruppe, glyph, sichtbar);
    e.Seite = static_cast<std::uint8_t>(seite);
}

void AktionKnopf(TSchalterEintrag& e, int gruppe, const std::string& glyph, int aktion,
                 bool sichtbar = true) {
    Knopf(e, gruppe, glyph, sichtbar);
    e.Aktion = static_cast<std::uint8_t>(aktion);
}

bool IstKnopfArt(char art, std::string_view arten) {
    return art != '\0' && arten.find(art) != std::string_view::npos;
}

// Value origin (lowest three bits) and the bits that keep F4 away from a field.
constexpr std::int32_t F4Gesperrt = 32 | 64 | 128 | 256 | 512;
constexpr std::int32_t F4Uebersteuert = 16;

// The result status of the soot-fire runs: one failed run fails it.
int RussbrandStatus() {
    int status = 0;
    for (const std::int32_t r : RubErgebnis) {
        if (r < 0) return -1;
        if (r > 0) status = 1;
    }
    return status;
}

// Items 60 and 61: the file buttons of the page shown.
void DateiKnoepfe(TSchalterEintrag& e, int nr, TMV* feld) {
    const bool oeffnen = nr == 60;
    const int seite = f_AktuelleSeite();
    if (feld && feld->Feldart() == 'M') {
        e.Aktion = oeffnen ? 62 : 63;
        e.Sichtbar = true;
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
        e.Sichtbar = oeffnen || !(f_IstKundenversion30() || f_IstKundenversion31() || f_IstKundenversion90());
        break;
    default:
        break;
    }
}

// Item 71: what F2 does with the current field.
void F2Knopf(TSchalterEintrag& e, TMV* feld) {
    e.Aktion = 114;
    if (!feld || feld->Gesperrt) return;
    const char art = feld->Feldart();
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
    if (!feld || !feld->Daten || feld->Gesperrt || (feld->Zustand & F4Gesperrt) != 0) return;
    const bool ueber = (feld->Zustand & F4Uebersteuert) != 0;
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
        e.Sichtbar = feld && feld->FeldNr == 2052;
        break;
    case 58:
        e.Seite = 77;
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
        if (f_LvbKategorie3(EDaten->LvbAuswahl.Nr)) {
            e.Aktion = 27;
            const bool eins = LvbNetzAnzeige == 1;
            e.Glyph = eins ? "SB_F6LvbDisp2" : "SB_F6LvbDisp1";
            e.Hinweis = Hinweis(eins ? 2348 : 2098);
            e.Sichtbar = true;
        }
        break;
    case 131:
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
    if (!e.Hinweis.empty()) e.Hinweis += " (F6)";
}

// Item 82: clear the selection, else the expert-assessment warning.
void LoeschenKnopf(TSchalterEintrag& e, TMV* feld) {
    const TAuswahl* wert = feld ? feld->Daten.Als<TAuswahl>() : nullptr;
    if (feld && feld->Feldart() == 'A' && wert && feld->HatLoeschen && wert->Nr != -1 && !feld->Gesperrt) {
        e.Glyph = "SB_AuswLoe";
        e.Hinweis = Hinweis(2219);
        e.Aktion = 81;
        e.Sichtbar = true;
        return;
    }
    std::string gruende;
    P_GutachtenGruende(gruende);
    e.Glyph = "Warnung";
    e.Hinweis = Hinweis(1438);
    e.Aktion = 82;
    e.Sichtbar = !gruende.empty();
}

} // namespace

TSchalterEintrag f_SchalterEintrag(int nr, TMV* feld) {
    TSchalterEintrag e;
    const bool varo = f_IstVaroVersion();
    const bool verbindung = f_MitVerbindungsstueck();
    const bool baum = AktComData0.DispGrafikTree.Wert == 2;
    const int seite = f_AktuelleSeite();

    switch (nr) {
    // Group 1: project files.
    case 1:
        AktionKnopf(e, 1, "SB_Open", 38);
        e.X = 22;
        e.GruppenIndex = 1;
        e.Hinweis = Hinweis(1621);
        e.StatusZiel = 101;
        e.StatusText = Einzahl(1616);
        break;
    case 2:
        AktionKnopf(e, 1, Geaendert ? "SB_Save" : "SB_SaveNoNeed", 39);
        e.GruppenIndex = 2;
        e.Hinweis = Hinweis(1622);
        break;
    case 3:
        Knopf(e, 1, "SB_Neu");
        if (f_SonderEingabeModus() > 0) {
            e.Aktion = 102;
            e.Hinweis = "Wizard beenden";
        } else {
            e.Seite = 21;
            e.Hinweis = Hinweis(1429);
        }
        break;
    case 4:
        Luecke(e, 1, 25);
        break;

    // Group 3: the input pages, checking and calculating.
    case 10:
        SeiteKnopf(e, 3, "SB_Ab_Pro", 22);
        e.StatusZiel = 102;
        e.StatusText = Einzahl(33);
        break;
    case 11:
        SeiteKnopf(e, 3, "SB_Ab_Kon", 33);
        break;
    case 12:
        SeiteKnopf(e, 3, "SB_Ab_Umg", 29);
        break;
    case 14:
        SeiteKnopf(e, 3, "SB_Ab_Wer", 58);
        break;
    case 15:
        SeiteKnopf(e, 3, "SB_Ab_WAK", 79);
        break;
    case 16:
        SeiteKnopf(e, 3, "SB_Ab_AR", 47);
        break;
    case 17:
        SeiteKnopf(e, 3, "SB_Ab_VerB", 81, verbindung);
        break;
    case 18:
        SeiteKnopf(e, 3, "SB_Ab_VerG", 89, verbindung);
        break;
    case 19:
        SeiteKnopf(e, 3, "SB_Ab_SchB", 97);
        break;
    case 20:
        SeiteKnopf(e, 3, "SB_Ab_SchG", 106);
        break;
    case 21:
        SeiteKnopf(e, 3, "SB_Ab_Kno", 95, verbindung);
        break;
    case 22:
        SeiteKnopf(e, 3, "SB_Ab_Verlauf", 112);
        break;
    case 23:
        SeiteKnopf(e, 3, "SB_Ab_LagMue", 110);
        break;
    case 28:
        if (varo) {
            Luecke(e, 3, 25);
        } else {
            AktionKnopf(e, 3, "SB_Check", 19);
            e.Hinweis = Hinweis(33) + "\r\n" + Hinweis(445) + " " + MitStrg("F8");
        }
        break;
    case 29:
        AktionKnopf(e, 3, "SB_Calc", 20);
        e.Hinweis = Hinweis(33) + "\r\n" + Hinweis(349) + " (F8)";
        break;
    case 31:
        AktionKnopf(e, 3, "SB_Opti", 22, !f_IstKundenversion90());
        e.Hinweis = Hinweis(674) + " (F7)";
        break;
    case 38:
        Luecke(e, 3, 40);
        break;
    case 39:
        SeiteKnopf(e, 3, "SB_WoFi", 163, f_IstDeutsch() && !f_IstSonderversion());
        e.Hinweis = Hinweis(2274) + " (F12)";
        e.StatusZiel = 212;
        e.StatusText = "F12";
        break;

    // Group 4: installation rooms, classification, soot fire, notes and printout.
    case 41:
        SeiteKnopf(e, 4, "SB_Ab_Lvb", 120);
        e.X = RechteSpalte() + 10;
        e.Hinweis = Hinweis(2104);
        e.StatusZiel = 103;
        e.StatusText = Einzahl(2105);
        break;
    case 43:
        AktionKnopf(e, 4, "SB_Check", 29, !varo);
        e.Hinweis = Hinweis(2104) + "\r\n" + Hinweis(445) + " " + MitStrg("F8");
        break;
    case 44:
        AktionKnopf(e, 4, "SB_Calc", 30);
        e.Hinweis = Hinweis(2104) + "\r\n" + Hinweis(349) + " (F9)";
        break;
    case 46:
        Luecke(e, 4, 25);
        break;
    case 47:
        SeiteKnopf(e, 4, "SB_Ab_ObT", 140);
        e.Hinweis = Hinweis(1499);
        e.StatusZiel = 104;
        e.StatusText = Einzahl(1500);
        break;
    case 48:
        SeiteKnopf(e, 4, "SB_Ab_RuB", 133);
        e.Hinweis = "TBQ";
        e.StatusZiel = 105;
        e.StatusText = "TBQ";
        break;
    case 49:
        Luecke(e, 4, 25);
        break;
    case 50:
        AktionKnopf(e, 4, "SB_Automat", 23, AutomatModus > 0);
        e.GruppenIndex = 50;
        e.Hinweis = "Automat";
        break;
    case 51:
        Luecke(e, 4, std::max(0, 400 - 25 * SchalterGruppenZahl[4]));
        e.Art = SchalterAbstand;
        break;
    case 52:
        AktionKnopf(e, 4, "SB_Bem", 119);
        e.Hinweis = Hinweis(340);
        break;
    case 53:
        SeiteKnopf(e, 4, "SB_Print", 146);
        e.Hinweis = Hinweis(560);
        break;

    // Group 5: what the page and the current field offer.
    case 60:
    case 61:
        Knopf(e, 5, nr == 60 ? "SB_Open" : "SB_Save", false);
        e.GruppenIndex = nr;
        e.Hinweis = Hinweis(nr == 60 ? 1989 : 1990);
        if (nr == 60) {
            e.X = 22;
            e.StatusZiel = 201;
        }
        DateiKnoepfe(e, nr, feld);
        break;
    case 63:
    case 64:
        Luecke(e, 5, 25);
        break;
    case 65: {
        const bool moeglich = f_NaviSchrittZurueck(false, 0);
        Knopf(e, 5, moeglich ? "SB_GoPrev" : "SB_GoPrevOff");
        if (moeglich) e.Aktion = 117;
        e.Hinweis = Hinweis(2364);
        e.StatusZiel = 202;
        e.StatusText = Einzahl(423);
        break;
    }
    case 66: {
        const bool moeglich = f_NaviSchrittVor(false, 0);
        Knopf(e, 5, moeglich ? "SB_GoNext" : "SB_GoNextOff");
        if (moeglich) e.Aktion = 118;
        e.Hinweis = Hinweis(2363);
        break;
    }
    case 67:
        AktionKnopf(e, 6, "SB_WebPrev", 15, f_SeiteZurueck(false));
        e.Hinweis = Hinweis(2364);
        break;
    case 68:
        AktionKnopf(e, 6, "SB_WebNext", 16, f_SeiteVor(false));
        e.Hinweis = Hinweis(2363);
        break;
    case 69:
        Luecke(e, 5, 25);
        break;
    case 70:
        AktionKnopf(e, 5, "SB_F1Hilfe", 84);
        e.Hinweis = Hinweis(1114) + " (F1)";
        e.StatusZiel = 203;
        e.StatusText = "F1";
        break;
    case 71:
        Knopf(e, 5, "", false);
        e.Breite = 30;
        F2Knopf(e, feld);
        e.StatusZiel = 204;
        e.StatusText = e.Sichtbar ? "F2" : "";
        break;
    case 72:
        e.Art = SchalterEinheitBox;
        e.Gruppe = 5;
        e.Breite = 70;
        e.Sichtbar = feld && feld->Feldart() == 'R' && f_EinheitWechselbar(*feld);
        e.Hinweis = Hinweis(1266) + " (F3)";
        e.StatusZiel = 205;
        e.StatusText = "F3";
        break;
    case 73:
        Knopf(e, 5, "", false);
        e.Aktion = 77;
        F4Knopf(e, feld);
        e.StatusZiel = 206;
        e.StatusText = "F4";
        break;
    case 74: {
        const bool zeigen = seite == 60 && !f_WerzProduktGewaehlt(AktWerz) && f_WerzQNAnzeigen(AktWerz) &&
                            f_WerzQFAnzeigen(AktWerz);
        AktionKnopf(e, 5, "SB_F4WerzAuto", 78, zeigen);
        e.Hinweis = Hinweis(158) + " " + MitStrg("F4");
        break;
    }
    case 76:
        Knopf(e, 5, "", false);
        e.Aktion = 79;
        if (feld && !feld->F5Text.empty()) {
            e.Glyph = feld->Text2;
            e.Hinweis = feld->F5Text + " (F5)";
            e.Sichtbar = true;
        }
        e.StatusZiel = 207;
        e.StatusText = "F5";
        break;
    case 77:
        Knopf(e, 5, "", false);
        F6Knopf(e, feld);
        e.StatusZiel = 208;
        e.StatusText = "F6";
        break;
    case 80:
        Knopf(e, 5, "", false);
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
        e.StatusZiel = 209;
        e.StatusText = "F7";
        break;
    case 81: {
        const TAuswahl* wert = feld ? feld->Daten.Als<TAuswahl>() : nullptr;
        AktionKnopf(e, 5, "SB_AuswAnd", 80,
                    feld && feld->Feldart() == 'A' && wert && feld->HatAndere && wert->Nr != 0 &&
                        !feld->Gesperrt);
        e.Hinweis = Hinweis(780);
        e.StatusZiel = 210;
        break;
    }
    case 82:
        Knopf(e, 5, "", false);
        LoeschenKnopf(e, feld);
        e.StatusZiel = 211;
        break;
    case 83:
        Luecke(e, 5, 16);
        break;

    // Group 6: the switches of the schematic.
    case 90:
        AktionKnopf(e, 6, "SB_Hints", 11, !baum);
        e.X = RechteSpalte() + 10;
        e.GruppenIndex = 90;
        e.Hinweis = Hinweis(941);
        break;
    case 91:
        AktionKnopf(e, 6, "SB_Spiegel", 10, !baum);
        e.GruppenIndex = 91;
        e.Hinweis = Hinweis(890);
        break;
    case 92:
        AktionKnopf(e, 6, "SB_GrafMark", 12, !baum);
        e.GruppenIndex = 92;
        e.Hinweis = Hinweis(143);
        break;
    case 93:
        AktionKnopf(e, 6, "SB_GrafNum", 13);
        e.GruppenIndex = 93;
        e.Hinweis = Hinweis(1470);
        break;
    case 94:
        Luecke(e, 6, std::max(0, 400 - 25 * SchalterGruppenZahl[6]));
        e.Art = SchalterAbstand;
        break;
    case 97:
        AktionKnopf(e, 6, "SB_GrafTree", 14, false);
        e.GruppenIndex = 97;
        e.Hinweis = Hinweis(143);
        break;
    case 98:
        AktionKnopf(e, 6, "SB_Align", 9);
        e.Hinweis = Hinweis(717);
        break;
    default:
        break;
    }

    if (e.Art == SchalterKeiner) return e;
    if (e.Seite != 0 && !f_SonderModusErlaubt1(e.Seite)) {
        e.Art = SchalterKeiner;
        e.Seite = 0;
        return e;
    }
    if (e.Seite != 0 && e.Hinweis.empty()) e.Hinweis = AblaTab[e.Seite].Titel;
    e.Hinweis = rtl::Trim(e.Hinweis);
    if (e.Aktion != 0 && !f_SonderModusErlaubt2(e.Aktion)) {
        e.Art = SchalterKeiner;
        e.Aktion = 0;
        return e;
    }
    if (SchalterGruppenZahl.InRange(e.Gruppe)) ++SchalterGruppenZahl[e.Gruppe];
    return e;
}

namespace {

vcl::TPanel* StatusLabel(int ziel) {
    if (!HauptForm || ziel <= 0) return nullptr;
    const int panel = ziel / 100;
    const int label = ziel % 100;
    if (!HauptForm->StatusPanels.InRange(panel) || !HauptForm->StatusPanels[panel]) return nullptr;
    THauptStatusPanel* p = HauptForm->StatusPanels[panel];
    return p->Labels.InRange(label) ? p->Labels[label] : nullptr;
}

void StatusSetzen(int ziel, const std::string& text) {
    if (vcl::TPanel* l = StatusLabel(ziel)) l->SetCaption(text);
}

void LeereStatusLabelsVerbergen() {
    if (!HauptForm) return;
    for (THauptStatusPanel* p : HauptForm->StatusPanels) {
        if (!p) continue;
        for (vcl::TPanel* l : p->Labels)
            if (l) l->SetVisible(!l->Caption().empty());
    }
}

void GlyphLaden(THauptButton& knopf, const std::string& name) {
    knopf.GlyphName = name;
    knopf.SetGlyph(nullptr);
    if (BitmapListe && !name.empty()) BitmapListe->GlyphSetzen(rtl::UpperCase(name), &knopf);
}

// A button that shows hints but is disabled says so in its hint.
std::string KnopfHinweis(const TSchalterEintrag& e, bool enabled) {
    if (e.HinweisZeigen && !enabled) return e.Hinweis + "\r\n(" + Hinweis(1430) + ")";
    return e.Hinweis;
}

// What the items of the group after item nr take of the row.
int RestBreite(int nr, int gruppe) {
    const auto zahl = SchalterGruppenZahl;
    int breite = 0;
    for (int n = nr + 1; n <= SchalterTabelleLetzter; ++n) {
        const TSchalterEintrag e = f_SchalterEintrag(n, nullptr);
        if (e.Art != SchalterKeiner && e.Gruppe == gruppe) breite += e.Breite;
    }
    SchalterGruppenZahl = zahl;
    return breite;
}

int Zeilenoben(int gruppe) {
    return (gruppe <= 4 ? HauptOben : HauptLeiste2Oben) + (HauptLeiste - 25) / 2;
}

void EinheitBoxSetzen(const TSchalterEintrag& e, TMV* feld) {
    TEinheitComboBox* box = HauptForm ? HauptForm->EinheitBox : nullptr;
    if (!box) return;
    box->SetHint(e.Hinweis);
    box->SetVisible(e.Sichtbar);
    if (e.Sichtbar && feld)
        box->SetText(" " + f_EinheitZeichen(feld->Einheitsgruppe, feld->EinheitVariante));
    else
        box->SetText("");
}

} // namespace

void P_SchalterAufbauen() {
    THauptForm* h = HauptForm;
    if (!h) return;
    SchalterGruppenZahl.fill(0);
    SchalterAnzahl = 0;
    SchalterBerechnen = SchalterRaumPruefen = SchalterAutomat = SchalterRussbrand = SchalterSeite140 = 0;
    int x = 0;
    for (int nr = 1; nr <= SchalterTabelleLetzter; ++nr) {
        TSchalterEintrag e = f_SchalterEintrag(nr, nullptr);
        if (e.Art == SchalterKeiner) continue;
        const int oben = Zeilenoben(e.Gruppe);
        if (e.X >= 0) x = e.X;
        // The spacer keeps the items after it inside the window.
        if (e.Art == SchalterAbstand)
            e.Breite = std::max(0, std::min(e.Breite, DesignBreite - 12 - x - RestBreite(nr, e.Gruppe)));
        if (e.Art == SchalterKnopf && SchalterAnzahl < SchalterMax) {
            auto* k = new THauptButton(h);
            k->SetParent(h);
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
            k->SetGroupIndex(e.GruppenIndex);
            k->SetAllowAllUp(true);
            GlyphLaden(*k, e.Glyph);
            k->SetCaption("");
            k->SetNumGlyphs(e.GlyphAnzahl);
            k->SichtbarFlag = e.Sichtbar;
            k->SetEnabled(e.Sichtbar);
            k->SetVisible(e.Sichtbar);
            k->SetShowHint(e.HinweisZeigen);
            k->SetHint(KnopfHinweis(e, k->Enabled()));
            if (e.Aktion == 20) SchalterBerechnen = SchalterAnzahl;
            if (e.Aktion == 30) SchalterRaumPruefen = SchalterAnzahl;
            if (e.Seite == 133) SchalterRussbrand = SchalterAnzahl;
            if (e.Seite == 140) SchalterSeite140 = SchalterAnzahl;
        } else if (e.Art == SchalterEinheitBox && !h->EinheitBox) {
            auto* box = new TEinheitComboBox(h);
            box->SetParent(h);
            box->SetStyle(vcl::csDropDownList);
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
                l->SetLeft(x);
                l->SetCaption(e.StatusText);
            }
        }
        x += e.Breite;
    }
    LeereStatusLabelsVerbergen();
}

void P_SchalterAktualisieren(int gruppe) {
    if (ProgrammEndet || !HauptForm) return;
    TMV* feld = f_AktuellesFeld();
    for (int i = 1; i <= SchalterAnzahl; ++i) {
        THauptButton* k = Schalter[i];
        if (!k || k->Gruppe != gruppe) continue;
        const TSchalterEintrag e = f_SchalterEintrag(k->Nummer, feld);
        if (e.Art != SchalterKeiner) {
            k->Seite = e.Seite;
            k->SeitenArg = e.SeitenArg;
            k->Aktion = e.Aktion;
            k->SichtbarFlag = e.Sichtbar;
            k->SetVisible(e.Sichtbar);
            k->SetEnabled(gruppe == 5 || e.Sichtbar);
            if (e.Glyph != k->GlyphName) GlyphLaden(*k, e.Glyph);
            if (e.Aktion == 23) k->SetDown(AutomatikModus);
            k->SetHint(KnopfHinweis(e, k->Enabled()));
        } else {
            k->SetVisible(false);
            k->SetEnabled(false);
            k->Aktion = 0;
            k->SichtbarFlag = false;
        }
        if (e.StatusZiel > 0) StatusSetzen(e.StatusZiel, e.StatusText);
    }
    if (gruppe == 5) {
        for (int nr = 70; nr <= 72; ++nr) {
            const TSchalterEintrag e = f_SchalterEintrag(nr, feld);
            if (nr == 72) EinheitBoxSetzen(e, feld);
            if (e.StatusZiel > 0) StatusSetzen(e.StatusZiel, e.StatusText);
        }
    }
    LeereStatusLabelsVerbergen();
    if (gruppe != 5) return;

    // The glyphs that show the state of the results.
    auto zustand = [](int slot, const std::string& name) {
        if (slot > 0 && Schalter[slot] && Schalter[slot]->GlyphName != name)
            GlyphLaden(*Schalter[slot], name);
    };
    std::string berechnen = "SB_Calc";
    if (ErgebnisseGueltig > 0) {
        const int art = f_ErsteErgebnisArt();
        const int status = ErgebnisZustand.InRange(art) ? ErgebnisZustand[art] : 0;
        berechnen = status > 0 ? "SB_CalcOK" : status < 0 ? "SB_CalcNOK" : "";
    }
    zustand(SchalterBerechnen, berechnen);
    const int raum = EDaten->LvbAuswahl.Nr;
    const int luft = LvbErgebnisStatus.InRange(raum) ? LvbErgebnisStatus[raum] : 0;
    zustand(SchalterRaumPruefen, luft < 0 ? "SB_CalcNOK" : luft > 0 ? "SB_CalcOK" : "SB_Calc");
    const int russ = RussbrandStatus();
    zustand(SchalterRussbrand, russ < 0 ? "SB_Ab_RuBNOK" : russ > 0 ? "SB_Ab_RuBOK" : "SB_Ab_RuB");
    zustand(SchalterSeite140, "SB_Ab_ObT");
}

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
    if (aktion == 0) return nullptr;
    for (int i = 1; i <= SchalterAnzahl; ++i)
        if (Schalter[i] && Schalter[i]->Aktion == aktion) return Schalter[i];
    return nullptr;
}

} // namespace ofenix
