/*
 * Both printouts take the same path: a click handler stores the open section, takes the project
 * view and the letter head data, and a text builder sends them through Briefkopf, Abschnitte and
 * DruckSummen into one TDruck buffer, which Ausgeben writes and shows. They differ in the head, in
 * where the discounts come from and in the closing lines. Sections without a known system are
 * sorted out before the first line is built, and the user is warned of them after the file is
 * shown. The whole text exists before writing starts, so a number that cannot be read leaves no
 * half-written file.
 */
#include "pricetool/docs/plain_printout.h"

#include "pricetool/docs/export_services.h"
#include "pricetool/main/file_copy.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/section_totals.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/settings_file.h"

#include "platform/rtl/errors.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>

namespace tarifo {

namespace {

// The right edge shared by rules, rows and sums. A row of variant B with a six-character quantity
// gives 6 + 3 + 40 + 1 + 8 + 2 + 8 + 3 + 5 + 3 + 8 = 87; changing one width or gap means changing
// the rows, the heads and the sum lines together.
constexpr std::size_t kBreite = 87;

std::string Blanks(std::size_t n) {
    return std::string(n, ' ');
}

// Every value printed has two decimals: rounded to the cent first, half a cent up, so that
// an amount of exactly half a cent is not printed a cent short for its binary form.
std::string F(const char* format, double wert) {
    return rtl::Format(format, {BetragGerundet(wert)});
}

// Filled with blanks and cut to the width.
std::string Spalte(std::string text, std::size_t breite) {
    text.resize(breite, ' ');
    return text;
}

// The lines of a description: a calculator's accessory text has several (dimensions, the
// discount and the surcharge the price includes). Each goes on a line of its own in the
// description column; a line break inside the row would push its prices off their columns.
std::vector<std::string> Textzeilen(const std::string& text) {
    // Starts with one empty line, so that front() is valid even for an empty text.
    std::vector<std::string> zeilen(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // A CR LF pair counts as one break; a lone CR or LF is a break too.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            zeilen.emplace_back();
        } else {
            zeilen.back() += text[i];
        }
    }
    return zeilen;
}

// Collects the printout in memory; each line ends in CR LF.
class TDruck {
  public:
    void Zeile(std::string_view z) {
        text_ += z;
        text_ += "\r\n";
    }
    void Leer(int n = 1) {
        for (int i = 0; i < n; ++i)
            text_ += "\r\n";
    }
    // Handed out by reference so that the text builders can move the finished text out instead of
    // copying it.
    std::string& Text() { return text_; }

