/*
 * Builds the price tables of the systems from the master tables of a folder, with the list prices
 * multiplied by a factor. PreiseGenerieren runs the whole: it lets the other functions write into
 * a staging folder, asks the progress callback between the steps, and at the end renames the
 * finished files into the program folder. The system table links the steps, since its codes pick
 * the system and its width entries decide which tables exist, so with "all" it is rebuilt before
 * any prices are written. Folder and file names are simply joined, so a folder has to end with a
 * separator.
 */
#include "pricetool/main/price_generation.h"

#include "pricetool/main/article_tables.h"
#include "pricetool/main/file_copy.h"
#include "pricetool/main/working_tables.h"

#include "platform/rtl/errors.h"
#include "platform/db/table.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_map>
#include <vector>

namespace tarifo {

namespace {

constexpr int kBreiten = 19;

// One article row with its numbers already formatted as text. The values are worked out once while
// reading and can then be written to several width tables.
struct TArtikelWerte {
    std::string ArtId, ArtGrp, Bezeich1, Bezeich2, NL, Preis, DN1, Gewicht, NavNr;
};

void Oeffnen(db::TTable& t, const std::string& ordner, const std::string& name) {
    t.SetDatabaseName(ordner);
    t.SetTableName(name);
    t.Open();
}

// These systems take no widths from "0SysArti.dbf"; SystemtabelleAufbauen gives them the single
// entry "999" instead.
bool IstListe(int system) {
    return system == 13 || system == 14 || system == 15;
}

// A price times a factor rounded to the cent as a merchant does: half a cent up. The
// binary product lies a hair beside the decimal one (27,50 x 1,01 gives 27,77499...), so it
// is first taken to eight places, which a two-place price times a mark-up of up to four
// places fills.
double Cent(double betrag) {
    // 27.50 x 1.01 becomes 2777500000 here, which removes the binary error before the half cent is
    // judged.
    const double teile = std::round(betrag * 1e8);
    // Truncation goes towards zero, so the remainder keeps the sign of the amount: 2777 cents and
    // a remainder of 500000, which rounds up to 27.78. The same amount below zero gives -27.78.
    const double cent = std::trunc(teile / 1e6);
    const double rest = teile - cent * 1e6;
    return (cent + (rest >= 5e5 ? 1 : rest <= -5e5 ? -1 : 0)) / 100;
}

// "%8.2f" of the field's number times the factor; false when the field holds no number.
bool Betrag(db::TField& f, double faktor, std::string& text) {
    double wert = 0;
    // A null field counts as 0 and is readable; only text that is no number makes the function
    // fail.
    if (f.IsNull()) {
        wert = 0;
    } else if (f.DataType() == db::ftString) {
        // Returns before text is assigned, so the caller's string keeps what it held; for a fresh
        // TArtikelWerte that is empty.
        if (!rtl::TryStrToFloat(rtl::Trim(f.AsString()), wert)) return false;
    } else {
        wert = f.AsFloat();
    }
    text = rtl::Format("%8.2f", {Cent(wert * faktor)});
    return true;
}

} // namespace

int SystemMitCode(const TSystemTabelle& systeme, const std::string& code) {
    int nr = 0;
    for (int s = 1; s <= kSystemAnzahl; ++s)
        if (systeme[s].Code == code) nr = s;
    return nr;
}

// Goes by the widths of the table passed in. A code that no system has copies nothing and raises
// nothing here.
void PreisTabellenLeeren(const std::string& ordner, const TSystemTabelle& systeme, const std::string& code,
                         const std::string& zielOrdner) {
    const std::string& ziel = zielOrdner.empty() ? ordner : zielOrdner;
    for (int s = 1; s <= kSystemAnzahl; ++s) {
        if (code != "all" && systeme[s].Code != code) continue;
        for (int w = 1; w <= kBreiten; ++w)
            if (systeme[s].DN[w] != "X") KopiereDatei(ordner + kLeereVorlage, ziel + PreisTabelle(s, w));
    }
}

// Reads both master tables into memory first, then writes one table for each width. The width
// entries of the system must be filled beforehand, because rows with a width not listed there are
// written nowhere.
void SystemPreiseErzeugen(const std::string& ordner, const TSystemTabelle& systeme, const std::string& code,
                          double faktor, const TMeldung& meldung, const std::string& zielOrdner) {
    const std::string& ziel = zielOrdner.empty() ? ordner : zielOrdner;
    const int s = SystemMitCode(systeme, code);
    if (s == 0) throw EInOutError("No system has the code " + code);

    std::vector<TArtikelWerte> artikel;
    // Article number to position in artikel. A position stays valid when the vector grows, which a
    // pointer would not.
    std::unordered_map<std::string, std::size_t> erster;
    {
        db::TTable t;
        Oeffnen(t, ordner, "0Artikel.dbf");
        for (t.First(); !t.Eof(); t.Next()) {
            TArtikelWerte a;
            a.ArtId = t.FieldByName("ARTID").AsString();
            a.ArtGrp = t.FieldByName("ARTGRP").AsString();
            a.Bezeich1 = OemNachAnsi(t.FieldByName("BEZEICH_1").AsString());
            a.Bezeich2 = OemNachAnsi(t.FieldByName("BEZEICH_2").AsString());
            // Each of the three values is converted even if an earlier one failed, so one bad
            // field does not blank the others and the article is reported once. Only PREIS gets
            // the factor; the other two are just rounded to two places.
            bool lesbar = Betrag(t.FieldByName("NL"), 1, a.NL);
            if (!Betrag(t.FieldByName("PREIS"), faktor, a.Preis)) lesbar = false;
            if (!Betrag(t.FieldByName("GEWICHT"), 1, a.Gewicht)) lesbar = false;
            if (!lesbar && meldung) meldung("ArtID: " + a.ArtId);
            a.DN1 = t.FieldByName("DN1").AsString();
            a.NavNr = t.FieldByName("NAVNR").AsString();
            // Must come before the push_back: the size is still the index of this row, and a.ArtId
            // has not been moved away. emplace leaves an existing entry alone, so the first row of
            // a repeated number counts.
            erster.emplace(a.ArtId, artikel.size());
            artikel.push_back(std::move(a));
        }
    }
    std::vector<std::pair<std::string, std::string>> paare;
    {
        db::TTable t;
        Oeffnen(t, ordner, "0SysArti.dbf");
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName("SYS_NR").AsString() == code)
                paare.emplace_back(t.FieldByName("ARTID").AsString(), rtl::Trim(t.FieldByName("DN1").AsString()));
    }
    for (int w = 1; w <= kBreiten; ++w) {
        const std::string& weite = systeme[s].DN[w];
        if (weite == "X") continue;
        const std::string arbeit = ArbeitsTabelle(s, w);
        // Starting from the blank template keeps rows of an earlier run out of the table.
        KopiereDatei(ordner + kLeereVorlage, ziel + arbeit);
        db::TTable t;
        Oeffnen(t, ziel, arbeit);
        for (const auto& [id, dn] : paare) {
            if (dn != weite) continue;
            const auto it = erster.find(id);
            // A pair whose article is missing from "0Artikel.dbf" is passed over without a
            // message.
            if (it == erster.end()) continue;
            const TArtikelWerte& a = artikel[it->second];
            t.Append();
            t.FieldByName("ARTID").SetAsString(a.ArtId);
            t.FieldByName("ARTGRP").SetAsString(a.ArtGrp);
            t.FieldByName("A_RABATT").SetAsString(rtl::Format("%3.2f", {0.0}));
            t.FieldByName("BEZEICH_1").SetAsString(a.Bezeich1);
            t.FieldByName("BEZEICH_2").SetAsString(a.Bezeich2);
            t.FieldByName("NL").SetAsString(a.NL);
            t.FieldByName("PREIS").SetAsString(a.Preis);
            t.FieldByName("DN1").SetAsString(a.DN1);
            t.FieldByName("GEWICHT").SetAsString(a.Gewicht);
            t.FieldByName("NAVNR").SetAsString(a.NavNr);
            t.Post();
        }
        // Closed before the copy, so that the price table is taken from a finished file.
        t.Close();
        KopiereDatei(ziel + arbeit, ziel + PreisTabelle(s, w));
    }
}

