/*
 * Places input fields on a form, mostly one below the other. The field builders pack their
 * arguments into a TFeldVorgaben and hand it, with a letter for the kind of field, to P_SetzeFeld.
 * That takes the next field from the form's pool, binds it to the data and lays it out again only
 * when something changed. The caller's zeile passes through by reference and comes back as the
 * next free row, so the order of the calls decides both the position and the pool entry. Pool
 * fields are reused between builds, so old settings have to be overwritten each time.
 */
#include "ui/framework/field_placement.h"

#include "common/code_maps.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_cleaning.h"
#include "components/classification_input.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/form_services.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/value_field.h"
#include "ui/framework/value_services.h"
#include "ui/framework/window_placement.h"

#include <algorithm>
#include <charconv>

namespace ofenix {

// Shared by the blank fields: P_LeerTextFeld binds each of them to this one text, so it has to
// live as long as the forms do.
TString LeerText;

namespace {

// A Spalte above this limit is a pixel position instead of a grid column. The test is strict, so
// 1000000 itself still counts as a grid column.
constexpr std::int32_t PixelSpalte = 1000000;

// arten is a set of kind letters, not a word: "FBC" matches F, B or C.
bool IstArt(char art, const char* arten) {
    for (const char* p = arten; *p; ++p)
        if (*p == art) return true;
    return false;
}

// The whole text as a number; 0 when it is none.
std::int32_t Zahl(std::string_view text) {
    std::int32_t n = 0;
    // from_chars throws nothing and accepts no leading blank or plus sign. Comparing ende with the
    // end of the text rejects trailing characters, so "24" gives 24 while "24a" gives 0; a number
    // too large for 32 bits sets fehler and also gives 0.
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), n);
    return fehler == std::errc() && ende == text.data() + text.size() ? n : 0;
}

// Clears the target first, because a reused field still holds the numbers of its last use. A
// shorter source leaves zeros behind its values, and entries beyond N are dropped.
template <std::size_t N> void Kopieren(std::array<std::int32_t, N>& ziel, const TGanzzahlen& quelle) {
    ziel.fill(0);
    const auto w = quelle.Werte();
    std::copy_n(w.begin(), std::min(w.size(), N), ziel.begin());
}

// Takes the text by value because P_MarkupEntfernen edits in place; the caller's text stays as it
// was.
std::string OhneMarkup(std::string text) {
    P_MarkupEntfernen(text);
    return text;
}

// The engine calls its list callback with itself; the pages' callbacks take no argument.
std::function<void(TzqMultiEdit*)> EngineRueckruf(const TRueckruf& rueckruf) {
    // An empty callback has to become an empty function. Wrapped in the lambda it would look set,
    // and a test for a missing callback would no longer work.
    if (f_IstLeererRueckruf(rueckruf)) return {};
    return [rueckruf](TzqMultiEdit*) { rueckruf(); };
}

} // namespace

// Cuts the first dot-separated part off code and returns its width in pixels, so repeated calls
// read the parts from left to right. "0.P19" gives 0 and leaves "P19", the next call gives 19 and
// leaves nothing, and further calls give 0. restSpalten matters for "X" alone.
std::int32_t P_PositionsCode(std::string& code, std::int32_t restSpalten) {
    const std::size_t punkt = code.find('.');
    const std::string teil = code.substr(0, punkt);
    code.erase(0, punkt == std::string::npos ? std::string::npos : punkt + 1);
    // Has to come before the substr below, which throws on an empty part. It also makes missing
    // parts at the end of a code count as width 0.
    if (teil.empty()) return 0;
    const std::string_view rest = std::string_view(teil).substr(1);
    switch (teil[0]) {
    case 'A':
        return 216;
    case 'C':
    case 'E':
    case 'I':
    case 'R':
        return 48;
    case 'N':
        return 192;
    case 'P':
        return Zahl(rest);
    case 'X': {
        // Fills the remaining columns. With 10 columns left, "X" gives 10 * SpaltenPixel + 6 and
        // "X2" gives 54 pixels less. Only the first digit after the X is read.
        std::int32_t breite = restSpalten * SpaltenPixel + 6;
        // "X" and a digit leaves room for that many buttons of 27 pixels.
        if (!rest.empty() && rest[0] >= '0' && rest[0] <= '9') breite -= (rest[0] - '0') * 27;
        return breite;
    }
    default:
        // A bare number counts grid columns, so "3" is 3 * SpaltenPixel wide, whereas "P3" is 3
        // pixels. Letters not listed above give 0.
        return teil[0] >= '0' && teil[0] <= '9' ? Zahl(teil) * SpaltenPixel : 0;
    }
}

