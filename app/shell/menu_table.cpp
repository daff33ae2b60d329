#include "app/shell/menu_table.h"

#include "app/command_line.h"
#include "app/editions.h"
#include "app/shell/main_form.h"
#include "common/data_file_format.h"
#include "common/folders.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/input_page_rules.h"
#include "model/element_numbering.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "ui/framework/base_form.h"
#include "ui/framework/page_table.h"
#include "ui/pages/project_index.h"

namespace ofenix {

namespace {

std::string Text(int n) {
    return f_TextEinzahl(Tst[n]);
}

std::string SeitenTitel(int seite) {
    return AblaTab[seite].Titel;
}

std::string MitTitel(int n) {
    return f_ProgrammTitel() + " - " + Text(n);
}

std::string InKlammern(int n) {
    return f_InKlammern(Text(n), "(", ")");
}

bool Vorhanden(const std::string& ordner, const std::string& name) {
    return rtl::FileExists(rtl::ResolvePath(f_PfadVerbinden(f_ProgrammPfad(ordner), name)));
}

// The slides on DIN 18160 with their viewer, and as PDF, beside the program.
bool FolienVorhanden() {
    return Vorhanden("DIN18160", "ppview32.exe") && Vorhanden("DIN18160", "din18160.ppt");
}
bool FolienPdfVorhanden() {
    return Vorhanden("DIN18160", "DIN18160 Folien.pdf");
}

// The local manual of the user's language.
bool HandbuchVorhanden() {
    const std::string code(f_SprachCode(UserCfg.Sprache.Nr));
    return Vorhanden("Manual/ofe_manual_" + code + "_htm", "ofe_manual_" + code + "_0.htm");
}

// Which editions and states show an entry; an entry whose condition fails is no item.
enum TWann : std::uint8_t {
    Immer,
    OhneSv,          // not the special edition
    DeutschOhneSv,   // German and not the special edition
    OhneVaro,
    OhneE90,
    MitAutomat,      // an automatic mode is running
    Menue1016,
    Menue7050,
    Menue8020,
    Menue8060,
    MitUpdater,      // the updater may run and the program folder is writable
    HilfeVariante,   // the help menu opens the help page at once
    OhneHilfeVariante,
    MitFolien,       // German, not the special edition, the slides beside the program
    MitFolienPdf,
};

enum TArt : std::uint8_t {
    Kopf,     // a heading: opens its sub-menu or nothing
    Strich,   // a separator
    SeiteArt, // shows page `ziel`
    AktionArt // runs action `ziel`
};

// The caption: text `text`, the page's title, the program title with text `text`, or one of
// the captions that read the project.
enum TBeschriftung : std::uint8_t {
    TextNr,
    SeitenTitelArt,     // the title of page `ziel` (a heading: of page `text`)
    ProgrammTitel,      // "Ofenix - " and text `text`
    ProgrammTitelKlammer, // as ProgrammTitel, then text `zusatz` in brackets
    TextZusatz,         // text `text`, then the literal `wort`
    Wort,               // the literal `wort`
    Verbindungsstuecke, // connecting piece(s), by their number
    Abgasanlage,
    Feuerstaetten,      // appliance(s) data, by their number
    Verbindungsdaten,   // connecting-piece data, by their number
    Abgasanlagendaten,  // chimney data, by the number of sections
    Optimierung,        // the optimisation with its key
    Handbuch,           // the manual, marked when it is not beside the program
};

// Active and enabled beyond the default (an item with a page or action is active and enabled).
enum TZustand : std::uint8_t {
    Normal,
    NurMitVerbindung, // enabled with a connecting piece
    NurAufSeite,      // enabled while the input window shows page `aufSeite`
    NurMitNlv,        // active when the secondary-air page may be shown
    KopfMitSeite,     // carries its page but opens only its sub-menu
    Gesperrt,         // neither active nor enabled
    MitProjektIndex,  // active and enabled while the project index is maintained
    MitMailBetreff,   // the page gets the mail subject record
};

struct TMenueZeile {
    int nr;
    TArt art;
    int ziel = 0;
    TBeschriftung beschriftung = TextNr;
    int text = 0;
    TWann wann = Immer;
    TZustand zustand = Normal;
    int aufSeite = 0;
    int zusatz = 0;
    const char* wort = nullptr;
};

// Keys may repeat: the first line whose condition holds gives the entry.
// clang-format off
constexpr TMenueZeile Zeilen[] = {
    // Program.
    {1000, Kopf, 0, TextNr, 1610},
    {1010, Kopf, 0, TextNr, 452},
    {1011, SeiteArt, 2, TextNr, 1913},
    {1012, SeiteArt, 3, TextNr, 490, OhneSv},
    {1013, SeiteArt, 5, TextNr, 1615, OhneSv},
    {1014, SeiteArt, 4, TextNr, 1558, OhneSv},
    {1015, Strich},
    {1016, SeiteArt, 8, TextNr, 1452, Menue1016},
    {1017, SeiteArt, 9, TextNr, 623, OhneSv},
    {1018, SeiteArt, 11, TextNr, 361, OhneSv},
    {1019, SeiteArt, 12, TextNr, 675, OhneSv},
    {1020, SeiteArt, 163, TextNr, 2274, DeutschOhneSv},
    {1030, Strich},
    {1040, Kopf, 0, TextNr, 1192},
    {1042, AktionArt, 2, TextNr, 1205},
    {1050, Strich},
    {1060, SeiteArt, 14, TextNr, 1613, HilfeVariante},
    {1060, Kopf, 0, TextNr, 1613},
    {1061, SeiteArt, 14, TextNr, 1613, OhneHilfeVariante},
    {1062, AktionArt, 3, TextNr, 2140, OhneHilfeVariante},
    {1063, AktionArt, 4, TextNr, 472, OhneHilfeVariante},
    {1070, Strich},
    {1080, AktionArt, 1, TextNr, 328},

    // Calculation.
    {3000, Kopf, 0, TextNr, 33},
    {3010, SeiteArt, 21, TextNr, 1429},
    {3020, Strich},
    {3030, Kopf, 0, SeitenTitelArt, 22},
    {3031, SeiteArt, 22, SeitenTitelArt},
    {3032, Strich},
    {3033, SeiteArt, 24, SeitenTitelArt},
    {3034, SeiteArt, 25, SeitenTitelArt},
    {3040, SeiteArt, 33, SeitenTitelArt, 0, Immer, KopfMitSeite},
    {3041, SeiteArt, 33, SeitenTitelArt},
    {3042, Strich},
    {3043, SeiteArt, 38, SeitenTitelArt},
    {3044, SeiteArt, 41, SeitenTitelArt},
    {3045, SeiteArt, 43, SeitenTitelArt},
    {3046, SeiteArt, 44, SeitenTitelArt, 0, Immer, NurMitNlv},
    {3048, Strich},
    {3049, SeiteArt, 36, SeitenTitelArt},
    {3050, Kopf, 0, SeitenTitelArt, 29},
    {3051, SeiteArt, 29, SeitenTitelArt},
    {3052, Strich},
    {3053, SeiteArt, 30, SeitenTitelArt},
    {3054, SeiteArt, 32, SeitenTitelArt},
    {3060, SeiteArt, 58, SeitenTitelArt},
    {3070, SeiteArt, 79, SeitenTitelArt},
    {3080, SeiteArt, 47, SeitenTitelArt},
    {3090, Kopf, 0, Verbindungsstuecke},
    {3091, SeiteArt, 81, SeitenTitelArt, 0, Immer, NurMitVerbindung},
    {3092, SeiteArt, 89, SeitenTitelArt, 0, Immer, NurMitVerbindung},
    {3093, SeiteArt, 93, SeitenTitelArt, 0, Immer, NurMitVerbindung},
    {3100, Kopf, 0, Abgasanlage},
    {3101, SeiteArt, 97, SeitenTitelArt},
    {3102, SeiteArt, 106, SeitenTitelArt},
    {3103, SeiteArt, 110, SeitenTitelArt},
    {3104, SeiteArt, 112, SeitenTitelArt},
    {3110, SeiteArt, 95, SeitenTitelArt, 0, Immer, NurMitVerbindung},
    {3120, SeiteArt, 110, SeitenTitelArt},
    {3130, SeiteArt, 112, SeitenTitelArt},
    {3140, Strich},
    {3150, AktionArt, 19, TextNr, 445, OhneVaro},
    {3160, AktionArt, 20, TextNr, 676},
    {3170, Strich},
    {3180, AktionArt, 23, Wort, 0, MitAutomat, Normal, 0, 0, "Automat"},
    {3190, AktionArt, 22, Optimierung, 0, OhneE90},

    // Installation rooms.
    {4000, Kopf, 0, TextNr, 2104},
    {4010, SeiteArt, 120, TextNr, 2104},
    {4020, Strich},
    {4030, AktionArt, 29, TextNr, 445, OhneVaro},
    {4040, AktionArt, 30, TextNr, 676},

    // Files.
    {5000, Kopf, 0, TextNr, 476},
    {5010, Kopf, 0, TextNr, 1620},
    {5011, AktionArt, 38, TextNr, 1170},
    {5012, AktionArt, 39, TextNr, 1905},
    {5013, Strich},
    // Active only while the project index is maintained.
    {5014, SeiteArt, 145, SeitenTitelArt, 0, Immer, MitProjektIndex},
    {5015, Strich},
    {5016, AktionArt, 46, TextNr, 174},
    {5017, AktionArt, 47, TextNr, 2169},
    {5020, Strich},
    {5030, Kopf, 0, TextNr, 133, Immer, NurAufSeite, 22},
    {5031, AktionArt, 50, TextNr, 128, Immer, NurAufSeite, 22},
    {5032, AktionArt, 51, TextNr, 134, Immer, NurAufSeite, 22},
    {5040, Kopf, 0, Feuerstaetten, 0, Immer, NurAufSeite, 58},
    {5041, AktionArt, 54, TextNr, 1170, Immer, NurAufSeite, 58},
    {5042, AktionArt, 55, TextNr, 1905, Immer, NurAufSeite, 58},
    {5050, Kopf, 0, Verbindungsdaten, 0, Immer, NurAufSeite, 81},
    {5051, AktionArt, 56, TextNr, 1170, Immer, NurAufSeite, 81},
    {5052, AktionArt, 57, TextNr, 1905, Immer, NurAufSeite, 81},
    {5060, Kopf, 0, Abgasanlagendaten, 0, Immer, NurAufSeite, 97},
    {5061, AktionArt, 58, TextNr, 1170, Immer, NurAufSeite, 97},
    {5062, AktionArt, 59, TextNr, 1905, Immer, NurAufSeite, 97},
    {5070, Kopf, 0, TextNr, 1778, Immer, NurAufSeite, 133},
    {5071, AktionArt, 60, TextNr, 1170, Immer, NurAufSeite, 133},
    {5072, AktionArt, 61, TextNr, 1905, Immer, NurAufSeite, 133},

    // Printout.
    {6000, Kopf, 0, TextNr, 560},
    {6010, SeiteArt, 146, TextNr, 560},
    {6020, Strich},
    {6030, SeiteArt, 149, TextNr, 570},
    {6040, SeiteArt, 153, TextNr, 755, OhneE90},
    {6050, SeiteArt, 152, TextNr, 763, OhneE90},

    // Texts.
    {7000, Kopf, 0, TextNr, 2010},
    {7010, AktionArt, 119, TextNr, 340},
    {7020, Strich},
    {7030, AktionArt, 120, TextNr, 2007},
    {7040, AktionArt, 121, TextNr, 753, OhneE90},
    {7050, AktionArt, 122, TextNr, 406, Menue7050},

    // Help and service.
    {8000, Kopf, 0, TextNr, 694},
    {8010, SeiteArt, 156, TextNr, 1017},
    {8020, SeiteArt, 157, TextNr, 648, Menue8020, MitMailBetreff},
    {8030, Strich},
    {8040, AktionArt, 113, ProgrammTitel, 1188, MitUpdater},
    {8050, AktionArt, 85, ProgrammTitel, 540},
    {8060, AktionArt, 86, ProgrammTitel, 726, Menue8060},
    {8100, Strich},
    {8120, SeiteArt, 163, TextNr, 2274, DeutschOhneSv},
    {8130, AktionArt, 97, Handbuch, 918, DeutschOhneSv},
    {8140, AktionArt, 96, ProgrammTitelKlammer, 701, DeutschOhneSv, Normal, 0, 1553},
    {8150, AktionArt, 93, ProgrammTitelKlammer, 1876, DeutschOhneSv, Normal, 0, 1553},
    {8200, Strich},
    {8210, AktionArt, 99, ProgrammTitelKlammer, 1569, Immer, Normal, 0, 540},
    {8300, Strich},
    {8310, SeiteArt, 162, TextNr, 2335},
    {8400, Strich},
    {8410, Kopf, 0, TextNr, 478, DeutschOhneSv},
    {8411, AktionArt, 89, TextZusatz, 618, DeutschOhneSv, Normal, 0, 0, " (1)"},
    {8412, AktionArt, 90, TextZusatz, 618, DeutschOhneSv, Normal, 0, 0, " (2)"},
    {8420, AktionArt, 91, TextNr, 367, OhneSv},
    {8430, AktionArt, 92, TextNr, 1882, DeutschOhneSv},
    {8500, Strich},
    {8510, Kopf, 0, TextNr, 523, MitFolien},
    {8511, AktionArt, 87, TextNr, 1601, MitFolien},
    {8512, AktionArt, 88, TextNr, 1570, MitFolienPdf},
    {8600, Strich},
    {8610, SeiteArt, 140, TextNr, 1499},
    {8620, SeiteArt, 133, Wort, 0, Immer, Normal, 0, 0, "TBQ"},
};
// clang-format on

bool Gilt(TWann w) {
    const auto deutschOhneSv = [] { return f_IstDeutsch() && !f_IstSonderversion(); };
    switch (w) {
    case Immer: return true;
    case OhneSv: return !f_IstSonderversion();
    case DeutschOhneSv: return deutschOhneSv();
    case OhneVaro: return !f_IstVaroVersion();
    case OhneE90: return !f_IstKundenversion90();
    case MitAutomat: return AutomatModus > 0;
    case Menue1016: return f_Menue1016Sichtbar();
    case Menue7050: return f_Menue7050Sichtbar();
    case Menue8020: return f_Menue8020Sichtbar();
    case Menue8060: return f_Menue8060Sichtbar();
    case MitUpdater: return f_UpdaterMenueSichtbar() && ProgrammOrdnerBeschreibbar;
    case HilfeVariante: return f_HilfeMenueVariante();
    case OhneHilfeVariante: return !f_HilfeMenueVariante();
    case MitFolien: return deutschOhneSv() && FolienVorhanden();
    case MitFolienPdf: return deutschOhneSv() && FolienPdfVorhanden();
    }
    return false;
}

std::string Beschriftung(const TMenueZeile& z) {
    switch (z.beschriftung) {
    case TextNr: return Text(z.text);
    case SeitenTitelArt: return SeitenTitel(z.art == Kopf ? z.text : z.ziel);
    case ProgrammTitel: return MitTitel(z.text);
    case ProgrammTitelKlammer: return MitTitel(z.text) + " " + InKlammern(z.zusatz);
    case TextZusatz: return Text(z.text) + z.wort;
    case Wort: return z.wort;
    case Verbindungsstuecke:
        return f_TextEinzahl(f_AnzahlVerbindungsstuecke(0) == 1 ? f_TextVerbindungsstueck()
                                                                : f_TextVerbindungsstuecke());
    case Abgasanlage: return f_TextEinzahl(f_TextAbgasanlage(3));
    case Feuerstaetten: return Text(f_AnzahlFeuerstaetten() == 1 ? 2226 : 2225);
    case Verbindungsdaten:
        return f_TextEinzahl(f_AnzahlVerbindungsstuecke(0) == 1 ? f_TextVerbindungsstueckdaten2()
                                                                : f_TextVerbindungsstueckdaten());
    case Abgasanlagendaten:
        return f_TextEinzahl(f_AnzahlSchoAbschnitte() == 1 ? f_TextAbgasanlagendaten2()
                                                           : f_TextAbgasanlagendaten());
    case Optimierung: return f_TextMehrzahl(Tst[674]) + " (F7)";
    case Handbuch: return MitTitel(z.text) + (HandbuchVorhanden() ? "" : " " + InKlammern(1553));
    }
    return {};
}

} // namespace

TMenueEintrag f_MenueEintrag(int k, int j, int i) {
    TMenueEintrag e;
    const int nr = k * 1000 + j * 10 + i;
    for (const TMenueZeile& z : Zeilen) {
        if (z.nr != nr || !Gilt(z.wann)) continue;
        switch (z.art) {
        case Kopf: e.Caption = Beschriftung(z); break;
        case Strich: e.Caption = "-"; break;
        case SeiteArt:
            // Without a caption of its own the item takes the page's title.
            e.Seite = static_cast<std::uint8_t>(z.ziel);
            e.Aktiv = true;
            e.Caption = Beschriftung(z);
            if (e.Caption.empty()) e.Caption = SeitenTitel(z.ziel);
            break;
        case AktionArt:
            e.Aktion = static_cast<std::uint8_t>(z.ziel);
            e.Aktiv = true;
            e.Caption = Beschriftung(z);
            break;
        }
        switch (z.zustand) {
        case Normal: break;
        case NurMitVerbindung: e.Enabled = f_MitVerbindungsstueck(); break;
        case NurAufSeite: e.Enabled = f_AktuelleDatenSeite() == z.aufSeite; break;
        case NurMitNlv: e.Aktiv = f_NlvSeiteMoeglich(); break;
        case KopfMitSeite: e.Aktiv = false; break;
        case Gesperrt:
            e.Aktiv = false;
            e.Enabled = false;
            break;
        case MitProjektIndex:
            e.Aktiv = f_ProjektIndexAktiv();
            e.Enabled = e.Aktiv;
            break;
        case MitMailBetreff: e.SeitenArg = &UserCfg.eMailBetrifft; break;
        }
        break;
    }
    return e;
}

namespace {

void Uebernehmen(THauptMenuItem& item, const TMenueEintrag& e) {
    item.SetCaption(e.Caption);
    item.Seite = e.Seite;
    item.SeitenArg = e.SeitenArg;
    item.Aktion = e.Aktion;
    item.Aktiv = e.Aktiv;
}

vcl::TMenuItem* Elter(THauptForm* h, int k, int j, int i) {
    if (j == 0 && i == 0) return &h->HauptMenu->Items();
    return i > 0 ? h->MenuItems[k][j][0] : h->MenuItems[k][0][0];
}

// Puts a new item into its parent after the nearest earlier item of the table that exists,
// so an item that comes with a language change stands where a start in that language puts it.
void Einfuegen(THauptForm* h, int k, int j, int i, THauptMenuItem* item) {
    vcl::TMenuItem* elter = Elter(h, k, j, i);
    if (!elter) return;
    const THauptMenuItem* vorher = nullptr;
    if (j == 0 && i == 0) {
        for (int n = k - 1; n >= 1 && !vorher; --n) vorher = h->MenuItems[n][0][0];
    } else if (i > 0) {
        for (int n = i - 1; n >= 1 && !vorher; --n) vorher = h->MenuItems[k][j][n];
    } else {
        for (int n = j - 1; n >= 1 && !vorher; --n) vorher = h->MenuItems[k][n][0];
    }
    elter->Insert(vorher ? elter->IndexOf(vorher) + 1 : 0, item);
}

} // namespace

void P_HauptMenueAufbauen() {
    THauptForm* h = HauptForm;
    if (!h || h->HauptMenu) return;
    h->HauptMenu = new THauptMenu(h);
    h->SetMenu(h->HauptMenu);
    for (int i = 0; i <= MenueUnterpunkte; ++i) {
        for (int j = 0; j <= MenueZeilen; ++j) {
            for (int k = 1; k <= MenueAnzahl; ++k) {
                const TMenueEintrag e = f_MenueEintrag(k, j, i);
                if (e.Caption.empty()) continue;
                vcl::TMenuItem* elter = Elter(h, k, j, i);
                auto* item = new THauptMenuItem(h);
                Uebernehmen(*item, e);
                item->SetEnabled(true);
                h->MenuItems[k][j][i] = item;
                if (elter) elter->Add(item);
            }
        }
    }
}

void P_MenueAktualisieren() {
    THauptForm* h = HauptForm;
    if (!h || !h->HauptMenu) return;
    // Page titles name components by the project's terms, which follow its appliances (a
    // solid fuel makes the flue a chimney); relabelled first, the page items use the same
    // words as the headings above them.
    P_SeitenTabelleAufbauen(false);
    // Which items exist depends on the language and the edition: after a change an item
    // that no longer applies is hidden, one that now applies is made (parents first).
    for (int i = 0; i <= MenueUnterpunkte; ++i) {
        for (int j = 0; j <= MenueZeilen; ++j) {
            for (int k = 1; k <= MenueAnzahl; ++k) {
                THauptMenuItem* item = h->MenuItems[k][j][i];
                const TMenueEintrag e = f_MenueEintrag(k, j, i);
                if (e.Caption.empty()) {
                    if (item) item->SetVisible(false);
                    continue;
                }
                if (!item) {
                    item = new THauptMenuItem(h);
                    Uebernehmen(*item, e);
                    h->MenuItems[k][j][i] = item;
                    Einfuegen(h, k, j, i, item);
                }
                item->SetVisible(true);
                item->SetCaption(e.Caption);
                item->Aktiv = e.Aktiv;
                item->SetEnabled(e.Enabled);
            }
        }
    }
}

int f_AktuelleDatenSeite() {
    const TzqForm* daten = f_Formular(FormtypDat0);
    if (!daten) return 0;
    if (AktForm && (AktForm->Formtyp == FormtypE2B || AktForm->Formtyp == FormtypVCL)) return 0;
    switch (daten->Seite) {
    case 22:
    case 58:
    case 81:
    case 97:
    case 133:
        return daten->Seite;
    default:
        return 0;
    }
}

} // namespace ofenix
