#include "output/engine/result_tables.h"

#include "calc/calc_state.h"
#include "calc/script_lines.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "model/user_config.h"
#include "output/engine/line_writer.h"
#include "output/engine/output_job.h"
#include "output/engine/pictograms.h"
#include "output/engine/rich_output.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "ui/framework/base_form.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/layout_kit.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <vector>

namespace ofenix {

using namespace vcl;

namespace {

constexpr int Ja = 2;

// One script line: the row kind without its "*D" or "*B", and the fields (0 the row kind,
// 1 the caption, 2 the result code, from 3 on the values).
struct TSkriptZeile {
    std::string Art;
    std::vector<std::string_view> Felder;
};

// False for a line the output `ausgabe` ('D' printout, 'B' page) does not use.
bool ZeileLesen(std::string_view zeile, char ausgabe, TSkriptZeile& z) {
    if (!zeile.empty() && zeile.front() == '$') return false;
    z.Felder.clear();
    std::size_t von = 0;
    while (true) {
        const std::size_t bis = zeile.find(';', von);
        z.Felder.push_back(
            zeile.substr(von, bis == std::string_view::npos ? std::string_view::npos : bis - von));
        if (bis == std::string_view::npos) break;
        von = bis + 1;
    }
    z.Art = f_TextEinzahl(z.Felder[0]);
    if (z.Art.empty()) return false;
    if (z.Art.front() == '*') {
        if (z.Art.size() < 2 || z.Art[1] != ausgabe) return false;
        z.Art.erase(0, 2);
    }
    return true;
}

std::string_view Feld(const TSkriptZeile& z, std::size_t i) {
    return i < z.Felder.size() ? z.Felder[i] : std::string_view();
}

// Column position j of the script's writer; 0 where it set none.
double Spalte(int j) {
    return j >= 0 && static_cast<std::size_t>(j) < ErgebnisSpalten.size()
               ? ErgebnisSpalten[static_cast<std::size_t>(j)]
               : 0;
}

// Value fields stand at column positions 2 and on; wide tables of many appliances bring
// more positions than the 31 of a standard table.
int HoechsteSpalte() {
    return std::max(30, static_cast<int>(ErgebnisSpalten.size()) - 1);
}

int Zahl(std::string_view feld) {
    const std::string text = rtl::Trim(feld);
    int n = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), n);
    return fehler == std::errc() && ende == text.data() + text.size() ? n : 0;
}

bool IstWerteZeile(const std::string& art) {
    return art == "N" || art == "G" || art == "K" || art == "KL0" || art == "KL1";
}

// ---- printout ---------------------------------------------------------------------------

double RegelEndeMm() {
    return DruCtrl.DruckbreiteMm - 7;
}

void TextZeileDrucken(const TSkriptZeile& z, std::string_view zeile, int& y, int durchgang) {
    // The rest after "T;": caption, code, and the free text up to the end of the line, which
    // may hold separators of its own.
    const std::size_t nachArt = zeile.find(';');
    if (nachArt == std::string_view::npos || nachArt + 1 >= zeile.size()) return;
    const std::string titel = f_TextEinzahlAusgabe(Feld(z, 1));
    const std::string code = f_TextEinzahlAusgabe(Feld(z, 2));
    std::string_view rest;
    std::size_t p = nachArt;
    for (int i = 0; i < 2 && p != std::string_view::npos; ++i)
        p = zeile.find(';', p + 1);
    if (p != std::string_view::npos) rest = zeile.substr(p + 1);
    const std::string text = f_TextEinzahlAusgabe(rest);

    int e = y;
    if (!code.empty()) P_DruckHalbeZeile(e);
    int titelEnde = e;
    P_AusgabeZeile(titelEnde, titel, false, false);
    P_ErgebnisBildDrucken(titelEnde - DruCtrl.ZeilenHoehe, code, Spalte(1));
    int textEnde = e;
    P_AusgabeRtfText(textEnde, text, durchgang, Spalte(2));
    // Without a free text the caption's line still counts.
    y = text.empty() ? titelEnde : textEnde;
}

// A result class prints as the picture its page shows, where the target draws pictures and
// the archive holds it.
// The counting pass lays the row out as the printer will: a word in place of a picture
// would widen the row and count pages the printer never prints.
bool KlassenBildDruckbar(std::string_view code) {
    if (!f_AusgabeSeitenweise() || f_DruckerDaten().PictoGenerell.Wert != Ja) return false;
    TzqBitmap* bild = f_ArchivBitmap(rtl::UpperCase(f_ErgebnisBildSchluessel(code)));
    if (!bild) return false;
    P_BitmapFreigeben(bild);
    return true;
}