// Shared last step of the field builders. An invisible field takes no entry from the pool but
// still moves zeile on, so its space stays blank. The settings are copied on every build; the
// layout block further down is skipped when nothing relevant changed, and what it sets then
// remains from the earlier build.
void P_SetzeFeld(TzqForm* form, char art, std::int32_t& zeile, const TFeldVorgaben& v) {
    std::string posCode = v.PosCode;
    // In this mode the field always leaves room for two buttons. Everything from ".X" on is
    // replaced, so "10.X.5" becomes "10.X2" and loses its unit part. The altered code is the one
    // compared and stored below, so a switch of the mode counts as a change.
    if (f_SonderEingabeModus() >= 1) {
        if (const std::size_t p = posCode.find(".X"); p != std::string::npos)
            posCode = posCode.substr(0, p) + ".X2";
    }
    // Naechstes is reached only for a visible field on an existing form, so hidden fields do not
    // use up pool entries.
    TMV* feld = form && v.Sichtbar ? form->Felder.Naechstes() : nullptr;
    if (feld) {
        feld->Anzeigen(false);
        feld->NameZeigenSetzen(false);
        feld->EinheitZeigenSetzen(false);
        if (TAblaRec* e = f_SeitenEintragDerForm(form)) {
            // LetztesFeld follows each placed field, while ErstesFeld is set only as long as it is
            // empty and so keeps the first one.
            e->LetztesFeld = feld;
            if (!e->ErstesFeld) e->ErstesFeld = feld;
        }

        // What changed since the last build decides whether the field is laid out again.
        const std::string festText = f_TextEinzahl(v.FeldText);
        TGelesenerWert w;
        P_WertLesen(v.Daten, art, w);
        // These kinds show the fixed text from the builder instead of a text read from the data,
        // so the comparison has to use that text too.
        if (IstArt(art, "FBC")) w.Text = festText;
        const std::int32_t ersteListe = v.Listen.Werte().empty() ? 0 : v.Listen.Werte()[0];
        // Has to be worked out before the assignments below overwrite the old values. zeile is
        // part of it, so a field is laid out again when the rows above it grow or shrink. Of the
        // lists only the first number is compared, with 0 standing for an empty list.
        const bool geaendert = !(feld->Daten == v.Daten) || !f_Gleich(w.Zahl, feld->Wert()) ||
                               w.Text != feld->Text() || w.Gruppe != feld->Einheitsgruppe ||
                               w.Einheit != feld->EinheitVariante || w.Zustand != feld->Zustand ||
                               zeile != feld->Zeile || v.Spalte != feld->Spalte || v.Hoehe != feld->Hoehe ||
                               posCode != feld->PosCode || ersteListe != feld->Listen[0] ||
                               v.Sichtbar != feld->FeldSichtbar || v.Bezeichnung != feld->Bezeichnung ||
                               // A button that shows another picture (the alternatives field
                               // after a switch) needs its glyph set again.
                               v.Bild != feld->Bild;

        feld->FeldartSetzen(art);
        P_FeldDatenBinden(*feld, v.Daten);
        if (IstArt(art, "FBC")) feld->TextSetzen(festText);
        if (art == 'E') feld->EText = festText;
        // One text carries both forms: the label shows the f_TextEinzahl form, the hint the
        // f_TextMehrzahl form without markup. feld->Bezeichnung keeps the raw text, because the
        // change test compares it with the raw v.Bezeichnung.
        const std::string bezeichnung = f_TextEinzahl(v.Bezeichnung);
        const std::string bezeichnungHinweis = OhneMarkup(f_TextMehrzahl(v.Bezeichnung));

        feld->Zeile = zeile;
        feld->Spalte = v.Spalte;
        // Keeps the height as requested, including the special values -1 and 0, for the change
        // test of the next build. The height in pixels is worked out separately in the layout
        // block.
        feld->Hoehe = v.Hoehe;
        feld->PosCode = posCode;
        feld->Bezeichnung = v.Bezeichnung;
        feld->Daten2 = v.Daten2;
        feld->EmpfMin = v.EmpfMin;
        feld->EmpfMax = v.EmpfMax;
        feld->Min = v.Min;
        feld->Max = v.Max;
        Kopieren(feld->Werte, v.Werte);
        Kopieren(feld->Listen, v.Listen);
        feld->BeiAenderung = v.BeiAenderung;
        feld->ListenRueckruf = v.ListenRueckruf;
        feld->FensterKnopf = v.FensterKnopf;
        feld->NachRueckrufOeffnen = !v.GeschlossenNachRueckruf;
        feld->F5Aktion = v.F5Aktion;
        feld->F5Text = OhneMarkup(v.F5Text);
        feld->Text2 = v.Text2;
        feld->Wert2 = v.Wert2;
        feld->BeiAusloesen = v.BeiAusloesen;
        feld->Seite = v.Seite;
        feld->SeitenArg1 = v.SeitenArg1;
        feld->SeitenArg2 = v.SeitenArg2;
        feld->SeitenArg3 = v.SeitenArg3;
        feld->SeitenDaten = v.SeitenDaten;
        feld->FeldText = festText;
        feld->FeldNr = v.FeldNr;
        feld->Filter = v.Filter;
        feld->NurAnbieten = nullptr; // a reused field forgets the last page's restriction
        feld->NurAnsicht = false;
        feld->FeldSichtbar = v.Sichtbar;
        // Writes all 101 links. Places beyond the given list get an empty reference, so links from
        // the field's last use do not survive, and given links beyond 101 are ignored.
        for (int i = 0; i <= 100; ++i)
            feld->Verknuepfungen[i] = static_cast<std::size_t>(i) < v.Verknuepfungen.Werte().size()
                                          ? v.Verknuepfungen.Werte()[static_cast<std::size_t>(i)]
                                          : TWertRef{};
        feld->Bild = v.Bild;
        feld->Option1 = v.Option1;
        feld->Option2 = v.Option2;
        feld->ListeFuellenMerker = ListenNeuFuellen;
        feld->Aufklappen(false);
        // Free text is off only for A, D and L fields with a list number. The fields built by
        // EinfacheAuswahl pass list 0 and therefore keep it on.
        feld->FreiTextSetzen(!(IstArt(art, "ADL") && ersteListe != 0));

        // Writes into the bound record itself, not just the field: a unit of 0 or above 3 becomes
        // 1, so 4 turns into 1 and 3 stays. Other data types give a null pointer here and are left
        // alone.
        if (TRealWert* r = v.Daten.Als<TRealWert>(); r && (r->Einheit == 0 || r->Einheit > 3)) r->Einheit = 1;

        // Without a page entry, or before the first visit is counted, the field is always laid
        // out. A list callback forces the layout as well, since the change test does not look at
        // callbacks.
        const TAblaRec* e = f_SeitenEintragDerForm(form);
        const bool ersterAufbau = !e || e->Besuche == 0;
        if (!f_IstLeererRueckruf(v.ListenRueckruf) || geaendert || ersterAufbau) {
            const std::int32_t x = f_SpaltenPixel(v.Spalte);
            // A pixel column fills "X" from the grid column it lies in.
            const std::int32_t spalte = v.Spalte > PixelSpalte ? x / SpaltenPixel : v.Spalte;
            // Whole columns from the field's left edge to the usable right edge of the form; this
            // is what an "X" part fills.
            const std::int32_t rest = form->NutzBreite / SpaltenPixel - spalte;
            std::string code = posCode;
            // The three calls must stay in this order, because each one eats a part of code: first
            // the label, then the field, then the unit. They work on a copy, so posCode stays
            // complete.
            std::int32_t w1 = P_PositionsCode(code, rest);
            const std::int32_t w2 = P_PositionsCode(code, rest);
            const std::int32_t w3 = P_PositionsCode(code, rest);
            // The first part only decides whether there is a label; its actual width comes from
            // the space left of the field.
            if (w1 > 0) w1 = x - 12;

            TMVName* name = feld->Name;
            name->SetAlignment(vcl::taRightJustify);
            const bool zweizeilig = bezeichnung.find('\n') != std::string::npos;
            // The gap between label and field is 4 pixels for E and 24 for the other kinds. With x
            // = 200 and a label, w1 is 188: the label runs from -12 to 176, or from 8 to 196 for
            // E.
            const std::int32_t nameLinks = x - w1 - (art == 'E' ? 4 : 24);
            name->SetBounds(nameLinks, zeile, w1, zweizeilig ? 54 : 27);
            name->SetHint("#B0" + bezeichnungHinweis);
            P_FeldBezeichnungSetzen(*feld, bezeichnung);
            P_FeldBezeichnungUmbrechen(*feld, nameLinks, nameLinks + w1);
            feld->EinheitSetzen(x + w2 + 2, zeile, w3, feld->Einh->Caption());
            feld->HinweiseZeigen(true);

            feld->SteuerelementeFreigeben();
            feld->Oben = zeile;
            feld->Links = x;
            // At the left edge the field takes the full inner width whatever its position code
            // says; KnopfBreite still gets the width from the code.
            feld->Breite = x == 0 ? form->InnenBreite : w2;
            feld->KnopfBreite = w2;
            // The qualified name reaches the height of the base class in pixels, not the requested
            // height stored above. -1 means one line of 17 pixels, 0 means down to the bottom of
            // the form, and other values are taken as they are.
            std::int32_t& hoehe = feld->TzqMultiEdit::Hoehe;
            hoehe = v.Hoehe == -1 ? 17 : v.Hoehe == 0 ? form->InnenHoehe - zeile : v.Hoehe;
            feld->KnopfHoehe = hoehe;
            feld->DropDx = feld->WinDx = -16;
            feld->DropBreite = feld->WinBreite = 16;
            feld->DropHoehe = feld->WinHoehe = 17;
            // Centres the label on the button and replaces the top that SetBounds gave it. A
            // button 41 pixels high puts the label at zeile + 12 + 4, one of 19 pixels at zeile +
            // 5.
            if (art == 'B') name->SetTop(zeile + (hoehe - 17) / 2 + 4);

            if (art == 'F' || art == 'B') {
                feld->TextSetzen(festText);
                // These kinds carry no state of their own. Clearing it here also keeps them
                // unlocked, since the lock below is read from Zustand; a C field keeps its state.
                feld->Zustand = 0;
            } else if (art == 'C') {
                feld->TextSetzen(festText);
            }

            // A button has the same colour in all three states and so shows no highlight. A C
            // field starting left of pixel 96 blends into the window until it has the focus.
            if (art == 'B') {
                feld->FarbeNormal = feld->FarbeFokus = feld->FarbeHeiss = FarbeFenster;
            } else if (art == 'C' && x < 96) {
                feld->FarbeNormal = FarbeFenster;
                feld->FarbeFokus = FarbeFeld;
                feld->FarbeHeiss = FarbeFenster;
            } else if (art == 'M') {
                feld->FarbeNormal = FarbeInfo;
                feld->FarbeFokus = FarbeInfo;
                feld->FarbeHeiss = FarbeFenster;
            } else {
                feld->FarbeNormal = FarbeFeldNormal;
                feld->FarbeFokus = FarbeFeld;
                feld->FarbeHeiss = FarbeFeldHeiss;
            }
            if (art == 'B') feld->KnopfBildSetzen(rtl::UpperCase(v.Bild));

            feld->Rueckruf = EngineRueckruf(v.ListenRueckruf);
            feld->RueckrufStatt = v.FensterKnopf;
            // The builders state whether the list stays closed after the callback, the engine asks
            // whether it opens, hence the negation.
            feld->RueckrufOeffnet = !v.GeschlossenNachRueckruf;

            if (v.Sichtbar && (art == 'A' || art == 'L')) {
                if (f_DatenDateiNummer(ersteListe) == 12) {
                    // The refresh comes first and the lower limit then only takes options away.
                    // With EmpfMin 0 HatLoeschen is cleared, with 1 HatAndere goes as well, and
                    // with -1 or less both stay as the refresh left them.
                    WertDienste().AuswahlAktualisieren(*feld, false);
                    if (f_Groesser(v.EmpfMin, -1)) feld->HatLoeschen = false;
                    if (f_Groesser(v.EmpfMin, 0)) feld->HatAndere = false;
                } else if (ersteListe == 299999 || ersteListe == 199999) {
                    feld->HatAndere = false;
                    feld->HatLoeschen = true;
                } else {
                    feld->HatAndere = feld->HatLoeschen = true;
                }
            }
            // w1 is also not positive when the field starts within the first 12 pixels, so there
            // is no label without room for it.
            feld->NameSichtbar = v.Sichtbar && !bezeichnung.empty() && w1 > 0;
            // Needs both a third part in the position code and a unit group. "10.5" has no third
            // part, so w3 is 0 and the unit stays hidden.
            feld->EinheitSichtbar = v.Sichtbar && w3 > 0 && feld->Einheitsgruppe != 0;
            if (art == 'L' && feld->MarkierterEintrag < 0 && feld->Eintraege().Count() > 0)
                P_ListeZeigeEintrag(*feld, 0);
        }
        // A builder that locks a field after placing it does so for this build only, so the
        // lock follows the record's state again on every build, laid out anew or not.
        feld->Gesperrt = (feld->Zustand & 1) != 0;
        feld->EditierbarSetzen(!feld->Gesperrt);
    }
    // Runs for invisible fields too. A negative height moves on by one standard row, any other by
    // the height plus 8, so 19 gives 27. A field with height 0 moves on by only 8 although it
    // reaches down to the bottom, so it belongs last in its column.
    zeile += v.Hoehe < 0 ? ZeilenSchritt : v.Hoehe + 8;
    // Takes the maximum because columns side by side may be built with row counters of their own;
    // the lowest one decides the content height.
    if (TAblaRec* e = f_SeitenEintragDerForm(form)) e->InhaltHoehe = std::max(e->InhaltHoehe, zeile);
}

