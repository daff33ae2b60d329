// The stored form of the project record beyond what every record shares (field tables and
// round trips are tested with all stored records).
#include "model/project_record.h"
#include "model/user_config.h"
#include "tests/model/record_walk.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ofenix;
using namespace modeltest;

namespace {

// Name and type item of field `nr` (0-based) of a schema item.
std::pair<std::string, std::string_view> SchemaFeld(std::string_view schema, std::size_t nr) {
    // A record schema item starts with four length bytes, "*R" and a four-byte field count, so its
    // field items begin at offset 10. An index past the last field throws through at() and fails
    // the test.
    const auto feld = Kinder(schema, 10).at(nr);
    const auto teile = Kinder(feld);
    // The name loses its four length bytes, while the type item keeps its own, so offsets into it
    // count from the length. The type is only a view into the schema, which must outlive it.
    return {std::string(teile.at(0).substr(4)), teile.at(1)};
}

// Offsets count from the start of the item, so 4 is the first payload byte behind the length.
std::int32_t I32(std::string_view item, std::size_t ab) { return f_BytesAlsInt(item.substr(ab, 4)); }

TEST(Projektsatz, KopfTeiltDieCommonDataMitDerBenutzerkonfiguration) {
    const std::string& projekt = f_SchemaTEDaten();
    const std::string& benutzer = f_SchemaTUserCfg();
    const std::string* teile[] = {&f_SchemaTCommonData0(), &f_SchemaTCommonData1(), &f_SchemaTCommonData2(),
                                  &f_SchemaTCommonData3()};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string name = "ComData" + std::to_string(i);
        EXPECT_EQ(SchemaFeld(projekt, i).first, name);
        EXPECT_EQ(SchemaFeld(benutzer, i).first, name);
        // The whole type items are compared byte for byte, so a change to one common part must
        // show up in both schemas.
        EXPECT_EQ(SchemaFeld(projekt, i).second, *teile[i]);
        EXPECT_EQ(SchemaFeld(benutzer, i).second, *teile[i]);
    }
}

TEST(Projektsatz, ZusatzschichtenZoneFuerZone) {
    auto p = std::make_unique<TEDaten>();
    Fuelle(*p, 0);
    const std::string werte = f_WerteTEDaten(*p);

    const auto [name, typ] = SchemaFeld(f_SchemaTEDaten(), 29);
    EXPECT_EQ(name, "SZusSchicht");
    EXPECT_EQ(typ.substr(4, 2), "*A");
    // An array type holds its dimension count at offset 6, then a low and a high bound per
    // dimension: 1..3 at 10 and 14, 1..6 at 18 and 22.
    EXPECT_EQ(I32(typ, 6), 2);
    EXPECT_EQ(I32(typ, 10), 1);
    EXPECT_EQ(I32(typ, 14), 3);
    EXPECT_EQ(I32(typ, 18), 1);
    EXPECT_EQ(I32(typ, 22), 6);

    const auto schichten = Kinder(Kinder(werte).at(29));
    ASSERT_EQ(schichten.size(), 18u);
    for (std::size_t e = 0; e < 18; ++e) {
        // Elements lie in one flat list with the last index running fastest. Element 7 gives zone
        // 1 + 7/6 = 2 and layer 1 + 7%6 = 2.
        const long zone = 1 + static_cast<long>(e) / 6, schicht = 1 + static_cast<long>(e) % 6;
        EXPECT_EQ(I32(Kinder(schichten[e]).at(0), 4), p->SZusSchicht[zone][schicht].Mat.Status) << e;
    }
}

TEST(Projektsatz, LuftraumUndSpaltmaterialAlsGanzeZahlen) {
    auto p = std::make_unique<TEDaten>();
    for (long i = 0; i <= 95; ++i) {
        p->xLRVorhB[i] = static_cast<std::int32_t>(i % 2);
        // The two arrays get disjoint value ranges, so swapped fields would be noticed, and the -1
        // at index 33 checks that the sign survives.
        p->RiSpaMatB[i] = i == 33 ? -1 : 500 + static_cast<std::int32_t>(i);
    }
    const std::string werte = f_WerteTEDaten(*p);
    for (const std::size_t feld : {38u, 39u}) {
        const auto [name, typ] = SchemaFeld(f_SchemaTEDaten(), feld);
        EXPECT_EQ(typ.substr(4, 2), "*A") << name;
        EXPECT_EQ(I32(typ, 10), 0) << name;
        EXPECT_EQ(I32(typ, 14), 95) << name;
        // With a single dimension the element type follows at 4 + 2 + 4 + 2*4 = 18.
        EXPECT_EQ(Kinder(typ, 18).at(0).substr(4), "IN") << name;

        const auto zahlen = Kinder(Kinder(werte).at(feld));
        ASSERT_EQ(zahlen.size(), 96u) << name;
        const auto& array = feld == 38 ? p->xLRVorhB : p->RiSpaMatB;
        for (long i = 0; i <= 95; ++i) {
            // Each number is an item of its own: four length bytes and four value bytes.
            EXPECT_EQ(zahlen[static_cast<std::size_t>(i)].size(), 8u);
            EXPECT_EQ(I32(zahlen[static_cast<std::size_t>(i)], 4), array[i]) << name << "[" << i << "]";
        }
    }
}

} // namespace