void WerteZeileDrucken(const TSkriptZeile& z, int& y) {
    std::string zeile = f_TextEinzahlAusgabe(Feld(z, 1));
    zeile += '\t'; // the picture column
    const std::size_t letztes = std::min(z.Felder.size(), static_cast<std::size_t>(HoechsteSpalte()) + 2);
    std::vector<std::pair<std::size_t, std::string_view>> bilder; // tab stop and class code
    for (std::size_t k = 3; k < letztes; ++k) {
        const std::string_view wert = z.Felder[k];
        zeile += '\t';
        if (wert.empty() || wert.front() != '#')
            zeile += f_TextEinzahlAusgabe(wert);
        else if (KlassenBildDruckbar(wert))
            bilder.emplace_back(k - 1, wert);
        else
            zeile += f_ErgebnisWort(wert, true);
    }
    const int anfang = y;
    const int seite = DruCtrl.SeiteNr;
    P_AusgabeZeile(y, zeile, false, false);
    // Drawn after the line, at the top of its values' line (a long caption may have gone on
    // below it): a line that moved to the next page takes its pictograms along.
    const int oben = DruCtrl.SeiteNr == seite ? anfang : y - DruCtrl.ZeilenHoehe;
    for (const auto& [tab, code] : bilder) {
        double x = DruCtrl.Tabs[tab];
        f_PiktogrammDrucken(oben, x, f_ErgebnisBildSchluessel(code), 1, true, false,
                            f_PunkteZuMmY(DruCtrl.ZeilenHoehe, 2));
    }
    P_ErgebnisBildDrucken(oben, f_TextEinzahlAusgabe(Feld(z, 2)), Spalte(1));
    if (z.Art == "KL0") P_DruckTrennLinie(y, 0, RegelEndeMm());
    if (z.Art == "KL1") P_DruckTrennLinie(y, DruCtrl.Tabs[2], RegelEndeMm());
}

// ---- page -------------------------------------------------------------------------------

// A position in columns as a pixel column of the layout kit.
std::int32_t PixelSpalte(double spalte) {
    const auto px = static_cast<std::int32_t>(rtl::Round(spalte * 12));
    return px > 0 ? 1000000 + px : 0;
}

std::int32_t Pixel(double spalte) {
    return static_cast<std::int32_t>(rtl::Round(spalte * 12));
}

// A picture of the archive on the next panel of the page; nothing when the picture is
// missing or every panel is taken.
void BildSetzen(TzqForm* form, std::int32_t y, std::int32_t x, int groesse, const std::string& schluessel,
                TColor farbe, int hinweis) {
    if (!form || schluessel.empty()) return;
    TzqBitmap* bild = f_ArchivBitmap(rtl::UpperCase(schluessel));
    if (!bild) return;
    TDatPanel* panel = form->Panels.Naechstes();
    if (panel) {
        const std::string text = hinweis > 0 ? f_TextMehrzahl(Tst[hinweis]) : std::string();
        panel->SetBevelOuter(bvNone);
        panel->SetBevelInner(bvNone);
        panel->SetColor(farbe);
        panel->SetBounds(x, y, groesse, groesse);
        panel->SetHint(text);
        panel->SetShowHint(!text.empty());
        panel->Bild->SetBounds(0, 0, groesse, groesse);
        // The archive's key colour around the sign lets the panel's colour through; a pooled
        // panel may still be set for an opaque picture of its last page.
        panel->Bild->SetTransparent(true);
        panel->Bild->Picture().Assign(static_cast<const TGraphic*>(bild));
        panel->Bild->SetHint(text);
        panel->Bild->SetShowHint(!text.empty());
        panel->SetVisible(true);
    }
    P_BitmapFreigeben(bild);
}

// The grid rows of one laid-out script. The grid shows this script's rows alone.
class TGitterAufbau {
  public:
    TGitterAufbau(TzqForm* form, int nr) : gitter_(form ? form->Gitter[nr] : nullptr) {
        if (!gitter_) return;
        form->Gitter.Benutzt = std::max(form->Gitter.Benutzt, nr);
        gitter_->Leeren();
        gitter_->SetVisible(false);
    }

    // Whether the grid has rows: values below them must come as further rows.
    bool Begonnen() const { return zeilen_ > 0; }

