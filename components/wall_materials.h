// Wall materials by code: thermal conductivity by temperature and layer thickness, air
// layers, standard roughness and value ranges; the automatic conductivities of a wall.
// Temperatures K, lengths m, conductivities W/(m K), resistances m² K/W.
#pragma once

namespace ofenix {

// Material groups.
bool f_IstLuftschichtMat50(int Code);       // 500..509 air layer
bool f_RingspaltMatGruppe51bis53(int Code); // 510..539 ventilated air layer
bool f_RingspaltMatGruppe51bis53B(int Code);
bool f_IstDaemmMaterialA(int Code);
bool f_IstDaemmMaterialB(int Code);
bool f_RingspaltMat501(int Code); // closed gap without thermal effect

double f_Waermeleitfaehigkeit(int Code, double T, double s);
double f_LuftschichtWiderstand(int Code, double T, double s);
double f_LeitfaehigkeitAusWiderstand(double s, double R); // 999 when R < 0.001
double f_RauhigkeitStandard(int Code);
void P_AbsRauhigkeitSetzen(int Abs, int Nr);
void P_RauhigkeitBereich(int Code, double& Min, double& Max);
void P_WertebereichNachCode(int Code, double& Min, double& Max);
int f_CodeGruppeZuKennung(int Code);

double f_AbsMittlereTemperatur(int Abs);
double f_SchichtTemperatur(int Abs, int Nr, int i, int n); // of the i-th of n layers
int f_AnzahlSchichten(int Abs, int Nr);
void P_AbsWaermeleitSetzen(int Abs, int Nr);
void P_ZusatzSchichtWaermeleitSetzen(int Teil);

} // namespace ofenix
