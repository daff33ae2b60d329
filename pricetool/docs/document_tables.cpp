/*
 * Turns the project's sections into the tables of the priced documents, the delivery note and the
 * bill of quantities. For each section that goes into the document the work table is read,
 * PositionFuellen or PositionenSuchen matches the positions with it, and the result is typed cell
 * by cell into the template. AbschnittsBloeckeKopieren has to run before the tables, as they use
 * up the {_AB} markers it looks for. The priced tables add to gesamtsumme_, which SummenEintragen
 * carries on to the final amount; it is not set back, so one object builds one document.
 */
#include "pricetool/docs/document_build.h"

#include "pricetool/docs/plain_printout.h"
#include "pricetool/main/discount_groups.h"
#include "pricetool/main/section_totals.h"

#include "platform/rtf/selection.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <array>
#include <string_view>

namespace tarifo {

namespace {

constexpr const char* kZeile = "\r\n";
constexpr const char* kEuro = "\x80";

// Article-group codes of the conditions table's rows 1 to 29.
constexpr std::array<std::string_view, 29> kWarengruppen = {
    "W1",  "W2",  "W4",  "W9",  "W5",  "W6",  "W44", "W16", "W7", "W21", "W17", "W15", "W14",  "W84", "W86",
    "W11", "W36", "W27", "W12", "W13", "K1",  "K14", "K8",  "K37", "S1", "S2",  "S3",  "LAS1", "LAS2"};

// Text-block keys of the system numbers 1 to 29; empty: none.
constexpr std::array<std::string_view, 29> kTextbloecke = {
    "EWFU06",  "EWFU10", "EWZEL06",   "EWZEL10", "FlexRFU", "DWFU",  "DWZEL",   "UNI",
    "SYSL30",  "SYSL90", "LAS",       "Duralen", "",        "EWWPG", "",        "Duralen",
    "Duralen", "Vennoxa", "TQDW",     "Duralen", "Rauchrohre", "DW25", "Air-Flumo", "",
    "",        "EWWPG",  "EWZELWPG", "DWWPG",   "DWZELWPG"};

// Amounts with the locale's decimal separator and the leading blanks removed, rounded to
// the cent half up first: an amount of exactly half a cent is not printed a cent short for
// its binary form.
std::string Betrag(const char* format, double wert) {
    return rtl::TrimLeft(rtl::Format(format, {BetragGerundet(wert)}));
}

// The amount as the document prints it, in cents. Totals go on from the printed amounts,
// so that the figures of the totals block add up on paper and agree with the price
// summary, which works from the amounts the main window shows.
double Gedruckt(double wert) {
    return BetragGerundet(wert);
}


// The article number and the second description on one line, "/" between them only when
// both are there: an accessory has neither and gets no line of its own.
std::string NummerUndZusatz(const std::string& navNr, const std::string& bezeich2, const char* trenner) {
    const std::string n = rtl::Trim(navNr);
    const std::string b = rtl::Trim(bezeich2);
    if (n.empty() || b.empty()) return n + b;
    return n + trenner + b;
}

// The dotted line on which a bidder writes a price; the leading line break puts it below the
// cell's first line.
std::string Punkte(int n) {
    return "\n" + std::string(static_cast<std::size_t>(n), '.');
}

std::string Kurz(const std::string& text, std::size_t laenge) {
    return text.substr(0, laenge);
}

// The first description of a priced position: as long as a list text may be (254), so the
// lines a calculator hands over with its accessory (dimensions, the discount and the alloy
// surcharge included in the price) all reach the printed offer. Article texts are shorter.
constexpr std::size_t kBeschreibungLaenge = 254;

// A description of several lines (a calculator's accessory text) is cut before its last
// line that does not fit whole: cut inside a line it would print "Durchmesser in mm 60"
// for 600. A single line is cut where it reaches the length, as before.
std::string KurzInZeilen(const std::string& text, std::size_t laenge) {
    if (text.size() <= laenge) return text;
    const char naechstes = text[laenge];
    std::string t = text.substr(0, laenge);
    // With a limit of 10, the lines "Typ A" and "60 mm" are first cut after "60 "; the next
    // character is no line break, so the text goes back to "Typ A". When the next character is a
    // line break, the last line fits whole and stays.
    if (naechstes != '\r' && naechstes != '\n') {
        const std::size_t umbruch = t.find_last_of("\r\n");
        if (umbruch != std::string::npos) t.erase(umbruch);
    }
    while (!t.empty() && (t.back() == '\r' || t.back() == '\n'))
        t.pop_back();
    return t;
}

} // namespace

// ---- sorting ---------------------------------------------------------------------------

std::array<std::string, 5> SortTeile(const std::string& position) {
    std::array<std::string, 5> teile{"0", "0", "0", "0", "0"};
    std::string rest = rtl::Trim(position);
    for (std::size_t j = 0; j < teile.size(); ++j) {
        const std::size_t punkt = rest.find('.');
        // The text after the last dot, and whatever is left at the fifth part, is taken whole:
        // "1.2.3" gives 1, 2, 3, 0, 0.
        if (punkt == std::string::npos || j + 1 == teile.size()) {
            teile[j] = rest.empty() ? "0" : rest;
            break;
        }
        std::string teil = rest.substr(0, punkt);
        int zahl = 0;
        // A part such as "2a" counts by its first character, so "10.2a.5" gives 10, 2, 5, 0, 0; an
        // empty part counts as 0.
        if (!rtl::TryStrToInt(teil, zahl)) teil = teil.substr(0, 1);
        teile[j] = teil.empty() ? "0" : teil;
        rest = rest.substr(punkt + 1);
    }
    return teile;
}

void PositionenSortieren(std::vector<TDruckPosition>& p) {
    const auto wert = [](const std::string& teil) {
        int zahl = 0;
        if (!rtl::TryStrToInt(teil, zahl)) throw rtl::EConvertError("Keine g\xFCltige Positionsnummer: \"" + teil + "\"");
        return zahl;
    };
    const std::size_t n = p.size();
    for (std::size_t durchgang = 1; durchgang < n; ++durchgang)
        for (std::size_t i = 0; i + 1 < n; ++i)
            for (std::size_t j = 0; j < 5; ++j) {
                const bool tauschen =
                    j == 0 ? wert(p[i + 1].Teile[0]) < wert(p[i].Teile[0])
                           : wert(p[i].Teile[j - 1]) == wert(p[i + 1].Teile[j - 1]) &&
                                 wert(p[i + 1].Teile[j]) < wert(p[i].Teile[j]);
                if (tauschen) std::swap(p[i], p[i + 1]);
            }
}

void WarengruppenLeeren(TWarengruppen& gruppen) {
    for (int g = 1; g <= 31; ++g) {
        // The array has 31 rows but there are only 29 codes, so rows 30 and 31 get an empty code,
        // which PositionFuellen must not match.
        gruppen[g].Code = g <= static_cast<int>(kWarengruppen.size()) ? kWarengruppen[static_cast<std::size_t>(g - 1)] : "";
        gruppen[g].Summe = 0;
    }
}

// ---- section data ----------------------------------------------------------------------

double TDokumentBau::Zahl(const std::string& text, const char* was, bool leerIstNull) const {
    const std::string t = rtl::Trim(text);
    // A blank value that must be given goes on to the conversion and ends in the error, so a tax
    // rate left out does not count as 0.
    if (t.empty() && leerIstNull) return 0;
    double wert = 0;
    if (!rtl::TryStrToFloat(t, wert)) throw rtl::EConvertError(a_.MeldungKeineZahl + " " + was + " \"" + t + "\"");
    return wert;
}

std::string TDokumentBau::Angebotsart() const {
    // This line of the first record holds the kind of offer as text: "0" shows prices with their
    // conditions, "1" net prices, "2" no prices on the single positions. Blank counts as "0".
    const std::string art = rtl::Trim(Kopfsatz().Zeilen[16]);
    return art.empty() ? "0" : art;
}

std::string TDokumentBau::Zulassung(int n) {
    // The approvals are read once for the document and kept. The flag records this, not the list,
    // so an empty file is not read again for each section.
    if (!zulassungenGelesen_) {
        zulassungen_ = TextdateiLesen(a_.Projekt.ProgrammOrdner + kZulassungen);
        zulassungenGelesen_ = true;
    }
    const TSystemWeite sw = SystemUndWeite(a_.Projekt.Abschnitte[n]);
    return Zulassungstext(zulassungen_, a_.Projekt.Systeme[sw.System].Code);
}

std::string TDokumentBau::SystemMitWeite(int n) const {
    const TSystemWeite sw = SystemUndWeite(a_.Projekt.Abschnitte[n]);
    const TSystemSatz& s = a_.Projekt.Systeme[sw.System];
    return s.Name + " " + s.DN[sw.Weite] + " mm ";
}

std::string TDokumentBau::LVTextLesen(int n) const {
    const int system = rtl::StrToIntDef(rtl::Trim(a_.Projekt.Abschnitte[n].SystemNr), 0);
    if (system < 1 || system > static_cast<int>(kTextbloecke.size())) return {};
    const std::string schluessel = rtl::UpperCase(std::string(kTextbloecke[static_cast<std::size_t>(system - 1)]));
    // An empty key has to stop here: a search for an empty text succeeds in any file name and
    // would pick the first block found.
    if (schluessel.empty()) return {};
    for (const std::string& name : rtl::FindFiles(a_.Projekt.ProgrammOrdner, "*.txb")) {
        if (rtl::UpperCase(name).find(schluessel) == std::string::npos) continue;
        std::string text;
        for (const std::string& zeile : TextdateiLesen(a_.Projekt.ProgrammOrdner + name))
            text += zeile + kZeile;
        return text;
    }
    return {};
}

// Looks up the position's article id in the section's rows. Without a match the entry keeps its
// defaults, quantity "0,00" and sum 0, and the callers still give it a row in the table. As a side
// effect the gross amount goes into gruppen_, so a position may be filled only once per table.
TDruckPosition TDokumentBau::PositionFuellen(int n, int k, const std::vector<TTabellenZeile>& zeilen, bool kurz) {
    const TAbschnittSatz& satz = a_.Projekt.Abschnitte[n];
    const TSystemWeite sw = SystemUndWeite(satz);
    const TSystemSatz& system = a_.Projekt.Systeme[sw.System];
    const std::string& weite = system.DN[sw.Weite];
    const bool ohneWeite = weite == "999" || (!kurz && weite == "99");
    const bool netto = Angebotsart() == "1";
    TDruckPosition p;
    for (const TTabellenZeile& z : zeilen) {
        if (z.ArtId != satz.ArtId[k]) continue;
        p.Position = Kurz(satz.Position[k], 30);
        p.Anzahl = Kurz(satz.Anzahl[k], 12);
        p.Bezeich1 = KurzInZeilen(z.Bezeich1, kBeschreibungLaenge);
        p.NavNr = Kurz(z.NavNr, 12);
        p.Bezeich2 = Kurz(z.Bezeich2, 80);
        p.Systemtext = Kurz(ohneWeite ? system.Name : system.Name + " " + weite + " mm", 80);
        p.Preis = Zahl(z.Preis, "Preis");
        // The discount table applied to the row while the conditions are shown.
        std::string rabatt = z.ARabatt;
        if (a_.KonditionenAn) {
            // Rows whose article group belongs to no discount group keep the discount of the work
            // table; the others take the one in the project's first record.
            if (const int g = ZeilenRabattGruppe(z.ArtGrp)) rabatt = Kopfsatz().Rabatt[g];
            rabatt = rtl::Format("%8.2f", {rtl::StrToFloatDef(rtl::Trim(rabatt), 0)});
        }
        p.Rabatt = Zahl(rabatt, "Rabatt");
        // The article group's place in the list also selects the discount code and the surcharge
        // TZ[r]. A group that is not listed leaves the code empty and the surcharge at 0.
        for (int r = 1; r <= static_cast<int>(kArtikelgruppen.size()); ++r)
            if (kArtikelgruppen[static_cast<std::size_t>(r - 1)] == z.ArtGrp) {
                p.Gruppe = Kurz(std::string(kRabattGruppenCodes[static_cast<std::size_t>(r - 1)]), 12);
                p.Zuschlag = Zahl(Kopfsatz().TZ[r], "TZ %");
            }
        const double menge = Zahl(p.Anzahl, "Anzahl");
        const double preis = p.Preis, zuschlag = p.Zuschlag, nachlass = p.Rabatt;
        // With quantity 2, price 100, surcharge 10 % and discount 20 %, brutto is 2 * 100 * 110 /
        // 100 = 220, zeile is 220 * 80 / 100 = 176, and einzeln, the net price of one piece, is
        // 88.
        const double brutto = menge * preis * (zuschlag + 100) / 100;
        // Rows 30 and 31 have an empty code too, so a position without a group would otherwise be
        // added to them. The groups take the amount before the discount.
        if (!p.Gruppe.empty())
            for (TWarengruppe& g : gruppen_)
                if (g.Code == p.Gruppe) g.Summe += brutto;
        const double zeile = brutto * (100 - nachlass) / 100;
        const double einzeln = (zuschlag + 100) * preis / 100 * (100 - nachlass) / 100;
        // The full table leaves the section discount to PositionsTabelle, which takes it off the
        // section total.
        if (!kurz) {
            p.Summe = zeile;
            if (netto) p.Preis = einzeln;
            continue;
        }
        p.AbschnittsRabatt = Zahl(satz.ObjektRabatt, "Abschnittsrabatt");
        // The short offer has no section totals, so the section discount goes into each line: with
        // 5 % the 176 above become 167.20, and a net price of 88 becomes 83.60.
        const double abschnitt = (100.0 - p.AbschnittsRabatt) / 100;
        if (netto) {
            p.Preis = einzeln * abschnitt;
            p.Summe = menge * p.Preis;
        } else {
            p.Summe = zeile * abschnitt;
        }
    }
    p.Teile = SortTeile(p.Position);
    return p;
}

std::string TDokumentBau::PreisZelle(const TDruckPosition& p, bool kurz) const {
    std::string t = Betrag("%8.2f", p.Preis);
    // Only this kind of offer shows how the price comes about; a net price already has surcharge
    // and discount worked in. For a price of 100 with 10 % surcharge, group W1 and 20 % discount,
    // the cell shows the 100, the surcharge, the resulting 110, and then W1 with its discount.
    if (Angebotsart() == "0") {
        if (p.Zuschlag != 0)
            t += kZeile + std::string("+ ") + rtl::Format("%4.2f", {p.Zuschlag}) + " % TZ" + kZeile +
                 rtl::Format("%8.2f", {BetragGerundet((p.Zuschlag + 100.0) * p.Preis / 100)});
        t += kZeile + p.Gruppe;
        if (p.Rabatt != 0) t += " " + rtl::Format("%8.2f", {p.Rabatt}) + " %";
        if (kurz && p.AbschnittsRabatt != 0)
            t += kZeile + std::string("- ") + rtl::Format("%4.2f", {p.AbschnittsRabatt}) +
                 " % Rabatt" + kZeile;
    }
    return kurz ? t : rtl::Trim(t);
}

void TDokumentBau::ZeilenTippen(const std::vector<TDruckPosition>& positionen, bool kurz) {
    // A position takes five cells: number, quantity, description, price and sum. A fixed-price
    // offer still steps through the last two and leaves them empty, so that the column count
    // holds. After the last position the selection stays in its sum cell, from which
    // KurzangebotTabelle goes on.
    const bool festpreis = Angebotsart() == "2";
    for (std::size_t i = 0; i < positionen.size(); ++i) {
        const TDruckPosition& p = positionen[i];
        Tippen(rtl::Trim(p.Position));
        Rechts();
        Tippen(rtl::Trim(p.Anzahl));
        Rechts();
        const std::string zusatz = NummerUndZusatz(p.NavNr, p.Bezeich2, " / ");
        const std::string text =
            p.Bezeich1 + kZeile + p.Systemtext + (zusatz.empty() ? "" : kZeile + zusatz);
        Tippen(kurz ? text : rtl::Trim(text));
        Rechts();
        if (!festpreis) Tippen(PreisZelle(p, kurz));
        Rechts();
        if (!festpreis) Tippen(Betrag("%8.2f", p.Summe) + (kurz ? "" : "\r\n\r\n\r\n"));
        if (i + 1 < positionen.size()) Rechts();
    }
}

// ---- section blocks, priced tables and totals -----------------------------------------

void TDokumentBau::AbschnittsBloeckeKopieren() {
    Suchen("{_AB}");
    // The markers inside the block are copied with it, so each copy can be filled like the first.
    Runter(7, true);
    Kopieren();
    // The template holds the block of the first section; one more for each further one.
    bool erster = true;
    int bloecke = 0;
    for (int n = 1; n <= kAbschnittAnzahl; ++n) {
        // The first section uses the template's own block: three sections give two pasted copies.
        if (!Dabei(n) || ++bloecke == 1) continue;
        // Steps out of the block that is still selected, so the first paste goes below it and not
        // over it.
        if (erster) Runter(1, false);
        erster = false;
        Absatz();
        Einfuegen();
    }
}

void TDokumentBau::AbschnittsKopf(int n) {
    std::string zulassung = Zulassung(n);
    // Takes the first marker still in the document. As the sections are filled in ascending order,
    // each one gets the next block.
    ErstesErsetzen("{_AB}", a_.Projekt.Liste[n]);
    if (zulassung.empty()) {
        ErstesErsetzen("{_SY}", "");
        return;
    }
    zulassung = SystemMitWeite(n) + zulassung;
    if (a_.LvText) {
        ErstesErsetzen("{_SY}", "");
        Tippen("\n" + LVTextLesen(n) + "\n\n" + zulassung);
    } else {
        ErstesErsetzen("{_SY}", zulassung);
    }
}

void TDokumentBau::PositionsTabelle() {
    const bool festpreis = Angebotsart() == "2";
    WarengruppenLeeren(gruppen_);
    for (int n = 1; n <= kAbschnittAnzahl; ++n) {
        if (!Dabei(n)) continue;
        const TAbschnittSatz& satz = a_.Projekt.Abschnitte[n];
        const std::vector<TTabellenZeile> zeilen = ArbeitstabelleLesen(a_.Projekt.ProgrammOrdner, satz);
        AbschnittsKopf(n);
        ErstesErsetzen("{_AN}", "");

        std::vector<TDruckPosition> positionen;
        for (int k = 1; k <= std::min<int>(satz.PosAnzahl, kPositionenMax); ++k)
            positionen.push_back(PositionFuellen(n, k, zeilen, false));
        if (positionen.size() > 1) PositionenSortieren(positionen);
        ZeilenTippen(positionen, false);
        // The section total is the sum of the line totals as printed, so that the table
        // adds up on paper.
        double summe = 0;
        for (const TDruckPosition& p : positionen)
            summe += Gedruckt(p.Summe);

        ErstesErsetzen("{_ZSUM}", Betrag("%8.2f", summe));
        if (festpreis) ZeileLoeschen();
        const double rabatt = Zahl(satz.ObjektRabatt, "Abschnittsrabatt");
        summe = Gedruckt(summe);
        // With lines adding up to 200.00, a discount of 5 gives 190.00 and a stored -5 gives
        // 210.00. The discount also counts in a fixed-price offer, where its text and amount are
        // not printed.
        if (rabatt != 0) summe = Gedruckt((100 - rabatt) * summe / 100);
        if (rabatt != 0 && !festpreis) {
            // The percentage is printed as stored, so a negative one (a surcharge) must not
            // stand behind "abzüglich".
            ErstesErsetzen("{_ARL}", rabatt > 0 ? "abz\xFCglich Abschnittsrabatt" : "Abschnittsrabatt (negativ: Zuschlag)");
            ErstesErsetzen("{_AR}", rtl::Trim(satz.ObjektRabatt));
            Rechts(2);
            Tippen(Betrag("%8.2f", summe));
        } else {
            Rechts();
            ZeileLoeschen();
        }
        gesamtsumme_ += Gedruckt(summe);
    }
}

void TDokumentBau::KurzangebotTabelle() {
    WarengruppenLeeren(gruppen_);
    std::vector<TDruckPosition> positionen;
    for (int n = 1; n <= kAbschnittAnzahl; ++n) {
        if (!Dabei(n)) continue;
        const TAbschnittSatz& satz = a_.Projekt.Abschnitte[n];
        const std::vector<TTabellenZeile> zeilen = ArbeitstabelleLesen(a_.Projekt.ProgrammOrdner, satz);
        ErstesErsetzen("{_AB}", "");
        ErstesErsetzen("{_SY}", "");
        for (int k = 1; k <= std::min<int>(satz.PosAnzahl, kPositionenMax); ++k) {
            positionen.push_back(PositionFuellen(n, k, zeilen, true));
            gesamtsumme_ += Gedruckt(positionen.back().Summe);
        }
    }
    if (positionen.size() > 1) PositionenSortieren(positionen);
    ErstesErsetzen("{_AN}", "");
    ZeilenTippen(positionen, true);
    Rechts();
    ZeileLoeschen();
    // There are no section totals here, so the row of {_ZSUM} is deleted and a second row after
    // it.
    ErstesErsetzen("{_ZSUM}", "");
    ZeileLoeschen();
    ZeileLoeschen();
}

void TDokumentBau::SummenEintragen() {
    const TAbschnittSatz& kopf = Kopfsatz();
    double s = gesamtsumme_;
    const double mwst = Zahl(a_.Mwst, "Mwst", false);
    ErstesErsetzen("{_SUM}", Betrag("%6.2f", s));
    Rechts();
    const double objektRabatt = Zahl(kopf.Rabatt[kObjektRabattGruppe], "Objektrabatt");
    if (objektRabatt > 0) {
        ErstesErsetzen("{_PR}", kopf.Rabatt[kObjektRabattGruppe]);
        Rechts(2);
        // From 1000.00 a project discount of 10 leaves 900.00; with 19 % tax and no surcharge on
        // top that gives 171.00 tax and a final 1071.00, each rounded before the next step uses
        // it.
        s = Gedruckt((1 - objektRabatt / 100) * s);
        Tippen(Betrag("%8.2f", s));
    } else {
        Rechts();
        ZeileLoeschen();
    }
    ErstesErsetzen("{_MWS}", "");
    double steuer = 0;
    if (a_.LZAktiv && a_.LZDruck) {
        // Compared as text, so only the exact spelling "100,00" puts the surcharge on top of the
        // total; with any other value it is printed as already included.
        const bool obendrauf = rtl::Trim(kopf.LzProzent) == "100,00";
        const std::string hinweis =
            obendrauf ? "zzgl. des bei der Auftragserteilung geltenden Legierungs-/Teuerungszuschlags. Stand " +
                            rtl::DateToStr(a_.Heute) + kZeile
                      : std::string("Legierungs-/Teuerungszuschlag ist ber\xFC" "cksichtigt") + kZeile;
        Tippen(hinweis + Betrag("%6.2f", mwst));
        Rechts();
        Tippen(obendrauf ? std::string(kEuro) + kZeile + kEuro : std::string(kZeile) + kEuro);
        Rechts();
        if (obendrauf) {
            // The surcharge is added before the tax is worked out: 900.00 and 50.00 give 950.00,
            // at 19 % a tax of 180.50 and a final 1130.50.
            s += Zahl(a_.LzText, "LZ / TZ");
            steuer = Gedruckt(mwst / 100 * s);
            Tippen(a_.LzText + kZeile + Betrag("%6.2f", steuer));
        } else {
            steuer = Gedruckt(mwst / 100 * s);
            Tippen(Betrag("%6.2f", steuer));
        }
    } else {
        Tippen(Betrag("%6.2f", mwst));
        // Steps over the currency cell, which the other branch fills, so both end in the cell of
        // the tax amount and the three steps below fit both.
        Rechts(2);
        steuer = Gedruckt(mwst / 100 * s);
        Tippen(Betrag("%6.2f", steuer));
    }
    Rechts(3);
    s += steuer;
    Tippen(Betrag("%8.2f", s));
    ErstesErsetzen("{_WRG}", "");
    // The group amounts are printed only in the offer that shows its conditions, and only when the
    // first section has no section discount.
    if (Zahl(kopf.ObjektRabatt, "Abschnittsrabatt") == 0 && Angebotsart() == "0") {
        Rechts(2);
        for (const TWarengruppe& g : gruppen_) {
            if (g.Summe == 0) continue;
            Rechts();
            Tippen("Warengruppe " + g.Code);
            Rechts();
            Tippen(kEuro);
            Rechts();
            Tippen(Betrag("%8.2f", g.Summe));
        }
    }
}

// ---- delivery note and bill of quantities ---------------------------------------------

namespace {

std::string Beschreibung(const TTabellenZeile& z) {
    const std::string zusatz = NummerUndZusatz(z.NavNr, z.Bezeich2, "/");
    return rtl::Trim(z.Bezeich1 + (zusatz.empty() ? "" : kZeile + zusatz));
}

} // namespace

void TDokumentBau::LieferscheinTabelle() {
    for (int n = 1; n <= kAbschnittAnzahl; ++n) {
        if (!Dabei(n)) continue;
        const TAbschnittSatz& satz = a_.Projekt.Abschnitte[n];
        const std::vector<TTabellenZeile> zeilen = ArbeitstabelleLesen(a_.Projekt.ProgrammOrdner, satz);
        AbschnittsKopf(n);
        // The price headings are cleared; the selection comes back to the first cell.
        ErstesErsetzen("{_AN}", "{_AN}");
        // Replacing the marker by itself only selects it. Four steps back and four cuts, each with
        // a step right, lead back to it.
        Links(4);
        for (int i = 0; i < 4; ++i) {
            Ausschneiden();
            Rechts();
        }
        const std::vector<TGefundenePosition> positionen = PositionenSuchen(satz, zeilen);
        if (positionen.empty()) Tippen("");
        for (std::size_t i = 0; i < positionen.size(); ++i) {
            Tippen(rtl::Trim(satz.Anzahl[positionen[i].K]));
            Rechts();
            Tippen(Beschreibung(*positionen[i].Zeile));
            // Quantity and description fill two of six cells. Four steps pass the price columns
            // cleared above, and the next one, left out after the last position, starts a new row.
            Rechts(4);
            if (i + 1 < positionen.size()) Rechts();
        }
        ErstesErsetzen("{_LSUM}", "");
        ZeileLoeschen();
        ErstesErsetzen("{_ZSUM}", "");
        ZeileLoeschen();
    }
    // The delivery note shows no amounts, so four rows are deleted from the total's marker on.
    ErstesErsetzen("{_SUM}", "");
    for (int i = 0; i < 4; ++i)
        ZeileLoeschen();
}

void TDokumentBau::LVTabelle() {
    for (int n = 1; n <= kAbschnittAnzahl; ++n) {
        if (!Dabei(n)) continue;
        const TAbschnittSatz& satz = a_.Projekt.Abschnitte[n];
        const std::vector<TTabellenZeile> zeilen = ArbeitstabelleLesen(a_.Projekt.ProgrammOrdner, satz);
        std::string zulassung = Zulassung(n);
        ErstesErsetzen("{_AB}", a_.Projekt.Liste[n]);
        if (!zulassung.empty()) {
            const std::string typ = a_.Adm != "0" ? "Typ " + a_.Adm + " " : "";
            zulassung = "\n" + LVTextLesen(n) + "\n\n" + SystemMitWeite(n) + typ + zulassung;
            ErstesErsetzen("{_SY}", "");
            Tippen(zulassung);
        } else {
            ErstesErsetzen("{_SY}", "");
        }
        // The price headings move to the two columns of the bidder's prices.
        ErstesErsetzen("{_AN}", "{_AN}");
        // Counted from the marker, the heading at -4 moves to -2 and the one at -3 to -1, and the
        // last step right is back on the marker. Each cut is pasted before the next one, as a
        // second cut would replace it.
        Links(4);
        Ausschneiden();
        Rechts(2);
        Einfuegen();
        Links();
        Ausschneiden();
        Rechts(2);
        Einfuegen();
        Rechts();
        const std::vector<TGefundenePosition> positionen = PositionenSuchen(satz, zeilen);
        if (positionen.empty()) Tippen("");
        for (std::size_t i = 0; i < positionen.size(); ++i) {
            Tippen(rtl::Trim(satz.Anzahl[positionen[i].K]));
            Rechts();
            Tippen(Beschreibung(*positionen[i].Zeile));
            // Skips the two columns emptied above and comes to the two for the bidder's prices,
            // where dotted lines stand in place of amounts.
            Rechts(3);
            Tippen(Punkte(13));
            Rechts();
            Tippen(Punkte(15));
            if (i + 1 < positionen.size()) Rechts();
        }
        ErstesErsetzen("{_LSUM}", "");
        Links();
        Ausschneiden();
        Rechts(3);
        Tippen(Punkte(15));
        Rechts();
        ZeileLoeschen();
    }
    ErstesErsetzen("{_SUM}", "");
    Tippen(Punkte(15));
    Rechts();
    ZeileLoeschen();
    // Unlike the priced documents, which print the rate with two decimals, this gives it without
    // trailing zeros: "19,00" becomes 19.
    ErstesErsetzen("{_MWS}", rtl::FloatToStr(Zahl(a_.Mwst, "Mwst", false)));
    Rechts(2);
    Tippen(Punkte(15));
    Rechts(3);
    Tippen(Punkte(15));
    Rechts();
    ZeileLoeschen();
}

} // namespace tarifo