    // One more row of that height; rows beyond the grid's size reuse the last one.
    void Zeile(std::int32_t y0, int hoehe) {
        if (!gitter_) return;
        if (zeile_ < TDGrid::Groesse - 1) ++zeile_;
        if (zeile_ < zeilen_) return;
        if (zeilen_ == 0) {
            gitter_->SetBounds(Pixel(Spalte(2)), y0, 0, 0);
            gitter_->SetVisible(true);
        }
        zeilen_ = zeile_ + 1;
        gitter_->SetRowCount(zeilen_);
        gitter_->SetRowHeights(zeile_, hoehe);
        gitter_->SetHeight(gitter_->Height() + hoehe);
    }

    // Value k of the row (column position k - 1) into its cell.
    void Zelle(std::size_t k, std::string_view wert) {
        if (!gitter_ || zeile_ < 0) return;
        const int j = static_cast<int>(k) - 1;
        const int spalte = std::min(j - 2, TDGrid::Groesse - 1);
        if (spalte >= spalten_) {
            spalten_ = spalte + 1;
            const int breite = std::max(0, static_cast<int>(rtl::Round(12 * (Spalte(j + 1) - Spalte(j)))));
            gitter_->SetColCount(spalten_);
            gitter_->SetColWidths(spalte, breite);
            gitter_->SetWidth(gitter_->Width() + breite);
        }
        gitter_->Zellen[static_cast<std::size_t>(spalte)][static_cast<std::size_t>(zeile_)].Inhalt =
            std::string(wert);
    }

  private:
    TDGrid* gitter_;
    int zeile_ = -1;  // the current row
    int zeilen_ = 0;  // rows made; the grid itself never has fewer than one
    int spalten_ = 0; // columns made
};

// Caption and verdict picture of a row; the lowest row reached.
std::int32_t ZeilenKopf(TzqForm* form, const TSkriptZeile& z, std::int32_t y0) {
    std::int32_t y = y0;
    P_LinkerText(form, y, PixelSpalte(Spalte(0)), std::string(Feld(z, 1)), true, 0);
    P_SeiteErgebnisBild(form, y0, Pixel(Spalte(1)) - 45, Feld(z, 2));
    return y;
}

} // namespace

std::string f_ErgebnisZeichen(std::string_view code, bool fett) {
    const std::int32_t n = f_ErgebnisCodeWert(code);
    if (n == 0) return {};
    const std::string zeichen(static_cast<std::size_t>(std::min<std::int64_t>(std::llabs(n), 3)),
                              n > 0 ? '+' : '-');
    return fett ? "[@F+]" + zeichen + "[@F-]" : zeichen;
}

std::string f_ErgebnisWort(std::string_view code, bool fett) {
    const int hinweis = f_ErgebnisKlassenHinweis(f_ErgebnisCodeWert(code));
    const std::string wort = hinweis > 0 ? f_TextMehrzahl(Tst[hinweis]) : std::string();
    if (wort.empty()) return f_ErgebnisZeichen(code, fett);
    return fett ? "[@F+]" + wort + "[@F-]" : wort;
}

int f_ErgebnisKlassenHinweis(std::int32_t code) {
    switch (code) {
    case 1:
        return 1544;
    case 2:
        return 906;
    case 3:
        return 1867;
    case -1:
        return 1439;
    case -2:
        return 1811;
    case -3:
        return 1868;
    default:
        return 0;
    }
}

void P_ErgebnisBildDrucken(int y, std::string_view code, double xMm) {
    const std::int32_t n = f_ErgebnisCodeWert(code);
    if (n == 0 || f_DruckerDaten().PictoInErgebnis.Wert != Ja) return;
    f_PiktogrammDrucken(y, xMm, n > 0 ? "ErgOK" : "ErgNOK", 0, true, true, 7);
}

void P_ErgebnisTabelleDrucken(const rtl::TStringList& skript, int& y, int durchgang) {
    bool drucken = true;
    TSkriptZeile z;
    for (int i = 0; i < skript.Count(); ++i) {
        const std::string& zeile = skript.Strings(i);
        if (!ZeileLesen(zeile, 'D', z)) continue;
        if (z.Art == "X") return;
        if (z.Art == "U" || z.Art == "V") {
            drucken = z.Art == "V";
            continue;
        }
        if (!drucken) continue;
        if (z.Art == "T")
            TextZeileDrucken(z, zeile, y, durchgang);
        else if (IstWerteZeile(z.Art))
            WerteZeileDrucken(z, y);
        else if (z.Art == "Y")
            y += static_cast<int>(rtl::Round(Zahl(Feld(z, 1)) / 18.0 * DruCtrl.ZeilenHoehe));
        else if (z.Art == "L0")
            P_DruckTrennLinie(y, 0, RegelEndeMm());
        else if (z.Art == "L1")
            P_DruckTrennLinie(y, DruCtrl.Tabs[2], RegelEndeMm());
    }
}

