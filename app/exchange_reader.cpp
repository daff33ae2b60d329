#include "app/exchange_reader.h"

#include "app/app_services.h"
#include "app/command_line.h"
#include "app/exchange_words.h"
#include "app/users.h"
#include "calc/calc_state.h"
#include "common/common_services.h"
#include "common/data_file_format.h"
#include "common/folders.h"
#include "common/numbers.h"
#include "common/text_helpers.h"
#include "components/air_routing.h"
#include "components/heat_generator_predicates.h"
#include "components/load_stages.h"
#include "components/operating_modes.h"
#include "components/system_concept.h"
#include "components/thermal_resistance.h"
#include "components/wall_materials.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "app/editions.h"
#include "model/caption_texts.h"
#include "model/common_data.h"
#include "model/element_numbering.h"
#include "model/file_access.h"
#include "model/new_project.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "model/value_list_numbers.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/open_writers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "ui/data/list_values.h"
#include "ui/data/selection_lists.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <span>
#include <unordered_map>
#include <vector>

namespace ofenix {

bool AustauschImportLaeuft = false;
bool WebAutomatSpeichern = false;
bool DurchmesserOptimieren = false;
bool EinfacheAnlage = false;
rtl::Array<std::string, 0, 95> BetriebsweisenListe;
std::string LetzteProjektDatei;
std::string AustauschNichtGetragen;
bool AustauschEingelesen = false;
std::int32_t AustauschAbgelehnt = 0;
TAuftragFehler AustauschFehler;
int AustauschBekannteZeilen = 0;

namespace {

enum class Abschnitt { Keiner, Programm, Projekt, Adresse, Abgasanlage, Ignoriert };
// `Verworfen`: a record beyond the project's records; its keys change nothing.
enum class Kontext { Keiner, Konzept, Raum, Feuer, VBau, SBau, VGeo, SGeo, Knoten, Verworfen };

struct TImportZustand {
    Abschnitt abschnitt = Abschnitt::Keiner;
    int adresse = 0;
    Kontext kontext = Kontext::Keiner;
    int feuer = 0, raum = 0, vbau = 0, vgeo = 0, sbau = 0, sgeo = 0, knoten = 0;
    int stufe = 2;
    int schale = 1;
    int slot = 0;
    int listenArt = 0;
    bool feuerVerworfen = false; // the last heat-generator record was beyond the limit
    bool eigeneDatei = false;    // written by this program's export
    bool ergebnis = false;       // the result heading, the last one the export writes, was read
    int inhalt = 0;              // known keys with a value outside the program section
    std::bitset<96> bauarten;    // construction records the file filled, by section index
};
TImportZustand Z;

// Upper bounds of the records a file may fill.
constexpr int FeuerMax = 30, RaumMax = 30, VerbMax = 62, SchoMax = 33, KnotenMax = 60, EbenenMax = 30,
              SlotMax = 9;

std::int32_t Ganz(std::string_view wert) {
    return f_IstGanzzahl(wert) ? f_LiesGanzzahl(wert) : 0;
}
std::int32_t JaNein(std::string_view wert) {
    return Ganz(wert) == 2 ? 2 : 1;
}
// "?" is the file's undefined number; other text that reads as no number counts as 0.
double Zahl(std::string_view wert) {
    const double x = f_TextZahl(wert);
    if (!f_Undefiniert(x)) return x;
    return rtl::Trim(wert) == "?" ? Undefiniert : 0.0;
}
double Geteilt(double x, double d) {
    return f_Undefiniert(x) ? Undefiniert : x / d;
}
double Plus(double x, double s) {
    return f_Undefiniert(x) ? Undefiniert : x + s;
}
std::int32_t Minus(std::int32_t n, std::int32_t m) {
    const std::int64_t r = std::int64_t{n} - m;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(r, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void AuswahlSetzen(TAuswahl& a, std::int32_t n, std::span<const std::int32_t> listen) {
    a.Nr = n;
    a.Status = 0;
    a.Text = listen.empty() ? std::string() : f_AuswahlText(a, listen);
}
void AuswahlSetzen(TAuswahl& a, std::int32_t n, std::initializer_list<std::int32_t> listen) {
    AuswahlSetzen(a, n, std::span<const std::int32_t>(listen.begin(), listen.size()));
}
void WertSetzen(TRealWert& r, double x) {
    r.Wert = x;
    r.Status = 0;
}
void JaNeinSetzen(TCheckWert& c, std::int32_t n) {
    c.Wert = n == 2 ? 2 : 1;
    c.Status = 0;
}

// Element numbers of a record. The writer joins decimal numbers with "/"; a value without
// "/" holds one code character per element. Anything that names no element is dropped.
std::string Elemente(std::string_view wert) {
    std::string s;
    auto zeichen = [&s](char c) {
        if (f_ZeichenZahl(c) >= 1) s += c;
    };
    if (wert.find('/') == std::string_view::npos) {
        for (char c : rtl::Trim(wert))
            zeichen(c);
        return s;
    }
    while (!wert.empty()) {
        const std::size_t p = wert.find('/');
        const std::string teil = rtl::Trim(wert.substr(0, p));
        wert = p == std::string_view::npos ? std::string_view() : wert.substr(p + 1);
        if (f_IstGanzzahl(teil)) {
            const std::int32_t n = f_LiesGanzzahl(teil);
            if (n >= 1 && n <= 100) s += f_ZahlZeichen(n);
        } else {
            for (char c : teil)
                zeichen(c);
        }
    }
    return s;
}

// A key with the rows of the keyword table it names, looked up once per line: the same
// test as f_IstAustauschWort, without comparing against every form of every row.
using TWortMenge = std::bitset<AustauschWortAnzahl>;
struct TSchluessel {
    std::string_view Text;
    TWortMenge Woerter;
};

TSchluessel Schluessel(std::string_view text) {
    static const std::unordered_map<std::string, TWortMenge> tabelle = [] {
        std::unordered_map<std::string, TWortMenge> t;
        for (int i = 0; i < AustauschWortAnzahl; ++i) {
            const TAustauschWort& w = AustauschWoerter[static_cast<std::size_t>(i)];
            for (std::string_view form : {w.Englisch, w.DeutschKurz, w.DeutschLang})
                t[rtl::AnsiUpperCase(form)].set(static_cast<std::size_t>(i));
        }
        return t;
    }();
    const auto it = tabelle.find(rtl::AnsiUpperCase(text));
    return {text, it == tabelle.end() ? TWortMenge() : it->second};
}

bool Ist(const TSchluessel& k, TAustauschWortNr wort) {
    return k.Woerter.test(static_cast<std::size_t>(wort));
}

TWerzE& WerzE() {
    return EDaten->WerzE[Z.feuer];
}
TWerzE& WerzH() {
    return EDaten->WerzH[Z.feuer];
}

// Section index of the current construction or geometry record.
int Index() {
    switch (Z.kontext) {
    case Kontext::VBau:
        return f_AKIndexVerb(Z.vbau);
    case Kontext::VGeo:
        return f_AKIndexVerb(Z.vgeo);
    case Kontext::SBau:
        return Z.sbau;
    case Kontext::SGeo:
        return Z.sgeo;
    default:
        return -1;
    }
}

// Fitting entry in slash form: count, kind, angle.
struct TEintrag {
    std::int32_t Anz = 0;
    std::int32_t Art = 0;
    double Win = 0;
};
TEintrag Eintrag(const std::string& text) {
    TEintrag e;
    std::string rest = text, teil;
    P_SchneideFeldAb(rest, "/", teil);
    e.Anz = f_LiesGanzzahl(teil);
    P_SchneideFeldAb(rest, "/", teil);
    e.Art = f_LiesGanzzahl(teil);
    e.Win = f_TextZahl(rest);
    return e;
}

// The transition fitting of a heat generator and the fitting of a junction: one per
// record, a later entry replacing an earlier one.
void EinzelFormstueck(TWidE& w, TWidE* katalog, std::string_view wert, std::int32_t liste) {
    std::string text(wert), eintrag;
    while (!text.empty()) {
        P_WiderstandEintrag(text, '/', eintrag);
        const TEintrag e = Eintrag(eintrag);
        w.Anz.Nr = 1;
        AuswahlSetzen(w.Art, e.Art, {liste});
        w.Win.Wert = e.Win;
        w.Zeta.Status = 3;
        if (katalog) {
            katalog->Anz.Nr = 1;
            AuswahlSetzen(katalog->Art, e.Art, {});
            katalog->Win.Wert = e.Win;
            katalog->Zeta.Status = 3;
        }
    }
}

bool FeuerWert(const TSchluessel& k, std::string_view wert);

// Packed appliance data: scrambled, 27 ";"-fields applied as their keys.
void FeuerDetails(std::string_view wert) {
    std::string text(wert);
    P_Entschleiern(text);
    std::vector<std::string> felder;
    std::string rest = text, feld;
    while (!rest.empty() && felder.size() < 27) {
        P_SchneideFeldAb(rest, ";", feld);
        felder.push_back(feld);
    }
    felder.resize(27);
    auto anwenden = [](TAustauschWortNr wort, const std::string& f) {
        // An empty field gives nothing, as an empty line does.
        if (!rtl::Trim(f).empty()) FeuerWert(Schluessel(f_AustauschWort(wort)), f);
    };
    const int stufeVorher = Z.stufe;
    anwenden(awKAT, felder[0]);
    anwenden(awBST, felder[1]);
    // The smallest-output code is one character of "123"; anything else counts as 1.
    std::string code = rtl::Trim(felder[2]);
    if (code.size() != 1 || std::string_view("123").find(code[0]) == std::string_view::npos) code = "1";
    WerzE().QNminAngegeben.Wert = WerzH().QNminAngegeben.Wert = code[0] - '0';
    static constexpr TAustauschWortNr stufenWerte[] = {awQN, awQF, awCO2W, awMW, awTW, awPW, awHGV};
    Z.stufe = 2;
    for (int i = 0; i < 7; ++i)
        anwenden(stufenWerte[i], felder[static_cast<std::size_t>(3 + i)]);
    if (code > "1") {
        Z.stufe = 1;
        for (int i = 0; i < 7; ++i)
            anwenden(stufenWerte[i], felder[static_cast<std::size_t>(10 + i)]);
    }
    static constexpr TAustauschWortNr weitere[] = {awGEBL, awGEBLG, awQAUTO, awQFORM, awQX, awQY};
    for (int i = 0; i < 6; ++i)
        anwenden(weitere[i], felder[static_cast<std::size_t>(17 + i)]);
    Z.stufe = stufeVorher;
}

bool KonzeptWert(const TSchluessel& k, std::string_view wert) {
    TKonzepE& kon = EDaten->KonzepE;
    // The extended form (`ofenix /X`) names the levels by E, FEU_E, KAS_E.
    if (Ist(k, awBEL) || Ist(k, awE)) {
        const std::int32_t n = Ganz(wert);
        if (n < 1 || n > EbenenMax) return true;
        const int alt = kon.xAnzE.Nr;
        kon.xAnzE.Nr = n;
        P_GeschosseEinfuegen(alt, n);
        return true;
    }
    const TSchluessel vorne = Schluessel(k.Text.substr(0, k.Text.empty() ? 0 : k.Text.size() - 1));
    if (k.Text.size() >= 2 && Ist(vorne, awABSVERB_E)) {
        // A level's connecting-piece sub-sections, as the concept page offers them: 1 to 3
        // on a level the concept has, 1 only with more than 10 levels.
        const int ebene = f_ZeichenZahl(k.Text.back());
        const std::int32_t n = Ganz(wert);
        if (ebene < 1 || ebene > kon.xAnzE.Nr || ebene > EbenenMax || n < 1 || n > 3) return true;
        if (kon.xAnzE.Nr > 10 && n != 1) return true;
        const int alt = kon.VerbSubAbs[ebene].Nr;
        if (n == alt) return true;
        P_VerbTeilabschnitteAendern(ebene, alt, n);
        return true;
    }
    if (k.Text.size() >= 2 && Ist(vorne, awKAS_E)) {
        // The kind of a level's cascade, after its count (FEU_E) was read.
        const int ebene = f_ZeichenZahl(k.Text.back());
        const std::int32_t art = Ganz(wert);
        if (ebene < 1 || ebene > EbenenMax || art < 1 || art > 9) return true;
        const std::int32_t alt = kon.AnzWiE[ebene].Nr;
        const std::int32_t neu = art * 100 + alt % 100;
        if (alt % 100 < 1 || neu == alt) return true;
        kon.AnzWiE[ebene].Nr = neu;
        P_GeschossBelegungAendern(ebene, alt, neu);
        return true;
    }
    if (k.Text.size() >= 4 && (Ist(vorne, awFAB) || Ist(vorne, awFEU_E))) {
        const int ebene = f_ZeichenZahl(k.Text.back());
        std::int32_t v = Ganz(wert);
        if (v == 1)
            v = 201;
        else if (v >= 2 && v <= 9)
            v += 100;
        else if (v >= 10 && v <= 99)
            v = v % 10 + v / 10 * 100;
        if (v < 100) v += v == 1 ? 200 : 100;
        // A level beyond the concept's levels, or more appliances than a level takes, would
        // number elements beyond the project's records.
        if (ebene < 1 || ebene > EbenenMax || v < 100 || v > 999 || v % 100 > f_MaxFeuerstaetten())
            return true;
        const std::int32_t alt = kon.AnzWiE[ebene].Nr;
        kon.AnzWiE[ebene].Nr = v;
        P_GeschossBelegungAendern(ebene, alt, v);
        return true;
    }
    if (Ist(k, awABSSCHO)) {
        // The chimney's sub-sections, as the concept page offers them: 1 to 3, with one level.
        const std::int32_t n = Ganz(wert);
        const int alt = kon.SchoSubAbs.Nr;
        if (n < 1 || n > 3 || kon.xAnzE.Nr != 1 || n == alt) return true;
        kon.SchoSubAbs.Nr = n;
        P_TeilabschnitteEinfuegen('S', alt, n);
        return true;
    }
    if (Ist(k, awHAUSINDU)) {
        kon.HausIndustrie.Nr = Ganz(wert);
        P_HausIndustrieGewaehlt();
        return true;
    }
    if (Ist(k, awLAGE)) {
        kon.LageVerlauf.Nr = Ganz(wert);
        P_KonzeptNachAenderung();
        return true;
    }
    // The texts go with the numbers, as the concept page sets them: the export, the
    // descriptions and the printout read the text, not the number.
    if (Ist(k, awLUFTV)) {
        kon.Luftversorgung.Nr = Ganz(wert);
        kon.Luftversorgung.Text = f_AuswahlText(kon.Luftversorgung, {4120});
        return true;
    }
    if (Ist(k, awLUFTZ)) {
        kon.Luftfuehrung.Nr = Ganz(wert);
        kon.Luftfuehrung.Text = f_AuswahlText(kon.Luftfuehrung, {f_AuswahlListe4140()});
        return true;
    }
    if (Ist(k, awHGEO)) {
        WertSetzen(AktComData0.HGeo, Zahl(wert));
        return true;
    }
    if (Ist(k, awSE)) {
        WertSetzen(EDaten->UmgE.SE, Zahl(wert));
        return true;
    }
    if (Ist(k, awSH)) {
        WertSetzen(EDaten->UmgE.SH, Zahl(wert));
        return true;
    }
    return false;
}

bool RaumWert(const TSchluessel& k, std::string_view wert) {
    TLvbE& lvb = EDaten->LvbE[Z.raum];
    TRaumE& raum = lvb.RaumE[1];
    if (Ist(k, awZUL)) {
        AuswahlSetzen(raum.RZulArtE, Ganz(wert), {11110});
    } else if (Ist(k, awABL)) {
        AuswahlSetzen(raum.RAblArtE, Ganz(wert), {11140});
    } else if (Ist(k, awPBBER)) {
        JaNeinSetzen(lvb.MitPLBer, JaNein(wert));
    } else if (Ist(k, awZULOEFF)) {
        JaNeinSetzen(lvb.MitPLBer, 2);
        TQuerschnittE& qs = raum.RLOeffE[1].QS;
        qs.QZ.Nr = 1;
        qs.QSV.Wert = 1.0;
        qs.AlterXY.Nr = 2;
        qs.Gitter.Wert = 1;
        WertSetzen(qs.QA, Geteilt(Zahl(wert), 10000));
    } else if (Ist(k, awFEUIMAR)) {
        // Our own files name the room's appliances here; the room key holds its number.
        EDaten->E2B.WARaumES[Z.raum].Text = Elemente(wert);
    } else {
        return false;
    }
    return true;
}

bool FeuerWert(const TSchluessel& k, std::string_view wert) {
    TWerzE& e = WerzE();
    TWerzE& h = WerzH();
    const int s = Z.stufe;
    auto beide = [&](auto feld, double x) {
        WertSetzen((e.*feld)[s], x);
        WertSetzen((h.*feld)[s], x);
    };
    if (Ist(k, awKAT)) {
        std::int32_t n = Ganz(wert);
        // Outside programs mean the pellet boiler by 58; our own export means the stove.
        if (n == 58 && !Z.eigeneDatei) n = 57;
        AuswahlSetzen(e.KategorieVorwahl, n, {6010});
        AuswahlSetzen(e.Kategorie, n, {6010});
        AuswahlSetzen(h.KategorieVorwahl, n, {});
        AuswahlSetzen(h.Kategorie, n, {});
    } else if (Ist(k, awHERNR)) {
        const std::int32_t n = Minus(Ganz(wert), 2000);
        AuswahlSetzen(e.Hersteller, n, {200000});
        AuswahlSetzen(h.Hersteller, n, {});
    } else if (Ist(k, awHER)) {
        e.Hersteller.Text = h.Hersteller.Text = std::string(wert);
        e.Hersteller.Status = h.Hersteller.Status = 0;
    } else if (Ist(k, awTYPNR)) {
        const std::vector<std::int32_t> listen =
            AppServices().WerzKennungenZerlegen(std::to_string(e.Hersteller.Nr), e.KategorieVorwahl.Nr);
        AuswahlSetzen(h.Typ, Ganz(wert), std::span<const std::int32_t>(listen));
        e.Typ = h.Typ;
        e.Hersteller.Nr = h.Hersteller.Nr = 0;
        e.Typ.Nr = h.Typ.Nr = 0;
    } else if (Ist(k, awTYP)) {
        e.Typ.Text = h.Typ.Text = std::string(wert);
        e.Typ.Nr = h.Typ.Nr = 0;
        e.Typ.Status = h.Typ.Status = 0;
    } else if (Ist(k, awBST)) {
        AuswahlSetzen(e.Brennstoff, Ganz(wert), {6050});
        AuswahlSetzen(h.Brennstoff, Ganz(wert), {});
    } else if (Ist(k, awQN)) {
        beide(&TWerzE::QN, Zahl(wert));
    } else if (Ist(k, awQF)) {
        beide(&TWerzE::QF, Zahl(wert));
    } else if (Ist(k, awPW)) {
        beide(&TWerzE::PW, Zahl(wert));
    } else if (Ist(k, awHGV)) {
        beide(&TWerzE::HGV, Zahl(wert));
    } else if (Ist(k, awCO2W)) {
        beide(&TWerzE::Co2W, Geteilt(Zahl(wert), 100));
    } else if (Ist(k, awMW)) {
        beide(&TWerzE::mW, Geteilt(Zahl(wert), 1000));
    } else if (Ist(k, awTW)) {
        beide(&TWerzE::TW, Plus(Zahl(wert), 273));
    } else if (Ist(k, awGEBL)) {
        JaNeinSetzen(e.MitGeblaese, JaNein(wert));
        JaNeinSetzen(h.MitGeblaese, JaNein(wert));
    } else if (Ist(k, awGEBLG)) {
        JaNeinSetzen(e.PWGeregelt, JaNein(wert));
        JaNeinSetzen(h.PWGeregelt, JaNein(wert));
    } else if (Ist(k, awQAUTO)) {
        e.QSAuto.Wert = h.QSAuto.Wert = Ganz(wert) == 2 ? 2 : 1;
    } else if (Ist(k, awQFORM)) {
        AuswahlSetzen(e.QS[1].QForm, Ganz(wert), {200});
        AuswahlSetzen(h.QS[1].QForm, Ganz(wert), {200});
    } else if (Ist(k, awQX)) {
        WertSetzen(e.QS[1].QX, Geteilt(Zahl(wert), 1000));
        WertSetzen(h.QS[1].QX, Geteilt(Zahl(wert), 1000));
    } else if (Ist(k, awQY)) {
        WertSetzen(e.QS[1].QY, Geteilt(Zahl(wert), 1000));
        WertSetzen(h.QS[1].QY, Geteilt(Zahl(wert), 1000));
    } else if (Ist(k, awFDETAIL)) {
        FeuerDetails(wert);
    } else if (Ist(k, awWID)) {
        EinzelFormstueck(e.UeWid, &h.UeWid, wert, f_AuswahlListe8634());
    } else {
        return false;
    }
    return true;
}

bool BauartWert(const TSchluessel& k, std::string_view wert) {
    const int q = Index();
    const int kq = Z.schale;
    TAKManE& e = EDaten->AKManE[q];
    TAKManE& h = EDaten->AKManH[q];
    const std::int32_t n = Ganz(wert);
    if (Ist(k, awKAT)) {
        // With its text, as the section pages set it: a text left from before would name
        // another construction.
        e.Kategorie.Nr = h.Kategorie.Nr = n;
        e.Kategorie.Text = h.Kategorie.Text =
            f_AuswahlText(e.Kategorie, {Z.kontext == Kontext::VBau ? f_AuswahlListe8012() : f_AuswahlListe8014()});
    } else if (Ist(k, awHERNR)) {
        // The writer adds 1000 to a section's manufacturer (999 for none); files of other
        // programs give the plain number, which stays below that.
        e.Hersteller.Nr = h.Hersteller.Nr = n >= 999 ? n - 1000 : n;
    } else if (Ist(k, awHER)) {
        e.Hersteller.Text = h.Hersteller.Text = std::string(wert);
        e.Hersteller.Nr = h.Hersteller.Nr = 0;
        e.Hersteller.Status = h.Hersteller.Status = 0;
    } else if (Ist(k, awTYPNR)) {
        e.Typ.Nr = h.Typ.Nr = n;
    } else if (Ist(k, awTYP)) {
        e.Typ.Text = h.Typ.Text = std::string(wert);
        e.Typ.Nr = h.Typ.Nr = 0;
        e.Typ.Status = h.Typ.Status = 0;
    } else if (Ist(k, awQFORM)) {
        AuswahlSetzen(e.QS[kq].QForm, n, {200});
        AuswahlSetzen(h.QS[kq].QForm, n, {});
    } else if (Ist(k, awQZUG)) {
        std::int32_t c = e.QS[kq].QForm.Nr % 10000;
        if (n > 1 && n <= 4) c += n * 10000;
        e.QS[kq].QZ.Nr = h.QS[kq].QZ.Nr = n;
        AuswahlSetzen(e.QS[kq].QFormX, c, {200});
        AuswahlSetzen(h.QS[kq].QFormX, c, {});
    } else if (Ist(k, awQX)) {
        e.QS[kq].QX.Wert = h.QS[kq].QX.Wert = Geteilt(Zahl(wert), 1000);
    } else if (Ist(k, awQY)) {
        e.QS[kq].QY.Wert = h.QS[kq].QY.Wert = Geteilt(Zahl(wert), 1000);
    } else if (Ist(k, awMART)) {
        e.MArt[kq].Nr = h.MArt[kq].Nr = n;
        // A wall of layers: the file gives the first one, so no other stays from before.
        if (n == 1)
            for (TAKManE* m : {&e, &h})
                for (int i = 2; i <= 6; ++i) {
                    TSchichtE& l = m->Schicht[kq][i];
                    l.Mat.Nr = -1;
                    l.Mat.Text.clear();
                    l.Dicke.Wert = l.Wlz.Wert = 0;
                }
    } else if (Ist(k, awMAT)) {
        for (TAKManE* m : {&e, &h}) {
            m->Schicht[kq][1].Mat.Nr = n;
            m->Schicht[kq][1].Mat.Text = f_AuswahlText(m->Schicht[kq][1].Mat, {8512});
            m->Schicht[kq][1].Wlz.Status = 3;
            m->IWRauh[kq].Status = 3;
        }
    } else if (Ist(k, awD)) {
        const double d = Geteilt(Zahl(wert), 1000);
        for (TAKManE* m : {&e, &h})
            m->Schicht[kq][1].Dicke.Wert = m->Mantel[kq].Dicke.Wert = d;
    } else if (Ist(k, awWDW)) {
        const double x = Zahl(wert);
        const int art = f_AKArt2(q);
        const std::int32_t code = f_WdwKennziffer(art, x);
        e.Mantel[kq].Wdw.Wert = h.Mantel[kq].Wdw.Wert = x;
        e.MArt[kq].Nr = h.MArt[kq].Nr = 2;
        AuswahlSetzen(e.Mantel[kq].Bez, code, {f_MenueCode8510(art)});
        AuswahlSetzen(h.Mantel[kq].Bez, code, {});
    } else if (Ist(k, awWLZ)) {
        WertSetzen(e.Schicht[kq][1].Wlz, Zahl(wert));
        WertSetzen(h.Schicht[kq][1].Wlz, Zahl(wert));
    } else if (Ist(k, awRAU)) {
        WertSetzen(e.IWRauh[kq], Geteilt(Zahl(wert), 1000));
        WertSetzen(h.IWRauh[kq], Geteilt(Zahl(wert), 1000));
    } else if (Ist(k, awTEMPKL)) {
        WertSetzen(e.Tmax, Plus(Zahl(wert), 273));
        WertSetzen(h.Tmax, Plus(Zahl(wert), 273));
    } else if (Ist(k, awDRUCKKL)) {
        AuswahlSetzen(e.NPH, n, {8130});
        AuswahlSetzen(h.NPH, n, {});
    } else if (Ist(k, awKONDKL)) {
        AuswahlSetzen(e.FU, n, {8152});
        AuswahlSetzen(h.FU, n, {});
    } else if (Ist(k, awKORRKL)) {
        AuswahlSetzen(e.Korr, n, {8170});
        AuswahlSetzen(h.Korr, n, {});
    } else if (Ist(k, awRUSSKL)) {
        AuswahlSetzen(e.RussB, n, {8174});
        AuswahlSetzen(h.RussB, n, {});
    } else if (Ist(k, awBwListe)) {
        BetriebsweisenListe[q] = std::string(wert);
    } else if (Ist(k, awDListe) || Ist(k, awDiListe) || Ist(k, awWdwListe) || Ist(k, awRauListe)) {
        if (Z.listenArt < 1 || Z.listenArt > 3) return true;
        auto& liste = Ist(k, awDListe)     ? DimDurchmesserListe
                      : Ist(k, awDiListe)  ? DimDickenListe
                      : Ist(k, awWdwListe) ? DimWdwListe
                                           : DimRauListe;
        liste[Z.listenArt] = std::string(wert);
    } else if (Ist(k, awRISPA)) {
        e.RiSpaMatE.Nr = h.RiSpaMatE.Nr = n;
        // The page adds the gap's width when it shows the section.
        e.RiSpaMatE.Text = h.RiSpaMatE.Text = f_AuswahlText(e.RiSpaMatE, {8540});
        AppServices().SchornsteinZuordnungUebertragen();
    } else {
        return false;
    }
    return true;
}

bool GeometrieWert(const TSchluessel& k, std::string_view wert) {
    TAKGeoE& g = EDaten->AKGeoE[Index()];
    if (Ist(k, awH)) {
        const double h = Geteilt(Zahl(wert), 1000);
        WertSetzen(g.H, h);
        WertSetzen(g.HX, f_Betrag(h));
        g.HXFak.Nr = static_cast<std::int32_t>(f_Vorzeichen(h));
    } else if (Ist(k, awL)) {
        WertSetzen(g.L, Geteilt(Zahl(wert), 1000));
    } else if (Ist(k, awWID)) {
        std::string text(wert), eintrag;
        while (!text.empty() && Z.slot < SlotMax) {
            P_WiderstandEintrag(text, '/', eintrag);
            const TEintrag e = Eintrag(eintrag);
            const int j = ++Z.slot;
            TWidE& w = g.Wid[j];
            w.Anz.Nr = e.Anz;
            const std::int32_t liste = AppServices().ZubehoerListeNr(j);
            AuswahlSetzen(w.Art, e.Art, {e.Anz > 1 ? liste + 1 : liste});
            w.Win.Wert = e.Win;
            w.Zeta.Status = 3;
        }
    } else {
        return false;
    }
    return true;
}

// Starts the next record of a kind; false (and the record's keys ignored) beyond the
// project's records.
bool NaechsterSatz(int& zaehler, int max, Kontext kontext) {
    if (zaehler >= max) {
        Z.kontext = Kontext::Verworfen;
        return false;
    }
    ++zaehler;
    Z.kontext = kontext;
    return true;
}

void Betriebsweise(TAuswahl& b, bool& vorgabe, std::string_view wert) {
    vorgabe = rtl::Trim(wert) == "2";
    b.Status = 2;
    P_BetriebsweiseZuruecksetzen(-1);
    b.Nr = vorgabe ? 2 : 1;
}

bool WertEinlesen(const TSchluessel& schluessel, std::string_view wert) {
    bool bekannt = false;
    switch (Z.kontext) {
    case Kontext::Keiner:
        if (Ist(schluessel, awHGEO)) {
            WertSetzen(AktComData0.HGeo, Zahl(wert));
            bekannt = true;
        }
        break;
    case Kontext::Konzept:
        bekannt = KonzeptWert(schluessel, wert);
        break;
    case Kontext::Raum:
        bekannt = RaumWert(schluessel, wert);
        break;
    case Kontext::Feuer:
        bekannt = FeuerWert(schluessel, wert);
        break;
    case Kontext::VBau:
    case Kontext::SBau:
        bekannt = BauartWert(schluessel, wert);
        break;
    case Kontext::VGeo:
    case Kontext::SGeo:
        bekannt = GeometrieWert(schluessel, wert);
        break;
    case Kontext::Knoten:
        if (Ist(schluessel, awWID)) {
            EinzelFormstueck(EDaten->KnoE[Z.knoten].Wid, nullptr, wert, 8636);
            bekannt = true;
        }
        break;
    case Kontext::Verworfen:
        break;
    }

    TKonzepE& k = EDaten->KonzepE;
    if (Ist(schluessel, awBETRW)) return bekannt;
    if (Ist(schluessel, awBETRWP)) {
        Betriebsweise(k.Betriebsweise, UeberdruckVorgabe, wert);
        return true;
    }
    if (Ist(schluessel, awBETRWW)) {
        Betriebsweise(k.BetriebsweiseW, FeuchtVorgabe, wert);
        return true;
    }
    if (Ist(schluessel, awMUEWID)) {
        k.MuendWid.Art.Nr = Ganz(wert);
        k.MuendWid.Win.Wert = 0;
        return true;
    }
    return bekannt;
}

void AbgasanlagenZeile(const TSchluessel& k, std::string_view wert) {
    TE2B& e2b = EDaten->E2B;
    if (Ist(k, awKON)) {
        Z.kontext = Kontext::Konzept;
    } else if (Ist(k, awFEU)) {
        // A record that names no element belongs to nothing: it and its keys are dropped,
        // as the export would write it as a line without value that no import reads.
        std::string elemente = Elemente(wert);
        Z.feuerVerworfen = elemente.empty() || !NaechsterSatz(Z.feuer, FeuerMax, Kontext::Feuer);
        if (Z.feuerVerworfen) {
            Z.kontext = Kontext::Verworfen;
            return;
        }
        e2b.WerzES[Z.feuer].Text = std::move(elemente);
        e2b.WerzEN = Z.feuer;
        Z.slot = 0;
        WerzE().QNminAngegeben.Wert = WerzH().QNminAngegeben.Wert = 1;
    } else if (Ist(k, awLAST)) {
        const std::int32_t n = Ganz(wert);
        if (n < 1 || n > 2) return;
        Z.stufe = n;
        if (n == 1 && Z.feuer >= 1 && !Z.feuerVerworfen)
            WerzE().QNminAngegeben.Wert = WerzH().QNminAngegeben.Wert = 2;
    } else if (Ist(k, awAR)) {
        if (!NaechsterSatz(Z.raum, RaumMax, Kontext::Raum)) return;
        e2b.WARaumES[Z.raum].Text = Elemente(wert);
        e2b.WARaumEN = Z.raum;
    } else if (Ist(k, awVBAU)) {
        Z.schale = 1;
        std::string elemente = Elemente(wert);
        if (elemente.empty() || !NaechsterSatz(Z.vbau, VerbMax, Kontext::VBau)) {
            Z.kontext = Kontext::Verworfen;
            return;
        }
        e2b.VManES[Z.vbau].Text = std::move(elemente);
        e2b.VManEN = Z.vbau;
        Z.bauarten.set(static_cast<std::size_t>(f_AKIndexVerb(Z.vbau)));
        if (Z.vbau == 3) EinfacheAnlage = false;
        Z.listenArt = e2b.VManES[Z.vbau].Text.find('1') != std::string::npos ? 1 : 2;
    } else if (Ist(k, awSBAU)) {
        Z.schale = 1;
        std::string elemente = Elemente(wert);
        if (elemente.empty() || !NaechsterSatz(Z.sbau, SchoMax, Kontext::SBau)) {
            Z.kontext = Kontext::Verworfen;
            return;
        }
        e2b.SManES[Z.sbau].Text = std::move(elemente);
        e2b.SManEN = Z.sbau;
        Z.bauarten.set(static_cast<std::size_t>(Z.sbau));
        if (Z.sbau == 2) EinfacheAnlage = false;
        Z.listenArt = 3;
    } else if (Ist(k, awSCHALE)) {
        const std::int32_t n = Ganz(wert);
        if (n >= 1 && n <= 2) Z.schale = n;
    } else if (Ist(k, awVGEO)) {
        std::string elemente = Elemente(wert);
        if (elemente.empty() || !NaechsterSatz(Z.vgeo, VerbMax, Kontext::VGeo)) {
            Z.kontext = Kontext::Verworfen;
            return;
        }
        e2b.VGeoES[Z.vgeo].Text = std::move(elemente);
        e2b.VGeoEN = Z.vgeo;
        Z.slot = 0;
    } else if (Ist(k, awSGEO)) {
        std::string elemente = Elemente(wert);
        if (elemente.empty() || !NaechsterSatz(Z.sgeo, SchoMax, Kontext::SGeo)) {
            Z.kontext = Kontext::Verworfen;
            return;
        }
        e2b.SGeoES[Z.sgeo].Text = std::move(elemente);
        e2b.SGeoEN = Z.sgeo;
        Z.slot = 0;
    } else if (Ist(k, awKNO)) {
        // A junction that names no element joins nothing: it and its fitting are dropped,
        // as the writer would otherwise hand on a record no later import reads back alike.
        std::string elemente = Elemente(wert);
        if (elemente.empty()) {
            Z.kontext = Kontext::Verworfen;
            return;
        }
        if (!NaechsterSatz(Z.knoten, KnotenMax, Kontext::Knoten)) return;
        e2b.KnoES[Z.knoten].Text = std::move(elemente);
        e2b.KnoEN = Z.knoten;
        Z.slot = 0;
    } else if (Ist(k, awDOPTI)) {
        DurchmesserOptimieren = rtl::Trim(wert) == "1";
    } else {
        WertEinlesen(k, wert);
    }
}

// The first thing the import could not do is the one the answer names.
void Fehler(std::int32_t nr, std::string text) {
    if (AustauschFehler.Nr == 0) AustauschFehler = {nr, std::move(text)};
}

bool IstPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

// A project file named by a file. In the web automat the job comes from an order system:
// it may name a template by its plain name only. Elsewhere the name must lie in the user's
// folders, as a file received from someone else names it.
std::string ProjektName(std::string_view wert) {
    const std::string name = rtl::Trim(wert);
    if (AutomatModus != 9) {
        const std::string pfad = f_AustauschProjektDatei(name);
        if (pfad.empty() || rtl::FileExists(rtl::ResolvePath(pfad)) || !IstPlainName(name)) return pfad;
        // A plain name that is no project of the user may be a template of the web automat.
        const std::string vorlage = AppServices().VorlagenPfad(name);
        return vorlage == name ? pfad : vorlage;
    }
    if (!IstPlainName(name)) return {};
    return AppServices().VorlagenPfad(name);
}

void ProjektOeffnen(std::string_view wert, bool nurNeue) {
    const std::string name = ProjektName(wert);
    if (name.empty()) {
        Fehler(afNameNichtErlaubt, "Dateiname nicht erlaubt: " + rtl::Trim(wert));
        return;
    }
    if (nurNeue && name == LetzteProjektDatei) return;
    if (f_DateiLaden(name, '&', true)) {
        LetzteProjektDatei = name;
    } else {
        LetzteProjektDatei.clear();
        Fehler(afNichtGeladen, (rtl::FileExists(rtl::ResolvePath(name)) ? "Projekt nicht lesbar: "
                                                                         : "Projekt nicht gefunden: ") +
                                   rtl::Trim(wert));
    }
}

// The values the program derives from what the file gave: as the section pages do once a
// material is chosen, the thermal values follow the walls; the appliances' dependent
// flue-gas values and the magnitude of their draught follow their entered ones.
void WerteVervollstaendigen() {
    for (std::size_t q = 0; q < Z.bauarten.size(); ++q)
        if (Z.bauarten.test(q))
            for (int k = 1; k <= 2; ++k) {
                P_AbsWaermeleitSetzen(static_cast<int>(q), k);
                P_AbsRauhigkeitSetzen(static_cast<int>(q), k);
            }
    const int anzahl = std::clamp(EDaten->E2B.WerzEN, 0, FeuerMax);
    for (int i = 1; i <= anzahl; ++i) {
        P_WerzAbgasWerteEntsperren(i);
        P_WerzAbgasWerteAbleiten(i);
        P_WerzDruckBetragSetzen(i);
        P_WerzKennlinienSetzen(i, 0, true);
    }
}

void ProjektSpeichern(std::string_view wert) {
    // The web automat saves only where its settings say.
    if (AutomatModus == 9) return;
    // After a project that could not be opened the record holds another project (the one
    // open before, or the job before's): saved under this name it would replace the file
    // with someone else's data.
    if (AustauschFehler.Nr != 0) return;
    const std::string name = f_AustauschProjektDatei(rtl::Trim(wert));
    // A file that gave appliances or sections before it asks to save: the project file gets
    // them with what the program derives from them, as the end of the import leaves them;
    // else its draught magnitude and wall values would differ from the job's calculation.
    if (!name.empty() && (Z.feuer > 0 || Z.bauarten.any())) WerteVervollstaendigen();
    if (name.empty()) {
        Fehler(afNameNichtErlaubt, "Dateiname nicht erlaubt: " + rtl::Trim(wert));
    } else if (!f_DateiSpeichern(name, DateiArtProjektSpeichern, true)) {
        Fehler(afNichtGespeichert, "Projekt nicht gespeichert: " + rtl::Trim(wert));
    }
}

void ProjektZeile(const TSchluessel& k, std::string_view wert) {
    if (Ist(k, awUSER)) {
        const int n = f_ZeichenZahl(wert[0]);
        if (n < 0) return;
        AktBenutzerNr = n;
        AktBenutzerName = f_BenutzerKennung(n);
        P_UserCfgVorgaben();
        ShellServices().AktionAktivieren(32);
    } else if (Ist(k, awBEARB)) {
        EDaten->AdrE.Sachbearbeiter.Text = std::string(wert);
    } else if (Ist(k, awDATUM)) {
        EDaten->AdrE.Tagesdatum.Text = std::string(wert);
    } else if (Ist(k, awNEU)) {
        P_NeuesProjekt();
    } else if (Ist(k, awLESEN) || Ist(k, awOEFFNEN) || Ist(k, awLADEN)) {
        ProjektOeffnen(wert, false);
    } else if (Ist(k, awLESENX) || Ist(k, awOEFFNENX) || Ist(k, awLADENX)) {
        ProjektOeffnen(wert, true);
    } else if (Ist(k, awSPEICHERN)) {
        ProjektSpeichern(wert);
    }
}

void AdressZeile(const TSchluessel& k, std::string_view wert) {
    rtl::Array<TString, 1, 20>& item = EDaten->AdrE.SubAdresse[Z.adresse].Item;
    static constexpr std::pair<TAustauschWortNr, int> zeilen[] = {{awNAME1, 1}, {awNAME2, 2}, {awNAME3, 3},
                                                                  {awSTR, 4},   {awPLZ, 5},   {awTEL, 11},
                                                                  {awFAX, 12},  {awEMAIL, 15}};
    for (const auto& [wort, zeile] : zeilen) {
        if (Ist(k, wort)) {
            item[zeile].Text = std::string(wert);
            return;
        }
    }
    if (Ist(k, awORT)) {
        std::string& z5 = item[5].Text;
        if (!z5.empty()) z5 += ' ';
        z5 += wert;
    }
}

void AbschnittWaehlen(std::string_view zeile) {
    static constexpr std::pair<std::string_view, int> weitere[] = {{"[Empf]", 1}, {"[Standort]", 2}};
    Z.abschnitt = Abschnitt::Ignoriert;
    if (f_IstAbschnitt(zeile, abProgramm)) {
        Z.abschnitt = Abschnitt::Programm;
    } else if (f_IstAbschnitt(zeile, abProjekt)) {
        Z.abschnitt = Abschnitt::Projekt;
    } else if (f_IstAbschnitt(zeile, abAbgasanlage)) {
        Z.abschnitt = Abschnitt::Abgasanlage;
    } else {
        for (int a = 1; a <= 4; ++a)
            if (f_IstAbschnitt(zeile, static_cast<TAustauschAbschnitt>(abAdresse1 + a - 1))) {
                Z.abschnitt = Abschnitt::Adresse;
                Z.adresse = a;
            }
        for (const auto& [name, a] : weitere)
            if (f_TextGleich(zeile, name)) {
                Z.abschnitt = Abschnitt::Adresse;
                Z.adresse = a;
            }
    }
}

void Anfang() {
    AustauschImportLaeuft = true;
    Z = {};
    AustauschFehler = {};
    AustauschBekannteZeilen = 0;
    WebAutomatSpeichern = false;
    DurchmesserOptimieren = false;
    EinfacheAnlage = f_KeineKaskade();
    FeuchtVorgabe = UeberdruckVorgabe = false;
    AutomatikAuftrag.VorgabeAktiv = true;
    BetriebsweisenListe = {};
    DimDurchmesserListe = {};
    DimDickenListe = {};
    DimWdwListe = {};
    DimRauListe = {};
}

// One line; false for the automat's end signal.
bool Zeile(std::string_view roh) {
    std::string zeile = rtl::Trim(roh);
    if (zeile.empty()) return true;
    const char c = zeile[0];
    if (c != '<' && c != '[' && !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return true;
    if (const std::size_t p = zeile.find("//");
        p != std::string::npos && f_AustauschWortPos(zeile, awFDETAIL) == 0)
        zeile = rtl::Trim(std::string_view(zeile).substr(0, p));
    if (zeile.starts_with('[')) {
        AbschnittWaehlen(zeile);
        if (f_IstAbschnitt(zeile, abErgebnis)) Z.ergebnis = true;
        if (Z.abschnitt != Abschnitt::Ignoriert) ++AustauschBekannteZeilen;
        return true;
    }
    std::string_view rest = zeile;
    while (rest.starts_with('<'))
        rest.remove_prefix(1);
    const std::size_t gleich = rest.find('=');
    if (gleich == std::string_view::npos) return true; // no value
    const std::string text = rtl::Trim(rest.substr(0, gleich));
    const TSchluessel schluessel = Schluessel(text);
    std::string_view wert = rest.substr(gleich + 1);
    wert = wert.substr(0, wert.find("   |"));
    const std::string w = rtl::Trim(wert);
    if (w.empty()) return true;
    if (schluessel.Woerter.any() && Z.abschnitt != Abschnitt::Ignoriert) {
        ++AustauschBekannteZeilen;
        if (Z.abschnitt != Abschnitt::Programm) ++Z.inhalt;
    }

    switch (Z.abschnitt) {
    case Abschnitt::Programm:
        if (Ist(schluessel, AutomatModus == 9 ? awWEBAUTO : awAUTO)) return w != "0";
        // Either edition's title: both write the same file.
        if (Ist(schluessel, awNAME)) Z.eigeneDatei = f_TextGleich(w, "Ofenix") || f_TextGleich(w, "Mivo-Ofenix");
        if (Ist(schluessel, awWEBAUTOSPEICHERN)) WebAutomatSpeichern = w == "1";
        break;
    case Abschnitt::Projekt:
        ProjektZeile(schluessel, w);
        break;
    case Abschnitt::Adresse:
        AdressZeile(schluessel, w);
        break;
    case Abschnitt::Abgasanlage:
        AbgasanlagenZeile(schluessel, w);
        break;
    default:
        break;
    }
    return true;
}

std::string Prozent(const TRealWert& anteil) {
    return f_Undefiniert(anteil.Wert) ? std::string("?") : f_ZahlText(f_Gerundet(1, anteil.Wert * 100)) + " %";
}

// The project's name, description, note and appointment, the address lines and notes
// beside those the file carries, the shares of the run in the open, in unheated and in
// heated rooms and the steel chimney have no key: they stay as the project had them, and
// the user is told so, with the values they kept.
std::string NichtGetragen() {
    const TAdrE& adr = EDaten->AdrE;
    std::string t = f_TextEinzahl(Tst[1618]) + ": \"" + ProjektBez.Text + "\"\r\n" + f_TextEinzahl(Tst[366]) +
                    ": \"" + EDaten->KonzepE.Beschreibung.Text + "\"";
    // The project note is rich text: it is named, its text not shown.
    t += "\r\n" + f_TextEinzahl(Tst[341]) + ": \"" + (adr.Bemerkung.Text.empty() ? "" : "\x85") + "\", " +
         f_TextEinzahl(Tst[2205]) + ": \"" + rtl::Trim(adr.Termin[1].Text) + "\"";
    // Of an address the file carries names, street, town, phone, fax and e-mail; the other
    // lines of its page and its note stay. Named for the addresses the project uses.
    for (int n = 1; n <= 4; ++n) {
        const TAdresse& a = adr.SubAdresse[n];
        bool benutzt = !rtl::Trim(a.Notiz.Text).empty();
        for (const TString& z : a.Item)
            benutzt = benutzt || !rtl::Trim(z.Text).empty();
        if (!benutzt) continue;
        const std::string art = n == 1   ? f_TextEinzahl(Tst[121])
                                : n == 2 ? f_AdressArtText(0)
                                : n == 3 ? f_TextEinzahl(Tst[440])
                                         : f_TextEinzahl(Tst[259]);
        t += "\r\n" + art + ": ";
        for (const int zeile : {13, 16, 9})
            t += f_AdressFeldText(zeile, 0) + " \"" + a.Item[zeile].Text + "\", ";
        // A note of several lines in one.
        std::string notiz = rtl::Trim(rtl::StringReplace(
            rtl::StringReplace(a.Notiz.Text, "\r\n", " ", rtl::rfReplaceAll), "\n", " ", rtl::rfReplaceAll));
        if (notiz.size() > 60) notiz = notiz.substr(0, 60) + "\x85";
        t += f_TextEinzahl(Tst[1456]) + " \"" + notiz + "\"";
    }
    auto anteile = [&t](const std::string& wo, const rtl::Array<TRealWert, 1, 3>& a) {
        if (!t.empty()) t += "\r\n";
        t += wo + ": " + f_TextEinzahl(Tst[206]) + " " + Prozent(a[1]) + ", " + f_TextEinzahl(Tst[207]) + " " +
             Prozent(a[2]) + ", " + f_TextEinzahl(Tst[208]) + " " + Prozent(a[3]);
    };
    if (Z.sgeo > 0) anteile(f_TextEinzahl(f_TextAbgasanlage(3)), EDaten->SAntFKW);
    // A connecting piece has shares only where its run leaves the heated rooms.
    for (int r = 1; r <= Z.vgeo; ++r) {
        const auto& a = EDaten->AKGeoE[f_AKIndexVerb(r)].AntFKW;
        if (f_Groesser(a[1].Wert, 0) || f_Groesser(a[2].Wert, 0) || f_Groesser(a[3].Wert, 0))
            anteile(f_TextEinzahl(f_TextVerbindungsstueck()) + " " + std::to_string(r), a);
    }
    // The steel chimney (EN 13084-7) has no key at all: its diameter and wall stand for
    // all its inputs, which stay the project's.
    const TRuBE& stahl = EDaten->RuBE;
    std::string wand;
    for (const TLayerE& l : stahl.LayerE) {
        if (l.Mat.Nr < 0) continue;
        if (!wand.empty()) wand += ", ";
        wand += f_AuswahlText(l.Mat, {8514}) + " " + f_ZahlText(f_Gerundet(1, l.Dicke.Wert * 1000)) + " mm";
    }
    t += "\r\n" + f_TextEinzahl(Tst[1948]) + " (EN 13084-7): " + f_TextEinzahl(Tst[1176]) + " " +
         (f_Undefiniert(stahl.DurchmesserE.Wert) ? std::string("?")
                                                 : f_ZahlText(f_Gerundet(1, stahl.DurchmesserE.Wert * 1000)) + " mm") +
         ", " + f_TextEinzahl(Tst[644]) + " " + (wand.empty() ? std::string("-") : wand);
    return t;
}

bool Ende(bool ergebnis) {
    AustauschNichtGetragen.clear();
    if (ergebnis) {
        AustauschNichtGetragen = NichtGetragen();
        // Results of the project as it was before the file are no longer its results.
        ShellServices().AlleErgebnisseVerwerfen();
        AppServices().SeitenTabelleAufbauen();
        WerteVervollstaendigen();
    }
    // Also after the end signal: a flag left set would stop the schematic for good in the
    // interactive file automat.
    AustauschImportLaeuft = false;
    return ergebnis;
}

} // namespace

std::string f_AustauschProjektDatei(std::string_view wert) {
    const std::string name = rtl::NativePath(rtl::Trim(wert));
    if (name.empty()) return {};
    const std::string daten = f_DatenDateiPfad("");
    const std::string pfad = name.front() == rtl::PathDelim ? name : f_PfadVerbinden(daten, name);
    // Folders and links resolved as the system will follow them: a name may not leave the
    // folders by "..", nor through a link that points out of them.
    namespace fs = std::filesystem;
    std::error_code fehler;
    // The system's names (UTF-8): with the cp1252 ones no folder named "Büro" exists, and a
    // link inside it would go unseen.
    const fs::path voll = fs::weakly_canonical(fs::path(rtl::OsName(rtl::ResolvePath(pfad))), fehler);
    if (fehler) return {};
    for (const std::string& ordner : {daten, f_BenutzerDateiPfad("")}) {
        if (ordner.empty()) continue;
        const fs::path basis = fs::weakly_canonical(fs::path(rtl::OsName(rtl::ResolvePath(ordner))), fehler);
        if (fehler) continue;
        const auto [b, v] = std::mismatch(basis.begin(), basis.end(), voll.begin(), voll.end());
        if (b == basis.end() && v != voll.end() && !voll.filename().empty()) return pfad;
    }
    return {};
}

bool f_KeineKaskade() {
    const TKonzepE& k = EDaten->KonzepE;
    if (k.xAnzE.Nr < 2) return true;
    const int ebenen = std::min(k.xAnzE.Nr, EbenenMax);
    for (int i = 1; i <= ebenen; ++i)
        if (k.AnzWiE[i].Nr % 100 >= 2) return false;
    return true;
}

void P_WiderstandEintrag(std::string& liste, char trenner, std::string& eintrag) {
    P_SchneideFeldAb(liste, ",", eintrag);
    eintrag = rtl::Trim(eintrag);
    const std::string t(1, trenner);
    if (eintrag.find('/') != std::string::npos) {
        if (trenner != '/') eintrag = rtl::StringReplace(eintrag, "/", t, rtl::rfReplaceAll);
        return;
    }
    if (eintrag.size() < 4) {
        eintrag = "0" + t + "0" + t + "0";
        return;
    }
    // Compact form: count, kind letter, angle ("2B90").
    std::size_t i = 0;
    auto ziffern = [&] {
        const std::size_t a = i;
        while (i < eintrag.size() && eintrag[i] >= '0' && eintrag[i] <= '9')
            ++i;
        return eintrag.substr(a, i - a);
    };
    const std::string anzahl = ziffern();
    std::int32_t art = 2;
    if (i < eintrag.size() &&
        ((eintrag[i] >= 'A' && eintrag[i] <= 'Z') || (eintrag[i] >= 'a' && eintrag[i] <= 'z'))) {
        switch (rtl::AnsiUpperChar(eintrag[i])) {
        case 'B':
            art = 2;
            break;
        case 'K':
            art = 11;
            break;
        case 'S':
            art = 22;
            break;
        case 'T':
            art = f_KnotenArtVorgabe();
            break;
        default:
            art = 56;
            break;
        }
        while (i < eintrag.size() &&
               ((eintrag[i] >= 'A' && eintrag[i] <= 'Z') || (eintrag[i] >= 'a' && eintrag[i] <= 'z')))
            ++i;
    }
    std::string winkel = ziffern();
    if (winkel.empty()) winkel = "90";
    eintrag = anzahl + t + std::to_string(art) + t + winkel;
}

bool f_AustauschWertEinlesen(std::string_view schluessel, std::string_view wert) {
    return WertEinlesen(Schluessel(schluessel), wert);
}

bool f_AustauschZeilenEinlesen(const rtl::TStringList& zeilen) {
    Anfang();
    for (int i = 0; i < zeilen.Count(); ++i)
        if (!Zeile(zeilen.Strings(i))) return Ende(false);
    return Ende(true);
}

bool f_AustauschTextEinlesen(std::string_view text) {
    Anfang();
    while (!text.empty()) {
        const std::size_t p = text.find_first_of("\r\n");
        const std::string_view zeile = text.substr(0, p);
        if (p == std::string_view::npos) {
            text = {};
        } else {
            text.remove_prefix(p + (text[p] == '\r' && p + 1 < text.size() && text[p + 1] == '\n' ? 2 : 1));
        }
        if (!Zeile(zeile)) return Ende(false);
    }
    return Ende(true);
}

bool f_AustauschDateiLesen(const std::string& datei, std::string& text) {
    // A job whose writer still holds it is waited for a bounded time, not for ever; a file
    // that is not there is not waited for.
    bool gelesen = false;
    for (int versuch = 1; versuch <= LeseVersuche && !gelesen && rtl::FileExists(datei); ++versuch) {
        // A file its writer still holds open is not whole yet, though it can be read here:
        // one the automat found there when it began to watch its folder.
        gelesen = !rtl::FileOpenForWriting(datei) && rtl::ReadFileBytes(datei, text);
        if (!gelesen) P_Warten(LesePause);
    }
    return gelesen;
}

TAustauschEinlesen f_AustauschDateiImportieren(const std::string& datei, const std::string& kopie,
                                               const std::string& ergebnis, rtl::WriteSync kopieSicherung) {
    if (!ergebnis.empty())
        for (int i = 0; i < LoeschVersuche && f_DateiLoeschen(ergebnis); ++i) {
        }
    std::string text;
    if (!f_AustauschDateiLesen(datei, text)) return TAustauschEinlesen::NichtGelesen;
    if (SchnittstellenArt != 9 && SchnittstellenArt != 10) {
        // The job leaves only once its copy exists; the copy is what was read.
        if (kopie.empty() || rtl::SafeWriteFile(kopie, text, kopieSicherung))
            for (int i = 0; i < LoeschVersuche && f_DateiLoeschen(datei); ++i) {
            }
    }
    return f_AustauschTextEinlesen(text) ? TAustauschEinlesen::Weiter : TAustauschEinlesen::Ende;
}

namespace {

// Valid UTF-8 with at least one character of more than one byte: a file an editor saved
// again in UTF-8. Text in the program's code page is practically never that.
bool IstUtf8(std::string_view t) {
    bool mehrbyte = false;
    for (std::size_t i = 0; i < t.size();) {
        const auto c = static_cast<unsigned char>(t[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > t.size() || (n == 2 && c < 0xC2)) return false;
        for (std::size_t j = 1; j < n; ++j)
            if ((static_cast<unsigned char>(t[i + j]) & 0xC0) != 0x80) return false;
        mehrbyte |= n > 1;
        i += n;
    }
    return mehrbyte;
}

} // namespace

void P_AustauschTextKodierung(std::string& text) {
    if (text.starts_with("\xEF\xBB\xBF")) text = rtl::FromUtf8(std::string_view(text).substr(3));
    else if (IstUtf8(text)) text = rtl::FromUtf8(text);
}

bool f_AustauschDateiUebernehmen(const std::string& datei) {
    AustauschEingelesen = false;
    AustauschAbgelehnt = 0;
    std::string text;
    if (!f_AustauschDateiLesen(datei, text)) return false;
    P_AustauschTextKodierung(text);
    // Bytes that are no text (a UTF-16 file, a program, a picture) hold nothing to take.
    if (text.find('\0') != std::string::npos) {
        AustauschAbgelehnt = AbgelehntKeinInhalt;
        return false;
    }
    // A file that ends before what it must hold leaves the project as it was, never half
    // taken over.
    const auto vorher = std::make_unique<TEDaten>(*EDaten);
    const TCommonData0 comVorher = AktComData0;
    const bool eingelesen = f_AustauschTextEinlesen(text);
    if (Z.inhalt == 0)
        AustauschAbgelehnt = AbgelehntKeinInhalt;
    else if (Z.eigeneDatei && !Z.ergebnis)
        AustauschAbgelehnt = AbgelehntUnvollstaendig;
    if (AustauschAbgelehnt != 0) {
        *EDaten = *vorher;
        AktComData0 = comVorher;
        AustauschNichtGetragen.clear();
        AppServices().SeitenTabelleAufbauen();
        return false;
    }
    AustauschEingelesen = eingelesen;
    return AustauschEingelesen;
}

bool f_AustauschDateiEinlesen(const std::string& datei, const std::string& kopie,
                              const std::string& ergebnis) {
    AustauschEingelesen = f_AustauschDateiImportieren(datei, kopie, ergebnis) == TAustauschEinlesen::Weiter;
    return AustauschEingelesen;
}

} // namespace ofenix