  private:
    std::string text_;
};

void Briefkopf(TDruck& d, const TProjektSicht& p, const TDruckAngaben& a, bool angebot) {
    d.Zeile(a.Name1);
    d.Zeile(a.Name2);
    d.Zeile(a.Strasse + " - " + a.Ort);
    d.Zeile(a.Telefon + "  " + a.Telefax + "  " + a.Mobil);
    // The customer's four lines are printed even when empty, which keeps the block at a fixed
    // height; the project texts below drop their empty lines.
    const auto kunde = [&] {
        for (int i = 4; i <= 7; ++i)
            d.Zeile(p.Projekt(i));
    };
    const auto texte = [&] {
        for (int i = 10; i <= 13; ++i)
            if (!p.Projekt(i).empty()) d.Zeile(p.Projekt(i));
    };
    // The offer puts the customer under a one-line sender; the purchase prices print the customer
    // further down, under the customer group heading.
    if (angebot) {
        d.Leer(5);
        d.Zeile(a.Name1 + " - " + a.Name2 + " - " + a.Ort);
        d.Leer();
        kunde();
    } else {
        d.Leer(3);
    }
    // The date comes from section 1, whether or not that section is in use. 60 + 11 + 16
    // characters end it at column 87.
    d.Zeile(Blanks(60) + "   DATUM : " + rtl::Format("%16s", {p.Abschnitte[1].Datum}));
    d.Leer();
    if (angebot) {
        d.Zeile("ANGEBOT");
        d.Leer();
        texte();
        d.Leer();
    } else {
        d.Zeile("EINKAUFSPREISE");
        d.Leer(2);
        d.Zeile(a.Kundengruppe);
        d.Leer();
        kunde();
        d.Leer();
        d.Zeile("Projektdaten");
        d.Leer();
        texte();
        d.Leer(2);
    }
}

std::string Spaltenkopf(TDruckVariante v) {
    switch (v) {
    case TDruckVariante::A:
        return "Anzahl   Bezeichnung" + Blanks(52) + "EP EUR    GP EUR";
    case TDruckVariante::B:
        return "Anzahl   Bezeichnung" + Blanks(32) + "EP EUR    GP EUR  Rabatt  Netto EUR";
    case TDruckVariante::C:
        // C leaves the switch and takes the return below, which also gives the function a result
        // for every path.
        break;
    }
    return "Anzahl   Bezeichnung" + Blanks(51) + "EP EUR    GP EUR";
}

// The sections in use whose system or width this price list does not have; the printout
// is made without them, or not at all when no section is left.
std::vector<int> OhneSystem(const TProjektSicht& p) {
    std::vector<int> ohne;
    int benutzt = 0;
    for (int n = 1; n <= kAbschnittAnzahl; ++n) {
        if (!p.Benutzt(n)) continue;
        ++benutzt;
        if (!BekanntesSystem(p, n)) ohne.push_back(n);
    }
    // Reports only when sections are in use and all of them lack a system, so front() has an
    // element here. A project with no section in use passes and prints the head and sums of zero.
    if (benutzt > 0 && ohne.size() == static_cast<std::size_t>(benutzt))
        BereichOhneSystemMelden(p, ohne.front(), "Der Ausdruck wurde nicht erstellt.");
    return ohne;
}

// The section blocks; the grand total of the sections. Sums are kept in double: in single
// precision a total of some 100 000 EUR is already a few cents off.
double Abschnitte(TDruck& d, const TProjektSicht& p, TDruckVariante v, bool angebot,
                 const std::function<void(TTabellenZeile&)>& rabattSetzen, const std::vector<int>& ohneSystem) {
    const std::vector<std::string> zulassungen = TextdateiLesen(p.ProgrammOrdner + kZulassungen);
    // B gives 20 characters of the description to its two further columns, discount and net price.
    const std::size_t bezBreite = v == TDruckVariante::B ? 40 : 60;
    double gesamt = 0;
    for (int n = 1; n <= kAbschnittAnzahl; ++n) {
        if (!p.Benutzt(n) || std::find(ohneSystem.begin(), ohneSystem.end(), n) != ohneSystem.end()) continue;
        const TAbschnittSatz& satz = p.Abschnitte[n];
        const TSystemWeite sw = SystemUndWeite(satz);
        // The rows belong to this section alone, so the discounts set below do not reach another
        // section. They must be set before PositionenSuchen, whose positions are priced from these
        // rows.
        std::vector<TTabellenZeile> zeilen = ArbeitstabelleLesen(p.ProgrammOrdner, satz);
        if (rabattSetzen)
            for (TTabellenZeile& z : zeilen)
                rabattSetzen(z);
        const TSystemSatz& system = p.Systeme[sw.System];
        const std::string zulassung = Zulassungstext(zulassungen, system.Code);
        d.Zeile(p.Liste[n]);
        if (!zulassung.empty()) d.Zeile(system.Name + "  " + system.DN[sw.Weite] + " mm  " + zulassung);
        d.Leer();
        d.Zeile(Spaltenkopf(v));
        d.Zeile(std::string(kBreite, '_'));
        d.Leer();

        double summe = 0;
        double liste = 0;
        for (const TGefundenePosition& pos : PositionenSuchen(satz, zeilen)) {
            const TTabellenZeile& z = *pos.Zeile;
            const std::string& anzahl = satz.Anzahl[pos.K];
            const double menge = rtl::StrToFloat(anzahl);
            const double preis = rtl::StrToFloat(z.Preis);
            const double rabatt = rtl::StrToFloat(z.ARabatt);
            // A discount of 10 gives 0.9: a price of 12.50 and a quantity of 3 make 37.50 gross
            // and 33.75 net.
            const double f = (100 - rabatt) / 100;
            // The one rounding rule of printed amounts: the sums go on from the printed line
            // amounts, so that the printout adds up by hand.
            const double netto = BetragGerundet(preis * menge * f);
            const double brutto = BetragGerundet(preis * menge);
            // Three blanks part the quantity from the description, and the cut at 11 leaves room
            // for a quantity of eight characters. Continuation lines indent by this same length.
            const std::string mengeText = (anzahl + "   ").substr(0, 11);
            const std::vector<std::string> text = Textzeilen(z.Bezeich1);
            std::string zeile = mengeText + Spalte(text.front(), bezBreite);
            switch (v) {
            case TDruckVariante::A:
                // The unit price is rounded for display only, the line amount comes from the
                // unrounded one: 10 pieces at 1.99 less 10 % show 1.79 and 17.91, not 17.90.
                zeile += F("%8.2f", BetragGerundet(preis * f)) + "  " + F("%8.2f", netto);
                break;
            case TDruckVariante::B:
                zeile += " " + F("%8.2f", BetragGerundet(preis)) + "  " + F("%8.2f", brutto) + "   " +
                         F("%5.2f", rabatt) + "   " + F("%8.2f", netto);
                // Only B prints a gross subtotal, so only B adds one up.
                liste += brutto;
                break;
            case TDruckVariante::C:
                zeile += F("%8.2f", BetragGerundet(preis)) + "  " + F("%8.2f", brutto);
                break;
            }
            d.Zeile(zeile);
            // The further description lines carry no prices. Trailing blanks go, and a line with
            // nothing left is dropped.
            for (std::size_t i = 1; i < text.size(); ++i) {
                const std::string weiter = rtl::TrimRight(Spalte(text[i], bezBreite));
                if (!weiter.empty()) d.Zeile(Blanks(mengeText.size()) + weiter);
            }
            summe += netto;
        }
        d.Zeile(std::string(kBreite, '_'));
        if (v == TDruckVariante::B)
            d.Zeile("Zwischensumme" + Blanks(47) + F("%8.2f", liste) + Blanks(11) + F("%8.2f", summe));
        else
            d.Zeile("Zwischensumme" + Blanks(66) + F("%8.2f", summe));
        // The section's own object discount counts on the offer only; for the purchase prices its
        // text is not even read, so an unreadable one raises no error there.
        const double rabatt = angebot ? rtl::StrToFloat(satz.ObjektRabatt) : 0;
        if (rabatt != 0) {
            // The discount is taken from the subtotal, not from each line: 200.00 less 5 % adds
            // 190.00 to the grand total.
            const double netto = BetragGerundet(summe * (100 - rabatt) / 100);
            d.Zeile("- " + F("%5.2f", rabatt) + " % Rabatt" + Blanks(47) + Blanks(14) + "*" +
                    F("%9.2f", netto));
            gesamt += netto;
        } else {
            gesamt += summe;
        }
        d.Leer(2);
    }
    return gesamt;
}

void DruckSummen(TDruck& d, double t, const TDruckAngaben& a, double objektRabatt) {
    const double lz = BetragGerundet(rtl::StrToFloat(a.LzTz));
    const double mwst = EinstellungsZahl(a.Mwst, MwstEinstellung());
    t = BetragGerundet(t);
    d.Leer();
    d.Zeile("Summe      (" + F("%8.2f", t) + " EUR):" + Blanks(46) + "* EUR " + F("%9.2f", t));
    if (objektRabatt != 0) {
        const double netto = BetragGerundet(t * (1 - objektRabatt / 100));
        d.Zeile(std::string(kBreite, '_'));
        d.Zeile("Endbetrag - " + F("%5.2f", objektRabatt) + " %  Objektrabatt" + Blanks(41) + "EUR " +
                F("%9.2f", netto));
        t = netto;
    }
    const double mitLz = lz + t;
    // The offered amount is dated 30 days after the day of printing.
    d.Zeile(rtl::FromUtf8("LZ / TZ    gültig bis ") + rtl::DateToStr(rtl::IncDay(a.Heute, 30)) + " EUR " +
            F("%9.2f", lz) + Blanks(28) + "EUR " + F("%9.2f", mitLz));
    t = mitLz;
    const double steuer = BetragGerundet(t * mwst / 100);
    d.Zeile(F("%5.2f", mwst) + " % Mwst             :" + Blanks(48) + "EUR " + F("%9.2f", steuer));
    const double brutto = t + steuer;
    d.Zeile("Endbetrag  (" + F("%8.2f", brutto) + " EUR):" + Blanks(48) + "EUR " + F("%9.2f", brutto));
    d.Zeile(std::string(kBreite, '='));
    d.Leer();
}

// Gathers what the project view does not carry: the user's data from the settings file and the
// state of the main form.
TDruckAngaben Angaben(TForm1& form) {
    const TAnwenderdaten anwender = AnwenderdatenLesen(form.EinstellungsDatei());
    TDruckAngaben a;
    a.Name1 = anwender.Name1;
    a.Name2 = anwender.Name2;
    a.Strasse = anwender.Strasse;
    a.Ort = anwender.Ort;
    a.Telefon = anwender.Telefon;
    a.Telefax = anwender.Telefax;
    a.Mobil = anwender.Mobil;
    a.Mwst = anwender.Mwst;
    // The amount is read back from the button's caption, so the caption has to be up to date and
    // hold a plain number by the time DruckSummen reads it.
    a.LzTz = form.LzBut->Caption();
    a.ObjektRabatt = form.Abschnitte[1].Rabatt[26];
    a.KonditionenAn = form.KonditionenAnzeigen;
    a.NettoAngebot = rtl::Trim(form.Abschnitte[1].Zeilen[16]) == "1";
    a.Heute = rtl::Date();
    a.Kundengruppe = Uebersetzt("#form2.label:Kundendaten#");
    return a;
}

// The print file is the user's: it goes beside the project's documents, never into the
// program folder.
void Ausgeben(TForm1& form, const std::string& text) {
    // Only the file name of DruckDatei is used; a folder in it is dropped, so that the file stays
    // beside the project.
    const std::string name = form.DruckDatei.empty() ? kDruckDatei : rtl::ExtractFileName(form.DruckDatei);
    const std::string datei = rtl::IncludeTrailingPathDelimiter(rtl::ExtractFilePath(form.ProjektDatei)) + name;
    // Throws before the editor call, so the editor never opens an old file in place of one that
    // could not be written.
    if (!rtl::SafeWriteFile(rtl::ResolvePath(datei), text)) throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotWritten, datei));
    ExportDienste().TextZeigen(datei);
}

} // namespace

