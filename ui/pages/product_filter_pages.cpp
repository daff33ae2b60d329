/*
 * Builds two kinds of pages for two product lists: one edits the user's product filter, the other
 * shows a section's product designation with its remarks and offers the choice of the group value.
 * The registration at the end ties each page number to a lambda that asks for the page's section
 * and then runs the builder with its list number. The builders work from top to bottom, each
 * placing call moving zeile on, so the order of the calls is the order on the page. The fields get
 * pointers into UserCfg, EDaten and AktComData3, the live records.
 */
#include "ui/pages/product_filter_pages.h"

#include "calc/calc_state.h"
#include "model/designations.h"
#include "common/messages.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/component_state.h"
#include "components/designations.h"
#include "model/common_data.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "platform/rtl/strings.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/chimney_pages.h"
#include "ui/pages/connector_pages.h"
#include "ui/pages/picture_panels.h"
#include "ui/data/text_keys.h"

#include <limits>

namespace ofenix {

namespace {

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

std::string MitHersteller(int meldung, int Abs) {
    // A section outside AKManE counts as one without a maker, so the message can still be shown.
    const std::string hersteller = EDaten->AKManE.InRange(Abs) ? rtl::Trim(EDaten->AKManE[Abs].Hersteller.Text) : "";
    // Without a maker the sentence closes over the gap.
    std::string text = f_MeldungsText(meldung);
    // The blank behind the placeholder goes with it: "a %% b" becomes "a b" without a maker and "a
    // X b" with maker X. The message texts therefore need a blank after "%%".
    return rtl::StringReplace(text, hersteller.empty() ? "%% " : "%%", hersteller, rtl::rfReplaceAll);
}

} // namespace

void P_ProduktFilterSeite(TzqForm* form, int Liste) {
    // An unknown list builds nothing, not even the page frame.
    if (!UserCfg.AKFilter.InRange(Liste)) return;
    TFilter& f = UserCfg.AKFilter[Liste];
    std::int32_t spalte = 12;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    // The filter belongs to the user, not to the project.
    AenderungMelden = false;
    std::int32_t zeile = f_ZeilenHoehe();
    // The filter counts as off only when both settings are neutral; a chosen kind or a changed
    // deliverable box alone is enough for the "on" picture and the other message.
    const bool aus = f.Art.Nr == -1 && f.NurLieferbare.Wert == 1;
    std::int32_t x = 10;
    const std::string bild = aus ? "SB_F5FilterAus" : "SB_F5FilterEin";
    const std::string titel = aus ? Einzahl(747) + " " + f_InKlammern(Einzahl(256), "(", ")") : Einzahl(747);
    P_SeiteBildSetzen(form, x, zeile, FarbeFenster, true, titel, bild, 23, 23);
    P_Text(form, zeile, spalte, MitHersteller(aus ? 40063 : 40062, AktAbs), true, 0);
    P_Trennlinie(form, zeile, 1, true);
    P_CheckFeld(form, zeile, spalte, "N.C", Tst[1479], &f.NurLieferbare, {8054}, {}, {}, {}, "", "", 0, "", true, 0);
    // Clears the status an earlier display may have left before the field is placed on this value.
    f.TypCol3.Status = 0;
    P_Trennlinie(form, zeile, 1, true);
    P_Text(form, zeile, spalte, f_MeldungsText(41300), true, 0);
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[302], &f.TypCol3, -1, std::numeric_limits<std::int32_t>::max(),
                  {8056}, {8056}, {}, {}, {}, "", "", 0, "", true, {}, 0, false);
}

