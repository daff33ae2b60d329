#include "output/printout/result_sections.h"

#include "calc/calc_state.h"
#include "common/text_assembly.h"
#include "components/operating_modes.h"
#include "model/caption_texts.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/remarks.h"
#include "model/user_config.h"
#include "output/engine/line_writer.h"
#include "output/engine/output_job.h"
#include "output/engine/result_tables.h"
#include "output/engine/rich_output.h"
#include "output/printout/printout_writers.h"
#include "output/printout/section_frame.h"
#include "ui/data/selection_lists.h"

#include <algorithm>
#include <array>
#include <vector>

namespace ofenix {

namespace {

// The message a remark list leaves out while the results for the existing state are not
// printed.
constexpr std::int32_t BemerkungVorhandenerZustand = 92360;

void BetriebsweiseZeile(int& y) {
    const std::string feucht = f_Eintrag(f_IstFeuchtBetrieb(-1) ? 729 : 2024);
    P_WertZeile(y, f_Eintrag(390),
                f_Verkette({f_AuswahlText(EDaten->KonzepE.Betriebsweise, {4030}), ", ", feucht}));
    P_DruckHalbeZeile(y);
}

// The engine takes the picture column and the indent of free texts from the result
// columns; in the printout they follow the table's tab stops 1 and 2. The columns of the
// result page are put back afterwards.
void SkriptDrucken(const rtl::TStringList& skript, int& y, int durchgang) {
    const std::vector<double> seite = ErgebnisSpalten;
    if (ErgebnisSpalten.size() < 31) ErgebnisSpalten.resize(31, 0.0);
    ErgebnisSpalten[1] = DruCtrl.Tabs[1];
    ErgebnisSpalten[2] = DruCtrl.Tabs[2];
    P_ErgebnisTabelleDrucken(skript, y, durchgang);
    ErgebnisSpalten = seite;
}

void TitelMehrfach(int& y, int a) {
    if (a >= 2 && a <= 4) {
        P_DruckTrennLinie(y, 0, DruCtrl.DruckbreiteMm - 7);
        return;
    }
    std::string titel;
    if (a == 0) {
        titel = f_VariantenName(0);
    } else if (a == 1) {
        titel = f_Verkette({f_Eintrag(492), " - ", f_Eintrag(556), " ", "(" + f_Eintrag(1269) + ")"});
    } else if (const std::string name = f_VariantenName(a); !name.empty()) {
        // A kind that was not calculated has no name and gets no title.
        titel = f_Verkette({f_Eintrag(492), " - ", name});
    }
    if (a == 0 || !titel.empty()) P_TeilTitel(y, titel, {a == 0 ? "SB_Calc" : "SB_Details"});
}

} // namespace

void P_TabsErgebnisEinzel() {
    P_TabsSetzen({0, 48, 50, 74, 95, 110, 130, 145, 165});
}

void P_TabsErgebnisMehrfach(int a, int n) {
    if (a != 0) {
        P_TabsSetzen({0, 48, 50, 74, 98, 146, 170});
        return;
    }
    n = std::max(n, 0);
    const double schritt = std::min(120.0 / (n + 1), 120.0 / 11);
    std::vector<double> positionen{0, 48};
    for (int i = 0; i <= n; ++i)
        positionen.push_back(50 + i * schritt);
    // The job keeps 31 tab stops: from the 29th column on the values follow the last one.
    P_TabsSetzen(positionen, static_cast<int>(positionen.size()) - 1);
}

void P_DruckErgebnisTabelle(int& y, int a, int b, bool mitTitel) {
    if (!ErgebnisListen.InRange(a) || b < 0 || b > 1) return;
    P_AbschnittSchreiben(y, [&](int durchgang) {
        if (f_RechneNachTeil1()) {
            if (mitTitel)
                P_TeilTitel(y, f_Verkette({f_Eintrag(668), " - ", f_ZusatzTexte(a)}),
                            {b == 1 ? "SB_Details" : "SB_Calc"});
            if (a == 0 && b == 0) BetriebsweiseZeile(y);
            P_TabsErgebnisEinzel();
            SkriptDrucken(ErgebnisListen[a][b], y, durchgang);
        } else {
            if (mitTitel) TitelMehrfach(y, a);
            if (a == 0 && b == 0) BetriebsweiseZeile(y);
            P_TabsErgebnisMehrfach(a, ErgebnisSpaltenAnzahl);
            // Several appliances have their results in the main lists only.
            SkriptDrucken(ErgebnisListen[a][0], y, durchgang);
        }
        P_StandardTabsSetzen();
        P_DruckLeerzeile(y);
    });
}

void P_DruckBemerkungen(int& y) {
    if (!f_BemerkungenVorhanden()) return;
    const std::int32_t auslassen = UserCfg.DruErgAuchVorhS.Wert == 1 ? BemerkungVorhandenerZustand : 0;
    // A title without remarks under it when every remark is left out would stand alone.
    if (P_BemerkungenAlleText(true, auslassen).empty()) return;
    P_AbschnittSchreiben(y, [&](int durchgang) {
        // The title shares its line with the start of the remarks.
        int titelY = y;
        P_AusgabeZeile(titelY, "[@F+]" + f_Eintrag(942), false, false);
        P_AusgabeRtfText(y, f_BemerkungDruckText(P_BemerkungenAlleText(true, auslassen)), durchgang,
                         f_TextSpalteMm());
        P_DruckLeerzeile(y);
    });
}

void P_ErgebnisSchreiberInstallieren() {
    TAusdruckSchreiber& s = AusdruckSchreiber();
    s.ErgebnisTabelle = P_DruckErgebnisTabelle;
    s.Bemerkungen = P_DruckBemerkungen;
}

} // namespace ofenix
