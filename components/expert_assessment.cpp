/*
 * Collects the reasons for an expert assessment as message codes and turns them into one text.
 * P_GutachtenGruende tests the operating mode, standard options, heights and generators and
 * gathers entries of the form "code" or "code,parameter". P_GutachtenGruendeText calls it, splits
 * the list at the semicolons and puts the parameter into the message of its code. Both take their
 * input from the global project data.
 */
#include "components/expert_assessment.h"

#include "model/caption_texts.h"

#include "common/messages.h"
#include "common/numbers.h"
#include "components/combustion_air.h"
#include "components/heat_generator_predicates.h"
#include "components/operating_modes.h"
#include "components/section_lengths.h"
#include "components/standard_options.h"
#include "model/common_data.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/model_services.h"
#include "model/project_record.h"

#include <algorithm>
#include <string_view>

namespace ofenix {

namespace {

// An empty part adds neither text nor separator, so groups that may be empty can be joined like
// single entries.
void Anfuegen(std::string& liste, std::string_view teil) {
    if (teil.empty()) return;
    if (!liste.empty()) liste += ';';
    liste += teil;
}

bool LuftfuehrungUeberAnlage() {
    const int r = EDaten->KonzepE.Luftfuehrung.Nr;
    return r == 21 || r == 22 || r == 26;
}

} // namespace

void P_GutachtenGruende(std::string& Liste) {
    const std::string M = f_SonderModusText();
    std::string A, B, C;

    // The method test first: the options below hold only for the several-appliance method.
    const bool mehrfach = f_RechneNachTeil2();
    if (mehrfach && (f_NormOption112() || f_NormOption122() || f_NormOption212() || f_NormOption222())) {
        if (f_IstUeberdruckBetrieb(-1)) Anfuegen(A, "100101");
        if (LuftfuehrungUeberAnlage() && (f_NormOption112() || f_NormOption122())) Anfuegen(A, "100102");
        if (f_GeblaeseUndNaturzugGemischt()) Anfuegen(A, "100103");
        const bool mehrereRaeume = f_AnzahlAufstellraeume() > 1;
        if (mehrereRaeume && f_ZuluftArtGesetzt()) Anfuegen(A, "100114");
        if (mehrereRaeume && f_NLVVorhanden()) Anfuegen(A, "100105");
    }

    if (!f_IstLuftfuehrung21()) {
        const TE2B& e2b = EDaten->E2B;
        double h = 0;
        const int geo = std::clamp<int>(e2b.SGeoEN, 0, 33);
        // A section's height counts once per character of its text: a height of 2.5 with a
        // three-character text adds 7.5, and an empty text adds nothing.
        for (int i = 1; i <= geo; ++i)
            h += f_AbsHoehe(i) * static_cast<double>(e2b.SGeoES[i].Text.size());
        const double unten = h - f_SchornsteinHoeheOberhalbGeschosse();
        if (f_Groesser(unten, 12.5)) Anfuegen(A, "100109," + f_ZahlText(unten));
    }

    const int werz = std::min(f_AnzahlFeuerstaetten(), 30);
    int k = 0;
    for (int q = 1; q <= werz; ++q)
        if (EDaten->WerzE[q].Kategorie.Nr == 100) ++k;
    // One entry stands for all generators of category 100, however many there are.
    if (k > 0) Anfuegen(A, f_IstEFB() ? "100106" : "100107");

    // Kept outside A, so this reason comes without the heading entry 100100 in front.
    if (mehrfach && (f_NormOption212() || f_NormOption222()) && LuftfuehrungUeberAnlage())
        Anfuegen(C, "100110");

    // The heading goes in only when the group holds a reason: 100101;100103 becomes
    // 100100,M;100101;100103. M must be free of semicolons, since the text routine splits there.
    if (!A.empty()) A = "100100," + M + ";" + A;
    if (!B.empty()) B = "100200," + M + ";" + B;

    Liste.clear();
    Anfuegen(Liste, A);
    Anfuegen(Liste, B);
    Anfuegen(Liste, C);
    if (!Liste.empty()) Liste += ";100999";
}

void P_GutachtenGruendeText(std::string& Text) {
    std::string liste;
    P_GutachtenGruende(liste);
    Text.clear();
    std::string_view rest = liste;
    while (!rest.empty()) {
        const std::size_t ende = rest.find(';');
        const std::string_view eintrag = rest.substr(0, ende);
        rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);

        const std::size_t komma = eintrag.find(',');
        const std::int32_t code = f_LiesGanzzahl(eintrag.substr(0, komma));
        if (code <= 0) continue;
        const std::string_view parameter =
            komma == std::string_view::npos ? std::string_view() : eintrag.substr(komma + 1);

        std::string meldung = f_MeldungsText(code);
        // The search goes on behind the inserted parameter, so a %% inside it is not replaced
        // again and the loop ends. An empty parameter just removes the placeholder.
        for (std::size_t p = meldung.find("%%"); p != std::string::npos;
             p = meldung.find("%%", p + parameter.size()))
            meldung.replace(p, 2, parameter);
        if (meldung.empty()) continue;
        if (!Text.empty()) Text += "////";
        Text += meldung;
    }
}

} // namespace ofenix