// Has to be called after the fields are placed, on every build, because P_SetzeFeld resets
// NurAnsicht. It marks each used field bound to this record; the pool counts from 1.
void P_AlsAnsicht(TzqForm* form, TAuswahl* wahl) {
    if (!form) return;
    for (int i = 1; i <= form->Felder.Benutzt; ++i)
        if (TMV* feld = form->Felder[i]; feld && feld->Daten == TWertRef(wahl)) feld->NurAnsicht = true;
}

// ---- field builders ---------------------------------------------------------------------

void P_AuswahlFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                   const std::string& bezeichnung, TAuswahl* daten, std::int32_t min, std::int32_t max,
                   TGanzzahlen werte, TGanzzahlen listen, const TRueckruf& beiAenderung,
                   const TRueckruf& listenRueckruf, const TRueckruf& f5Aktion, const std::string& f5Text,
                   const std::string& text2, std::int32_t wert2, const std::string& filter, bool sichtbar,
                   TVerknuepfungen verknuepfungen, std::int32_t feldNr, bool geschlossenNachRueckruf) {
    TFeldVorgaben v;
    v.Spalte = spalte;
    v.PosCode = posCode;
    v.Bezeichnung = bezeichnung;
    v.Daten = daten;
    // A choice field has one pair of limits, used both as the recommended and as the permitted
    // range. Number fields keep the two apart.
    v.EmpfMin = v.Min = min;
    v.EmpfMax = v.Max = max;
    v.Werte = werte;
    v.Listen = listen;
    v.BeiAenderung = beiAenderung;
    v.ListenRueckruf = listenRueckruf;
    v.GeschlossenNachRueckruf = geschlossenNachRueckruf;
    v.F5Aktion = f5Aktion;
    v.F5Text = f5Text;
    v.Text2 = text2;
    v.Wert2 = wert2;
    v.Filter = filter;
    v.Sichtbar = sichtbar;
    v.Verknuepfungen = verknuepfungen;
    v.FeldNr = feldNr;
    P_SetzeFeld(form, 'A', zeile, v);
}

