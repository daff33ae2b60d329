// Writes varoauslegung's data into a program folder:
//
//     sizingdata <program folder>
//
// "Daten/senkrecht_ew.csv" and "Daten/senkrecht_dw.csv": the parts of a single-walled
// liner inside the building (series 15) and of a double-walled chimney outside it
// (series 41), one line per nominal width up to DN 250, height (7 to 30 m) and operating
// mode; "Daten/0artikel.csv": the articles with price and description;
// "ini_csv/werzdat_vdi3805.csv": sample boilers with their flue-gas values; and a sample
// hand-over "ini_csv/kesseluebergabe.ini" naming two of them. Files in code page 1252
// with CR LF line ends.
#include "common/data_file_format.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "tools/shared/appliance_list.h"

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kWeiten[] = {80, 100, 113, 130, 150, 180, 200, 250};

struct TTeil {
    const char* Nr; // two digits behind series and width
    const char* Name;
    double Preis80; // price at DN 80; larger widths cost more
};

// The parts of each series; the counts follow from the height below.
constexpr TTeil kEW[] = {
    {"01", "Kondensatschale mit Ablauf", 46.0},  {"02", "Reinigungselement", 58.0},
    {"03", "T-Anschluss 87\xB0", 52.0},          {"04", "Rohrelement 1000 mm", 29.0},
    {"05", "Rohrelement 500 mm", 19.0},          {"06", "Abstandhalter", 6.5},
    {"07", "Schachtabdeckung Edelstahl", 78.0}, {"08", "Regenkragen", 14.0},
    {"09", "Dichtring \xDC" "berdruck", 3.2},
};
constexpr TTeil kDW[] = {
    {"01", "Fussteil mit Kondensatablauf", 96.0}, {"02", "Reinigungselement doppelwandig", 132.0},
    {"03", "T-Anschluss 87\xB0 doppelwandig", 118.0}, {"04", "Rohrelement 1000 mm doppelwandig", 84.0},
    {"05", "Rohrelement 500 mm doppelwandig", 52.0}, {"06", "Wandhalter Abstand 60 mm", 24.0},
    {"07", "Konsole Abstand 60 mm", 88.0},         {"08", "Abschlussst\xFC" "ck", 64.0},
    {"09", "Dichtring \xDC" "berdruck", 3.2},
};

std::string Betrag(double wert) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", wert);
    std::string s = buf;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// "EW180-04": the series' short name, the width and the part.
std::string Artikel(bool dw, int dn, const TTeil& t) {
    return std::string(dw ? "DW" : "EW") + std::to_string(dn) + "-" + t.Nr;
}

// The counts of a chimney of height metres (heightMm = metres x 1000): the fixed parts at
// the foot take 1080 mm (EW) or 1200 mm (DW), the rest is filled with 1 m pipes and a
// half one.
std::map<std::string, int> Anzahlen(bool dw, int metres, bool ueberdruck) {
    const int laenge = metres * 1000;
    const int fest = dw ? 1200 : 1080;
    const int rohr = std::max(0, laenge - fest);
    std::map<std::string, int> n;
    n["01"] = 1;
    n["02"] = 1;
    n["03"] = 1;
    n["04"] = rohr / 1000;
    n["05"] = rohr % 1000 > 0 ? 1 : 0;
    if (dw) {
        n["06"] = laenge / 4000;
        n["07"] = (laenge + 11999) / 12000;
        n["08"] = 1;
    } else {
        n["06"] = laenge / 5000 + 1;
        n["07"] = 1;
        n["08"] = 1;
    }
    // Every joint of a positive-pressure chimney gets a seal.
    n["09"] = ueberdruck ? n["04"] + n["05"] + 3 : 0;
    return n;
}

std::string Teilezeilen(bool dw) {
    const char* serie = dw ? "41" : "15";
    const TTeil* teile = dw ? kDW : kEW;
    std::string text;
    for (int dn : kWeiten)
        for (int metres = 7; metres <= 30; ++metres)
            for (int modus = 1; modus <= 2; ++modus) {
                const bool ueberdruck = modus == 2;
                // Key: series.DN.height text (metres + 1).suffix of position and mode.
                std::string zeile = std::string(serie) + "." + std::to_string(dn) + "." +
                                    std::to_string(metres + 1) + (ueberdruck ? ".1" : ".0") +
                                    (dw ? ".1.0.1.0.14" : ".1.0.0.1.14");
                for (const auto& [nr, anzahl] : Anzahlen(dw, metres, ueberdruck)) {
                    if (anzahl == 0) continue;
                    for (int i = 0; i < 9; ++i)
                        if (nr == teile[i].Nr)
                            zeile += "|" + std::to_string(anzahl) + ";" + Artikel(dw, dn, teile[i]) + ";Stk";
                }
                text += zeile + "\r\n";
            }
    return text;
}

