/*
 * Takes the boilers of the hand-over through Ofenix one after another and turns the answers into a
 * basket file and a parts list. Lauf clears the old results, has BerechnungAlle work through the
 * boilers and then reports what was gathered. For each boiler KesselAuftrag finds the appliance,
 * sends the job and waits for the answer; KesselErgebnis then collects parts and width. Job,
 * answer and appliance record are shared objects of the tools unit, so one boiler has to be
 * finished before the next begins. The window follows along through the callbacks in anzeige_.
 */
#include "tools/sizing/core/sizing_run.h"

#include "platform/rtl/files.h"
#include "platform/rtl/stringlist.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "tools/shared/appliance_list.h"
#include "tools/shared/text_routines.h"
#include "tools/shared/tools_unit.h"
#include "tools/sizing/core/handover.h"
#include "tools/sizing/core/job_file.h"

namespace varoauslegung {

namespace mot = mivo_ofenix_tools;

namespace {

std::vector<std::string> Zeilen(const std::string& datei) {
    std::string bytes;
    // An unreadable file gives no lines, so the callers see it as a table without a match.
    if (!rtl::ReadFileBytes(Pfad(datei), bytes)) return {};
    rtl::TStringList liste;
    liste.SetText(bytes);
    std::vector<std::string> r;
    r.reserve(static_cast<std::size_t>(liste.Count()));
    for (int i = 0; i < liste.Count(); ++i)
        r.push_back(liste.Strings(i));
    return r;
}

// What Ofenix's answer says instead of a result: its error number and text, as far as
// it gives them.
std::string OfenixFehlerText() {
    // Reads the answer loaded last, so it has to run before the next boiler's job. With number 12
    // and text "abc" it gives "Ofenix meldet Fehler 12: abc"; a missing half is left out.
    const std::string nummer = mot::ExportListe.WertLesen("[Automat-Ergebnis]", "ERROR");
    const std::string text = mot::ExportListe.WertLesen("[Automat-Ergebnis]", "ERRORID");
    if (nummer.empty() && text.empty()) return "Ofenix hat kein lesbares Ergebnis geliefert";
    std::string r = "Ofenix meldet Fehler";
    if (!nummer.empty()) r += " " + nummer;
    if (!text.empty()) r += ": " + text;
    return r;
}

} // namespace

void TAuslegung::Melden(const std::string& text) {
    // A callback may be left unset, here and in the next two methods; calling an empty
    // std::function would throw.
    if (anzeige_.Meldung) anzeige_.Meldung(text);
}

void TAuslegung::FensterMelden(const std::string& text) {
    if (anzeige_.FensterMeldung) anzeige_.FensterMeldung(text);
}

void TAuslegung::Aktualisieren() {
    if (anzeige_.Aktualisieren) anzeige_.Aktualisieren();
}

void TAuslegung::Lauf() {
    if (laeuft_) return;
    laeuft_ = true;
    // Resets the flag on every way out, including the early return and an exception. Otherwise one
    // broken run would block all later ones.
    struct Ende {
        bool& laeuft;
        ~Ende() { laeuft = false; }
    } ende{laeuft_};

    Ergebnisfeld = {"0", "0", "0"};
    const std::string material = SchreibPfad(MaterialDatei);
    // The old basket file goes before the calculation, so a run that stops early does not leave
    // the previous run's parts behind as if they were its own.
    if (rtl::FileExists(material)) rtl::DeleteFile(material);
    Warenkorb.clear();
    artikel_.clear();
    // Makes the next lookup read the article table again, so changes to the file take effect with
    // a new run.
    artikelGelesen_ = false;
    Aktualisieren();
    if (!BerechnungAlle()) return;

    Memo.clear();
    U = 0;
    // All three places can be looked at whatever N is: a boiler without a result, or beyond N,
    // still has "0" and is not oversize. The widths step from 250 to 300, so 300 is the first one
    // that counts.
    for (int k = 1; k <= 3; ++k) {
        const std::string& dn = Ergebnisfeld[static_cast<std::size_t>(k - 1)];
        if (mot::TextZuInt(dn) > 250) {
            UebergroesseTeile(Memo, "Kessel " + std::to_string(k), dn, Lage, HoeheM * 1000);
            ++U;
        }
    }
    Aktualisieren();
    if (!Warenkorb.empty()) {
        rtl::TStringList liste;
        for (const std::string& zeile : Warenkorb)
            liste.Add(zeile);
        try {
            liste.SaveToFile(material);
        } catch (const rtl::EFCreateError&) {
            Melden(std::string("Datei kann nicht gespeichert werden : ") + MaterialDatei);
        }
        // With three boilers, one without result and one oversize, this reports 2 of 3 as positive
        // and the next message 1 of 3 as lying in the basket.
        FensterMelden(std::to_string(N - FehlerZahl) + " von " + std::to_string(N) +
                      " Kessel(n) -- Ergebnis ist positiv\r\n");
        FensterMelden("f\xFCr " + std::to_string(N - U - FehlerZahl) + " von " + std::to_string(N) +
                      " Kessel(n)\r\nMaterial (DN 100-250) liegt im Warenkorb");
    }
    if (U > 0) {
        // The literal is split because the 'b' and 'e' that follow are hex digits and would extend
        // the escape.
        FensterMelden(std::to_string(U) + "  Kessel erfordert/n  Durchmesser in \xDC"
                                          "bergr\xF6sse\r\n -- zur Preisanfrage mit  OK");
        // Comes last, when Memo already holds the parts lists for the request.
        if (anzeige_.Preisanfrage) anzeige_.Preisanfrage();
    }
}

bool TAuslegung::BerechnungAlle() {
    Liste1.clear();
    Aktualisieren();
    const std::string anzahl = KesselIniLesen("Kesseluebergabe", "Anzahl");
    N = mot::TextZuInt(anzahl);
    // The hand-over is read again for each run and may have changed since the start-up check, so
    // the range is tested here too. The loop below and the three places of Ergebnisfeld rely on
    // it.
    if (N < 1 || N > 3) {
        Melden(std::string(120, '*') + "\r\n" +
               "- - - - - - - - - - - - Fehler bei Anzahl -- 1-3 Kessel m\xF6glich\r\n\r\n" +
               "- - - - - - - - - - - - Sie haben " + anzahl + " Kessel angegeben");
        return false;
    }
    // A cancel from an earlier run would otherwise end this one at its first wait.
    mot::AutomatAbbruch = false;
    FehlerZahl = 0;
    // Ofenix has ended since it was started (the user closed it, or it failed): it is started
    // again as the program's start did, or every later run would stop until the program is
    // started anew.
    if (mot::OfenixStatus() == mot::TOfenixStatus::Beendet) mot::OfenixAutomatStarten();
    for (int n = 1; n <= N; ++n) {
        const std::string abschnitt = "Kessel_" + std::to_string(n);
        TKessel kessel;
        kessel.Nr = n;
        const TAuftragStatus status = KesselAuftrag(abschnitt, kessel);
        // Written before the status is looked at, so the list also shows the boiler at which a run
        // stops.
        Liste1.push_back(abschnitt + "  " + kessel.Name + " " + rtl::FloatToStr(kessel.Spalte7) + " " +
                         std::to_string(kessel.Anschluss) + " " + std::to_string(kessel.Spalte8));
        Aktualisieren();
        if (status == TAuftragStatus::Abgebrochen) return false;
        if (status == TAuftragStatus::Fehlgeschlagen) {
            Melden(fehlerText_);
            return false;
        }
        // An appliance missing from the list gets no job, so no result. A job whose inputs
        // Ofenix refused comes back with ERROR and ERRORID instead of ERG: that boiler has
        // no result, and the others are calculated all the same.
        std::string ofenixFehler;
        // The status has to be tested first: without a fresh answer ExportListe must not be asked,
        // as it could still hold the one of the boiler before.
        if (status == TAuftragStatus::Ergebnis &&
            !rtl::TryStrToInt(mot::ExportListe.WertLesen("[Automat-Ergebnis]", "ERG"), kessel.Erg)) {
            kessel.Erg = 0;
            ofenixFehler = OfenixFehlerText();
        }
        std::string zeile =
            mot::AufBreite("Wirksame H\xF6he = " + std::to_string(HoeheM * 1000) + " mm", 40, ' ');
        if (kessel.Erg == 0)
            zeile += "Fehler";
        else
            zeile += "Ergebnis = " + std::to_string(kessel.Erg) + "   " + std::to_string(kessel.DN);
        Liste1.push_back(zeile);
        Aktualisieren();
        // Both 0 and -1 count as no result, though the list shows them differently: 0 as "Fehler",
        // -1 as "Ergebnis = -1" with the DN.
        if (kessel.Erg == 0 || kessel.Erg == -1) {
            ++FehlerZahl;
            KeinErgebnisMelden(n,
                               status == TAuftragStatus::GeraetFehlt ? "Ger\xE4t in der Ger\xE4teliste" : "Ergebnis",
                               ofenixFehler);
        }
        // Also reached after a reported failure; KesselErgebnis does nothing unless Erg is 1.
        KesselErgebnis(abschnitt, kessel);
    }
    return true;
}

void TAuslegung::KeinErgebnisMelden(int n, const char* grund, const std::string& ofenixFehler) {
    // The cause from Ofenix is put in brackets when there is one; for an appliance that is not in
    // the list it stays empty.
    Melden("F\xFCr Kessel " + std::to_string(n) + "  " +
           KesselIniLesen("Kessel_" + std::to_string(n), "Typ") + "  liegt kein " + grund + " vor" +
           (ofenixFehler.empty() ? "" : " (" + ofenixFehler + ")") + " - bitte bei Varo berechnen lassen");
}

TAuftragStatus TAuslegung::KesselAuftrag(const std::string& abschnitt, TKessel& kessel) {
    mot::TFeu& feu = mot::Feu;
    // The record is shared and still carries the filter of the previous search, so it is emptied
    // before the list is loaded.
    feu.FilterLeeren();
    // Points the shared setting at this program's own appliance list, which has to happen before
    // FeuListeLaden.
    mot::WsrcDatei = Pfad(GeraeteDatei);
    mot::FeuListeLaden(feu.Liste, "");

    const auto wert = [&](const char* schluessel) { return KesselIniLesen(abschnitt, schluessel); };
    const std::string schluessel =
        mot::TGASchluessel(wert("TGA700Index"), wert("Feuerungsart"), wert("Bauart"), wert("Brennstoff"),
                           wert("Luftzufuhr"), wert("Nennleistung"));
    // The key is to be the one condition of the search, so the other filters are cleared again
    // before it is set.
    feu.FilterLeeren();
    feu.FilterSchluessel = schluessel;
    const bool gefunden = feu.ErsterTreffer();

    // Copied before the check for a match, because BerechnungAlle lists these values for a missing
    // appliance too.
    kessel.Name = feu.Name;
    kessel.Spalte7 = feu.Spalte7;
    kessel.Anschluss = feu.Anschluss;
    kessel.Spalte8 = feu.Spalte8;
    // -1 in Spalte8 marks an appliance with positive pressure. The resulting 2 selects the extra
    // keys in AuftragSchreiben and the other suffix in TeileSchluessel.
    kessel.Betriebsart = feu.Spalte8 == -1 ? 2 : 1;
    kessel.DN = Durchmesserstufe(feu.Anschluss);
    if (!gefunden) return TAuftragStatus::GeraetFehlt;

    // Old files must go first, or an earlier answer could be taken for this one.
    if (!mot::ImportListe.DateiLoeschen() || !mot::ExportListe.DateiLoeschen()) {
        fehlerText_ = "Alte Auftragsdatei von Ofenix kann nicht gel\xF6scht werden : " + mot::ImportDatei +
                      " - Berechnung abgebrochen";
        return TAuftragStatus::Fehlgeschlagen;
    }
    TKesselAuftragDaten daten;
    daten.Lage = Lage;
    daten.Betriebsart = kessel.Betriebsart;
    daten.Details = feu.Details;
    daten.Anschluss = kessel.Anschluss;
    daten.DN = kessel.DN;
    // The window gives the height in metres, the job needs millimetres: 7 becomes 7000.
    daten.HoeheMm = HoeheM * 1000;
    AuftragSchreiben(mot::ImportListe, daten);
    if (!mot::ImportListe.Speichern()) {
        fehlerText_ = "Auftragsdatei f\xFCr Ofenix kann nicht geschrieben werden : " + mot::ImportDatei +
                      " - Berechnung abgebrochen";
        return TAuftragStatus::Fehlgeschlagen;
    }
    // Waits until an answer is there or the wait ends for another reason. The cases that return
    // are finished; the two that break have set fehlerText_ and go on to remove the job file.
    switch (mot::ExportListe.Laden()) {
    case mot::TAbholStatus::Geladen:
        return TAuftragStatus::Ergebnis;
    case mot::TAbholStatus::Abgebrochen:
        return TAuftragStatus::Abgebrochen;
    case mot::TAbholStatus::OfenixBeendet:
        fehlerText_ = "Ofenix l\xE4uft nicht - Berechnung abgebrochen";
        break;
    case mot::TAbholStatus::Zeitueberschreitung:
        fehlerText_ = "Ofenix hat f\xFCr Kessel " + std::to_string(kessel.Nr) +
                      " kein Ergebnis geliefert - Berechnung abgebrochen";
        break;
    }
    // A job Ofenix has not taken yet must not be calculated later for nobody.
    mot::ImportListe.DateiLoeschen();
    return TAuftragStatus::Fehlgeschlagen;
}

void TAuslegung::KesselErgebnis(const std::string& abschnitt, const TKessel& kessel) {
    if (kessel.Erg != 1) return;
    // Below 300 means up to 250 here, as there is no width between. Larger chimneys get no basket
    // lines; Lauf lists their parts from the width stored below. The table key uses the height in
    // metres plus one, so 7 looks for 8.
    if (kessel.DN < 300)
        TeileFuerKessel(abschnitt, Lage == EW ? "15" : "41", std::to_string(kessel.DN),
                        std::to_string(HoeheM + 1), kessel.Betriebsart);
    Ergebnisfeld[static_cast<std::size_t>(kessel.Nr - 1)] = std::to_string(kessel.DN);
    Aktualisieren();
}

void TAuslegung::TeileFuerKessel(const std::string& abschnitt, const std::string& serie,
                                 const std::string& dn, const std::string& hoehe, int betriebsart) {
    TeileAusTabelle(TeileSchluessel(serie, dn, hoehe, Lage, betriebsart), abschnitt);
}

void TAuslegung::TeileAusTabelle(const std::string& schluessel, const std::string& abschnitt) {
    std::vector<std::string> teile;
    // The position selects the table, and TeileSchluessel puts the same position into the key, so
    // both have to come from the same Lage.
    for (const std::string& zeile : Zeilen(std::string(DatenOrdner) + (Lage == EW ? TeileEW : TeileDW))) {
        std::vector<std::string> felder = Zerlegen(zeile, "|");
        if (Feld(felder, 1) == schluessel) {
            teile = std::move(felder);
            break;
        }
    }
    // Without a matching row the basket stays as it is, and the article table need not be read.
    if (teile.empty()) return;
    if (!artikelGelesen_) {
        artikel_ = Zeilen(std::string(DatenOrdner) + ArtikelDatei);
        artikelGelesen_ = true;
    }
    // Field 1 is the key, so the parts begin at 2. The first empty field ends the row, and field
    // 40 is the last one read.
    for (int i = 2; i <= 40 && !Feld(teile, i).empty(); ++i) {
        // Two separators are nested: "|" parts the entries of a row, ";" the values within an
        // entry. The second value is the article number, compared as text with field 2 of the
        // article table.
        const std::vector<std::string> teil = Zerlegen(Feld(teile, i), ";");
        const std::string& artikelNr = Feld(teil, 2);
        // An article missing from the table leaves its description and value empty.
        std::vector<std::string> artikel;
        for (const std::string& zeile : artikel_) {
            std::vector<std::string> felder = Zerlegen(zeile, ";");
            if (Feld(felder, 2) == artikelNr) {
                artikel = std::move(felder);
                break;
            }
        }
        // The order of the columns is fixed: section, first value of the entry, article field 7,
        // third value of the entry, article field 6. An unknown article gives "Kessel_1;a;;c;", so
        // the columns keep their places.
        Warenkorb.push_back(abschnitt + ";" + Feld(teil, 1) + ";" + Feld(artikel, 7) + ";" + Feld(teil, 3) +
                            ";" + Feld(artikel, 6));
    }
    Aktualisieren();
}

} // namespace varoauslegung
