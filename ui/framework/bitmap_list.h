// The bitmap archive "ofe_PIC.bms": the small pictures of buttons, fields, messages and
// lists, looked up by an upper-case name of at most 16 characters. The archive is read once;
// a picture becomes a bitmap object only while someone uses it, shared through a use count.
//
// File format: records one after the other, nothing before the first: 16 bytes of name
// (upper case, padded with blanks, no NUL) followed by one complete BMP file image.
#pragma once

#include "common/program_state.h" // ProgrammEndet
#include "platform/vcl/bitmap.h"
#include "platform/vcl/classes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vcl {
class TImage;
class TSpeedButton;
} // namespace vcl

namespace ofenix {

class TzqInternalBitmap;

// A bitmap served by the archive; it knows the entry that made it.
class TzqBitmap : public vcl::TBitmap {
  public:
    TzqInternalBitmap* Eintrag = nullptr;
};

// One archive entry: where its BMP image starts in the list's stream, and the bitmap while
// it is in use.
class TzqInternalBitmap {
  public:
    TzqInternalBitmap(vcl::TMemoryStream& strom, std::int64_t start);
    ~TzqInternalBitmap();
    TzqInternalBitmap(const TzqInternalBitmap&) = delete;
    TzqInternalBitmap& operator=(const TzqInternalBitmap&) = delete;

    // The shared bitmap with one more use; loaded on the first use. nullptr when the image
    // cannot be read (the use count then stays as it was).
    TzqBitmap* Holen();
    // One use less; the bitmap is freed with the last one.
    void Freigeben();

    int Benutzt() const { return benutzt_; }
    TzqBitmap* Bild() const { return bild_.get(); }
    std::int64_t Start() const { return start_; }

  private:
    int benutzt_ = 0;
    std::unique_ptr<TzqBitmap> bild_;
    vcl::TMemoryStream& strom_;
    std::int64_t start_;
};

class TzqBitmapList {
  public:
    // Reads the archive up to `kapazitaet` entries. A missing or unreadable file gives an
    // empty list (`DateiGelesen` false), so that every picture is simply absent; reading stops
    // at a record whose name is cut short or whose image is damaged.
    TzqBitmapList(const std::string& dateiName, int kapazitaet);
    ~TzqBitmapList();
    TzqBitmapList(const TzqBitmapList&) = delete;
    TzqBitmapList& operator=(const TzqBitmapList&) = delete;

    bool DateiGelesen() const { return dateiGelesen_; }
    int Count() const { return static_cast<int>(eintraege_.size()); }
    TzqInternalBitmap* Eintrag(int index) const;
    // The entry's 16 name bytes as stored, blanks included.
    std::string Name(int index) const;

    // Index of a name as given (case-sensitive; cut or padded to 17 characters, the 17th
    // being the separator blank), -1 when absent.
    int IndexVon(std::string_view name) const;
    // The bitmap of a name in any letter case; the caller owns one use
    // (`P_BitmapFreigeben`). nullptr when absent or unreadable.
    TzqBitmap* Bitmap(std::string_view name);
    // The button's glyph becomes a copy of the picture; no change when it is absent.
    void GlyphSetzen(std::string_view name, vcl::TSpeedButton* knopf);
    // The image shows the picture; false, and no change, when it is absent.
    bool BildSetzen(std::string_view name, vcl::TImage* bild);

  private:
    std::vector<std::unique_ptr<TzqInternalBitmap>> eintraege_;
    std::vector<std::string> namen_;
    // First entry of each 16-byte name, as a search of the name block finds it.
    std::unordered_map<std::string, int> index_;
    vcl::TMemoryStream strom_;
    bool dateiGelesen_ = false;
};

inline constexpr std::string_view BitmapArchivName = "ofe_PIC.bms";
inline constexpr int BitmapListeKapazitaet = 600;
inline constexpr int BitmapNameLaenge = 16;

// The program's archive; nullptr until `P_BitmapArchivLaden`.
extern TzqBitmapList* BitmapListe;
// Start-up: reads the archive of the program folder into `BitmapListe` and takes the
// pictures the whole run keeps ("WIN", "LEFT", "RIGHT", "WKAT_GEBL"). False when the archive
// is missing; the program then runs without pictures.
bool P_BitmapArchivLaden(const std::string& programmOrdner);
// Drops the program's archive (tests and the end of the program).
void P_BitmapListeEntfernen();

// Gives the use of a served bitmap back and clears the variable (not while the program ends).
void P_BitmapFreigeben(TzqBitmap*& bild);

// The bitmap of a name from the program's archive, one use for the caller; nullptr when
// there is no archive or no such picture.
TzqBitmap* f_ArchivBitmap(std::string_view name);

// Draws a picture of the archive on a canvas the way the buttons show their glyphs: the
// colour of its bottom-left pixel lets the background through (the archive's pictures are
// drawn on a key colour). With hoechstens above 0 a larger picture is drawn shrunk to that
// many pixels on its longer side.
void P_ArchivBildZeichnen(vcl::TCanvas& canvas, int x, int y, TzqBitmap* bild, int hoechstens = 0);

} // namespace ofenix
