/*
 * Turns the answers for a chimney and its parts rows into chosen rows with quantities. Each of the
 * three calculations builds a factor table from the answers, then lets TeileDurchgang weigh the
 * rows with it and add up the installed length P. Only when P falls short of L do pipes fill the
 * gap. Brackets, seals and the connection piece come after that, because they are appended to the
 * rows found so far and brackets need the final P. Nothing is kept between calls, and figures that
 * cannot be used end in exceptions.
 */
#include "pricetool/config/chimney_builder.h"

#include "platform/rtl/errors.h"
#include "platform/rtl/locale.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tarifo {

namespace {

// LaengePruefen and LaengeInMm both cut the text at this length, so what is checked is exactly
// what is read.
constexpr std::size_t kLaengeZeichen = 20;

// The millimetres with the user's figures: the shortest decimal that reads back as the
// same single-precision value ("12345,6", not its binary expansion "12345,599609375").
std::string MillimeterText(float mm) {
    if (!std::isfinite(mm)) return rtl::FloatToStr(mm);
    // Room for any finite float in fixed notation, whose largest values take 39 digits, so the
    // result's error code is not needed.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, mm, std::chars_format::fixed);
    std::string text(buf, r.ptr);
    for (char& c : text)
        if (c == '.') c = rtl::FormatSettings().DecimalSeparator;
    return text;
}

bool IstOelGasOderFest(TBrennstoff b) {
    return b == TBrennstoff::OelGas || b == TBrennstoff::Fest;
}

bool IstBrennwert(TBrennstoff b) {
    return b == TBrennstoff::Brennwert || b == TBrennstoff::BHKW;
}

// Quantities and lengths of the parts rows that leave the range of whole numbers make the
// rows unusable, like a figure that is no number.
int Summe(int a, int b) {
    int r = 0;
    // The builtin reports the overflow instead of running into undefined signed arithmetic.
    // EConvertError is also what an unreadable figure raises, so callers can treat both alike.
    if (__builtin_add_overflow(a, b, &r)) throw rtl::EConvertError("quantity out of range");
    return r;
}

int Differenz(int a, int b) {
    int r = 0;
    if (__builtin_sub_overflow(a, b, &r)) throw rtl::EConvertError("quantity out of range");
    return r;
}

int Produkt(int a, int b) {
    int r = 0;
    if (__builtin_mul_overflow(a, b, &r)) throw rtl::EConvertError("quantity out of range");
    return r;
}

// The quantity becomes text, followed by fields 2, 3 and 4. Pipe rows are put together separately,
// since RohrLType keeps no field 3.
TTeilWahlSatz Zeile(int anzahl, const TGpackSatz& satz) {
    return {rtl::IntToStr(anzahl), satz.Feld[2], satz.Feld[3], satz.Feld[4]};
}

} // namespace

// ---- the length field ---------------------------------------------------------------------

TLaengenPruefung LaengePruefen(const std::string& text) {
    const std::string t = text.substr(0, kLaengeZeichen);
    int trenner = 0;
    for (const char c : t) {
        if (c == ',' || c == '.')
            ++trenner;
        else if (c < '0' || c > '9')
            return TLaengenPruefung::Zeichen;
    }
    // An empty text also ends up as Gueltig here and is left to StrToFloat in LaengeInMm.
    return trenner > 1 ? TLaengenPruefung::Trenner : TLaengenPruefung::Gueltig;
}

int LaengeInMm(const std::string& text) {
    const double meter = rtl::StrToFloat(text.substr(0, kLaengeZeichen));
    // The double product may be off in its last digits; rounding to float removes that before the
    // test for whole millimetres. With a decimal comma, "8,25" gives 8250, while "1,2345" gives
    // 1234.5 and is refused.
    const float mm = static_cast<float>(meter * 1000);
    // Only whole millimetres are a length; anything else is refused as no whole number.
    if (!std::isfinite(mm) || mm != std::floor(mm) || mm > static_cast<float>(std::numeric_limits<int>::max()))
        throw rtl::EConvertError(rtl::ErrorText(rtl::RtlError::NotAnInteger, MillimeterText(mm)));
    return static_cast<int>(mm);
}

// The division drops the remainder, so a started metre is added back: 8000 mm stay 8, 8001 mm
// become 9.
int GanzeMeter(int mm) {
    int m = mm / 1000;
    if (1000 * m < mm) ++m;
    return m;
}

// ---- quantities ------------------------------------------------------------------------

