/*
 * Builds the two fixed-width text lines that stand in front of stored data, and reads the first
 * one back by column. f_DateiKennung fills its columns through Feld, and the f_Kennung readers
 * rely on the same offsets, so a changed width must be changed on both sides. f_ProjektSuchzeile
 * collects its entries in a TSuchzeile from the current project record. Both setters insert at the
 * front, so for a project P_ProjektUebersicht has to run before P_DateiKopfSetzen to leave the
 * identification line first.
 */
#include "model/file_identification.h"

#include "common/common_services.h"
#include "model/caption_texts.h"
#include "model/element_numbering.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/strings.h"

#include <algorithm>
#include <cstdint>

namespace ofenix {

namespace {

// Appends exactly breite characters, cut or padded with blanks, so that later columns keep their
// offsets. Cutting first also keeps the unsigned subtraction from wrapping.
void Feld(std::string& zeile, std::string_view text, std::size_t breite) {
    text = text.substr(0, breite);
    zeile.append(text);
    zeile.append(breite - text.size(), ' ');
}

// The range 38 to 46 covers the characters '&' to '.', so '(' (40) is a project as well. Kinds
// without a code of their own, such as the rich text ones, give "XXX".
std::string_view ArtCode(char art) {
    const auto c = static_cast<unsigned char>(art);
    if (c >= 38 && c <= 46) return "PRO";
    switch (art) {
    case '6':
    case '7':
        return "WRZ";
    case '8':
    case '9':
        return "VER";
    case ':':
    case ';':
        return "SCH";
    case '<':
    case '=':
        return "RUB";
    case '>':
    case '?':
        return "NOT";
    default:
        return "XXX";
    }
}

std::int32_t KategorieCode(char art) {
    const TEDaten& p = *EDaten;
    switch (art) {
    case '6':
    case '7':
        return AktWerz >= 1 && AktWerz <= 30 ? p.WerzE[AktWerz].Kategorie.Nr : 0;
    case '8':
    case '9':
    case ':':
    case ';':
        return AktAbs >= 0 && AktAbs <= 95 ? p.AKManE[AktAbs].Kategorie.Nr : 0;
    default:
        return 0;
    }
}

// The ";"-list with the rule of the product lists: a text is added only when the line does
// not hold it yet anywhere, ignoring case; an empty text always adds its empty entry.
class TSuchzeile {
  public:
    void Fest(std::string_view text) {
        zeile_.append(text);
        zeile_ += ';';
        gross_ += rtl::AnsiUpperCase(text);
        gross_ += ';';
    }
    // The search covers the whole line, earlier groups included, and matches parts of words: after
    // "Erdgas" a new "Gas" is left out. The empty text is tested first because find would report
    // it as present at once.
    void Neu(std::string_view text) {
        if (!text.empty() && gross_.find(rtl::AnsiUpperCase(text)) != std::string::npos) return;
        Fest(text);
    }
    std::string& Zeile() { return zeile_; }

