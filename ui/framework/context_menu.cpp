/*
 * Builds the one popup menu shared by fields, memos, rich edits and element pictures, and carries
 * out the commands behind it. Each opening blanks twenty fixed items and refills them in order
 * from the component the menu was opened on; a click hands that component to the item's action.
 * Many actions look up the field, page or picture again and repeat the menu's conditions before
 * they change the project record. Copying an element leaves only a reference in KopierPuffer,
 * which pasting resolves to a record. A paste then discards the results, marks the project changed
 * and refreshes the view.
 */
#include "ui/framework/context_menu.h"

#include "calc/calc_state.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "components/combustion_air.h"
#include "components/standard_options.h"
#include "model/address_records.h"
#include "model/category_texts.h"
#include "model/component_rules.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/application.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/stdctrls.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/editor_form.h"
#include "ui/framework/field_controls.h"
#include "ui/framework/field_engine.h"
#include "ui/framework/field_items.h"
#include "ui/framework/help_form.h"
#include "ui/framework/keyboard.h"
#include "ui/framework/list_fields.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_windows.h"
#include "ui/framework/progress.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/base_form.h"
#include "ui/framework/value_field.h"
#include "ui/framework/window_services.h"

#include <cstdint>

namespace ofenix {

using namespace vcl;

namespace {

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// Picks out the text of the help window, for which the menu leaves out the cut, paste, file and
// style items while copying stays. The window may not exist, hence the null test.
bool IstHilfeText(const TComponent* c) {
    const THilfeForm* h = f_HilfeForm();
    return h && c == h->Text;
}

void Aktion(int nr) {
    ShellServices().AktionAktivieren(nr);
}

// Function key k on the field, as the keyboard gives it.
TKontextAktion Taste(TMV* feld, std::uint16_t taste) {
    // The field is captured when the menu is built, so the key goes to that field whatever
    // component the click passes in.
    return [feld, taste](TComponent*) { P_FormTaste(feld, taste, {}, 0); };
}

// Addresses count from 1 to 4. Any other number gives nullptr, so AdresseHatText answers false for
// it and the array is not read outside its range.
TAdresse* Adresse(int n) {
    return n >= 1 && n <= 4 ? &EDaten->AdrE.SubAdresse[n] : nullptr;
}

bool AdresseHatText(int n) {
    const TAdresse* a = Adresse(n);
    return a && f_AdresseVorhanden(*a);
}

// Splits at line feeds and drops one carriage return before each. Empty lines in between are kept
// because the address formats below go by line position; only those at the end are removed.
// "A\r\n\r\nB\r\n" gives "A", "" and "B", and an empty text gives no lines.
std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) ende = text.size();
        std::string z = text.substr(anfang, ende - anfang);
        if (!z.empty() && z.back() == '\r') z.pop_back();
        zeilen.push_back(z);
        if (ende == text.size()) break;
        anfang = ende + 1;
    }
    while (!zeilen.empty() && zeilen.back().empty()) zeilen.pop_back();
    return zeilen;
}

// Lines counted from 0; missing lines read as empty.
std::string Zeile(const std::vector<std::string>& z, std::size_t i) {
    return i < z.size() ? z[i] : std::string();
}

// The items of an address count from 1 to 20.
void AdresseLeeren(TAdresse& a) {
    for (int i = 1; i <= 20; ++i) a.Item[i].Text.clear();
}

// Decides only whether the menu item is enabled; AdresseUebernehmen checks its source again on the
// click. Kind 6 is offered at address 1 alone because one import can fill addresses 1 and 2
// together.
bool AdressUebernahmeMoeglich(int kind, int a) {
    switch (kind) {
    case 1:
    case 2:
    case 3:
    case 5: return Clipboard()->HasFormat(CF_TEXT);
    case 4: return rtl::FileExists(f_AdressImportDatei());
    case 6: return rtl::FileExists(f_AdressImportDatei()) && a == 1;
    case 7: return a == 1 || a == 2;
    case 8: return true;
    default: return false;
    }
}

