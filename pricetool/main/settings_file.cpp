/*
 * Each single-key routine opens the ini file through a temporary object and keeps nothing, so the
 * next call sees whatever is on disk. The user data is instead taken from one in-memory copy of
 * the file, which gives a set of values from the same moment. The access codes use the single-key
 * read and fall back to a built-in code when it returns empty text.
 */
#include "pricetool/main/settings_file.h"

#include "platform/rtl/sysutils.h"
#include "platform/win/inifile.h"

namespace tarifo {

std::string IniDateiLesen(const std::string& datei, const std::string& sektion,
                          const std::string& schluessel) {
    return win::TIniFile(datei).ReadString(sektion, schluessel, "");
}

void IniDateiSchreiben(const std::string& datei, const std::string& sektion, const std::string& schluessel,
                       const std::string& wert) {
    win::TIniFile(datei).WriteString(sektion, schluessel, wert);
}

void IniDateiLoeschen(const std::string& datei, const std::string& sektion, const std::string& schluessel) {
    win::TIniFile(datei).DeleteKey(sektion, schluessel);
}

namespace {

// Both bounds are inclusive: with hoechster 3 the text "3" gives 3, while "4" and "-1" give -1.
int Eintrag(const std::string& wert, int hoechster) {
    int n = -1;
    if (!rtl::TryStrToInt(wert, n) || n < 0 || n > hoechster) return -1;
    return n;
}

} // namespace

TAnwenderdaten AnwenderdatenLesen(const std::string& datei) {
    // One read of the file for all keys.
    const win::TMemIniFile ini(datei);
    // A missing key comes back as empty text, so its switch reads as off and its list entry as -1.
    const auto lies = [&](const char* key) { return ini.ReadString(kSektionUser, key, ""); };
    TAnwenderdaten d;
    d.Mwst = lies("mwst");
    d.Name1 = lies("name1");
    d.Name2 = lies("name2");
    d.Strasse = lies("strasse");
    d.Ort = lies("ort");
    d.Telefon = lies("telefon");
    d.Telefax = lies("telefax");
    d.Mobil = lies("mobil");
    d.Kundennr = lies("kundennr");
    d.Adm = lies("adm");
    d.Fibu = lies("fibu");
    d.Briefkopf = SchalterAn(lies("briefkopf"));
    d.LvText = SchalterAn(lies("lvtext"));
    d.Editor = SchalterAn(lies("editor"));
    d.VaroIntern = d.Adm != "0";
    d.Onlinebestellung = SchalterAn(lies("Onlinebestellung"));
    d.Wiedervorlage = SchalterAn(lies("Wiedervorlage"));
    d.Skizzendruck = SchalterAn(lies("Skizzendruck"));
    d.Logo = Eintrag(lies("logo"), 3);
    d.Bestellung = Eintrag(lies("bestellung"), 1);
    return d;
}

namespace {

// Both pointers refer to string literals, so a Code can be returned by value and owns nothing.
struct Code {
    const char* schluessel;
    const char* vorgabe;
};

Code CodeVon(TZugangscode code) {
    switch (code) {
    case TZugangscode::Preise:
        return {"Preiscode", "MOLK"};
    case TZugangscode::Konditionen:
        return {"CodeKonditionen", "FIRBO"};
    case TZugangscode::Einkauf:
        return {"CodeEK", "ZOTWENK"};
    case TZugangscode::Einstellungen:
        return {"CodeEinstellungen", "UXA"};
    }
    // Only a value cast from outside the four enumerators gets here.
    return {"", ""};
}

} // namespace

std::string Zugangscode(const std::string& datei, TZugangscode code) {
    const Code c = CodeVon(code);
    const std::string wert = IniDateiLesen(datei, kSektionAdmin, c.schluessel);
    return wert.empty() ? c.vorgabe : wert;
}

} // namespace tarifo
