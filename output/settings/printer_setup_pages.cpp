// The printer set-up pages 149 to 155: the page layout of the printer slot chosen on the
// printout page.
#include "output/settings/print_settings_pages.h"

#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "model/file_access.h"
#include "model/file_dialogs.h"
#include "model/project_files.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "model/value_texts.h"
#include "output/engine/output_job.h"
#include "platform/rtl/files.h"
#include "platform/vcl/bitmap.h"
#include "ui/data/selection_lists.h"
#include "common/text_cleaning.h"
#include "ui/framework/base_form.h"
#include "ui/framework/editor_form.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/value_field.h"
#include "ui/framework/window_placement.h"

#include <limits>

namespace ofenix {

namespace {

constexpr std::int32_t GroessteZahl = std::numeric_limits<std::int32_t>::max();
// The same values as on the printout page: 2 is on and 1 is off. Both sets of pages edit the same
// records, so the numbers must agree.
constexpr std::int32_t Ja = 2;
constexpr std::int32_t Nein = 1;
constexpr std::int32_t NichtEditierbar = 129;

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

std::string KleinEinzahl(int eintrag) {
    return f_ErsterKlein(Einzahl(eintrag));
}

// Locks or frees a field through its status alone; the value stays and is shown again as it was.
void Freigeben(std::int32_t& status, bool frei) {
    status = frei ? 0 : NichtEditierbar;
}

int Slot() {
    return f_DruckerSlot();
}

// Looks up the slot at each call and returns the record in the user configuration itself, so
// changes take effect there. A reference kept from before a change of slot still points to the old
// slot's record.
TDrucker& D() {
    return UserCfg.Drucker[Slot()];
}

void Aktion(int nr) {
    ShellServices().AktionAktivieren(nr);
}

// An empty path and a path whose file has gone look the same to the user. Otherwise the name is
// shown without folder and extension.
std::string DateiText(const std::string& pfad) {
    if (pfad.empty() || !f_DateiVorhanden(pfad)) return Einzahl(1059);
    return f_DateinameOhneEndung(pfad);
}

// The page begins like every settings page: editing it leaves the project unchanged.
std::int32_t Anfang(TzqForm* form, std::int32_t& spalte, std::int32_t hoehe, std::int32_t breite = -1) {
    // Column and row come back to the caller, who places the first field there. Pages that pass no
    // width hand on -1.
    SeiteBereit = false;
    P_SeitenRahmen(form, -1, -1, breite, hoehe, spalte, true);
    return f_ZeilenHoehe();
}

// A number field with its advisory and hard ranges and a proposals list.
void Zahl(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
          const std::string& bezeichnung, TRealWert* wert, int hilfe, int vorschlaege, double empfMin,
          double empfMax, double min, double max, const TRueckruf& beiAenderung = {}) {
    // The narrower advisory range comes before the hard one. For the left margin, 0 to 0.05 is
    // advised, while 0 to 1 is the hard range.
    P_ZahlFeld(form, zeile, spalte, posCode, bezeichnung, wert, empfMin, empfMax, min, max, {hilfe}, {vorschlaege},
               beiAenderung, {}, {}, "", "", 0, "", true, {}, 0, false);
}

void Auswahl(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& bezeichnung,
             TAuswahl* wert, int hilfe, int liste, const TRueckruf& listenRueckruf = {}) {
    P_AuswahlFeld(form, zeile, spalte, "N.X1", bezeichnung, wert, 1, GroessteZahl, {hilfe}, {liste}, {},
                  listenRueckruf, {}, "", "", 0, "", true, {}, 0, false);
}

void Check(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
           const std::string& bezeichnung, TCheckWert* wert, int hilfe, const std::string& checkText) {
    // The text stands on both sides of the "~", so the check reads the same whether it is on or
    // off.
    P_CheckFeld(form, zeile, spalte, posCode, bezeichnung, wert, {hilfe}, {}, {}, {}, "", "", 0,
                checkText + "~" + checkText, true, 0);
}

} // namespace

std::string f_LogoDateiText() {
    return DateiText(D().LogoPfad.Text);
}

std::string f_BriefkopfDateiText() {
    return DateiText(D().FirKoPfad.Text);
}

void P_LogoDateiWaehlen() {
    // Emptied before the action, so that an old file name is not taken over when nothing is
    // chosen.
    GewaehlteDatei.clear();
    Aktion(71);
    if (GewaehlteDatei.empty()) return;
    // The path goes to the record of the current printer slot, so each slot can have a logo of its
    // own.
    D().LogoPfad.Text = GewaehlteDatei;
    P_SeiteAktualisieren(false, nullptr);
}

void P_BriefkopfDateiWaehlen() {
    // Works like the choice of the logo: an empty name after the action means no choice, and the
    // old path stays.
    GewaehlteDatei.clear();
    Aktion(70);
    if (GewaehlteDatei.empty()) return;
    D().FirKoPfad.Text = GewaehlteDatei;
    P_SeiteAktualisieren(false, nullptr);
}

void P_LogoDateiLoeschen() {
    // Forgets the path for this slot; the picture file itself is not deleted.
    D().LogoPfad.Text.clear();
    P_SeiteAktualisieren(false, nullptr);
}

void P_BriefkopfDateiLoeschen() {
    // As with the logo, the file itself remains and can be chosen again.
    D().FirKoPfad.Text.clear();
    P_SeiteAktualisieren(false, nullptr);
}

// Opens the letterhead editor and loads the slot's file into it. If there is no file or loading
// fails, text already in the editor is kept, and action 68 runs only when the editor is missing or
// blank.
void P_BriefkopfBearbeiten() {
    Aktion(121);
    const std::string& pfad = D().FirKoPfad.Text;
    if (f_DateiVorhanden(pfad) && f_DateiLaden(pfad, static_cast<char>(68), true)) return;
    TVCLForm* fenster = f_VCLForm();
    TEditor* editor = fenster ? fenster->Editoren[EditorBriefkopf] : nullptr;
    if (!editor || !f_TextNichtLeer(editor->Text())) Aktion(68);
}

// Remembers that the width leads. The next build of page 152 then derives the height from it.
void P_LogoBreiteGeaendert() {
    LogoLetzteDimension = 1;
}

// The counterpart for the height: the next build recalculates the width and leaves the typed
// height alone.
void P_LogoHoeheGeaendert() {
    LogoLetzteDimension = 2;
}

// ---- page 149 ---------------------------------------------------------------------------

void P_SeiteDruckerEinrichten(TzqForm* form) {
    std::int32_t spalte = 18;
    std::int32_t zeile = Anfang(form, spalte, 19, 46);
    // Second column for the checks that reserve space, beside the check they belong to.
    const std::int32_t zweite = spalte + 8;
    const int slot = Slot();
    TDrucker& d = D();
    const bool e90 = f_IstKundenversion90();

    // The same setting as on page 146, so choosing another slot here changes the output target
    // there too.
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[633], &UserCfg.xAktDrucker, 1, GroessteZahl, {9012}, {9012},
                  {}, {}, {}, "", "", 0, "", true, {}, 0, false);
    Freigeben(d.Typ.Status, slot > 0);
    Auswahl(form, zeile, spalte, Tst[565], &d.Typ, 9100, 1, P_DruckerListeFuellen);

