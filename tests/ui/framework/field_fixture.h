// Fixture of the field-engine tests: a shown host window, a small bitmap archive with the
// field glyphs (each name its own colour), the interactive flag on, and a field whose
// hooks write what fires into a log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/numbers.h"
#include "common/program_state.h"
#include "platform/rtl/files.h"
#include "platform/vcl/application.h"
#include "platform/vcl/testing.h"
#include "tests/ui/framework/framework_fixture.h"
#include "ui/framework/field_controls.h"
#include "ui/framework/field_engine.h"
#include "ui/framework/field_lists.h"

namespace ofenix::testing {

using Log = std::vector<std::string>;

// The glyphs of the fields and the colour each one is drawn in here.
struct TestGlyph {
    const char* name;
    vcl::TColor farbe;
    int hoehe;
};
inline constexpr TestGlyph TestGlyphen[] = {
    {"DROP", vcl::RGB(10, 0, 0), 16},       {"DROPWARN", vcl::RGB(20, 0, 0), 16},
    {"DROPSPERR", vcl::RGB(30, 0, 0), 16},  {"WIN", vcl::RGB(40, 0, 0), 16},
    {"WIN2", vcl::RGB(50, 0, 0), 16},       {"MARK", vcl::RGB(60, 0, 0), 12},
    {"MARKBUTTON", vcl::RGB(70, 0, 0), 12}, {"LEFT", vcl::RGB(80, 0, 0), 14},
    {"RIGHT", vcl::RGB(90, 0, 0), 14},      {"BILD20", vcl::RGB(100, 0, 0), 20},
};

// A field that logs its hooks. Entering focuses it, as the value field does.
class LogFeld : public TzqMultiEdit {
  public:
    LogFeld(vcl::TComponent* owner, Log& log) : TzqMultiEdit(owner), log_(log) {}

    void Betreten() override {
        log_.push_back("Betreten");
        if (fokussieren) FokusZustand(true);
    }
    void Ausloesen() override { log_.push_back("Ausloesen"); }
    void AuswahlUebernehmen(TzqMultiEditItem* e) override {
        log_.push_back("Uebernehmen " + e->Text1);
        uebernommen = e->Text1;
    }
    void AuswahlMarkiert(TzqMultiEditItem* e) override {
        TzqMultiEdit::AuswahlMarkiert(e);
        log_.push_back("Markiert " + e->Text1);
    }
    void Geaendert() override { log_.push_back("Geaendert " + f_ZahlText(Wert()) + " " + Text()); }
    void TasteGedrueckt(char& k) override {
        log_.push_back("Gedrueckt " + std::to_string(static_cast<int>(k)));
    }
    void TasteRunter(std::uint16_t& k, vcl::TShiftState) override {
        log_.push_back("Runter " + std::to_string(k));
    }
    void TasteHoch(std::uint16_t& k, vcl::TShiftState) override {
        log_.push_back("Hoch " + std::to_string(k));
    }
    void ListeFuellen() override {
        log_.push_back("Fuellen");
        for (const std::string& z : zeilen)
            P_EintragAusZeile(Eintraege(), z, -1);
    }
    void MausDarueber() override { log_.push_back("MausDarueber"); }
    void Aktiviert() override { log_.push_back("Aktiviert"); }
    bool DarfAufklappen() override {
        log_.push_back("DarfAufklappen");
        return darfAufklappen;
    }

    bool fokussieren = true;
    bool darfAufklappen = true;
    std::vector<std::string> zeilen;
    std::string uebernommen;

  protected:
    void EingabeFehlerMelden() override { log_.push_back("Gesperrt"); }

  private:
    Log& log_;
};

class FeldTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        std::string archiv;
        // The list picture lies on a key colour, as the archive's pictures do.
        for (const TestGlyph& g : TestGlyphen)
            archiv += Satz(g.name, std::string_view(g.name) == "BILD20"
                                       ? BmpAufSchluessel(16, g.hoehe, g.farbe, vcl::RGB(255, 0, 255))
                                       : Bmp(16, g.hoehe, g.farbe));
        rtl::WriteFileBytes(prog + "/ofe_PIC.bms", archiv);
        P_BitmapArchivLaden(prog);
        InteraktiverModus = true;
        AktionMouseDown = 1;
        AktionMouseDownInListe = 1;
        P_FeldDiensteStandard();
        form = new vcl::TForm(vcl::Application);
        form->SetBounds(100, 100, 600, 400);
        form->Show();
    }
    void TearDown() override {
        // The host first: the drop-down and search windows go with their fields.
        delete form;
        form = nullptr;
        InteraktiverModus = false;
        AktionMouseDown = AktionMouseDownInListe = 1;
        P_FeldDiensteStandard();
        FrameworkTest::TearDown();
    }

    // A field of the kind at (Oben 30, Links 100), shown.
    LogFeld* Neu(char art, bool zeigen = true) {
        auto* f = new LogFeld(form, log);
        f->ElterSetzen(form);
        f->Bitmaps = BitmapListe;
        f->FeldartSetzen(art);
        f->Oben = 30;
        f->Links = 100;
        if (zeigen) f->Anzeigen(true);
        return f;
    }

    // The colour a glyph of the fixture was drawn in, or clNone.
    static vcl::TColor GlyphFarbe(vcl::TSpeedButton* b) { return b->Glyph().Pixel(8, 8); }

    Log log;
    vcl::TForm* form = nullptr;
};

} // namespace ofenix::testing
