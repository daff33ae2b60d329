// Quotations nobody chose: a seeded generator fills the ten section records with customers
// of umlauts and full-length lines, texts with ";" and line breaks, positions from the
// sample price list (the free lists of special parts, mounting and accessories among
// them), quantities, section and object discounts. Saved and opened again, the project is
// the same, its offer printout the same, the sums of the printout and of the complete
// offer worked out by hand to the cent, and both tender files are well formed and carry
// every position. Damaged project files are
// refused with the program's message.
#include "document_fixture.h"

#include "pricetool/docs/plain_printout.h"
#include "pricetool/docs/tender.h"
#include "pricetool/docs/tender_export.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/program_start.h"

#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <cmath>
#include <random>

using namespace tarifo;
using namespace tarifo_test;

namespace {

// An article of the price list as a position can take it.
struct TArtikel {
    int System = 0;
    int Weite = 0;
    TTabellenZeile Zeile;
};

struct Zufall {
    std::mt19937 g;
    explicit Zufall(unsigned saat) : g(saat) {}
    int Zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(g); }
    bool Mal(int n) { return Zahl(1, n) == 1; }
    // A text of at most max characters a user can type, now and then exactly max long.
    std::string Text(std::size_t max, bool zeilen = false) {
        static const std::string zeichen = std::string("aZz09 -.,;:/&()\"'#+") + "\xE4\xF6\xFC\xC4\xD6\xDC\xDF\x80\xE9";
        std::size_t n = Mal(4) ? max : static_cast<std::size_t>(Zahl(0, static_cast<int>(max)));
        std::string t;
        while (t.size() < n) {
            if (zeilen && Mal(12) && t.size() + 2 <= n) t += "\r\n";
            // The masks other programs' list files use for ";" and line breaks, typed.
            else if (Mal(40) && t.size() + 6 <= n) t += Mal(2) ? "[SEMI]" : "[CRLF]";
            else if (Mal(15)) t += ";";
            else t += zeichen[static_cast<std::size_t>(Zahl(0, static_cast<int>(zeichen.size()) - 1))];
        }
        return t;
    }
    // A percentage as the program keeps it: two decimals with the comma.
    std::string Prozent(int max) { return rtl::Format("%3.2f", {Zahl(0, max * 100) / 100.0}); }
    // A quantity as a user types it: whole, one or two decimals, blanks before it.
    std::string Menge() {
        const int hundertstel = Zahl(1, 99999);
        switch (Zahl(0, 2)) {
        case 0:
            return rtl::IntToStr(std::max(1, hundertstel / 100));
        case 1:
            return rtl::Format("%6.1f", {std::round(hundertstel / 10.0) / 10.0});
        default:
            return rtl::Format("%8.2f", {hundertstel / 100.0});
        }
    }
};

// Every article of the sample price list, by the tables of the widths the system table has.
std::vector<TArtikel> Preisliste(const TProjektSicht& p) {
    std::vector<TArtikel> artikel;
    for (int s = 1; s <= kSystemNrMax; ++s)
        for (int w = 1; w <= kDnIndexMax; ++w) {
            const std::string dn = rtl::Trim(p.Systeme[s].DN[w]);
            if (dn.empty() || dn == "X" || !rtl::FileExists(rtl::ResolvePath(p.ProgrammOrdner + ArbeitsTabelle(s, w))))
                continue;
            TAbschnittSatz satz;
            satz.SystemNr = rtl::IntToStr(s);
            satz.DnIndex = rtl::IntToStr(w);
            for (const TTabellenZeile& z : ArbeitstabelleLesen(p.ProgrammOrdner, satz))
                artikel.push_back({s, w, z});
        }
    return artikel;
}