namespace {

void EinfacheAuswahl(TzqForm* form, char art, std::int32_t& zeile, std::int32_t spalte,
                     const std::string& posCode, const std::string& bezeichnung, TAuswahl* daten,
                     TGanzzahlen werte, const TRueckruf& beiAenderung, const TRueckruf& listenRueckruf,
                     bool fensterKnopf, const TRueckruf& f5Aktion, const std::string& f5Text,
                     const std::string& text2, std::int32_t wert2, const std::string& filter, bool sichtbar,
                     TVerknuepfungen verknuepfungen, std::int32_t feldNr) {
    // Static, so the array behind the span outlives this call.
    static constexpr std::int32_t keineListe[] = {0};
    TFeldVorgaben v;
    v.Spalte = spalte;
    v.PosCode = posCode;
    v.Bezeichnung = bezeichnung;
    v.Daten = daten;
    // Practically the whole 32-bit range, so these fields set no limit.
    v.EmpfMin = v.Min = -2147483647;
    v.EmpfMax = v.Max = 2147483647;
    v.Werte = werte;
    v.Listen = TGanzzahlen(std::span<const std::int32_t>(keineListe));
    v.BeiAenderung = beiAenderung;
    v.ListenRueckruf = listenRueckruf;
    v.FensterKnopf = fensterKnopf;
    v.GeschlossenNachRueckruf = true;
    v.F5Aktion = f5Aktion;
    v.F5Text = f5Text;
    v.Text2 = text2;
    v.Wert2 = wert2;
    v.Filter = filter;
    v.Sichtbar = sichtbar;
    v.Verknuepfungen = verknuepfungen;
    v.FeldNr = feldNr;
    P_SetzeFeld(form, art, zeile, v);
}

} // namespace

