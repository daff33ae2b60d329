/*
 * Fills a list of jump targets, messages, documents and demonstration programs, shows it on page
 * 163 and carries out the line the user picks. P_WoFiSeiteAufbauen lays out the window and hands
 * P_WoFiListeFuellen and P_WoFiAuswahl to the list field. The fill packs an entry into text lines
 * of 17 fields parted by semicolons; the choice finds a line by its number and unpacks it by
 * position, so both sides must agree on the field order. Pointers do not travel in the text: they
 * wait in WoFiFelder, the line carries their place there, and that place is good only until the
 * next fill.
 */
#include "app/shell/navigator.h"

#include "app/shell/main_form.h"
#include "common/data_file_format.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "components/cross_sections.h"
#include "components/heat_generator_predicates.h"
#include "components/load_stages.h"
#include "components/standard_options.h"
#include "model/category_texts.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "output/graphic/graphic_form.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/collation.h"
#include "platform/win/shell.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/heat_generator_pages.h"

#include <algorithm>
#include <vector>

namespace ofenix {

rtl::TStringList WoFiListe;

namespace {

// Number of the line made last. The first line gets 1, which leaves 0 free for "nothing chosen" in
// P_WoFiAuswahl.
std::uint16_t WoFiZaehler = 0;
// The value records the jump targets focus; a line names one by its place here (1-based).
std::vector<void*> WoFiFelder;

// Appends on each call, even for a record already held, so two rows with the same record get two
// ids. Null is not stored and gives 0, which f_WoFiFeld turns back into null.
std::int32_t FeldKennung(void* feld) {
    if (!feld) return 0;
    WoFiFelder.push_back(feld);
    return static_cast<std::int32_t>(WoFiFelder.size());
}
TAuswahl WoFiAuswahl{'L', 128, 1, ""};
constexpr int WoFiBreite = 340;

// An empty list gives one empty name rather than none; otherwise the nested loops of
// P_WoFiEintraegeAnlegen would make no line at all when the second or third list is unused.
std::vector<std::string> Namen(const std::string& liste) {
    std::vector<std::string> namen;
    std::string rest = liste;
    if (rest.empty()) return {""};
    while (!rest.empty()) {
        std::string f;
        P_SchneideFeldAb(rest, ";", f);
        namen.push_back(f);
    }
    return namen;
}

std::string Mehrzahl(int n) {
    return f_TextMehrzahl(Tst[n]);
}

// The element number of heat generator w: its first element.
std::int32_t WerzElement(int w) {
    const std::string& e = EDaten->E2B.WerzES[w].Text;
    // The text holds one character per element. Without an element the result is -1, the same
    // value the rows use for "no argument".
    return e.empty() ? -1 : f_ZeichenZahl(e[0]);
}

// The heat generator a row is about: the one the input window shows, else the last one
// that meets the row's condition, else the last one.
int WerzFuer(const std::function<bool(int)>& passt) {
    // Keeps the result between 1 and 30 even when the project has no heat generator yet, so the
    // callers can index WerzE, RSSE and WTE with it.
    const int anzahl = std::clamp<int>(EDaten->E2B.WerzEN, 1, 30);
    // The generator on screen wins without being asked for the condition. That is why the rows
    // test their visibility again on the number returned here.
    if (AktDatenForm && AktDatenForm->Seite >= 57 && AktDatenForm->Seite <= 77 && AktWerzNr >= 1 &&
        AktWerzNr <= anzahl)
        return AktWerzNr;
    // Runs from the last generator down. With three generators of which 1 and 2 meet the condition
    // the result is 2; without a condition the last one is taken at once.
    for (int w = anzahl; w >= 1; --w)
        if (!passt || passt(w)) return w;
    return anzahl;
}

std::string Feld(std::string& rest) {
    std::string f;
    P_SchneideFeldAb(rest, ";", f);
    return f;
}

} // namespace

// Puts list, counter and choice back to their starting state. The choice repeats the values of the
// definition of WoFiAuswahl, so a change to one belongs in the other too.
void P_NavigatorZuruecksetzen() {
    WoFiListe.Clear();
    WoFiZaehler = 0;
    WoFiAuswahl = TAuswahl{'L', 128, 1, ""};
}

TWoFiForm::TWoFiForm(vcl::TComponent* owner) : TzqForm(owner) {
    PoolsAnlegen(1, 2, 2, 4, 1, 2, 4, 0);
    FormtypSetzen(FormtypWoFi);
    // Enters the form types 0 to 17 in SchliessenBei and leaves out the window's own type.
    for (std::uint8_t t = 0; t <= 17; ++t)
        if (t != FormtypWoFi) SchliessenBei.Include(t);
    Grundfarbe = FarbeFenster;
    SetColor(FarbeFenster);
    SetAutoScroll(false);
    HorzScrollBar().SetVisible(false);
    VertScrollBar().SetVisible(false);
    SetBorderIcons({vcl::biSystemMenu});
    SetBorderWidth(0);
    SetCaption("");
    P_StandardSchrift(Font(), -1);
    SetBorderStyle(vcl::bsDialog);
}

void TWoFiForm::Ausrichten() {
    TzqForm::Ausrichten();
}

std::string f_DemoOrdner() {
    return f_ProgrammPfad("Demos");
}

bool f_DemosVorhanden() {
    // The language is tested first, so the folder is read only for language 1. Any .exe in it is
    // enough; whether a particular demonstration exists is tested per file in P_WoFiListeFuellen.
    return UserCfg.Sprache.Nr == 1 && !rtl::FindFiles(rtl::ResolvePath(f_DemoOrdner()), "*.exe").empty();
}

std::string f_TexteListe(std::initializer_list<int> texte) {
    std::string liste;
    // The separator goes before each text but the first, so no empty name arises at the end. Two
    // numbers give "A;B", which Namen later splits into two names and thus into separate lines.
    for (int t : texte) liste += (liste.empty() ? "" : ";") + Mehrzahl(t);
    return liste;
}

void* f_WoFiFeld(const std::string& zeile) {
    std::string rest = zeile;
    // Skips the 12 fields before the id, so it needs the whole line from its number on, not a
    // remainder. A missing, zero or outdated id beyond the end of WoFiFelder gives null instead of
    // a read outside the vector.
    for (int i = 1; i <= 12; ++i) Feld(rest);
    const std::int64_t kennung = rtl::StrToInt64Def(Feld(rest), 0);
    return kennung >= 1 && kennung <= static_cast<std::int64_t>(WoFiFelder.size())
               ? WoFiFelder[static_cast<std::size_t>(kennung - 1)]
               : nullptr;
}

void P_WoFiEintraegeAnlegen(const std::string& namen1, const std::string& namen2, const std::string& namen3,
                            const std::string& ziel, int seite, std::int32_t feld, bool sichtbar,
                            std::int32_t meldung, std::int32_t arg1, std::int32_t arg2, std::int32_t arg3) {
    if (!sichtbar) return;
    // The first matching case decides the image: a page, then a message, then a PDF, and anything
    // else counts as a film. The pictogram path ends in lower-case .pdf, so the PDF case relies on
    // EndsText ignoring letter case.
    std::string bild = "Aw_WoFiFilm";
    if (seite > 0)
        bild = "Aw_WoFiGoto";
    else if (ziel == "MELD")
        bild = "Aw_WoFiInfo";
    else if (rtl::EndsText(".PDF", ziel))
        bild = "Aw_WoFiPDF";
    // The lists multiply: "A;_" with "B;C" and an empty third list gives 2 x 2 x 1 = 4 lines, two
    // with A and two without, all with the same target. Only the first list knows "_"; in the
    // others it would stay as text.
    for (std::string a : Namen(namen1)) {
        if (a == "_") a.clear();
        for (const std::string& b : Namen(namen2))
            for (const std::string& c : Namen(namen3)) {
                const std::string name = f_TextMitBegriffen(f_Verkette({a, " - ", b, " - ", c}));
                ++WoFiZaehler;
                // Field order: 1 number, 3 the fixed 00, 4 image, 7 name, 11 target, 12 page, 13
                // field id, 14 message, 15 to 17 arguments; the rest stay empty. Sorting,
                // f_WoFiFeld and P_WoFiAuswahl count these places, so a semicolon inside a name or
                // path would shift all that follows.
                WoFiListe.Add(std::to_string(WoFiZaehler) + ";;00;" + bild + ";;;" + name + ";;;;" + ziel + ";" +
                              std::to_string(seite) + ";" + std::to_string(feld) + ";" + std::to_string(meldung) + ";" +
                              std::to_string(arg1) + ";" + std::to_string(arg2) + ";" + std::to_string(arg3) + ";");
            }
    }
}

void P_WoFiListeFuellen() {
    WoFiListe.Clear();
    WoFiZaehler = 0;
    // Must be emptied together with the list: the ids start again at 1, and old pointers left in
    // front would be taken for the new ones.
    WoFiFelder.clear();
    const std::string pictos = rtl::ResolvePath(f_ProgrammPfad("ofe_pictos_" + std::string(f_SprachCode(UserCfg.Sprache.Nr)) + ".pdf"));
    if (rtl::FileExists(pictos))
        P_WoFiEintraegeAnlegen("Pictogramme (Erl\xE4uterungen);Symbole (Erl\xE4uterungen)", "", "", pictos, 0, 0,
                               true, 0, -1, -1, -1);
    if (UserCfg.WoFiDispGotos.Wert == 2) {
        // One row with a single argument. The record is entered in WoFiFelder only for a visible
        // row, and the id is shared by all lines the name lists produce. The pointers lead into
        // the live project and user settings, so they hold only as long as those records stay in
        // place.
        auto zeile = [](std::int32_t meldung, int seite, const std::string& n1, const std::string& n2,
                        std::int32_t arg, bool sichtbar, void* feld = nullptr) {
            P_WoFiEintraegeAnlegen(n1, n2, "", seite > 0 ? std::string() : "MELD", seite,
                                   sichtbar ? FeldKennung(feld) : 0, sichtbar, meldung, arg, -1, -1);
        };
        TKonzepE& k = EDaten->KonzepE;
        // Appended to a heading, this makes each row appear twice, with and without the heading,
        // so that the sorted list shows it under both initial letters.
        const std::string oderKeins = ";_";
        zeile(70010, 38, f_TexteListe({2133}), "", -1, true, &k.Verlaengerung);
        zeile(70020, 39, Mehrzahl(1367) + oderKeins, f_TexteListe({245, 1751}), -1, true, &k.MuendWid.Art);
        zeile(70020, 39, Mehrzahl(1367) + " - " + Mehrzahl(2253), "", -1, true, &k.MuendWid.Art);
        zeile(70030, 40, Mehrzahl(1367) + oderKeins, f_TexteListe({589}), -1, true, &k.DueseVorh);
        zeile(70040, 41, Mehrzahl(1367) + oderKeins, f_TexteListe({1125, 1670}), -1, true, &k.SKVVorh);
        zeile(70060, 43, f_TexteListe({53, 1795}), "", -1, true, &k.ASDVorh);
        zeile(70070, 44, f_TexteListe({1413, 2301}), "", -1, true, &k.NLVVorh);
        zeile(70050, 110, Mehrzahl(1367) + oderKeins, f_TexteListe({1940, 2256}), -1, f_NormOption2(),
              &k.MuendungE.PL);
        // The first chimney section: its element is the page's argument, its record the one the
        // page edits; the breeches piece follows from the flues of its flue-gas cross-section.
        const std::int32_t element = EDaten->E2B.SManES[1].Text.empty() ? -1 : f_ZeichenZahl(EDaten->E2B.SManES[1].Text[0]);
        // Falls back to record 1 when there is no section or its record lies out of range, so the
        // references below always have a record to point at.
        const int satz = element >= 0 && EDaten->AKManE.InRange(f_SManSatz(element)) ? f_SManSatz(element) : 1;
        TAKManE& abschnitt = EDaten->AKManE[satz];
        TQuerschnittE& abgas = abschnitt.QS[std::clamp(f_AbgasQuerschnittNr(satz), 1, 2)];
        // With several levels none of the next four rows appears. With one level the category of
        // record 1 decides: 19999 gives only the row 70100, 20000 gives the three others instead.
        const bool eineEbene = f_AnzahlEbenen() == 1;
        const std::int32_t kategorie = EDaten->AKManE[1].Kategorie.Nr;
        zeile(70100, 97, f_TexteListe({958}), f_TexteListe({1300}), 1, eineEbene && kategorie < 20000, &abgas.QFormX);
        const bool ab20000 = eineEbene && kategorie >= 20000;
        zeile(70103, 95, f_TexteListe({958}), f_TexteListe({616}), 1, ab20000, &EDaten->SHoStE.Lage);
        zeile(70104, 95, f_TexteListe({958}), f_TexteListe({260}), 1, ab20000, &EDaten->SHoStE.Art);
        zeile(70101, 97, f_TexteListe({958}), f_TexteListe({656}), 1, ab20000, &abgas.QFormX);

        const std::string werz = Mehrzahl(2243) + oderKeins;
        // Picks the generator once and uses it for argument, visibility and record, so the three
        // cannot refer to different generators. A row without a visibility test is shown; one
        // without a record function focuses none.
        auto werzZeile = [&](std::int32_t meldung, int seite, const std::string& n2, const std::function<bool(int)>& passt,
                             const std::function<bool(int)>& sichtbar, const std::function<void*(int)>& feld = {}) {
            const int w = WerzFuer(passt);
            zeile(meldung, seite, werz, n2, WerzElement(w), sichtbar ? sichtbar(w) : true, feld ? feld(w) : nullptr);
        };
        const auto rss = [](int w) -> void* { return &EDaten->RSSE[w].Vorh; };
        const auto umschaltbar = [](int w) { return f_WerzQNUmschaltbar(w); };
        // The output follows from a chosen product, else it is entered; both rows focus it.
        const auto leistung = [](int w) { return f_DatenZeiger(f_WerzLeistungsWert(w)); };
        // These three rows share one name and one condition, hence one generator, and their tests
        // exclude each other, so exactly one is shown. No product chosen and a switchable output,
        // for example, leaves only 72020 on page 60.
        werzZeile(72010, 58, f_TexteListe({470}), umschaltbar, [](int w) { return f_WerzProduktGewaehlt(w); },
                  [](int w) -> void* { return &EDaten->WerzE[w].Typ; });
        werzZeile(72012, 58, f_TexteListe({470}), umschaltbar,
                  [](int w) { return !f_WerzProduktGewaehlt(w) && !f_WerzQNUmschaltbar(w); }, leistung);
        werzZeile(72020, 60, f_TexteListe({470}), umschaltbar,
                  [](int w) { return !f_WerzProduktGewaehlt(w) && f_WerzQNUmschaltbar(w); }, leistung);
        const auto mechanisch = [](int w) { return f_WerzMechanischerZugE(w); };
        // Again either one row or the other. If only generator 2 of 3 has a mechanical draught, 2
        // is picked and the row leads to page 68; if none has, 3 is picked and it leads to page
        // 58.
        werzZeile(72072, 58, f_TexteListe({1764}), mechanisch, [](int w) { return !f_WerzMechanischerZugE(w); }, rss);
        werzZeile(72070, 68, f_TexteListe({1764}), mechanisch, mechanisch, rss);
        werzZeile(72030, 65, f_TextMehrzahl(f_WaermeerzeugerWort2(WerzFuer({}))), {}, {},
                  [](int w) -> void* { return &EDaten->WerzE[w].QSAuto; });
        werzZeile(72040, 65, f_TexteListe({1237}), {}, {}, [](int w) -> void* { return &EDaten->WerzE[w].WLAVorh; });
        werzZeile(72050, 70, f_TexteListe({2187}), {}, {}, [](int w) -> void* { return &EDaten->WTE[w].Vorh; });
        werzZeile(72060, 77, f_TexteListe({2245}), {}, [](int) { return !f_IstKundenversion90(); },
                  [](int) -> void* { return &UserCfg.WerzSuchKategorie; });
        // Page 0 and the target MELD make this a pure message without a jump; its number depends
        // on whether there is exactly one heat generator.
        P_WoFiEintraegeAnlegen(werz, f_TexteListe({1986}), "", "MELD", 0, 0, true,
                               EDaten->E2B.WerzEN == 1 ? 72080 : 72082, -1, -1, -1);
        zeile(75010, 97, f_TexteListe({1791}), "", element, true, &abschnitt.Kategorie);
        zeile(75012, 97, f_TexteListe({1665}), "", element, true, &abgas.QX);
        zeile(72060, 104, Mehrzahl(1824) + oderKeins, f_TexteListe({1826}), element, true,
              &UserCfg.SchoSuchKategorie);
        zeile(79100, 3, Mehrzahl(452) + oderKeins, f_TexteListe({1912}), -1, true, &UserCfg.MeldungSprachausgabe);
    }
    if (f_DemosVorhanden() && UserCfg.WoFiDispDemos.Wert == 2) {
        // File name, first and second name list. The literals are split after \xFC because the
        // following c is a hexadecimal digit and would be read as part of the escape.
        static const std::pair<const char*, std::array<const char*, 2>> demos[] = {
            {"BriefkopfErstellenUndEinrichten.exe", {"Firmenkopf", "erstellen und einrichten"}},
            {"Hosenstueck.exe", {"Hosenst\xFC" "ck", ""}},
            {"InterneDaten.exe", {"Interne Daten", ""}},
            {"BerechnungEinesKaminofens.exe", {"Kaminofen berechnen", ""}},
            {"MehrereFeuerstaettenInEinerNutzungseinheit.exe",
             {"((Werz1P));Mehrere ((Werz1P))", "in einer Nutzungseinheit"}},
            {"OffenerKamin.exe", {"Offener Kamin", ""}},
            {"OhneVerbindungsstueck.exe", {"Abgasanlage", "ohne Verbindungsst\xFC" "ck"}},
            {"FeuerStaettenSuchen.exe", {"((Werz4P))", "suchen"}},
            {"AbgassystemSuchen.exe", {"Abgassystem ", "suchen"}},
            {"Berechnungsnormen.exe", {"Umschalten zwischen;_", "Berechnungsnormen"}},
        };
        for (const auto& [datei, namen] : demos) {
            const std::string pfad = rtl::ResolvePath(f_PfadVerbinden(f_DemoOrdner(), datei));
            if (rtl::FileExists(pfad)) P_WoFiEintraegeAnlegen(namen[0], namen[1], "", pfad, 0, 0, true, 0, -1, -1, -1);
        }
    }
    // By name, ignoring letter case, in the order of the user's locale (umlauts beside
    // their base letters), as the platform compares texts for the user.
    std::vector<std::string> zeilen;
    for (int i = 0; i < WoFiListe.Count(); ++i) zeilen.push_back(WoFiListe.Strings(i));
    auto name = [](const std::string& z) {
        std::string rest = z;
        for (int i = 1; i <= 6; ++i) Feld(rest);
        return Feld(rest);
    };
    // Equal names keep the order in which they were made. The numbers in field 1 are not renewed,
    // so after sorting they no longer give the position in the list.
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [&](const std::string& a, const std::string& b) {
                         return vcl::AnsiCompareTextLocale(name(a), name(b)) < 0;
                     });
    // Both lists get the same sorted lines: AuswahlListe is the shared selection list, WoFiListe
    // the copy in which P_WoFiAuswahl looks up the choice.
    WoFiListe.Clear();
    AuswahlListe.Clear();
    for (const std::string& z : zeilen) {
        WoFiListe.Add(z);
        AuswahlListe.Add(z);
    }
}

