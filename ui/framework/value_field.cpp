/*
 * Gives each data page field its behaviour: a multi-edit engine bound to one value record, with a
 * caption label and a unit label that live on the window. The engine calls the hooks for keys,
 * mouse, list and activation; they commit the current field, run the field's callback or open its
 * page, and keep the window's hot and active field up to date. Free functions bind records, set
 * and wrap captions, and find a field by control or record. The last function enters lambdas in
 * two service tables, through which the window and the page display act on fields. A commit works
 * on the current field, so it has to come before the focus moves on.
 */
#include "ui/framework/value_field.h"

#include "common/messages.h"
#include "common/terminology.h"
#include "common/text_cleaning.h"
#include "common/text_preparation.h"
#include "common/text_table.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/canvas.h"
#include "platform/vcl/forms.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/design.h"
#include "ui/framework/field_controls.h"
#include "ui/framework/form_services.h"
#include "ui/framework/page_display.h"
#include "ui/framework/progress.h"
#include "ui/framework/selection_fields.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/value_services.h"

#include <algorithm>

namespace ofenix {

namespace {

// Labels of a field sit on its window, hidden until the page display shows them.
void LabelVorbereiten(vcl::TLabel* l, vcl::TComponent* owner, vcl::TAlignment ausrichtung, bool autoGroesse,
                      vcl::TColor farbe) {
    if (auto* w = dynamic_cast<vcl::TWinControl*>(owner)) l->SetParent(w);
    l->SetAlignment(ausrichtung);
    l->SetAutoSize(autoGroesse);
    l->SetTransparent(true);
    P_StandardSchrift(l->Font(), -1);
    l->Font().SetColor(farbe);
    l->SetVisible(false);
}

} // namespace

// Only the very start counts: "[@f+]Wand" matches, while the same mark after a leading blank does
// not.
bool f_BeginntFett(const std::string& text) {
    return text.size() >= 5 && rtl::UpperCase(text.substr(0, 5)) == "[@F+]";
}

// ---- labels ---------------------------------------------------------------------------

TMVName::TMVName(vcl::TComponent* owner, TMV* feld) : vcl::TLabel(owner), Feld(feld) {
    LabelVorbereiten(this, owner, vcl::taRightJustify, true, FarbeFeldName);
}

void TMVName::Click() {
    vcl::TLabel::Click();
    if (Feld) P_FeldBetreten(*Feld);
}

void TMVName::DblClick() {
    vcl::TLabel::DblClick();
    WertDienste().FeldHilfeZeigen(1, 1);
}

TMVEinh::TMVEinh(vcl::TComponent* owner, TMV* feld) : vcl::TLabel(owner), Feld(feld) {
    LabelVorbereiten(this, owner, vcl::taLeftJustify, false, FarbeFeldEinheit);
    // EinheitSetzen builds the same hint again, so a change to the text has to be made in both
    // places.
    SetHint(f_TextMehrzahl(Tst[1266]) + "\r\n" + f_TextMehrzahl(Tst[2075]));
}

void TMVEinh::Click() {
    vcl::TLabel::Click();
    if (Feld) P_FeldBetreten(*Feld);
}

void TMVEinh::DblClick() {
    vcl::TLabel::DblClick();
    WertDienste().EinheitWechseln();
}

// ---- the field ------------------------------------------------------------------------

TMV::TMV(vcl::TForm* owner) : TzqMultiEdit(owner) {
    ElterSetzen(owner);
    P_StandardSchrift(SchriftWert, -1);
    SchriftWert.SetColor(FarbeFeldText);
    P_StandardSchrift(SchriftText, -1);
    SchriftText.SetColor(FarbeFeldText2);
    // A design colour of clNone means that the field takes on the colour of its window; without an
    // owner clNone itself stays.
    FarbeNormal = FarbeFeldNormal == vcl::clNone && owner ? owner->Color() : FarbeFeldNormal;
    FarbeHeiss = FarbeFeldHeiss;
    FarbeEdit = FarbeFeld;
    FarbeFokus = vcl::clWhite;
    FarbeGesperrt = FarbeFeldGesperrt;
    StilGesperrt = {};
    // Each mark state starts from a copy of SchriftWert, so that font has to be complete before
    // this loop. Colour and style come after Assign, which would overwrite them.
    for (int i = -4; i <= 4; ++i) {
        // Mark state 0 has no colours of its own; the engine draws it as state 1.
        const TListenMarkeFarbe& m = ListenMarkeFarben[i == 0 ? 1 : i];
        FarbeSetzen(i, m.Hintergrund);
        vcl::TFont& f = Schrift(i);
        f.Assign(SchriftWert);
        f.SetColor(m.Schrift);
        f.SetStyle(m.Kursiv ? vcl::TFontStyles{vcl::fsItalic} : vcl::TFontStyles{});
    }
    Bitmaps = BitmapListe;
    // Both labels get the window as owner and this field as target of their clicks. The other
    // methods use the two pointers without a null test, so they have to be set here.
    Name = new TMVName(owner, this);
    Einh = new TMVEinh(owner, this);
}

TzqForm* TMV::Fenster() const {
    return dynamic_cast<TzqForm*>(Owner());
}

void TMV::NameSetzen(int links, int oben, int breite) {
    Name->SetBounds(links, oben, breite, Name->Height());
}

void TMV::EinheitSetzen(int links, int oben, int breite, const std::string& text) {
    Einh->SetBounds(links, oben, breite, Einh->Height());
    Einh->SetCaption(text);
    // Page windows keep their labels across a language change: the hint follows the language.
    Einh->SetHint(f_TextMehrzahl(Tst[1266]) + "\r\n" + f_TextMehrzahl(Tst[2075]));
}

bool TMV::NameZeigen() const {
    return Name->Visible();
}

void TMV::NameZeigenSetzen(bool zeigen) {
    Name->SetVisible(zeigen);
}

bool TMV::EinheitZeigen() const {
    return Einh->Visible();
}

void TMV::EinheitZeigenSetzen(bool zeigen) {
    Einh->SetVisible(zeigen);
}

void TMV::HinweiseZeigen(bool zeigen) {
    Name->SetShowHint(zeigen);
    Einh->SetShowHint(zeigen);
}

void TMV::EingabeFehlerMelden() {
    P_EingabeFehlerMelden(Zustand);
}

// The number field that typing on a row opened, and the text typed into it since.
static TMV* TippZiel = nullptr;
// Compared with the edit's present text before a further key is added: if anything else has
// changed the entry meanwhile, the texts differ and the key no longer continues the number.
static std::string TippText;

// Judges one character alone, not its place in the number: both decimal signs pass, and so does a
// minus in the middle.
static bool f_IstZahlZeichen(char c) {
    return (c >= '0' && c <= '9') || c == ',' || c == '.' || c == '-';
}

void TMV::TasteGedrueckt(char& key) {
    // Control keys and the blank stay with the caller, and the remembered entry stays as it is.
    // Without the cast a character above 127 could be negative where char is signed, and would be
    // turned away here too.
    if (static_cast<unsigned char>(key) <= 32) return;
    // Keys a quick typist sent before the opened window took the focus still arrive at the
    // row (or, on the same window, at the reused field's text): they go on with the number
    // the first key began instead of opening the window anew over it.
    if (TMV* ziel = f_AktuellesFeld(); ziel && ziel == TippZiel && f_IstZahlZeichen(key) &&
                                       ziel->Feldart() == 'R' && ziel->Fokussiert() && ziel->Edit() &&
                                       ziel->Edit()->Text() == TippText && !f_FeldGesperrt(*ziel)) {
        // The text is read back after the insertion so that the next key finds it equal again:
        // after "1" a quick "2" gives "12", and "12" is what the third key is compared with.
        // TippZiel itself is only compared; access goes through the field that is current now.
        ziel->Edit()->SetSelText(std::string(1, key));
        TippText = ziel->Edit()->Text();
        key = 0;
        return;
    }
    // Any key that does not continue the number ends the run, so a later digit cannot be added to
    // an old entry.
    TippZiel = nullptr;
    // A value edited in its own window: typing opens that window, as F2 does, instead of
    // swallowing the digits without a word.
    if (Feldart() != 'F') return;
    // Kept before the key is cleared, because the character is needed again once the window is
    // open.
    const char getippt = key;
    key = 0;
    if (f_FeldGesperrt(*this)) {
        P_EingabeFehlerMelden(Zustand);
        return;
    }
    // The commit comes first because Ausloesen may show another page and so change which field is
    // current.
    P_FeldUebernehmen(true);
    Ausloesen();
    // The typed digit belongs to the number the window opened on, as if typed there.
    TMV* ziel = f_AktuellesFeld();
    // Other characters, such as a letter, still open the window but are not passed on to it.
    const bool zahlZeichen = f_IstZahlZeichen(getippt);
    // The field is looked at anew: a page shown on the same window reuses its fields.
    if (!zahlZeichen || !ziel || ziel->Feldart() == 'F') return;
    // The return stands outside the inner test, so the message below is left to targets of other
    // kinds.
    if (ziel->Feldart() == 'R') {
        if (ziel->Edit() && !f_FeldGesperrt(*ziel)) {
            ziel->Edit()->SetSelText(std::string(1, getippt));
            TippZiel = ziel;
            TippText = ziel->Edit()->Text();
        }
        return;
    }
    // A window that opens on a choice: which of its numbers the digits meant depends on that
    // choice (a shape has a diameter or a width), so they are put nowhere, but not silently.
    P_MeldungNrVorbereiten(MeldungWarnung, f_TextMitBegriffen(Tst[621]), 21004);
}

// ---- hooks ----------------------------------------------------------------------------

void TMV::Betreten() {
    P_FeldBetreten(*this);
}

// A callback takes precedence over the page number. With no callback and Seite 0 nothing happens.
void TMV::Ausloesen() {
    if (!f_IstLeererRueckruf(BeiAusloesen)) {
        BeiAusloesen();
    } else if (Seite != 0) {
        P_ZeigeSeite(Seite, false, true, f_DatenZeiger(SeitenDaten), 0, SeitenArg1, SeitenArg2, SeitenArg3);
    }
}

void TMV::AuswahlMarkiert(TzqMultiEditItem* eintrag) {
    TzqMultiEdit::AuswahlMarkiert(eintrag);
    // Only an entry that is really in this field's list is copied to AuswRec; for a null or
    // foreign entry the record keeps its content.
    if (eintrag && Eintraege().IndexOf(eintrag) >= 0) P_EintragInAuswRec(*eintrag, AuswRec);
    // Kind 'L' reacts as soon as an entry is marked, but only while it is the current field. The
    // focus is fetched back after the callback, and only for a visible window, since a hidden one
    // cannot take it.
    if (Feldart() == 'L' && f_AktuellesFeld() == this) {
        if (!f_IstLeererRueckruf(BeiAusloesen)) BeiAusloesen();
        if (TzqForm* f = Fenster(); f && f->Visible()) {
            try {
                FokusSetzen();
            } catch (const vcl::Exception&) {
                // The window may not take the focus just now.
            }
        }
    }
    if (WertDienste().HilfeSichtbar()) WertDienste().FeldHilfeZeigen(0, 0);
}

void TMV::TasteRunter(std::uint16_t& taste, vcl::TShiftState shift) {
    // The window sees the key first. If it handles it, the key is cleared and the engine never
    // gets it.
    if (FormDienste().FormTaste(this, taste, shift))
        taste = 0;
    else
        TzqMultiEdit::TasteRunter(taste, shift);
}

void TMV::ListeFuellen() {
    // Kind 'L' is refilled only when ListeFuellenMerker asks for it, and the request is used up by
    // one filling; the other kinds are refilled on each call.
    if (Feldart() != 'L' || ListeFuellenMerker) WertDienste().AuswahlAktualisieren(*this, true);
    ListeFuellenMerker = false;
}

void TMV::MausDarueber() {
    TzqForm* f = Fenster();
    if (!f) return;
    // The window remembers one hot field, so the previous one is switched off before this one
    // takes its place. The active field is switched off even when it is this one.
    if (f->HeissFeld && f->HeissFeld != this) f->HeissFeld->HeissAus();
    if (f->AktivFeld) f->AktivFeld->AktivAus();
    f->HeissFeld = this;
}

void TMV::Aktiviert() {
    TzqForm* f = Fenster();
    if (!f) return;
    // Mirror of MausDarueber: here the hot field is switched off without a comparison, and the
    // previous active field only if it is another one.
    if (f->AktivFeld && f->AktivFeld != this) f->AktivFeld->AktivAus();
    if (f->HeissFeld) f->HeissFeld->HeissAus();
    f->AktivFeld = this;
}

bool TMV::DarfAufklappen() {
    return DarfAufklappenMerker;
}

// ---- operations -----------------------------------------------------------------------

void P_FeldBezeichnungSetzen(TMV& feld, const std::string& bezeichnung) {
    // The mark is looked for in the raw text, before the markup is removed below. Both branches
    // set colour and style, because a reused field would otherwise keep the bold look of its last
    // caption.
    if (f_BeginntFett(bezeichnung)) {
        feld.Name->Font().SetColor(FarbeSeitenTextFett);
        feld.Name->Font().SetStyle({vcl::fsBold});
    } else {
        feld.Name->Font().SetColor(FarbeFeldName);
        feld.Name->Font().SetStyle({});
    }
    std::string text = bezeichnung;
    P_TextAufbereiten(text, 1);
    P_MarkupEntfernen(text);
    feld.Name->SetCaption(text);
}

// Room left of the window edge does not count: with `links` -20 and `rechts` 180 the width is 180
// - 0 - 4 = 176 pixels. A caption that already has a line break is left alone, so a second call
// changes nothing and returns false.
bool P_FeldBezeichnungUmbrechen(TMV& feld, int links, int rechts) {
    vcl::TLabel* name = feld.Name;
    const std::string text = name->Caption();
    auto* form = dynamic_cast<vcl::TForm*>(feld.Owner());
    if (!form || text.empty() || text.find('\n') != std::string::npos) return false;
    // What of the caption's room lies inside the window; a caption wider than that is cut
    // at its left, so it goes on a second line, broken where the longer line is shortest.
    const int breite = rechts - std::max(links, 0) - 4;
    vcl::TCanvas& c = form->Canvas();
    // The form's canvas is borrowed for measuring, so its font is saved here and put back before
    // either of the returns below.
    vcl::TFont alt;
    alt.Assign(c.Font());
    c.Font().Assign(name->Font());
    std::string beste;
    int besteBreite = 0;
    if (c.TextWidth(text) > breite) {
        // Tries every blank as the break. If the longer line measures 120 pixels at the first
        // blank and 90 at the second, the second wins; on a tie the earlier one stays. Breaks
        // whose longer line exceeds the room are passed over.
        for (std::size_t p = text.find(' '); p != std::string::npos; p = text.find(' ', p + 1)) {
            const std::string erste = text.substr(0, p), zweite = text.substr(p + 1);
            const int laengste = std::max(c.TextWidth(erste), c.TextWidth(zweite));
            if (laengste <= breite && (beste.empty() || laengste < besteBreite)) {
                beste = erste + "\n" + zweite;
                besteBreite = laengste;
            }
        }
    }
    c.Font().Assign(alt);
    // Empty when the caption fits on one line, and also when no break makes both lines fit; the
    // caption then stays as it was.
    if (beste.empty()) return false;
    name->SetCaption(beste);
    name->SetHeight(std::max(name->Height(), 54));
    return true;
}

std::string P_FeldText(const TMV& feld) {
    return feld.Name->Caption();
}

void P_FeldDatenBinden(TMV& feld, const TWertRef& daten) {
    feld.Daten = daten;
    TGelesenerWert w;
    // The kind decides how the record is read, so the field needs its kind before it is bound.
    P_WertLesen(daten, feld.Feldart(), w);
    feld.WertSetzen(w.Zahl);
    feld.TextSetzen(w.Text);
    feld.Einheitsgruppe = w.Gruppe;
    feld.EinheitVariante = static_cast<std::uint8_t>(w.Einheit);
    feld.Einh->SetCaption(w.Zeichen);
    feld.Zustand = w.Zustand;
}

void P_EinheitVarianteSetzen(TMV& feld, std::uint8_t einheit) {
    // A bound record that is not a number is left alone; Daten2 is still written and the page
    // rebuilt. The field's own EinheitVariante is not set here, but by P_FeldDatenBinden from the
    // record.
    if (TRealWert* r = feld.Daten.Als<TRealWert>()) r->Einheit = einheit;
    if (feld.Daten2) feld.Daten2->Einheit = einheit;
    P_SeiteAktualisieren(false, nullptr);
}

bool f_EinheitWechselbar(const TMV& feld) {
    // Lists the groups that cannot be switched, so a new group counts as switchable until it is
    // added here. Group 0 is also what a field has before it is bound.
    switch (feld.Einheitsgruppe) {
    case 0:
    case 3:
    case 4:
    case 5:
    case 6:
    case 13:
    case 15:
    case 16:
    case 17:
    case 22:
    case 24:
    case 25:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
    case 37:
    case 38:
        return false;
    default:
        return true;
    }
}

bool f_FeldGesperrt(const TMV& feld) {
    // The running process is asked on each call, so that lock ends with the process and no field
    // has to be reset.
    return feld.Gesperrt || f_ProzessLaeuft();
}

void P_FeldBetreten(TMV& feld) {
    // Committing after the focus change would take the entered field instead of the one being
    // left.
    P_FeldUebernehmen(true);
    P_FeldFokussieren(dynamic_cast<TzqForm*>(feld.Owner()), &feld);
}

TMV* f_FeldVonKomponente(vcl::TComponent* komponente) {
    // The search starts at the component itself and ends at the first form, so the owners of a
    // window are never searched.
    for (vcl::TComponent* c = komponente; c; c = c->Owner()) {
        if (auto* feld = dynamic_cast<TMV*>(c)) return feld;
        if (dynamic_cast<vcl::TForm*>(c)) return nullptr;
    }
    return nullptr;
}

TMV* f_FeldZuDaten(const TWertRef& daten) {
    // Two empty references compare equal, so without the first test an empty one would find the
    // first unbound field.
    if (!daten || !AktDatenForm) return nullptr;
    for (int i = 1; i <= AktDatenForm->Felder.Benutzt; ++i)
        if (TMV* f = AktDatenForm->Felder[i]; f && f->Daten == daten) return f;
    return nullptr;
}

// Each entry that takes a field accepts nullptr: actions then do nothing, and queries answer
// false, 0, a blank or an empty text.
void P_WertFelderInstallieren() {
    TFormDienste& d = FormDienste();
    // The form becomes the owner of the field and of its labels, and so frees them with itself.
    d.FeldErzeugen = [](TzqForm& form) -> TMV* { return new TMV(&form); };
    d.FeldListeOffen = [](TMV* f) { return f && f->Offen(); };
    d.FeldListeSchliessen = [](TMV* f) {
        if (f) f->Aufklappen(false);
    };
    d.FeldWarOffenLoeschen = [](TMV* f) {
        if (f) f->WarOffenSetzen(false);
    };
    d.FeldDarfAufklappen = [](TMV* f, bool darf) {
        if (f) f->DarfAufklappenMerker = darf;
    };
    d.FeldMausBewegung = [](TMV* f, vcl::TShiftState shift, int x, int y) {
        if (f) f->MausBewegung(shift, x, y);
    };
    d.FeldHeissAus = [](TMV* f) {
        if (f) f->HeissAus();
    };
    d.FeldMausKlick = [](TMV* f, vcl::TMouseButton knopf, vcl::TShiftState shift, int x, int y) {
        return f && f->MausKlick(knopf, shift, x, y);
    };
    d.FeldFokusNehmen = [](TMV* f) {
        if (!f) return;
        try {
            f->FokusSetzen();
        } catch (const vcl::Exception&) {
            // Focus failures are ignored.
        }
    };
    d.FeldUebernehmen = [](bool neuAufbau) { P_FeldUebernehmen(neuAufbau); };
    // Hides the field and both labels but leaves the wanted states FeldSichtbar, NameSichtbar and
    // EinheitSichtbar alone, so FeldZeigen can bring back the same picture.
    d.FeldAusblenden = [](TMV* f) {
        if (!f) return;
        f->Anzeigen(false);
        f->NameZeigenSetzen(false);
        f->EinheitZeigenSetzen(false);
    };

    TSeitenDienste& s = SeitenDienste();
    s.FeldDaten = [](TMV* f) -> void* { return f ? f_DatenZeiger(f->Daten) : nullptr; };
    s.FeldSeitenDaten = [](TMV* f) -> void* { return f ? f_DatenZeiger(f->SeitenDaten) : nullptr; };
    s.FeldNr = [](TMV* f) { return f ? f->FeldNr : 0; };
    s.FeldText = [](TMV* f) { return f ? f->Text() : std::string(); };
    // The state the page wants; FeldGezeigt below tells what the engine shows at the moment.
    s.FeldSichtbar = [](TMV* f) { return f && f->FeldSichtbar; };
    s.FeldGezeigt = [](TMV* f) { return f && f->Sichtbar(); };
    s.FeldZeile = [](TMV* f) { return f ? f->Zeile : 0; };
    s.FeldArt = [](TMV* f) { return f ? f->Feldart() : ' '; };
    s.FeldZeigen = [](TMV* f) {
        if (!f) return;
        f->NameZeigenSetzen(f->NameSichtbar);
        // Anzeigen is called only when the shown and the wanted state differ, so a field that is
        // already right is not shown or hidden again.
        if (f->Sichtbar() != f->FeldSichtbar) f->Anzeigen(f->FeldSichtbar);
        f->EinheitZeigenSetzen(f->EinheitSichtbar);
    };
    s.FeldFokusZustand = [](TMV* f, bool an) {
        if (f) f->FokusZustand(an);
    };
    s.FeldGrenzenZeigen = [](TMV* f) { P_FeldGrenzenZeigen(f); };
    // Reads the global at the time of the call, so the text is that of the field read last.
    s.NeuerWertText = [] { return NeuerWert.Text; };
}

} // namespace ofenix
