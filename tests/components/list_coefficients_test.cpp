// The resistance coefficients that the selection lists of fittings and outlet fittings carry
// in their data columns agree with the fitting model, so that a value shown on choosing an
// entry is the one the calculation then uses.
#include "common/undefined.h"
#include "components/designations.h"
#include "components/fitting_resistance.h"
#include "components/outlet_and_fan.h"
#include "components/soot_fire_inputs.h"
#include "components/wall_materials.h"
#include "flue_section_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace ofenix;

namespace {

std::vector<std::string> Felder(const std::string& zeile) {
    std::vector<std::string> f;
    std::size_t anfang = 0;
    for (std::size_t p; (p = zeile.find(';', anfang)) != std::string::npos; anfang = p + 1)
        f.push_back(zeile.substr(anfang, p - anfang));
    f.push_back(zeile.substr(anfang));
    return f;
}

// The German selection lines of every list in the list source, by list number.
std::map<long, std::vector<std::vector<std::string>>> Listen() {
    std::ifstream datei(std::string(MIVO_SOURCE_DIR) + "/data/ofenix/ofe_AWL.CSV", std::ios::binary);
    std::map<long, std::vector<std::vector<std::string>>> listen;
    std::vector<std::vector<std::string>>* block = nullptr;
    for (std::string z; std::getline(datei, z);) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        if (z.rfind("#;", 0) == 0) {
            const std::vector<std::string> kopf = Felder(z.substr(2));
            block = kopf.size() >= 2 && kopf[1] == "DEU" ? &listen[std::stol(kopf[0])] : nullptr;
        } else if (block != nullptr && z.rfind(";", 0) == 0) {
            block->push_back(Felder(z.substr(1)));
        }
    }
    return listen;
}

double Zahl(std::string s) {
    // The lists write decimals with a comma, as the program reads them.
    std::replace(s.begin(), s.end(), ',', '.');
    return s.empty() ? 0 : std::strtod(s.c_str(), nullptr);
}

// Lines with a positive value; the value columns follow the ten fields of a selection line.
struct Eintrag {
    int art;
    std::string winkel, zeta;
};

std::vector<Eintrag> Eintraege(const std::vector<std::vector<std::string>>& zeilen) {
    std::vector<Eintrag> e;
    for (const auto& f : zeilen) {
        const int art = std::atoi(f[0].c_str());
        if (art <= 0) continue;
        e.push_back({art, f.size() > 10 ? f[10] : "", f.size() > 11 ? f[11] : ""});
    }
    return e;
}

class ListenBeiwerte : public flue::FlueTest {};

TEST_F(ListenBeiwerte, FormstueckListenTragenDieBeiwerteDesModells) {
    const auto listen = Listen();
    for (long nr : {8630L, 8631L, 8632L, 8633L, 8634L, 8635L, 8636L, 8682L, 38630L, 38634L, 38636L}) {
        ASSERT_TRUE(listen.count(nr)) << nr;
        const auto eintraege = Eintraege(listen.at(nr));
        EXPECT_FALSE(eintraege.empty()) << nr;
        for (const Eintrag& e : eintraege) {
            const double phi = Zahl(e.winkel);
            // At equal areas before and after; a kind that the area ratio changes is left for
            // the program to compute.
            const double gleich = f_ZetaFormstueck(e.art, 2, 1, 1, phi);
            const bool abhaengig = gleich != f_ZetaFormstueck(e.art, 2, 1, 2, phi) ||
                                   gleich != f_ZetaFormstueck(e.art, 2, 2, 1, phi);
            if (e.zeta.empty()) {
                EXPECT_TRUE(abhaengig) << "list " << nr << " kind " << e.art << ": coefficient missing";
            } else {
                EXPECT_NEAR(Zahl(e.zeta), gleich, 1e-9)
                    << "list " << nr << " kind " << e.art << " at " << phi << " degrees";
            }
        }
    }
}

// The maker of a product kind: the three digits after the leading 1 (1063xx, 1297xxx, 13791xxx).
int Hersteller(int art) {
    if (art >= 10000000) return art / 10000 % 1000;
    if (art >= 1000000) return art / 1000 % 1000;
    return art / 100 % 1000;
}