// A choice without list number or limits, whose entries can come from listenRueckruf. The list
// stays closed after that callback, because EinfacheAuswahl fixes this setting.
void P_AuswahlFeldEinfach(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                          const std::string& bezeichnung, TAuswahl* daten, TGanzzahlen werte,
                          const TRueckruf& beiAenderung, const TRueckruf& listenRueckruf, bool fensterKnopf,
                          const TRueckruf& f5Aktion, const std::string& f5Text, const std::string& text2,
                          std::int32_t wert2, const std::string& filter, bool sichtbar,
                          TVerknuepfungen verknuepfungen, std::int32_t feldNr) {
    EinfacheAuswahl(form, 'A', zeile, spalte, posCode, bezeichnung, daten, werte, beiAenderung,
                    listenRueckruf, fensterKnopf, f5Aktion, f5Text, text2, wert2, filter, sichtbar,
                    verknuepfungen, feldNr);
}

// Differs from P_AuswahlFeldEinfach only in the letter D. P_SetzeFeld therefore skips the step
// that sets HatAndere and HatLoeschen for A and L fields.
void P_DatumsFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                  const std::string& bezeichnung, TAuswahl* daten, TGanzzahlen werte,
                  const TRueckruf& beiAenderung, const TRueckruf& listenRueckruf, bool fensterKnopf,
                  const TRueckruf& f5Aktion, const std::string& f5Text, const std::string& text2,
                  std::int32_t wert2, const std::string& filter, bool sichtbar,
                  TVerknuepfungen verknuepfungen, std::int32_t feldNr) {
    EinfacheAuswahl(form, 'D', zeile, spalte, posCode, bezeichnung, daten, werte, beiAenderung,
                    listenRueckruf, fensterKnopf, f5Aktion, f5Text, text2, wert2, filter, sichtbar,
                    verknuepfungen, feldNr);
}

// hoehe follows the rules of P_SetzeFeld: 100 gives a list of 100 pixels and puts the next row 108
// lower, 0 fills the form down to its bottom.
void P_ListenFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, std::int32_t hoehe,
                  const std::string& posCode, const std::string& bezeichnung, TAuswahl* daten,
                  TGanzzahlen werte, TGanzzahlen listen, const TRueckruf& beiAenderung,
                  const TRueckruf& listenRueckruf, const TRueckruf& f5Aktion, const std::string& f5Text,
                  const std::string& text2, std::int32_t wert2, const TRueckruf& beiAusloesen,
                  const std::string& filter, bool sichtbar, TVerknuepfungen verknuepfungen,
                  std::uint8_t option1, std::uint8_t option2, std::int32_t feldNr) {
    TFeldVorgaben v;
    v.Spalte = spalte;
    v.Hoehe = hoehe;
    v.PosCode = posCode;
    v.Bezeichnung = bezeichnung;
    v.Daten = daten;
    v.Werte = werte;
    v.Listen = listen;
    v.BeiAenderung = beiAenderung;
    v.ListenRueckruf = listenRueckruf;
    v.F5Aktion = f5Aktion;
    v.F5Text = f5Text;
    v.Text2 = text2;
    v.Wert2 = wert2;
    v.BeiAusloesen = beiAusloesen;
    v.Filter = filter;
    v.Sichtbar = sichtbar;
    v.Verknuepfungen = verknuepfungen;
    v.Option1 = option1;
    v.Option2 = option2;
    v.FeldNr = feldNr;
    P_SetzeFeld(form, 'L', zeile, v);
}