    // Logo, letterhead and address window exist only for the slots above 0.
    if (slot > 0) {
        P_Trennlinie(form, zeile, 1, true);
        // If the letterhead is not printed but space for the address is kept, space for the
        // letterhead is kept too. This runs before the fields are placed, so the check already
        // shows the result, and switching it off by itself does not last beyond the next build.
        if (d.DruFirKo.Wert == Nein && d.DruSpaceAdr.Wert == Ja) d.DruSpaceFirKo.Wert = Ja;

        Check(form, zeile, spalte, "N.X1", Tst[760], &d.DruLogo, 9172, Tst[560]);
        if (!e90)
            P_FunktionsZeile(form, zeile, spalte, "0.X1", Tst[760], {9170}, {}, {}, 152, -1, -1, -1, {},
                             f_LogoDateiText(), true, 0);
        P_HalbeZeile(zeile);

        // The row is kept because the second check goes beside the first, after zeile has moved
        // on.
        std::int32_t reihe = zeile;
        Check(form, zeile, spalte, "N.4", Tst[751], &d.DruFirKo, 9030, Tst[560]);
        // Reserving space makes sense only for something that is not printed, so this check is
        // open only while the letterhead is off. The address follows the same rule below.
        Freigeben(d.DruSpaceFirKo.Status, d.DruFirKo.Wert == Nein);
        Check(form, reihe, zweite, "0.X", Tst[1587], &d.DruSpaceFirKo, 9031, Tst[1587]);
        if (!e90)
            P_FunktionsZeile(form, zeile, spalte, "0.X1", Tst[751], {9171}, {}, {}, 153, -1, -1, -1, {},
                             f_BriefkopfDateiText(), true, 0);
        P_HalbeZeile(zeile);

        reihe = zeile;
        Check(form, zeile, spalte, "N.4", Tst[136], &d.DruAdr, 9032, Tst[560]);
        Freigeben(d.DruSpaceAdr.Status, d.DruAdr.Wert == Nein);
        Check(form, reihe, zweite, "0.X", Tst[1587], &d.DruSpaceAdr, 9033, Tst[1587]);
        // Unlike the logo and letterhead lines, this one is offered in edition 90 as well.
        P_FunktionsZeile(form, zeile, spalte, "0.X1", Tst[136], {9173}, {}, {}, 154, -1, -1, -1, {},
                         f_MesswertMitEinheit(d.ObRandAdr) + " " + KleinEinzahl(2161), true, 0);
    }
    P_Trennlinie(form, zeile, 1, true);

