// Placeholders until the module is written (see components/pending/pending.h).
#include "calc/remarks.h"

#include "components/pending/pending.h"

namespace ofenix {

// Reports the called remark routine by name; no remark is stored, joined into text or deleted. The
// routines fall into three families, for components, for Lvb entries addressed by two numbers, and
// for general remarks, each with adding, text, presence and deleting.
void P_BemerkungMelden(std::int64_t, std::span<const int>, std::span<const std::string>, bool, std::int64_t) {
    P_NochNichtGebaut("P_BemerkungMelden");
}

// The spans only view the caller's arrays. A body that keeps the parameters beyond the call has to
// copy the strings, because callers such as KorrosionPruefen pass local arrays.
void P_BemerkungHinzu(int, std::span<const std::string>, std::int64_t, std::int64_t) {
    P_NochNichtGebaut("P_BemerkungHinzu");
}

std::string P_BemerkungenKomponenteText(int, bool) {
    P_NochNichtGebaut("P_BemerkungenKomponenteText");
}

std::string P_BemerkungenAlleText(bool, std::int32_t) {
    P_NochNichtGebaut("P_BemerkungenAlleText");
}

// Without a return statement there is no false to fall back on: a caller cannot take this as "no
// remarks".
bool f_KomponenteHatBemerkungen(int) {
    P_NochNichtGebaut("f_KomponenteHatBemerkungen");
}

bool f_BemerkungenVorhanden() {
    P_NochNichtGebaut("f_BemerkungenVorhanden");
}

void P_BemerkungenKomponenteLoeschen(int) {
    P_NochNichtGebaut("P_BemerkungenKomponenteLoeschen");
}

void P_BemerkungenLoeschen() {
    P_NochNichtGebaut("P_BemerkungenLoeschen");
}

void P_LvbBemerkungHinzu(int, int, std::int32_t, std::span<const std::string>, std::int32_t) {
    P_NochNichtGebaut("P_LvbBemerkungHinzu");
}

std::string P_LvbBemerkungenText(int, int, bool) {
    P_NochNichtGebaut("P_LvbBemerkungenText");
}

bool f_LvbHatBemerkungen(int, int) {
    P_NochNichtGebaut("f_LvbHatBemerkungen");
}

void P_LvbBemerkungenLoeschen(int, int) {
    P_NochNichtGebaut("P_LvbBemerkungenLoeschen");
}

void P_AllgBemerkungHinzu(std::int32_t, std::span<const std::string>, std::int32_t) {
    P_NochNichtGebaut("P_AllgBemerkungHinzu");
}

std::string P_AllgBemerkungenText(bool) {
    P_NochNichtGebaut("P_AllgBemerkungenText");
}

bool f_AllgBemerkungenVorhanden() {
    P_NochNichtGebaut("f_AllgBemerkungenVorhanden");
}

void P_AllgBemerkungenLoeschen() {
    P_NochNichtGebaut("P_AllgBemerkungenLoeschen");
}

} // namespace ofenix
