/*
 * Holds the article catalogue of the chimney systems as tables in code and writes from it the
 * price program's dBase tables and dimension drawings. Reihen lists the series with article
 * templates, and Machen turns a template, a width and a running number into a finished article
 * with its numbers, texts, price and picture name. The master, the assignment, the price tables,
 * the parts table and the pictures all take their articles from Machen, which keeps their keys in
 * agreement. The running number is the template's place in its list, so inserting or moving a
 * template renumbers those behind it in each output.
 */
#include "generators/tarifodata/catalogue.h"

#include "pricetool/main/article_tables.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/working_tables.h"

#include "platform/db/table.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/canvas.h"
#include "platform/vcl/jpeg.h"

#include <cmath>
#include <cstdio>

namespace tarifodata {

namespace {

// One kind of article before a width is chosen. The pointers are kept as they are, so they must
// refer to string literals or other text that lives as long as the catalogue.
struct Vorlage {
    const char* name;   // UTF-8
    const char* gruppe; // discount-group code
    double laenge;      // mm per unit
    double preis;       // EUR at the first width
    double gewicht;     // kg per unit at the first width
    // The article's row of the chimney builder's parts table, as "field=value" pairs of
    // the fields 5 to 33 ("5=320 7=1"); none when no configurator uses the article.
    const char* teile = nullptr;
};

// One system with its widths and templates. beschreibung is used as a printf format with two
// integers, first the width and then the cross-section in cm², so it needs exactly two "%d" and no
// other per cent sign. weiten must not be empty, and its first entry is the width for which the
// templates' prices and weights hold.
struct Reihe {
    int nummer;
    const char* code; // system code
    const char* kuerzel;
    const char* beschreibung; // second line, UTF-8; "%d" is the width
    std::vector<int> weiten;
    std::vector<Vorlage> artikel;   // per width
    std::vector<Vorlage> ohneWeite; // one article for all widths, number beginning "99"
};

// The articles of a double-walled line by width. tqdw: the second manufacturer's, whose
// cleaning element serves every fuel (field 14) and whose condensing line needs a seal at
// every joint (field 15 marks the parts, 16 is the seal).
std::vector<Vorlage> DoppelwandArtikel(bool tqdw) {
    // Picks the parts text for the line being built: the first for the plain lines, the second for
    // tqdw. Both are literals, so the returned pointer stays valid after the function ends.
    const auto d = [tqdw](const char* ohne, const char* mit) { return tqdw ? mit : ohne; };
    std::vector<Vorlage> v = {
        {"Längenelement 1000 mm", "45", 1000, 148.00, 4.80, d("6=1000", "6=1000 15=1")},
        {"Längenelement 500 mm", "45", 500, 92.50, 2.60, d("6=500", "6=500 15=1")},
        {"Längenelement 250 mm", "45", 250, 64.00, 1.40, d("6=250", "6=250 15=1")},
        {"Bogen 30°", "45", 160, 118.40, 1.90, d("5=160 13=2", "5=160 13=2 15=1")},
        {"T-Anschluss 87°", "45", 320, 189.00, 3.40, d("5=320 7=1 8=1 9=1", "5=320 7=1 8=1 9=1 15=1")},
        {"Reinigungselement mit Tür", "45", 350, 205.00, 3.70, d("5=350 14=1 15=1 16=1", "5=350 14=1 15=1")},
        {"Mündungsabschluss mit Regenhaube", "129", 280, 132.00, 2.20, "5=280 7=1 8=1 9=1"},
        {"Dachdurchführung 0-30° mit Kragen", "129", 0, 176.00, 4.10, "27=1 28=1 29=1"},
        {"Bogen 15°", "45", 140, 112.00, 1.70, d("5=140 12=2", "5=140 12=2 15=1")},
        {"Bodenelement mit Kondensatablauf", "45", 200, 96.00, 2.10, d("5=200 7=1 9=1", "5=200 7=1 9=1 15=1")},
        {"Bodenelement mit Rußtür", "45", 200, 138.00, 2.60, "5=200 8=1"},
        {"Grundplatte für Bodenstütze", "88", 0, 84.00, 3.20, "10=1"},
        {"Wandkonsole mit Grundplatte", "88", 0, 126.00, 4.80, "11=1"},
        {"Zwischenstütze mit Konsolblech", "45", 250, 142.00, 3.50, "5=250 17=1"},
        {"Wandstützträger WA 60 mm", "88", 0, 46.00, 1.20, "18=1"},
        {"Wandstützträger WA 110 mm", "88", 0, 52.00, 1.40, "19=1"},
        {"Wandstützträger WA 250 mm", "88", 0, 64.00, 1.90, "20=1"},
        {"Wandstützträger WA 400 mm", "88", 0, 78.00, 2.50, "21=1"},
        {"Wandhalter WA 60 mm", "88", 0, 24.00, 0.60, "22=1"},
        {"Wandhalter WA 110 mm", "88", 0, 27.50, 0.70, "23=1"},
        {"Wandhalter WA 250 mm", "88", 0, 33.00, 0.90, "24=1"},
        {"Wandhalter WA 400 mm", "88", 0, 39.50, 1.10, "25=1"},
        {"Dachdurchführung Flachdach", "129", 0, 158.00, 3.80, "26=1"},
        {"Dachdurchführung 30-60° mit Kragen", "129", 0, 188.00, 4.40, "30=1 31=1 32=1"}};
    // Appended last so that the 24 articles before it have the same running numbers in both kinds
    // of line; the seal becomes number 25.
    if (tqdw) v.push_back({"Lippendichtung", "45", 0, 3.90, 0.02, "16=1"});
    return v;
}

// The articles of a single-walled line by width (the configurator's fields 7 to 10 are the
// fuels, 11 to 14 the offsets, 15 to 18 the upper cleaning opening, 19 the wall brackets,
// 32 and 33 the insulation per metre); preis scales the prices of the 0,6 mm line.
std::vector<Vorlage> EinwandArtikel(double preis = 1) {
    std::vector<Vorlage> v = {
        {"Längenelement 1000 mm", "10", 1000, 62.40, 2.10, "6=1000"},
        {"Längenelement 500 mm", "10", 500, 38.90, 1.10, "6=500"},
        {"Längenelement 250 mm", "10", 250, 27.50, 0.60, "6=250"},
        {"Bogen 45°", "22", 120, 44.80, 0.70},
        {"Bogen 87°", "22", 150, 49.60, 0.85},
        {"T-Stück 87° mit Deckel", "22", 300, 96.30, 1.60, "5=300 7=1 8=1 9=1 10=1"},
        {"Reinigungselement mit Tür", "22", 330, 118.00, 2.00, "5=330 15=1 16=1 17=1 18=1"},
        {"Wandhalter verstellbar 50-150 mm", "88", 0, 34.20, 0.90, "19=1"},
        {"Bogen 15°", "22", 100, 39.80, 0.50, "5=100 11=2 13=2"},
        {"Bogen 30°", "22", 110, 42.40, 0.60, "5=110 12=2 14=2"},
        {"Schachtabdeckung mit Regenhaube", "86", 0, 96.00, 2.40, "7=1 8=1 9=1 10=1"},
        {"Bodenstück mit Kondensatablauf", "22", 150, 58.00, 0.90, "5=150 7=1 9=1 10=1"},
        {"Wärmedämmschale 20 mm, je m", "88", 0, 21.50, 0.80, "32=1"},
        {"Wärmedämmschale 30 mm, je m", "88", 0, 27.90, 1.10, "33=1"}};
    // Rounded to cents here and again in Machen after the width factor. With 1.2 the 1000 mm pipe
    // goes from 62.40 to 74.88, and at DN 150 over a first width of 130 to 86.40.
    for (Vorlage& a : v)
        a.preis = std::round(a.preis * preis * 100) / 100;
    return v;
}

// The series, built once at the first call and shared by the writers below. nummer goes into the
// names of the price tables and so must be unique, and must not be 13, 14 or 15, whose tables
// KatalogSchreiben creates empty after the series are written. The order counts as well: the first
// series of a picture folder gets the short picture names, so putting another one before it
// changes the names of both.
const std::vector<Reihe>& Reihen() {
    static const std::vector<Reihe> reihen = {
        {1,
         "11",
         "EW",
         "Einwandig 0,6 mm, DN %d, Querschnitt %d cm²",
         {130, 150, 180},
         EinwandArtikel(),
         {{"Dichtungspaste hitzebeständig 250 g", "88", 0, 12.80, 0.30},
          {"Montageschlüssel für Klemmbänder", "88", 0, 8.50, 0.20}}},
        // The thicker wall and the lines for condensing boilers take the single-wall parts;
        // only their widths and prices differ.
        {2,
         "13",
         "EW10",
         "Einwandig 1,0 mm, DN %d, Querschnitt %d cm²",
         {130, 150, 180},
         EinwandArtikel(1.2),
         {}},
        {3,
         "31",
         "EZ",
         "Einwandig Zelon 0,6 mm, feuchteunempfindlich, DN %d, Querschnitt %d cm²",
         {113, 130, 150},
         EinwandArtikel(1.1),
         {}},
        {4,
         "32",
         "EZ10",
         "Einwandig Zelon 1,0 mm, feuchteunempfindlich, DN %d, Querschnitt %d cm²",
         {130, 150, 180},
         EinwandArtikel(1.3),
         {}},
        // The flexible liner: two pipe lengths fill the height; oil and gas only, no offset
        // and no wall brackets.
        {5,
         "98",
         "EF",
         "Edelstahl flexibel, doppellagig, DN %d, Querschnitt %d cm²",
         {100, 130, 150},
         {{"Flexrohr 1000 mm", "10", 1000, 54.00, 1.20, "6=1000"},
          {"Flexrohr 500 mm", "10", 500, 31.00, 0.65, "6=500"},
          {"Anschluss-T 87° mit Verschlussdeckel", "22", 300, 88.00, 1.30, "5=300 7=1"},
          {"Schachtabdeckung mit Regenhaube und Flexaufnahme", "86", 0, 112.00, 2.60, "7=1"},
          {"Reinigungselement starr mit Tür", "22", 300, 124.00, 1.90, "5=300 15=1"},
          {"Wärmedämmschale 20 mm, je m", "88", 0, 21.50, 0.80, "32=1"},
          {"Wärmedämmschale 30 mm, je m", "88", 0, 27.90, 1.10, "33=1"}},
         {{"Einführhilfe für Flexrohr", "86", 0, 19.50, 0.30}}},
        {6,
         "40",
         "DW",
         "Doppelwandig, Außenmantel Edelstahl, DN %d, Querschnitt %d cm²",
         {130, 150, 180},
         DoppelwandArtikel(false),
         {{"Klemmband Edelstahl", "45", 0, 9.80, 0.20},
          {"Wandbefestigung Grundplatte", "88", 0, 58.00, 1.50}}},
        {7,
         "60",
         "DZ",
         "Doppelwandig Zelon, für Brennwert, DN %d, Querschnitt %d cm²",
         {130, 150, 180},
         DoppelwandArtikel(false),
         {{"Klemmband Edelstahl", "45", 0, 9.80, 0.20}}},
        // The second manufacturer's lines, offered in its mode.
        {18,
         "15",
         "VX",
         "Vennoxa einwandig 0,5 mm, DN %d, Querschnitt %d cm²",
         {113, 130, 150},
         {{"Längenelement 1000 mm", "10", 1000, 58.90, 1.90, "6=1000 17=1"},
          {"Längenelement 500 mm", "10", 500, 36.40, 1.00, "6=500 17=1"},
          {"Längenelement 250 mm", "10", 250, 25.80, 0.55, "6=250 17=1"},
          {"Kondensatschale mit Ablauf", "22", 100, 41.20, 0.50, "5=100 7=1"},
          {"Anschluss-T 87°", "22", 280, 88.60, 1.40, "5=280 9=1"},
          {"Anschluss-T 87° verstärkt", "22", 280, 104.00, 1.90, "5=280 8=1"},
          {"Anschluss-T 87° verstärkt, mit Reinigungsöffnung", "22", 330, 139.00, 2.30, "5=330 10=1"},
          {"Reinigungselement mit Tür", "22", 300, 109.00, 1.80, "5=300 12=1"},
          {"Bogen 45° verstellbar", "22", 130, 46.70, 0.70, "5=130 14=2"},
          {"Anschluss-T 87° Brennwert, mit Dichtung", "22", 280, 97.40, 1.50, "5=280 11=1 17=1"},
          {"Reinigungselement Brennwert", "22", 300, 118.00, 1.90, "5=300 13=1 17=1"},
          {"Bogen 15° Brennwert", "22", 100, 44.10, 0.50, "5=100 15=2 17=1"},
          {"Bogen 30° Brennwert", "22", 110, 45.90, 0.60, "5=110 16=2 17=1"},
          {"Mündungsabschluss", "86", 0, 64.00, 0.90, "8=1 9=1 10=1 11=1"},
          {"Wandhalter", "88", 0, 29.80, 0.80, "19=1"},
          {"Wärmedämmung 30 mm, je m", "88", 0, 26.40, 1.00, "33=1"},
          {"Dichtring Brennwert", "88", 0, 4.60, 0.02, "18=1"}},
         {{"Anschlussstutzen 113 mm", "22", 0, 32.00, 0.40, "20=1 21=113"},
          {"Anschlussstutzen 130 mm", "22", 0, 34.50, 0.45, "20=1 21=130"},
          {"Anschlussstutzen 150 mm", "22", 0, 37.90, 0.50, "20=1 21=150"}}},
        {19,
         "41",
         "TQ",
         "TQ doppelwandig, Außenmantel Edelstahl, DN %d, Querschnitt %d cm²",
         {130, 150, 180},
         DoppelwandArtikel(true),
         {{"Klemmband Edelstahl", "45", 0, 10.40, 0.20}}},
        {12,
         "81",
         "PP",
         "Kunststoff flexibel bis 120 °C, DN %d, Querschnitt %d cm²",
         {60, 80, 100},
         {{"Flexrohr Rolle 12,5 m", "84", 12500, 168.00, 3.60},
          {"Flexrohr Rolle 25 m", "84", 25000, 318.00, 7.10},
          {"Verbindungsmuffe", "84", 0, 14.20, 0.10},
          {"Schachtabdeckung mit Regenhaube", "86", 0, 96.00, 1.80},
          {"Stützbogen 87° mit Auflageschiene", "86", 200, 58.60, 0.90},
          {"Abstandshalter, Satz zu 5 Stück", "86", 0, 19.90, 0.20},
          {"Revisionsstück", "86", 250, 46.30, 0.40},
          {"Einführhilfe", "86", 0, 22.00, 0.30}},
         {{"Gleitmittel 100 ml", "84", 0, 8.90, 0.10}, {"Schachtbürste mit Stange", "86", 0, 34.50, 0.60}}},
        {11,
         "94",
         "LAS",
         "Luft-Abgas-Schacht, Abgasleitung DN %d, Querschnitt %d cm²",
         {80, 100, 130},
         {{"Abgasleitung je Meter", "45", 1000, 118.00, 6.20},
          {"Fußelement mit Kondensatablauf", "45", 500, 265.00, 18.00},
          {"Reinigungselement mit Tür", "45", 330, 189.00, 12.00},
          {"LAS-Anschlussstück 87°", "45", 330, 164.00, 9.50},
          {"Abstandhalter", "88", 0, 6.80, 0.20},
          {"Ringspaltdichtung", "88", 0, 11.50, 0.10},
          {"Schrägführung 30°", "45", 660, 298.00, 21.00},
          {"Kopfabdeckung 1,25 m", "129", 1250, 610.00, 45.00},
          {"Kopfabdeckung 2,00 m", "129", 2000, 845.00, 68.00},
          {"Kopfabdeckung 2,50 m", "129", 2500, 990.00, 82.00}},
         {{"Montagekleber 310 ml", "88", 0, 14.90, 0.40}}},
        // Pyronal: a ceramic flue in a shaft of light-weight blocks; whole pipe elements fill
        // the height above the foot.
        {30,
         "90",
         "PY",
         "Pyronal Keramik-Innenrohr, DN %d, Querschnitt %d cm²",
         {140, 160, 180},
         {{"Rohrelement 1000 mm", "45", 1000, 96.00, 9.50, "6=1000"},
          {"Rohrelement 500 mm", "45", 500, 58.00, 5.00, "6=500"},
          {"Rohrelement 330 mm", "45", 330, 44.00, 3.40, "6=330"},
          {"Fußelement mit Kondensatablauf, Öl/Gas", "45", 600, 185.00, 14.00, "5=600 7=1"},
          {"Fußelement mit Rußtür, Festbrennstoff", "45", 600, 214.00, 16.00, "5=600 8=1"},
          {"Reinigungselement oben, Öl/Gas", "45", 330, 142.00, 5.20, "5=330 15=1"},
          {"Reinigungselement oben, Festbrennstoff", "45", 330, 158.00, 5.60, "5=330 16=1"},
          {"Mündungsabschluss mit Abdeckplatte", "129", 0, 128.00, 7.50, "7=1 8=1"},
          {"Abstandhalter, Satz zu 4 Stück", "88", 0, 12.50, 0.40, "19=1"}},
         {{"Säurefester Fugenkitt 5 kg", "88", 0, 24.00, 5.00}}},
        {21,
         "27",
         "RR",
         "Stahl 2 mm, schwarz, DN %d, Querschnitt %d cm²",
         {120, 130, 150},
         {{"Rauchrohr 1000 mm", "27", 1000, 29.80, 4.60},
          {"Rauchrohr 500 mm", "27", 500, 18.40, 2.40},
          {"Rauchrohr 250 mm", "27", 250, 12.90, 1.30},
          {"Rauchrohrbogen 90°", "27", 200, 16.70, 1.10},
          {"Rauchrohrbogen 45°", "27", 120, 14.30, 0.80},
          {"Reinigungsbogen 90° mit Tür", "27", 220, 32.60, 1.60},
          {"Wandfutter doppelwandig", "27", 0, 21.40, 0.90},
          {"Drosselklappe", "27", 150, 27.90, 1.00}},
         {{"Ofenrohrkitt 500 g", "27", 0, 7.60, 0.50},
          {"Ofenrohrlack schwarz 400 ml", "27", 0, 11.20, 0.45}}},
    };
    return reihen;
}

// A template worked out for one width, or for all widths when dn is empty. Texts are in code page
// 1252 from here on, and the writers convert them where a table needs the DOS code page.
struct Artikel {
    std::string id;
    std::string gruppe;
    std::string bezeich1; // code page 1252
    std::string bezeich2;
    double laenge = 0;
    double preis = 0;
    std::string dn; // empty for an article of every width
    double gewicht = 0;
    std::string navnr;
    std::string code;
    std::string jpg; // the picture name: one dimension drawing per kind of article
};

// Looks for the first series with the same picture folder and compares addresses, so r must be the
// element of Reihen() itself; a copy would not be recognised as the first.
bool ErsteReiheIhresBildOrdners(const Reihe& r) {
    const std::string ordner = tarifo::BildOrdner(r.code);
    for (const Reihe& andere : Reihen())
        if (tarifo::BildOrdner(andere.code) == ordner) return &andere == &r;
    return true;
}

// A width's article, priced and weighed in proportion to its width.
Artikel Machen(const Reihe& r, const Vorlage& v, int dn, int lfd) {
    // Linear in the width, with the first width as 1: in a series beginning at DN 130, DN 180 gets
    // 180 / 130, about 1.385. An article for all widths comes with dn 0 and keeps the template's
    // values.
    const double faktor = dn > 0 ? static_cast<double>(dn) / r.weiten.front() : 1;
    Artikel a;
    // Eight digits in both forms. Code "40", DN 130 and number 1 give "40130001"; the first
    // article for all widths of the same system gives "99400001". The leading 99 keeps the two
    // kinds apart as long as no system has the code "99".
    char id[32];
    if (dn > 0)
        std::snprintf(id, sizeof id, "%s%03d%03d", r.code, dn, lfd);
    else
        std::snprintf(id, sizeof id, "99%s0%03d", r.code, lfd);
    a.id = id;
    a.gruppe = v.gruppe;
    a.bezeich1 = rtl::FromUtf8(v.name);
    if (dn > 0) {
        // Pi times the squared diameter over 4 is in mm², and another 100 makes it cm². DN 130
        // gives 132.7, printed as 133.
        const int querschnitt = static_cast<int>(std::lround(3.14159265 * dn * dn / 400));
        char zeile[128];
        std::snprintf(zeile, sizeof zeile, r.beschreibung, dn, querschnitt);
        a.bezeich2 = rtl::FromUtf8(zeile);
        a.dn = std::to_string(dn);
        std::snprintf(id, sizeof id, "%s-%d-%02d", r.kuerzel, dn, lfd);
    } else {
        std::snprintf(id, sizeof id, "%s-Z-%02d", r.kuerzel, lfd);
    }
    // The buffer now holds the second number, such as "DW-130-01", or "DW-Z-01" for an article of
    // all widths; a.id was copied out before.
    a.navnr = id;
    // Systems that share a picture folder must not share picture names: the later one
    // would draw over the first one's pictures. The first system of a folder keeps the
    // short names, the others carry their system code in them.
    const std::string sys = ErsteReiheIhresBildOrdners(r) ? "" : std::string(r.code) + "_";
    // The name has no width in it, so the widths of an article share one drawing. Number 5 is
    // "_05" in the first system of a folder and "_60_05" in a later one with code 60; articles for
    // all widths begin with "_Z" instead.
    std::snprintf(id, sizeof id, "%s%s%02d", dn > 0 ? "_" : "_Z", sys.c_str(), lfd);
    a.jpg = id;
    a.laenge = v.laenge;
    // Price and weight are rounded to two decimals, as the tables hold them: 148.00 becomes 204.92
    // at DN 180 over DN 130, and 4.80 kg becomes 6.65 kg.
    a.preis = std::round(v.preis * faktor * 100) / 100;
    a.gewicht = std::round(v.gewicht * faktor * 100) / 100;
    a.code = r.code;
    return a;
}

// Amounts as text for the price tables, whose fields take strings: two decimals, padded with
// blanks on the left to eight characters so that they line up.
std::string Betrag(double x) {
    return rtl::Format("%8.2f", {x});
}

db::TTable& Neu(db::TTable& t, const std::string& ordner, const std::string& name,
                const std::vector<db::TFieldDef>& felder, unsigned char sprache = db::dbf::kLanguageDriver1252) {
    // Name, folder and language driver are set before CreateTable, so that the file is created
    // with them; the table is open on return and the caller closes it. The default driver suits
    // texts in code page 1252, while the master passes the one for 850.
    t.SetDatabaseName(ordner);
    t.SetTableName(name);
    t.SetLanguageDriver(sprache);
    t.CreateTable(felder);
    t.Open();
    return t;
}

// A dimension drawing of the kind of article the name says, 300 x 405 pixels.
void MassBild(const std::string& datei, const std::string& nameUtf8, double laenge) {
    constexpr int w = 300, h = 405;
    vcl::TBitmap bild;
    bild.SetPixelFormat(vcl::pf24bit);
    bild.SetSize(w, h);
    vcl::TCanvas& c = bild.Canvas();
    c.Brush().SetColor(vcl::clWhite);
    c.FillRect(vcl::Rect(0, 0, w, h));
    c.Pen().SetColor(vcl::RGB(40, 40, 40));
    c.Pen().SetWidth(2);
    c.Brush().SetColor(vcl::RGB(215, 218, 222));
    // The drawing is chosen by words in the UTF-8 name, with upper and lower case told apart. The
    // first match wins, so the order of the tests below is part of the result.
    const auto hat = [&](const char* wort) { return nameUtf8.find(wort) != std::string::npos; };
    // Draws a dimension line with a tick at both ends and its text beside it. Equal x values mean
    // a vertical line, with the text to the right of its middle; otherwise the text goes below.
    const auto masslinie = [&](int x1, int y1, int x2, int y2, const std::string& text) {
        c.Pen().SetWidth(1);
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
        if (x1 == x2) {
            for (const int y : {y1, y2}) {
                c.MoveTo(x1 - 6, y);
                c.LineTo(x1 + 7, y);
            }
        } else {
            for (const int x : {x1, x2}) {
                c.MoveTo(x, y1 - 6);
                c.LineTo(x, y1 + 7);
            }
        }
        // Without a clear brush the text would be drawn on a filled box. The solid brush and the
        // wide pen are put back afterwards for the shapes that follow.
        c.Brush().SetStyle(vcl::bsClear);
        c.TextOut(x1 == x2 ? x1 + 6 : (x1 + x2) / 2 - 20, x1 == x2 ? (y1 + y2) / 2 - 8 : y1 + 8, text);
        c.Brush().SetStyle(vcl::bsSolid);
        c.Pen().SetWidth(2);
    };
    c.Font().SetName("Arial");
    c.Font().SetSize(11);
    c.Font().SetColor(vcl::RGB(20, 20, 20));
    // A length of 0 means the article takes up no length in the chimney; its dimension line is
    // then drawn without a number.
    const std::string laengeText = laenge > 0 ? "L = " + std::to_string(static_cast<int>(laenge)) : "";
    if (hat("Bogen")) {
        c.Polygon({{110, 330}, {170, 330}, {170, 200}, {230, 110}, {180, 80}, {110, 190}});
        masslinie(40, 80, 40, 330, laengeText.empty() ? "" : laengeText);
    } else if (hat("T-")) {
        c.Rectangle(110, 60, 170, 330);
        c.Rectangle(170, 150, 260, 210);
        masslinie(40, 60, 40, 330, laengeText);
    } else if (hat("Reinigung")) {
        // Has to be tested before the plain pipes, since "Reinigungselement" also contains
        // "element" and would lose its door.
        c.Rectangle(110, 60, 170, 330);
        c.Brush().SetColor(vcl::RGB(150, 150, 155));
        c.Rectangle(122, 150, 158, 230);
        masslinie(40, 60, 40, 330, laengeText);
    } else if (hat("Wand") || hat("Halter") || hat("Klemm") || hat("Abstand")) {
        c.Rectangle(40, 60, 70, 330);
        c.Rectangle(70, 180, 190, 200);
        c.Ellipse(170, 140, 250, 240);
        masslinie(70, 270, 210, 270, "50-150");
    } else if (hat("element") || hat("rohr") || hat("Rohr") || hat("Flex")) {
        // Catches what is left of the straight parts, among them "Rauchrohr" and "Bodenelement",
        // and draws a pipe with a socket at its upper end.
        c.Rectangle(110, 50, 170, 335);
        c.Rectangle(104, 50, 176, 62);
        masslinie(40, 50, 40, 335, laengeText);
    } else {
        // Anything that matches no word gets a neutral ring without a dimension line.
        c.Ellipse(80, 110, 220, 250);
        c.Rectangle(130, 160, 170, 200);
    }
    c.Brush().SetStyle(vcl::bsClear);
    c.Font().SetSize(10);
    // Cut after the conversion, when one character is one byte; cutting the UTF-8 text at 40 bytes
    // could split an umlaut.
    c.TextOut(12, h - 40, rtl::FromUtf8(nameUtf8).substr(0, 40));
    vcl::TJPEGImage jpeg;
    jpeg.Assign(bild);
    jpeg.SaveToFile(datei);
}

} // namespace

// Writes one drawing per template into "MassTab/" under ordner, which must end with a path
// separator. Series for which BildOrdner gives no folder are passed over.
void MassBilderSchreiben(const std::string& ordner) {
    for (const Reihe& r : Reihen()) {
        const std::string bildOrdner = tarifo::BildOrdner(r.code);
        if (bildOrdner.empty()) continue;
        const std::string pfad = ordner + "MassTab/" + bildOrdner + "/";
        rtl::ForceDirectories(pfad);
        for (std::size_t i = 0; i < r.artikel.size(); ++i) {
            // The first width stands for the others, because the picture name does not depend on
            // it. The running number is counted exactly as in KatalogSchreiben, otherwise the JPG
            // field of the master would point to another article's drawing.
            const Artikel a = Machen(r, r.artikel[i], r.weiten.front(), static_cast<int>(i) + 1);
            MassBild(pfad + bildOrdner + a.jpg + ".jpg", r.artikel[i].name, r.artikel[i].laenge);
        }
        for (std::size_t i = 0; i < r.ohneWeite.size(); ++i) {
            const Artikel a = Machen(r, r.ohneWeite[i], 0, static_cast<int>(i) + 1);
            MassBild(pfad + bildOrdner + a.jpg + ".jpg", r.ohneWeite[i].name, 0);
        }
    }
}

// The numbers and widths of the series in catalogue order, without the articles. The list is built
// at the first call and the reference stays valid until the program ends.
const std::vector<KatalogSystem>& KatalogSysteme() {
    static const std::vector<KatalogSystem> systeme = [] {
        std::vector<KatalogSystem> v;
        for (const Reihe& r : Reihen())
            v.push_back({r.nummer, r.weiten});
        return v;
    }();
    return systeme;
}

// Writes the master, the assignment of articles to places in the price list, and for each series
// and width a price table with its working copy. ordner must end with a path separator. A failed
// copy is thrown as EDatabaseError, and the tables written up to then stay behind.
void KatalogSchreiben(const std::string& ordner) {
    // The master as the manufacturer delivers it: numbers as numbers, texts in the DOS code page.
    db::TTable stamm;
    Neu(stamm, ordner, "0Artikel.dbf",
        {{"ARTID", 'C', 12, 0},
         {"ARTGRP", 'C', 5, 0},
         {"BEZEICH_1", 'C', 80, 0},
         {"BEZEICH_2", 'C', 80, 0},
         {"NL", 'N', 10, 2},
         {"PREIS", 'N', 12, 2},
         {"DN1", 'C', 5, 0},
         {"GEWICHT", 'N', 10, 2},
         {"NAVNR", 'C', 15, 0},
         {"SYS_NR", 'C', 2, 0},
         {"JPG", 'C', 30, 0}},
        db::dbf::kLanguageDriver850);
    db::TTable zuordnung;
    Neu(zuordnung, ordner, "0SysArti.dbf",
        {{"SYS_NR", 'C', 2, 0}, {"ARTID", 'C', 12, 0}, {"DN1", 'C', 5, 0}, {"PL_POS", 'N', 6, 0}});

    for (const Reihe& r : Reihen()) {
        // Made once per series: the same articles go into the master a single time but into the
        // assignment and the price table of each width.
        std::vector<Artikel> ohneWeite;
        for (std::size_t i = 0; i < r.ohneWeite.size(); ++i)
            ohneWeite.push_back(Machen(r, r.ohneWeite[i], 0, static_cast<int>(i) + 1));
        // Runs parallel to r.weiten, so that index w means the same width in both.
        std::vector<std::vector<Artikel>> jeWeite;
        for (const int dn : r.weiten) {
            std::vector<Artikel>& liste = jeWeite.emplace_back();
            for (std::size_t i = 0; i < r.artikel.size(); ++i)
                liste.push_back(Machen(r, r.artikel[i], dn, static_cast<int>(i) + 1));
        }
        const auto stammZeile = [&](const Artikel& a) {
            stamm.Append();
            stamm.FieldByName("ARTID").SetAsString(a.id);
            stamm.FieldByName("ARTGRP").SetAsString(a.gruppe);
            // Machen delivers code page 1252, but this table was created with the driver for 850,
            // so both texts are converted; the other text fields hold plain digits and letters.
            stamm.FieldByName("BEZEICH_1").SetAsString(tarifo::AnsiNachOem(a.bezeich1));
            stamm.FieldByName("BEZEICH_2").SetAsString(tarifo::AnsiNachOem(a.bezeich2));
            stamm.FieldByName("NL").SetAsFloat(a.laenge);
            stamm.FieldByName("PREIS").SetAsFloat(a.preis);
            stamm.FieldByName("DN1").SetAsString(a.dn);
            stamm.FieldByName("GEWICHT").SetAsFloat(a.gewicht);
            stamm.FieldByName("NAVNR").SetAsString(a.navnr);
            stamm.FieldByName("SYS_NR").SetAsString(a.code);
            stamm.FieldByName("JPG").SetAsString(a.jpg);
            stamm.Post();
        };
        for (const std::vector<Artikel>& liste : jeWeite)
            for (const Artikel& a : liste)
                stammZeile(a);
        for (const Artikel& a : ohneWeite)
            stammZeile(a);

        for (std::size_t w = 0; w < r.weiten.size(); ++w) {
            const std::string dn = std::to_string(r.weiten[w]);
            // The articles for all widths come after those of the width. As each width of a series
            // has equally many articles, they get the same places everywhere: in series 6, with 24
            // articles, they are 25 and 26.
            std::vector<Artikel> zeilen = jeWeite[w];
            zeilen.insert(zeilen.end(), ohneWeite.begin(), ohneWeite.end());
            // The place in the price list: one kind of article has one place in every width.
            for (std::size_t i = 0; i < zeilen.size(); ++i) {
                zuordnung.Append();
                zuordnung.FieldByName("SYS_NR").SetAsString(r.code);
                zuordnung.FieldByName("ARTID").SetAsString(zeilen[i].id);
                // The width of this row, not the article's own DN1, which is empty for an article
                // of all widths. Such an article thus gets one row per width, all with the same
                // ARTID.
                zuordnung.FieldByName("DN1").SetAsString(dn);
                zuordnung.FieldByName("PL_POS").SetAsFloat(static_cast<double>(i + 1));
                zuordnung.Post();
            }
            // The price table as the regeneration writes it, texts in the Windows code page.
            const int index = static_cast<int>(w) + 1;
            db::TTable preise;
            Neu(preise, ordner, tarifo::PreisTabelle(r.nummer, index), tarifo::ArbeitsTabellenFelder());
            for (const Artikel& a : zeilen) {
                preise.Append();
                preise.FieldByName("ARTID").SetAsString(a.id);
                preise.FieldByName("ARTGRP").SetAsString(a.gruppe);
                preise.FieldByName("A_RABATT").SetAsString(Betrag(0));
                // Goes to the DOS code page and back, the way a text takes when it is read from
                // the master. A character that 850 lacks therefore comes out here as it would
                // after a regeneration.
                preise.FieldByName("BEZEICH_1")
                    .SetAsString(tarifo::OemNachAnsi(tarifo::AnsiNachOem(a.bezeich1)));
                preise.FieldByName("BEZEICH_2")
                    .SetAsString(tarifo::OemNachAnsi(tarifo::AnsiNachOem(a.bezeich2)));
                preise.FieldByName("NL").SetAsString(Betrag(a.laenge));
                preise.FieldByName("PREIS").SetAsString(Betrag(a.preis));
                preise.FieldByName("DN1").SetAsString(a.dn);
                preise.FieldByName("GEWICHT").SetAsString(Betrag(a.gewicht));
                preise.FieldByName("NAVNR").SetAsString(a.navnr);
                preise.Post();
            }
            // Closed before the copy, so that the file on disk is complete when CopyTableFile
            // reads it.
            preise.Close();
            if (!db::CopyTableFile(ordner + tarifo::PreisTabelle(r.nummer, index),
                                   ordner + tarifo::ArbeitsTabelle(r.nummer, index)))
                throw db::EDatabaseError("cannot write " + tarifo::ArbeitsTabelle(r.nummer, index));
        }
    }
    stamm.Close();
    zuordnung.Close();

    // The special-parts, mounting and accessories lists are made from their list files;
    // until then their tables are empty.
    for (const int liste : {13, 14, 15}) {
        // Neu is not used here because it would leave the table open; a table that is just created
        // can be copied at once.
        db::TTable t;
        t.SetDatabaseName(ordner);
        t.SetTableName(tarifo::PreisTabelle(liste, 1));
        t.CreateTable(tarifo::ArbeitsTabellenFelder());
        if (!db::CopyTableFile(ordner + tarifo::PreisTabelle(liste, 1),
                               ordner + tarifo::ArbeitsTabelle(liste, 1)))
            throw db::EDatabaseError("cannot write " + tarifo::ArbeitsTabelle(liste, 1));
    }
}

// Writes "Gpack.dbf", one row for each article with a parts text and each width of its series.
// Fields are addressed by position, so the order of the definitions below must stay as it is.
void TeileTabelleSchreiben(const std::string& ordner) {
    std::vector<db::TFieldDef> felder = {{"SYS", 'C', 2, 0},  {"ARTID", 'C', 12, 0}, {"DN", 'C', 5, 0},
                                         {"TEXT", 'C', 60, 0}, {"NL", 'C', 6, 0},    {"RL", 'C', 6, 0}};
    // The six named fields are numbers 1 to 6, so "F7" to "F33" carry their own field number in
    // their name.
    for (int k = 7; k <= 33; ++k)
        felder.push_back({"F" + std::to_string(k), 'C', 4, 0});
    db::TTable t;
    Neu(t, ordner, "Gpack.dbf", felder);
    const auto zeile = [&](const Reihe& r, const Vorlage& v, const Artikel& a, int dn) {
        // Articles without a parts text are left out before Append, so they leave no empty row.
        if (!v.teile) return;
        t.Append();
        t.Fields(0).SetAsString(r.code);
        t.Fields(1).SetAsString(a.id);
        t.Fields(2).SetAsString(std::to_string(dn));
        t.Fields(3).SetAsString(a.bezeich1);
        const std::string& teile = v.teile;
        std::size_t at = 0;
        // Takes the text apart at single blanks: "5=320 7=1" puts "320" into NL and "1" into F7.
        // Fields that are not named stay unset.
        while (at < teile.size()) {
            std::size_t ende = teile.find(' ', at);
            if (ende == std::string::npos) ende = teile.size();
            const std::string paar = teile.substr(at, ende - at);
            const std::size_t gleich = paar.find('=');
            // Runs before the check below, so a pair that does not begin with a number, such as
            // the empty one between two blanks, ends in the exception of std::stoi instead. A
            // number without "=" gets through here and is caught by the check.
            const int feld = std::stoi(paar.substr(0, gleich));
            if (gleich == std::string::npos || feld < 5 || feld > 33)
                throw db::EDatabaseError("parts field outside 5 to 33: " + teile);
            // Field numbers count from 1 and Fields from 0: number 5 is index 4, NL, and number 33
            // is index 32, the last one.
            t.Fields(feld - 1).SetAsString(paar.substr(gleich + 1));
            at = ende + 1;
        }
        t.Post();
    };
    for (const Reihe& r : Reihen())
        for (const int dn : r.weiten) {
            for (std::size_t i = 0; i < r.artikel.size(); ++i)
                zeile(r, r.artikel[i], Machen(r, r.artikel[i], dn, static_cast<int>(i) + 1), dn);
            // Machen gets 0 so that the ARTID is the one for all widths, as in the master, while
            // the row itself carries the width. Passing dn to both would give a number that the
            // master does not have.
            for (std::size_t i = 0; i < r.ohneWeite.size(); ++i)
                zeile(r, r.ohneWeite[i], Machen(r, r.ohneWeite[i], 0, static_cast<int>(i) + 1), dn);
        }
    t.Close();
}

} // namespace tarifodata
