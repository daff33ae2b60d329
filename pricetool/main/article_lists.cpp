/*
 * Keeps the three article lists as fixed-size records and turns them into database tables that a
 * section can use. A list file is read into records, each record becomes one row of the list's
 * price table, and the finished price table is copied over the working table. Writing a list file
 * does not touch the tables, so they show a change only after they are built again.
 */
#include "pricetool/main/article_lists.h"

#include "pricetool/main/article_tables.h"
#include "pricetool/main/file_copy.h"
#include "pricetool/main/typed_file.h"
#include "pricetool/main/working_tables.h"

#include "platform/db/table.h"
#include "platform/rtl/binrec.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"

namespace tarifo {

const std::array<TListe, 3>& Listen() {
    // The kind text is compared byte for byte, hence the escape for the code page 1252 letter. The
    // escape ends before the "r", which is no hex digit.
    static const std::array<TListe, 3> listen = {{{"Sonder.mbf", "Sonder", 13, "980"},
                                                  {"Montage.mbf", "Montage", 14, "000"},
                                                  {"Zubehoer.mbf", "Zubeh\xF6r", 15, "990"}}};
    return listen;
}

const TListe* ListeVonArt(std::string_view art) {
    for (const TListe& l : Listen())
        if (art == l.Art) return &l;
    return nullptr;
}

std::string ListenSatzSchreiben(const TListenSatz& satz) {
    // A short string takes a length byte plus its capacity: the text fills bytes 0 to 254, the
    // price 255 to 267, which gives the 268 bytes of a record.
    std::string record(kListenSatzGroesse, '\0');
    rtl::WriteShortString(record, 0, 254, satz.Text);
    rtl::WriteShortString(record, 255, 12, satz.Preis);
    return record;
}

TListenSatz ListenSatzLesen(std::string_view record) {
    TListenSatz satz;
    rtl::ReadShortString(record, 0, 254, satz.Text);
    rtl::ReadShortString(record, 255, 12, satz.Preis);
    return satz;
}

std::vector<TListenSatz> ListeLesen(const std::string& datei) {
    if (!rtl::FileExists(rtl::ResolvePath(datei))) return {};
    return SaetzeLesen<TListenSatz>(datei, kListenSatzGroesse, ListenSatzLesen);
}

void ListeSchreiben(const std::string& datei, const std::vector<TListenSatz>& saetze) {
    SaetzeSchreiben(datei, saetze, ListenSatzSchreiben);
}

void ListenTabellenAufbauen(const std::string& ordner, const TListe& liste, const std::string& nullText) {
    const std::vector<TListenSatz> saetze = ListeLesen(ordner + liste.Datei);
    const std::string preise = PreisTabelle(liste.System, 1);
    KopiereDatei(ordner + kLeereVorlage, ordner + preise);
    db::TTable t;
    t.SetDatabaseName(ordner);
    t.SetTableName(preise);
    t.Open();
    // Only the field layout of the template is wanted, so rows it may hold are dropped.
    t.EmptyTable();
    int nr = 0;
    for (const TListenSatz& s : saetze) {
        t.Append();
        t.FieldByName("ARTID").SetAsString(std::to_string(++nr));
        t.FieldByName("ARTGRP").SetAsString(liste.Gruppe);
        t.FieldByName("A_RABATT").SetAsString(nullText);
        t.FieldByName("BEZEICH_1").SetAsString(s.Text + std::string(64, ' '));
        t.FieldByName("NL").SetAsString(nullText);
        t.FieldByName("PREIS").SetAsString(s.Preis);
        t.FieldByName("GEWICHT").SetAsString("0");
        t.Post();
    }
    t.Close();
    // The table is closed before the copy, so that the working table is taken from a finished
    // file.
    KopiereDatei(ordner + preise, ordner + ArbeitsTabelle(liste.System, 1));
}

} // namespace tarifo