void SystemtabelleAufbauen(const std::string& ordner, TSystemTabelle& systeme, TGewichtTabelle& gewichte,
                           const TMeldung& meldung, const std::string& zielOrdner) {
    const std::string& ziel = zielOrdner.empty() ? ordner : zielOrdner;
    for (int s = 1; s <= kSystemAnzahl; ++s) {
        // The codes have to stand before "0SysArti.dbf" is read, because SystemMitCode looks the
        // rows up by them. "X" marks an unused width.
        systeme[s].Code = std::string(SystemCode(s));
        systeme[s].DN.fill("X");
        systeme[s].Name = EingebauterSystemName(s);
    }
    for (TGewichtSatz& g : gewichte) {
        g.Code.clear();
        g.Wert.fill("X");
    }
    {
        db::TTable t;
        Oeffnen(t, ordner, "0SysArti.dbf");
        std::string vorigerCode, vorigeWeite;
        for (t.First(); !t.Eof(); t.Next()) {
            const std::string code = rtl::Trim(t.FieldByName("SYS_NR").AsString());
            const std::string weite = rtl::Trim(t.FieldByName("DN1").AsString());
            const int s = SystemMitCode(systeme, code);
            if (s == 0) break;
            if (weite.empty()) {
                // Only the first blank of a run is reported, since vorigeWeite is then empty
                // itself: the widths 25, blank, blank of one code give one message.
                if (code == vorigerCode && !vorigeWeite.empty() && meldung) meldung("Fehler auf Such DN");
            } else if (!IstListe(s)) {
                // Each width once, in the order the table first names it; 19 at most.
                auto& dn = systeme[s].DN;
                // The first "X" ends the filled part, and only that part is searched. Widths 20,
                // 25, 20 leave 20, 25, X; with no "X" left a further width is dropped.
                const auto ende = std::find(dn.begin(), dn.end(), std::string("X"));
                if (ende != dn.end() && std::find(dn.begin(), ende, weite) == ende) *ende = weite;
            }
            vorigerCode = code;
            vorigeWeite = weite;
        }
    }
    for (const int liste : {13, 14, 15})
        systeme[liste].DN[1] = "999";
    if (!SystemTabelleSchreiben(ziel + "Tabellen.dat", systeme)) throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotWritten, ziel + "Tabellen.dat"));
    for (int s = 1; s <= kSystemAnzahl; ++s)
        for (int w = 1; w <= kBreiten; ++w)
            if (systeme[s].DN[w] != "X") KopiereDatei(ordner + kLeereVorlage, ziel + ArbeitsTabelle(s, w));
    {
        db::TTable t;
        Oeffnen(t, ordner, "Gewicht.dbf");
        int m = 0;
        // m is raised before use, so the rows land in the entries 1 to kGewichtAnzahl and further
        // rows are ignored.
        for (t.First(); !t.Eof() && m < kGewichtAnzahl; t.Next()) {
            TGewichtSatz& g = gewichte[++m];
            g.Code = t.Fields(0).AsString().substr(0, 2);
            // Field 0 is the code, so field i belongs to width i. Missing columns and empty values
            // keep the "X" set above.
            for (int i = 1; i <= kBreiten && i < t.FieldCount(); ++i) {
                const std::string wert = t.Fields(i).AsString();
                if (!wert.empty() && wert != "X") g.Wert[i] = wert.substr(0, 8);
            }
        }
    }
    if (!GewichtTabelleSchreiben(ziel + "Gewicht.dat", gewichte)) throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotWritten, ziel + "Gewicht.dat"));
}