std::string ArtikelZeilen() {
    std::string text;
    for (const bool dw : {false, true}) {
        const char* serie = dw ? "41" : "15";
        const char* kurz = dw ? "DW" : "EW";
        const TTeil* teile = dw ? kDW : kEW;
        for (int dn : kWeiten)
            for (int i = 0; i < 9; ++i) {
                const double preis = teile[i].Preis80 * (1.0 + (dn - 80) / 170.0);
                text += std::string("A;") + Artikel(dw, dn, teile[i]) + ";" + kurz + ";" + std::to_string(dn) +
                        ";" + serie + ";" + Betrag(preis) + ";" + teile[i].Name + " DN " + std::to_string(dn) +
                        "\r\n";
            }
    }
    return text;
}

struct TKessel {
    int Index;
    const char* Feuerung; // as the hand-over names it
    const char* Bauart;
    int Brennstoff; // 1 oil, 2 gas
    int Luft;
    int Leistung; // kW
    const char* Name;
    const char* Bauform;
    int Foerderdruck; // Pa the fan leaves at the outlet; 0 = the boiler needs draught
    int Stutzen;   // mm
    double QF;     // kW
    double CO2;    // %
    double Masse;  // g/s
    int Temperatur; // degrees Celsius
};

constexpr TKessel kKessel[] = {
    {4711, "Gebl\xE4se", "BW", 2, 1, 12, "Varo^Therm BW 12", "Wand", 80, 80, 12.4, 9.0, 5.4, 45},
    {4712, "Gebl\xE4se", "BW", 2, 1, 24, "Varo^Therm BW 24", "Wand", 80, 80, 24.8, 9.0, 10.7, 48},
    {4713, "Gebl\xE4se", "BW", 2, 1, 35, "Varo^Therm BW 35", "Wand", 100, 100, 36.1, 9.0, 15.6, 52},
    {4714, "Gebl\xE4se", "BW", 1, 1, 24, "Varo^Oel BW 24", "Boden", 80, 100, 24.7, 13.0, 10.1, 55},
    {4721, "atmo", "NT", 2, 1, 18, "Atmo NT 18", "Boden", 0, 125, 19.8, 5.5, 14.2, 110},
    {4722, "atmo", "NT", 2, 1, 28, "Atmo NT 28", "Boden", 0, 130, 30.8, 5.5, 22.0, 115},
    {4731, "Gebl\xE4se", "NT", 1, 1, 45, "Varo^Oel NT 45", "Boden", 0, 150, 48.5, 12.5, 19.8, 160},
    {4732, "Gebl\xE4se", "BW", 2, 1, 120, "Varo^Therm BW 120", "Boden", 100, 160, 124.0, 9.2, 52.0, 60},
    {4741, "Gebl\xE4se", "Standard", 1, 1, 250, "Industrie 250", "Boden", 0, 200, 272.0, 12.5, 110.0, 180},
    {4742, "Gebl\xE4se", "Standard", 1, 1, 620, "Industrie 620", "Boden", 0, 260, 674.0, 12.5, 272.0, 185},
};

std::string Zahl(double wert) {
    std::string s = Betrag(wert);
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == ',') s.pop_back();
    return s;
}

bool MitGeblaese(const TKessel& k) {
    return std::string_view(k.Feuerung) != "atmo";
}

// Ofenix's appliance category: condensing boilers by fuel, then boilers with a fan, then
// atmospheric ones.
int Kategorie(const TKessel& k) {
    const bool oel = k.Brennstoff == 1;
    if (std::string_view(k.Bauart) == "BW") return oel ? 60 : 70;
    if (MitGeblaese(k)) return oel ? 10 : 20;
    return oel ? 30 : 40;
}