int FeldZahl(const std::string& text) {
    return rtl::StrToInt(text);
}

// The factors are multiplied with the row's own numbers and summed. With f[7] = 1 and f[18] = 2, a
// row holding "1" in both fields gets 3, and "500" in its field 5 adds 1500 to P. P is added to
// and not reset, so the caller has to start it at 0.
std::vector<TTeilWahlSatz> TeileDurchgang(const std::vector<TGpackSatz>& teile, const TFaktoren& f, int& P) {
    std::vector<TTeilWahlSatz> zeilen;
    for (const TGpackSatz& satz : teile) {
        int q = 0;
        // A non-empty field is read even where its factor is 0, so a text there that is no whole
        // number stops the whole calculation.
        for (long k = 7; k <= 33; ++k)
            if (!satz.Feld[k].empty()) q = Summe(q, Produkt(f[k], FeldZahl(satz.Feld[k])));
        if (q > 0) zeilen.push_back(Zeile(q, satz));
        if (!satz.Feld[5].empty()) P = Summe(P, Produkt(FeldZahl(satz.Feld[5]), q));
    }
    return zeilen;
}

TRohrliste RohrlisteBauen(const std::vector<TGpackSatz>& teile, int& n) {
    TRohrliste liste;
    n = 0;
    for (const TGpackSatz& satz : teile) {
        if (satz.Feld[6].empty()) continue;
        // Read before the limit below applies, so an unreadable length raises even in a row after
        // the tenth.
        const int laenge = FeldZahl(satz.Feld[6]);
        // Ten entries take part; the eleventh place is the sort's exchange place.
        if (n == 10) continue;
        ++n;
        liste[n] = {satz.Feld[2], satz.Feld[4], laenge, 0};
    }
    // Nine passes of neighbour exchanges are enough for ten entries. The strict comparison keeps
    // equal lengths in file order, and unused places, with length 0, stay behind every pipe of
    // positive length.
    for (int pass = 1; pass <= 9; ++pass)
        for (long j = 1; j <= 9; ++j)
            if (liste[j].Laenge < liste[j + 1].Laenge) {
                liste[11] = liste[j];
                liste[j] = liste[j + 1];
                liste[j + 1] = liste[11];
            }
    liste[11] = {};
    return liste;
}

// Takes the longest pipe as often as it fits, then tries one more of each length in descending
// order, and finally weighs an overshoot against the gap left. With L = 4900, P = 0 and lengths
// 1000, 500 and 250 it first reaches 4750 with 4, 1 and 1. A fifth 1000 overshoots by 100 where
// 150 are missing, so the result is five of 1000 and P = 5000.
std::vector<TTeilWahlSatz> Rohrfuellung(const std::vector<TGpackSatz>& teile, int L, int& P) {
    int n = 0;
    TRohrliste r = RohrlisteBauen(teile, n);
    // The list is sorted, so a first length of at least 1 proves that a usable pipe exists and
    // keeps the division below from dividing by 0.
    if (n == 0 || r[1].Laenge < 1) throw EKeineRohre("no pipe element");
    r[1].Anzahl = Differenz(L, P) / r[1].Laenge;
    P = Summe(P, Produkt(r[1].Anzahl, r[1].Laenge));
    int c = 0, T = 0;
    for (long j = 1; j <= n; ++j) {
        const int laenge = r[j].Laenge;
        if (laenge < 1) continue;
        if (Summe(P, laenge) <= L) {
            ++r[j].Anzahl;
            P += laenge;
        } else {
            // A later length that does not fit replaces an earlier one, so after the loop every
            // usable length behind c has fitted and added one element. T is the length reached
            // from the P of this moment.
            c = static_cast<int>(j);
            T = Summe(P, laenge);
        }
    }
    // One more element of the candidate when it overshoots by no more than is missing;
    // the shorter ones after it are then not needed.
    if (c > 0 && Differenz(T, L) <= Differenz(L, P)) {
        ++r[c].Anzahl;
        // Taking back the later elements returns P to the value T was computed from, so P equals T
        // once the candidate's length is added.
        for (long j = c + 1; j <= n; ++j) {
            P = Differenz(P, Produkt(r[j].Anzahl, r[j].Laenge));
            r[j].Anzahl = 0;
        }
        P = Summe(P, r[c].Laenge);
    }
    std::vector<TTeilWahlSatz> zeilen;
    for (long j = 1; j <= n; ++j)
        if (r[j].Anzahl >= 1) zeilen.push_back({rtl::IntToStr(r[j].Anzahl), r[j].ArtId, "", r[j].Text});
    return zeilen;
}

