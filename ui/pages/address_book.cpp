/*
 * Keeps addresses in a semicolon-separated user file and moves them between that book and the
 * current project address. One page saves the address as a line; the other lists the sorted book
 * and takes a chosen line over. The list shows shortened texts, so the full lines are kept beside
 * it in AdressbuchZeilen in the same order. The entry number links the two, so both have to be
 * rebuilt together, as P_AdressbuchLaden does.
 */
#include "ui/pages/address_book.h"

#include "common/messages.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_cleaning.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "model/caption_texts.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/collation.h"
#include "ui/data/list_values.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/field_items.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/list_fields.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/selection_fields.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/project_pages.h"

#include <array>
#include <exception>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace ofenix {

TAuswahl BenutzerListenAuswahl;

namespace {

constexpr int AktionAdresseSpeichern = 52;
constexpr std::size_t LaengsterText = 40;

std::string Pfad() {
    return f_BenutzerListenPfad("User_ADR.csv");
}

// Returns a reference into the project, so changes through it change the project itself. A current
// number out of range falls back to address 1.
TAdresse& Adresse() {
    auto& adressen = EDaten->AdrE.SubAdresse;
    return adressen.InRange(AktAdressNr) ? adressen[AktAdressNr] : adressen[1];
}

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// The book's lines; none when the file is missing or cannot be read.
void BuchLaden(const std::string& datei, rtl::TStringList& buch) {
    try {
        if (rtl::FileExists(datei)) buch.LoadFromFile(datei);
    } catch (const std::exception&) {
        buch.Clear();
    }
}

// The ";"-separated fields of a line; a line with fewer than n fields gets empty ones.
std::vector<std::string_view> Felder(std::string_view zeile, std::size_t n) {
    // The fields are views into the line and are valid only as long as its text lives. Splitting
    // happens at each semicolon, and empty fields count: "A;;B" gives three. n is a minimum;
    // further fields are kept.
    std::vector<std::string_view> felder;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t p = zeile.find(';', anfang);
        if (p == std::string_view::npos) {
            felder.push_back(zeile.substr(anfang));
            break;
        }
        felder.push_back(zeile.substr(anfang, p - anfang));
        anfang = p + 1;
    }
    if (felder.size() < n) felder.resize(n);
    return felder;
}

// The book's lines behind the display lines last built, in their order: the take-over reads
// the whole name from them, and a list that loses entries writes them back unchanged.
std::vector<std::string> AdressbuchZeilen;

// Entry numbers start at 1, so 3 gives index 2 and 0 gives null. The negated test also turns away
// a NaN. The pointer holds until P_AdressbuchLaden rebuilds the lines.
const std::string* QuellZeile(double nummer) {
    const double n = nummer - 1;
    if (!(n >= 0) || n >= static_cast<double>(AdressbuchZeilen.size())) return nullptr;
    return &AdressbuchZeilen[static_cast<std::size_t>(n)];
}

// A display column: the text trimmed, cut to 40 characters and "..."; masked again.
std::string Spalte(std::string_view feld) {
    // Unmasking comes first so that the cut counts the user's own characters and cannot split a
    // masked one. Exactly 40 characters stay whole; 41 become 40 and the dots.
    std::string text = rtl::Trim(f_CsvDemaskiert(feld));
    if (text.size() > LaengsterText) text = text.substr(0, LaengsterText) + "...";
    return f_CsvMaskiert(text);
}

// The sort key: name, town and phone as stored, in the order of the sort column.
std::string SortSchluessel(std::string_view zeile) {
    // Asking for nine fields makes the indices 6 to 8 valid even for a short line.
    const std::vector<std::string_view> f = Felder(zeile, 9);
    const std::string_view name = f[6], ort = f[7], telefon = f[8];
    std::string s;
    // A column number other than 2 or 3 sorts by name.
    switch (UserCfg.AdrSortSpalte.Nr) {
    case 2:
        s.append(ort).append(name).append(telefon);
        break;
    case 3:
        s.append(telefon).append(name).append(ort);
        break;
    default:
        s.append(name).append(ort).append(telefon);
        break;
    }
    return s;
}

} // namespace

