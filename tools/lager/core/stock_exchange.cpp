/*
 * Moves stock records between memory and a database table, one function for each direction. Both
 * walk LagerFelder, so column names and record members are paired in one place. Filling checks the
 * whole record set before it empties the table; reading adds the user's correction to the actual
 * stock. A guard closes the table on every way out, also when an exception passes.
 */
#include "tools/lager/core/stock_exchange.h"

#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <array>

namespace roriz {

namespace {

// Closes the table however the exchange ends.
struct Schliessen {
    db::TTable& tabelle;
    ~Schliessen() { tabelle.Close(); }
};

// Throws on the first text wider than its column, while the old rows still exist.
void BreitenPruefen(db::TTable& tabelle, const std::vector<TLagerSatz>& saetze) {
    for (const LagerFeld& f : LagerFelder) {
        const db::TField& feld = tabelle.FieldByName(f.tabellenFeld);
        if (feld.DataType() != db::ftString) continue; // a number column checks its own values
        for (const TLagerSatz& s : saetze) {
            const std::string& wert = s.*f.member;
            if (wert.size() > static_cast<std::size_t>(feld.Size()))
                throw ELagerFehler("Die Spalte " + std::string(f.tabellenFeld) + " von " +
                                   tabelle.TableName() + " ist f\xFCr \"" + wert + "\" zu schmal.");
        }
    }
    // The correction column too must be there before anything is emptied.
    tabelle.FieldByName(KorrekturFeld);
}

} // namespace

void TabelleFuellen(db::TTable& tabelle, const std::vector<TLagerSatz>& saetze) {
    tabelle.Open();
    Schliessen schliessen{tabelle};
    BreitenPruefen(tabelle, saetze);
    tabelle.EmptyTable();
    // "0,00" with the locale's separator, so a number column takes it as well.
    const std::string null = rtl::FloatToStrF(0.0, rtl::ffFixed, 15, 2);
    for (const TLagerSatz& s : saetze) {
        tabelle.Append();
        // With 0 here, a row the user leaves alone keeps its actual stock when TabelleLesen reads
        // it back.
        tabelle.FieldByName(KorrekturFeld).SetAsString(null);
        for (const LagerFeld& f : LagerFelder)
            tabelle.FieldByName(f.tabellenFeld).SetAsString(s.*f.member);
        tabelle.Post();
    }
}

std::vector<TLagerSatz> TabelleLesen(db::TTable& tabelle) {
    tabelle.Open();
    Schliessen schliessen{tabelle};
    std::vector<TLagerSatz> saetze;
    saetze.reserve(static_cast<std::size_t>(tabelle.RecordCount()));
    // The columns are looked up once, before the loop, so a missing one is reported even when the
    // table has no rows.
    db::TField& korrektur = tabelle.FieldByName(KorrekturFeld);
    std::array<const db::TField*, LagerFelder.size()> spalten{};
    for (std::size_t i = 0; i < LagerFelder.size(); ++i)
        spalten[i] = &tabelle.FieldByName(LagerFelder[i].tabellenFeld);
    for (tabelle.First(); !tabelle.Eof(); tabelle.Next()) {
        TLagerSatz s;
        for (std::size_t i = 0; i < LagerFelder.size(); ++i)
            s.*LagerFelder[i].member = rtl::Copy(spalten[i]->AsString(), 1, LagerFeldLaenge);
        // A text column holds what was typed, "2.5" as well as "2,5".
        const double plusMinus =
            korrektur.DataType() == db::ftString ? LagerZahl(korrektur.AsString()) : korrektur.AsFloat();
        // Ist "7,5" with a correction of -2 becomes 5.5, written with the locale's separator. A
        // correction of 0 skips the parsing, so Ist then keeps its text.
        if (plusMinus != 0)
            s.Ist = rtl::Copy(rtl::FloatToStr(LagerZahl(s.Ist) + plusMinus), 1, LagerFeldLaenge);
        saetze.push_back(std::move(s));
    }
    return saetze;
}

} // namespace roriz
