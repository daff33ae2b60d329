/*
 * Supplies the window's wording in German for language 1 and in English for any other number. The
 * literals are converted to code page 1252 as they are fetched, while names and addresses from the
 * caller are inserted unchanged. PruefMeldung and LadeMeldung map a result code to a TMeldung: its
 * field text goes into the window, and a title, where one is set, makes the form open a message
 * window with the longer text as well.
 */
#include "updater/texts.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/sysutils.h"

namespace fetchora {

namespace {

// The texts are kept in UTF-8 here for readability.
std::string T(const char* utf8) {
    return rtl::FromUtf8(utf8, 1252);
}

// Converts just the chosen text. Both are UTF-8 literals, so a string already in code page 1252
// must not be passed through here.
std::string Wahl(int sprache, const char* deutsch, const char* englisch) {
    return T(sprache == 1 ? deutsch : englisch);
}

std::string NichtAusgefuehrt(int sprache) {
    return Wahl(sprache, "Quillon konnte nicht ausgeführt werden.", "Quillon could not be executed.");
}

std::string AdminText(int sprache) {
    return Wahl(sprache,
                "Um Quillon ausführen zu können,\r\nmüssen Sie über Administratorrechte verfügen.\r\n\r\n"
                "Bitte melden Sie sich als Administrator an\r\nund führen Sie Quillon erneut aus.",
                "You must have administrator rights,\r\nto execute Quillon.\r\n\r\n"
                "Please do login as administrator\r\nand try to start Quillon again.");
}

} // namespace

TFensterTexte FensterTexte(int sprache) {
    TFensterTexte t;
    t.Titel = Wahl(sprache, "Aktualisierung von mivo-ofenix über das Internet",
                   "Updating of mivo-ofenix via Internet");
    // The order is that of the five step labels, which take these texts by index; SchrittZeigen(1)
    // marks the first of them.
    t.Schritte = {Wahl(sprache, "Verbinden", "Login"), Wahl(sprache, "Prüfen", "Check"),
                  Wahl(sprache, "Download", "Download"), Wahl(sprache, "Installieren", "Install"),
                  Wahl(sprache, "Fertig", "Finish")};
    t.Start = "Start";
    t.Weiter = Wahl(sprache, "Weiter", "Continue");
    t.Abbruch = Wahl(sprache, "Abbrechen", "Abort");
    t.Ende = Wahl(sprache, "Schließen", "Close");
    return t;
}

// Picks the largest unit that gives at least 1, up to MByte: 1023 stays "1023 Byte", 1536 becomes
// 1.5 kByte, and 1024 MByte is not turned into a larger unit.
std::string GroesseText(double bytes) {
    double wert = bytes;
    const char* einheit = "Byte";
    // The unit is chosen before rounding, so 1048575 bytes are shown as 1024 kByte and not as 1
    // MByte.
    if (bytes / 1024 >= 1) {
        wert = bytes / 1024;
        einheit = "kByte";
        if (bytes / 1024 / 1024 >= 1) {
            wert = bytes / 1024 / 1024;
            einheit = "MByte";
        }
    }
    // One decimal at most, a tie to the even tenth.
    return rtl::FloatToStr(static_cast<double>(rtl::Round(wert * 10)) * 0.1) + " " + einheit;
}

// Joins count, total size and the request to continue. Three files of 1536 bytes together give "3
// files need to be updated." and then 1.5 kByte as the total; a count of 1 has its own sentence.
std::string FaelligText(int anzahl, double gesamt, int sprache) {
    std::string text;
    if (anzahl == 1)
        text = Wahl(sprache, "Eine Datei wird aktualisiert.\r\n", "One file needs to be updated.\r\n");
    else
        text = std::to_string(anzahl) +
               Wahl(sprache, " Dateien werden aktualisiert.\r\n", " files need to be updated.\r\n");
    text += GroesseText(gesamt) + Wahl(sprache, " insgesamt.\r\n", " totally.\r\n");
    text += Wahl(sprache, "Klicken Sie auf Weiter\r\num fortzufahren.", "Click on Continue to proceed.");
    return text;
}

std::string NeustartVerweigertText(const std::string& datei, int sprache) {
    // The name is already in code page 1252.
    return "\"" + datei + "\"" +
           Wahl(sprache, " wird nicht gestartet: nur Programme von Ofenix aus ihrem Programmordner werden neu gestartet.",
                " is not started: only Ofenix programs in their program folder are started again.");
}

std::string InstalliertText(int sprache) {
    return Wahl(sprache, "Installiert", "Installed");
}

// The code is a copy, so it can be changed below without effect on the caller. Which fields of d
// are read depends on the code: Host for 10 and 11, Zeile for 13 and 14, Adresse for 15, Ordner
// for 21 and 22, Anzahl and Gesamt for 0.
TMeldung PruefMeldung(int code, int sprache, const TMeldungsDetails& d) {
    TMeldung m;
    // The general failure text is set first. Codes 0 and 12 replace it; the others keep it in the
    // field and explain themselves in the message window.
    m.Feld = NichtAusgefuehrt(sprache);
    // No program folder registered: mivo-ofenix is not installed here, and no administrator
    // could make a folder that has no name.
    if (code == 21 && d.Ordner.empty()) code = 1;
    switch (code) {
    case 0:
        // No title is set, so no message window comes between the check and the Continue button.
        m.Feld = FaelligText(d.Anzahl, d.Gesamt, sprache);
        break;
    case 1:
        m.Titel = "mivo-ofenix";
        m.Text = Wahl(sprache,
                      "Programm mivo-ofenix nicht gefunden.\r\n\r\nQuillon kann nur ausgeführt werden,\r\n"
                      "wenn mivo-ofenix auf dem Computer installiert ist.",
                      "Program mivo-ofenix not found.\r\n\r\nQuillon can only be executed,\r\n"
                      "if mivo-ofenix is installed on your computer.");
        break;
    case 2:
        m.Titel = "Administrator";
        m.Text = AdminText(sprache);
        break;
    case 10:
        m.Titel = Wahl(sprache, "Verbindung", "Login");
        // T goes around the literals alone. The host name is joined in as it is, and the English
        // literals are plain ASCII that needs no conversion.
        m.Text = sprache == 1 ? T("Die Verbindung zu ") + d.Host +
                                    T("\r\nkann nicht hergestellt werden.\r\n\r\nDaher ist es nicht möglich, "
                                      "Quillon auszuführen.")
                              : "Login to " + d.Host + " failed.\r\nSo Quillon cannot access update files.";
        break;
    case 11:
        m.Titel = Wahl(sprache, "Verbindung", "Login");
        m.Text = sprache == 1
                     ? T("Der Server ") + d.Host +
                           T(" ist beschäftigt\r\nund kann Ihre Anfrage derzeit nicht bearbeiten.\r\n\r\n"
                             "Bitte versuchen Sie es später noch einmal.")
                     : "Server " + d.Host +
                           " is busy at the moment\r\nand cannot reply to your request.\r\n\r\n"
                           "Please try to run Quillon later again.";
        break;
    case 12:
        // Nothing to update is no failure: the field says so and, without a title, no message
        // window opens.
        m.Feld = Wahl(sprache,
                      "mivo-ofenix ist auf dem neuesten Stand.\r\nDie Aktualisierung ist nicht erforderlich.",
                      "mivo-ofenix ist up to date.\r\nUpdating is not necessary.");
        break;
    case 13:
    case 14:
        m.Titel = Wahl(sprache, "Dateiliste", "File List");
        m.Text =
            (code == 13
                 ? Wahl(sprache, "Die Dateiliste des Servers ist fehlerhaft:\r\n",
                        "The file list of the server is faulty:\r\n")
                 : Wahl(sprache, "Die Liste der installierten Dateien (QLNFileList0.txt) ist fehlerhaft:\r\n",
                        "The list of installed files (QLNFileList0.txt) is faulty:\r\n")) +
            (d.Zeile <= 0   ? Wahl(sprache, "Die Datei kann nicht gelesen werden.\r\n\r\n",
                                   "the file cannot be read.\r\n\r\n")
             : sprache == 1 ? "Zeile " + std::to_string(d.Zeile) + " kann nicht gelesen werden.\r\n\r\n"
                            : "line " + std::to_string(d.Zeile) + " cannot be read.\r\n\r\n") +
            Wahl(sprache, "Daher ist es nicht möglich, Quillon auszuführen.",
                 "So Quillon cannot be executed.");
        break;
    case 15:
        m.Titel = Wahl(sprache, "Verbindung", "Login");
        // Shows the address as it is set, so the user can compare it with the setting named in the
        // text.
        m.Text = sprache == 1 ? T("Die Adresse des Update-Servers\r\n") + d.Adresse +
                                    T("\r\nist keine sichere https-Adresse.\r\n\r\nQuillon lädt Dateien nur "
                                      "über https.\r\nBitte prüfen Sie die Einstellung QuillonServer.")
                              : "The address of the update server\r\n" + d.Adresse +
                                    "\r\nis no secure https address.\r\n\r\nQuillon loads files via https "
                                    "only.\r\nPlease check the setting QuillonServer.";
        break;
    case 21:
    case 22:
        m.Titel = "Administrator";
        // Code 21 comes here with a folder name only, since an empty one was turned into code 1
        // above. The advice on administrator rights is the same as for code 2.
        m.Text =
            Wahl(sprache, "Verzeichnis kann nicht angelegt werden:\r\n", "Cannot create directory:\r\n") +
            d.Ordner + "\r\n" + AdminText(sprache);
        break;
    // An unknown code keeps the general failure text and has no title.
    default:
        break;
    }
    return m;
}

// Result 0 is the one without a message window. The other results keep a short text in the field
// and give the details in the window.
TMeldung LadeMeldung(int ergebnis, int sprache, const TMeldungsDetails& d) {
    TMeldung m;
    switch (ergebnis) {
    case 0:
        m.Feld = Wahl(sprache, "Quillon-Update beendet. Aktualisierung von mivo-ofenix abgeschlossen.",
                      "Quillon-Update finished. Update of mivo-ofenix is completed.");
        break;
    case 1:
        m.Feld = NichtAusgefuehrt(sprache);
        m.Titel = "mivo-ofenix";
        // The text asks for a click on Continue, so the caller has to offer that button again with
        // this result.
        m.Text = Wahl(sprache,
                      "Quillon kann nicht ausgeführt werden,\r\nso lange mivo-ofenix aktiv ist.\r\n\r\n"
                      "Bitte beenden Sie mivo-ofenix zuerst\r\nund klicken dann auf Weiter.",
                      "Quillon cannot be executed,\r\nwhile mivo-ofenix is still active.\r\n\r\n"
                      "Please terminate mivo-ofenix first,\r\nand then click on Continue to proceed.");
        break;
    // Takes every result other than 0 and 1 as a failed download and names the file from
    // d.FehlerName.
    default:
        m.Feld = Wahl(sprache, "Fehler beim Download.\r\nQuillon konnte nicht ausgeführt werden.",
                      "Download Error.\r\nQuillon could not be executed.");
        m.Titel = "mivo-ofenix";
        // The first German literal has no umlaut and can be joined without T; the file name is not
        // converted either.
        m.Text = sprache == 1
                     ? "Beim Download der Datei " + d.FehlerName + "\r\n" +
                           T("ist ein Fehler aufgetreten.\r\n\r\nQuillon konnte nicht vollständig "
                             "ausgeführt werden.\r\nBitte wiederholen Sie Quillon-Update gegebenenfalls "
                             "später.")
                     : "An error occurred while downloading\r\nfile " + d.FehlerName +
                           "\r\n\r\nQuillon could not be completed.\r\nPlease try again later.";
        break;
    }
    return m;
}

} // namespace fetchora