std::string f_AdressbuchZeile(int n) {
    const auto& adressen = EDaten->AdrE.SubAdresse;
    const TAdresse& a = adressen.InRange(n) ? adressen[n] : adressen[1];
    // The fixed start makes six fields, so the name is field 6, the town 7 and the phone 8. Field
    // 9 stays empty and the address lines begin at field 10. Felder and SortSchluessel read by
    // these positions, so a change here has to be made there too.
    std::string z = "1;;00;;;;" + f_CsvMaskiert(a.Id.Text) + ";" + f_CsvMaskiert(rtl::Trim(a.Item[5].Text)) +
                    ";" + f_CsvMaskiert(rtl::Trim(a.Item[11].Text)) + ";";
    for (const TString& zeile : a.Item) {
        z += ';';
        z += f_CsvMaskiert(zeile.Text);
    }
    z += ';';
    z += f_CsvMaskiert(a.Notiz.Text);
    return z;
}

// Replaces an entry with the same name and town after asking, or adds a new one. The file is
// written once, after the change is complete in memory.
void P_AdresseSpeichern() {
    const TAdresse& a = Adresse();
    const std::string& name = a.Id.Text;
    // Names of up to two characters are refused before the file is touched.
    if (name.size() <= 2) {
        P_MeldungNrVorbereiten(MeldungWarnung, Tst[135], 21030);
        return;
    }
    // Built with the same masking and trimming as fields 6 and 7 of a stored line, so it can be
    // compared directly with the line's text. Upper case on both sides makes the comparison ignore
    // case.
    const std::string schluessel =
        rtl::AnsiUpperCase(f_CsvMaskiert(name) + ";" + f_CsvMaskiert(rtl::Trim(a.Item[5].Text)));
    const std::string datei = Pfad();
    rtl::TStringList buch;
    BuchLaden(datei, buch);
    for (int i = 0; i < buch.Count(); ++i) {
        // Cutting off the six leading fields leaves a rest that begins with the name.
        std::string rest = buch.Strings(i), feld;
        for (int k = 0; k < 6; ++k)
            P_SchneideFeldAb(rest, ";", feld);
        if (!rtl::AnsiUpperCase(rest).starts_with(schluessel)) continue;
        // Declining leaves the book and the page as they are.
        if (!f_MeldungNrFrage(MeldungWarnung, Tst[134], 10060, {name})) return;
        // Only the first match is removed, and the loop ends before the shifted lines matter. The
        // new line goes to the end, which is enough because loading sorts the book.
        buch.Delete(i);
        break;
    }
    buch.Add(f_AdressbuchZeile(AktAdressNr));
    try {
        buch.SaveToFile(datei);
    } catch (const std::exception&) {
        // The old book stays as it was; the user must not believe the address is kept.
        P_MeldungNrVorbereiten(MeldungFehler, Tst[135], 20050, {datei});
        return;
    }
    P_MeldungNrVorbereiten(MeldungOK, name, 20035);
    // Reached only after a successful save; a refused or failed one leaves the page open.
    if (TzqForm* form = f_SeitenForm(f_AktuelleSeite())) form->Close();
}

// The button starts the shell's action instead of calling P_AdresseSpeichern directly.
void P_AdresseSpeichernAktion() {
    ShellServices().AktionAktivieren(AktionAdresseSpeichern);
}

// Orders two stored lines by the same keys and collation as P_AdressbuchLaden, but builds both
// keys anew for each comparison.
int f_AdressVergleich(rtl::TStringList& liste, int a, int b) {
    return vcl::AnsiCompareTextLocale(SortSchluessel(liste.Strings(a)), SortSchluessel(liste.Strings(b)));
}

void P_AdressbuchLaden() {
    // Cleared before the book is read, so an empty or unreadable book leaves no lines of an
    // earlier one to be taken over.
    AdressbuchZeilen.clear();
    rtl::TStringList buch;
    BuchLaden(Pfad(), buch);
    // Runs backwards because deleting a line shifts those after it, which have already been
    // checked.
    for (int i = buch.Count() - 1; i >= 0; --i)
        if (rtl::Trim(buch.Strings(i)).empty()) buch.Delete(i);
    AuswahlListe.Clear();
    if (buch.Count() == 0) return;

    // The keys are made once; the string list's quicksort then orders the line numbers.
    std::vector<std::string> schluessel;
    schluessel.reserve(static_cast<std::size_t>(buch.Count()));
    rtl::TStringList ordnung;
    for (int i = 0; i < buch.Count(); ++i) {
        schluessel.push_back(SortSchluessel(buch.Strings(i)));
        // The line number travels as the entry's object, so buch and schluessel keep their order
        // while only these entries are moved.
        ordnung.AddObject("", i);
    }
    ordnung.CustomSort([&](rtl::TStringList& l, int i, int j) {
        // i and j are positions in the list being sorted, not line numbers; the objects lead to
        // the right keys even after entries were swapped.
        return vcl::AnsiCompareTextLocale(schluessel[static_cast<std::size_t>(l.Objects(i))],
                                          schluessel[static_cast<std::size_t>(l.Objects(j))]);
    });
    AdressbuchZeilen.reserve(static_cast<std::size_t>(buch.Count()));
    for (int i = 0; i < ordnung.Count(); ++i) {
        const std::string& zeile = buch.Strings(static_cast<int>(ordnung.Objects(i)));
        AdressbuchZeilen.push_back(zeile);
        // 31 fields reach up to the note: fields 10 to 29 hold twenty address lines and field 30
        // the note. Shorter lines are filled with empty fields.
        const std::vector<std::string_view> f = Felder(zeile, 31);
        // The display number is one more than the index in AdressbuchZeilen, and QuellZeile takes
        // that one off again.
        std::string anzeige = std::to_string(i + 1);
        for (std::size_t k = 1; k <= 5; ++k)
            anzeige.append(";").append(f[k]);
        // Only name, town and phone are shortened for display.
        for (std::size_t k = 6; k <= 8; ++k)
            anzeige.append(";").append(Spalte(f[k]));
        // The remaining fields go on as stored, still masked, which is why P_AdresseUebernehmen
        // unmasks the address lines and the note.
        for (std::size_t k = 9; k < f.size(); ++k)
            anzeige.append(";").append(f[k]);
        AuswahlListe.Add(anzeige);
    }
}