namespace {

void StapelEntfernen(const std::string& stapel) {
    if (!rtl::DirectoryExists(stapel)) return;
    // The files go first, because a folder must be empty before it can be removed.
    for (const std::string& name : rtl::FindFiles(stapel, "*"))
        rtl::DeleteFile(stapel + name);
    rtl::RemoveDir(stapel);
}

// The folder of a generation in progress; one left by an earlier run is removed first.
std::string NeuerStapelOrdner(const std::string& ordner) {
    // Lies inside the target folder, so that the files can later be renamed into place instead of
    // copied.
    const std::string stapel = ordner + "~preise.neu/";
    StapelEntfernen(stapel);
    if (!rtl::ForceDirectories(stapel)) throw EInOutError("Cannot create " + stapel);
    return stapel;
}

} // namespace

bool PreiseGenerieren(const std::string& ordner, TSystemTabelle& systeme, TGewichtTabelle& gewichte,
                      const std::string& code, double faktor, const TMeldung& meldung,
                      const TFortschritt& fortschritt) {
    const std::string stapel = NeuerStapelOrdner(ordner);
    // The work is done on copies, so a stop or an error leaves the caller's tables as they were.
    TSystemTabelle neueSysteme = systeme;
    TGewichtTabelle neueGewichte = gewichte;
    try {
        const auto weiter = [&](int erledigt, int gesamt) { return !fortschritt || fortschritt(erledigt, gesamt); };
        // Uses the system table from before the rebuild, so a width that disappears in it still
        // gets an emptied price table. Tables generated below overwrite the blank ones in the
        // staging folder.
        PreisTabellenLeeren(ordner, systeme, code, stapel);
        std::vector<std::string> codes;
        if (code == "all") {
            // The number of systems is known only after the rebuild, hence 0 of 1 for now.
            if (!weiter(0, 1)) {
                StapelEntfernen(stapel);
                return false;
            }
            SystemtabelleAufbauen(ordner, neueSysteme, neueGewichte, meldung, stapel);
            for (int s = 1; s <= kSystemAnzahl; ++s) {
                // Widths are filled from the front, so the first entry tells whether a system has
                // any.
                const std::string& erste = neueSysteme[s].DN[1];
                if (erste != "999" && erste != "X") codes.push_back(neueSysteme[s].Code);
            }
        } else {
            codes.push_back(code);
        }
        // The extra step stands for the preparation above. With three systems the callback sees
        // 1/4, 2/4 and 3/4 before each system and 4/4 before the files are moved.
        const int gesamt = static_cast<int>(codes.size()) + 1;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            if (!weiter(static_cast<int>(i) + 1, gesamt)) {
                StapelEntfernen(stapel);
                return false;
            }
            SystemPreiseErzeugen(ordner, neueSysteme, codes[i], faktor, meldung, stapel);
        }
        if (!weiter(gesamt, gesamt)) {
            StapelEntfernen(stapel);
            return false;
        }
    } catch (...) {
        StapelEntfernen(stapel);
        throw;
    }
    // Everything is written: the tables take their places, each one whole.
    for (const std::string& name : rtl::FindFiles(stapel, "*")) {
        // The error code form does not throw, so the staging folder can be removed before the
        // error is raised.
        std::error_code fehler;
        std::filesystem::rename(rtl::OsName(stapel + name), rtl::OsName(rtl::ResolvePath(ordner + name)), fehler);
        if (fehler) {
            StapelEntfernen(stapel);
            throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotWritten, ordner + name));
        }
    }
    StapelEntfernen(stapel);
    // Handed over only after the last rename, so that the tables in memory match the files. For a
    // single code the copies are unchanged.
    systeme = neueSysteme;
    gewichte = neueGewichte;
    return true;
}

} // namespace tarifo