void P_CheckFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                 const std::string& bezeichnung, TCheckWert* daten, TGanzzahlen werte,
                 const TRueckruf& beiAenderung, const TRueckruf& listenRueckruf, const TRueckruf& f5Aktion,
                 const std::string& f5Text, const std::string& text2, std::int32_t wert2,
                 const std::string& checkText, bool sichtbar, std::int32_t feldNr) {
    static constexpr std::int32_t keineListe[] = {0};
    // The part before the tilde is used when Wert is 1, the part after it for any other value or
    // without data. Without a tilde the first case gets the whole text and the second an empty
    // one.
    const std::size_t tilde = checkText.find('~');
    const std::string aus = checkText.substr(0, tilde);
    const std::string an = tilde == std::string::npos ? std::string() : checkText.substr(tilde + 1);
    const std::string& teil = daten && daten->Wert == 1 ? aus : an;
    TFeldVorgaben v;
    v.Spalte = spalte;
    v.PosCode = posCode;
    v.Bezeichnung = bezeichnung;
    v.Daten = daten;
    v.Werte = werte;
    v.Listen = TGanzzahlen(std::span<const std::int32_t>(keineListe));
    v.BeiAenderung = beiAenderung;
    v.ListenRueckruf = listenRueckruf;
    v.F5Aktion = f5Aktion;
    v.F5Text = f5Text;
    v.Text2 = text2;
    v.Wert2 = wert2;
    // The text depends on the current value, so a changed value can alter it and make P_SetzeFeld
    // lay the field out again.
    v.FeldText = f_TextEinzahl(teil) + "|" + f_TextMehrzahl(teil);
    v.Sichtbar = sichtbar;
    v.FeldNr = feldNr;
    P_SetzeFeld(form, 'C', zeile, v);
}

namespace {

// Common part of both number fields. daten2 may be null and is only handed on to the field.
void ZahlFeldSetzen(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                    const std::string& bezeichnung, TRealWert* daten, TRealWert* daten2, double empfMin,
                    double empfMax, double min, double max, TGanzzahlen werte, TGanzzahlen listen,
                    const TRueckruf& beiAenderung, const TRueckruf& listenRueckruf, const TRueckruf& f5Aktion,
                    const std::string& f5Text, const std::string& text2, std::int32_t wert2,
                    const std::string& filter, bool sichtbar, TVerknuepfungen verknuepfungen,
                    std::int32_t feldNr, bool fensterKnopf) {
    TFeldVorgaben v;
    v.Spalte = spalte;
    v.PosCode = posCode;
    v.Bezeichnung = bezeichnung;
    v.Daten = daten;
    v.Daten2 = daten2;
    v.EmpfMin = empfMin;
    v.EmpfMax = empfMax;
    v.Min = min;
    v.Max = max;
    v.Werte = werte;
    v.Listen = listen;
    v.BeiAenderung = beiAenderung;
    v.ListenRueckruf = listenRueckruf;
    v.FensterKnopf = fensterKnopf;
    v.F5Aktion = f5Aktion;
    v.F5Text = f5Text;
    v.Text2 = text2;
    v.Wert2 = wert2;
    v.Filter = filter;
    v.Sichtbar = sichtbar;
    v.Verknuepfungen = verknuepfungen;
    v.FeldNr = feldNr;
    P_SetzeFeld(form, 'R', zeile, v);
}

} // namespace

void P_ZahlFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                const std::string& bezeichnung, TRealWert* daten, double empfMin, double empfMax, double min,
                double max, TGanzzahlen werte, TGanzzahlen listen, const TRueckruf& beiAenderung,
                const TRueckruf& listenRueckruf, const TRueckruf& f5Aktion, const std::string& f5Text,
                const std::string& text2, std::int32_t wert2, const std::string& filter, bool sichtbar,
                TVerknuepfungen verknuepfungen, std::int32_t feldNr, bool fensterKnopf) {
    ZahlFeldSetzen(form, zeile, spalte, posCode, bezeichnung, daten, nullptr, empfMin, empfMax, min, max,
                   werte, listen, beiAenderung, listenRueckruf, f5Aktion, f5Text, text2, wert2, filter,
                   sichtbar, verknuepfungen, feldNr, fensterKnopf);
}

// Binds a second number to the same field and never has a window button.
void P_ZahlFeld2(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                 const std::string& bezeichnung, TRealWert* daten, TRealWert* daten2, double empfMin,
                 double empfMax, double min, double max, TGanzzahlen werte, TGanzzahlen listen,
                 const TRueckruf& beiAenderung, const TRueckruf& listenRueckruf, const TRueckruf& f5Aktion,
                 const std::string& f5Text, const std::string& text2, std::int32_t wert2,
                 const std::string& filter, bool sichtbar, TVerknuepfungen verknuepfungen,
                 std::int32_t feldNr) {
    ZahlFeldSetzen(form, zeile, spalte, posCode, bezeichnung, daten, daten2, empfMin, empfMax, min, max,
                   werte, listen, beiAenderung, listenRueckruf, f5Aktion, f5Text, text2, wert2, filter,
                   sichtbar, verknuepfungen, feldNr, false);
}