// A whole project: record 1 with the customer and the conditions, sections at random
// places of the list, each of one system and width with distinct articles of its table.
TAbschnitte Zufallsprojekt(Zufall& z, const std::vector<TArtikel>& liste) {
    TAbschnitte p;
    for (TAbschnittSatz& s : p) {
        s.Name = std::string(kFreierAbschnitt);
        s.Rabatt.fill("0,00");
        s.TZ.fill("0,00");
    }
    TAbschnittSatz& kopf = p[1];
    for (int i = 1; i <= kZeilenAnzahl; ++i)
        kopf.Zeilen[i] = z.Text(80);
    kopf.Zeilen[16] = "0"; // the offer kind
    kopf.Datum = z.Text(12);
    kopf.Rabatt[26] = z.Mal(3) ? "0,00" : z.Prozent(15);
    kopf.LzProzent = z.Mal(2) ? "100,00" : z.Prozent(100);
    kopf.Montagetermin = z.Text(30);
    kopf.BemerkungDa = !z.Mal(3);
    kopf.Bemerkung = kopf.BemerkungDa ? z.Text(kBemerkungLaenge, true) : std::string();
    const int bereiche = z.Zahl(1, kAbschnittAnzahl);
    for (int b = 0; b < bereiche; ++b) {
        // Section 1 is always in use; the others at random places.
        TAbschnittSatz& s = p[b == 0 ? 1 : z.Zahl(2, kAbschnittAnzahl)];
        std::string name = z.Text(60);
        if (rtl::Trim(name).empty() || name == kFreierAbschnitt) name = "Bereich " + rtl::IntToStr(b);
        s.Name = name;
        const TArtikel& erster = liste[static_cast<std::size_t>(z.Zahl(0, static_cast<int>(liste.size()) - 1))];
        s.SystemNr = rtl::IntToStr(erster.System);
        s.DnIndex = rtl::IntToStr(erster.Weite);
        s.ObjektRabatt = z.Mal(2) ? "0,00" : z.Prozent(25);
        s.Gespeichert = true;
        s.PosAnzahl = 0;
        for (int k = 1; k <= kPositionenMax; ++k)
            s.ArtId[k] = s.Anzahl[k] = s.Position[k] = "";
        std::vector<const TArtikel*> tabelle;
        for (const TArtikel& a : liste)
            if (a.System == erster.System && a.Weite == erster.Weite) tabelle.push_back(&a);
        std::shuffle(tabelle.begin(), tabelle.end(), z.g);
        const int anzahl = std::min<int>(static_cast<int>(tabelle.size()), z.Zahl(0, kPositionenMax));
        for (int k = 1; k <= anzahl; ++k) {
            s.ArtId[k] = tabelle[static_cast<std::size_t>(k - 1)]->Zeile.ArtId;
            s.Anzahl[k] = z.Menge();
            s.Position[k] = z.Mal(3) ? "" : rtl::IntToStr(b + 1) + "." + rtl::IntToStr(k);
        }
        s.PosAnzahl = anzahl;
    }
    return p;
}

TProjektSicht Sicht(const std::string& ordner, const TAbschnitte& abschnitte) {
    TProjektSicht p;
    p.ProgrammOrdner = ordner;
    p.ProjektDatei = Wurzel() + "/projekte/Zufall.klx";
    p.Abschnitte = abschnitte;
    for (int n = 1; n <= kAbschnittAnzahl; ++n)
        p.Liste[n] = abschnitte[n].Name;
    SystemTabelleLesen(ordner + "Tabellen.dat", p.Systeme);
    return p;
}

double Zahl(const std::string& text) {
    return rtl::StrToFloat(rtl::Trim(text));
}

// The cents of an amount, rounded half away from zero as a merchant rounds.
std::string Cent(double betrag) {
    const double c = std::floor(std::fabs(betrag) * 100 + 0.5 + 1e-7);
    return rtl::Format("%1.2f", {std::copysign(c / 100, betrag)});
}

// The amount at the end of the printout line that starts with kopf.
std::string Betrag(const std::vector<std::string>& zeilen, const std::string& kopf) {
    for (const std::string& z : zeilen)
        if (z.rfind(kopf, 0) == 0) return rtl::Trim(z.substr(z.rfind(' ')));
    ADD_FAILURE() << "no line " << kopf;
    return {};
}