// Takes an address over from the clipboard (kinds 1, 2, 3, 5) or from the address import
// file (kinds 4, 6); true when an address changed.
bool AdresseUebernehmen(int a) {
    TAdresse* ziel = Adresse(a);
    if (!ziel) return false;
    const int kind = UserCfg.AdrUeNaArt.Nr;
    // For these two kinds the window layer fetches the address and its answer decides whether the
    // project counts as changed.
    if (kind == 7 || kind == 8) return FensterDienste().AdresseAusProgramm(kind, a);
    auto setze = [](TAdresse& adr, int item, const std::string& text) { adr.Item[item].Text = text; };
    if (kind == 4 || kind == 6) {
        std::string inhalt;
        if (!rtl::ReadFileBytes(f_AdressImportDatei(), inhalt)) return false;
        // The position of a line carries its meaning, counted from 0. Lines missing at the end
        // read as empty, so a short file gives blank items instead of an error.
        std::vector<std::string> z = Zeilen(f_DosNachAnsi(inhalt));
        if (kind == 4) {
            setze(*ziel, 1, Zeile(z, 1));
            setze(*ziel, 2, Zeile(z, 2));
            setze(*ziel, 3, "");
            setze(*ziel, 4, Zeile(z, 3));
            setze(*ziel, 5, Zeile(z, 4));
            if (ziel->Item[5].Text.size() < 7) setze(*ziel, 5, ziel->Item[5].Text + " " + Zeile(z, 5));
            setze(*ziel, 11, Zeile(z, 6));
            setze(*ziel, 12, Zeile(z, 7));
            return true;
        }
        bool geaendert = false;
        // True when all the given lines are blank or missing. It keeps a block that is absent from
        // the file from emptying an address.
        auto leer = [&z](std::initializer_list<std::size_t> i) {
            for (std::size_t k : i)
                if (!rtl::Trim(Zeile(z, k)).empty()) return false;
            return true;
        };
        // The address is emptied first so that items the file does not supply cannot keep text of
        // the previous entry. The arguments are line positions; o1 and o2 together make up item 5.
        auto fuellen = [&](TAdresse& adr, std::size_t n1, std::size_t n2, std::size_t n3, std::size_t n4,
                           std::size_t o1, std::size_t o2, std::size_t t, std::size_t f) {
            AdresseLeeren(adr);
            setze(adr, 1, Zeile(z, n1));
            setze(adr, 2, Zeile(z, n2));
            setze(adr, 3, Zeile(z, n3));
            setze(adr, 4, Zeile(z, n4));
            setze(adr, 5, f_Verkette({Zeile(z, o1), " ", Zeile(z, o2)}));
            setze(adr, 11, Zeile(z, t));
            setze(adr, 12, Zeile(z, f));
        };
        if (!leer({1, 4, 5})) {
            fuellen(*Adresse(1), 0, 1, 2, 3, 4, 5, 6, 7);
            geaendert = true;
        }
        if (!leer({11, 17, 18})) {
            fuellen(*Adresse(2), 10, 11, 12, 16, 17, 18, 19, 20);
            geaendert = true;
        }
        return geaendert;
    }
    // An unknown kind must leave before the address is emptied below. The same holds for a
    // clipboard without lines.
    if (kind != 1 && kind != 2 && kind != 3 && kind != 5) return false;
    const std::vector<std::string> z = Zeilen(Clipboard()->AsText());
    if (z.empty()) return false;
    AdresseLeeren(*ziel);
    switch (kind) {
    case 2:
        for (int i = 0; i < 5; ++i) setze(*ziel, i + 1, Zeile(z, static_cast<std::size_t>(i)));
        break;
    case 3: {
        // Up to three non-empty name lines, then street and town.
        int n = 1;
        for (std::size_t i = 0; i < 5 && n <= 3; ++i)
            if (!rtl::Trim(Zeile(z, i)).empty()) setze(*ziel, n++, rtl::Trim(Zeile(z, i)));
        setze(*ziel, 4, rtl::Trim(Zeile(z, 5)));
        setze(*ziel, 5, rtl::Trim(Zeile(z, 6)));
        break;
    }
    case 5:
        if (!rtl::Trim(Zeile(z, 0)).empty()) {
            setze(*ziel, 1, Zeile(z, 0));
            setze(*ziel, 2, f_Verkette({Zeile(z, 1), " ", Zeile(z, 2)}));
            setze(*ziel, 3, Zeile(z, 3));
        } else {
            for (int i = 1; i <= 3; ++i) setze(*ziel, i, Zeile(z, static_cast<std::size_t>(i)));
        }
        setze(*ziel, 4, f_Verkette({Zeile(z, 4), " ", Zeile(z, 5)}));
        setze(*ziel, 5, f_Verkette({Zeile(z, 7), " ", Zeile(z, 8), " ", Zeile(z, 6)}));
        setze(*ziel, 11, Zeile(z, 9));
        break;
    // Only kind 1 arrives here, since the test before the clipboard was read lets through 1, 2, 3
    // and 5.
    default:
        for (int i = 0; i < 5; ++i) setze(*ziel, i + 1, Zeile(z, static_cast<std::size_t>(i)));
        setze(*ziel, 11, Zeile(z, 5));
        setze(*ziel, 12, Zeile(z, 6));
        setze(*ziel, 13, "");
        setze(*ziel, 14, "");
        setze(*ziel, 15, Zeile(z, 7));
        break;
    }
    return true;
}

// Toggles one style of the selection. The whole set is read, changed and written back, so the
// other styles survive; a component that is not a rich edit is ignored.
void StilUmschalten(TComponent* c, TFontStyle stil) {
    auto* r = dynamic_cast<TRichEdit*>(c);
    if (!r) return;
    TFontStyles s = r->SelAttributes().Style();
    if (s.Contains(stil))
        s.Exclude(stil);
    else
        s.Include(stil);
    r->SelAttributes().SetStyle(s);
}

// Copies all entries, selected or not, one row per entry with tabs between the three texts. An
// empty list puts an empty text on the clipboard.
void ListeKopieren(TMV& feld) {
    std::string text;
    const TzqMultiEditItemList& e = feld.Eintraege();
    for (int i = 0; i < e.Count(); ++i) {
        const TzqMultiEditItem* x = e.Eintrag(i);
        text += x->Text1 + "\t" + x->Text2 + "\t" + x->Text3 + "\r\n";
    }
    Clipboard()->SetAsText(text);
}