void P_WoFiAuswahl() {
    if (WoFiAuswahl.Nr == 0) {
        WoFiListe.Clear();
        return;
    }
    std::string gewaehlt;
    // Searches by number, not by place, because the lines were sorted after numbering. A line
    // without a readable number counts as -1.
    for (int i = 0; i < WoFiListe.Count(); ++i)
        if (rtl::StrToInt64Def(WoFiListe.Strings(i).substr(0, WoFiListe.Strings(i).find(';')), -1) == WoFiAuswahl.Nr)
            gewaehlt = WoFiListe.Strings(i);
    if (gewaehlt.empty()) return;
    std::string rest = gewaehlt;
    for (int i = 1; i <= 10; ++i) Feld(rest);
    const std::string ziel = Feld(rest);
    const int seite = static_cast<int>(rtl::StrToInt64Def(Feld(rest), 0));
    // Takes the complete line, since f_WoFiFeld counts from its start; the id is then skipped in
    // the remainder to reach the message number.
    void* feld = f_WoFiFeld(gewaehlt);
    Feld(rest);
    const std::int32_t meldung = static_cast<std::int32_t>(rtl::StrToInt64Def(Feld(rest), 0));
    const std::int32_t a1 = static_cast<std::int32_t>(rtl::StrToInt64Def(Feld(rest), -1));
    const std::int32_t a2 = static_cast<std::int32_t>(rtl::StrToInt64Def(Feld(rest), -1));
    const std::int32_t a3 = static_cast<std::int32_t>(rtl::StrToInt64Def(Feld(rest), -1));
    // By now everything needed is in local variables, so closing the window cannot take the choice
    // away.
    if (TzqForm* wofi = f_Formular(FormtypWoFi)) wofi->Close();
    if (seite > 0) {
        P_ZeigeSeite(seite, false, true, feld, 0, a1, a2, a3);
        // Comes after the page is shown, so the explanation appears with the page it speaks of.
        if (meldung > 0) f_MeldungNrZeigen(MeldungOK, "", meldung, {"", "", ""});
        NeuAufbauErlaubt = false;
    } else if (ziel == "MELD") {
        f_MeldungNrZeigen(MeldungOK, "", meldung, {"", "", ""});
    } else {
        try {
            // An exception while opening is swallowed: the choice then ends quietly, with the
            // navigator already closed.
            win::OpenDocument(ziel, {}, win::SW_SHOWMAXIMIZED);
        } catch (...) {
        }
    }
}