    // Slot 0 edits its font directly on this page. The other slots show a summary of font, size
    // and left margin and open page 150 for it.
    if (slot == 0) {
        Auswahl(form, zeile, spalte, Tst[1829], &d.Schrift, 9110, 1, P_SchriftListeFuellen);
        Auswahl(form, zeile, spalte, Tst[1833], &d.SchriftStil, 9112, 9112);
        Zahl(form, zeile, spalte, "N.R.E", Tst[1831], &d.SchriftGrad, 9120, 9120, 0, 24, 0, 48);
        P_Trennlinie(form, zeile, 1, true);
    } else {
        P_FunktionsZeile(form, zeile, spalte, "N.X1", Tst[577], {9132}, {}, {}, 150, -1, -1, -1, {},
                         d.Schrift.Text + " " + f_MesswertMitEinheit(d.SchriftGrad) + ", " + Einzahl(1183) + " " +
                             f_MesswertMitEinheit(d.LiRand),
                         true, 0);
        // The line shows the chosen title design in words and leads to page 151.
        P_FunktionsZeile(form, zeile, spalte, "N.X1", Tst[576], {9132}, {}, {}, 151, -1, -1, -1, {},
                         Einzahl(2020) + " " + f_ErsterKlein(f_AuswahlText(d.TitelDesign, {9160})), true, 0);
    }
    if (!e90) {
        P_HalbeZeile(zeile);
        P_FunktionsZeile(form, zeile, spalte, "N.X1", Tst[2212], {9180}, {}, {}, 155, -1, -1, -1, {}, "...", true,
                         0);
    }
}

// ---- page 150 ---------------------------------------------------------------------------

void P_SeiteDruckSchriftRaender(TzqForm* form) {
    std::int32_t spalte = 16;
    std::int32_t zeile = Anfang(form, spalte, 16);
    const int slot = Slot();
    TDrucker& d = D();
    // Margins belong to printed paper, so slot 0 gets only the font fields.
    if (slot > 0) {
        Zahl(form, zeile, spalte, "N.R.E", Tst[1183], &d.LiRand, 9140, 9140, 0, 0.05, 0, 1);
        // The advised range lies higher than for the other three margins, at 0.08 to 0.11 instead
        // of 0 to 0.05. The hard range is 0 to 1 for all four.
        Zahl(form, zeile, spalte, "N.R.E", Tst[1498], &d.ObRand1, 9144, 9144, 0.08, 0.11, 0, 1);
        Zahl(form, zeile, spalte, "N.R.E", Tst[1497], &d.ObRand, 9142, 9140, 0, 0.05, 0, 1);
        Zahl(form, zeile, spalte, "N.R.E", Tst[2092], &d.UnRand, 9143, 9140, 0, 0.05, 0, 1);
        P_Trennlinie(form, zeile, 1, true);
    }
    Auswahl(form, zeile, spalte, Tst[1829], &d.Schrift, 9110, 1, P_SchriftListeFuellen);
    Auswahl(form, zeile, spalte, Tst[1833], &d.SchriftStil, 9112, 9112);
    // Closer limits than for slot 0 on page 149: sizes 8 to 12 are advised and 6 to 14 form the
    // hard range, against 0 to 24 and 0 to 48 there.
    Zahl(form, zeile, spalte, "N.R.E", Tst[1831], &d.SchriftGrad, 9120, 9120, 8, 12, 6, 14);
    // The line spacing stays visible for slot 0 but cannot be changed.
    Freigeben(d.Durchschuss.Status, slot > 0);
    Zahl(form, zeile, spalte, "N.R.E", Tst[597], &d.Durchschuss, 9130, 9130, 0, 2, 0, 8);
}