// The sums of the offer by its rules, from the stored quantities and discounts and the
// table's prices: per section the net amounts of its positions, each rounded to the cent as
// printed, less its discount; then the object discount, the LZ/TZ amount, VAT and the gross
// amount, each printed amount rounded and the gross amount the sum of the printed ones.
struct TSummen {
    std::string Summe, NachObjektrabatt, Mwst, Brutto;
};
TSummen VonHand(const TProjektSicht& p, const std::vector<TArtikel>& liste, double lz, double mwst) {
    const auto cent = [](double x) { return std::floor(x * 100 + 0.5 + 1e-7) / 100; };
    double t = 0;
    for (int n = 1; n <= kAbschnittAnzahl; ++n) {
        if (!p.Benutzt(n)) continue;
        const TAbschnittSatz& s = p.Abschnitte[n];
        double summe = 0;
        for (int k = 1; k <= s.PosAnzahl; ++k)
            for (const TArtikel& a : liste)
                if (rtl::IntToStr(a.System) == s.SystemNr && rtl::IntToStr(a.Weite) == s.DnIndex &&
                    a.Zeile.ArtId == s.ArtId[k]) {
                    summe += cent(Zahl(a.Zeile.Preis) * Zahl(s.Anzahl[k]) * (100 - Zahl(a.Zeile.ARabatt)) / 100);
                    break;
                }
        const double rabatt = Zahl(s.ObjektRabatt);
        t += rabatt != 0 ? cent(summe * (100 - rabatt) / 100) : summe;
    }
    TSummen e;
    e.Summe = Cent(t);
    t = cent(t * (1 - Zahl(p.Abschnitte[1].Rabatt[26]) / 100));
    e.NachObjektrabatt = Cent(t);
    t += cent(lz);
    const double steuer = cent(t * mwst / 100);
    e.Mwst = Cent(steuer);
    e.Brutto = Cent(t + steuer);
    return e;
}

// A GAEB 2000 text is well formed: every "#begin[X]" closed by its "#end[X]" in order,
// every value line a "[Key]" that ends with "[end]" on its line or on a later one, nothing
// between. The OZ and quantity of each position, in file order.
std::vector<std::string> Gaeb2000Positionen(const std::string& text) {
    std::vector<std::string> offen, positionen;
    bool inWert = false, inPosition = false;
    std::string oz;
    for (const std::string& roh : Zeilen(text)) {
        const std::string z = rtl::Trim(roh);
        const bool ende = z.size() >= 5 && z.compare(z.size() - 5, 5, "[end]") == 0;
        if (inWert) {
            inWert = !ende;
            continue;
        }
        if (z.rfind("#begin[", 0) == 0) {
            offen.push_back(z.substr(7));
            inPosition = inPosition || z == "#begin[Position]";
        } else if (z.rfind("#end[", 0) == 0) {
            EXPECT_FALSE(offen.empty()) << z;
            if (offen.empty()) return positionen;
            EXPECT_EQ(offen.back(), z.substr(5));
            offen.pop_back();
            if (z == "#end[Position]") inPosition = false;
        } else {
            EXPECT_EQ(z.front(), '[') << z;
            inWert = !ende;
            if (inPosition && z.rfind("[OZ]", 0) == 0) oz = z.substr(4, z.size() - 9);
            if (inPosition && z.rfind("[Menge]", 0) == 0) positionen.push_back(oz + " " + rtl::Trim(z.substr(7, z.size() - 12)));
        }
    }
    EXPECT_TRUE(offen.empty());
    EXPECT_FALSE(inWert);
    return positionen;
}

// The complete offer's totals by its rule: each line total rounded to the cent, a section's
// total the sum of them, its net amount (less the section discount) rounded before it is
// added, the object discount and the VAT each rounded, the gross amount their sum.
TSummen AngebotVonHand(const TProjektSicht& p, const std::vector<TArtikel>& liste, double mwst) {
    const auto cent = [](double x) { return std::floor(x * 100 + 0.5 + 1e-7) / 100; };
    double t = 0;
    for (int n = 1; n <= kAbschnittAnzahl; ++n) {
        if (!p.Benutzt(n)) continue;
        const TAbschnittSatz& s = p.Abschnitte[n];
        double summe = 0;
        for (int k = 1; k <= s.PosAnzahl; ++k)
            for (const TArtikel& a : liste)
                if (rtl::IntToStr(a.System) == s.SystemNr && rtl::IntToStr(a.Weite) == s.DnIndex &&
                    a.Zeile.ArtId == s.ArtId[k]) {
                    summe += cent(Zahl(a.Zeile.Preis) * Zahl(s.Anzahl[k]) * (100 - Zahl(a.Zeile.ARabatt)) / 100);
                    break;
                }
        t += cent(summe * (100 - Zahl(s.ObjektRabatt)) / 100);
    }
    TSummen e;
    e.Summe = Cent(t);
    t = cent(t * (1 - Zahl(p.Abschnitte[1].Rabatt[26]) / 100));
    e.NachObjektrabatt = Cent(t);
    const double steuer = cent(t * mwst / 100);
    e.Mwst = Cent(steuer);
    e.Brutto = Cent(t + steuer);
    return e;
}

