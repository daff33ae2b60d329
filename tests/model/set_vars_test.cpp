/*
 * Checks the P_Setze functions, which overwrite a value record in place with a kind letter,
 * content and status. A text may hold two parts split by a bar, and the part behind the first bar
 * is stored. For a list selection without a text, the text comes from the AuswahlText service,
 * which the first test replaces with a recorder, so that the arguments handed over can be compared
 * as well as the result.
 */
#include "model/model_services.h"
#include "model/set_vars.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ofenix;

namespace {

// Stands in for the selection lists: "Katalog<nr>" unless the value is an own entry.
struct Auswahllisten {
    struct Aufruf {
        std::int32_t nr, status;
        std::string text;
        std::vector<std::int32_t> listen;
    };
    std::vector<Aufruf> aufrufe;

    // The lambda captures this, so it must not stay installed longer than the object lives; the
    // destructor takes care of that.
    Auswahllisten() {
        ModelServices().AuswahlText = [this](const TAuswahl& w, std::span<const std::int32_t> l) {
            aufrufe.push_back({w.Nr, w.Status, w.Text, {l.begin(), l.end()}});
            // Both bits of 9 must be set to count as an own entry: status 8 alone still yields
            // "Katalog7".
            if ((w.Status & 9) == 9 || w.Nr == 0) return w.Text;
            return "Katalog" + std::to_string(w.Nr);
        };
    }
    ~Auswahllisten() { P_ModelServicesStandard(); }
};

TEST(Setzer, AuswahlTextOderKatalog) {
    struct Fall {
        const char* was;
        std::vector<std::int32_t> listen;
        const char* text;
        std::int32_t vorherStatus;
        const char* erwartet;
        bool katalog;
    };
    // A first list number of 0 counts as no list: {0, 1110} gives an empty text and no service
    // call, although 1110 follows.
    const Fall faelle[] = {
        {"Text geht vor", {1110}, "Einzeln|Mehrere", 0, "Mehrere", false},
        {"erste Liste 0", {0, 1110}, "", 0, "", false},
        {"keine Liste", {}, "", 0, "", false},
        {"aus dem Katalog", {1110, 1120}, "", 0, "Katalog7", true},
        {"eigener Eintrag", {1110}, "", 9, "eigen", true},
        {"nur Bit 8", {1110}, "", 8, "Katalog7", true},
    };
    for (const Fall& f : faelle) {
        Auswahllisten listen;
        TAuswahl r{'L', f.vorherStatus, 3, "eigen"};
        P_SetzeA(r, f.listen, 7, f.text, 129);
        EXPECT_EQ(r.Art, 'A') << f.was;
        EXPECT_EQ(r.Nr, 7) << f.was;
        EXPECT_EQ(r.Text, f.erwartet) << f.was;
        EXPECT_EQ(r.Status, 129) << f.was;
        ASSERT_EQ(listen.aufrufe.size(), f.katalog ? 1u : 0u) << f.was;
        if (f.katalog) {
            // The service sees the new number with the previous text and state.
            EXPECT_EQ(listen.aufrufe[0].nr, 7);
            EXPECT_EQ(listen.aufrufe[0].status, f.vorherStatus);
            EXPECT_EQ(listen.aufrufe[0].text, "eigen");
            EXPECT_EQ(listen.aufrufe[0].listen, f.listen);
        }
    }
}

TEST(Setzer, OhneAuswahllistenBleibtDerVorigeText) {
    // No recorder is installed here, so the empty text leads to the service in place, and "vorher"
    // survives while the number changes to 4.
    TAuswahl r{'A', 0, 3, "vorher"};
    P_SetzeA(r, {1110}, 4, "", 0);
    EXPECT_EQ(r.Nr, 4);
    EXPECT_EQ(r.Text, "vorher");
}

TEST(Setzer, TexteNehmenDenMehrzahlteil) {
    struct Fall {
        const char* text;
        const char* erwartet;
    };
    // Only the first bar splits: "a|b|c" gives "b|c". Without a bar the whole text is taken.
    const Fall faelle[] = {
        {"Rohr|Rohre", "Rohre"}, {"a|b|c", "b|c"}, {"ohne Strich", "ohne Strich"}, {"|", ""}, {"", ""}};
    for (const Fall& f : faelle) {
        TString s{'X', 5, "alt"};
        P_SetzeS(s, f.text, 1);
        EXPECT_EQ(s.Art, 'S');
        EXPECT_EQ(s.Text, f.erwartet) << f.text;
        EXPECT_EQ(s.Status, 1);
        TE2BVar e{};
        P_SetzeE(e, f.text, 2);
        EXPECT_EQ(e.Art, 'E');
        EXPECT_EQ(e.Text, f.erwartet) << f.text;
        TNotiz m{};
        P_SetzeM(m, f.text, 3);
        EXPECT_EQ(m.Art, 'M');
        EXPECT_EQ(m.Text, f.erwartet) << f.text;
        TAuswahl d{};
        P_SetzeD(d, 12, f.text, 4);
        EXPECT_EQ(d.Art, 'D');
        EXPECT_EQ(d.Nr, 12);
        EXPECT_EQ(d.Text, f.erwartet) << f.text;
        EXPECT_EQ(d.Status, 4);
    }
}

TEST(Setzer, ZahlUndCheckwertUeberschreibenAlles) {
    // The members start with other values, so a leftover would show: status 77 has to become 131,
    // and group 39 with unit 3 has to become 12 with 2.
    TRealWert r{'X', 77, 1.0, 39, 3};
    P_SetzeR(r, 12, 2, 288, 131);
    EXPECT_EQ(r.Art, 'R');
    EXPECT_EQ(r.Wert, 288);
    EXPECT_EQ(r.Gruppe, 12);
    EXPECT_EQ(r.Einheit, 2);
    EXPECT_EQ(r.Status, 131);
    TCheckWert c{'X', 77, 0};
    P_SetzeC(c, 2, 0);
    EXPECT_EQ(c.Art, 'C');
    EXPECT_EQ(c.Wert, 2);
    EXPECT_EQ(c.Status, 0);
}

} // namespace