// The page shown on the input window when it is one whose element can be copied; else 0.
int ElementSeite() {
    // Without an input window the page reads as 0, which the callers take as no element page.
    const int seite = AktDatenForm ? AktDatenForm->Seite : 0;
    return seite == 58 || seite == 81 || seite == 95 || seite == 97 ? seite : 0;
}

// The record the element page works on: the heat-generator record, the section index or
// the node record.
int SeitenSatz(int seite) {
    if (seite == 58) return AktWerz;
    if (seite == 95) {
        // Only the first Count nodes are searched, and a negative page argument is passed on as
        // -1.
        const auto& liste = EDaten->E2B.KnoES;
        return f_E2BSatzIndex(SeitenArg1 >= 0 ? SeitenArg1 : -1, std::span<const TE2BVar>(liste.data(), liste.Count));
    }
    return AktAbs;
}

// The letter selects the record arrays in DatenUebertragen and must agree with the index from
// SeitenSatz: page 58 gives 'W', page 95 'K', pages 81 and 97 'A'.
char SeitenArt(int seite) {
    return seite == 58 ? 'W' : seite == 95 ? 'K' : 'A';
}

// The source section's category fits the air routing of the target; warning 20125 when not.
bool AbschnittDatenPassen(int ziel, int quelle) {
    const std::int32_t code = EDaten->AKManE[quelle].Kategorie.Nr;
    if (f_KategoriePasstZurLuftfuehrung(ziel, code)) return true;
    // The warning names the rejected category; the kind of the source section decides which text
    // function supplies that name.
    const std::string text = f_AKArt2(quelle) == 1 ? f_SKatText8012(EDaten->AKManE[quelle].Kategorie)
                                                   : f_SKatTextListe(EDaten->AKManE[quelle].Kategorie);
    f_MeldungNrZeigen(MeldungAchtung, "", 20125, {text});
    return false;
}

// Counterpart of AbschnittDatenPassen for nodes: the kind of the source must suit the target,
// otherwise warning 20125 appears and the caller copies nothing. A kind without a text is named by
// its number.
bool KnotenDatenPassen(int ziel, int quelle) {
    const TAuswahl& art = EDaten->KnoE[quelle].Wid.Art;
    if (f_KategoriePasstZurTemperaturKennung(ziel, art.Nr)) return true;
    f_MeldungNrZeigen(MeldungAchtung, "", 20125, {art.Text.empty() ? std::to_string(art.Nr) : art.Text});
    return false;
}

// The room-connection record of the installation room that the field is bound to; nullptr
// when it is bound to none.
TAuswahl* TuerVon(const TMV* f) {
    if (!f) return nullptr;
    const int n = f_AktuellerAufstellraum();
    if (!EDaten->LvbE.InRange(n)) return nullptr;
    for (int r = 1; r <= 10; ++r) {
        TAuswahl& art = EDaten->LvbE[n].RaumE[r].RVerbArtE;
        // The match is on the record the field is bound to, not on its value, because several
        // connections may hold the same number.
        if (f->Daten == TWertRef(&art)) return &art;
    }
    return nullptr;
}

// Call this after the door number has changed. The room's results go first, so that the refreshed
// page does not show figures of the former door state.
void RaumNeu() {
    P_RaumErgebnisVerwerfen(f_AktuellerAufstellraum());
    P_SeiteAktualisieren(false, nullptr);
}

// Every door of the installation room from closed to held open (+5) or back (-5).
void AlleTueren(bool oeffnen) {
    const int n = f_AktuellerAufstellraum();
    if (!EDaten->LvbE.InRange(n)) return;
    bool geaendert = false;
    for (int r = 1; r <= 10; ++r) {
        TRaumE& raum = EDaten->LvbE[n].RaumE[r];
        TAuswahl& art = raum.RVerbArtE;
        if (!f_RaumVerbIstTuer(art.Nr)) continue;
        // The closed test keeps the 5 from being added twice: a closed door n becomes n + 5, and a
        // second run leaves it alone. Opening also requires RBezE.Nr to be at least 0; closing
        // does not.
        if (oeffnen && raum.RBezE.Nr >= 0 && f_RaumVerbTuerGeschlossen(art.Nr)) {
            art.Nr += 5;
            geaendert = true;
        } else if (!oeffnen && !f_RaumVerbTuerGeschlossen(art.Nr)) {
            art.Nr -= 5;
            geaendert = true;
        }
    }
    // If no door changed, the room's results stay valid and the page is left as it is.
    if (geaendert) RaumNeu();
}

// The picture the menu was opened on, when its element has data to copy.
bool Bild(TComponent* c, std::uint8_t& art, std::int32_t& nr) {
    // Without the window layer's hook no component counts as a picture. The callers use art and nr
    // only after a true result.
    const auto& bild = FensterDienste().ElementBild;
    return bild && bild(c, art, nr) && f_ElementBildMitDaten(art);
}