// The amount of the row of the totals table whose first cell is kopf.
std::string Zeilenbetrag(const TTabelleText& t, const std::string& kopf) {
    for (const auto& zeile : t)
        if (!zeile.empty() && zeile[0] == kopf) return zeile.back();
    return "(none)";
}

class Rundreise : public DokumentProjekt {};

} // namespace

TEST_F(Rundreise, RandomQuotationsComeBackTheSameWithTheirSumsAndTenders) {
    const std::vector<TArtikel> liste = Preisliste(projekt);
    // Lists of several systems, the free lists among them.
    ASSERT_GT(liste.size(), 20u);
    ASSERT_TRUE(std::any_of(liste.begin(), liste.end(), [](const TArtikel& a) { return a.System == 13; }));
    TDruckAngaben angaben;
    angaben.Name1 = "Ofenbau Kern GmbH";
    angaben.Mwst = "19";
    angaben.Heute = rtl::EncodeDate(2024, 3, 12);
    const std::string datei = Wurzel() + "/projekte/Zufall.klx";
    fs::create_directories(Wurzel() + "/projekte");
    for (unsigned saat = 1; saat <= 40; ++saat) {
        SCOPED_TRACE(saat);
        Zufall z(saat);
        const TAbschnitte vorher = Zufallsprojekt(z, liste);
        ProjektdateiSchreiben(datei, vorher);
        TAbschnitte nachher;
        ProjektdateiLesen(datei, nachher);
        for (int n = 1; n <= kAbschnittAnzahl; ++n)
            EXPECT_TRUE(nachher[n] == vorher[n]) << "section " << n;

        // The offer of the project opened again is the offer of the project saved.
        const TProjektSicht alt = Sicht(ordner, vorher), neu = Sicht(ordner, nachher);
        angaben.LzTz = rtl::Format("%8.2f", {z.Zahl(0, 50000) / 100.0});
        angaben.ObjektRabatt = vorher[1].Rabatt[26];
        const std::string text = AngebotText(neu, angaben);
        EXPECT_EQ(text, AngebotText(alt, angaben));
        const std::vector<std::string> zeilen = Zeilen(text);
        const TSummen hand = VonHand(neu, liste, Zahl(angaben.LzTz), 19);
        EXPECT_EQ(Betrag(zeilen, "Summe      ("), hand.Summe);
        if (Zahl(angaben.ObjektRabatt) != 0) {
            EXPECT_EQ(Betrag(zeilen, "Endbetrag - "), hand.NachObjektrabatt);
        }
        EXPECT_EQ(Betrag(zeilen, "19,00 % Mwst"), hand.Mwst);
        EXPECT_EQ(Betrag(zeilen, "Endbetrag  ("), hand.Brutto);

        // The complete offer of the project opened again.
        TDokumentAngaben a = Angaben(kDruckKomplettAngebot);
        a.Projekt = neu;
        const TDokumentText dokument = Bauen(a);
        const TTabelleText summen = dokument.Tabelle("Summe netto");
        const TSummen angebot = AngebotVonHand(neu, liste, 19);
        EXPECT_EQ(Zeilenbetrag(summen, "Summe netto"), angebot.Summe);
        if (Zahl(angaben.ObjektRabatt) != 0) {
            EXPECT_EQ(Zeilenbetrag(summen, "abzüglich Objektrabatt"), angebot.NachObjektrabatt);
        }
        EXPECT_EQ(Zeilenbetrag(summen, "19,00 % Mehrwertsteuer"), angebot.Mwst);
        EXPECT_EQ(Zeilenbetrag(summen, "Gesamtbetrag"), angebot.Brutto);

        // Both tenders: every stored position, in its section, with its quantity.
        std::vector<std::string> erwartet;
        for (int n = 1; n <= kAbschnittAnzahl; ++n)
            for (int k = 1; k <= nachher[n].PosAnzahl && neu.Benutzt(n); ++k)
                erwartet.push_back(rtl::Format("%.2d%.2d", {n, k}) + " " +
                                   rtl::Format("%1.3f", {Zahl(nachher[n].Anzahl[k])}));
        const TLeistungsverzeichnis lv = AusschreibungSammeln(neu, {"Zufall", "", "", "", true});
        std::vector<std::string> g2000 = Gaeb2000Positionen(Gaeb2000Text(lv));
        EXPECT_EQ(g2000, erwartet);
        std::vector<std::string> g90;
        const std::vector<std::string> saetze = Zeilen(Gaeb90Text(lv));
        ASSERT_FALSE(saetze.empty());
        EXPECT_EQ(saetze.front().substr(0, 2), "00");
        EXPECT_EQ(saetze.back().substr(0, 2), "99");
        for (std::size_t i = 0; i < saetze.size(); ++i) {
            const std::string& s = saetze[i];
            ASSERT_EQ(s.size(), 80u) << s;
            // Records numbered one after the other in columns 75 to 80.
            EXPECT_EQ(s.substr(74), rtl::Format("%.6d", {static_cast<int>(i + 1)})) << s;
            if (s.rfind("21", 0) != 0) continue;
            const double menge = rtl::StrToFloat(s.substr(23, 11)) / 1000;
            g90.push_back(rtl::TrimRight(s.substr(2, 9)) + " " + rtl::Format("%1.3f", {menge}));
        }
        EXPECT_EQ(g90, erwartet);
    }
}

