// The firebox of a tiled stove (category 91): burn rate, burning and grate area, height,
// mass flow, the proposal of its dimensions and the three checks with their sentences.
#pragma once

#include <string>

namespace ofenix {

// Tables by construction type (10, 20, 30) and fuel; undefined for other codes.
double f_GrundofenSpeicherdauer(int Bauart); // h
double f_GrundofenTypFaktor(int Bauart, double AbstFRVerkl);
double f_GrundofenTemperaturDifferenz(int Bauart); // K
double f_GrundofenAbbranddauer(int Bst);           // h
double f_GrundofenLuftfaktor(int Bst, int Luftzufuhr);
// Formulas.
double f_GrundofenBrennstoffmasse(double QN, double t_S, double Hu, double eta);
double f_GrundofenHeizwert(int Bst);
double f_GrundofenMassenstrom(int Bst, double L, double B);
double f_GrundofenBrennflaeche(double B);
double f_GrundofenRostflaeche(double B);
double f_GrundofenOberflaeche(double B);
double f_GrundofenSFlaeche(bool Glastuer, double B, double A_Glas);
double f_GrundofenHoehe(bool Glastuer, double B, double x, double y, double A_Glas);
// Recommended ranges in cm by construction type and kind 0..2.
double f_GrundofenBereichUnten(int Bauart, int Art);
double f_GrundofenBereichOben(int Bauart, int Art);
void P_GrundofenBereichText(int Bauart, int Art, std::string& Text);

// The tiled-stove branch of P_WerzAbgasWerteAbleiten: stage-2 flue-gas values and the
// derived record from the firebox data.
void P_GrundofenWerteAbleiten(int Werz);
// Proposes the firebox dimensions from the burn rate.
void P_GrundofenVorschlagen(int Werz);

// Checks against the bands of the heat generator's derived record.
bool f_GrundofenBrennflaecheRichtig(int Werz);
bool f_GrundofenHoeheRichtig(int Werz);
bool f_GrundofenRostRichtig(int Werz);
bool f_GrundofenFeuerraumRichtig(int Werz); // all three
void P_GrundofenBrennflaecheText(int Werz, std::string& Text);
void P_GrundofenHoeheText(int Werz, std::string& Text);
void P_GrundofenRostText(int Werz, std::string& Text);
void P_GrundofenFeuerraumText(int Werz, std::string& Text);

} // namespace ofenix
