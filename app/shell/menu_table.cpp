#include "app/shell/menu_table.h"

#include "ui/pages/project_index.h"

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

// The entry shows a page: its caption is the page's unless one is given.
void Seite(TMenueEintrag& e, int seite, std::string caption = {}) {
    e.Seite = static_cast<std::uint8_t>(seite);
    e.Aktiv = true;
    e.Caption = caption.empty() ? SeitenTitel(seite) : std::move(caption);
}

void Aktion(TMenueEintrag& e, int aktion, std::string caption) {
    e.Aktion = static_cast<std::uint8_t>(aktion);
    e.Aktiv = true;
    e.Caption = std::move(caption);
}

} // namespace

TMenueEintrag f_MenueEintrag(int k, int j, int i) {
    TMenueEintrag e;
    const bool deutsch = f_IstDeutsch();
    const bool sv = f_IstSonderversion();
    const bool e90 = f_IstKundenversion90();
    const bool varo = f_IstVaroVersion();
    const int seite = f_AktuelleDatenSeite();
    const bool verbindung = f_MitVerbindungsstueck();

    switch (k * 1000 + j * 10 + i) {
    // Program.
    case 1000:
        e.Caption = Text(1610);
        break;
    case 1010:
        e.Caption = Text(452);
        break;
    case 1011:
        Seite(e, 2, Text(1913));
        break;
    case 1012:
        if (!sv) Seite(e, 3, Text(490));
        break;
    case 1013:
        if (!sv) Seite(e, 5, Text(1615));
        break;
    case 1014:
        if (!sv) Seite(e, 4, Text(1558));
        break;
    case 1015:
        e.Caption = "-";
        break;
    case 1016:
        if (f_Menue1016Sichtbar()) Seite(e, 8, Text(1452));
        break;
    case 1017:
        if (!sv) Seite(e, 9, Text(623));
        break;
    case 1018:
        if (!sv) Seite(e, 11, Text(361));
        break;
    case 1019:
        if (!sv) Seite(e, 12, Text(675));
        break;
    case 1020:
        if (deutsch && !sv) Seite(e, 163, Text(2274));
        break;
    case 1030:
        e.Caption = "-";
        break;
    case 1040:
        e.Caption = Text(1192);
        break;
    case 1042:
        Aktion(e, 2, Text(1205));
        break;
    case 1050:
        e.Caption = "-";
        break;
    case 1060:
        if (f_HilfeMenueVariante())
            Seite(e, 14, Text(1613));
        else
            e.Caption = Text(1613);
        break;
    case 1061:
        if (!f_HilfeMenueVariante()) Seite(e, 14, Text(1613));
        break;
    case 1062:
        if (!f_HilfeMenueVariante()) Aktion(e, 3, Text(2140));
        break;
    case 1063:
        if (!f_HilfeMenueVariante()) Aktion(e, 4, Text(472));
        break;
    case 1070:
        e.Caption = "-";
        break;
    case 1080:
        Aktion(e, 1, Text(328));
        break;

    // Calculation.
    case 3000:
        e.Caption = Text(33);
        break;
    case 3010:
        Seite(e, 21, Text(1429));
        break;
    case 3020:
        e.Caption = "-";
        break;
    case 3030:
        e.Caption = SeitenTitel(22);
        break;
    case 3031:
        Seite(e, 22);
        break;
    case 3032:
        e.Caption = "-";
        break;
    case 3033:
        Seite(e, 24);
        break;
    case 3034:
        Seite(e, 25);
        break;
    case 3040:
        // A heading: it carries its page but opens only its sub-menu.
        Seite(e, 33);
        e.Aktiv = false;
        break;
    case 3041:
        Seite(e, 33);
        break;
    case 3042:
        e.Caption = "-";
        break;
    case 3043:
        Seite(e, 38);
        break;
    case 3044:
        Seite(e, 41);
        break;
    case 3045:
        Seite(e, 43);
        break;
    case 3046:
        Seite(e, 44);
        e.Aktiv = f_NlvSeiteMoeglich();
        break;
    case 3048:
        e.Caption = "-";
        break;
    case 3049:
        Seite(e, 36);
        break;
    case 3050:
        e.Caption = SeitenTitel(29);
        break;
    case 3051:
        Seite(e, 29);
        break;
    case 3052:
        e.Caption = "-";
        break;
    case 3053:
        Seite(e, 30);
        break;
    case 3054:
        Seite(e, 32);
        break;
    case 3060:
        Seite(e, 58);
        break;
    case 3070:
        Seite(e, 79);
        break;
    case 3080:
        Seite(e, 47);
        break;
    case 3090:
        e.Caption = f_TextEinzahl(f_AnzahlVerbindungsstuecke(0) == 1 ? f_TextVerbindungsstueck()
                                                                     : f_TextVerbindungsstuecke());
        break;
    case 3091:
        Seite(e, 81);
        e.Enabled = verbindung;
        break;
    case 3092:
        Seite(e, 89);
        e.Enabled = verbindung;
        break;
    case 3093:
        Seite(e, 93);
        e.Enabled = verbindung;
        break;
    case 3100:
        e.Caption = f_TextEinzahl(f_TextAbgasanlage(3));
        break;
    case 3101:
        Seite(e, 97);
        break;
    case 3102:
        Seite(e, 106);
        break;
    case 3103:
        Seite(e, 110);
        break;
    case 3104:
        Seite(e, 112);
        break;
    case 3110:
        Seite(e, 95);
        e.Enabled = verbindung;
        break;
    case 3120:
        Seite(e, 110);
        break;
    case 3130:
        Seite(e, 112);
        break;
    case 3140:
        e.Caption = "-";
        break;
    case 3150:
        if (!varo) Aktion(e, 19, Text(445));
        break;
    case 3160:
        Aktion(e, 20, Text(676));
        break;
    case 3170:
        e.Caption = "-";
        break;
    case 3180:
        if (AutomatModus > 0) Aktion(e, 23, "Automat");
        break;
    case 3190:
        if (!e90) Aktion(e, 22, f_TextMehrzahl(Tst[674]) + " (F7)");
        break;

    // Installation rooms.
    case 4000:
        e.Caption = Text(2104);
        break;
    case 4010:
        Seite(e, 120, Text(2104));
        break;
    case 4020:
        e.Caption = "-";
        break;
    case 4030:
        if (!varo) Aktion(e, 29, Text(445));
        break;
    case 4040:
        Aktion(e, 30, Text(676));
        break;

    // Files.
    case 5000:
        e.Caption = Text(476);
        break;
    case 5010:
        e.Caption = Text(1620);
        break;
    case 5011:
        Aktion(e, 38, Text(1170));
        break;
    case 5012:
        Aktion(e, 39, Text(1905));
        break;
    case 5013:
        e.Caption = "-";
        break;
    case 5014:
        Seite(e, 145);
        // Active only while the project index is maintained.
        e.Aktiv = f_ProjektIndexAktiv();
        e.Enabled = e.Aktiv;
        break;
    case 5015:
        e.Caption = "-";
        break;
    case 5016:
        Aktion(e, 46, Text(174));
        break;
    case 5017:
        Aktion(e, 47, Text(2169));
        break;
    case 5020:
        e.Caption = "-";
        break;
    case 5030:
        e.Caption = Text(133);
        e.Enabled = seite == 22;
        break;
    case 5031:
        Aktion(e, 50, Text(128));
        e.Enabled = seite == 22;
        break;
    case 5032:
        Aktion(e, 51, Text(134));
        e.Enabled = seite == 22;
        break;
    case 5040:
        e.Caption = Text(f_AnzahlFeuerstaetten() == 1 ? 2226 : 2225);
        e.Enabled = seite == 58;
        break;
    case 5041:
        Aktion(e, 54, Text(1170));
        e.Enabled = seite == 58;
        break;
    case 5042:
        Aktion(e, 55, Text(1905));
        e.Enabled = seite == 58;
        break;
    case 5050:
        e.Caption = f_TextEinzahl(f_AnzahlVerbindungsstuecke(0) == 1 ? f_TextVerbindungsstueckdaten2()
                                                                     : f_TextVerbindungsstueckdaten());
        e.Enabled = seite == 81;
        break;
    case 5051:
        Aktion(e, 56, Text(1170));
        e.Enabled = seite == 81;
        break;
    case 5052:
        Aktion(e, 57, Text(1905));
        e.Enabled = seite == 81;
        break;
    case 5060:
        e.Caption = f_TextEinzahl(f_AnzahlSchoAbschnitte() == 1 ? f_TextAbgasanlagendaten2()
                                                                : f_TextAbgasanlagendaten());
        e.Enabled = seite == 97;
        break;
    case 5061:
        Aktion(e, 58, Text(1170));
        e.Enabled = seite == 97;
        break;
    case 5062:
        Aktion(e, 59, Text(1905));
        e.Enabled = seite == 97;
        break;
    case 5070:
        e.Caption = Text(1778);
        e.Enabled = seite == 133;
        break;
    case 5071:
        Aktion(e, 60, Text(1170));
        e.Enabled = seite == 133;
        break;
    case 5072:
        Aktion(e, 61, Text(1905));
        e.Enabled = seite == 133;
        break;

    // Printout.
    case 6000:
        e.Caption = Text(560);
        break;
    case 6010:
        Seite(e, 146, Text(560));
        break;
    case 6020:
        e.Caption = "-";
        break;
    case 6030:
        Seite(e, 149, Text(570));
        break;
    case 6040:
        if (!e90) Seite(e, 153, Text(755));
        break;
    case 6050:
        if (!e90) Seite(e, 152, Text(763));
        break;

    // Texts.
    case 7000:
        e.Caption = Text(2010);
        break;
    case 7010:
        Aktion(e, 119, Text(340));
        break;
    case 7020:
        e.Caption = "-";
        break;
    case 7030:
        Aktion(e, 120, Text(2007));
        break;
    case 7040:
        if (!e90) Aktion(e, 121, Text(753));
        break;
    case 7050:
        if (f_Menue7050Sichtbar()) Aktion(e, 122, Text(406));
        break;

    // Help and service.
    case 8000:
        e.Caption = Text(694);
        break;
    case 8010:
        Seite(e, 156, Text(1017));
        break;
    case 8020:
        if (f_Menue8020Sichtbar()) {
            Seite(e, 157, Text(648));
            e.SeitenArg = &UserCfg.eMailBetrifft;
        }
        break;
    case 8030:
        e.Caption = "-";
        break;
    case 8040:
        if (f_UpdaterMenueSichtbar() && ProgrammOrdnerBeschreibbar) Aktion(e, 113, MitTitel(1188));
        break;
    case 8050:
        Aktion(e, 85, MitTitel(540));
        break;
    case 8060:
        if (f_Menue8060Sichtbar()) Aktion(e, 86, MitTitel(726));
        break;
    case 8100:
        e.Caption = "-";
        break;
    case 8120:
        if (deutsch && !sv) Seite(e, 163, Text(2274));
        break;
    case 8130:
        if (deutsch && !sv)
            Aktion(e, 97, MitTitel(918) + (HandbuchVorhanden() ? "" : " " + InKlammern(1553)));
        break;
    case 8140:
        if (deutsch && !sv) Aktion(e, 96, MitTitel(701) + " " + InKlammern(1553));
        break;
    case 8150:
        if (deutsch && !sv) Aktion(e, 93, MitTitel(1876) + " " + InKlammern(1553));
        break;
    case 8200:
        e.Caption = "-";
        break;
    case 8210:
        Aktion(e, 99, MitTitel(1569) + " " + InKlammern(540));
        break;
    case 8300:
        e.Caption = "-";
        break;
    case 8310:
        Seite(e, 162, Text(2335));
        break;
    case 8400:
        e.Caption = "-";
        break;
    case 8410:
        if (deutsch && !sv) e.Caption = Text(478);
        break;
    case 8411:
        if (deutsch && !sv) Aktion(e, 89, Text(618) + " (1)");
        break;
    case 8412:
        if (deutsch && !sv) Aktion(e, 90, Text(618) + " (2)");
        break;
    case 8420:
        if (!sv) Aktion(e, 91, Text(367));
        break;
    case 8430:
        if (deutsch && !sv) Aktion(e, 92, Text(1882));
        break;
    case 8500:
        e.Caption = "-";
        break;
    case 8510:
        if (deutsch && !sv && FolienVorhanden()) e.Caption = Text(523);
        break;
    case 8511:
        if (deutsch && !sv && FolienVorhanden()) Aktion(e, 87, Text(1601));
        break;
    case 8512:
        if (deutsch && !sv && FolienPdfVorhanden()) Aktion(e, 88, Text(1570));
        break;
    case 8600:
        e.Caption = "-";
        break;
    case 8610:
        Seite(e, 140, Text(1499));
        break;
    case 8620:
        Seite(e, 133, "TBQ");
        break;
    default:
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
                vcl::TMenuItem* elter = nullptr;
                if (j == 0 && i == 0)
                    elter = &h->HauptMenu->Items();
                else if (i > 0)
                    elter = h->MenuItems[k][j][0];
                else
                    elter = h->MenuItems[k][0][0];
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
    if (!h) return;
    for (int k = 1; k <= MenueAnzahl; ++k) {
        for (int j = 0; j <= MenueZeilen; ++j) {
            for (int i = 0; i <= MenueUnterpunkte; ++i) {
                THauptMenuItem* item = h->MenuItems[k][j][i];
                if (!item) continue;
                const TMenueEintrag e = f_MenueEintrag(k, j, i);
                if (e.Caption.empty()) continue;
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