void P_SeiteErgebnisBild(TzqForm* form, std::int32_t y, std::int32_t x, std::string_view code) {
    const std::int32_t n = f_ErgebnisCodeWert(code);
    if (n == 0) return;
    BildSetzen(form, y, x, 19, n > 0 ? "ErgOK" : "ErgNOK", clWhite, n > 0 ? 1544 : 1439);
}

void P_SeiteErgebnisKlassenBild(TzqForm* form, std::int32_t y, std::int32_t x, std::string_view code) {
    if (!form) return;
    BildSetzen(form, y, x, 15, f_ErgebnisBildSchluessel(code), form->Color(),
               f_ErgebnisKlassenHinweis(f_ErgebnisCodeWert(code)));
}

void P_SeiteErgebnisTabelle(TzqForm* form, const rtl::TStringList& skript, std::int32_t& y, int gitterNr) {
    TGitterAufbau gitter(form, gitterNr);
    TSkriptZeile z;
    const std::size_t letztes = static_cast<std::size_t>(HoechsteSpalte()) + 2;
    // A row of labels: its caption, then its texts and class pictures in their columns.
    const auto beschriftung = [&](const TSkriptZeile& zeile, std::int32_t y0) {
        std::int32_t unten = ZeilenKopf(form, zeile, y0);
        for (std::size_t k = 3; k < std::min(zeile.Felder.size(), letztes); ++k) {
            const std::string_view wert = zeile.Felder[k];
            const double spalte = Spalte(static_cast<int>(k) - 1);
            if (!wert.empty() && wert.front() == '#') {
                P_SeiteErgebnisKlassenBild(form, y0 - 2, Pixel(spalte), wert);
            } else {
                std::int32_t unterkante = y0;
                P_Text(form, unterkante, PixelSpalte(spalte), std::string(wert), true, 0);
                unten = std::max(unten, unterkante);
            }
        }
        return unten;
    };
    // The grid of values is one block: a text line among its rows would lie under it and
    // push the captions below it away from their values, so it follows the table.
    std::vector<std::string> danach;
    for (int i = 0; i < skript.Count(); ++i) {
        if (!ZeileLesen(skript.Strings(i), 'B', z)) continue;
        const std::int32_t y0 = y;
        const std::string& art = z.Art;
        if (art == "T" && gitter.Begonnen()) {
            danach.push_back(skript.Strings(i));
            continue;
        }
        if (art == "N" || art == "T" || art == "K" || art == "KL0" || art == "KL1") {
            const std::int32_t unten = beschriftung(z, y0);
            y = unten;
            if (art == "K" || art == "KL0" || art == "KL1") y -= KleinerAbstandSchritt;
            if (art == "KL0") P_Trennlinie(form, y, 1, true);
            if (art == "KL1") P_Trennlinie(form, y, static_cast<std::int32_t>(rtl::Round(Spalte(1))), true);
        } else if (art == "G" || art == "L0" || art == "L1") {
            gitter.Zeile(y0, ZeilenSchritt);
            std::int32_t unten = y0 + ZeilenSchritt;
            if (art == "G") {
                unten = std::max(unten, ZeilenKopf(form, z, y0));
                for (std::size_t k = 3; k < std::min(z.Felder.size(), letztes); ++k)
                    gitter.Zelle(k, z.Felder[k]);
            } else {
                std::int32_t zeile = y0;
                P_Trennlinie(form, zeile, art == "L0" ? 1 : static_cast<std::int32_t>(rtl::Round(Spalte(1))),
                             true);
                unten = std::max(unten, zeile);
            }
            y = unten;
        } else if (art == "Y") {
            const int n = Zahl(Feld(z, 1));
            gitter.Zeile(y0, n);
            y += n;
        } else if (art == "Z") {
            y = Zahl(Feld(z, 1));
        }
    }
    for (const std::string& zeile : danach) {
        if (!ZeileLesen(zeile, 'B', z)) continue;
        y += ZeilenSchritt / 2;
        y = beschriftung(z, y);
    }
}

} // namespace ofenix