// ---- page 151 ---------------------------------------------------------------------------

void P_SeiteDruckTitel(TzqForm* form) {
    std::int32_t spalte = 16;
    std::int32_t zeile = Anfang(form, spalte, -1);
    // Slot 0 has no title settings, so the page ends with its empty frame.
    if (Slot() == 0) return;
    TDrucker& d = D();
    P_FetterText(form, zeile, spalte, Einzahl(2020), true);
    Auswahl(form, zeile, spalte, Tst[489], &d.TitelDesign, 9160, 9160);
    P_Trennlinie(form, zeile, 1, true);
    // The heading uses a copy of the row, so the check beside it starts on the same line.
    std::int32_t links = zeile;
    P_FetterLinkerText(form, links, spalte, Einzahl(1583), true);
    Check(form, zeile, spalte, "0.X1", Tst[1579], &d.PictoGenerell, 9168, "");
    P_HalbeZeile(zeile);
    P_KleinerAbstand(zeile);
    // The two single choices are left out while the general one is off. Their values stay in the
    // record and show again once it is switched on.
    if (d.PictoGenerell.Wert != Ja) return;
    Check(form, zeile, spalte, "N.X1", Tst[1582], &d.PictoInTitel, 9162, "");
    Check(form, zeile, spalte, "N.X1", Tst[1581], &d.PictoInErgebnis, 9164, "");
}

// ---- page 152 ---------------------------------------------------------------------------