// The net-price setting counts only while the conditions are shown; with them hidden the result is
// C either way.
TDruckVariante AngebotsVariante(bool konditionenAn, bool nettoAngebot) {
    if (!konditionenAn) return TDruckVariante::C;
    return nettoAngebot ? TDruckVariante::A : TDruckVariante::B;
}

// A line "07  ABC" gives "ABC" for the key "07"; characters 3 and 4 are skipped. The first
// matching line decides, even when it is too short and a later one would have text. A key longer
// than two characters finds nothing.
std::string Zulassungstext(const std::vector<std::string>& zulassungen, std::string_view schluessel) {
    for (const std::string& zeile : zulassungen)
        if (std::string_view(zeile).substr(0, 2) == schluessel)
            return zeile.size() > 4 ? zeile.substr(4) : "";
    return {};
}

std::string AngebotText(const TProjektSicht& projekt, const TDruckAngaben& angaben, std::vector<int>* ohneSystem) {
    // Comes first because it raises when no section is left; ohneSystem is then not set.
    const std::vector<int> ohne = OhneSystem(projekt);
    if (ohneSystem) *ohneSystem = ohne;
    TDruck d;
    Briefkopf(d, projekt, angaben, true);
    // Without a discount function the rows keep the discounts of the working table.
    const double gesamt =
        Abschnitte(d, projekt, AngebotsVariante(angaben.KonditionenAn, angaben.NettoAngebot), true, nullptr, ohne);
    d.Zeile(std::string(kBreite, '_'));
    DruckSummen(d, gesamt, angaben, rtl::StrToFloat(angaben.ObjektRabatt));
    d.Zeile(rtl::FromUtf8("Mit freundlichen Grüßen"));
    d.Leer(2);
    d.Zeile(angaben.Name1);
    // Text() returns a reference, so without the move the whole text would be copied.
    return std::move(d.Text());
}

