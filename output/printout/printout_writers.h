// The section writers the calculation printout is composed of, and the few queries of theirs
// the composer asks. Each writer registers itself here when its module starts; a writer
// that is not registered is left out of the printout, so the printout grows as its writers
// arrive. y is the job's vertical position in device units, advanced by every writer;
// `mitTitel` asks for the section's heading, `mitLeerzeilen` for blank lines before it.
#pragma once

#include <functional>
#include <string>

namespace ofenix {

struct TAusdruckSchreiber {
    using TBlock = std::function<void(int& y)>;
    using TNrBlock = std::function<void(int& y, int n)>;
    using TNrTitelBlock = std::function<void(int& y, int n, bool mitTitel)>;

    // Text blocks: title, letterhead, addresses, remarks, attachments.
    std::function<void(int& y, bool mitLeerzeilen)> Titel; // `P_DruckTitel`
    TBlock Briefkopf;                                      // `P_DruckBriefkopf`
    TNrBlock EmpfaengerAdresse;                            // `P_DruckEmpfaengerAdresse`(y, address)
    TBlock Adressbloecke;                                  // `P_DruckAdressbloecke`
    TBlock BemerkungSeite1;                                // `P_DruckBemerkungSeite1`
    TBlock BemerkungBlock;                                 // `P_DruckBemerkungBlock`
    std::function<void(int y)> BemerkungVerweis;           // `P_DruckBemerkungVerweis`
    TBlock Textvorlagen;                                   // `P_DruckTextvorlagen`
    TBlock DeckblattAnhang;                                // `P_DruckDeckblattAnhang`
    TNrBlock Anhang;                                       // `P_DruckAnhang`(y, 1..9)
    TNrBlock TbqAnhang;                                    // `P_DruckTbqAnhang`(y, 1)
    // Further address blocks are wanted; the remarks go on page 1; they go after the title
    // (`f_AdressblockeVorhanden`, `f_BemerkungAufSeite1`, `f_BemerkungSpaeter`). Default:
    // false, as nothing writes them.
    std::function<bool()> AdressbloeckeVorhanden;
    std::function<bool()> BemerkungAufSeite1;
    std::function<bool()> BemerkungSpaeter;

    // The calculation block.
    TBlock Konzept;                                      // `P_DruckKonzept`
    TBlock KonzeptKurz;                                  // `P_DruckKonzeptKurz`
    std::function<void(int& y, bool mitTitel)> Umgebung; // `P_DruckUmgebung`
    TNrTitelBlock Waermeerzeuger;                        // `P_DruckWaermeerzeuger`(appliance)
    TNrTitelBlock Waermetauscher;                        // `P_DruckWaermetauscher`(appliance)
    TNrTitelBlock Wak;                                   // `P_DruckWak`(appliance)
    TNrTitelBlock Aufstellraum;                          // `P_DruckAufstellraum`(room)
    // `P_DruckLuftkanal`(y, room, duct 1..3, heading text, supply-kind tens).
    std::function<void(int& y, int raum, int kanal, const std::string& titel, int zuluftArt)> Luftkanal;
    TNrTitelBlock Abschnitt;          // `P_DruckAbschnitt`(section index)
    TNrTitelBlock AbschnittGeometrie; // `P_DruckAbschnittGeometrie`(section index)
    TNrBlock SchornsteinVerlauf;      // `P_DruckSchornsteinVerlauf`(1 chimney, 2 extension)
    TBlock Muendung;                  // `P_DruckMuendung`
    TNrBlock Knoten;                  // `P_DruckKnoten`(junction)
    std::function<void(int& y, bool mitTitel)> MuendungLage; // `P_DruckMuendungLage`
    TBlock ASD;                                              // `P_DruckASD`
    TBlock NLV;                                              // `P_DruckNLV`
    TBlock Duese;                                            // `P_DruckDuese`
    TBlock SKV;                                              // `P_DruckSKV`
    TBlock SKVDiagramm;                                      // `P_DruckSKVDiagramm`
    TNrBlock AnlagenGrafik;                                  // `P_AnlagenGrafikDrucken`(y, left offset)
    TBlock Stroemungsrauschen;                               // `P_DruckStroemungsrauschen`
    TBlock Wandtemperaturen;                                 // `P_DruckWandtemperaturen`
    std::function<void(int& y, bool art)> Druckbedingungen;  // `P_DruckDruckbedingungen`
    TBlock Hosenstueck;                                      // `P_DruckHosenstueck`
    // `P_DruckErgebnisTabelle`(y, result kind, table kind 0 main or 1 detail, with heading).
    std::function<void(int& y, int art, int tabelle, bool mitTitel)> ErgebnisTabelle;
    TBlock Bemerkungen; // `P_DruckBemerkungen`
    // The breeches-piece section applies (`f_HosenstueckVorhanden`). Default: false.
    std::function<bool()> HosenstueckVorhanden;