void P_SeiteDruckLogo(TzqForm* form) {
    std::int32_t spalte = 16;
    std::int32_t zeile = Anfang(form, spalte, -1);
    // For slot 0 a message stands in place of the logo fields.
    if (Slot() == 0) {
        P_LeerTextFeld(form, zeile, spalte, true);
        P_Text(form, zeile, spalte, f_MeldungsText(40080), true, 0);
        return;
    }
    TDrucker& d = D();
    // Both sizes stay 0 unless the picture could be read. The calculation further down divides by
    // them and therefore tests them first.
    int bildHoehe = 0, bildBreite = 0;
    if (f_DateiVorhanden(d.LogoPfad.Text)) {
        vcl::TBitmap bild;
        try {
            bild.LoadFromFile(rtl::OsName(d.LogoPfad.Text));
            bildHoehe = bild.Height();
            bildBreite = bild.Width();
        } catch (...) {
            // An unreadable picture counts as none: no size to keep, nothing to delete.
        }
    }

    const std::int32_t reihe = zeile;
    P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[761], {9174}, P_LogoDateiWaehlen, 0, "SB_Open", "", true, 0);
    std::int32_t t = reihe + 8;
    P_Text(form, t, spalte + 3, f_LogoDateiText(), true, 0);
    std::int32_t z = reihe;
    P_ButtonFeld(form, z, spalte + 18, 19, "0.P18", Tst[1227], {9158}, P_LogoDateiLoeschen, 0, "Aw_Loe", "", true,
                 0);
    // Any logo file that is there can be removed, also one that is no readable picture.
    const bool loeschbar = f_DateiVorhanden(d.LogoPfad.Text);
    if (TAblaRec* e = f_SeitenEintragDerForm(form); e && e->LetztesFeld) {
        e->LetztesFeld->Gesperrt = !loeschbar;
        e->LetztesFeld->EditierbarSetzen(loeschbar);
    }
    // The three items above share one row. The row is set back to its start and then moved on by
    // two lines for all of them together.
    zeile = reihe;
    P_NaechsteZeile(zeile);
    P_NaechsteZeile(zeile);
    P_Trennlinie(form, zeile, 1, true);
    // Position and size are offered only for a logo file that exists.
    if (!f_DateiVorhanden(d.LogoPfad.Text)) return;

    P_FetterText(form, zeile, spalte, Einzahl(1594), true);
    Zahl(form, zeile, spalte, "N.R.E", KleinEinzahl(2161), &d.LogoY, 9176, 9176, 0, 0.1, 0, 1);
    const std::int32_t xReihe = zeile;
    // The distance counts from the side chosen in the field beside it, so its caption changes with
    // that choice: number 1 gives one side, any other number the other.
    Zahl(form, zeile, spalte, "N.R.E", d.LogoLiReRand.Nr == 1 ? KleinEinzahl(2159) : Einzahl(2162), &d.LogoX, 9177,
         9176, 0, 0.2, 0, 1);
    std::int32_t a = xReihe;
    P_AlternativFeld(form, a, spalte + 11, Tst[2072], &d.LogoLiReRand, 2, 1, {9184}, {},
                     Einzahl(2159) + "~" + Einzahl(2162), true);
    P_KleinerAbstand(zeile);

    if (bildHoehe > 0 && bildBreite > 0) {
        // Keeps the picture's proportions by recalculating the size that was not changed last. A
        // picture 200 high and 400 wide with a width of 0.05 gets the height 200 * 0.05 / 400 =
        // 0.025; if the height was set last, to 0.03, the width becomes 400 * 0.03 / 200 = 0.06.
        // This must come before the fields are placed, so that they show the new values.
        if (LogoLetzteDimension == 1)
            d.LogoH.Wert = f_Gerundet(4, static_cast<double>(bildHoehe) * d.LogoB.Wert / bildBreite);
        else
            d.LogoB.Wert = f_Gerundet(4, static_cast<double>(bildBreite) * d.LogoH.Wert / bildHoehe);
    }
    // Without a readable picture the proportions are unknown, and the width is locked.
    Freigeben(d.LogoB.Status, bildHoehe > 0);
    Zahl(form, zeile, spalte, "N.R.E", Tst[433], &d.LogoB, 9179, 9176, 0, 0.05, 0, 1, P_LogoBreiteGeaendert);
    Zahl(form, zeile, spalte, "N.R.E", Tst[949], &d.LogoH, 9178, 9176, 0, 0.05, 0, 1, P_LogoHoeheGeaendert);
    P_Trennlinie(form, zeile, 1, true);
    Check(form, zeile, spalte, "0.X", Tst[1228], &d.LogoImVordergrund, 9175, Tst[1228]);
}

// ---- page 153 ---------------------------------------------------------------------------

void P_SeiteDruckBriefkopf(TzqForm* form) {
    std::int32_t spalte = 16;
    std::int32_t zeile = Anfang(form, spalte, -1);
    if (Slot() == 0) {
        P_LeerTextFeld(form, zeile, spalte, true);
        P_Text(form, zeile, spalte, f_MeldungsText(40082), true, 0);
        return;
    }
    TDrucker& d = D();
    // Asked once, so the lock of the delete button and the margin field below go by the same
    // answer.
    const bool vorhanden = f_DateiVorhanden(d.FirKoPfad.Text);
    const std::int32_t reihe = zeile;
    P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[752], {9135}, P_BriefkopfDateiWaehlen, 0, "SB_Open", "",
                 true, 0);
    std::int32_t t = reihe + 8;
    P_Text(form, t, spalte + 3, f_BriefkopfDateiText(), true, 0);
    std::int32_t z = reihe;
    P_ButtonFeld(form, z, spalte + 18, 19, "0.P18", Tst[1227], {9158}, P_BriefkopfDateiLoeschen, 0, "Aw_Loe", "",
                 true, 0);
    // Concerns the delete button placed just before; no other field may be placed between the two.
    if (TAblaRec* e = f_SeitenEintragDerForm(form); e && e->LetztesFeld) {
        e->LetztesFeld->Gesperrt = !vorhanden;
        e->LetztesFeld->EditierbarSetzen(vorhanden);
    }
    zeile = reihe;
    P_NaechsteZeile(zeile);
    P_NaechsteZeile(zeile);
    P_Trennlinie(form, zeile, 1, true);
    P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[753], {9134}, P_BriefkopfBearbeiten, 0, "SB_FirKo", "", true,
                 0);
    // The edit button stands above this exit, so a letterhead can be written before there is a
    // file. The top margin is asked for only once a file exists.
    if (!vorhanden) return;
    P_FetterText(form, zeile, spalte, Einzahl(1594), true);
    Zahl(form, zeile, spalte, "N.R.E", KleinEinzahl(2161), &d.ObRandFirKo, 9150, 9140, 0, 0.05, 0, 1);
}

