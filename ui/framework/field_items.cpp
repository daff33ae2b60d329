/*
 * Builds, owns, orders and searches the entries of a field's lists. An entry comes in as separate
 * values or as a semicolon line; both ways load its bitmaps, settle its height and work out its
 * search text before the list takes ownership. The list keeps one rule through appending,
 * deleting, clearing and sorting: an entry's Y is the sum of the heights before it, and the total
 * height is the sum of them all. Sorting and searching compare normalised texts, not the ones
 * shown.
 */
#include "ui/framework/field_items.h"

#include "common/numbers.h"
#include "common/text_helpers.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/locale.h"
#include "platform/rtl/stringlist.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/bitmap_list.h"

#include <cmath>
#include <stdexcept>

namespace ofenix {

TzqMultiEditItem::~TzqMultiEditItem() {
    P_BitmapFreigeben(Bitmap1);
    P_BitmapFreigeben(Bitmap2);
    P_BitmapFreigeben(Bitmap3);
}

TzqMultiEditItemList::~TzqMultiEditItemList() {
    Leeren();
}

TzqMultiEditItem* TzqMultiEditItemList::Eintrag(int i) const {
    if (i < 0 || i >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
    return eintraege_[static_cast<std::size_t>(i)].get();
}

// Looks for the same object, not equal content, and gives -1 when it is not in the list. Sorting
// moves only the owning pointers, so an entry's address outlives a sort while its index may
// change.
int TzqMultiEditItemList::IndexOf(const TzqMultiEditItem* eintrag) const {
    for (int i = 0; i < Count(); ++i)
        if (eintraege_[static_cast<std::size_t>(i)].get() == eintrag) return i;
    return -1;
}

// The old total is the new entry's Y: heights 16 and 20 give Y 0 and 16 and a total of 36. The
// height must be final here, because a later change moves the following rows only after
// PositionenNeu.
int TzqMultiEditItemList::Anhaengen(std::unique_ptr<TzqMultiEditItem> eintrag) {
    eintrag->Y = gesamthoehe_;
    gesamthoehe_ += eintrag->Hoehe;
    eintraege_.push_back(std::move(eintrag));
    return Count() - 1;
}

void TzqMultiEditItemList::Loeschen(int i) {
    // Called only for its range check, which throws before the erase could touch an invalid
    // position.
    Eintrag(i);
    eintraege_.erase(eintraege_.begin() + i);
    PositionenNeu();
}

void TzqMultiEditItemList::Leeren() {
    eintraege_.clear();
    gesamthoehe_ = 0;
}

void TzqMultiEditItemList::PositionenNeu() {
    std::int32_t y = 0;
    for (auto& e : eintraege_) {
        e->Y = y;
        y += e->Hoehe;
    }
    gesamthoehe_ = y;
}

// An undefined x gives the first entry, or -1 in an empty list. Both searches run from the back,
// so among duplicates the last one wins.
int TzqMultiEditItemList::IndexVonWert(bool exakt, double x) const {
    if (f_Undefiniert(x)) return eintraege_.empty() ? -1 : 0;
    if (exakt) {
        for (int i = Count() - 1; i >= 0; --i)
            if (eintraege_[static_cast<std::size_t>(i)]->Wert == x) return i;
        return -1;
    }
    // Entries 1e10 or more away from x are never taken, so the result can be -1 even in a filled
    // list.
    double best = 1e10;
    int index = -1;
    for (int i = Count() - 1; i >= 0; --i) {
        const double d = std::fabs(eintraege_[static_cast<std::size_t>(i)]->Wert - x);
        if (d == 0) return i;
        // The strict comparison keeps the later entry on a tie: with the values 1 and 3 and x = 2
        // the result is index 1.
        if (d < best) {
            best = d;
            index = i;
        }
    }
    return index;
}

namespace {

// What one entry is compared by, worked out once before the sort.
struct TSortSchluessel {
    std::string text[3];
    double datum[3] = {0, 0, 0};
    bool datumGelesen[3] = {false, false, false};
    double zahl = 0;
};

int Vorzeichen(double a, double b) {
    return a > b ? 1 : a < b ? -1 : 0;
}

// Keys of a list mark or zero sort before all positive numbers: 0, -2, -3, -4 ...
double MarkenZahl(double v) {
    // 0 becomes -10, -2 becomes -8 and -3 becomes -7.
    return v < 1e-9 ? std::fabs(v) - 10 : v;
}

// Restores the two-digit-year window however the sort ends.
class TJahrhundertFenster {
  public:
    explicit TJahrhundertFenster(int jahre) : alt_(rtl::FormatSettings().TwoDigitYearCenturyWindow) {
        rtl::FormatSettings().TwoDigitYearCenturyWindow = jahre;
    }
    ~TJahrhundertFenster() { rtl::FormatSettings().TwoDigitYearCenturyWindow = alt_; }
    TJahrhundertFenster(const TJahrhundertFenster&) = delete;
    TJahrhundertFenster& operator=(const TJahrhundertFenster&) = delete;

  private:
    int alt_;
};

} // namespace

void TzqMultiEditItemList::Sortieren(int spalte1, int spalte2, int spalte3, int datumSpalte,
                                     bool datumAbsteigend, const TEintragZahl& zahl) {
    if (Count() < 2) {
        PositionenNeu();
        return;
    }
    // Has to be in force before the date keys are read below. By the RTL's rule the hundred years
    // start 79 years before the current one: in 2024, "45" reads as 1945 and "44" as 2044.
    const TJahrhundertFenster fenster(79);
    const int spalten[3] = {spalte1, spalte2, spalte3};
    std::vector<TSortSchluessel> schluessel(eintraege_.size());
    for (std::size_t i = 0; i < eintraege_.size(); ++i) {
        const TzqMultiEditItem& e = *eintraege_[i];
        TSortSchluessel& s = schluessel[i];
        if (zahl) s.zahl = zahl(e);
        for (int k = 0; k < 3; ++k) {
            const int sp = spalten[k];
            // 99 stands for an unused column; it gets no key and compares as equal.
            if (sp == 99) continue;
            if (sp == datumSpalte) {
                rtl::TDateTime d = 0;
                s.datumGelesen[k] = rtl::TryStrToDate(f_EintragText(e, sp), d);
                s.datum[k] = d;
            } else {
                s.text[k] = P_SortText(f_EintragText(e, sp));
            }
        }
    }

    auto spalteVergleich = [&](int k, std::size_t a, std::size_t b) -> int {
        const int sp = spalten[k];
        if (sp == 99) return 0;
        const TSortSchluessel& sa = schluessel[a];
        const TSortSchluessel& sb = schluessel[b];
        if (sp == datumSpalte) {
            // A text that reads as no date sorts before every date.
            int c = 0;
            if (sa.datumGelesen[k] != sb.datumGelesen[k])
                c = sa.datumGelesen[k] ? 1 : -1;
            else if (sa.datumGelesen[k])
                c = Vorzeichen(sa.datum[k], sb.datum[k]);
            // Descending order also turns the unreadable dates round, so they then come last.
            return datumAbsteigend ? -c : c;
        }
        const double wa = eintraege_[a]->Wert, wb = eintraege_[b]->Wert;
        // As soon as one of the two is a mark or zero, the numbers decide and the texts are
        // ignored; two equal marks stay equal in this column.
        if (wa < 1e-9 || wb < 1e-9) return Vorzeichen(MarkenZahl(wa), MarkenZahl(wb));
        const int c = sa.text[k].compare(sb.text[k]);
        return c > 0 ? 1 : c < 0 ? -1 : 0;
    };

    // The string list's quicksort over the entries' indexes gives the class library's
    // order of equal entries.
    rtl::TStringList ordnung;
    for (std::size_t i = 0; i < eintraege_.size(); ++i)
        ordnung.AddObject("", static_cast<rtl::TStringList::TObject>(i));
    ordnung.CustomSort([&](rtl::TStringList& l, int i, int j) {
        const auto a = static_cast<std::size_t>(l.Objects(i));
        const auto b = static_cast<std::size_t>(l.Objects(j));
        const int n = zahl ? Vorzeichen(schluessel[a].zahl, schluessel[b].zahl) : 0;
        // Each part is -1, 0 or 1, so the lower weights together cannot outvote a higher one: 100
        // - 10 - 1 is still 89. The number from `zahl` thus leads, followed by the columns in
        // their order.
        return 1000 * n + 100 * spalteVergleich(0, a, b) + 10 * spalteVergleich(1, a, b) +
               spalteVergleich(2, a, b);
    });
    // The entries are moved only now, because the comparison reads them and their keys by the
    // original index. Each index occurs once in the string list, so no pointer is moved twice.
    std::vector<std::unique_ptr<TzqMultiEditItem>> sortiert;
    sortiert.reserve(eintraege_.size());
    for (int i = 0; i < ordnung.Count(); ++i)
        sortiert.push_back(std::move(eintraege_[static_cast<std::size_t>(ordnung.Objects(i))]));
    eintraege_ = std::move(sortiert);
    PositionenNeu();
}

int P_EintragHinzufuegen(TzqMultiEditItemList& liste, std::string_view code, std::string_view klasse,
                         double wert, std::string_view bild1, std::string_view bild2, std::string_view bild3,
                         std::string_view text1, std::string_view text2, std::string_view text3,
                         int suchModus, char marke2, char marke3, std::string_view info,
                         std::string_view rest, int hoehe) {
    auto e = std::make_unique<TzqMultiEditItem>();
    e->Code = code;
    e->Klasse = klasse;
    e->Wert = wert;
    e->Bild1 = bild1;
    e->Bild2 = bild2;
    e->Bild3 = bild3;
    e->Text1 = text1;
    e->Text2 = text2;
    e->Text3 = text3;
    e->Marke2 = marke2;
    e->Marke3 = marke3;
    e->Info = info;
    e->Rest = rest;
    e->Hoehe = hoehe;
    for (auto [schluessel, bild] : {std::pair{&e->Bild1, &e->Bitmap1}, std::pair{&e->Bild2, &e->Bitmap2},
                                    std::pair{&e->Bild3, &e->Bitmap3}}) {
        if (schluessel->empty()) continue;
        *bild = f_ArchivBitmap(*schluessel);
        // Leaves two pixels beyond the tallest bitmap: a height of 16 with a bitmap of 20 becomes
        // 22. This must precede Anhaengen, which adds the height to the total.
        if (*bild && e->Hoehe < (*bild)->Height() + 2) e->Hoehe = (*bild)->Height() + 2;
    }
    e->SuchText = P_SuchText(text1);
    // Mode 1 makes only the first text searchable, 2 the first two, any other value all three.
    // P_SuchText removes spaces, so the one put between the texts keeps a search word from
    // matching across two of them.
    if (suchModus != 1) {
        e->SuchText += ' ';
        e->SuchText += P_SuchText(text2);
        if (suchModus != 2) {
            e->SuchText += ' ';
            e->SuchText += P_SuchText(text3);
        }
    }
    return liste.Anhaengen(std::move(e));
}

// Cuts off ten fields in the order number, code, class, three bitmap keys, three texts, info; what
// is left of the line becomes Rest. A negative height means the default of 16.
int P_EintragAusZeile(TzqMultiEditItemList& liste, std::string_view zeile, int hoehe) {
    std::string rest(zeile);
    std::string feld[10];
    for (auto& f : feld)
        P_SchneideFeldAb(rest, ";", f);
    // Done after the splitting, so that no character brought back here can be taken for a
    // separator.
    for (int i = 6; i <= 9; ++i)
        P_AuswahlTextDemaskieren(feld[i]);
    const char marke2 = f_TextMarke(feld[7]);
    const char marke3 = f_TextMarke(feld[8]);
    return P_EintragHinzufuegen(liste, feld[1], feld[2], f_TextZahl(feld[0]), feld[3], feld[4], feld[5],
                                feld[6], feld[7], feld[8], 3, marke2, marke3, feld[9], rest,
                                hoehe < 0 ? 16 : hoehe);
}

// Writes the fields in the order in which P_EintragAusZeile cuts them, with Rest at the end.
std::string P_EintragAlsZeile(const TzqMultiEditItem& e) {
    std::string z = f_ZahlText(e.Wert);
    for (const std::string* teil :
         {&e.Code, &e.Klasse, &e.Bild1, &e.Bild2, &e.Bild3, &e.Text1, &e.Text2, &e.Text3, &e.Info, &e.Rest}) {
        z += ';';
        z += *teil;
    }
    return z;
}

const std::string& f_EintragText(const TzqMultiEditItem& eintrag, int i) {
    // Static because the function returns a reference, which must stay valid for an index outside
    // 0 to 2 as well.
    static const std::string leer;
    switch (i) {
    case 0:
        return eintrag.Text1;
    case 1:
        return eintrag.Text2;
    case 2:
        return eintrag.Text3;
    default:
        return leer;
    }
}

// "Ab-12/3" becomes "AB123", so spelling variants with different separators find the same entry.
std::string P_SuchText(std::string_view text) {
    std::string s = rtl::AnsiUpperCase(text);
    std::erase_if(s, [](char c) { return c == ' ' || c == '-' || c == '.' || c == '/' || c == '_'; });
    return s;
}

std::string P_SortText(std::string_view text) {
    const std::string gross = rtl::AnsiUpperCase(text);
    std::string s;
    s.reserve(gross.size() + 4);
    for (char c : gross) {
        // Without the cast a signed char would be negative for these codes and match no case.
        // Spelling the umlauts out sorts "Öl" as "OEL" among the words with O; its raw byte would
        // put it after Z.
        switch (static_cast<unsigned char>(c)) {
        case 0xC4:
            s += "AE";
            break;
        case 0xD6:
            s += "OE";
            break;
        case 0xDC:
            s += "UE";
            break;
        case 0xDF:
            s += "SS";
            break;
        default:
            s += c;
        }
    }
    return s;
}

// Every word must occur somewhere in the search text, in any order; empty words are skipped, and
// no words at all match every entry. The words need the form P_SuchText gives: "AB-12" can never
// match, "AB12" can.
bool f_PasstZuSuche(const TzqMultiEditItem& eintrag, const std::vector<std::string>& worte) {
    for (const std::string& w : worte)
        if (!w.empty() && eintrag.SuchText.find(w) == std::string::npos) return false;
    return true;
}

} // namespace ofenix