// ---- double wall ---------------------------------------------------------------------------

int Stuetzhoehe(int dn) {
    switch (dn) {
    case 80:
    case 100:
    case 120:
    case 130:
    case 140:
    case 150:
    case 160:
        return 29580;
    case 180:
    case 200:
        return 24480;
    case 225:
    case 250:
        return 19380;
    case 300:
        return 14280;
    case 350:
        return 13260;
    case 400:
        return 11220;
    case 500:
        return 10200;
    case 600:
        return 9180;
    // DoppelwandBerechnen turns this 0 into EKeineStuetzhoehe before it divides by the height.
    default:
        return 0;
    }
}

// d is already the number for all w sections together and is not multiplied again. Only the rest R
// beyond the sections adds brackets: none up to 3000 mm, one from 3001, two from 7001, and another
// for each further 4000 mm.
int Wandhalter(int P, int w, int H, int d) {
    // Without a support section there are two brackets up to P = 7000, because the quotient is
    // still 0 there; 7001 mm give the third.
    if (w == 0) return 2 + Differenz(P, 3001) / 4000;
    const int R = Differenz(P, Produkt(w, H));
    if (R <= 3000) return d;
    if (R <= 4000) return d + 1;
    return d + 1 + (R - 3001) / 4000;
}

// The comparisons put 1 or 0 into the table and so switch a field on or off. Field 17 stays 0
// here, because the number of support sections depends on the height DoppelwandBerechnen looks up.
TFaktoren DoppelwandFaktoren(const TDoppelwandWahl& w, bool tqdw) {
    TFaktoren f{};
    const bool og = w.Brennstoff == TBrennstoff::OelGas;
    const bool fest = w.Brennstoff == TBrennstoff::Fest;
    const bool bw = IstBrennwert(w.Brennstoff);
    f[7] = og;
    f[8] = fest;
    f[9] = bw;
    f[10] = w.Fuss == 0;
    f[11] = w.Fuss == 1;
    f[12] = w.Schraeg == 1;
    f[13] = w.Schraeg == 2;
    if (tqdw) {
        // Fields 15 and 16 keep the factor 0 in this line, since there they are the marks
        // Dichtungsliste reads and must not add to the quantities.
        f[14] = w.Reinigung;
    } else {
        f[14] = w.Reinigung && og;
        f[15] = w.Reinigung && fest;
        f[16] = w.Reinigung && bw;
    }
    // Wall console and slope each count once at the chosen distance, so the factor runs from 0 to
    // 2. The range check keeps the index within 18 to 21.
    if (w.Wandabstand >= 0 && w.Wandabstand <= 3) f[18 + w.Wandabstand] = (w.Fuss == 1) + (w.Schraeg > 0);
    if (w.Dach >= 1 && w.Dach <= 7) f[25 + w.Dach] = 1;
    return f;
}

std::vector<TTeilWahlSatz> DoppelwandBerechnen(const std::vector<TGpackSatz>& teile, int dn,
                                               const TDoppelwandWahl& wahl, bool tqdw) {
    const int H = Stuetzhoehe(dn);
    if (H == 0) throw EKeineStuetzhoehe("no support height for DN " + rtl::IntToStr(dn));
    // A distance out of range falls back to 0, so the field numbers 18 + k and 22 + k below stay
    // valid.
    const int k = wahl.Wandabstand >= 0 && wahl.Wandabstand <= 3 ? wahl.Wandabstand : 0;
    TFaktoren f = DoppelwandFaktoren(wahl, tqdw);
    int w = 0, d = 0;
    if (wahl.L >= H) {
        // Only whole sections count: DN 200 has H = 24480, so L = 50000 gives w = 2 and d = 6 * 2
        // = 12. The sections are added to a distance factor that may already count a console or
        // slope, and this has to happen before the parts pass reads f.
        w = wahl.L / H;
        d = (H / 4000) * w;
        f[17] = w;
        f[18 + k] += w;
    }
    int P = 0;
    std::vector<TTeilWahlSatz> zeilen = TeileDurchgang(teile, f, P);
    if (Differenz(wahl.L, P) > 0) {
        const std::vector<TTeilWahlSatz> rohre = Rohrfuellung(teile, wahl.L, P);
        zeilen.insert(zeilen.end(), rohre.begin(), rohre.end());
    }
    // Uses P as it stands after the pipe fill, which can lie somewhat above or below L.
    const int B = Wandhalter(P, w, H, d);
    for (const TGpackSatz& satz : teile)
        if (satz.Feld[22 + k] == "1" && B >= 1) zeilen.push_back(Zeile(B, satz));
    // Comes last, because the seals are counted over all rows chosen so far, pipes included.
    if (tqdw && IstBrennwert(wahl.Brennstoff)) Dichtungsliste(teile, 15, 16, zeilen);
    return zeilen;
}

