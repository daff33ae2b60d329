// A project as a user enters it, for the end-to-end calculation and its bench: the program
// starts with the texts and selection lists of its program folder, makes a new project from
// the start template, and the user fills the pages of the boilers, connecting pieces and
// chimney (`P_Kesselanlage`). Values go in through the setters in the field's own unit as
// typed values, selections with the text of their selection list, and what a page derives
// when it is built again after an entry follows it.
#pragma once

#include "calc/installed_services.h"
#include "common/common_services.h"
#include "common/numbers.h"
#include "common/text_table.h"
#include "components/component_services.h"
#include "components/cross_sections.h"
#include "components/load_stages.h"
#include "components/system_concept.h"
#include "components/wall_materials.h"
#include "model/common_data.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/file_services.h"
#include "model/model_services.h"
#include "model/new_project.h"
#include "model/project_record.h"
#include "model/set_vars.h"
#include "model/shell_services.h"
#include "platform/rtl/files.h"
#include "ui/data/selection_lists.h"

#include <initializer_list>
#include <string>

namespace calctest {

// The files of the program folder a new project reads: start template, texts, lists.
inline bool P_ProgrammDatenKopieren(const std::string& von, const std::string& nach) {
    for (const char* name : {"ofe_INI.ofp", "ofe_AWL.TX$", "ofe_LNG.TX$", "ofe_DLK.TX$"})
        if (!rtl::CopyFile(von + "/" + name, nach + "/" + name, false)) return false;
    return true;
}

// Program start: the calculation's routines in the hooks of the layers below, the texts and
// selection lists of the program folder, the common settings.
inline bool P_ProgrammStarten() {
    using namespace ofenix;
    P_BerechnungsDiensteInstallieren();
    if (!f_TextTabelleLaden() || !f_KatalogLaden()) return false;
    P_AuswahlListenInstallieren();
    P_CommonDataVorgaben();
    return true;
}

// Back to the zero state of texts, lists and the hooks of every layer.
inline void P_ProgrammDatenLeeren() {
    using namespace ofenix;
    P_CommonServicesStandard();
    P_ModelServicesStandard();
    P_ShellServicesStandard();
    P_DateiServicesStandard();
    P_ComponentServicesStandard();
    for (std::string& t : *Tst)
        t.clear();
    TstSchluessel.Clear();
    ListenzeileLoeschen.clear();
    ListenzeileAndere.clear();
    ListenzeileTrenner.clear();
    Katalog.Clear();
    AuswahlListe.Clear();
    P_AuswahlDiensteStandard();
}

// A typed number in the field's own unit.
inline void Eingeben(ofenix::TRealWert& feld, double wert) {
    ofenix::P_SetzeR(feld, feld.Gruppe, feld.Einheit, wert, 0);
}

// A number chosen from the field's selection list; the text is the list's.
inline void Waehlen(ofenix::TAuswahl& feld, std::initializer_list<std::int32_t> listen, std::int32_t nr) {
    ofenix::P_SetzeA(feld, listen, nr, "", 0);
}

inline void Ankreuzen(ofenix::TCheckWert& feld, bool ja) {
    ofenix::P_SetzeC(feld, ja ? 2 : 1, 0);
}

// A round cross-section of diameter d: the page keeps the second side equal to the first.
inline void Durchmesser(ofenix::TQuerschnittE& q, double d) {
    Eingeben(q.QX, d);
    Eingeben(q.QY, d);
}

// Heat-generator page: output, smallest output and outlet of a gas boiler (the new
// project's default kind and fuel); the page derives the flue-gas values and the draught
// requirement's magnitude after each entry.
inline void P_GasKesselEingeben(int werz) {
    using namespace ofenix;
    TWerzE& k = EDaten->WerzE[werz];
    Eingeben(k.QN[2], 24);
    Ankreuzen(k.QNminAngegeben, true);
    Eingeben(k.QN[1], 8);
    Durchmesser(k.QS[1], 0.13);
    P_WerzAbgasWerteAbleiten(werz);
    P_WerzDruckBetragSetzen(werz);
}

// A section page, built again after an entry, refreshes the automatic thermal values and
// the roughness of each cross-section the section has.
inline void P_AbschnittSeiteAufbauen(int abs) {
    using namespace ofenix;
    for (int k = 1; k <= 2; ++k) {
        if (!f_HatQuerschnitt(abs, k)) continue;
        P_AbsWaermeleitSetzen(abs, k);
        P_AbsRauhigkeitSetzen(abs, k);
    }
}

// Connecting-piece pages of element v (construction and geometry record): the new
// project's single-wall steel pipe of diameter d, length l with rise h.
inline void P_VerbindungsstueckEingeben(int v, double d, double l, double h) {
    using namespace ofenix;
    const int abs = f_VManSatz(v);
    Durchmesser(EDaten->AKManE[abs].QS[1], d);
    P_AbschnittSeiteAufbauen(abs);
    TAKGeoE& g = EDaten->AKGeoE[f_VGeoSatz(v)];
    Eingeben(g.L, l);
    Eingeben(g.H, h);
    Eingeben(g.HX, h);
}

// Chimney pages of section 1: the new project's construction, a steel inner pipe of
// diameter d in a square shaft of side a, straight up over height h.
inline void P_SchornsteinEingeben(double d, double a, double h) {
    using namespace ofenix;
    const int abs = f_SManSatz(1);
    TAKManE& m = EDaten->AKManE[abs];
    Durchmesser(m.QS[1], d);
    Durchmesser(m.QS[2], a);
    P_AbschnittSeiteAufbauen(abs);
    TAKGeoE& g = EDaten->AKGeoE[f_SGeoSatz(1)];
    Eingeben(g.L, h);
    Eingeben(g.H, h);
    Eingeben(g.HX, h);
}

// n gas boilers on one level (two and more joined by a collecting pipe), all on
// heat-generator record 1, each with its own connecting piece of 130 mm, 2 m long with
// 1 m rise; the collecting sections 180 mm, 1 m long with 0.5 m rise. The chimney is the
// new project's construction, 9 m high: a 130 mm inner pipe in a 200 mm shaft for one
// boiler, 180 mm in 250 mm for more. Needs `P_ProgrammStarten` first.
inline void P_Kesselanlage(int n) {
    using namespace ofenix;
    P_NeuesProjekt();
    TKonzepE& k = EDaten->KonzepE;
    if (n > 1) {
        // Concept page: the occupancy of level 1.
        const std::int32_t alt = k.AnzWiE[1].Nr;
        Waehlen(k.AnzWiE[1], {4020}, 100 + n);
        P_GeschossBelegungAendern(1, alt, 100 + n);
    }
    P_GasKesselEingeben(1);
    for (char v : P_AnschlussVerbDerEbene(1))
        P_VerbindungsstueckEingeben(f_ZeichenZahl(v), 0.13, 2, 1);
    for (char v : P_SammelVerbDerEbene(1))
        P_VerbindungsstueckEingeben(f_ZeichenZahl(v), 0.18, 1, 0.5);
    if (n > 1)
        P_SchornsteinEingeben(0.18, 0.25, 9);
    else
        P_SchornsteinEingeben(0.13, 0.2, 9);
}

} // namespace calctest
