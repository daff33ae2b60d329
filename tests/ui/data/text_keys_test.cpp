// The keys of pictures and texts that the input pages make of their codes.
#include "ui/data/text_keys.h"

#include "common/undefined.h"
#include "model/common_data.h"
#include "model/project_record.h"
#include "model/shell_services.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ofenix {
namespace {

// A row couples a label, a call and the key that the call should return. The call is a
// std::function without arguments, so key functions with one, two or three parameters fit into the
// same table.
struct Fall {
    const char* aufruf;
    std::function<std::string()> schluessel;
    const char* erwartet;
};

// Codes that have a key stand beside neighbours that have none: Druck 10 and 11 give S_DruckN but
// 12 gives an empty string, and 30 and 32 give S_DruckH but 33 gives an empty string. An unknown
// code is thus answered with an empty key and not with that of the nearest known code.
TEST(TextSchluessel, CodesGiveTheirKeysAndUnknownCodesNone) {
    // The bend rows pin down steps, not rounding to the nearest angle: 81 and 88 degrees give
    // W_Bog87, 80 already gives W_Bog60, 55 gives W_Bog45 and 40 gives W_Bog30. An undefined angle
    // counts as 90 for codes 11 and 45. The form rows treat sides of 0.5 and 0.5 + 1e-10 as equal,
    // so the comparison needs a tolerance; otherwise the first side being larger gives OK_Recht1
    // and the second OK_Recht2.
    const Fall faelle[] = {
        {"Ziel 1", [] { return f_AusgabeZielBild(1); }, "SB_ToPrinter"},
        {"Ziel 2", [] { return f_AusgabeZielBild(2); }, "SB_ToClip"},
        {"Ziel 3", [] { return f_AusgabeZielBild(3); }, "SB_ToScreen"},
        {"Ziel 4", [] { return f_AusgabeZielBild(4); }, "SB_ToFile"},
        {"Ziel 5", [] { return f_AusgabeZielBild(5); }, ""},
        {"Luft 7", [] { return f_LuftTextSchluessel(7); }, "Aw_Luft07"},
        {"Feuchte 2", [] { return f_FeuchteSchluessel(2); }, "S_FU"},
        {"Feuchte 1", [] { return f_FeuchteSchluessel(1); }, "S_FE"},
        {"Feuchte 0", [] { return f_FeuchteSchluessel(0); }, "S_FE"},
        {"Druck 10", [] { return f_DruckKlasseSchluessel(10); }, "S_DruckN"},
        {"Druck 11", [] { return f_DruckKlasseSchluessel(11); }, "S_DruckN"},
        {"Druck 12", [] { return f_DruckKlasseSchluessel(12); }, ""},
        {"Druck 21", [] { return f_DruckKlasseSchluessel(21); }, "S_DruckP"},
        {"Druck 30", [] { return f_DruckKlasseSchluessel(30); }, "S_DruckH"},
        {"Druck 32", [] { return f_DruckKlasseSchluessel(32); }, "S_DruckH"},
        {"Druck 33", [] { return f_DruckKlasseSchluessel(33); }, ""},
        {"Strom 500", [] { return f_StroemungsartSchluessel(500); }, "RS_KeinStrom"},
        {"Strom 501", [] { return f_StroemungsartSchluessel(501); }, "RS_KeinStrom"},
        {"Strom 520", [] { return f_StroemungsartSchluessel(520); }, "RS_Gleichstrom"},
        {"Strom 530", [] { return f_StroemungsartSchluessel(530); }, "RS_Gegenstrom"},
        {"Strom 510", [] { return f_StroemungsartSchluessel(510); }, ""},
        {"Wand 1", [] { return f_SchichtMaterialArtSchluessel(1); }, "SMArt_Wlz"},
        {"Wand 2", [] { return f_SchichtMaterialArtSchluessel(2); }, "SMArt_Wdw"},
        {"Wand 3", [] { return f_SchichtMaterialArtSchluessel(3); }, ""},
        {"Seiten 1/2", [] { return f_OeffnungsSeitenSchluessel(1, 2); }, "OK_1seit"},
        {"Seiten 1/4", [] { return f_OeffnungsSeitenSchluessel(1, 4); }, "OK_1seit"},
        {"Seiten 1/3", [] { return f_OeffnungsSeitenSchluessel(1, 3); }, ""},
        {"Seiten 2/2", [] { return f_OeffnungsSeitenSchluessel(2, 2); }, "OK_2seitOval"},
        {"Seiten 3/4", [] { return f_OeffnungsSeitenSchluessel(3, 4); }, "OK_3seit"},
        {"Seiten 4/2", [] { return f_OeffnungsSeitenSchluessel(4, 2); }, "OK_4seitOval"},
        {"Seiten 4/1", [] { return f_OeffnungsSeitenSchluessel(4, 1); }, ""},
        {"Seiten 5/4", [] { return f_OeffnungsSeitenSchluessel(5, 4); }, ""},
        {"Form 6", [] { return f_OeffnungsFormSchluessel(6, 1, 2); }, "OK_Bogen"},
        {"Form 7", [] { return f_OeffnungsFormSchluessel(7, 1, 1); }, "OK_Korb"},
        {"Form gleich", [] { return f_OeffnungsFormSchluessel(4, 0.5, 0.5 + 1e-10); }, "OK_Quad"},
        {"Form breit", [] { return f_OeffnungsFormSchluessel(4, 0.8, 0.5); }, "OK_Recht1"},
        {"Form hoch", [] { return f_OeffnungsFormSchluessel(4, 0.5, 0.8); }, "OK_Recht2"},
        {"Bogen 90", [] { return f_FormstueckSchluessel(1, 90); }, "W_Bog90"},
        {"Bogen 88", [] { return f_FormstueckSchluessel(1, 88); }, "W_Bog87"},
        {"Bogen 81", [] { return f_FormstueckSchluessel(3, 81); }, "W_Bog87"},
        {"Bogen 80", [] { return f_FormstueckSchluessel(2, 80); }, "W_Bog60"},
        {"Bogen 55", [] { return f_FormstueckSchluessel(2, 55); }, "W_Bog45"},
        {"Bogen 40", [] { return f_FormstueckSchluessel(2, 40); }, "W_Bog30"},
        {"Knick", [] { return f_FormstueckSchluessel(11, 45); }, "W_Knick45"},
        {"Knick ohne Winkel", [] { return f_FormstueckSchluessel(11, Undefiniert); }, "W_Knick90"},
        {"T ohne Winkel", [] { return f_FormstueckSchluessel(45, Undefiniert); }, "W_T90"},
        {"T 60", [] { return f_FormstueckSchluessel(49, 60); }, "W_T60"},
        {"Segment 2", [] { return f_FormstueckSchluessel(23, 0); }, "W_SegBog2"},
        {"Segment 3", [] { return f_FormstueckSchluessel(24, 0); }, "W_SegBog3"},
        {"Segment 4", [] { return f_FormstueckSchluessel(29, 0); }, "W_SegBog4"},
        {"Reduktion", [] { return f_FormstueckSchluessel(50, 0); }, "W_RedScharf"},
        {"Reduktion rund", [] { return f_FormstueckSchluessel(51, 0); }, "W_RedRund"},
        {"Reduktion 30", [] { return f_FormstueckSchluessel(53, 0); }, "W_Red30"},
        {"Reduktion 60", [] { return f_FormstueckSchluessel(56, 0); }, "W_Red60"},
        {"Reduktion 90", [] { return f_FormstueckSchluessel(59, 0); }, "W_Red90"},
        {"Offen", [] { return f_FormstueckSchluessel(80, 0); }, "W_Offen"},
        {"Gitter", [] { return f_FormstueckSchluessel(72, 0); }, "W_Gitter"},
        {"Gitter 83", [] { return f_FormstueckSchluessel(83, 0); }, "W_Gitter"},
        {"Formstueck 52", [] { return f_FormstueckSchluessel(52, 90); }, ""},
        {"Formstueck 4", [] { return f_FormstueckSchluessel(4, 90); }, ""},
        {"Zubehoer 15", [] { return f_ZubehoerKategorieSchluessel(15); }, "AKat_DA"},
        {"Zubehoer 20", [] { return f_ZubehoerKategorieSchluessel(20); }, "AKat_WT"},
        {"Zubehoer 39", [] { return f_ZubehoerKategorieSchluessel(39); }, "AKat_AS"},
        {"Zubehoer 41", [] { return f_ZubehoerKategorieSchluessel(41); }, "AKat_KP"},
        {"Zubehoer 55", [] { return f_ZubehoerKategorieSchluessel(55); }, "AKat_SS"},
        {"Zubehoer 60", [] { return f_ZubehoerKategorieSchluessel(60); }, ""},
        {"Zubehoer 5", [] { return f_ZubehoerKategorieSchluessel(5); }, ""},
    };
    // The calls run here and not while the table is built. EXPECT lets the rows after a failed one
    // still run, and the label tells which call it was.
    for (const Fall& f : faelle)
        EXPECT_EQ(f.schluessel(), f.erwartet) << f.aufruf;
}

// One table of codes is run twice, with only the plant kind in the project record changed between
// the runs, so a difference in the key can come from nothing but that setting.
TEST(TextSchluessel, ChimneyCategoriesByTheirCodeAndTheKindOfPlant) {
    struct Kategorie {
        std::int32_t code;
        const char* haus;
        const char* industrie;
    };
    // The two columns differ only where a key has an S part that becomes F: 36000 gives SKAT_S1 or
    // SKAT_F1. 39000 keeps SKAT_S0 for both kinds, and the codes 30001 to 32002 do not depend on
    // the kind. 46001 and 37001 share a key, while 30003 and 0 have none.
    const Kategorie faelle[] = {
        {30001, "SKAT_R1", "SKAT_R1"},
        {30002, "SKAT_R2", "SKAT_R2"},
        {31001, "SKAT_R1xR1", "SKAT_R1xR1"},
        {32002, "SKAT_R1xR2", "SKAT_R1xR2"},
        {36000, "SKAT_S1", "SKAT_F1"},
        {46001, "SKAT_S1xR1", "SKAT_F1xR1"},
        {37001, "SKAT_S1xR1", "SKAT_F1xR1"},
        {36002, "SKAT_S1xR2", "SKAT_F1xR2"},
        {38000, "SKAT_S3", "SKAT_F3"},
        {39000, "SKAT_S0", "SKAT_S0"},
        {30003, "", ""},
        {0, "", ""},
    };
    // The key also depends on the customer version that the shell services report, so the standard
    // services are set before the plant kind is tested.
    P_ShellServicesStandard();
    EDaten->KonzepE.HausIndustrie.Nr = 1;
    for (const Kategorie& k : faelle)
        EXPECT_EQ(f_SchornsteinKategorieSchluessel(k.code), k.haus) << k.code;
    EDaten->KonzepE.HausIndustrie.Nr = 2;
    for (const Kategorie& k : faelle)
        EXPECT_EQ(f_SchornsteinKategorieSchluessel(k.code), k.industrie) << k.code;
    // Editions that build domestic systems only never draw the industrial variant.
    ShellServices().Kundenversion = [] { return 90; };
    // The plant kind is still 2 here, and the loop above got SKAT_F1 for the same code. Only the
    // customer version 90 turns the answer back to the domestic key.
    EXPECT_EQ(f_SchornsteinKategorieSchluessel(36000), "SKAT_S1");
    // Shell services and project record are global, so both are put back for the tests that run
    // after this one in the same process.
    P_ShellServicesStandard();
    EDaten->KonzepE.HausIndustrie.Nr = 0;
}

TEST(TextSchluessel, ThermalResistanceInputFollowsTheProgramWideGroupSetting) {
    // The two entries get opposite values, 2 for the first and 1 for the second, so an answer that
    // ignored the index would fail one of the checks.
    AktComData3.WdwGruppenWert[1].Wert = 2;
    AktComData3.WdwGruppenWert[2].Wert = 1;
    EXPECT_EQ(f_WdwEingabeartSchluessel(1), "WdwGruppe");
    EXPECT_EQ(f_WdwEingabeartSchluessel(2), "WdwExakt");
    // No group value was set for 3 in this test, and the expected answer is the exact input, the
    // same as for the value 1.
    EXPECT_EQ(f_WdwEingabeartSchluessel(3), "WdwExakt");
    AktComData3 = {};
}

} // namespace
} // namespace ofenix
