#include "ui/framework/bitmap_list.h"

#include "common/folders.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/canvas.h"
#include "platform/vcl/extctrls.h"

#include <array>
#include <algorithm>

namespace ofenix {

TzqBitmapList* BitmapListe = nullptr;

// ---- TzqInternalBitmap ----------------------------------------------------------------

TzqInternalBitmap::TzqInternalBitmap(vcl::TMemoryStream& strom, std::int64_t start)
    : strom_(strom), start_(start) {}

TzqInternalBitmap::~TzqInternalBitmap() = default;

TzqBitmap* TzqInternalBitmap::Holen() {
    if (benutzt_ == 0) {
        auto bild = std::make_unique<TzqBitmap>();
        bild->Eintrag = this;
        try {
            strom_.SetPosition(start_);
            bild->LoadFromStream(strom_);
        } catch (const vcl::Exception&) {
            // A picture the platform cannot read is as good as absent.
            return nullptr;
        }
        bild_ = std::move(bild);
    }
    ++benutzt_;
    return bild_.get();
}

void TzqInternalBitmap::Freigeben() {
    if (benutzt_ == 0) return;
    if (--benutzt_ == 0) bild_.reset();
}

// ---- TzqBitmapList --------------------------------------------------------------------

TzqBitmapList::TzqBitmapList(const std::string& dateiName, int kapazitaet) {
    std::string daten;
    if (!rtl::ReadFileBytes(rtl::ResolvePath(dateiName), daten)) return;
    dateiGelesen_ = true;
    const auto* bytes = reinterpret_cast<const unsigned char*>(daten.data());
    std::size_t pos = 0;
    while (Count() < kapazitaet && daten.size() - pos >= BitmapNameLaenge) {
        std::string name = daten.substr(pos, BitmapNameLaenge);
        pos += BitmapNameLaenge;
        const std::size_t laenge = vcl::BmpImageLength(bytes + pos, daten.size() - pos);
        // A damaged image ends the archive: what follows cannot be found again.
        if (laenge == 0) break;
        const auto start = static_cast<std::int64_t>(pos);
        pos += laenge;
        index_.try_emplace(name, Count());
        namen_.push_back(std::move(name));
        eintraege_.push_back(std::make_unique<TzqInternalBitmap>(strom_, start));
    }
    // The file itself is the stream the pictures are read from when first used: nothing is
    // copied at start-up.
    strom_ = vcl::TMemoryStream(std::move(daten));
}

TzqBitmapList::~TzqBitmapList() = default;

TzqInternalBitmap* TzqBitmapList::Eintrag(int index) const {
    return index >= 0 && index < Count() ? eintraege_[static_cast<std::size_t>(index)].get() : nullptr;
}

std::string TzqBitmapList::Name(int index) const {
    return index >= 0 && index < Count() ? namen_[static_cast<std::size_t>(index)] : std::string();
}

int TzqBitmapList::IndexVon(std::string_view name) const {
    // Each entry takes 16 name bytes and a blank; the searched name is cut or padded to
    // that width, so a 17th character other than a blank matches no entry.
    std::string suche(name.substr(0, BitmapNameLaenge + 1));
    suche.resize(BitmapNameLaenge + 1, ' ');
    if (suche.back() != ' ') return -1;
    suche.pop_back();
    const auto it = index_.find(suche);
    return it == index_.end() ? -1 : it->second;
}

TzqBitmap* TzqBitmapList::Bitmap(std::string_view name) {
    TzqInternalBitmap* e = Eintrag(IndexVon(rtl::AnsiUpperCase(name)));
    return e ? e->Holen() : nullptr;
}

void TzqBitmapList::GlyphSetzen(std::string_view name, vcl::TSpeedButton* knopf) {
    if (!knopf) return;
    TzqInternalBitmap* e = Eintrag(IndexVon(name));
    TzqBitmap* b = e ? e->Holen() : nullptr;
    // Pages reuse their buttons: without a picture of its own a button would go on showing
    // the one of its last use (a flag of the start page beside a page's field).
    knopf->SetGlyph(b);
    if (b) e->Freigeben();
}

bool TzqBitmapList::BildSetzen(std::string_view name, vcl::TImage* bild) {
    TzqInternalBitmap* e = Eintrag(IndexVon(name));
    if (!e || !bild) return false;
    TzqBitmap* b = e->Holen();
    if (!b) return false;
    bild->Picture().Assign(static_cast<const vcl::TGraphic*>(b));
    e->Freigeben();
    return true;
}

// ---- the program's archive ------------------------------------------------------------

namespace {

// The pictures the whole run keeps loaded.
constexpr std::array<std::string_view, 4> DauerBilder = {"WIN", "LEFT", "RIGHT", "WKAT_GEBL"};

} // namespace

bool P_BitmapArchivLaden(const std::string& programmOrdner) {
    P_BitmapListeEntfernen();
    BitmapListe = new TzqBitmapList(f_PfadVerbinden(programmOrdner, BitmapArchivName), BitmapListeKapazitaet);
    for (std::string_view name : DauerBilder)
        BitmapListe->Bitmap(name);
    return BitmapListe->DateiGelesen();
}

void P_BitmapListeEntfernen() {
    delete BitmapListe;
    BitmapListe = nullptr;
}

void P_BitmapFreigeben(TzqBitmap*& bild) {
    if (ProgrammEndet || !bild) return;
    if (bild->Eintrag) bild->Eintrag->Freigeben();
    bild = nullptr;
}

TzqBitmap* f_ArchivBitmap(std::string_view name) {
    return BitmapListe ? BitmapListe->Bitmap(name) : nullptr;
}

void P_ArchivBildZeichnen(vcl::TCanvas& canvas, int x, int y, TzqBitmap* bild, int hoechstens) {
    if (!bild) return;
    // The bitmap is shared by all its users: its own setting comes back after the drawing.
    const bool vorher = bild->Transparent();
    bild->SetTransparent(true);
    const int seite = std::max(bild->Width(), bild->Height());
    if (hoechstens > 0 && seite > hoechstens) {
        const int b = bild->Width() * hoechstens / seite, h = bild->Height() * hoechstens / seite;
        canvas.StretchDraw(vcl::TRect(x, y, x + b, y + h), bild);
    } else {
        canvas.Draw(x, y, bild);
    }
    bild->SetTransparent(vorher);
}

} // namespace ofenix