// S is not among the kinds whose free text P_SetzeFeld can switch off, so typing stays possible.
void P_TextFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                const std::string& bezeichnung, TString* daten, TGanzzahlen werte,
                const TRueckruf& beiAenderung, const TRueckruf& listenRueckruf, const TRueckruf& f5Aktion,
                const std::string& f5Text, const std::string& text2, std::int32_t wert2, bool sichtbar,
                std::int32_t feldNr) {
    static constexpr std::int32_t keineListe[] = {0};
    TFeldVorgaben v;
    v.Spalte = spalte;
    v.PosCode = posCode;
    v.Bezeichnung = bezeichnung;
    v.Daten = daten;
    v.Werte = werte;
    v.Listen = TGanzzahlen(std::span<const std::int32_t>(keineListe));
    v.BeiAenderung = beiAenderung;
    v.ListenRueckruf = listenRueckruf;
    v.F5Aktion = f5Aktion;
    v.F5Text = f5Text;
    v.Text2 = text2;
    v.Wert2 = wert2;
    v.Sichtbar = sichtbar;
    v.FeldNr = feldNr;
    P_SetzeFeld(form, 'S', zeile, v);
}

// Has no bound data: the line shows the given text, and the page number with its arguments is only
// stored in the field for later use.
void P_FunktionsZeile(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                      const std::string& bezeichnung, TGanzzahlen werte, const TRueckruf& beiAenderung,
                      const TRueckruf& listenRueckruf, std::uint8_t seite, std::int32_t seitenArg1,
                      std::int32_t seitenArg2, std::int32_t seitenArg3, const TWertRef& seitenDaten,
                      const std::string& text, bool sichtbar, std::int32_t feldNr) {
    TFeldVorgaben v;
    v.Spalte = spalte;
    v.PosCode = posCode;
    v.Bezeichnung = bezeichnung;
    v.Werte = werte;
    v.BeiAenderung = beiAenderung;
    v.ListenRueckruf = listenRueckruf;
    v.Seite = seite;
    v.SeitenArg1 = seitenArg1;
    v.SeitenArg2 = seitenArg2;
    v.SeitenArg3 = seitenArg3;
    v.SeitenDaten = seitenDaten;
    v.FeldText = text;
    v.Sichtbar = sichtbar;
    v.FeldNr = feldNr;
    P_SetzeFeld(form, 'F', zeile, v);
}

void P_FunktionsZeileMitButton(TzqForm* form, std::int32_t& zeile, std::int32_t spalte,
                               const std::string& posCode, const std::string& bezeichnung, TGanzzahlen werte,
                               const TRueckruf& beiAenderung, const TRueckruf& listenRueckruf,
                               const TRueckruf& f5Aktion, const std::string& f5Text, const std::string& text2,
                               std::uint8_t seite, const TWertRef& seitenDaten, const std::string& text,
                               bool sichtbar, std::int32_t feldNr, bool geschlossenNachRueckruf) {
    TFeldVorgaben v;
    v.Spalte = spalte;
    v.PosCode = posCode;
    v.Bezeichnung = bezeichnung;
    v.Werte = werte;
    v.BeiAenderung = beiAenderung;
    v.ListenRueckruf = listenRueckruf;
    v.F5Aktion = f5Aktion;
    v.F5Text = f5Text;
    v.Text2 = text2;
    v.Seite = seite;
    v.SeitenDaten = seitenDaten;
    // P_SetzeFeld does not strip markup from FeldText, so it has to happen here. P_FunktionsZeile
    // passes its text on unstripped.
    v.FeldText = OhneMarkup(f_TextEinzahl(text));
    v.Sichtbar = sichtbar;
    v.FeldNr = feldNr;
    v.GeschlossenNachRueckruf = geschlossenNachRueckruf;
    P_SetzeFeld(form, 'F', zeile, v);
}

void P_ElementFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                   const std::string& bezeichnung, TE2BVar* daten, TGanzzahlen werte,
                   const TRueckruf& beiAenderung, const TRueckruf& listenRueckruf, std::uint8_t seite,
                   bool sichtbar, std::int32_t feldNr, const std::string& text) {
    TFeldVorgaben v;
    v.Spalte = spalte;
    v.PosCode = posCode;
    v.Bezeichnung = bezeichnung;
    v.Daten = daten;
    v.Werte = werte;
    v.BeiAenderung = beiAenderung;
    v.ListenRueckruf = listenRueckruf;
    v.Seite = seite;
    v.Sichtbar = sichtbar;
    v.FeldNr = feldNr;
    // For this kind the text ends up in EText; the field's own text comes from the bound element.
    v.FeldText = text;
    P_SetzeFeld(form, 'E', zeile, v);
}