    // The combustion-air proof block; proofs are 1 (`SZ1`) and 2 (`SZ2`), r a room of the
    // installation room's network.
    std::function<void(int& y, bool mitLeerzeilen)> VbrTitel;                  // `P_DruckVbrTitel`
    std::function<void(int& y, int raum, bool mitLeerzeilen)> VbrRaumTitel;    // `P_DruckVbrRaumTitel`
    std::function<void(int& y, int raum, int nachweis)> SZEntfaellt;           // `P_DruckSZEntfaellt`
    std::function<void(int& y, int raum, int nachweis, int r)> SZRaumErgebnis; // `P_DruckSZRaumErgebnis`
    TNrTitelBlock LvbRaum;                                                     // `P_DruckLvbRaum`
    TNrTitelBlock LvbFeuerstaetten;                                            // `P_DruckLvbFeuerstaetten`
    TNrTitelBlock LvbVerbundFeuerstaetten; // `P_DruckLvbVerbundFeuerstaetten`
    TNrBlock Luftversorgung;               // `P_DruckLuftversorgung`
    std::function<void(int& y, int raum, int nachweis, bool mitTitel, int r)> SZVerbund; // `P_DruckSZVerbund`
    TNrBlock LvbBemerkungen; // `P_DruckLvbBemerkungen`
    // The combustion-air check of every installation room before a printout
    // (`f_VerbrennungsluftAlleBerechnen`); false when it failed. Default: true, nothing to
    // check.
    std::function<bool()> VerbrennungsluftAlleBerechnen;

    // The soot-fire block.
    std::function<void(int& y, bool mitLeerzeilen)> RubTitel; // `P_DruckRubTitel`
    TBlock RubErgebnis;                                       // `P_DruckRubErgebnis`
    TBlock RubDiagramm;                                       // `P_DruckRubDiagramm`
    TBlock RubKennwerte;                                      // `P_DruckRubKennwerte`

    // The outlet-above-the-roof block.
    std::function<void(int& y, bool mitLeerzeilen)> ObtTitel; // `P_DruckObtTitel`
    TBlock ObtSkizzeBlock;                                    // `P_DruckObtSkizzeBlock`
    TBlock ObtAufbau;                                         // `P_DruckObtAufbau`
    TBlock ObtBemerkungen;                                    // `P_DruckObtBemerkungen`
    TBlock ObtKennwerte;                                      // `P_DruckObtKennwerte`

    // The printer test page to a target (`P_DruckerTestseite`). Default: nothing.
    std::function<void(int ziel)> DruckerTestseite;
    // Shows a page when the printout cannot be made (118 results, 131 combustion air).
    // Default: the page display, when the program runs with its windows.
    std::function<void(int seite)> SeiteZeigen;
};

// The registered writers; writers and pages put themselves in here.
TAusdruckSchreiber& AusdruckSchreiber();
// Back to the defaults: no writers.
void P_AusdruckSchreiberStandard();
// Every writer of the printout, the schematic drawing and the printer test page in its slot,
// as the program starts.
void P_AusdruckSchreiberInstallieren();

} // namespace ofenix