std::string EinkaufspreiseText(const TProjektSicht& projekt, const TDruckAngaben& angaben,
                               const rtl::Array<std::string, 1, 30>& einkaufsRabatte,
                               const std::function<int(std::string_view artgrp)>& rabattGruppe,
                               std::vector<int>* ohneSystem) {
    // As the discount table gives them to a row: two decimals, a text that is no number 0.
    const auto prozent = [](const std::string& text) {
        return rtl::Format("%8.2f", {rtl::StrToFloatDef(text, 0)});
    };
    const auto rabattSetzen = [&](TTabellenZeile& z) {
        // A group outside 1 to 30, or no mapping function at all, keeps the row's own discount.
        // The range check also guards the array index, and unlike on the offer an unreadable
        // discount becomes 0 here instead of an error.
        const int g = rabattGruppe ? rabattGruppe(z.ArtGrp) : 0;
        z.ARabatt = prozent(g >= 1 && g <= 30 ? einkaufsRabatte[g] : z.ARabatt);
    };
    const std::vector<int> ohne = OhneSystem(projekt);
    if (ohneSystem) *ohneSystem = ohne;
    TDruck d;
    Briefkopf(d, projekt, angaben, false);
    const double gesamt = Abschnitte(d, projekt, TDruckVariante::B, false, rabattSetzen, ohne);
    d.Zeile(std::string(kBreite, '_'));
    // The purchase conditions' object discount, group 26, takes the customer's place.
    DruckSummen(d, gesamt, angaben, rtl::StrToFloat(prozent(einkaufsRabatte[26])));
    return std::move(d.Text());
}