  private:
    std::string zeile_;
    std::string gross_; // the same line in upper case, for the search
};

// A start beyond the end would make substr throw, so short files give an empty or shortened view.
// The view points into datei and is valid only as long as that text.
std::string_view Zeichen(std::string_view datei, std::size_t ab, std::size_t n) {
    if (ab >= datei.size()) return {};
    return datei.substr(ab, std::min(n, datei.size() - ab));
}

} // namespace

std::string f_DateiKennung(char art) {
    std::string z;
    z.reserve(DateiKennungLaenge);
    Feld(z, ProduktWort, 7);
    Feld(z, std::string_view(&DateiFormat, 1), 1);
    Feld(z, f_VersionDreiStellen(), 12);
    Feld(z, art == '(' ? "WEB" : "LOC", 3);
    Feld(z, ArtCode(art), 3);
    // The added million keeps seven digits for small numbers: category 42 is written as "1000042"
    // and one blank. The 64-bit sum cannot overflow for a large category.
    Feld(z, std::to_string(1000000 + static_cast<std::int64_t>(KategorieCode(art))), 8);
    Feld(z, rtl::DateToStr(rtl::Date()), 10);
    Feld(z, "", 15);
    Feld(z, "", 15);
    // The fields above add up to 74 characters; this pads the last five.
    z.resize(DateiKennungLaenge, ' ');
    return z;
}

std::string f_ProjektSuchzeile() {
    const TEDaten& p = *EDaten;
    const TCommonServices& d = CommonServices();
    TSuchzeile s;

    s.Fest("/TD/");
    s.Fest(p.AdrE.Tagesdatum.Text);

    // Written with Fest, so the 16 address entries keep their places even when they are empty or
    // repeated.
    s.Fest("/A/");
    for (int a = 1; a <= 4; ++a)
        for (int zeile : {1, 2, 4, 5})
            s.Fest(p.AdrE.SubAdresse[a].Item[zeile].Text);

    s.Fest("/K/");
    s.Fest(d.TextEinzahl(f_IstEFB() ? 618 : 1298));
    s.Fest(rtl::StringReplace(d.TextEinzahl(26), "%%", std::to_string(f_AnzahlFeuerstaetten()),
                              rtl::rfReplaceAll));

    // The stored count is limited before it serves as an index; a negative one leaves the groups
    // with their markers only.
    const int werz = std::clamp<std::int32_t>(p.E2B.WerzEN, 0, 30);
    // Since repeated texts are left out, two appliances of one maker give a single entry, and the
    // position in a group does not tell the appliance number.
    const auto werzListe = [&](std::string_view marke, auto feld) {
        s.Fest(marke);
        for (int i = 1; i <= werz; ++i)
            s.Neu(feld(p.WerzE[i]).Text);
    };
    werzListe("/WK/", [](const TWerzE& w) -> const TAuswahl& { return w.Kategorie; });
    werzListe("/WH/", [](const TWerzE& w) -> const TAuswahl& { return w.Hersteller; });
    werzListe("/WT/", [](const TWerzE& w) -> const TAuswahl& { return w.Typ; });
    werzListe("/WB/", [](const TWerzE& w) -> const TAuswahl& { return w.Brennstoff; });

    const int schorn = std::clamp<std::int32_t>(p.E2B.SManEN, 0, 33);
    const auto schornListe = [&](std::string_view marke, auto feld) {
        s.Fest(marke);
        for (int i = 1; i <= schorn; ++i)
            s.Neu(feld(p.AKManE[i]).Text);
    };
    schornListe("/SK/", [](const TAKManE& a) -> const TAuswahl& { return a.Kategorie; });
    schornListe("/SH/", [](const TAKManE& a) -> const TAuswahl& { return a.Hersteller; });
    schornListe("/ST/", [](const TAKManE& a) -> const TAuswahl& { return a.Typ; });

    s.Fest("/L/");
    bool nachweis = false;
    for (int l = 1; l <= 30; ++l) {
        if (p.LvbE[l].Vbrluftnachweis.Wert != 2) continue;
        s.Neu(p.LvbE[l].LvbKategorie.Text);
        nachweis = true;
    }
    if (nachweis) s.Fest(d.TextEinzahl(2107));

    std::string& zeile = s.Zeile();
    // Short lines are padded and long ones cut at 1000 characters, possibly inside an entry, so
    // the groups at the end are lost first.
    zeile.resize(ProjektSuchzeileLaenge, ' ');
    // zeile is a reference into s, so without the move the text would be copied.
    return std::move(zeile);
}

void P_DateiKopfSetzen(std::string& daten, char art) {
    daten.insert(0, f_DateiKennung(art));
}

void P_ProjektUebersicht(std::string& daten) {
    daten.insert(0, f_ProjektSuchzeile());
}

std::string_view f_KennungProduktWort(std::string_view datei) {
    return Zeichen(datei, 0, 7);
}

char f_KennungFormat(std::string_view datei) {
    const char c = datei.size() > 7 ? datei[7] : ' ';
    return c == ' ' ? 'A' : c;
}

std::string f_KennungVersion(std::string_view datei) {
    return rtl::Trim(Zeichen(datei, 8, 12));
}

std::string_view f_KennungArt(std::string_view datei) {
    return Zeichen(datei, 23, 3);
}

bool f_IstProjektKennung(std::string_view datei) {
    return f_KennungProduktWort(datei) == ProduktWort &&
           Zeichen(datei, 0, DateiKennungLaenge).find("PRO") != std::string_view::npos;
}

// Compares the kind columns exactly, unlike f_IstProjektKennung, which searches the whole line. A
// file that ends before column 26 cannot match a three-letter code.
bool f_HatKennung(std::string_view datei, std::string_view art) {
    return f_KennungProduktWort(datei) == ProduktWort && f_KennungArt(datei) == art;
}

} // namespace ofenix