// Damaged copies of a project at random: cut anywhere (at a record's end too), emptied, or
// with bytes flipped. Opening one either opens what the file holds or refuses it with a
// message, and the project open before stays as it was; nothing escapes the command.
TEST(BeschaedigteProjekte, OpeningADamagedCopyGivesAMessageOrTheFileNeverACrash) {
    const std::string ordner = ProgrammOrdner();
    Antworten antworten;
    antworten.Einsetzen();
    TForm1* f = TarifoStarten();
    f->Show();
    const std::string projekte = Wurzel() + "/projekte/";
    fs::create_directories(projekte);
    const std::string gut = projekte + "Berger.klx";
    ProjektdateiSchreiben(gut, KleinesProjekt());
    f->OeffnenClick(gut);
    ASSERT_TRUE(f->ProjektOffen);
    // The sample's articles are not in this price list: showing the section says so.
    ASSERT_EQ(antworten.texte.size(), 1u);
    EXPECT_NE(antworten.texte[0].find("nicht mehr in der Preisliste"), std::string::npos) << antworten.texte[0];
    antworten.texte.clear();
    const TAbschnitte offen = f->Abschnitte;
    std::string bytes;
    ASSERT_TRUE(rtl::ReadFileBytes(gut, bytes));
    ASSERT_EQ(bytes.size(), 10 * kAbschnittSatzGroesse);

    Zufall z(4711);
    int abgelehnt = 0, geoeffnet = 0;
    for (int runde = 0; runde < 60; ++runde) {
        SCOPED_TRACE(runde);
        std::string kaputt = bytes;
        switch (runde % 4) {
        case 0:
            kaputt.resize(static_cast<std::size_t>(z.Zahl(0, static_cast<int>(bytes.size()) - 1)));
            break;
        case 1:
            kaputt.resize(kAbschnittSatzGroesse * static_cast<std::size_t>(z.Zahl(0, 9)));
            break;
        default:
            for (int i = z.Zahl(1, 30); i > 0; --i)
                kaputt[static_cast<std::size_t>(z.Zahl(0, static_cast<int>(kaputt.size()) - 1))] ^=
                    static_cast<char>(z.Zahl(1, 255));
        }
        const std::string datei = projekte + "Kaputt" + rtl::IntToStr(runde) + ".klx";
        ASSERT_TRUE(rtl::WriteFileBytes(datei, kaputt));
        antworten.texte.clear();
        // The open project is this run's good one again.
        f->OeffnenClick(gut);
        ASSERT_TRUE(antworten.texte.empty());
        EXPECT_NO_THROW(f->OeffnenClick(datei));
        if (f->ProjektDatei == datei) {
            // What was opened is what the file holds.
            ++geoeffnet;
            TAbschnitte gelesen;
            ProjektdateiLesen(datei, gelesen);
            for (int n = 1; n <= kAbschnittAnzahl; ++n)
                EXPECT_TRUE(f->Abschnitte[n] == gelesen[n]) << n;
            continue;
        }
        ++abgelehnt;
        EXPECT_EQ(antworten.texte.size(), 1u);
        EXPECT_EQ(f->ProjektDatei, gut);
        EXPECT_TRUE(f->ProjektOffen);
        for (int n = 1; n <= kAbschnittAnzahl; ++n)
            EXPECT_TRUE(f->Abschnitte[n] == offen[n]) << n;
        std::string nachher;
        ASSERT_TRUE(rtl::ReadFileBytes(datei, nachher));
        EXPECT_EQ(nachher, kaputt);
    }
    // Every cut file is refused; flipped bytes in a text or a quantity may leave a file
    // that opens.
    EXPECT_GE(abgelehnt, 30);
    EXPECT_GT(geoeffnet, 0);
    Aufraeumen();
}

