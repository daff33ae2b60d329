/*
 * Gathers the open project into one value and joins the articles stored in a section with the rows
 * of its working table. Section records hold system and width as text, so every use goes through
 * the check in Zahlen, and its callers differ in whether a bad value raises an exception or gives
 * an empty result. ArbeitstabelleLesen loads the rows, and PositionenSuchen and BestellteZeilen
 * match them by article number. The results of both point into the vector of rows passed in, which
 * must outlive them and stay unchanged meanwhile.
 */
#include "pricetool/docs/project_view.h"

#include "pricetool/main/main_form.h"
#include "pricetool/main/working_tables.h"

#include "platform/db/table.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/stringlist.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <unordered_map>

namespace tarifo {

TProjektSicht ProjektSicht(TForm1& form) {
    TProjektSicht p;
    p.ProgrammOrdner = form.ProgrammPfad;
    p.ProjektDatei = form.ProjektDatei;
    p.Abschnitte = form.Abschnitte;
    const vcl::TStrings& liste = form.ListBox1->Items();
    // Sections count from 1, list entries from 0. A list shorter than the number of sections is
    // filled up with the entry for a free section, so Benutzt answers for every n.
    for (int n = 1; n <= kAbschnittAnzahl; ++n)
        p.Liste[n] = n <= liste.Count() ? liste.Strings(n - 1) : std::string(kFreierAbschnitt);
    p.Systeme = form.SystemTabelle;
    return p;
}

namespace {

// The ranges are tested only after both texts were read as numbers. A result therefore always
// holds values that can index the system table and its widths.
std::optional<TSystemWeite> Zahlen(const TAbschnittSatz& satz) {
    TSystemWeite sw;
    if (!rtl::TryStrToInt(rtl::Trim(satz.SystemNr), sw.System) || !rtl::TryStrToInt(rtl::Trim(satz.DnIndex), sw.Weite) ||
        !TSystemTabelle::InRange(sw.System) || sw.Weite < 1 || sw.Weite > kDnIndexMax)
        return std::nullopt;
    return sw;
}

std::string BereichName(const std::string& name, int n) {
    return "\"" + rtl::Trim(name) + "\" (Nr. " + rtl::IntToStr(n) + ")";
}

} // namespace

TSystemWeite SystemUndWeite(const TAbschnittSatz& satz) {
    if (const std::optional<TSystemWeite> sw = Zahlen(satz)) return *sw;
    throw EBereichOhneSystem("Der Bereich \"" + rtl::Trim(satz.Name) + "\" hat System \"" + rtl::Trim(satz.SystemNr) +
                             "\" und Nennweite Nr. \"" + rtl::Trim(satz.DnIndex) +
                             "\" gespeichert, die es in der Systemtabelle nicht gibt.");
}

std::optional<TSystemWeite> BekanntesSystem(const TProjektSicht& projekt, int n) {
    const std::optional<TSystemWeite> sw = Zahlen(projekt.Abschnitte[n]);
    if (!sw) return std::nullopt;
    // Zahlen has already bounded both indexes. A width that is blank or "X" in the system table is
    // one this price list does not carry, even though its number is in range.
    const std::string dn = rtl::Trim(projekt.Systeme[sw->System].DN[sw->Weite]);
    if (dn.empty() || dn == "X") return std::nullopt;
    return sw;
}

void BereichOhneSystemMelden(const TProjektSicht& projekt, int n, const std::string& wasNicht) {
    const TAbschnittSatz& satz = projekt.Abschnitte[n];
    throw EBereichOhneSystem(
        "Der Bereich " + BereichName(projekt.Liste[n], n) + " hat System \"" + rtl::Trim(satz.SystemNr) +
        "\" und Nennweite Nr. \"" + rtl::Trim(satz.DnIndex) + "\" gespeichert, die es in dieser Preisliste nicht gibt." +
        "\r\n\r\n" + wasNicht + rtl::FromUtf8(" Bitte wählen Sie für den Bereich System und Nennweite neu."));
}

std::string FehlendeBereicheText(const TProjektSicht& projekt, const std::vector<int>& bereiche) {
    std::string text = rtl::FromUtf8("Diese Bereiche haben ein System oder eine Nennweite, die es in dieser Preisliste "
                                     "nicht gibt; ihre Positionen fehlen im Dokument und in seinen Summen:");
    for (const int n : bereiche)
        text += "\r\n" + BereichName(projekt.Liste[n], n);
    return text + rtl::FromUtf8("\r\n\r\nBitte wählen Sie für diese Bereiche System und Nennweite neu und erstellen "
                                "Sie das Dokument dann erneut.");
}

std::vector<TTabellenZeile> ArbeitstabelleLesen(const std::string& programmOrdner,
                                                const TAbschnittSatz& satz) {
    const TSystemWeite sw = SystemUndWeite(satz);
    db::TTable t;
    t.SetDatabaseName(programmOrdner);
    t.SetTableName(ArbeitsTabelle(sw.System, sw.Weite));
    t.Open();
    // The fields are looked up once; inside the loop they deliver the values of the row the cursor
    // stands on.
    db::TField& artId = t.FieldByName("ARTID");
    db::TField& artGrp = t.FieldByName("ARTGRP");
    db::TField& bez1 = t.FieldByName("BEZEICH_1");
    db::TField& bez2 = t.FieldByName("BEZEICH_2");
    db::TField& preis = t.FieldByName("PREIS");
    db::TField& rabatt = t.FieldByName("A_RABATT");
    db::TField& navNr = t.FieldByName("NAVNR");
    std::vector<TTabellenZeile> zeilen;
    zeilen.reserve(static_cast<std::size_t>(t.RecordCount()));
    // The values are assigned by position, so their order must follow the members of
    // TTabellenZeile.
    for (t.First(); !t.Eof(); t.Next())
        zeilen.push_back({artId.AsString(), artGrp.AsString(), bez1.AsString(), bez2.AsString(),
                          preis.AsString(), rabatt.AsString(), navNr.AsString()});
    t.Close();
    return zeilen;
}

namespace {

// The stored count may come from a damaged file. Clamped to 0 up to kPositionenMax, it keeps the
// loops over ArtId and Anzahl inside their slots.
int Slots(const TAbschnittSatz& satz) {
    return std::clamp<int>(satz.PosAnzahl, 0, kPositionenMax);
}

} // namespace

std::vector<TGefundenePosition> PositionenSuchen(const TAbschnittSatz& satz,
                                                 const std::vector<TTabellenZeile>& zeilen) {
    // Each stored article is looked up from the first row: positions stored in another
    // order than the table's (a configurator's hand-over) are all found.
    std::unordered_map<std::string_view, const TTabellenZeile*> ersteZeile;
    // emplace leaves an existing key alone, so the first row of an article wins. The keys are
    // views of the texts in zeilen, which saves copying them.
    for (const TTabellenZeile& z : zeilen)
        ersteZeile.emplace(z.ArtId, &z);
    std::vector<TGefundenePosition> gefunden;
    for (int k = 1; k <= Slots(satz); ++k) {
        const auto it = ersteZeile.find(satz.ArtId[k]);
        if (it != ersteZeile.end()) gefunden.push_back({k, it->second});
    }
    return gefunden;
}

// Goes through the table rows and not through the slots as PositionenSuchen does, so an article
// with several rows appears once per row.
std::vector<TBestellteZeile> BestellteZeilen(const TAbschnittSatz& satz,
                                             const std::vector<TTabellenZeile>& zeilen) {
    std::unordered_map<std::string_view, std::string_view> anzahl;
    // The assignment overwrites, so the later slot counts: an article stored with "2" and then "5"
    // is ordered with "5". If the later quantity is blank, the article drops out below, whereas a
    // quantity of "0" is a text and stays.
    for (int k = 1; k <= Slots(satz); ++k)
        anzahl[satz.ArtId[k]] = satz.Anzahl[k];
    std::vector<TBestellteZeile> bestellt;
    for (const TTabellenZeile& z : zeilen) {
        const auto it = anzahl.find(z.ArtId);
        if (it == anzahl.end()) continue;
        std::string text = rtl::Trim(it->second);
        if (!text.empty()) bestellt.push_back({&z, std::move(text)});
    }
    return bestellt;
}

std::vector<std::string> TextdateiLesen(const std::string& datei) {
    rtl::TStringList zeilen;
    zeilen.LoadFromFile(rtl::ResolvePath(datei));
    std::vector<std::string> v;
    v.reserve(static_cast<std::size_t>(zeilen.Count()));
    for (int i = 0; i < zeilen.Count(); ++i)
        v.push_back(zeilen.Strings(i));
    return v;
}

} // namespace tarifo