TEST_F(ListenBeiwerte, MuendungsListenBietenDieProdukteIhresHerstellersMitIhrenBeiwerten) {
    const auto listen = Listen();
    const std::vector<long> nummern{4380, 34380, 44380, 54380, 64380};
    std::map<long, std::set<int>> arten;
    for (long nr : nummern) {
        ASSERT_TRUE(listen.count(nr)) << nr;
        for (const Eintrag& e : Eintraege(listen.at(nr))) {
            arten[nr].insert(e.art);
            const double r = Zahl(e.winkel);
            // Over the diameters of the product tables.
            const double d1 = f_MuendungZeta(e.art, r, 0.09);
            ASSERT_FALSE(f_Undefiniert(d1)) << "list " << nr << ": kind " << e.art << " unknown to the model";
            bool fest = true;
            for (double d : {0.12, 0.2, 0.3, 0.5})
                fest = fest && f_MuendungZeta(e.art, r, d) == d1;
            if (fest) {
                EXPECT_NEAR(Zahl(e.zeta), d1, 1e-9) << "list " << nr << " kind " << e.art;
            } else {
                EXPECT_EQ(e.zeta, "*")
                    << "list " << nr << " kind " << e.art << ": its coefficient follows the diameter";
            }
        }
        // The generic kinds and the standard outlets are in every list.
        for (int art : {90, 91, 92, 95, 96, 97, 98, 99, 999901, 999902})
            EXPECT_TRUE(arten[nr].count(art)) << nr << " " << art;
    }

    // Every product kind the model knows is offered by the list of its maker and no other.
    const int produkte[] = {101101,   103601,   104801,   106301,   106302,   106303,   106304,   106305,
                            129705,   134301,   192001,   1297001,  1297002,  1297003,  1297004,  1297005,
                            1297006,  1297007,  1297008,  1297009,  1297010,  1297011,  1297012,  1297013,
                            1297014,  1297015,  1297016,  1297017,  1297018,  1297019,  1297020,  1297021,
                            13791101, 13791102, 13791103, 13791104, 13791201, 13791202, 13791203, 13791204,
                            13791401, 13791402, 13792101, 13792102, 13792103, 13792104, 13792201, 13792202,
                            13792301, 13792302, 13793101, 13793201, 13793301};
    for (int art : produkte) {
        const long liste = f_HerstellerTextBasis(Hersteller(art));
        for (long nr : nummern)
            EXPECT_EQ(arten[nr].count(art) > 0, nr == liste) << "kind " << art << " in list " << nr;
    }
}

// Wall materials: the roughness column is the standard roughness of the code, and the
// conductivity column the conductivity the model gives the code at 0 °C; an air layer leaves
// it empty (the model computes it from the layer).
TEST_F(ListenBeiwerte, WandmaterialListeTraegtDieWerteDesModells) {
    const auto listen = Listen();
    ASSERT_TRUE(listen.count(8512));
    for (const auto& f : listen.at(8512)) {
        const int code = std::atoi(f[0].c_str());
        if (code <= 0) continue;
        ASSERT_GE(f.size(), 12u) << "material " << code;
        EXPECT_NEAR(Zahl(f[11]), f_RauhigkeitStandard(code), 1e-12) << "material " << code;
        const bool luft =
            f_IstLuftschichtMat50(code) || f_RingspaltMatGruppe51bis53(code) || f_RingspaltMat501(code);
        if (f[10].empty()) {
            EXPECT_TRUE(luft) << "material " << code << ": conductivity missing";
        } else {
            EXPECT_NEAR(Zahl(f[10]), f_Waermeleitfaehigkeit(code, 273, 0.05), 1e-9) << "material " << code;
        }
    }
}

// A liner chosen from the material list is designated by the product standard of its kind:
// the plastics by the plastic standard and nothing else by it.
TEST_F(ListenBeiwerte, MaterialListeWaehltDieProduktnormNachDerArtDesInnenrohrs) {
    const auto listen = Listen();
    ASSERT_TRUE(listen.count(8512));
    AktComData0.AlterSystemKlass[2].Nr = 1;
    TAKManE& m = EDaten->AKManE[1];
    m.Kategorie.Nr = 1; // a chimney section whose first cross-section carries the flue gas
    int kunststoffe = 0;
    for (const auto& f : listen.at(8512)) {
        const int code = std::atoi(f[0].c_str());
        if (code <= 0 || f.size() < 7 || f[2].find('N') == std::string::npos) continue;
        m.Schicht[1][1].Mat.Nr = code;
        const bool kunststoff = f[6].rfind("Kunststoff", 0) == 0;
        kunststoffe += kunststoff ? 1 : 0;
        EXPECT_EQ(f_KlassenTabelleNr(1) == 12, kunststoff) << f[6] << " (" << code << ")";
    }
    EXPECT_GT(kunststoffe, 0);
}

// The steel-chimney layer list offers every insulation whose conductivity the soot-fire model
// has by its code, and leaves the conductivity to that code (columns 0).
TEST_F(ListenBeiwerte, StahlschornsteinListeBietetJedeDaemmungDesModells) {
    const auto listen = Listen();
    ASSERT_TRUE(listen.count(8514));
    std::map<int, std::vector<std::string>> zeilen;
    for (const auto& f : listen.at(8514))
        zeilen[std::atoi(f[0].c_str())] = f;
    for (int code : {420, 421, 422, 423, 430, 431, 432, 433, 440, 441, 442}) {
        ASSERT_TRUE(zeilen.count(code)) << code;
        const std::vector<std::string>& f = zeilen[code];
        ASSERT_EQ(f.size(), 19u) << code;
        EXPECT_EQ(f[12], "0") << code;
        EXPECT_EQ(f[13], "0") << code;
        // Column 18 is the layer's usual thickness in m, which a new layer takes.
        for (int i : {10, 11, 14, 15, 16, 17, 18})
            EXPECT_GT(Zahl(f[static_cast<std::size_t>(i)]), 0) << code << " column " << i;
        // Insulation: a conductivity of a few hundredths at 100 °C, rising with the temperature.
        const double kalt = f_RubWaermeleitfaehigkeit(code, 0.05, 100);
        EXPECT_GT(kalt, 0.03) << code;
        EXPECT_LT(kalt, 0.1) << code;
        EXPECT_GT(f_RubWaermeleitfaehigkeit(code, 0.05, 600), kalt) << code;
    }
}

} // namespace
