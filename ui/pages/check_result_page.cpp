#include "ui/pages/check_result_page.h"

#include "calc/calc_state.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_engine.h"
#include "ui/framework/field_items.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/selection_fields.h"
#include "ui/framework/value_field.h"
#include "ui/framework/value_services.h"
#include "ui/framework/window_placement.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace ofenix {

TPruefZeilenWerte PruefZeile;

namespace {

// The window whose list shows the messages, and whether its page is the one built last;
// the list itself is the field bound to PruefAuswahl on that window.
TzqForm* ListenForm = nullptr;

std::string Mehrzahl(int eintrag) {
    return f_TextMehrzahl(Tst[eintrag]);
}

// The class of a message line by its first two characters, divided by ten for the six-digit
// codes; a separator line "-2" keeps its sign.
int ZeilenKlasse(const std::string& zeile) {
    const int c = f_LiesGanzzahl(zeile.substr(0, 2));
    return c > 0 ? c / 10 : c;
}

TMV* ListenFeld() {
    if (!ListenForm) return nullptr;
    for (int i = 1; i <= ListenForm->Felder.Benutzt; ++i) {
        TMV* feld = ListenForm->Felder[i];
        if (feld->Daten == TWertRef(&PruefAuswahl)) return feld;
    }
    return nullptr;
}

void Titel(int eintrag) {
    SeitenTitel = f_Verkette({Mehrzahl(eintrag), " - ", Mehrzahl(446)});
}

// The page's width in columns: wide enough for the list to show its longest line whole,
// caption and message side by side as the list lays them out, but not wider than the screen.
std::int32_t SeitenSpalten(TzqForm* form, std::int32_t listenSpalte) {
    if (!form) return -1;
    P_PruefListeFuellen();
    return f_ListenSeitenSpalten(form, listenSpalte, AuswahlListe);
}

} // namespace

std::int32_t f_ListenSeitenSpalten(TzqForm* form, std::int32_t listenSpalte, const rtl::TStringList& zeilen) {
    if (!form) return -1;
    vcl::TCanvas& c = form->Canvas();
    vcl::TFont alt;
    alt.Assign(c.Font());
    c.Font().Assign(form->Font());
    std::array<int, 3> text{};
    bool warnbild = false;
    TAuswRec rec;
    for (int i = 0; i < zeilen.Count(); ++i) {
        P_KatalogZeileLesen(zeilen.Strings(i), -1, true, rec);
        text[0] = std::max(text[0], c.TextWidth(rec.Text1));
        text[1] = std::max(text[1], c.TextWidth(rec.Text2));
        text[2] = std::max(text[2], c.TextWidth(rec.Text3));
        warnbild = warnbild || !rec.Bild2.empty();
    }
    c.Font().Assign(alt);
    // As the list lays its columns out: the picture in front, each text with its gap, the
    // second picture behind them; then the list's own margin, its scroll bar and the frames.
    int pixel = listenSpalte * SpaltenPixel + 8 + 16 + 8;
    for (int k = 0; k < 3; ++k)
        if (text[k] > 0) pixel += text[k] + 8;
    pixel += warnbild ? 16 : -8;
    pixel += 12 + 24 + 16;
    const std::int32_t spalten = (pixel + SpaltenPixel - 1) / SpaltenPixel;
    const std::int32_t breit = std::max(SeitenBreite, spalten);
    return BildschirmBreite > 0 ? std::min(breit, std::max(SeitenBreite, BildschirmBreite / SpaltenPixel)) : breit;
}

void P_PruefListeZeile(int Code, std::string_view Bildschluessel, std::string_view Titel,
                       std::string_view Text, int ErklaerungNr, std::string_view Ersatztext) {
    std::string zeile = std::to_string(Code) + ";;00;";
    zeile += Bildschluessel;
    zeile += ";;;";
    zeile += Titel;
    zeile += ';';
    zeile += Text;
    zeile += ";;;0;0;-1;-1;0;;" + std::to_string(Code / 100000) + ";" + std::to_string(ErklaerungNr) + ";";
    zeile += Ersatztext;
    zeile += ';';
    AuswahlListe.Add(zeile);
}

void P_PruefListeFuellen() {
    AuswahlListe.Clear();
    for (int G = 3; G >= 2; --G) {
        const bool zeigen = G == 3 ? PruefZeigeFehler.Wert == 2 : PruefZeigeWarnungen.Wert == 2;
        if (!zeigen) continue;
        const int anzahl = G == 3 ? PruefFehlerZahl : PruefWarnungZahl;
        if (anzahl == 0) {
            if (G == 3)
                P_PruefListeZeile(986, "Aw_OK", f_TextEinzahl(Tst[1062]), "", 30008, f_TextEinzahl(Tst[714]));
            else
                P_PruefListeZeile(987, "Aw_OK", f_TextEinzahl(Tst[1066]), "", 30010,
                                  f_TextEinzahl(Tst[2203]));
            continue;
        }
        for (int i = 0; i < PruefMeldungen.Count(); ++i) {
            const std::string& zeile = PruefMeldungen.Strings(i);
            const int c = ZeilenKlasse(zeile);
            if (!((G == 3 && c == 3) || (G == 2 && c == 2) || c <= 1)) continue;
            // Separator lines come through as such; the framework draws them three pixels high.
            if (c == -1) continue;
            AuswahlListe.Add(zeile);
        }
    }
}

