// Test helpers: find a value inside a record by a path such as "Drucker[3].ObRand1" or, in a
// two-dimensional array, "Schicht[2,1]" through the field tables, and describe it in one
// short line ("A 1 L1110/1", "R 0.025 g1 u3", "C 2 s129"), so that default values can be
// listed as a table.
#pragma once

#include "model/record_fields.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace modeltest {

using namespace ofenix;

// The two members belong together: WertText casts Wert to the type that Typ names, so a mismatched
// pair would be read as the wrong type. Nothing is owned here; Wert points into the caller's
// record.
struct TOrt {
    const TTypInfo* Typ = nullptr;
    void* Wert = nullptr;
};

// Each pass takes one part up to the next dot and moves o one level deeper, so
// "Drucker[3].ObRand1" needs two passes. An empty path returns the starting place itself; an
// unknown field or a bad index throws.
inline TOrt FindeFeld(const TTypInfo& typ, void* ort, std::string_view pfad) {
    TOrt o{&typ, ort};
    while (!pfad.empty()) {
        const auto punkt = pfad.find('.');
        std::string_view teil = pfad.substr(0, punkt);
        // Without the npos case, npos + 1 would wrap to 0, substr would return the whole path
        // again and the loop would not end.
        pfad = punkt == std::string_view::npos ? std::string_view() : pfad.substr(punkt + 1);
        long index = 0, index2 = 0;
        bool mitIndex = false, zweiIndizes = false;
        if (const auto klammer = teil.find('['); klammer != std::string_view::npos) {
            // stol stops at the first character that cannot belong to the number, so "2,1]" gives
            // 2 here and the rest after the comma gives 1.
            const std::string indizes(teil.substr(klammer + 1));
            index = std::stol(indizes);
            if (const auto komma = indizes.find(','); komma != std::string::npos) {
                index2 = std::stol(indizes.substr(komma + 1));
                zweiIndizes = true;
            }
            mitIndex = true;
            teil = teil.substr(0, klammer);
        }
        if (o.Typ->Art != TTypArt::Record) throw std::invalid_argument("no record before " + std::string(teil));
        const TFeld* treffer = nullptr;
        // There is no break, so with duplicate names the last field in the table wins.
        for (const TFeld& f : o.Typ->Record().Felder)
            if (f.Name == teil) treffer = &f;
        if (!treffer) throw std::invalid_argument("no field " + std::string(teil));
        // Ort still gets the address of the enclosing record, because the right-hand side is
        // complete before o changes.
        o = {treffer->Typ, treffer->Ort(o.Wert)};
        if (mitIndex) {
            const int dims = zweiIndizes ? 2 : 1;
            // The number of indices must equal Dims, so "[2]" on a two-dimensional array is
            // refused. This has to pass before ElementOrt computes an address.
            if (o.Typ->Art != TTypArt::Array || o.Typ->Dims != dims || !o.Typ->ImBereich(index, index2))
                throw std::invalid_argument("bad index at " + std::string(teil));
            o = {o.Typ->Element, o.Typ->ElementOrt(o.Wert, static_cast<std::int32_t>(index),
                                                   static_cast<std::int32_t>(index2))};
        }
    }
    return o;
}

inline std::string Zahl(double x) {
    char puffer[64];
    // Ten significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3.
    std::snprintf(puffer, sizeof puffer, "%.10g", x);
    return puffer;
}

// Kind letter, the value, then the text (when not empty) and the state (when not 0).
inline std::string WertText(const TOrt& o) {
    if (o.Typ->Art != TTypArt::Wert) throw std::invalid_argument("not a value");
    const auto mitStatus = [](std::string s, std::int32_t status) {
        return status != 0 ? s + " s" + std::to_string(status) : s;
    };
    // A zero Art is spelled out because an embedded NUL would make comparisons with a string
    // literal fail.
    const auto art = [](char a) { return a == 0 ? std::string("#0") : std::string(1, a); };
    switch (o.Typ->Tag) {
    case TWertTag::TR: {
        const auto& r = *static_cast<const TRealWert*>(o.Wert);
        return mitStatus(art(r.Art) + " " + Zahl(r.Wert) + " g" + std::to_string(r.Gruppe) + " u" +
                             std::to_string(r.Einheit),
                         r.Status);
    }
    case TWertTag::TA: {
        const auto& r = *static_cast<const TAuswahl*>(o.Wert);
        std::string s = art(r.Art) + " " + std::to_string(r.Nr);
        if (!r.Text.empty()) s += " " + r.Text;
        return mitStatus(s, r.Status);
    }
    case TWertTag::TC: {
        const auto& r = *static_cast<const TCheckWert*>(o.Wert);
        return mitStatus(art(r.Art) + " " + std::to_string(r.Wert), r.Status);
    }
    case TWertTag::TS: {
        const auto& r = *static_cast<const TString*>(o.Wert);
        return mitStatus(art(r.Art) + (r.Text.empty() ? "" : " " + r.Text), r.Status);
    }
    case TWertTag::TE: {
        const auto& r = *static_cast<const TE2BVar*>(o.Wert);
        return mitStatus(art(r.Art) + (r.Text.empty() ? "" : " " + r.Text), r.Status);
    }
    case TWertTag::TM: {
        const auto& r = *static_cast<const TNotiz*>(o.Wert);
        return mitStatus(art(r.Art) + (r.Text.empty() ? "" : " " + r.Text), r.Status);
    }
    // A bare integer has neither kind letter nor state, so -5 becomes just "-5".
    case TWertTag::IN: return std::to_string(*static_cast<const std::int32_t*>(o.Wert));
    }
    return {};
}

template <class R>
std::string WertText(R& r, std::string_view pfad) {
    // Type table and address both come from R, which keeps the pair consistent.
    return WertText(FindeFeld(TypOf<R>::Info, &r, pfad));
}

// One row of a table of expected values.
struct TErwartet {
    const char* Pfad;
    const char* Text;
};

} // namespace modeltest
