// The entries of a field's selection list: one entry per row, with its texts, number,
// picture keys and the pixel position of its row, read from and written as ";"-separated
// selection lines, looked up by value and sorted. The list boxes of the fields hold only
// empty rows and draw these entries.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ofenix {

class TzqBitmap;

class TzqMultiEditItem {
  public:
    TzqMultiEditItem() = default;
    ~TzqMultiEditItem();
    TzqMultiEditItem(const TzqMultiEditItem&) = delete;
    TzqMultiEditItem& operator=(const TzqMultiEditItem&) = delete;

    std::int32_t Y = 0; // top of the row within the whole list
    std::string Text1, Text2, Text3;
    std::string SuchText; // normalised for the type-ahead search
    double Wert = 0;
    std::string Code;
    std::string Klasse;
    std::string Bild1, Bild2, Bild3; // picture keys
    std::string Info;
    std::string Rest; // everything after the info column, ";" included
    std::int32_t Hoehe = 0;
    // One use each of the archive's bitmaps of the picture keys, released with the entry.
    TzqBitmap* Bitmap1 = nullptr;
    TzqBitmap* Bitmap2 = nullptr;
    TzqBitmap* Bitmap3 = nullptr;
    char Marke2 = 'X'; // "<" or ">" when text 2 began with it
    char Marke3 = 'X';
};

// Sort key of an entry for the number function of Sortieren.
using TEintragZahl = std::function<double(const TzqMultiEditItem&)>;

// Owns its entries. After every change through its operations entry i has Y = the sum of
// the heights before it, and Gesamthoehe is the sum of all heights.
class TzqMultiEditItemList {
  public:
    TzqMultiEditItemList() = default;
    ~TzqMultiEditItemList();
    TzqMultiEditItemList(const TzqMultiEditItemList&) = delete;
    TzqMultiEditItemList& operator=(const TzqMultiEditItemList&) = delete;

    int Count() const { return static_cast<int>(eintraege_.size()); }
    // Raises std::out_of_range for an index outside the list.
    TzqMultiEditItem* Eintrag(int i) const;
    // Index of the entry, -1 when it is not in the list.
    int IndexOf(const TzqMultiEditItem* eintrag) const;
    std::int32_t Gesamthoehe() const { return gesamthoehe_; }

    // Takes the entry, sets its Y and returns its index.
    int Anhaengen(std::unique_ptr<TzqMultiEditItem> eintrag);
    void Loeschen(int i);
    void Leeren();
    void PositionenNeu();

    // Exact: the last entry whose number equals x. Not exact: the nearest entry, the later
    // of two equally near ones. An undefined x gives 0 for a list with entries.
    int IndexVonWert(bool exakt, double x) const;

    // Columns 0, 1, 2 are texts 1 to 3, 99 none; the date column compares its texts as
    // dates (descending when asked). The number function, when given, decides first.
    void Sortieren(int spalte1, int spalte2, int spalte3, int datumSpalte, bool datumAbsteigend,
                   const TEintragZahl& zahl = {});

  private:
    std::vector<std::unique_ptr<TzqMultiEditItem>> eintraege_;
    std::int32_t gesamthoehe_ = 0;
};

// Search mode 1: text 1; 2: texts 1 and 2; any other: all three texts.
int P_EintragHinzufuegen(TzqMultiEditItemList& liste, std::string_view code, std::string_view klasse,
                         double wert, std::string_view bild1, std::string_view bild2, std::string_view bild3,
                         std::string_view text1, std::string_view text2, std::string_view text3,
                         int suchModus, char marke2, char marke3, std::string_view info,
                         std::string_view rest, int hoehe);
// A selection line "number;code;class;picture 1;2;3;text 1;2;3;info;rest...", its texts and
// info unmasked. A height below 0 gives 16.
int P_EintragAusZeile(TzqMultiEditItemList& liste, std::string_view zeile, int hoehe);
// The line again, without the markers of texts 2 and 3.
std::string P_EintragAlsZeile(const TzqMultiEditItem& eintrag);
// Text 1, 2 or 3 for i = 0, 1, 2; empty for any other i.
const std::string& f_EintragText(const TzqMultiEditItem& eintrag, int i);

// Upper case without " ", "-", ".", "/" and "_".
std::string P_SuchText(std::string_view text);
// Upper case with Ä, Ö, Ü and ß written out.
std::string P_SortText(std::string_view text);
// Every non-empty word occurs in the entry's search text.
bool f_PasstZuSuche(const TzqMultiEditItem& eintrag, const std::vector<std::string>& worte);

} // namespace ofenix