void P_PruefErgebnisseAnzeigen() {
    TMV* feld = ListenFeld();
    if (!feld) return;
    feld->Eintraege().Leeren();
    P_AuswahlAktualisieren(*feld, true);
    if (feld->Eintraege().Count() > 0) P_ListeZeigeEintrag(*feld, 0);
}

void P_PruefSeiteAufbauen(TzqForm* form, std::int32_t& Zeile, std::int32_t Einzug) {
    const std::int32_t unten = f_BlockOben(form ? form->InnenHoehe : 0, -1, 4.0);
    const std::int32_t knopfZeile = Zeile;
    P_CheckFeld(form, Zeile, Einzug, "N.C", Tst[713], &PruefZeigeFehler, {}, P_PruefFilterFehler, {}, {}, "",
                "", 0, "", true, 9272);
    P_CheckFeld(form, Zeile, Einzug, "N.C", Tst[2202], &PruefZeigeWarnungen, {}, P_PruefFilterWarnungen, {},
                {}, "", "", 0, "", true, 9274);
    P_SetzeButton(form, knopfZeile, 0, "SB_F1Hilfe", f_TextEinzahl(Tst[1114]) + " (F1)", P_PruefHilfe, 0, 0,
                  0, true, 0, false, 25, 25);
    P_HalbeZeile(Zeile);

    std::array<TWertRef, 9> spalten = {&PruefZeile.Seite,  &PruefZeile.Nr1,        &PruefZeile.Nr2,
                                       &PruefZeile.Nr3,    &PruefZeile.Wert,       &PruefZeile.Gezeigt,
                                       &PruefZeile.Klasse, &PruefZeile.Erklaerung, &PruefZeile.Ersatz};
    // The list fills itself from the messages when it is built.
    ListenNeuFuellen = true;
    const std::int32_t hoehe = std::max<std::int32_t>(unten - 9 - Zeile, 3 * ZeilenSchritt);
    P_ListenFeld(form, Zeile, Einzug, hoehe, "0.X", "", &PruefAuswahl, {}, {-1}, P_PruefZeileGewaehlt,
                 P_PruefListeFuellen, {}, "", "", 0, {}, "", true,
                 TVerknuepfungen(std::span<const TWertRef>(spalten)), 0, 0, 9270);
    Zeile = std::max(Zeile, unten);
    P_Text(form, Zeile, Einzug, f_MeldungsText(40150), true, 0);

    ListenForm = form;
    P_PruefErgebnisseAnzeigen();
}

void P_PruefSeiteStarten(TzqForm* form, int, int) {
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t einzug = 16;
    // The frame moves the field column three columns to the right of the button column.
    P_SeitenRahmen(form, -1, -1, SeitenSpalten(form, einzug + 3), -1, einzug, true);
    P_PruefSeiteAufbauen(form, zeile, einzug);
}

void P_PruefSeiteFehler(TzqForm* form) {
    Titel(33);
    P_PruefSeiteStarten(form, 1, 0);
}

void P_PruefSeiteErgebnis(TzqForm* form) {
    Titel(2104);
    P_PruefSeiteStarten(form, 2, 0);
}

void P_PruefFilterFehler() {
    if (PruefZeigeFehler.Wert == 1 && PruefZeigeWarnungen.Wert == 1) PruefZeigeWarnungen.Wert = 2;
}

void P_PruefFilterWarnungen() {
    if (PruefZeigeFehler.Wert == 1 && PruefZeigeWarnungen.Wert == 1) PruefZeigeFehler.Wert = 2;
}

void P_PruefZeileGewaehlt() {
    if (PruefAuswahl.Nr == 0) {
        PruefMeldungen.Clear();
        return;
    }
    std::string rest = PruefZeile.Gezeigt.Text;
    std::array<std::string, 3> parameter;
    for (std::string& p : parameter) {
        const std::size_t strich = rest.find('|');
        p = rest.substr(0, strich);
        rest = strich == std::string::npos ? std::string() : rest.substr(strich + 1);
    }
    P_MeldungNrVorbereiten(f_LiesGanzzahl(PruefZeile.Klasse.Text), PruefZeile.Ersatz.Text,
                           f_LiesGanzzahl(PruefZeile.Erklaerung.Text),
                           {parameter[0], parameter[1], parameter[2]});
    const int seite = f_LiesGanzzahl(PruefZeile.Seite.Text);
    if (!f_SeiteDefiniert(seite)) return;
    // The page display finds the field again by the address of its value record.
    const std::uintptr_t adresse = std::strtoull(PruefZeile.Wert.Text.c_str(), nullptr, 10);
    P_ZeigeSeite(seite, false, true, reinterpret_cast<void*>(adresse), 0, f_LiesGanzzahl(PruefZeile.Nr1.Text),
                 f_LiesGanzzahl(PruefZeile.Nr2.Text), f_LiesGanzzahl(PruefZeile.Nr3.Text));
}

void P_PruefHilfe() {
    if (WertDienste().FeldHilfeZeigen) WertDienste().FeldHilfeZeigen(1, 1);
}

void P_PruefSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(115, P_PruefSeiteFehler);
    P_SeitenAufbauRegistrieren(117, P_PruefSeiteErgebnis);
}

} // namespace ofenix
