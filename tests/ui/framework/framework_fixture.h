// Fixture of the page framework's tests: a fresh machine with an empty text table and
// message list, the default user configuration and design, no bitmap archive, and every
// window of the application freed afterwards.
#pragma once

#include "calc/calc_services.h"
#include "components/component_services.h"
#include "model/file_services.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/testing.h"
#include "tests/common/text_fixture.h"
#include "ui/framework/base_form.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/design.h"
#include "ui/framework/form_services.h"
#include "ui/framework/page_state.h"
#include "ui/framework/state_reset.h"

#include <deque>
#include <string>

namespace ofenix::testing {

class FrameworkTest : public TextTest {
  protected:
    void SetUp() override {
        TextTest::SetUp();
        P_UserCfgVorgaben();
        P_DesignSetzen();
    }

    void TearDown() override {
        vcl::testing::DestroyAllForms();
        // The frame's reset goes down through every layer below it.
        P_RahmenZuruecksetzen();
        TextTest::TearDown();
    }

    // Stand-ins for input fields: the framework only hands them on and compares them.
    TMV* NeuesFeld() {
        marken_.emplace_back();
        return reinterpret_cast<TMV*>(&marken_.back());
    }
    // Windows fill their field pools with such stand-ins.
    void FelderErzeugen() {
        FormDienste().FeldErzeugen = [this](TzqForm&) { return NeuesFeld(); };
    }

    // A BMP file image of one colour.
    static std::string Bmp(int breite, int hoehe, vcl::TColor farbe) {
        vcl::TBitmap b;
        b.SetPixelFormat(vcl::pf24bit);
        b.SetSize(breite, hoehe);
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < breite; ++x)
                b.SetPixel(x, y, farbe);
        vcl::TMemoryStream m;
        b.SaveToStream(m);
        return m.Bytes();
    }

    // A picture drawn on a key colour, as the archive's pictures are: a frame of one pixel
    // in the key colour around the colour.
    static std::string BmpAufSchluessel(int breite, int hoehe, vcl::TColor farbe, vcl::TColor schluessel) {
        vcl::TBitmap b;
        b.SetPixelFormat(vcl::pf24bit);
        b.SetSize(breite, hoehe);
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < breite; ++x) {
                const bool rand = x == 0 || y == 0 || x == breite - 1 || y == hoehe - 1;
                b.SetPixel(x, y, rand ? schluessel : farbe);
            }
        vcl::TMemoryStream m;
        b.SaveToStream(m);
        return m.Bytes();
    }

    // One archive record: the name padded to 16 bytes, then the image.
    static std::string Satz(std::string name, const std::string& bild) {
        name.resize(16, ' ');
        return name + bild;
    }

  private:
    std::deque<int> marken_;
};

} // namespace ofenix::testing
