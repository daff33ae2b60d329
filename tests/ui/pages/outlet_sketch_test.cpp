// The second sketch of the outlet-position page: the chimney beside a neighbouring
// structure, labelled with the structure's name.
#include "ui/pages/outlet_questions.h"

#include "common/text_table.h"
#include "model/project_record.h"
#include "platform/vcl/bitmap.h"
#include "tests/ui/pages/pages_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ofenix::testing {
namespace {

using SkizzeZwei = EingabeSeitenTest;

// The label never covers the chimney of the side view (3 to 6 mm from the left, 20 mm high
// above the base line at 40 mm), whether the structure stands near or far and whatever the
// label's length; it is still drawn in the side view.
TEST_F(SkizzeZwei, TheStructuresLabelKeepsClearOfTheChimney) {
    const std::string deutsch = Tst[1383];
    ASSERT_FALSE(deutsch.empty());
    for (const std::string& name : {deutsch, std::string("Neighbouring building")}) {
        for (const int weit : {1, 2}) {
            SCOPED_TRACE(name + (weit == 2 ? ", L > 15 m" : ""));
            Tst[1383] = name;
            EDaten->KonzepE.MuendungE.L_GT_15.Wert = weit;
            vcl::TBitmap b;
            b.SetSize(284, 120);
            const TSkizzenZiel z;
            P_MuendungSkizze2Zeichnen(z, b.Canvas(), 0, true, 0);
            const auto px = [&](double mm) { return static_cast<int>(std::lround(mm * z.PunkteJeMmX)); };
            // Inside the chimney's outline (its pen takes the outer pixels), below its top
            // marker and above the base line.
            int fremd = 0;
            for (int x = px(3) + 1; x < px(6) - 1; ++x)
                for (int y = px(20) + 4; y < px(40) - 2; ++y)
                    if (b.Pixel(x, y) != z.Schornstein) ++fremd;
            EXPECT_EQ(fremd, 0);
            // The label's text colour in the side view's label rows (3 mm and a line above
            // the base line), left of the plan view.
            int text = 0;
            for (int x = 0; x < px(50); ++x)
                for (int y = px(30); y < px(40) - 2; ++y)
                    if (b.Pixel(x, y) == vcl::clNavy) ++text;
            EXPECT_GT(text, 0);
        }
    }
    Tst[1383] = deutsch;
}

} // namespace
} // namespace ofenix::testing