// The record of a picture's element: 'A' a section index, 'K' a node record, 'W' a
// heat-generator record; false when no record holds the element.
bool BildSatz(std::uint8_t art, std::int32_t nr, char& satzArt, int& satz) {
    // The range test in each branch turns a failed lookup into false. The two outputs may already
    // be written by then, so they count only when the result is true.
    switch (art) {
    case 3:
    case 6:
        satzArt = 'A';
        satz = f_SManSatz(nr);
        return EDaten->AKManE.InRange(satz);
    case 8:
    case 9:
        satzArt = 'A';
        satz = f_VManSatz(nr);
        return EDaten->AKManE.InRange(satz);
    case 7:
    case 10:
        satzArt = 'K';
        satz = f_KnotenSatz(nr);
        return EDaten->KnoE.InRange(satz);
    case 12:
        satzArt = 'W';
        satz = f_WerzSatz(nr);
        return EDaten->WerzE.InRange(satz);
    default: return false;
    }
}

// Copies the source record of one kind onto the target when the two differ and fit; true
// when it copied.
bool DatenUebertragen(char satzArt, int ziel, int quelle) {
    // Pasting an element onto itself ends here, before results are discarded or the project is
    // marked as changed.
    if (ziel == quelle) return false;
    TEDaten& d = *EDaten;
    if (satzArt == 'W') {
        if (!d.WerzE.InRange(ziel) || !d.WerzE.InRange(quelle)) return false;
        // The H and E arrays run in parallel under one index. Both entries must be copied, or the
        // target would mix halves of two elements; sections work the same way, while nodes have a
        // single record.
        d.WerzH[ziel] = d.WerzH[quelle];
        d.WerzE[ziel] = d.WerzE[quelle];
    } else if (satzArt == 'K') {
        // The range tests must stand before KnotenDatenPassen, which indexes the source record.
        // The section branch keeps the same order.
        if (!d.KnoE.InRange(ziel) || !d.KnoE.InRange(quelle) || !KnotenDatenPassen(ziel, quelle)) return false;
        d.KnoE[ziel] = d.KnoE[quelle];
    } else {
        if (!d.AKManE.InRange(ziel) || !d.AKManE.InRange(quelle) || !AbschnittDatenPassen(ziel, quelle))
            return false;
        d.AKManH[ziel] = d.AKManH[quelle];
        d.AKManE[ziel] = d.AKManE[quelle];
    }
    // The project changed: closing it must ask.
    P_AlleErgebnisseVerwerfen();
    P_SetzeGeaendert(true);
    // An open input page shows the record and is refreshed; without one the drawing is repainted
    // instead.
    if (AktDatenForm)
        P_SeiteAktualisieren(false, nullptr);
    else
        SeitenDienste().GrafikNeuZeichnen();
    return true;
}

// The element data to the printer (2) or the clipboard (3); true when delivered.
bool DatenAusgeben(int ziel, char satzArt, int satz) {
    // A missing hook counts as not delivered, which leaves the copy buffer empty in
    // P_DatenKopierenKlick.
    const auto& ausgeben = FensterDienste().ElementDatenAusgeben;
    return ausgeben && ausgeben(ziel, satzArt, satz);
}

} // namespace

// Refers to the copied element and holds none of its data, so a paste takes the source record as
// it is at that moment. A picture sets Art and its element number in Nr, with Seite 0; an element
// page sets Art 0, the record index in Nr and its page number in Seite. Hence a copy made one way
// cannot be pasted the other way.
TKopierPuffer KopierPuffer;

// These are the kinds BildSatz can turn into a record: 3, 6 to 10 and 12. A new kind has to be
// added in both places.
bool f_ElementBildMitDaten(std::uint8_t art) {
    return art == 3 || (art >= 6 && art <= 10) || art == 12;
}

// Each pair is tested in both orders. Sharing a record array is not enough: 3 and 8 are both
// stored as sections, yet neither may be pasted onto the other.
bool f_ElementeVertraeglich(std::uint8_t a, std::uint8_t b) {
    auto paar = [a, b](std::uint8_t x, std::uint8_t y) { return (a == x && b == y) || (a == y && b == x); };
    return a == b || paar(3, 6) || paar(8, 9) || paar(7, 10);
}

// A picture takes precedence over the open page. The buffer is emptied first and filled only after
// the clipboard output succeeded, so a failed copy leaves nothing to paste.
void P_DatenKopierenKlick(TComponent* c) {
    std::uint8_t art = 0;
    std::int32_t nr = 0;
    if (Bild(c, art, nr)) {
        KopierPuffer = {};
        char satzArt = 0;
        int satz = 0;
        if (BildSatz(art, nr, satzArt, satz) && DatenAusgeben(3, satzArt, satz)) KopierPuffer = {art, nr, 0};
        return;
    }
    const int seite = ElementSeite();
    if (!seite) return;
    KopierPuffer = {};
    const int satz = SeitenSatz(seite);
    if (DatenAusgeben(3, SeitenArt(seite), satz)) KopierPuffer = {0, satz, static_cast<char>(seite)};
}

// The page must be the very one copied from: data of page 81 is refused on page 97, although both
// work on section records. Nr already is a record index here and needs no lookup.
void P_SeitenDatenEinfuegenKlick(TComponent* c) {
    const int seite = ElementSeite();
    if (!seite || !f_FeldVonKomponente(c) || KopierPuffer.Seite != static_cast<char>(seite)) return;
    DatenUebertragen(SeitenArt(seite), SeitenSatz(seite), KopierPuffer.Nr);
}