// The flue-gas values of a boiler as Ofenix reads them from a job: category and fuel in
// fields 1 and 2, fields 4 to 10 (full load), the fan in 18, the connection (form 1 round,
// its diameter) in 21 and 22, scrambled as Ofenix's data files are. A salt is chosen whose
// scrambled text stays one clean line.
std::string Details(const TKessel& k) {
    std::vector<std::string> f(27);
    f[0] = std::to_string(Kategorie(k));
    f[1] = k.Brennstoff == 1 ? "10" : "20"; // heating oil EL, natural gas E
    f[2] = "1";
    f[3] = std::to_string(k.Leistung);
    f[4] = Zahl(k.QF);
    f[5] = Zahl(k.CO2);
    f[6] = Zahl(k.Masse);
    f[7] = std::to_string(k.Temperatur);
    // Ofenix takes the draught requirement; a fan's positive pressure at the outlet is a
    // negative requirement, and is kept only for an appliance marked as having a fan.
    f[8] = std::to_string(-k.Foerderdruck);
    if (MitGeblaese(k)) f[17] = "2";
    f[20] = "1";
    f[21] = std::to_string(k.Stutzen);
    std::string klar;
    for (std::size_t i = 0; i < f.size(); ++i)
        klar += (i ? ";" : "") + f[i];
    for (int salz = 133; salz <= 255; ++salz) {
        std::string s = klar;
        ofenix::P_XorSchluessel(static_cast<unsigned char>(salz), s);
        s.insert(s.begin(), static_cast<char>(salz));
        bool sauber = s.back() != ' ' && s.find("   |") == std::string::npos && s.find("//") == std::string::npos;
        for (char c : s)
            if (static_cast<unsigned char>(c) < 32 || c == '"') sauber = false;
        if (sauber) return s;
    }
    return {};
}

std::string GeraeteZeilen() {
    std::string text;
    int nr = 0;
    for (const TKessel& k : kKessel) {
        const std::string schluessel = mivo_ofenix_tools::TGASchluessel(
            std::to_string(k.Index), k.Feuerung, k.Bauart, std::to_string(k.Brennstoff), std::to_string(k.Luft),
            std::to_string(k.Leistung));
        text += std::to_string(k.Brennstoff) + ";" + std::to_string(++nr) + ";" + schluessel + ";" + k.Name + ";" +
                k.Bauform + ";" + std::to_string(k.Brennstoff) + ";" + std::to_string(k.Leistung) + ";" +
                (k.Foerderdruck > 0 ? "-1" : "0") + ";;;" + std::to_string(k.Stutzen) + ";2012;" + Details(k) + "\r\n";
    }
    return text;
}

std::string Uebergabe() {
    std::string text = "[Kesseluebergabe]\r\nAnzahl=2\r\n";
    int n = 0;
    for (const TKessel* k : {&kKessel[1], &kKessel[4]}) {
        std::string name = k->Name;
        std::erase(name, '^');
        text += "\r\n[Kessel_" + std::to_string(++n) + "]\r\nTGA700Index=" + std::to_string(k->Index) +
                "\r\nFeuerungsart=" + k->Feuerung + "\r\nBauart=" + k->Bauart + "\r\nBrennstoff=" +
                std::to_string(k->Brennstoff) + "\r\nLuftzufuhr=" + std::to_string(k->Luft) +
                "\r\nNennleistung=" + std::to_string(k->Leistung) + "\r\nTyp=" + name + "\r\n";
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sizingdata <program folder>\n");
        return 2;
    }
    const std::string ordner = rtl::IncludeTrailingPathDelimiter(rtl::NameFromOs(argv[1]));
    const std::pair<const char*, std::string> dateien[] = {
        {"Daten/senkrecht_ew.csv", Teilezeilen(false)},
        {"Daten/senkrecht_dw.csv", Teilezeilen(true)},
        {"Daten/0artikel.csv", ArtikelZeilen()},
        {"ini_csv/werzdat_vdi3805.csv", GeraeteZeilen()},
        {"ini_csv/kesseluebergabe.ini", Uebergabe()},
    };
    for (const auto& [name, text] : dateien) {
        const std::string pfad = ordner + name;
        if (!rtl::ForceDirectories(rtl::ExtractFileDir(pfad)) || !rtl::SafeWriteFile(pfad, text)) {
            std::fprintf(stderr, "sizingdata: cannot write %s\n", pfad.c_str());
            return 1;
        }
    }
    return 0;
}
