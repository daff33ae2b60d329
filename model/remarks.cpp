/*
 * Collects numbered remarks in slots and turns them back into display text. Adding goes through
 * Hinzu, which enforces the limit of 20, optionally refuses repeats, and stores the number, the
 * joined parameters and an exclusion mark at the same position. The text functions look up the
 * message, fill its markers from the joined parameters and skip numbers excluded in that slot.
 * Exclusions are applied only when text is built, so a remark added earlier can still be hidden by
 * a later one.
 */
#include "model/remarks.h"

#include "common/messages.h"
#include "common/text_assembly.h"

#include <string_view>
#include <vector>

namespace ofenix {

THinweis AllgBemerkungen;
// Sticky: P_BemerkungMelden can only raise it, and emptying the slots does not lower it.
bool BemerkungenNeu = false;

namespace {

// Must not exceed the upper bound of MeldungNr and Parameter in THinweis, because Hinzu uses the
// incremented count directly as their index.
constexpr int MaxBemerkungen = 20;

// The slash on both sides keeps a search exact: "/12/" is not found in "/112/", and adjacent marks
// such as "/5//12/" stay distinct.
std::string Marke(std::int64_t nr) {
    return "/" + std::to_string(nr) + "/";
}

// The parameters joined with ";"; the result-kind slots keep empty parameters in their
// place, the other slots drop them.
std::string Parameterkette(std::span<const std::string> parameter, bool mitLeeren) {
    // The pieces are views into the caller's strings, so nothing is copied before the final join.
    // Parameters and separators alternate, hence room for twice the count.
    std::vector<std::string_view> teile;
    teile.reserve(parameter.size() * 2);
    for (std::size_t i = 0; i < parameter.size(); ++i) {
        if (i > 0) teile.emplace_back(";");
        teile.emplace_back(parameter[i]);
    }
    return f_VerketteTeile(TTeile(teile.data(), teile.size()), mitLeeren);
}

bool Enthalten(const THinweis& h, std::int64_t nr) {
    for (int i = 1; i <= h.Anzahl; ++i)
        if (h.MeldungNr[i] == nr) return true;
    return false;
}

void Hinzu(THinweis& h, std::int64_t nr, std::span<const std::string> parameter, std::int64_t ausschluss,
           bool mitLeeren, bool einmal) {
    if (h.Anzahl >= MaxBemerkungen) return;
    // A call refused here or by the limit above leaves no trace: its parameters and its exclusion
    // are dropped too, and the first entry keeps its own.
    if (einmal && Enthalten(h, nr)) return;
    ++h.Anzahl;
    h.MeldungNr[h.Anzahl] = nr;
    h.Parameter[h.Anzahl] = Parameterkette(parameter, mitLeeren);
    if (ausschluss > 0) h.Ausschluss += Marke(ausschluss);
}

bool Ausgeschlossen(const THinweis& h, std::int64_t nr) {
    // Number marks are digits between slashes, so a plain search is the case-blind one.
    return h.Ausschluss.find(Marke(nr)) != std::string::npos;
}

// The message text of remark i with its "%%" filled, one parameter each, in order.
std::string RemarkText(const THinweis& h, int i) {
    // With the stored "12;5", the text "%% of %%" becomes "12 of 5". An empty part between two
    // separators removes its marker, while surplus parts are ignored. The loop ends once nothing
    // is left, so a trailing empty parameter, as in "12;", leaves its marker standing. A semicolon
    // inside a parameter would split it in two.
    std::string text = f_MeldungsText(h.MeldungNr[i]);
    std::string_view rest = h.Parameter[i];
    while (!rest.empty()) {
        const std::size_t p = rest.find(';');
        const std::string_view teil = rest.substr(0, p);
        rest = p == std::string_view::npos ? std::string_view() : rest.substr(p + 1);
        if (const std::size_t stelle = text.find("%%"); stelle != std::string::npos)
            text.replace(stelle, 2, teil);
    }
    return text;
}

std::string_view Trenner(bool absatz) {
    return absatz ? "\r\n\r\n" : "\r\n";
}

std::string SlotText(const THinweis& h, bool absatz) {
    std::string ergebnis;
    for (int i = 1; i <= h.Anzahl; ++i) {
        if (Ausgeschlossen(h, h.MeldungNr[i])) continue;
        ergebnis = f_Verkette({ergebnis, Trenner(absatz), RemarkText(h, i)});
    }
    return ergebnis;
}

void Leeren(THinweis& h) {
    // This also forgets the exclusions, so numbers hidden before can show again once they are
    // reported anew.
    h = THinweis{};
}

THinweis* LvbSlot(int nr, int teil) {
    // The room index is tested first because the second test already reads that room's row.
    if (!LvbBemerkungen->InRange(nr) || !LvbBemerkungen[nr].InRange(teil)) return nullptr;
    return &LvbBemerkungen[nr][teil];
}

} // namespace

void P_BemerkungMelden(std::int64_t MeldungNr, std::span<const int> Komponenten,
                       std::span<const std::string> Parameter, bool Neu, std::int64_t AusschlussNr) {
    // Only the first entry decides between a list and all slots: {3, 99} reaches slot 3 alone,
    // {99, 3} reaches all of 0..40. An empty list adds nothing, yet Neu still takes effect below.
    if (!Komponenten.empty() && Bemerkungen->InRange(Komponenten.front())) {
        for (int nr : Komponenten)
            if (Bemerkungen->InRange(nr)) P_BemerkungHinzu(nr, Parameter, MeldungNr, AusschlussNr);
    } else if (!Komponenten.empty()) {
        for (int nr = 0; nr <= 40; ++nr)
            P_BemerkungHinzu(nr, Parameter, MeldungNr, AusschlussNr);
    }
    BemerkungenNeu = BemerkungenNeu || Neu;
}

void P_BemerkungHinzu(int Nr, std::span<const std::string> Parameter, std::int64_t MeldungNr,
                      std::int64_t AusschlussNr) {
    if (!Bemerkungen->InRange(Nr)) return;
    Hinzu(Bemerkungen[Nr], MeldungNr, Parameter, AusschlussNr, true, true);
}

std::string P_BemerkungenKomponenteText(int Nr, bool Absatz) {
    if (!Bemerkungen->InRange(Nr)) return {};
    return SlotText(Bemerkungen[Nr], Absatz);
}

std::string P_BemerkungenAlleText(bool Absatz, std::int32_t AuslassenNr) {
    std::string ergebnis;
    std::string geschrieben;
    for (const THinweis& h : *Bemerkungen) {
        for (int i = 1; i <= h.Anzahl; ++i) {
            const std::int64_t nr = h.MeldungNr[i];
            if (AuslassenNr != 0 && nr == AuslassenNr) continue;
            const std::string marke = Marke(nr);
            // Exclusion counts per slot: a number hidden in slot 3 still appears if slot 5 holds
            // it without excluding it. Only written numbers are marked, so the first visible
            // occurrence supplies the parameters.
            if (geschrieben.find(marke) != std::string::npos || Ausgeschlossen(h, nr)) continue;
            ergebnis = f_Verkette({ergebnis, Trenner(Absatz), RemarkText(h, i)});
            geschrieben += marke;
        }
    }
    return ergebnis;
}

bool f_KomponenteHatBemerkungen(int Nr) {
    // Counts stored remarks, including excluded ones, so this can be true while the slot's text is
    // empty.
    return Bemerkungen->InRange(Nr) && Bemerkungen[Nr].Anzahl > 0;
}

bool f_BemerkungenVorhanden() {
    for (const THinweis& h : *Bemerkungen)
        if (h.Anzahl > 0) return true;
    return false;
}

void P_BemerkungenKomponenteLoeschen(int Nr) {
    if (Bemerkungen->InRange(Nr)) Leeren(Bemerkungen[Nr]);
}

void P_BemerkungenLoeschen() {
    for (THinweis& h : *Bemerkungen)
        Leeren(h);
}

void P_LvbBemerkungHinzu(int Nr, int Teil, std::int32_t MeldungNr, std::span<const std::string> Parameter,
                         std::int32_t AusschlussNr) {
    // Unlike the other slots, these accept the same number repeatedly, for instance with different
    // parameters.
    if (THinweis* h = LvbSlot(Nr, Teil)) Hinzu(*h, MeldungNr, Parameter, AusschlussNr, false, false);
}

std::string P_LvbBemerkungenText(int Nr, int Teil, bool Absatz) {
    const THinweis* h = LvbSlot(Nr, Teil);
    return h != nullptr ? SlotText(*h, Absatz) : std::string();
}

bool f_LvbHatBemerkungen(int Nr, int Teil) {
    const THinweis* h = LvbSlot(Nr, Teil);
    return h != nullptr && h->Anzahl > 0;
}

void P_LvbBemerkungenLoeschen(int Nr, int Teil) {
    if (THinweis* h = LvbSlot(Nr, Teil)) Leeren(*h);
}

void P_AllgBemerkungHinzu(std::int32_t MeldungNr, std::span<const std::string> Parameter,
                          std::int32_t AusschlussNr) {
    Hinzu(AllgBemerkungen, MeldungNr, Parameter, AusschlussNr, false, true);
}

std::string P_AllgBemerkungenText(bool Absatz) {
    return SlotText(AllgBemerkungen, Absatz);
}

bool f_AllgBemerkungenVorhanden() {
    return AllgBemerkungen.Anzahl > 0;
}

void P_AllgBemerkungenLoeschen() {
    Leeren(AllgBemerkungen);
}

std::string f_BemerkungLesetext(std::string text) {
    // The search resumes at the same position because the erase moves the following text there;
    // "%%%%" is thus removed completely.
    for (std::size_t stelle = text.find("%%"); stelle != std::string::npos; stelle = text.find("%%", stelle))
        text.erase(stelle, 2);
    return text;
}

} // namespace ofenix
