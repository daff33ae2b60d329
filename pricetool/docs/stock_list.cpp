/*
 * Turns stock records into fixed binary blocks and back, reads and writes the whole file at once,
 * and sorts, values and prints the records in memory. Reading goes through LagerLesen, which
 * accepts or refuses a file as a whole; both writing paths end in LagerSchreiben. Appending is a
 * read, an insert and a full rewrite. Nothing is kept between calls, so the caller holds the
 * records and decides when to sort them.
 */
#include "pricetool/docs/stock_list.h"

#include "platform/rtl/binrec.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarifo {

namespace {

// Longest text in characters. A length byte in front makes each field 255 bytes, so the four texts
// start at 0, 255, 510 and 765 and the numbers at 1020.
constexpr std::size_t kText = 254;

std::string Text(std::string_view rec, std::size_t offset) {
    std::string s;
    rtl::ReadShortString(rec, offset, kText, s);
    return s;
}

// The stored bits are taken as they are, so a damaged record can yield NaN or infinity; LagerLesen
// tests for that.
float Zahl(std::string_view rec, std::size_t offset) {
    float f = 0;
    rtl::ReadLE(rec, offset, f);
    return f;
}

// Right-aligned in seven characters, 12.5 giving two blanks and "12.50". From 10000.00 on the text
// is longer and pushes the rest of the line to the right.
std::string F72(float wert) {
    return rtl::Format("%7.2f", {static_cast<double>(wert)});
}

// Cut or padded with blanks to n characters.
std::string Breite(const std::string& s, std::size_t n) {
    std::string r = s.substr(0, n);
    r.resize(n, ' ');
    return r;
}

} // namespace

// The offsets must match LagerSatzLesen: 4 x 255 bytes of text and 4 x 4 bytes of numbers make the
// 1036 of kLagerSatzGroesse.
std::string LagerSatzSchreiben(const TLagerNeuSatz& satz) {
    std::string rec(kLagerSatzGroesse, '\0');
    rtl::WriteShortString(rec, 0, kText, satz.ArtID);
    rtl::WriteShortString(rec, 255, kText, satz.System);
    rtl::WriteShortString(rec, 510, kText, satz.DN);
    rtl::WriteShortString(rec, 765, kText, satz.Bezeichnung);
    rtl::WriteLE(rec, 1020, satz.Soll);
    rtl::WriteLE(rec, 1024, satz.Ist);
    rtl::WriteLE(rec, 1028, satz.Preis);
    rtl::WriteLE(rec, 1032, satz.Rabatt);
    return rec;
}

TLagerNeuSatz LagerSatzLesen(std::string_view rec) {
    TLagerNeuSatz s;
    s.ArtID = Text(rec, 0);
    s.System = Text(rec, 255);
    s.DN = Text(rec, 510);
    s.Bezeichnung = Text(rec, 765);
    s.Soll = Zahl(rec, 1020);
    s.Ist = Zahl(rec, 1024);
    s.Preis = Zahl(rec, 1028);
    s.Rabatt = Zahl(rec, 1032);
    return s;
}

bool LagerLesen(const std::string& datei, std::vector<TLagerNeuSatz>& saetze, std::string& fehler) {
    saetze.clear();
    fehler.clear();
    std::string bytes;
    if (!rtl::ReadFileBytes(rtl::ResolvePath(datei), bytes)) {
        fehler = datei;
        return false;
    }
    // A cut-off record would be lost at the next write: such a file is not taken.
    if (bytes.size() % kLagerSatzGroesse != 0) {
        fehler = datei;
        return false;
    }
    // The length test above makes every slice a full record: 2072 bytes give slices at 0 and 1036.
    // An empty file gives no records and still counts as read.
    for (std::size_t i = 0; i < bytes.size(); i += kLagerSatzGroesse) {
        TLagerNeuSatz s = LagerSatzLesen(std::string_view(bytes).substr(i, kLagerSatzGroesse));
        for (const float f : {s.Soll, s.Ist, s.Preis, s.Rabatt})
            if (!std::isfinite(f)) {
                // One bad number drops the records already read too, so no caller can write back a
                // shortened list.
                saetze.clear();
                fehler = datei;
                return false;
            }
        saetze.push_back(std::move(s));
    }
    return true;
}

bool LagerSchreiben(const std::string& datei, const std::vector<TLagerNeuSatz>& saetze) {
    std::string bytes;
    bytes.reserve(saetze.size() * kLagerSatzGroesse);
    for (const TLagerNeuSatz& s : saetze)
        bytes += LagerSatzSchreiben(s);
    return rtl::SafeWriteFile(rtl::ResolvePath(datei), bytes);
}

