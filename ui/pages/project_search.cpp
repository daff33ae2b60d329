/*
 * Finds the projects of one folder that match a search text and leaves them in the shared
 * AuswahlListe as rows for the selection field. The folder's index lines go into that list first;
 * each is then checked against the terms and either deleted or rewritten in place. Numbers go in
 * front last, once no row can drop out any more.
 */
#include "ui/pages/project_search.h"

#include "common/terminology.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "model/user_config.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/field_items.h"
#include "ui/pages/project_index.h"

namespace ofenix {

TAuswahl ProjektSuchListe{'L', 128, 1, ""};

namespace {

std::string Feld(std::string& rest) {
    std::string f;
    P_SchneideFeldAb(rest, ";", f);
    return f;
}

std::string DatumText(std::int32_t dateiZeit) {
    try {
        return rtl::DateToStr(rtl::FileDateToDateTime(dateiZeit));
    } catch (...) {
        return {};
    }
}

} // namespace

std::array<std::string, 4> f_ProjektSuchBegriffe(const std::string& text) {
    // All three separators become ";" so that one cutting routine serves them. "kachel+ofen,neu"
    // gives three terms and an empty fourth; a fifth term would stay in the remainder and be
    // ignored.
    std::string rest = rtl::StringReplace(rtl::StringReplace(text, "+", ";", rtl::rfReplaceAll), ",", ";",
                                          rtl::rfReplaceAll);
    std::array<std::string, 4> begriffe;
    for (std::string& b : begriffe) b = P_SuchText(Feld(rest));
    return begriffe;
}

int P_ProjektSucheListeFuellen() {
    rtl::TStringList& liste = AuswahlListe;
    liste.Clear();
    P_ProjektIndexAktualisieren(liste, UserCfg.ProjektSuchOrdner.Text, false, {});
    const std::array<std::string, 4> begriffe = f_ProjektSuchBegriffe(UserCfg.ProjektSuchBegriff.Text);
    // Backwards, because deleting a row moves up those behind it.
    for (int i = liste.Count() - 1; i >= 0; --i) {
        std::string rest = liste.Strings(i);
        if (rest.empty() || rest.front() != ';') {
            liste.Delete(i);
            continue;
        }
        rest.erase(0, 1);
        for (int k = 1; k <= 6; ++k) Feld(rest);
        const std::string bez1 = Feld(rest), bez2 = Feld(rest);
        Feld(rest);
        Feld(rest);
        const std::string name = Feld(rest), zeit = Feld(rest);
        // What the cuts leave over is the summary text; it needs the same P_SuchText form as the
        // terms to be comparable.
        const std::string suchzeile = P_SuchText(rest);
        bool passt = true;
        for (const std::string& b : begriffe)
            if (!b.empty() && suchzeile.find(b) == std::string::npos) passt = false;
        if (!passt) {
            liste.Delete(i);
            continue;
        }
        const std::int32_t t = static_cast<std::int32_t>(rtl::StrToInt64Def(zeit, 0));
        liste.SetStrings(i, ";;00;Aw_Logo;;;" + bez1 + ";" + bez2 + ";" + DatumText(t) + ";;" +
                                name + ";" + zeit + ";" + rest);
    }
    // Numbered by their final place, counted from 1.
    for (int i = 0; i < liste.Count(); ++i) liste.SetStrings(i, std::to_string(i + 1) + liste.Strings(i));
    // Counted before the placeholder row goes in, so an empty result returns 0.
    const int gefunden = liste.Count();
    if (gefunden == 0) liste.Add("-1;;00;Aw_Loe;;;" + f_TextEinzahl(Tst[1437]) + ";;;");
    return gefunden;
}

} // namespace ofenix
