// The GAEB 90 writer: a bill of quantities (sections with remarks and positions) as the
// text of a GAEB 90 exchange file of phase 81. Every record is 74 columns of body with
// the record type in columns 1-2, followed by its six-digit number (columns 75-80); the
// whole text ends up in the OEM code page (850). The writer knows nothing of projects or
// files: the caller fills a TGAEB90, asks for Text and saves it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarifo {

// The record routines the GAEB 90 classes share.
class TGAEB90Basic {
  public:
    virtual ~TGAEB90Basic() = default;

    // Replaces a quantity or unit that is too long.
    static constexpr std::string_view kZuGross = "*zu gross!*";
    // Characters of a long text per record 26.
    static constexpr int kTextBreite = 56;

    // 74 blanks.
    static std::string LeerSatz();
    // The text written over the record from column spalte (1-based), every line end made a
    // blank; the record grows only when the text reaches past its end.
    static std::string Einsetzen(const std::string& satz, std::string_view text, int spalte);
    // At most 9 characters.
    static std::string OZKuerzen(const std::string& oz);
    // At most 60 characters.
    static std::string TextKuerzen(const std::string& text);
    // More than 12 characters become kZuGross.
    static std::string MengePruefen(const std::string& menge);
    // More than 26 characters become kZuGross.
    static std::string EinheitPruefen(const std::string& einheit);
    // Every line end (CR LF, CR or LF) becomes one blank, so the words of two lines
    // stay apart.
    static std::string OhneZeilenwechsel(std::string_view text);
    // Splits off the longest head of at most breite characters that ends at the end of a
    // word (a hard cut at breite when the first word alone is longer); the rest starts at
    // the next word.
    static void Umbrechen(const std::string& text, int breite, std::string& kopf, std::string& rest);
    // The records 26 of a long text, 56 characters at column 6 each, joined by CR LF
    // without a final one; at least one record.
    static std::string LangtextSaetze(const std::string& text);
    // Removes the first ",", then pads with "0" on the left to 11 characters (three implied
    // decimals). A quantity that does not fit the 11 columns becomes kZuGross.
    static std::string MengeFormatieren(const std::string& menge);
};

// A normal position: records 21, 25 and the records 26 of its long text.
class TGAEB90NormalP : public TGAEB90Basic {
  public:
    std::string OZ;
    std::string Kurztext;
    std::string Langtext;
    std::string Menge;
    std::string Einheit;

    std::string Satz21();
    std::string Satz25();
};

// A remark: its head record 26 and the records 26 of its long text.
class TGAEB90Bemerk : public TGAEB90Basic {
  public:
    std::string Titel;
    std::string Langtext;

    std::string Saetze();
};

// A section of the bill with its two remarks and its positions.
class TGAEB90LVGruppe : public TGAEB90Basic {
  public:
    TGAEB90LVGruppe();

    void SetOZ(const std::string& oz) { OZ = OZKuerzen(oz); }
    void SetBezeichnung(const std::string& text) { Bezeichnung = TextKuerzen(text); }
    void SetBemerkung1(const std::string& text) { Bemerkung1->Langtext = text; }
    void SetBemerkung2(const std::string& text) { Bemerkung2->Langtext = text; }
    void PositionHinzufuegen(const std::string& oz, const std::string& menge, const std::string& einheit,
                             const std::string& kurztext, const std::string& langtext);
    TGAEB90NormalP& Position(int index) { return *Positionen.at(static_cast<std::size_t>(index)); }
    int Anzahl() const { return static_cast<int>(Positionen.size()); }

    std::string Satz11() const;
    std::string Satz12() const;
    std::string Satz31() const;
    // Records 21, 25 and 26 of all positions; empty without positions.
    std::string GruppenPositionen();

    std::string OZ;
    std::string Bezeichnung;
    std::unique_ptr<TGAEB90Bemerk> Bemerkung1;
    std::unique_ptr<TGAEB90Bemerk> Bemerkung2;
    std::vector<std::unique_ptr<TGAEB90NormalP>> Positionen;
};

// The bill: records 00, 01, 02, 08, the sections and record 99.
class TGAEB90 : public TGAEB90Basic {
  public:
    void SetLVName(const std::string& text) { LVName = text; }
    void SetLVBezeichnung(const std::string& text) { LVBezeichnung = text; }
    void SetLVDatum(const std::string& text) { LVDatum = text; }

    // Appends a section, makes it the current one and returns its index.
    int NeueGruppe();
    TGAEB90LVGruppe& AktuelleGruppe() { return *Gruppen.back(); }

    // The whole file text: records numbered, CR LF after every record, OEM code page.
    // Each call builds it anew from the objects.
    std::string Text();

    std::string LVName;
    std::string LVBezeichnung;
    std::string LVDatum;
    std::string OZMaske;
    // The two texts of record 08 (from columns 3 and 9).
    std::string Satz08Text1;
    std::string Satz08Text2;
    std::vector<std::unique_ptr<TGAEB90LVGruppe>> Gruppen;
    int Positionsanzahl = 0;

  private:
    std::string Satz00() const;
    std::string Satz01() const;
    std::string Satz02() const;
    std::string Satz08() const;
    std::string Satz99() const;
    std::string GruppenSaetze();
};

// Appends the record number to each line (six digits, more when needed) and ends every
// line with CR LF.
std::string Nummerieren(const std::string& text);

} // namespace tarifo