bool LagerAnhaengen(const std::string& datei, const std::vector<TLagerNeuSatz>& neue, std::string& fehler) {
    std::vector<TLagerNeuSatz> saetze;
    // A missing file counts as an empty list. One that exists but cannot be read ends the call
    // here, before the rewrite could replace it.
    if (rtl::FileExists(rtl::ResolvePath(datei)) && !LagerLesen(datei, saetze, fehler)) return false;
    saetze.insert(saetze.end(), neue.begin(), neue.end());
    if (!LagerSchreiben(datei, saetze)) {
        fehler = datei;
        return false;
    }
    return true;
}

// The width is compared as text: within one system, "100" comes before "80".
std::string LagerSchluessel(const TLagerNeuSatz& satz) {
    return satz.System + satz.DN + satz.ArtID;
}

void LagerSortieren(std::vector<TLagerNeuSatz>& saetze) {
    // Records of one key keep their order, so showing a sorted file leaves it as it is.
    std::stable_sort(saetze.begin(), saetze.end(), [](const TLagerNeuSatz& a, const TLagerNeuSatz& b) {
        return LagerSchluessel(a) < LagerSchluessel(b);
    });
}

// Price 50, quantity 4 and discount 10 give 50 x 4 x 90 / 100 = 180.
float Zeilenwert(const TLagerNeuSatz& satz, bool ist) {
    const float menge = ist ? satz.Ist : satz.Soll;
    return satz.Preis * menge * (100 - satz.Rabatt) / 100;
}

// Without netto the discount is left out: the line worth 180 net at 10 percent counts as 200.
float LagerSumme(const std::vector<TLagerNeuSatz>& saetze, bool ist, bool netto) {
    float summe = 0;
    for (const TLagerNeuSatz& s : saetze)
        summe += netto ? Zeilenwert(s, ist) : s.Preis * (ist ? s.Ist : s.Soll);
    return summe;
}

std::string LagerDruckText(TLagerDruck art, const TLagerKopf& kopf, const std::vector<TLagerNeuSatz>& saetze) {
    std::string t;
    const auto zeile = [&t](const std::string& s) { t += s + "\r\n"; };
    zeile(kopf.Name1);
    zeile(kopf.Name2);
    zeile(kopf.Strasse + " - " + kopf.Ort);
    zeile(kopf.Telefon + "  " + kopf.Telefax + "  " + kopf.Mobil);
    for (int i = 0; i < 5; ++i)
        zeile("");
    zeile(kopf.Name1 + " - " + kopf.Name2 + " - " + kopf.Ort);
    zeile("");
    zeile(kopf.Firma);
    zeile(kopf.Vertrieb);
    zeile(kopf.FirmaStrasse);
    zeile(kopf.FirmaOrt);
    zeile(std::string(60, ' ') + "   DATUM : " + rtl::Format("%16s", {kopf.Datum}));
    zeile("");
    // Bestand shares the title and column heads of the counting list; only its lines differ.
    const bool bestellung = art == TLagerDruck::Bestellliste;
    zeile(bestellung ? "Bestell-Liste (Lucida Console Fett 9)" : rtl::FromUtf8("Zähl-Liste (Lucida Console Fett 9)"));
    zeile("");
    zeile(bestellung ? "              STCK   DN  Bezeichnung                          "
                     : "IST           SOLL   DN  Bezeichnung                          ");
    zeile(std::string(87, '_'));
    zeile("");
    for (const TLagerNeuSatz& s : saetze) {
        // The system is padded to 18 characters so that the descriptions line up; the description
        // comes last and is only cut, at 59.
        const std::string rest = "  " + s.DN + "  " + Breite(s.System, 18) + "  " + s.Bezeichnung.substr(0, 59);
        switch (art) {
        case TLagerDruck::Zaehlliste:
            zeile("_______    " + F72(s.Soll) + rest);
            break;
        case TLagerDruck::Bestellliste:
            // This continue belongs to the loop, not the switch, so a position with enough stock
            // leaves no blank line either. Target 10 and count 4 print 6.00; 5 and 5 print
            // nothing.
            if (s.Soll - s.Ist <= 0) continue;
            zeile("_______    " + F72(s.Soll - s.Ist) + rest);
            break;
        case TLagerDruck::Bestand:
            // The count takes the seven characters of the underscores, so the target stays in
            // columns 12 to 18 under SOLL.
            zeile(F72(s.Ist) + "    " + F72(s.Soll) + rest);
            break;
        }
        zeile("");
    }
    return t;
}

} // namespace tarifo