void P_StempelSeite(TzqForm* form, int Liste, int Abs) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 0;
    P_NaviButtonsVormerken(form, zeile, x);
    SeitenTitel = f_TextEinzahl(f_TextAbgasanlage(3));
    // The frame, the navigation and the title are already there for any list; this return guards
    // the indexing of WdwGruppenWert further down.
    if (Liste < 1 || Liste > 2) return;

    // Without a designation this block is left out and the group value choice moves up to the top
    // of the page.
    if (EDaten->AKManE.InRange(Abs) && f_BezeichnungMoeglich(Abs)) {
        std::int32_t bildX = 10;
        P_SeiteBildSetzen(form, bildX, zeile - 4, FarbeFenster, true, Einzahl(200), "Stempel", 0, 0);
        P_LinkerUndRechterText(form, zeile, spalte, Einzahl(200), f_ProduktBezeichnungNachModus(Abs), true, 0);
        P_Trennlinie(form, zeile, 1, true);
        P_HalbeZeile(zeile);
        // Nr 0 stands for no remark, and Nr2 is looked at only when Nr is set.
        const TAbsMeldung& hinweis = AbsBezeichnungMeldung[Abs];
        if (hinweis.Nr != 0) {
            P_LinkerUndRechterText(form, zeile, spalte, Einzahl(1095) + " - " + Einzahl(716),
                                   f_MeldungsText(hinweis.Nr), true, 0);
            if (hinweis.Nr2 != 0) P_Text(form, zeile, spalte, f_MeldungsText(hinweis.Nr2), true, 0);
            // Just these three remarks, and only with the second branch active, bring the extra
            // choice that is stored in the section's XXL.
            if ((hinweis.Nr == 30210 || hinweis.Nr == 30216 || hinweis.Nr == 30218) && f_ZweiterZweigAktiv(Abs, 2))
                P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[741], &EDaten->AKManE[Abs].XXL, -1,
                              std::numeric_limits<std::int32_t>::max(), {8178}, {8178}, P_FeldErgebnisVerwerfen, {},
                              {}, "", "", 0, "", true, {}, 0, false);
        }
        // The lower part starts at 180 or below: a block ending at 120 is stretched to 180, one
        // ending at 210 stays.
        zeile = std::max(zeile, 180);
        P_Trennlinie(form, zeile, 1, true);
        P_KleinerAbstand(zeile);
    }
    TCheckWert& gruppe = AktComData3.WdwGruppenWert[Liste];
    std::int32_t bildX = 10;
    P_SeiteBildSetzen(form, bildX, zeile, FarbeFenster, true,
                      Einzahl(901) + ": " + f_JaNeinText(gruppe.Wert), f_WdwEingabeartSchluessel(Liste), 0, 0);
    // "Group value" beside the box whether it is ticked or not.
    P_CheckFeld(form, zeile, spalte, "N.X2", Tst[2174], &gruppe, {1512}, P_FeldErgebnisVerwerfen, {}, {}, "", "", 0,
                Tst[901] + "~" + Tst[901], true, 0);
    P_NaechsteZeile(zeile);
    if (UserCfg.Sprache.Nr != 1) return;
    const bool gruppenwert = gruppe.Wert == 2;
    // Value 2 is the ticked box. List 1 gives 40530 ticked and 40531 unticked, list 2 gives 40520
    // and 40521.
    const int meldung = Liste == 1 ? (gruppenwert ? 40530 : 40531) : (gruppenwert ? 40520 : 40521);
    P_Text(form, zeile, spalte, f_MeldungsText(meldung), true, 0);
}

void P_ProduktFilterSeitenRegistrieren() {
    // The section number returned here is dropped, because the filter page takes its section from
    // AktAbs; the stamp pages get theirs as an argument.
    P_SeitenAufbauRegistrieren(83, [](TzqForm* form) {
        f_VManAbsDerSeite();
        P_ProduktFilterSeite(form, 1);
    });
    P_SeitenAufbauRegistrieren(87, [](TzqForm* form) { P_StempelSeite(form, 1, f_VManAbsDerSeite()); });
    P_SeitenAufbauRegistrieren(99, [](TzqForm* form) {
        f_SManAbsDerSeite();
        P_ProduktFilterSeite(form, 2);
    });
    P_SeitenAufbauRegistrieren(103, [](TzqForm* form) { P_StempelSeite(form, 2, f_SManAbsDerSeite()); });
}

} // namespace ofenix