void P_NotizFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, std::int32_t hoehe,
                 const std::string& posCode, const std::string& bezeichnung, TNotiz* daten, TGanzzahlen werte,
                 const TRueckruf& beiAenderung, const TRueckruf& listenRueckruf, bool sichtbar,
                 std::uint8_t option1, std::uint8_t option2, std::int32_t feldNr) {
    TFeldVorgaben v;
    v.Spalte = spalte;
    v.Hoehe = hoehe;
    v.PosCode = posCode;
    v.Bezeichnung = bezeichnung;
    v.Daten = daten;
    v.Werte = werte;
    v.BeiAenderung = beiAenderung;
    v.ListenRueckruf = listenRueckruf;
    v.Sichtbar = sichtbar;
    v.Option1 = option1;
    v.Option2 = option2;
    v.FeldNr = feldNr;
    P_SetzeFeld(form, 'M', zeile, v);
}

// The picture name is part of the change test and is set in upper case, so "Aw_Alter1" is looked
// up as "AW_ALTER1".
void P_ButtonFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, std::int32_t hoehe,
                  const std::string& posCode, const std::string& bezeichnung, TGanzzahlen werte,
                  const TRueckruf& beiAusloesen, std::uint8_t seite, const std::string& bild,
                  const std::string& text, bool sichtbar, std::int32_t feldNr) {
    TFeldVorgaben v;
    v.Spalte = spalte;
    v.Hoehe = hoehe;
    v.PosCode = posCode;
    v.Bezeichnung = bezeichnung;
    v.Werte = werte;
    v.BeiAusloesen = beiAusloesen;
    v.Seite = seite;
    v.Bild = bild;
    v.FeldText = text;
    v.Sichtbar = sichtbar;
    v.FeldNr = feldNr;
    P_SetzeFeld(form, 'B', zeile, v);
}

// Uses up a row and a pool entry without showing a label. The code "0" makes all three widths 0,
// except that a field at the left edge gets the full inner width.
void P_LeerTextFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, bool sichtbar) {
    static constexpr std::int32_t hilfe[] = {-1};
    static constexpr std::int32_t keineListe[] = {0};
    TFeldVorgaben v;
    v.Spalte = spalte;
    v.PosCode = "0";
    v.Daten = &LeerText;
    v.Werte = TGanzzahlen(std::span<const std::int32_t>(hilfe));
    v.Listen = TGanzzahlen(std::span<const std::int32_t>(keineListe));
    v.Sichtbar = sichtbar;
    P_SetzeFeld(form, 'S', zeile, v);
}

void P_AlternativFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& bezeichnung,
                      TAuswahl* daten, std::int32_t wert1, std::int32_t wert2, TGanzzahlen werte,
                      const TRueckruf& beiAenderung, const std::string& alternativen, bool sichtbar) {
    const std::size_t tilde = alternativen.find('~');
    // Any number other than wert1, and missing data as well, shows the second alternative.
    const bool erste = daten && daten->Nr == wert1;
    const std::string teil =
        erste ? alternativen.substr(0, tilde)
              : (tilde == std::string::npos ? std::string() : alternativen.substr(tilde + 1));
    const std::int32_t start = zeile;
    // The button sits 3 pixels above the text line. From row 100 it is placed at 97, and
    // P_SetzeFeld adds 19 + 8, so the caller continues at 124.
    zeile -= 3;
    TFeldVorgaben v;
    v.Spalte = spalte;
    v.Hoehe = 19;
    v.PosCode = "0.P19";
    v.Bezeichnung = bezeichnung;
    v.Daten = daten;
    // These are not limits here: they carry the two values to P_AlternativeWechseln, which gets no
    // arguments and reads them back from the field.
    v.EmpfMin = v.Min = wert1;
    v.EmpfMax = v.Max = wert2;
    v.Werte = werte;
    v.BeiAenderung = beiAenderung;
    v.BeiAusloesen = P_AlternativeWechseln;
    v.Bild = erste ? "Aw_Alter1" : "Aw_Alter2";
    v.Sichtbar = sichtbar;
    P_SetzeFeld(form, 'B', zeile, v);
    if (sichtbar) {
        // A copy of the starting row, so that placing the text cannot move the caller's zeile a
        // second time.
        std::int32_t textZeile = start;
        P_Text(form, textZeile, spalte + 2, teil, true, 0);
    }
}

// Click handler of the alternatives button. It finds its field through f_AktuellesFeld and does
// nothing if there is none or if it is not bound to a TAuswahl.
void P_AlternativeWechseln() {
    TMV* feld = f_AktuellesFeld();
    if (!feld) return;
    TAuswahl* r = feld->Daten.Als<TAuswahl>();
    if (!r) return;
    const auto wert1 = static_cast<std::int32_t>(rtl::Round(feld->EmpfMin));
    const auto wert2 = static_cast<std::int32_t>(rtl::Round(feld->EmpfMax));
    // With the values 5 and 8, a 5 becomes 8 and an 8 becomes 5; a number that is neither, such as
    // 0, becomes 5. The record is written before P_FeldGeaendert reports the change, so whatever
    // that call starts finds the new number.
    r->Nr = r->Nr == wert1 ? wert2 : wert1;
    P_FeldGeaendert(*feld, true);
    FormDienste().Ton(2);
}

} // namespace ofenix
