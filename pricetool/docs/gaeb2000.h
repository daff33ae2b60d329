// The GAEB 2000 writer: the same bill of quantities as the GAEB 90 writer in the keyword
// text form of GAEB 2000: nested blocks "#begin[..]" / "#end[..]", values "[Key]value[end]",
// short and long texts as RTF fragments with "\par" line ends, indented by nesting, in
// the Windows code page. The caller fills a TGAEB, asks for Text and saves it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarifo {

// The text routines the GAEB 2000 classes share.
class TGAEBBasic {
  public:
    virtual ~TGAEBBasic() = default;

    // Every line (ended by CR, LF or CR LF; a final line end starts no line) with n blanks
    // in front and CR LF behind; an empty text stays empty.
    static std::string Einruecken(std::string_view text, int n);
    // Every occurrence of alt by neu, left to right; a replacement is not searched again.
    static std::string Ersetzen(std::string_view text, std::string_view alt, std::string_view neu);
    // A plain text as the body of an RTF fragment: "\", "{" and "}" escaped, every line end
    // written as "\par" and CR LF.
    static std::string RtfZeilen(std::string_view text);
};

// A note block: a short and a long text, held in RTF line form.
class TGAEBHinweis : public TGAEBBasic {
  public:
    void SetKurztext(std::string_view text) { Kurztext = RtfZeilen(text); }
    void SetLangtext(std::string_view text) { Langtext = RtfZeilen(text); }
    std::string Text(int n) const;

    std::string Kurztext;
    std::string Langtext;
};

class TGAEBPosition : public TGAEBBasic {
  public:
    std::string Text(int n) const;

    std::string OZ;
    std::string Menge;
    std::string ME;
    std::string Kurztext; // RTF line form
    std::string Langtext; // RTF line form
};

class TGAEBLVBereich : public TGAEBBasic {
  public:
    TGAEBLVBereich();

    void SetOZ(const std::string& oz) { OZ = oz; }
    void SetBezeichnung(const std::string& text) { Bezeichnung = text; }
    void SetHinweis1(std::string_view kurztext, std::string_view langtext);
    void SetHinweis2(std::string_view kurztext, std::string_view langtext);
    void PositionHinzufuegen(const std::string& oz, const std::string& menge, const std::string& me,
                             std::string_view kurztext, std::string_view langtext);

    std::string Text(int n) const;
    // The texts of all positions indented by n; empty without positions.
    std::string PositionenText(int n) const;

    std::string OZ;
    std::string Bezeichnung;
    std::unique_ptr<TGAEBHinweis> Hinweis1;
    std::unique_ptr<TGAEBHinweis> Hinweis2;
    std::vector<std::unique_ptr<TGAEBPosition>> Positionen;
};

class TGAEB : public TGAEBBasic {
  public:
    // Sets the defaults of the exchange information.
    TGAEB();

    void SetVersion(const std::string& s) { Version = s; }
    void SetVersMon(const std::string& s) { VersMon = s; }
    void SetVersJahr(const std::string& s) { VersJahr = s; }
    void SetDatum(const std::string& s) { Datum = s; }
    void SetUhrzeit(const std::string& s) { Uhrzeit = s; }
    void SetProgSystem(const std::string& s) { ProgSystem = s; }
    void SetProgName(const std::string& s) { ProgName = s; }
    void SetZeichensatz(const std::string& s) { Zeichensatz = s; }
    void SetDP(const std::string& s) { DP = s; }
    void SetLVName(const std::string& s) { LVName = s; }
    void SetLVBezeichnung(const std::string& s) { LVBezeichnung = s; }
    void SetLVDatum(const std::string& s) { LVDatum = s; }
    void SetKurzLang(const std::string& s) { KurzLang = s; }
    void SetTyp1(const std::string& s) { Typ1 = s; }
    void SetLaenge1(const std::string& s) { Laenge1 = s; }
    void SetTyp2(const std::string& s) { Typ2 = s; }
    void SetLaenge2(const std::string& s) { Laenge2 = s; }
    void SetHinweis(std::string_view kurztext, std::string_view langtext);

    // Appends a section and makes it the current one.
    void NeuerBereich();
    TGAEBLVBereich& AktuellerBereich() { return *Bereiche.back(); }

    // The file text, without a line end after the final "#end[GAEB]".
    std::string Text() const;
    std::string BereicheText(int n) const;

    std::string Version, VersMon, VersJahr, Datum, Uhrzeit, ProgSystem, ProgName, Zeichensatz, DP, LVName,
        LVBezeichnung, LVDatum, KurzLang, Typ1, Laenge1, Typ2, Laenge2;
    std::vector<std::unique_ptr<TGAEBLVBereich>> Bereiche;
    std::unique_ptr<TGAEBHinweis> Hinweis;
};

} // namespace tarifo
