// The component records: their field tables, and every type written and read back.
#include "model/address_records.h"
#include "model/check_records.h"
#include "model/concept_records.h"
#include "model/cross_section_records.h"
#include "model/flue_section_records.h"
#include "model/heat_generator_records.h"
#include "model/room_air_records.h"
#include "model/stored_records.h"
#include "model/common_data.h"
#include "model/printer_records.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "platform/rtl/strings.h"
#include "tests/model/record_walk.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace ofenix;
using namespace modeltest;

namespace {

// Ties a record type to its expected field count. The count has to be part of the type, because
// typed tests are handed types and no values.
template <class R, int N>
struct Fall {
    using Record = R;
    static constexpr int Felder = N;
};

template <class F>
class GespeicherterRecord : public testing::Test {};

// Field counts as the schemas must state them.
using AlleRecords = testing::Types<
    // cross-sections, fittings, walls
    Fall<TQuerschnittE, 18>, Fall<TWidE, 8>, Fall<TSchichtE, 3>, Fall<TMantelE, 3>,
    // addresses and surroundings
    Fall<TAdresse, 3>, Fall<TAdrE, 8>, Fall<TUmgE, 10>, Fall<TNL, 2>,
    // system concept
    Fall<TKonzepE, 27>, Fall<TMuendung, 20>, Fall<TDuese, 4>, Fall<TSKV, 21>, Fall<TASD, 21>,
    Fall<TASDErweiterung, 6>, Fall<TNLV, 17>,
    // heat generators
    Fall<TWerzE, 68>, Fall<TKennlinie, 6>, Fall<TGO, 20>, Fall<TWT, 24>, Fall<TWAKE, 8>, Fall<TRSS, 12>,
    Fall<THGZE, 14>, Fall<THGZE1, 3>, Fall<TTempWerz, 2>,
    // flue sections
    Fall<TAKManE, 50>, Fall<TAKGeoE, 11>, Fall<TKnoE, 3>, Fall<THoStE, 4>, Fall<TTempAKMan, 2>,
    // combustion air
    Fall<TLvbE, 14>, Fall<TRaumE, 20>, Fall<TLKanE, 17>, Fall<TOeffE, 5>, Fall<TGeblE, 3>, Fall<TZusFeuE, 19>,
    Fall<TZusAblE, 4>, Fall<TOeffBerE, 4>, Fall<TKippFenE, 4>,
    // special checks
    Fall<TRuBE, 33>, Fall<TLayerE, 7>, Fall<TObTE, 9>, Fall<TObTBasisE, 5>, Fall<TObTAKE, 5>,
    Fall<TObTDaemmE, 4>, Fall<TObTWandE, 4>,
    // common options, printer, dialog and filter records, the user configuration
    Fall<TCommonData0, 18>, Fall<TCommonData1, 19>, Fall<TCommonData2, 6>, Fall<TCommonData3, 20>,
    Fall<TDrucker, 46>, Fall<TLastDialog, 2>, Fall<TFilter, 5>, Fall<TUserCfg, 118>,
    // the project record
    Fall<TE2B, 16>, Fall<TEDaten, 47>>;
// The suite must be registered ahead of its first TYPED_TEST. A further record type joins both
// tests below by one more entry in AlleRecords.
TYPED_TEST_SUITE(GespeicherterRecord, AlleRecords);

// The table covers every member exactly once, under names the reader can tell apart.
TYPED_TEST(GespeicherterRecord, TabelleDecktJedesMitgliedEinmal) {
    using R = typename TypeParam::Record;
    const TRecordInfo& info = TypOf<R>::Info.Record();
    // The table size is held against two sources, the number written in the list above and the
    // member count taken from the type. A member added to the struct but forgotten in the table
    // therefore fails even if the list still agrees with the table.
    ASSERT_EQ(info.Felder.size(), static_cast<std::size_t>(TypeParam::Felder));
    EXPECT_EQ(MitgliederAnzahl<R>(), info.Felder.size());

    auto r = std::make_unique<R>();
    std::set<void*> orte;
    std::set<std::string> namen;
    for (const TFeld& f : info.Felder) {
        // insert reports false in second when the address is already in the set, so two entries
        // that point at the same member are caught.
        EXPECT_TRUE(orte.insert(f.Ort(r.get())).second) << f.Name;
        // Names are compared in lower case, because the reader matches them without regard to
        // case; two names differing only there would collide.
        EXPECT_TRUE(namen.insert(rtl::LowerCase(f.Name)).second) << f.Name;
    }

    const std::string& schema = f_Schema<R>();
    // Behind four leading bytes the schema carries the mark "*R", then the field count as a
    // four-byte integer at offset 6, and from offset 10 one child item for each field.
    EXPECT_EQ(schema.substr(4, 2), "*R");
    EXPECT_EQ(f_BytesAlsInt(schema.substr(6, 4)), TypeParam::Felder);
    EXPECT_EQ(Kinder(schema, 10).size(), static_cast<std::size_t>(TypeParam::Felder));
}

// Every field survives a round trip, into a record that held other values before.
TYPED_TEST(GespeicherterRecord, RundreiseGibtJedesFeldZurueck) {
    using R = typename TypeParam::Record;
    auto quelle = std::make_unique<R>();
    auto ziel = std::make_unique<R>();
    // The two start numbers give source and target different contents. A field that the reader
    // skipped would keep its value from the 1000000 series and show up as a difference.
    Fuelle(*quelle, 0);
    Fuelle(*ziel, 1000000);
    // Guards the test itself: if both records were equal already, the comparison after reading
    // would prove nothing.
    ASSERT_NE(ErsterUnterschied(*quelle, *ziel), "");

    const std::string daten = f_Daten(*quelle);
    ASSERT_TRUE(f_AusDaten(*ziel, daten));
    EXPECT_EQ(ErsterUnterschied(*quelle, *ziel), "");
    // Writing the target again must give the same bytes, which also covers what the field
    // comparison might not look at.
    EXPECT_EQ(f_Daten(*ziel), daten);

    // The schema never depends on the content.
    auto leer = std::make_unique<R>();
    // The data begin with the schema, so the prefix of an untouched record and that of the filled
    // one must both equal it.
    EXPECT_EQ(f_Daten(*leer).substr(0, f_Schema<R>().size()), f_Schema<R>());
    EXPECT_EQ(daten.substr(0, f_Schema<R>().size()), f_Schema<R>());
}

std::int32_t StatusVon(std::string_view wertItem) { return f_BytesAlsInt(wertItem.substr(4, 4)); }

// Value items of field `nr` (0-based) of a record's value item.
std::string_view FeldWert(std::string_view werte, std::size_t nr) { return Kinder(werte).at(nr); }

TEST(GespeicherteArrays, KennlinieAlsVierArraysStufeFuerStufe) {
    TKennlinie k{};
    Fuelle(k, 0);
    const std::string werte = f_WerteTKennlinie(k);
    const rtl::Array<rtl::Array<TRealWert, 0, 4>, 1, 2>* fuenfer[] = {&k.bi, &k.ba};
    // Fields 2 and 3 hold two rows of five, written row by row. Rows count from 1 and columns from
    // 0, so element 7 is [2][2]: 1 + 7 / 5 and 7 % 5. The views point into werte, which must stay
    // alive and unchanged meanwhile.
    for (int f = 0; f < 2; ++f) {
        const auto elemente = Kinder(FeldWert(werte, 2 + f));
        ASSERT_EQ(elemente.size(), 10u);
        for (std::size_t e = 0; e < 10; ++e) {
            EXPECT_EQ(elemente[e].size(), 18u);
            EXPECT_EQ(StatusVon(elemente[e]), (*fuenfer[f])[1 + e / 5][e % 5].Status) << f << "/" << e;
        }
    }
    const auto yi = Kinder(FeldWert(werte, 4));
    ASSERT_EQ(yi.size(), 6u);
    // Six elements are two rows of three, so element 3 opens the second row.
    EXPECT_EQ(StatusVon(yi[3]), k.yi[2][0].Status);
    EXPECT_EQ(Kinder(FeldWert(werte, 5)).size(), 6u);
}

TEST(GespeicherteArrays, ZweiDimensionenZeileFuerZeile) {
    auto man = std::make_unique<TAKManE>();
    Fuelle(*man, 0);
    const std::string werteMan = f_WerteTAKManE(*man);
    // Field 8 is Schicht with two rows of six, both indices counting from 1. Element 7 is [2][2]:
    // 1 + 7 / 6 and 1 + 7 % 6.
    const auto schichten = Kinder(FeldWert(werteMan, 8));
    ASSERT_EQ(schichten.size(), 12u);
    for (std::size_t e = 0; e < 12; ++e) {
        const auto mat = FeldWert(schichten[e], 0);
        const long i = 1 + static_cast<long>(e) / 6, j = 1 + static_cast<long>(e) % 6;
        EXPECT_EQ(StatusVon(mat), man->Schicht[i][j].Mat.Status);
    }

    auto lvb = std::make_unique<TLvbE>();
    Fuelle(*lvb, 0);
    const std::string werte = f_WerteTLvbE(*lvb);
    // Three rows of three, again from 1: element 5 is [2][3], as 1 + 5 / 3 is 2 and 1 + 5 % 3 is
    // 3.
    const auto kanaele = Kinder(FeldWert(werte, 9));
    ASSERT_EQ(kanaele.size(), 9u);
    for (std::size_t e = 0; e < 9; ++e)
        EXPECT_EQ(StatusVon(FeldWert(kanaele[e], 0)),
                  lvb->LKanE[1 + static_cast<long>(e) / 3][1 + static_cast<long>(e) % 3].Hersteller.Status);
    const auto oeffnungen = Kinder(FeldWert(werte, 10));
    ASSERT_EQ(oeffnungen.size(), 6u);
    // Here a row has just two entries, so element 1 is still in row 1 and element 2 already opens
    // row 2. Swapped indices would exchange exactly these two.
    EXPECT_EQ(StatusVon(FeldWert(oeffnungen[1], 1)), lvb->LKanOeffE[1][2].IWMat.Status);
    EXPECT_EQ(StatusVon(FeldWert(oeffnungen[2], 1)), lvb->LKanOeffE[2][1].IWMat.Status);
}

// A component file without the catalogue copy leaves the current one alone.
struct TNurWerzE {
    // The member has to be called WerzE as in TTempWerz, since stored fields are found by name.
    TWerzE WerzE;
};
OFENIX_RECORD(TNurWerzE, OFENIX_FELD(WerzE))

TEST(Komponentendateien, FehlendeHerstellerdatenBleibenStehen) {
    auto alt = std::make_unique<TNurWerzE>();
    Fuelle(*alt, 0);
    auto temp = std::make_unique<TTempWerz>();
    // A start number far from that of alt keeps the two sources apart: WerzE must end up with the
    // values of alt, WerzH with those saved in vorher.
    Fuelle(*temp, 500000);
    auto vorher = std::make_unique<TTempWerz>(*temp);

    ASSERT_TRUE(P_TempWerzAusDaten(*temp, f_Daten(*alt)));
    EXPECT_EQ(ErsterUnterschied(temp->WerzE, alt->WerzE), "");
    EXPECT_EQ(ErsterUnterschied(temp->WerzH, vorher->WerzH), "");
}

TEST(Komponentendateien, JedeDateiartLiestNurIhrenRecord) {
    auto adresse = std::make_unique<TAdresse>();
    Fuelle(*adresse, 0);
    auto rube = std::make_unique<TRuBE>();
    Fuelle(*rube, 100);
    auto man = std::make_unique<TTempAKMan>();
    Fuelle(*man, 2000);

    // The targets are fresh records, so the filled values can reach them only through the writer
    // and reader of their own file kind.
    auto a = std::make_unique<TAdresse>();
    auto r = std::make_unique<TRuBE>();
    auto m = std::make_unique<TTempAKMan>();
    ASSERT_TRUE(P_AdresseAusDaten(*a, f_AdresseDaten(*adresse)));
    ASSERT_TRUE(P_RuBEAusDaten(*r, f_RuBEDaten(*rube)));
    ASSERT_TRUE(P_TempAKManAusDaten(*m, f_TempAKManDaten(*man)));
    EXPECT_EQ(ErsterUnterschied(*a, *adresse), "");
    EXPECT_EQ(ErsterUnterschied(*r, *rube), "");
    EXPECT_EQ(ErsterUnterschied(*m, *man), "");

}

} // namespace