// ---- single wall ---------------------------------------------------------------------------

TFaktoren EinwandFaktoren(const TEinwandWahl& w, int code) {
    TFaktoren f{};
    const bool ogf = IstOelGasOderFest(w.Brennstoff);
    const bool bw = IstBrennwert(w.Brennstoff);
    const bool bhkw = w.Brennstoff == TBrennstoff::BHKW;
    f[7] = w.Brennstoff == TBrennstoff::OelGas;
    f[8] = w.Brennstoff == TBrennstoff::Fest;
    f[9] = w.Brennstoff == TBrennstoff::Brennwert;
    f[10] = bhkw;
    f[11] = ogf && w.Schraeg == 1;
    f[12] = ogf && w.Schraeg == 2;
    f[13] = bw && w.Schraeg == 1;
    f[14] = bw && w.Schraeg == 2;
    // Relies on the order of TBrennstoff: OelGas to BHKW are 0 to 3 and select fields 15 to 18, so
    // reordering the enum would pick other parts.
    f[15 + static_cast<int>(w.Brennstoff)] = w.Reinigung;
    if (code != 98) f[19] = w.L / 4000;
    const int M = GanzeMeter(w.L);
    if (w.Daemmung == 1 || bhkw) f[32] = M;
    if (w.Daemmung == 2) f[33] = M;
    return f;
}

// Takes the longest pipe as often as it fits, then enough of the second to pass the rest. With
// 1000 and 400 mm, G = 2500 gives two of each. G = 2900 leaves 900, which would take three of the
// second, and becomes three of the longest instead.
std::vector<TTeilWahlSatz> ZweiLaengenFuellung(const std::vector<TGpackSatz>& teile, int G) {
    int n = 0;
    TRohrliste r = RohrlisteBauen(teile, n);
    if (n < 2 || r[2].Laenge < 1) throw EKeineRohre("fewer than two pipe elements");
    int anzahl1 = G / r[1].Laenge;
    const int rest = G - anzahl1 * r[1].Laenge;
    int anzahl2 = rest / r[2].Laenge + 1;
    if (anzahl2 == 3) {
        // The rest is shorter than one long pipe, so a single one covers it.
        ++anzahl1;
        anzahl2 = 0;
    }
    std::vector<TTeilWahlSatz> zeilen;
    if (anzahl1 >= 1) zeilen.push_back({rtl::IntToStr(anzahl1), r[1].ArtId, "", r[1].Text});
    if (anzahl2 >= 1) zeilen.push_back({rtl::IntToStr(anzahl2), r[2].ArtId, "", r[2].Text});
    return zeilen;
}

std::vector<TTeilWahlSatz> EinwandBerechnen(const std::vector<TGpackSatz>& teile, int code, const TEinwandWahl& w) {
    int P = 0;
    std::vector<TTeilWahlSatz> zeilen = TeileDurchgang(teile, EinwandFaktoren(w, code), P);
    if (Differenz(w.L, P) > 0) {
        // ZweiLaengenFuellung gets only the gap and does not move P on, while Rohrfuellung works
        // from L and P and updates P.
        const std::vector<TTeilWahlSatz> rohre =
            code == 98 ? ZweiLaengenFuellung(teile, Differenz(w.L, P)) : Rohrfuellung(teile, w.L, P);
        zeilen.insert(zeilen.end(), rohre.begin(), rohre.end());
    }
    return zeilen;
}

// ---- the second manufacturer's single wall ----------------------------------------------

