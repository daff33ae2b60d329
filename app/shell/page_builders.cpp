/*
 * Ties the page groups of the program to the framework and fills the manufacturer list of the
 * field being edited. P_SeitenBauerRegistrieren calls one registration function per group, and
 * each of these, like P_WoFiSeiteRegistrieren for page 163, enters its own builders; the same call
 * also installs the printout's section writers. It has to run before a page is shown or a
 * calculation printed. P_HerstellerListeFuellen works later and apart from that: it reads the
 * current field and leaves its result in the shared AuswahlListe.
 */
#include "app/shell/page_builders.h"

#include "app/editions.h"
#include "app/shell/approvals.h"
#include "app/shell/info_pages.h"
#include "app/shell/navigator.h"
#include "app/shell/project_search_page.h"
#include "app/shell/settings_pages.h"
#include "app/shell/start_pages.h"
#include "ui/pages/catalogue_search.h"
#include "ui/pages/check_result_page.h"
#include "ui/pages/result_page.h"
#include "ui/pages/air_result_pages.h"
#include "ui/pages/concept_pages.h"
#include "ui/pages/steel_chimney_pages.h"
#include "ui/pages/tiled_stove_pages.h"
#include "output/printout/check_sections.h"
#include "output/printout/result_sections.h"
#include "output/printout/section_writers.h"
#include "output/printout/text_blocks.h"
#include "output/printout/printout_writers.h"
#include "output/settings/print_settings_pages.h"
#include "ui/pages/address_book.h"
#include "ui/pages/chimney_pages.h"
#include "ui/pages/air_connection_pages.h"
#include "ui/pages/air_supply_pages.h"
#include "ui/pages/combustible_parts_pages.h"
#include "ui/pages/connector_geometry_pages.h"
#include "ui/pages/connector_pages.h"
#include "ui/pages/cross_section_proposal.h"
#include "ui/pages/downstream_component_pages.h"
#include "ui/pages/optimisation_page.h"
#include "ui/pages/heat_generator_curve_pages.h"
#include "ui/pages/heat_generator_flue_gas_pages.h"
#include "ui/pages/heat_generator_pages.h"
#include "ui/pages/installation_room_page.h"
#include "ui/pages/junction_pages.h"
#include "ui/pages/outlet_position_page.h"
#include "ui/pages/product_filter_pages.h"
#include "ui/pages/project_pages.h"
#include "ui/pages/room_detail_pages.h"
#include "ui/pages/secondary_air_pages.h"
#include "ui/pages/silencer_pages.h"
#include "ui/pages/swap_pages.h"
#include "ui/pages/assignment_page.h"
#include "ui/pages/site_pages.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/value_field.h"

#include <span>
#include <string>

namespace ofenix {

void P_SeitenBauerRegistrieren() {
    // One line per group of pages, in the order of the page numbers.
    P_EinstellungsSeitenRegistrieren();          // 1 to 12
    // The page numbers behind the calls do not rise throughout: 156 stands up here, and 96 to 114
    // follow 118 and 119. Search for a number rather than its place. No number is listed twice, so
    // a new page belongs to just one group.
    P_InfoSeitenRegistrieren();                  // 14, 17, 156, 157
    P_StartSeitenRegistrieren();                 // 15, 16, 21
    P_ProjektSeitenRegistrieren();               // 22 to 26
    P_AdressbuchSeitenRegistrieren();            // 27, 28
    P_StandortSeitenRegistrieren();              // 29 to 32
    P_KonzeptSeitenRegistrieren();               // 33, 36 to 42
    P_NlvSeitenRegistrieren();                   // 44, 45, 91, 108
    P_RaumLuftSeitenRegistrieren();              // 46, 47
    P_LuftSeitenRegistrieren();                  // 48 to 56, 123 to 128, 130
    P_WaermeerzeugerSeitenRegistrieren();        // 57, 58, 59, 64
    P_WerzAbgasSeitenRegistrieren();             // 60, 61, 67
    P_WerzZubehoerSeitenRegistrieren();          // 63, 65, 66, 68 to 70
    P_GrundofenSeitenRegistrieren();             // 71 to 76
    P_VerbindungsstueckSeitenRegistrieren();     // 80 to 82, 84 to 86
    P_VerbindungsGeometrieSeitenRegistrieren();  // 88 to 90, 93
    P_PruefSeitenRegistrieren();                 // 115, 117
    P_OptimierungSeiteRegistrieren();            // 116
    P_ErgebnisSeitenRegistrieren();              // 118, 119
    P_ProduktFilterSeitenRegistrieren();         // 83, 87, 99, 103
    P_SchornsteinSeitenRegistrieren();           // 96 to 98, 100 to 102, 105 to 107, 111 to 114
    P_AufstellraumSeiteRegistrieren();           // 120
    P_RaumSeitenRegistrieren();                  // 121, 122, 129
    P_LvbErgebnisSeitenRegistrieren();           // 131, 132
    P_StahlschornsteinSeitenRegistrieren();      // 133 to 139
    // Both search pages are also jump targets of the navigator, which focuses the search category
    // on them.
    P_KatalogSucheSeitenRegistrieren();          // 77, 104
    P_ObTSeitenRegistrieren();                   // 140 to 143
    P_ProjektSucheSeiteRegistrieren();           // 145
    P_DruckSeitenRegistrieren();                 // 146 to 155
    P_ZulassungSeiteRegistrieren();              // 162
    P_WoFiSeiteRegistrieren();                   // 163
    P_QuerschnittSeitenRegistrieren();           // 160, 161
    // The navigator's rows 70103 and 70104 lead to page 95 and therefore depend on this group.
    P_KnotenSeitenRegistrieren();                // 94, 95
    P_MuendungslageSeiteRegistrieren();          // 110
    P_AsdSeitenRegistrieren();                   // 43, 92, 109
    P_WakSeitenRegistrieren();                   // 78, 79
    P_ZuordnungsSeiteRegistrieren();             // 158
    P_TauschSeiteRegistrieren();                 // 159

    // The section writers of the calculation printout take their slots.
    P_AusdruckSchreiberInstallieren();
}

void P_HerstellerListeFuellen() {
    const TMV* feld = f_AktuellesFeld();
    // Without a current field AuswahlListe keeps its old content.
    if (!feld) return;
    // Only the first filter value, the kind, is used. A field without a filter gives an empty
    // text.
    std::string ids = feld->Filter.empty() ? std::string() : f_HerstellerIdsFuerArt(feld->Filter[0]);
    // The four special ids go in front only when manufacturers were found: "12;40" becomes
    // "-3;-2;-1;0;12;40". An empty text stays empty; with the prefix it would turn into a filter
    // naming the special ids alone.
    if (!ids.empty()) ids = "-3;-2;-1;0;" + ids;
    // The span is only a view of the field's own Listen and copies nothing, so the field must stay
    // in place during the call.
    P_AuswahlListeLaden(std::span<const std::int32_t>(feld->Listen.data(), feld->Listen.size()), true, ids);
    // Works on the list just loaded, so it has to come after the loading.
    P_SonderZeilenEntfernen(AuswahlListe);
}

} // namespace ofenix
