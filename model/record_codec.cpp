/*
 * Converts records to and from a self-describing byte form built of items: a 4-byte length that
 * counts itself, then the payload. A stored record is a schema item followed by a value item. For
 * writing, SchreibeTyp and SchreibeWerte walk the same field tables in the same order. For
 * reading, LeseDaten splits the two items and LeseRecord has a TLeser match the schema against the
 * own types and follow the result through the values. Values carry neither names nor tags, so they
 * mean something only together with the schema they were written with.
 */
#include "model/record_codec.h"
#include "model/record_fields.h"

#include <bit>
#include <cstring>
#include <deque>
#include <vector>

namespace ofenix {

namespace {

// Files come from disk and from other programs: every read below is bounded by the view
// it is given, and bytes missing from a short view read as 0.
std::uint32_t U32(std::string_view s, std::size_t pos) {
    // Lowest byte first: a view holding just the bytes 12 01 (hex) gives 0x0112 = 274. The step
    // through unsigned char keeps a byte above 0x7F from sign-extending over the higher ones.
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4 && pos + k < s.size(); ++k)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(s[pos + k])) << (8 * k);
    return v;
}

// FF FF FF FF reads as -1, so a caller using the result as a count has to test for negative values
// first.
std::int32_t I32(std::string_view s, std::size_t pos) { return static_cast<std::int32_t>(U32(s, pos)); }

// Missing bytes are the high ones, so a double cut short loses sign and exponent first and reads
// as zero or a tiny number.
std::uint64_t U64(std::string_view s, std::size_t pos) {
    std::uint64_t v = 0;
    for (std::size_t k = 0; k < 8 && pos + k < s.size(); ++k)
        v |= static_cast<std::uint64_t>(static_cast<unsigned char>(s[pos + k])) << (8 * k);
    return v;
}

std::uint8_t U8(std::string_view s, std::size_t pos) {
    return pos < s.size() ? static_cast<std::uint8_t>(s[pos]) : 0;
}

void AppendU32(std::string& out, std::uint32_t v) {
    // Shifting the bytes out one by one fixes the order U32 expects, whatever the byte order of
    // the machine.
    const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
    out.append(b, 4);
}

void AppendI32(std::string& out, std::int32_t v) { AppendU32(out, static_cast<std::uint32_t>(v)); }

void AppendReal(std::string& out, double v) {
    // The bit pattern is stored, low half first, so the eight bytes read back through U64 without
    // rounding.
    const auto bits = std::bit_cast<std::uint64_t>(v);
    AppendU32(out, static_cast<std::uint32_t>(bits));
    AppendU32(out, static_cast<std::uint32_t>(bits >> 32));
}

// Opens an item whose length is filled in by Schliesse.
std::size_t Oeffne(std::string& out) {
    // An offset is returned, not a pointer, because later appends may move the string's buffer.
    // Each open item keeps its own offset, so items can be nested.
    const std::size_t start = out.size();
    out.append(4, '\0');
    return start;
}

void Schliesse(std::string& out, std::size_t start) {
    // The length includes its own four bytes and everything appended since Oeffne, so an item must
    // be closed before its next sibling is begun. A record schema without fields gives 4 + 2 + 4 =
    // 10.
    const auto len = static_cast<std::uint32_t>(out.size() - start);
    out[start] = static_cast<char>(len);
    out[start + 1] = static_cast<char>(len >> 8);
    out[start + 2] = static_cast<char>(len >> 16);
    out[start + 3] = static_cast<char>(len >> 24);
}

void AppendText(std::string& out, std::string_view text) {
    // An empty text is still an item, of length 4; three characters give 7.
    AppendU32(out, static_cast<std::uint32_t>(text.size() + 4));
    out.append(text);
}

void AppendTyp(std::string& out, TWertTag tag) {
    // 4 bytes of length and the two tag characters; a tag of another size would make the length
    // wrong.
    AppendU32(out, 6);
    out.append(f_TagText(tag));
}

void AppendWert(std::string& out, const TRealWert& r) {
    // 18 = length 4, status 4, group 1, unit 1, double 8. P_WertLesenTR reads at the matching
    // offsets 4, 8, 9 and 10.
    AppendU32(out, 18);
    AppendI32(out, r.Status);
    out.push_back(static_cast<char>(r.Gruppe));
    out.push_back(static_cast<char>(r.Einheit));
    AppendReal(out, r.Wert);
}