// Art 0 means an empty buffer or a copy from a page. Both element numbers are resolved to records
// now, and if either has none, nothing is pasted. Compatible kinds share a record array, so the
// target's letter serves for the source too.
void P_ElementDatenEinfuegenKlick(TComponent* c) {
    std::uint8_t art = 0;
    std::int32_t nr = 0;
    if (!Bild(c, art, nr) || KopierPuffer.Art == 0 || !f_ElementeVertraeglich(art, KopierPuffer.Art)) return;
    char zielArt = 0, quellArt = 0;
    int ziel = 0, quelle = 0;
    if (!BildSatz(art, nr, zielArt, ziel) || !BildSatz(KopierPuffer.Art, KopierPuffer.Nr, quellArt, quelle)) return;
    DatenUebertragen(zielArt, ziel, quelle);
}

void P_AngeschlossenKlick(TComponent* c) {
    std::uint8_t art = 0;
    std::int32_t n = 0;
    if (!Bild(c, art, n) || art != 12 || n < 1 || n > 30) return;
    TCheckWert& wert = EDaten->WerzIstAngeschlossen[n];
    // The last connected heat generator stays on: without one there is nothing to calculate.
    if (wert.Wert == 2 && f_AnzahlAngeschlosseneWerz() <= 1) return;
    // The value 2 stands for connected; any other value is switched to 2.
    wert.Wert = wert.Wert == 2 ? 1 : 2;
    P_AlleErgebnisseVerwerfen();
    P_ErgebnisFensterSchliessen();
    P_SetzeGeaendert(true);
    SeitenDienste().GrafikNeuZeichnen();
}

void P_ListeEintraegeLoeschenKlick(TComponent* c) {
    TMV* f = f_FeldVonKomponente(c);
    if (f && f->Feldart() == 'L') P_ListenFeldAuswahlLoeschen(f);
}

// A number is raised by 5 only when it is a closed door, so a repeated call has no further effect.
// P_TuerSchliessenKlick is the reverse, with the opposite test.
void P_TuerOeffnenKlick(TComponent* c) {
    TAuswahl* art = TuerVon(f_FeldVonKomponente(c));
    if (!art || !f_RaumVerbIstTuer(art->Nr) || !f_RaumVerbTuerGeschlossen(art->Nr)) return;
    art->Nr += 5;
    RaumNeu();
}

void P_TuerSchliessenKlick(TComponent* c) {
    TAuswahl* art = TuerVon(f_FeldVonKomponente(c));
    if (!art || !f_RaumVerbIstTuer(art->Nr) || f_RaumVerbTuerGeschlossen(art->Nr)) return;
    art->Nr -= 5;
    RaumNeu();
}

void P_AlleTuerenOeffnenKlick(TComponent*) {
    AlleTueren(true);
}

void P_AlleTuerenSchliessenKlick(TComponent*) {
    AlleTueren(false);
}

// Within this class Aktion is the item's stored function and hides the helper of that name above.
// The component comes from the popup menu the item belongs to; without one the action receives
// nullptr and has to cope with it.
void TKontextMenuItem::Click() {
    if (Aktion) {
        auto* menue = dynamic_cast<TPopupMenu*>(GetParentMenu());
        Aktion(menue ? menue->PopupComponent() : nullptr);
    }
    TMenuItem::Click();
}

// The items are created once and reused at each opening. They occupy places 1 to 20, matching the
// counter of P_MenuePunkt, which is raised before use.
TKontextMenu::TKontextMenu(TComponent* owner) : TPopupMenu(owner) {
    SetAutoPopup(true);
    for (int i = 1; i <= 20; ++i) {
        Punkte[i] = new TKontextMenuItem(this);
        Items().Add(Punkte[i]);
    }
}

// Start with zaehler at 0: the first call then fills item 1. Calls past the twentieth still count
// but add nothing, so callers need no check of their own.
void P_MenuePunkt(TKontextMenu& menue, int& zaehler, bool aktiv, const std::string& text,
                  const TKontextAktion& aktion) {
    ++zaehler;
    if (zaehler > 20) return;
    TKontextMenuItem* p = menue.Punkte[zaehler];
    p->SetVisible(true);
    p->SetEnabled(aktiv);
    p->SetCaption(text);
    p->Aktion = aktion;
}

// A caption of "-" makes the item a separator line. It uses up one of the twenty places like any
// other item.
void P_MenueTrenner(TKontextMenu& menue, int& zaehler) {
    P_MenuePunkt(menue, zaehler, true, "-", nullptr);
}

// Any of the bits 32 to 512 suppresses the text, and the menu then has no F4 item. Otherwise the
// low three bits choose, and bit 16 matters only for 4 and 6: state 22 is 16 + 6 and gives text
// 1562, while 6 alone gives 309; state 20 gives 1562, while 4 alone gives none.
std::string f_PruefText(std::int32_t zustand) {
    if (zustand & (32 | 64 | 128 | 256 | 512)) return {};
    switch (zustand & 7) {
    case 1:
    case 5:
    case 7: return Einzahl(620);
    case 3: return Einzahl(308);
    case 2: return Einzahl(309);
    case 6: return Einzahl((zustand & 16) ? 1562 : 309);
    case 4: return (zustand & 16) ? Einzahl(1562) : std::string();
    default: return {};
    }
}

