/*
 * Checks the inputs of one combustion-air record and reports findings as errors or warnings, each
 * tied to the field and page where it can be corrected. Room data are prepared first, then come
 * the checks on output and heat generators, the rooms, the rules per category, and last the ducts
 * where a duct is chosen. The check helpers receive the condition that must hold; a plain false
 * reports unconditionally. Counters and message list are shared state, reset here at the start of
 * a run.
 */
#include "calc/room_air_check.h"

#include "calc/calc_state.h"
#include "calc/check_messages.h"
#include "common/numbers.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/combustion_air.h"
#include "components/input_page_rules.h"
#include "components/room_air_grouping.h"
#include "model/calc_data.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "model/room_air_texts.h"
#include "model/value_texts.h"

#include <array>
#include <cmath>

namespace ofenix {

namespace {

constexpr int Fehler = PruefFehlerCode;
constexpr int Warnung = PruefWarnungCode;

std::string LeistungsText(double kw) {
    return f_AnzeigeWertMitEinheit(11, 1, kw);
}

// Length, height and the first four fittings of the sections of one duct line.
void KanalPruefen(int Nr, TLvbE& lvb, int leitung, const std::string& caption, std::uint8_t seite,
                  std::uint8_t widSeite, bool hoeheNichtNegativ) {
    const std::string widCaption = f_Verkette({caption, " ", Tst[2249]});
    const int anzahl = lvb.LKSubAbs[leitung].Nr;
    // Sections count from 1, and at most three are checked even if the stored number is larger.
    for (int k = 1; k <= anzahl && k <= 3; ++k) {
        TLKanE& kanal = lvb.LKanE[leitung][k];
        if (hoeheNichtNegativ)
            P_PruefRealFeld(Fehler, f_GroesserGleich(kanal.H.Wert, 0), caption, Tst[2267], 50812, "", "",
                            seite, &kanal.H, Nr, k, -1);
        P_PruefRealFeld(Fehler, f_Groesser(kanal.L.Wert, 0), caption, Tst[865], 50810, "", "", seite,
                        &kanal.L, Nr, k, -1);
        // A section cannot rise or fall by more than its length: with L = 2 a height of -2.5 is
        // reported, while -2 passes.
        P_PruefRealFeld(Fehler, f_KleinerGleich(f_Betrag(kanal.H.Wert), kanal.L.Wert), caption, Tst[2267],
                        50814, "", "", seite, &kanal.H, Nr, k, -1);
        for (int w = 1; w <= 4; ++w) {
            TWidE& wid = kanal.Wid[w];
            // A fitting with count 0 is not in use, so its Zeta may stay empty.
            if (wid.Anz.Nr <= 0) continue;
            P_PruefRealFeld(Fehler, f_Groesser(wid.Zeta.Wert, 0), widCaption, Tst[2292], 50900, "", "",
                            widSeite, &wid.Zeta, Nr, k, -1);
        }
    }
}

} // namespace

int f_VerbrennungsluftPruefen(int Nr) {
    // Reset before the early returns, so a skipped record leaves no counts from an earlier run
    // behind.
    PruefFehlerZahl = 0;
    PruefWarnungZahl = 0;
    if (!EDaten->LvbE.InRange(Nr)) return 0;
    TLvbE& lvb = EDaten->LvbE[Nr];
    const std::array<std::int32_t, 1> kategorieListe = {11010};
    const std::string kategorieText = ModelServices().AuswahlText(lvb.LvbKategorie, kategorieListe);

    // A nonzero status skips the check and reports 0 errors. The message list is cleared only
    // after this point and so stays as it was.
    if (LvbErgebnisStatus[Nr] != 0) return 0;
    PruefMeldungen.Clear();
    // Runs before the outputs in LvbB are read, since the limits below are compared with them.
    P_LvbRaumDaten(Nr);
    const TLvbB& b = BDaten->LvbB[Nr];
    TRaumE& raum1 = lvb.RaumE[1];

    if (f_LvbMaxVerbundTiefe(Nr) > 4)
        P_PruefAuswahlFeld(Fehler, false, Tst[1250], Tst[1250], 60000, "", "", 120, &raum1.RBezE, Nr, -1, 1);
    // The limit of 50 works in both directions. Outside category 2 a higher LeistungFest is an
    // error; inside category 2 a value up to 50 gives a warning further down. Exactly 50 passes
    // here and warns there.
    if (!f_LvbKategorie2(Nr))
        P_PruefAuswahlFeld(Fehler, f_KleinerGleich(b.LeistungFest, 50), Tst[252], Tst[252], 60140,
                           LeistungsText(50), "", 120, &lvb.LvbKategorie, Nr, -1, 1);
    // With heat generators present, an output or a FeuerraumFlaeche above 0 must be given, else it
    // is an error. With none present a warning is enough.
    if (b.AnzWerz != 0)
        P_PruefAuswahlFeld(Fehler, f_Groesser(b.Leistung12345679, 0) || f_Groesser(b.FeuerraumFlaeche, 0),
                           kategorieText, Tst[2240], 60012, "", "", 122, &raum1.RZusFeuE[1].Kategorie, Nr, -1,
                           1);
    else
        P_PruefAuswahlFeld(Warnung, false, kategorieText, Tst[2240], 60010, "", "", 122,
                           &raum1.RZusFeuE[1].Kategorie, Nr, -1, 1);

    const int raeume = f_AnzahlLvbRaeume(Nr);
    for (int j = 1; j <= raeume; ++j) {
        TRaumE& raum = lvb.RaumE[j];
        // A negative designation number marks an unused room entry, which is skipped.
        if (raum.RBezE.Nr < 0) continue;
        const std::string& name = raum.RBezE.Text;
        if (j == 1) {
            // The first room must have a volume: more than 8 in category 2, where 8 itself fails,
            // otherwise more than 0. Missing values there are errors.
            if (f_LvbKategorie2(Nr))
                P_PruefRealFeld(Fehler, f_Groesser(raum.RVolE.Wert, 8), kategorieText, name, 60160, "", "",
                                120, &raum.RVolE, Nr, -1, 1);
            else
                P_PruefRealFeld(Fehler, f_Groesser(raum.RVolE.Wert, 0), kategorieText, name, 60100, "", "",
                                120, &raum.RVolE, Nr, -1, 1);
        } else {
            // Further rooms give warnings only, so they do not raise the returned number. The -1
            // of an unselected RVerbArtE is reported too.
            P_PruefRealFeld(Warnung, f_Groesser(raum.RVolE.Wert, 0), kategorieText, name, 60100, "", "", 120,
                            &raum.RVolE, Nr, -1, j);
            P_PruefAuswahlFeld(Warnung, raum.RVerbArtE.Nr >= 0, kategorieText, name, 60104, "", "", 120,
                               &raum.RVerbArtE, Nr, -1, j);
        }
    }

    if (f_LvbKategorie2(Nr) && f_KleinerGleich(b.LeistungFest, 50))
        P_PruefAuswahlFeld(Warnung, false, kategorieText, Tst[927], 60150, LeistungsText(50), "", 120,
                           &lvb.LvbKategorie, Nr, -1, 1);
    // Exactly 100 still passes, here and in the category 1 rule below.
    if (f_LvbKategorie3(Nr) && f_Groesser(b.Leistung1234679, 100))
        P_PruefAuswahlFeld(Fehler, false, kategorieText, kategorieText, 60110, LeistungsText(100), "", 120,
                           &lvb.LvbKategorie, Nr, -1, 1);
    // Above 100, category 1 is accepted if f_WerzRaumKennungJa holds for room 1 or an RZulArtE is
    // selected; the error needs both to be missing.
    if (f_LvbKategorie1(Nr) && f_Groesser(b.Leistung1234679, 100) && !f_WerzRaumKennungJa(Nr, 1) &&
        raum1.RZulArtE.Nr == -1)
        P_PruefWertFeld(Fehler, false, kategorieText, f_RaumArtText(Nr, 1), 60130, LeistungsText(100), "",
                        120, &raum1.xRFenVorhE, Nr, -1, 1);
    if (f_LvbKategorie2(Nr) && raum1.RZulArtE.Nr == -1)
        P_PruefAuswahlFeld(Fehler, false, kategorieText, Tst[927], 60132, "", "", 123, &raum1.RZulArtE, Nr,
                           -1, 1);
    if (f_LvbKategorie2(Nr) && raum1.RAblArtE.Nr == -1)
        P_PruefAuswahlFeld(Fehler, false, kategorieText, Tst[927], 60134, "", "", 126, &raum1.RAblArtE, Nr,
                           -1, 1);

    if (raum1.RZulArtE.Nr >= 0 && raum1.RZulArtE.Nr % 10 == 3)
        KanalPruefen(Nr, lvb, 1, Tst[2356], 123, 49, false);
    if (raum1.RAblArtE.Nr >= 0 && raum1.RAblArtE.Nr % 10 == 3)
        KanalPruefen(Nr, lvb, 2, Tst[73], 126, 52, true);

    return PruefFehlerZahl;
}

} // namespace ofenix