void AppendWert(std::string& out, const TAuswahl& r) {
    // 16 = own length, status, number and the length of the inner text item, 4 bytes each; the
    // text "abc" makes it 19.
    AppendU32(out, static_cast<std::uint32_t>(16 + r.Text.size()));
    AppendI32(out, r.Status);
    AppendI32(out, r.Nr);
    AppendText(out, r.Text);
}

void AppendWert(std::string& out, const TCheckWert& r) {
    // Status at 4 and number at 8, as in a TAuswahl; P_WertLesenTA relies on this when it reads a
    // stored check value.
    AppendU32(out, 12);
    AppendI32(out, r.Status);
    AppendI32(out, r.Wert);
}

void AppendStatusText(std::string& out, std::int32_t status, const std::string& text) {
    // 12 = own length, status and the length of the text item. TS, TE and TM values look alike
    // here; only the tag in the schema tells them apart.
    AppendU32(out, static_cast<std::uint32_t>(12 + text.size()));
    AppendI32(out, status);
    AppendText(out, text);
}

void AppendWert(std::string& out, std::int32_t wert) {
    AppendU32(out, 8);
    AppendI32(out, wert);
}

bool HatTag(std::string_view typ, std::string_view tag) {
    // The tag sits behind the length. Longer items pass too, since record and array types continue
    // after it.
    return typ.size() >= 6 && typ.substr(4, 2) == tag;
}

// The text of a text item that starts at `pos` of a value item: at most as long as the
// text item says, never beyond the value item.
std::string_view TextAb(std::string_view wert, std::size_t pos) {
    // With the text item at 8 in a value item of 15 bytes, a stated length of 7 gives the three
    // bytes from 12 on; a stated length of 100 gives the same three.
    const std::uint32_t len = U32(wert, pos);
    const std::size_t start = pos + 4;
    // Without these tests `len - 4` could wrap round and substr could throw for a start beyond the
    // end.
    if (len <= 4 || start >= wert.size()) return {};
    return wert.substr(start, std::min<std::size_t>(len - 4, wert.size() - start));
}

// A stored double the x87 would refuse to load: a signalling NaN.
bool IstSignalNaN(std::uint64_t bits) {
    // All exponent bits set means infinity when the mantissa is 0, otherwise a NaN, whose top
    // mantissa bit is clear when it is signalling. Infinities and quiet NaNs are not reported.
    const bool expAlle = (bits & 0x7FF0000000000000ULL) == 0x7FF0000000000000ULL;
    const std::uint64_t mantisse = bits & 0x000FFFFFFFFFFFFFULL;
    return expAlle && mantisse != 0 && (mantisse & 0x0008000000000000ULL) == 0;
}

template <class R>
void LiesStatusText(R& r, char art, std::string_view tag, std::string_view typ, std::string_view wert) {
    // On another tag nothing is touched, so the field keeps the value it had.
    if (!HatTag(typ, tag)) return;
    r.Art = art;
    r.Status = I32(wert, 4);
    r.Text.assign(TextAb(wert, 8));
}