// The rich edit is tested first because it is a TCustomEdit as well and would otherwise take the
// plain-text way below.
void P_Ausschneiden(TComponent* c) {
    if (auto* r = dynamic_cast<TRichEdit*>(c)) {
        r->CutToClipboard();
        return;
    }
    auto* e = dynamic_cast<TCustomEdit*>(c);
    if (!e || e->SelLength() == 0) return;
    // Deleted only once the clipboard holds the text, so nothing is lost.
    const std::string text = e->SelText();
    Clipboard()->SetAsText(text);
    if (Clipboard()->AsText() == text) e->SetSelText("");
}

// Edits copy their selection; a list field has none to offer here and copies all its entries
// instead.
void P_Kopieren(TComponent* c) {
    if (auto* e = dynamic_cast<TCustomEdit*>(c)) {
        e->CopyToClipboard();
        return;
    }
    if (TMV* feld = f_FeldVonKomponente(c); feld && feld->Feldart() == 'L') ListeKopieren(*feld);
}

void P_Einfuegen(TComponent* c) {
    if (auto* e = dynamic_cast<TCustomEdit*>(c)) e->PasteFromClipboard();
}

// The blocks below follow the order on screen, and z holds the last place used. Field, address,
// page and picture are captured at opening, whereas records and the copy buffer are read on the
// click.
void TKontextMenu::DoPopup(TObject* sender) {
    // This reset must precede the early return, or items and captured fields of the last opening
    // would remain.
    for (int i = 1; i <= 20; ++i) {
        Punkte[i]->SetVisible(false);
        Punkte[i]->SetEnabled(false);
        Punkte[i]->Aktion = nullptr;
    }
    // Leaving before the inherited call means that no menu appears while a process is running.
    if (f_ProzessLaeuft()) return;
    TComponent* c = PopupComponent();
    TMV* f = f_FeldVonKomponente(c);
    // Without a field the address numbers are -1 and their blocks are left out.
    const int a = f ? f_AktuelleAdresseKopf() : -1;
    const int b = f ? f_AktuelleAdresse() : -1;
    auto* edit = dynamic_cast<TCustomEdit*>(c);
    auto* memo = dynamic_cast<TCustomMemo*>(c);
    auto* rich = dynamic_cast<TRichEdit*>(c);
    const bool hilfeText = IstHilfeText(c);
    const bool offen = f && f->Offen();
    int z = 0;

    if (edit && !hilfeText) P_MenuePunkt(*this, z, edit->SelLength() > 0, Einzahl(282), P_Ausschneiden);
    if (edit) P_MenuePunkt(*this, z, edit->SelLength() > 0, Einzahl(1128), P_Kopieren);
    if (edit && !hilfeText)
        P_MenuePunkt(*this, z, Clipboard()->HasFormat(CF_TEXT), Einzahl(619), P_Einfuegen);
    if (edit) P_MenueTrenner(*this, z);

    const THilfeForm* hilfe = f_HilfeForm();
    // The item also appears on components without a field, where the click does nothing.
    if (!(hilfe && hilfe->Visible()))
        P_MenuePunkt(*this, z, true, "F&1 - " + Einzahl(1114), [f](TComponent*) {
            if (f) P_FormTaste(f, VK_F1, {}, 0);
        });
    if (f && !offen) {
        const char art = f->Feldart();
        // A locked field loses only the F2 item; F3 to F5 depend on their own conditions. Kinds
        // without a text here, such as 'L', get no F2 item either.
        if (!f_FeldGesperrt(*f)) {
            std::string f2;
            if (art == 'A' || art == 'D' || art == 'R') f2 = Einzahl(303);
            if (art == 'B') f2 = Einzahl(1796);
            if (art == 'C') f2 = Einzahl(f->Wert() == 2 ? 1227 : 1258);
            if (art == 'F') f2 = Einzahl(1960);
            if (!f2.empty()) P_MenuePunkt(*this, z, true, "F&2 - " + f2, Taste(f, VK_F2));
        }
        if (art == 'R' && f_EinheitWechselbar(*f)) P_MenuePunkt(*this, z, true, "F&3 - " + Einzahl(1266), Taste(f, VK_F3));
        if (f->Zustand != 0)
            if (const std::string pruef = f_PruefText(f->Zustand); !pruef.empty())
                P_MenuePunkt(*this, z, true, "F&4 - " + pruef, Taste(f, VK_F4));
        if (!f->F5Text.empty()) {
            // The callback is copied into the action, so a later change of the field's F5Aktion
            // does not affect the open menu.
            const TRueckruf f5 = f->F5Aktion;
            P_MenuePunkt(*this, z, true, "F&5 - " + f->F5Text, [f5](TComponent*) {
                if (f5) f5();
            });
        }
        P_MenueTrenner(*this, z);
        const TAuswahl* wert = f->Daten.Als<TAuswahl>();
        const bool lesbar = !(f->Zustand & 1);
        // Deleting needs a value other than -1 and 0, while the next item rules out only 0. At -1
        // a field that allows both therefore shows only the second.
        if (art == 'A' && wert && f->HatLoeschen && wert->Nr != -1 && wert->Nr != 0 && lesbar)
            P_MenuePunkt(*this, z, true, Einzahl(2219), [](TComponent*) { Aktion(81); });
        if (art == 'A' && wert && f->HatAndere && wert->Nr != 0 && lesbar)
            P_MenuePunkt(*this, z, true, Einzahl(780), [](TComponent*) { Aktion(80); });
    }
    if (f) P_MenueTrenner(*this, z);
    std::uint8_t bildArt = 0;
    std::int32_t bildNr = 0;
    if (f && f->Feldart() == 'L' && f->Zustand == 0) {
        P_MenuePunkt(*this, z, true, Einzahl(1227), P_ListeEintraegeLoeschenKlick);
        P_MenuePunkt(*this, z, true, Einzahl(1128), [f](TComponent*) { ListeKopieren(*f); });
    } else if (Bild(c, bildArt, bildNr)) {
        P_MenueTrenner(*this, z);
        P_MenuePunkt(*this, z, true, Einzahl(1072), P_DatenKopierenKlick);
        // The paste item stays visible but greyed when nothing suitable was copied.
        P_MenuePunkt(*this, z, KopierPuffer.Art != 0 && f_ElementeVertraeglich(bildArt, KopierPuffer.Art),
                     Einzahl(1071), P_ElementDatenEinfuegenKlick);
        if (bildArt == 12) {
            const std::string code(1, f_ZahlZeichen(bildNr));
            // The text entries hold "%%" where the generator's character goes. The code is
            // captured by reference, so this helper must not outlive the block.
            auto mitCode = [&code](int eintrag) {
                return rtl::StringReplace(Einzahl(eintrag), "%%", code, rtl::rfReplaceAll);
            };
            // With a single connected generator, switching it off and swapping are greyed, whereas
            // an unconnected one can still be switched on. P_AngeschlossenKlick enforces the same
            // rule on the click.
            const bool mehrere = f_AnzahlAngeschlosseneWerz() > 1;
            P_MenueTrenner(*this, z);
            if (f_WerzAngeschlossen(bildNr))
                P_MenuePunkt(*this, z, mehrere, mitCode(2246), P_AngeschlossenKlick);
            else
                P_MenuePunkt(*this, z, true, mitCode(2247), P_AngeschlossenKlick);
            // A heat generator swaps its data with its neighbour on the swap page.
            P_MenuePunkt(*this, z, mehrere, mitCode(1987),
                         [bildNr](TComponent*) { FensterDienste().WerzTauschen(bildNr); });
        }
        P_MenueTrenner(*this, z);
    } else if (!rich && ElementSeite()) {
        P_MenuePunkt(*this, z, true, Einzahl(1072), P_DatenKopierenKlick);
        // ElementSeite is not 0 in this branch, so an empty buffer, whose Seite is 0, cannot
        // match.
        P_MenuePunkt(*this, z, KopierPuffer.Seite == static_cast<char>(ElementSeite()), Einzahl(1071),
                     P_SeitenDatenEinfuegenKlick);
    }

    if (a >= 0) {
        P_MenuePunkt(*this, z, AdresseHatText(a), Einzahl(127), [a](TComponent*) {
            // The clipboard now receives an address, so the element copied before is no longer
            // offered for pasting.
            KopierPuffer = {};
            FensterDienste().AdresseAusgeben(3, a);
        });
        const std::string art = f_AuswahlText(UserCfg.AdrUeNaArt, {1430});
        P_MenuePunkt(*this, z, AdressUebernahmeMoeglich(UserCfg.AdrUeNaArt.Nr, a), Einzahl(126) + " (" + art + ")",
                     [a](TComponent*) {
                         // A refused or empty takeover leaves the project unmarked and the page as
                         // it is.
                         if (AdresseUebernehmen(a)) {
                             P_SetzeGeaendert(true);
                             P_SeiteAktualisieren(false, nullptr);
                         }
                     });
        P_MenueTrenner(*this, z);
    }
    if (b >= 0) {
        P_MenuePunkt(*this, z, true, Einzahl(128), [](TComponent*) { Aktion(50); });
        P_MenuePunkt(*this, z, AdresseHatText(b), Einzahl(134), [](TComponent*) { Aktion(51); });
        P_MenuePunkt(*this, z, AdresseHatText(b), Einzahl(129), [](TComponent*) { Aktion(53); });
        P_MenueTrenner(*this, z);
    }
    if (memo && !hilfeText) {
        // A field's memo reads and writes the note file, an editor of the text editor
        // window its own kind of file; other memos offer the items without an action.
        int oeffnen = 0;
        if (f && static_cast<TComponent*>(f->Memo()) == c) {
            oeffnen = 62;
        } else if (const auto* editor = dynamic_cast<const TEditor*>(c)) {
            // Each number is the reading action, and the next one up is its writing partner: mode
            // 1 reads with 66 and writes with 67. A mode outside the table leaves oeffnen at 0,
            // and both items then do nothing.
            static constexpr int EditorOeffnen[EditorAnzahl] = {64, 66, 68, 75};
            if (editor->Modus >= 0 && editor->Modus < EditorAnzahl) oeffnen = EditorOeffnen[editor->Modus];
        }
        P_MenuePunkt(*this, z, true, Einzahl(1170), [oeffnen](TComponent*) {
            if (oeffnen > 0) Aktion(oeffnen);
        });
        P_MenuePunkt(*this, z, !rtl::Trim(memo->Text()).empty(), Einzahl(1905), [oeffnen](TComponent*) {
            if (oeffnen > 0) Aktion(oeffnen + 1);
        });
        P_MenueTrenner(*this, z);
    }
    if (rich && !hilfeText) {
        // Without a selection the three style items are greyed.
        const bool auswahl = rich->SelLength() > 0;
        P_MenuePunkt(*this, z, auswahl, Einzahl(728), [](TComponent* x) { StilUmschalten(x, fsBold); });
        P_MenuePunkt(*this, z, auswahl, Einzahl(1142), [](TComponent* x) { StilUmschalten(x, fsItalic); });
        P_MenuePunkt(*this, z, auswahl, Einzahl(2096), [](TComponent* x) { StilUmschalten(x, fsUnderline); });
        P_MenueTrenner(*this, z);
    }
    // Printing: a memo or rich edit its text, a value field of an element page the element.
    const int druckSlot = UserCfg.xAktDrucker.Nr % 10;
    const bool druckerGewaehlt = druckSlot >= 1 && druckSlot <= 3;
    const std::string drucken = Einzahl(560) + " " + f_AuswahlText(UserCfg.xAktDrucker, {9010});
    // The printing branches exclude each other, so at most one print item appears. Text comes
    // first, then an address, a picture and the element page.
    if ((rich || memo) && !hilfeText) {
        P_MenuePunkt(*this, z, druckerGewaehlt && !rtl::Trim(edit->Text()).empty(), drucken, [](TComponent* x) {
            try {
                // A rich edit is a memo too, so it has to be tested first to reach TextDrucken
                // instead of being printed as plain text.
                if (auto* r = dynamic_cast<TRichEdit*>(x)) {
                    if (FensterDienste().TextDrucken) FensterDienste().TextDrucken(*r);
                } else if (auto* m = dynamic_cast<TCustomMemo*>(x); m && FensterDienste().MemoDrucken) {
                    FensterDienste().MemoDrucken(m->Text());
                }
            } catch (const std::exception&) {
                // Errors of the window layer while printing are ignored.
            }
        });
        P_MenueTrenner(*this, z);
    } else if (edit && a >= 0) {
        // The text of this one edit decides whether the item is enabled, but the click prints the
        // whole address.
        P_MenuePunkt(*this, z, druckerGewaehlt && !rtl::Trim(edit->Text()).empty(), drucken, [a](TComponent*) {
            try {
                FensterDienste().AdresseAusgeben(2, a);
            } catch (const std::exception&) {
                // Errors of the window layer while printing are ignored.
            }
        });
        P_MenueTrenner(*this, z);
    } else if (Bild(c, bildArt, bildNr)) {
        // The copy buffer stays as it is: only copying fills it.
        P_MenuePunkt(*this, z, druckerGewaehlt, drucken, [bildArt, bildNr](TComponent*) {
            char satzArt = 0;
            int satz = 0;
            // The record is looked up on the click; an element that has none prints nothing.
            if (BildSatz(bildArt, bildNr, satzArt, satz)) DatenAusgeben(2, satzArt, satz);
        });
        P_MenueTrenner(*this, z);
    } else if (f && !edit && ElementSeite()) {
        // The copy buffer stays as it is: only copying fills it.
        const int seite = ElementSeite();
        P_MenuePunkt(*this, z, druckerGewaehlt, drucken, [seite](TComponent*) {
            // The page is the one shown at opening, while its current record is determined on the
            // click.
            DatenAusgeben(2, SeitenArt(seite), SeitenSatz(seite));
        });
        P_MenueTrenner(*this, z);
    }
    if (f && !offen && TuerVon(f)) {
        const TAuswahl& art = *TuerVon(f);
        // TuerVon also finds connections that are not doors. Those get only the two items for all
        // doors, without one for themselves.
        if (f_RaumVerbIstTuer(art.Nr)) {
            if (f_RaumVerbTuerGeschlossen(art.Nr))
                P_MenuePunkt(*this, z, true, f_TextMehrzahl(Tst[520]), P_TuerOeffnenKlick);
            else
                P_MenuePunkt(*this, z, true, f_TextMehrzahl(Tst[521]), P_TuerSchliessenKlick);
            P_MenueTrenner(*this, z);
        }
        P_MenuePunkt(*this, z, true, f_TextMehrzahl(Tst[155]), P_AlleTuerenOeffnenKlick);
        P_MenuePunkt(*this, z, true, f_TextMehrzahl(Tst[156]), P_AlleTuerenSchliessenKlick);
    }
    // The inherited call displays the menu, so it has to come after all items are set.
    TPopupMenu::DoPopup(sender);
}

// Created on first use and owned by Application, so it is not deleted here.
TKontextMenu* f_KontextMenu() {
    static TKontextMenu* menue = nullptr;
    if (!menue) menue = new TKontextMenu(Application);
    return menue;
}

// Only registers the function; the menu itself is not built until a field first asks for it.
void P_KontextMenuInstallieren() {
    FeldDienste().KontextMenue = []() -> TPopupMenu* { return f_KontextMenu(); };
}

} // namespace ofenix