// ---- page 154 ---------------------------------------------------------------------------

void P_SeiteDruckAdressfeld(TzqForm* form) {
    std::int32_t spalte = 16;
    std::int32_t zeile = Anfang(form, spalte, -1);
    const std::int32_t einheit = spalte + 7;
    TDrucker& d = D();

    P_FetterText(form, zeile, spalte, Einzahl(136), true);
    P_KleinerAbstand(zeile);
    // Places a distance field together with the word for the edge it is measured from. The row is
    // captured by reference and moves on with the field; the copy t is taken first so that the
    // word stands in the field's row. The status is set before placing, and frei also goes to the
    // text.
    const auto mitText = [&](TRealWert* wert, int hilfe, int vorschlaege, double empfMin, double empfMax,
                             const std::string& posCode, int text, bool frei) {
        Freigeben(wert->Status, frei);
        std::int32_t t = zeile;
        Zahl(form, zeile, spalte, posCode, Tst[1594], wert, hilfe, vorschlaege, empfMin, empfMax, 0, 1);
        P_Text(form, t, einheit, KleinEinzahl(text), frei, 0);
    };
    mitText(&d.ObRandAdr, 9152, 9150, 0.03, 0.06, "N.R.E", 2161, true);
    mitText(&d.LiRandAdr, 9154, 9150, 0, 0.15, "N.R.E", 2160, true);

    P_Trennlinie(form, zeile, 1, true);
    P_FetterText(form, zeile, spalte, Einzahl(1996), true);
    P_KleinerAbstand(zeile);
    Check(form, zeile, spalte, "N.C", Tst[560], &d.AdrTelDrucken, 9440, "");
    P_KleinerAbstand(zeile);
    // The distances of the telephone block can be edited only while the block is printed.
    const bool tel = d.AdrTelDrucken.Wert == Ja;
    mitText(&d.AdrTelY, 9452, 9150, 0.03, 0.1, "N.R.E", 2161, tel);
    mitText(&d.AdrTelX, 9450, 9450, 0.05, 0.12, "0.R.E", 2160, tel);

    P_Trennlinie(form, zeile, 1, true);
    P_CheckFeld(form, zeile, spalte, "N.X1", Tst[964], &d.AdrSchriftIdSchrift, {9400}, {}, {}, {}, "", "", 0,
                "[@F+]" + Einzahl(1830) + "~[@F+]" + Einzahl(1830), true, 0);
    // If the address uses the general font, the font fields below have nothing to set and are left
    // out.
    if (d.AdrSchriftIdSchrift.Wert == Ja) return;
    P_KleinerAbstand(zeile);
    // A "?" marks an address font that was never chosen. It starts as a copy of the slot's general
    // font, and after that the two can be changed independently. Style and size are not copied.
    if (d.AdrSchrift.Text == "?") d.AdrSchrift = d.Schrift;
    Auswahl(form, zeile, spalte, Tst[1829], &d.AdrSchrift, 9410, 1, P_SchriftListeFuellen);
    Auswahl(form, zeile, spalte, Tst[1833], &d.AdrSchriftStil, 9412, 9112);
    Zahl(form, zeile, spalte, "N.R.E", Tst[1831], &d.AdrSchriftGrad, 9420, 9120, 0, 24, 0, 48);
    // As on page 150, slot 0 cannot change the line spacing.
    Freigeben(d.AdrDurchschuss.Status, Slot() > 0);
    Zahl(form, zeile, spalte, "N.R.E", Tst[597], &d.AdrDurchschuss, 9430, 9130, 0, 10, 0, 100);
}

// ---- page 155 ---------------------------------------------------------------------------

void P_SeiteDruckWeitere(TzqForm* form) {
    std::int32_t spalte = 16;
    std::int32_t zeile = Anfang(form, spalte, -1);
    // The setting is stored for the current printer slot, so another slot may have it switched
    // differently.
    Check(form, zeile, spalte, "N.X1", Tst[258], &D().DruMFZnachZIV, 9182, Tst[1394]);
}

} // namespace ofenix