TFaktoren VennoxaFaktoren(const TVennoxaWahl& w, int dn) {
    TFaktoren f{};
    const bool ogf = IstOelGasOderFest(w.Brennstoff);
    const bool bw = IstBrennwert(w.Brennstoff);
    const bool weit10 = dn == 113 || dn == 130 || dn == 150;
    const bool weit8 = weit10 || dn == 120;
    // At most one of fields 10, 8 and 9 is set, and the order matters because later lines read the
    // earlier results. For oil or gas at DN 130, 11000 mm with cleaning set f[10], without
    // cleaning f[8]; up to 6500 mm it is f[9]. The separate cleaning factor f[12] drops out when
    // f[10] is set.
    f[10] = ogf && w.Reinigung && w.L > 10400 && weit10;
    f[8] = ogf && !f[10] && w.L > 6500 && weit8;
    f[9] = ogf && !f[8] && !f[10];
    f[7] = w.Brennstoff == TBrennstoff::OelGas;
    f[11] = bw;
    f[12] = ogf && w.Reinigung && !f[10];
    f[13] = bw && w.Reinigung;
    f[14] = ogf && w.Schraeg > 0;
    f[15] = bw && w.Schraeg == 1;
    f[16] = bw && w.Schraeg == 2;
    const int vier = w.L / 4000;
    // One less than the number of full 4000 mm, held at 0 for short lengths: 12500 mm give 2, and
    // 3000 mm give 0 instead of -1.
    f[19] = vier == 0 ? 0 : vier - 1;
    if (w.Daemmung == 1) f[33] = GanzeMeter(w.L);
    return f;
}

std::vector<std::string> AnschlussGroessen(const std::vector<TGpackSatz>& teile, const std::string& weite,
                                           int& vorwahl) {
    std::vector<std::string> groessen;
    vorwahl = -1;
    for (const TGpackSatz& satz : teile) {
        if (satz.Feld[20].empty()) continue;
        // The count before the append is the index this entry will get. Equal sizes stay in the
        // list more than once.
        if (satz.Feld[21] == weite) vorwahl = static_cast<int>(groessen.size());
        groessen.push_back(satz.Feld[21]);
    }
    return groessen;
}

std::vector<TTeilWahlSatz> VennoxaBerechnen(const std::vector<TGpackSatz>& teile, int dn, const TVennoxaWahl& w) {
    int P = 0;
    std::vector<TTeilWahlSatz> zeilen = TeileDurchgang(teile, VennoxaFaktoren(w, dn), P);
    if (Differenz(w.L, P) > 0) {
        const std::vector<TTeilWahlSatz> rohre = Rohrfuellung(teile, w.L, P);
        zeilen.insert(zeilen.end(), rohre.begin(), rohre.end());
    }
    // Condensing fuels get seals and return here, so a missing connection piece cannot raise for
    // them.
    if (IstBrennwert(w.Brennstoff)) {
        Dichtungsliste(teile, 17, 18, zeilen);
        return zeilen;
    }
    // The first marked row of the chosen size is taken with quantity 1, and further rows of that
    // size are not reached.
    for (const TGpackSatz& satz : teile)
        if (!satz.Feld[20].empty() && satz.Feld[21] == w.Anschluss) {
            zeilen.push_back(Zeile(1, satz));
            return zeilen;
        }
    throw EKeinAnschlussteil(std::move(zeilen));
}

// ---- seals -------------------------------------------------------------------------------

std::vector<std::string> Dichtungsbedarf(const std::vector<TGpackSatz>& teile, int bedarf) {
    std::vector<std::string> artikel;
    for (const TGpackSatz& satz : teile)
        if (!satz.Feld[bedarf].empty()) artikel.push_back(satz.Feld[2]);
    return artikel;
}

void Dichtungsliste(const std::vector<TGpackSatz>& teile, int bedarf, int dichtung,
                    std::vector<TTeilWahlSatz>& gewaehlt) {
    // Points into teile, which is not changed here, so it stays valid when gewaehlt grows.
    const TGpackSatz* dichtungsZeile = nullptr;
    for (const TGpackSatz& satz : teile)
        if (!satz.Feld[dichtung].empty()) dichtungsZeile = &satz;
    // Quantities are read back from their text: an article chosen with 2 in one row and 5 in
    // another adds 7 to S. The seal row is appended after the loops, since growing gewaehlt inside
    // them would invalidate the iteration.
    int S = 0;
    for (const std::string& artikel : Dichtungsbedarf(teile, bedarf))
        for (const TTeilWahlSatz& zeile : gewaehlt)
            if (zeile.ArtId == artikel) S = Summe(S, FeldZahl(zeile.Anzahl));
    // Without a seal row in the parts data there is no article to append.
    if (S > 0 && dichtungsZeile) gewaehlt.push_back(Zeile(S, *dichtungsZeile));
}

} // namespace tarifo