void AsciiAngebotClick(TForm1& form) {
    if (!form.ProjektOffen) return;
    // Has to come before the view is taken, or the latest entries of the open section would be
    // missing from the printout.
    form.AbschnittSichern();
    const TProjektSicht projekt = ProjektSicht(form);
    std::vector<int> ohneSystem;
    Ausgeben(form, AngebotText(projekt, Angaben(form), &ohneSystem));
    // Comes after the file is written and shown, since the other sections are printed all the
    // same.
    if (!ohneSystem.empty()) form.MeldungWarnung(FehlendeBereicheText(projekt, ohneSystem));
}

void Druck_EKP_Click(TForm1& form) {
    // Runs even with no project open, and before Angaben takes the LZ/TZ amount from the button's
    // caption.
    if (ExportDienste().RechneLz) ExportDienste().RechneLz(form);
    if (!form.ProjektOffen) return;
    form.AbschnittSichern();
    rtl::Array<std::string, 1, 30> einkauf;
    // The purchase discounts are the entries W1 to W30 of the settings section "WG", kept as text
    // until EinkaufspreiseText converts them.
    for (int g = 1; g <= 30; ++g)
        einkauf[g] = form.IniLesen("WG", "W" + rtl::IntToStr(g));
    const TProjektSicht projekt = ProjektSicht(form);
    std::vector<int> ohneSystem;
    Ausgeben(form, EinkaufspreiseText(projekt, Angaben(form), einkauf, ExportDienste().RabattGruppe, &ohneSystem));
    if (!ohneSystem.empty()) form.MeldungWarnung(FehlendeBereicheText(projekt, ohneSystem));
}

} // namespace tarifo