// Case-insensitive (ASCII, as the stored names are) comparison of a stored name.
bool GleicherName(std::string_view a, std::string_view b) {
    // Only A to Z are folded; any other byte must match exactly, independent of the locale.
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        unsigned char x = static_cast<unsigned char>(a[k]);
        unsigned char y = static_cast<unsigned char>(b[k]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Reading. The stored schema is first turned into a plan against the record's own field
// table (names matched once, also for every element of an array of records); the value
// item is then walked twice with that plan: once only to check every length, then to
// decode. A damaged record therefore changes nothing.

struct TPlan {
    enum class Art : std::uint8_t { Wert, Record, Array };
    Art PlanArt = Art::Wert;
    const TTypInfo* Typ = nullptr;
    // A view into the schema bytes given to TLeser::Plane, which must outlive the plan.
    std::string_view TypElement; // stored type item of a value
    struct Schritt {
        const TFeld* Feld; // nullptr: stored field without a match
        const TPlan* Plan; // nullptr: skipped
    };
    std::vector<Schritt> Felder; // one per stored field
    int Dims = 0;
    // Bounds as the file states them, not those of the own type. 64 bits hold the count even for
    // the widest 32-bit range, and the zero defaults give a one-dimensional array the second index
    // 0.
    std::int64_t Lo1 = 0, Hi1 = -1, Lo2 = 0, Hi2 = 0;
    // One plan serves all elements of the array; it belongs to the reader's `plaene_`.
    const TPlan* Element = nullptr;
};

// Plane comes first, then Lies with the plan it returned. The plans live in the reader and the
// damage flag is never reset, so one reader serves one schema.
class TLeser {
  public:
    // Plane returns nullptr both for a type that does not fit and for damage; this tells the two
    // apart.
    bool Beschaedigt() const { return beschaedigt_; }

    // How to read a value stored with type item `typ` into the own type; nullptr when the
    // stored type does not fit (the value is skipped). Sets the damage flag for a type
    // item whose inner lengths do not add up.
    const TPlan* Plane(const TTypInfo& eigen, std::string_view typ) {
        // PlaneRecord and PlaneArray come back here for their inner types. The depth is limited by
        // the own types, not by the file, because a stored type is followed only where an own one
        // matches it.
        switch (eigen.Art) {
        case TTypArt::Wert: return PlaneWert(eigen, typ);
        case TTypArt::Record: return PlaneRecord(eigen, typ);
        case TTypArt::Array: return PlaneArray(eigen, typ);
        }
        return nullptr;
    }

    // Walks value item `wert` (already known to lie within its parent) with plan `p`;
    // decodes into `ziel` only when `ziel` is given. False when damaged.
    bool Lies(const TPlan& p, void* ziel, std::string_view wert) {
        switch (p.PlanArt) {
        case TPlan::Art::Wert:
            // A value item that is too short is not damage: the decoders read its missing bytes as
            // 0.
            if (ziel) Dekodiere(*p.Typ, ziel, p.TypElement, wert);
            return true;
        case TPlan::Art::Record: {
            std::size_t pos = 4;
            for (const auto& s : p.Felder) {
                std::string_view item;
                // The position moves on even for a field without a plan, otherwise each later
                // value would land in the wrong field.
                if (!NaechstesItem(wert, pos, item)) return false;
                // The checking walk passes nullptr down, so Ort is called only with a real target.
                // A step with a plan has a field as well.
                if (s.Plan && !Lies(*s.Plan, ziel ? s.Feld->Ort(ziel) : nullptr, item)) return false;
            }
            return true;
        }
        case TPlan::Art::Array: {
            // Reversed bounds count as an empty array; 1..30 gives 30.
            const std::int64_t n1 = p.Hi1 >= p.Lo1 ? p.Hi1 - p.Lo1 + 1 : 0;
            const std::int64_t n2 = p.Dims == 2 ? (p.Hi2 >= p.Lo2 ? p.Hi2 - p.Lo2 + 1 : 0) : 1;
            // Every element takes at least four bytes: refuse counts the item cannot hold,
            // also a long run of empty rows, before looping over them.
            const auto platz = static_cast<std::int64_t>((wert.size() - 4) / 4);
            // Bounding each count first keeps the product from overflowing. 30 elements need an
            // item of at least 4 + 30 * 4 = 124 bytes.
            if (n1 > platz || n2 > platz || n1 * n2 > platz) return false;
            std::size_t pos = 4;
            for (std::int64_t i = p.Lo1; i < p.Lo1 + n1; ++i) {
                for (std::int64_t j = p.Lo2; j < p.Lo2 + n2; ++j) {
                    std::string_view item;
                    if (!NaechstesItem(wert, pos, item)) return false;
                    // Elements are matched by index, not by position: of a stored 1..40 read into
                    // an own 1..30, the items 31 to 40 are stepped over. Own elements outside the
                    // stored range keep their values.
                    if (!p.Typ->ImBereich(i, j)) continue;
                    void* e = ziel ? p.Typ->ElementOrt(ziel, static_cast<std::int32_t>(i),
                                                       static_cast<std::int32_t>(j))
                                   : nullptr;
                    if (!Lies(*p.Element, e, item)) return false;
                }
            }
            return true;
        }
        }
        return false;
    }

  private:
    // The item at `pos` of `eltern`; it must lie wholly within. Advances `pos`.
    static bool NaechstesItem(std::string_view eltern, std::size_t& pos, std::string_view& item) {
        // The first comparison keeps the subtraction from wrapping round.
        if (eltern.size() < pos || eltern.size() - pos < 4) return false;
        const std::uint32_t len = U32(eltern, pos);
        // A length below 4 cannot cover itself, and 0 would leave `pos` on the same item.
        if (len < 4 || len > eltern.size() - pos) return false;
        item = eltern.substr(pos, len);
        pos += len;
        return true;
    }

    TPlan& Neu(TTypInfo const& eigen, TPlan::Art art) {
        TPlan& p = plaene_.emplace_back();
        p.PlanArt = art;
        p.Typ = &eigen;
        return p;
    }

    const TPlan* Fehler() {
        // The flag is what turns a nullptr from "skip this value" into "refuse the whole data".
        beschaedigt_ = true;
        return nullptr;
    }

    const TPlan* PlaneWert(const TTypInfo& eigen, std::string_view typ) {
        // A selection also accepts a stored check value, which P_WertLesenTA converts; the other
        // direction does not fit.
        const bool passt =
            HatTag(typ, f_TagText(eigen.Tag)) || (eigen.Tag == TWertTag::TA && HatTag(typ, "TC"));
        if (!passt) return nullptr;
        TPlan& p = Neu(eigen, TPlan::Art::Wert);
        p.TypElement = typ;
        return &p;
    }

    const TPlan* PlaneRecord(const TTypInfo& eigen, std::string_view typ) {
        if (!HatTag(typ, "*R")) return nullptr;
        // 10 = length 4, tag 2, field count 4.
        if (typ.size() < 10) return Fehler();
        const std::int32_t n = I32(typ, 6);
        // Tested before the cast to size_t, which would turn a negative count into a huge one.
        if (n < 0) return Fehler();
        const TRecordInfo& info = eigen.Record();
        TPlan& p = Neu(eigen, TPlan::Art::Record);
        // A field item holds at least a name item and a type item.
        if (static_cast<std::size_t>(n) > (typ.size() - 10) / 12) return Fehler();
        // The count is already bounded by the item's size, at 12 bytes per field for the three
        // lengths of field, name and type, so the reservation stays in proportion to the data.
        p.Felder.reserve(static_cast<std::size_t>(n));
        std::size_t pos = 10;
        std::size_t erwartet = 0; // fields usually come in the own order
        for (std::int32_t k = 0; k < n; ++k) {
            std::string_view feld;
            if (!NaechstesItem(typ, pos, feld)) return Fehler();
            std::size_t innen = 4;
            std::string_view name, feldTyp;
            if (!NaechstesItem(feld, innen, name) || !NaechstesItem(feld, innen, feldTyp)) return Fehler();
            // NaechstesItem accepts no item under 4 bytes, so the length can be cut off without a
            // check.
            name.remove_prefix(4);
            const TFeld* treffer = nullptr;
            const auto& felder = info.Felder;
            if (erwartet < felder.size() && GleicherName(felder[erwartet].Name, name)) {
                treffer = &felder[erwartet];
            } else {
                // Searches the whole table and takes the first hit. If the file stores a name
                // twice, both entries lead to the same field and the later fitting value wins.
                for (const TFeld& f : felder) {
                    if (GleicherName(f.Name, name)) {
                        treffer = &f;
                        break;
                    }
                }
            }
            const TPlan* sub = nullptr;
            if (treffer) {
                // Continuing behind the hit brings the guess back into step after a gap: with own
                // fields A B C D and stored A C D, C needs the search, then D matches at once.
                erwartet = static_cast<std::size_t>(treffer - felder.data()) + 1;
                sub = Plane(*treffer->Typ, feldTyp);
                // Damage ends the planning, while a `sub` that is nullptr without it only means
                // that this value is skipped.
                if (beschaedigt_) return nullptr;
            }
            // Entered even without a match, because Lies needs one step per stored value to stay
            // aligned.
            p.Felder.push_back({treffer, sub});
        }
        return &p;
    }

    const TPlan* PlaneArray(const TTypInfo& eigen, std::string_view typ) {
        if (!HatTag(typ, "*A")) return nullptr;
        if (typ.size() < 10) return Fehler();
        const std::int32_t dims = I32(typ, 6);
        // Another number of dimensions is a type that does not fit, not damage. From here on
        // `dims` is the own count and cannot be negative.
        if (dims != eigen.Dims) return nullptr;
        // Two 4-byte bounds per dimension: the element type starts at 18 for one dimension and at
        // 26 for two.
        const std::size_t kopf = 10 + 8 * static_cast<std::size_t>(dims);
        std::size_t pos = kopf;
        std::string_view elementTyp;
        if (typ.size() < kopf || !NaechstesItem(typ, pos, elementTyp)) return Fehler();
        const TPlan* element = Plane(*eigen.Element, elementTyp);
        // When the element type does not fit, the whole array is skipped and keeps its values.
        if (beschaedigt_ || !element) return nullptr;
        TPlan& p = Neu(eigen, TPlan::Art::Array);
        p.Dims = dims;
        p.Lo1 = I32(typ, 10);
        p.Hi1 = I32(typ, 14);
        if (dims == 2) {
            p.Lo2 = I32(typ, 18);
            p.Hi2 = I32(typ, 22);
        }
        p.Element = element;
        return &p;
    }

    static void Dekodiere(const TTypInfo& eigen, void* ziel, std::string_view typ, std::string_view wert) {
        // The casts rely on the field table giving each field the tag of its real type. The stored
        // type item is passed on because a TAuswahl may come from a TC.
        switch (eigen.Tag) {
        case TWertTag::TR: P_WertLesenTR(*static_cast<TRealWert*>(ziel), typ, wert); break;
        case TWertTag::TA: P_WertLesenTA(*static_cast<TAuswahl*>(ziel), typ, wert); break;
        case TWertTag::TC: P_WertLesenTC(*static_cast<TCheckWert*>(ziel), typ, wert); break;
        case TWertTag::TS: P_WertLesenTS(*static_cast<TString*>(ziel), typ, wert); break;
        case TWertTag::TE: P_WertLesenTE(*static_cast<TE2BVar*>(ziel), typ, wert); break;
        case TWertTag::TM: P_WertLesenTM(*static_cast<TNotiz*>(ziel), typ, wert); break;
        case TWertTag::IN: P_WertLesenIN(*static_cast<std::int32_t*>(ziel), typ, wert); break;
        }
    }

    // A deque, because PlaneRecord holds a reference to its plan while inner plans are added, and
    // parents point to them; a growing vector would move them.
    std::deque<TPlan> plaene_;
    bool beschaedigt_ = false;
};

} // namespace

// The tags are part of the stored form: after a change here, values stored under the old tag would
// no longer fit and would be skipped.
std::string_view f_TagText(TWertTag tag) {
    switch (tag) {
    case TWertTag::TR: return "TR";
    case TWertTag::TA: return "TA";
    case TWertTag::TC: return "TC";
    case TWertTag::TS: return "TS";
    case TWertTag::TE: return "TE";
    case TWertTag::TM: return "TM";
    case TWertTag::IN: return "IN";
    }
    return "";
}

// Four bare bytes without a length, the counterpart of f_BytesAlsInt.
std::string f_IntAlsBytes(std::int32_t wert) {
    std::string s;
    AppendI32(s, wert);
    return s;
}

std::string f_RealAlsBytes(double wert) {
    std::string s;
    AppendReal(s, wert);
    return s;
}

// Fewer than four bytes are filled up with zeros, so an empty view gives 0.
std::int32_t f_BytesAlsInt(std::string_view bytes) { return I32(bytes, 0); }

double f_BytesAlsReal(std::string_view bytes) { return std::bit_cast<double>(U64(bytes, 0)); }

std::string f_Element(std::string_view payload) {
    std::string s;
    s.reserve(payload.size() + 4);
    AppendU32(s, static_cast<std::uint32_t>(payload.size() + 4));
    s.append(payload);
    return s;
}

std::string f_TypElement(TWertTag tag) {
    std::string s;
    AppendTyp(s, tag);
    return s;
}

// These overloads build the value item alone. To read it back, the P_WertLesen functions also need
// the type item, as f_TypElement makes it.
std::string f_WertElement(const TRealWert& r) {
    std::string s;
    AppendWert(s, r);
    return s;
}
std::string f_WertElement(const TAuswahl& r) {
    std::string s;
    AppendWert(s, r);
    return s;
}
std::string f_WertElement(const TCheckWert& r) {
    std::string s;
    AppendWert(s, r);
    return s;
}
std::string f_WertElement(const TString& r) {
    std::string s;
    AppendStatusText(s, r.Status, r.Text);
    return s;
}
std::string f_WertElement(const TE2BVar& r) {
    std::string s;
    AppendStatusText(s, r.Status, r.Text);
    return s;
}
std::string f_WertElement(const TNotiz& r) {
    std::string s;
    AppendStatusText(s, r.Status, r.Text);
    return s;
}
std::string f_WertElement(std::int32_t wert) {
    std::string s;
    AppendWert(s, wert);
    return s;
}

void P_WertLesenTR(TRealWert& r, std::string_view typ, std::string_view wert) {
    if (!HatTag(typ, "TR")) return;
    r.Art = 'R';
    r.Status = I32(wert, 4);
    r.Gruppe = U8(wert, 8);
    const std::uint8_t einheit = U8(wert, 9);
    // Keeps the unit within 1..3: a stored 0 or 4 becomes 1.
    r.Einheit = (einheit == 0 || einheit > 3) ? 1 : einheit;
    const std::uint64_t bits = U64(wert, 10);
    // A signalling NaN is replaced by 0.0; other bit patterns are taken over unchanged.
    r.Wert = IstSignalNaN(bits) ? 0.0 : std::bit_cast<double>(bits);
}

void P_WertLesenTA(TAuswahl& r, std::string_view typ, std::string_view wert) {
    if (HatTag(typ, "TA")) {
        r.Art = 'A';
        r.Status = I32(wert, 4);
        r.Nr = I32(wert, 8);
        r.Text.assign(TextAb(wert, 12));
    } else if (HatTag(typ, "TC")) {
        r.Art = 'A';
        r.Status = I32(wert, 4);
        r.Nr = I32(wert, 8);
        // A check value stores no text, so the old one is cleared instead of staying beside the
        // new number.
        r.Text.clear();
    }
}

void P_WertLesenTC(TCheckWert& r, std::string_view typ, std::string_view wert) {
    if (!HatTag(typ, "TC")) return;
    r.Art = 'C';
    r.Status = I32(wert, 4);
    r.Wert = I32(wert, 8);
}

void P_WertLesenTS(TString& r, std::string_view typ, std::string_view wert) {
    LiesStatusText(r, 'S', "TS", typ, wert);
}

void P_WertLesenTE(TE2BVar& r, std::string_view typ, std::string_view wert) {
    LiesStatusText(r, 'E', "TE", typ, wert);
}

void P_WertLesenTM(TNotiz& r, std::string_view typ, std::string_view wert) {
    LiesStatusText(r, 'M', "TM", typ, wert);
}

void P_WertLesenIN(std::int32_t& r, std::string_view typ, std::string_view wert) {
    if (!HatTag(typ, "IN")) return;
    r = I32(wert, 4);
}

namespace codec {

void SchreibeTyp(std::string& out, const TTypInfo& typ) {
    switch (typ.Art) {
    case TTypArt::Wert: AppendTyp(out, typ.Tag); return;
    case TTypArt::Record: {
        const TRecordInfo& info = typ.Record();
        const std::size_t start = Oeffne(out);
        out.append("*R");
        AppendI32(out, static_cast<std::int32_t>(info.Felder.size()));
        for (const TFeld& f : info.Felder) {
            // Name and type are wrapped in an item of their own, which lets PlaneRecord take the
            // field list apart one entry at a time.
            const std::size_t feld = Oeffne(out);
            AppendText(out, f.Name);
            SchreibeTyp(out, *f.Typ);
            Schliesse(out, feld);
        }
        Schliesse(out, start);
        return;
    }
    case TTypArt::Array: {
        const std::size_t start = Oeffne(out);
        out.append("*A");
        AppendI32(out, typ.Dims);
        AppendI32(out, typ.Lo1);
        AppendI32(out, typ.Hi1);
        // The second pair of bounds is written for two dimensions only, which gives the header
        // sizes 18 and 26 that PlaneArray expects.
        if (typ.Dims == 2) {
            AppendI32(out, typ.Lo2);
            AppendI32(out, typ.Hi2);
        }
        // The element type is written once, however many elements the array has.
        SchreibeTyp(out, *typ.Element);
        Schliesse(out, start);
        return;
    }
    }
}

void SchreibeWerte(std::string& out, const TTypInfo& typ, const void* wert) {
    // The field and element accessors take a mutable pointer; nothing is written through it.
    void* w = const_cast<void*>(wert);
    switch (typ.Art) {
    case TTypArt::Wert:
        switch (typ.Tag) {
        case TWertTag::TR: AppendWert(out, *static_cast<const TRealWert*>(wert)); break;
        case TWertTag::TA: AppendWert(out, *static_cast<const TAuswahl*>(wert)); break;
        case TWertTag::TC: AppendWert(out, *static_cast<const TCheckWert*>(wert)); break;
        case TWertTag::TS: {
            const auto& r = *static_cast<const TString*>(wert);
            AppendStatusText(out, r.Status, r.Text);
            break;
        }
        case TWertTag::TE: {
            const auto& r = *static_cast<const TE2BVar*>(wert);
            AppendStatusText(out, r.Status, r.Text);
            break;
        }
        case TWertTag::TM: {
            const auto& r = *static_cast<const TNotiz*>(wert);
            AppendStatusText(out, r.Status, r.Text);
            break;
        }
        case TWertTag::IN: AppendWert(out, *static_cast<const std::int32_t*>(wert)); break;
        }
        return;
    case TTypArt::Record: {
        const std::size_t start = Oeffne(out);
        // Must follow the same field order as SchreibeTyp, since a value is tied to its field by
        // position alone.
        for (const TFeld& f : typ.Record().Felder) SchreibeWerte(out, *f.Typ, f.Ort(w));
        Schliesse(out, start);
        return;
    }
    case TTypArt::Array: {
        const std::size_t start = Oeffne(out);
        // A one-dimensional array runs the inner loop once, with second index 0.
        const std::int32_t lo2 = typ.Dims == 2 ? typ.Lo2 : 0;
        const std::int32_t hi2 = typ.Dims == 2 ? typ.Hi2 : 0;
        // The second index runs fastest, as in TLeser::Lies: 1..3 by 1..6 gives (1,1) to (1,6),
        // then (2,1), 18 items in all.
        for (std::int32_t i = typ.Lo1; i <= typ.Hi1; ++i)
            for (std::int32_t j = lo2; j <= hi2; ++j)
                SchreibeWerte(out, *typ.Element, typ.ElementOrt(w, i, j));
        Schliesse(out, start);
        return;
    }
    }
}

bool LeseRecord(const TTypInfo& typ, void* ziel, std::string_view schema, std::string_view werte,
                bool geprueft) {
    // Both items are cut to their stated lengths, which must fit the given bytes.
    if (schema.size() < 4 || werte.size() < 4) return false;
    const std::uint32_t ls = U32(schema, 0), lw = U32(werte, 0);
    if (ls < 4 || ls > schema.size() || lw < 4 || lw > werte.size()) return false;
    schema = schema.substr(0, ls);
    werte = werte.substr(0, lw);
    TLeser leser;
    const TPlan* plan = leser.Plane(typ, schema);
    // No plan at the top level means the stored type is not the expected one, so there is nothing
    // to read.
    if (!plan || leser.Beschaedigt()) return false;
    // The checking walk is left out only when the caller vouches for the data and gives a target;
    // without a target it is the whole job.
    if (!(geprueft && ziel) && !leser.Lies(*plan, nullptr, werte)) return false;
    // After the checking walk this one follows the same lengths and cannot fail. With `geprueft`
    // it is the first walk, so data that was not really checked could leave `ziel` partly filled.
    return !ziel || leser.Lies(*plan, ziel, werte);
}

bool LeseDaten(const TTypInfo& typ, void* ziel, std::string_view daten, bool geprueft) {
    if (daten.size() < 4) return false;
    const std::uint32_t ls = U32(daten, 0);
    if (ls < 4 || ls > daten.size()) return false;
    // The schema's length marks where the value item begins; LeseRecord checks that item's length
    // and ignores bytes behind it.
    return LeseRecord(typ, ziel, daten.substr(0, ls), daten.substr(ls), geprueft);
}

} // namespace codec

} // namespace ofenix