// Random quotations opened in the program and walked through: every section is shown in
// the grid and stored back from it when it is left. Each keeps its positions (in the
// table's order, as the grid stores them) with their quantities (the row the grid stands
// on comes back with two decimals) and position numbers.
TEST(RundreiseImProgramm, ShowingAndStoringEverySectionKeepsItsPositions) {
    const std::string ordner = ProgrammOrdner();
    Antworten antworten;
    antworten.Einsetzen();
    TForm1* f = TarifoStarten();
    f->Show();
    const std::string projekte = Wurzel() + "/projekte/";
    fs::create_directories(projekte);
    // The articles of the systems this installation offers.
    std::vector<TArtikel> liste;
    for (const TArtikel& a : Preisliste(Sicht(ordner, TAbschnitte{})))
        for (int slot = 1; slot <= kSystemAnzahl; ++slot)
            if (f->SystemSlots[slot] == a.System) {
                liste.push_back(a);
                break;
            }
    ASSERT_GT(liste.size(), 20u);
    const auto positionen = [](const TAbschnittSatz& s) {
        std::vector<std::string> p;
        for (int k = 1; k <= s.PosAnzahl; ++k)
            p.push_back(s.ArtId[k] + "|" + rtl::Format("%1.2f", {Zahl(s.Anzahl[k])}) + "|" + s.Position[k]);
        std::sort(p.begin(), p.end());
        return p;
    };
    for (unsigned saat = 101; saat <= 110; ++saat) {
        SCOPED_TRACE(saat);
        Zufall z(saat);
        const TAbschnitte vorher = Zufallsprojekt(z, liste);
        const std::string datei = projekte + "Zufall" + rtl::IntToStr(static_cast<int>(saat)) + ".klx";
        ProjektdateiSchreiben(datei, vorher);
        f->OeffnenClick(datei);
        ASSERT_EQ(f->ProjektDatei, datei);
        for (int n = 1; n < kAbschnittAnzahl; ++n)
            f->vor();
        f->Erst_er();
        TAbschnitte nachher;
        ProjektdateiLesen(datei, nachher);
        for (int n = 1; n <= kAbschnittAnzahl; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(nachher[n].Name, vorher[n].Name);
            if (vorher[n].Name == kFreierAbschnitt) continue;
            EXPECT_EQ(nachher[n].SystemNr, vorher[n].SystemNr);
            EXPECT_EQ(nachher[n].DnIndex, vorher[n].DnIndex);
            EXPECT_EQ(nachher[n].ObjektRabatt, vorher[n].ObjektRabatt);
            EXPECT_EQ(positionen(nachher[n]), positionen(vorher[n]));
        }
        EXPECT_EQ(nachher[1].Zeilen, vorher[1].Zeilen);
        EXPECT_EQ(nachher[1].Bemerkung, vorher[1].Bemerkung);
        // Walking over free sections and full ones asks nothing and reports nothing.
        EXPECT_TRUE(antworten.texte.empty()) << antworten.texte.front();
        antworten.texte.clear();
    }
    Aufraeumen();
}