void P_AdressbuchSortierungWechseln() {
    std::int32_t& spalte = UserCfg.AdrSortSpalte.Nr;
    // Steps 1, 2, 3 and back to 1; a stored number outside this range also starts again at 1.
    spalte = spalte >= 3 || spalte < 1 ? 1 : spalte + 1;
    P_SeiteAktualisieren(false, nullptr);
}

std::string f_AdressSortierText(int spalte) {
    std::string text;
    switch (spalte) {
    case 1:
        text = f_AdressFeldText(1, 1) + " / " + f_AdressFeldText(2, 1);
        break;
    case 2:
        text = f_AdressFeldText(5, 1);
        break;
    case 3:
        text = f_AdressFeldText(11, 1);
        break;
    default:
        return {};
    }
    // The column names take the place of "%%" in the table's text.
    return rtl::StringReplace(Einzahl(1897), "%%", text, rtl::rfReplaceAll);
}

// Finishes a choice from the list whose linked targets are the address's name, lines and note. It
// restores the full name, unmasks the other texts and then shows an address page.
void P_AdresseUebernehmen() {
    if (!ListenUebernahme) return;
    TAdresse& a = Adresse();
    // The list shows the name cut and prepared; the address keeps it whole, as it was stored.
    if (const std::string* zeile = QuellZeile(AuswRec.Wert)) {
        // Field 6 of the stored line is the whole name. Without a source line the name stays as
        // the list left it.
        a.Id.Nr = 0;
        a.Id.Text = f_CsvDemaskiert(Felder(*zeile, 7)[6]);
    }
    P_AdressZustaendeLoeschen();
    for (TString& zeile : a.Item)
        zeile.Text = f_CsvDemaskiert(zeile.Text);
    a.Notiz.Text = f_CsvDemaskiert(a.Notiz.Text);
    NeuAufbauErlaubt = false;
    // Shows the first of pages 23 to 26 that is visible again, or page 22 if none is. The
    // comparison with form->Seite is needed because a page's window may be showing a different
    // page.
    for (int seite = 23; seite <= 26; ++seite) {
        const TzqForm* form = f_SeitenForm(seite);
        if (form && form->Visible() && form->Seite == seite) {
            P_ZeigeSeite(seite, false, true, nullptr, 0, -1, -1, -1);
            return;
        }
    }
    P_ZeigeSeite(22, false, true, nullptr, 0, -1, -1, -1);
}

void P_AdressNamenListe() {
    const TAdresse& a = Adresse();
    const std::string l1 = rtl::Trim(a.Item[1].Text), l2 = rtl::Trim(a.Item[2].Text),
                      l3 = rtl::Trim(a.Item[3].Text), l5 = rtl::Trim(a.Item[5].Text);
    // Users' own texts: joined as they stand, empty parts and their separators left out.
    const auto verkette = [](std::initializer_list<std::string_view> teile) {
        return rtl::Trim(
            f_VerketteSchlicht(std::span<const std::string_view>(teile.begin(), teile.size()), false));
    };
    // The position in this table, counted from 1, is the entry's number. The empty texts at 3, 6
    // and 9 stand where the loop below adds a "-2" line, so the two have to be changed together.
    const std::string varianten[] = {
        l1,
        l2,
        "",
        verkette({l1, " ", l2}),
        verkette({l2, ", ", l1}),
        "",
        verkette({l1, " ", l2, ", ", l3}),
        verkette({l2, ", ", l1, ", ", l3}),
        "",
        verkette({l1, " ", l2, ", ", l5}),
        verkette({l2, ", ", l1, ", ", l5}),
    };
    AuswahlListe.Clear();
    for (int k = 1; k <= 11; ++k) {
        if (k % 3 == 0) {
            AuswahlListe.Add("-2");
            continue;
        }
        const std::string& v = varianten[k - 1];
        // Empty variants are left out without renumbering the others. Six semicolons put the name
        // into field 6, as in the book's lines.
        if (!v.empty()) AuswahlListe.Add(std::to_string(k) + ";;;;;;" + f_CsvMaskiert(v) + ";;;");
    }
}