void P_WoFiSeiteAufbauen(TzqForm* form) {
    std::int32_t knoepfe = 0;
    P_SeitenRahmen(form, -1, -1, -1, -1, knoepfe, false);
    if (form && HauptForm) {
        // Lines up the right edges: a main window at 100 with width 1000 puts the navigator at 100
        // + 1000 - 340 = 760. Without a graphic window the height is 500 and the inner height 460.
        form->SollLinks = HauptForm->Left() + HauptForm->Width() - WoFiBreite;
        form->SollOben = HauptForm->Top() + HauptForm->Height();
        form->SollBreite = WoFiBreite;
        form->SollHoehe = GrafForm ? GrafForm->Height() : 500;
        form->InnenBreite = WoFiBreite - 8;
        form->InnenHoehe = form->SollHoehe - 40;
        form->NutzBreite = WoFiBreite - 16;
    }
    SeitenTitel = f_TextEinzahl(Tst[2274]);
    std::int32_t zeile = 0;
    if (f_DemosVorhanden()) {
        zeile = 2;
        P_CheckFeld(form, zeile, 0, "0.C", "Sprungziele", &UserCfg.WoFiDispGotos, {}, [] {
            // Switching one box off (1) switches the other on (2), here and in the box below, so
            // the two can never both be off through a click and leave the list without either
            // group.
            if (UserCfg.WoFiDispGotos.Wert == 1) UserCfg.WoFiDispDemos.Wert = 2;
            ListenNeuFuellen = true;
        }, {}, {}, "", "", 0, "~Sprungziele auflisten", true, 0);
        zeile = 22;
        P_CheckFeld(form, zeile, 0, "0.C", "Auto-Demos", &UserCfg.WoFiDispDemos, {}, [] {
            if (UserCfg.WoFiDispDemos.Wert == 1) UserCfg.WoFiDispGotos.Wert = 2;
            ListenNeuFuellen = true;
        }, {}, {}, "", "", 0, "~Auto-Demos auflisten", true, 0);
        zeile = 42;
    } else {
        // Without demonstrations there are no boxes to click, so the jump targets are forced on; a
        // setting stored earlier could otherwise hide them for good.
        UserCfg.WoFiDispGotos.Wert = 2;
        UserCfg.WoFiDispDemos.Wert = 1;
    }
    ListenNeuFuellen = true;
    // The list takes what is left below the boxes: 460 - 42 - 8 = 410 with them, 452 without, and
    // never less than 60.
    const std::int32_t hoehe = std::max<std::int32_t>((form ? form->InnenHoehe : 400) - zeile - 8, 60);
    P_ListenFeld(form, zeile, 0, hoehe, "0.X", "", &WoFiAuswahl, {163}, {-1}, P_WoFiAuswahl, P_WoFiListeFuellen, {},
                 "", "", 0, {}, "", true, {}, 0, 0, 0);
}

void P_WoFiSeiteRegistrieren() {
    P_SeitenAufbauRegistrieren(163, P_WoFiSeiteAufbauen);
}

} // namespace ofenix