// ---- pages ----------------------------------------------------------------------------------

void P_AdresslisteSeite(TzqForm* form) {
    std::int32_t spalte = 1;
    // The button column of 1 comes back as 4, the column where the heading and the list begin.
    P_SeitenRahmen(form, -1, -1, 58, -1, spalte, false);
    std::int32_t zeile = f_ZeilenHoehe();
    Benutzerliste = Pfad();
    // Gives the full stored line for an entry, since the displayed one may be cut. An entry
    // without a source line is built from its own data.
    BenutzerlistenZeile = [](const TzqMultiEditItem& e) {
        const std::string* zeile = QuellZeile(e.Wert);
        return zeile ? *zeile : f_EintragAlsBenutzerZeile(e);
    };
    const std::int32_t sortierung = UserCfg.AdrSortSpalte.Nr;
    P_Text(form, zeile, spalte, f_Verkette({Einzahl(130), " - ", f_AdressSortierText(sortierung)}), true, 0);
    P_HalbeZeile(zeile);
    ListenNeuFuellen = true;

    TAdresse& a = Adresse();
    // Targets in fixed order: the text marker, the name, the twenty address lines at 2 to 21 and
    // the note at 22. The list field receives them by position, so the order has to be kept.
    std::array<TWertRef, 23> ziele;
    ziele[0] = &TextMarke;
    ziele[1] = &a.Id;
    for (int i = 1; i <= 20; ++i)
        ziele[static_cast<std::size_t>(i + 1)] = &a.Item[i];
    ziele[22] = &a.Notiz;
    const std::int32_t hoehe = f_RestHoehe(form ? form->InnenHoehe : 0, zeile, 1.5);
    P_ListenFeld(form, zeile, spalte, hoehe, "0.X", Tst[132], &BenutzerListenAuswahl, {3152}, {-1},
                 P_AdresseUebernehmen, P_AdressbuchLaden, P_AdressbuchSortierungWechseln,
                 f_AdressSortierText(sortierung), "SB_F5Sort", 0, {}, "", true,
                 TVerknuepfungen(std::span<const TWertRef>(ziele)), 0, 0, 0);
}

void P_AdresseSpeichernSeite(TzqForm* form) {
    std::int32_t spalte = 16;
    // The button column of 16 comes back as 19, where the fields begin.
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    TAdresse& a = Adresse();
    for (int i = 1; i <= 5; ++i)
        P_LinkerTextUndDaten(form, zeile, spalte, f_AdressFeldText(i, 1), a.Item[i].Text, true, 0);
    P_Trennlinie(form, zeile, 1, true);
    P_HalbeZeile(zeile);

    a.Id.Nr = 0;
    a.Id.Status = 0;
    // Suggests a name from the first two address lines only while none is set, so an earlier
    // choice survives rebuilding the page. Trimming removes the joining space when one of them is
    // empty.
    if (a.Id.Text.empty()) a.Id.Text = rtl::Trim(a.Item[1].Text + " " + a.Item[2].Text);
    P_Text(form, zeile, spalte, f_MeldungsText(40034), true, 0);
    P_HalbeZeile(zeile);
    P_AuswahlFeld(form, zeile, spalte, "N.X", Tst[1187], &a.Id, -1, std::numeric_limits<std::int32_t>::max(),
                  {2014}, {1}, {}, P_AdressNamenListe, {}, "", "", 0, "", true, {}, 0, false);
    P_HalbeZeile(zeile);
    P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[1905], {2016}, P_AdresseSpeichernAktion, 0, "SB_Save",
                 "", true, 0);
}

// Has to run before page 27 or 28 is shown, as it ties these numbers to their builders.
void P_AdressbuchSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(27, P_AdresslisteSeite);
    P_SeitenAufbauRegistrieren(28, P_AdresseSpeichernSeite);
}

} // namespace ofenix
