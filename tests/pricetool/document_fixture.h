// The word-processor documents' tests: the small project of the exports over a program
// folder that also holds the build's two templates, the document inputs of a kind, and
// the saved document read back with the RTF reader as paragraphs and tables of texts.
#pragma once

#include "exports_fixture.h"

#include "pricetool/docs/word_documents.h"

#include "platform/office/word.h"
#include "platform/rtf/reader.h"
#include "platform/rtl/datetime.h"

#include <string>
#include <vector>

namespace tarifo_test {

// A table's rows of cell texts; the paragraphs of a cell joined by "\n" (UTF-8).
using TTabelleText = std::vector<std::vector<std::string>>;

struct TDokumentText {
    rtf::Document dok;
    std::vector<std::string> absaetze;  // top-level paragraphs in order
    std::vector<TTabelleText> tabellen; // in order
    std::string text;                   // every paragraph and cell, one per line

    // The first table whose first row's first cell is kopf; empty when there is none.
    TTabelleText Tabelle(const std::string& kopf, int nummer = 0) const {
        for (const TTabelleText& t : tabellen)
            if (!t.empty() && !t[0].empty() && t[0][0] == kopf && nummer-- == 0) return t;
        return {};
    }
    int Anzahl(const std::string& teil) const {
        int n = 0;
        for (std::size_t at = text.find(teil); at != std::string::npos; at = text.find(teil, at + 1))
            ++n;
        return n;
    }
    bool Hat(const std::string& teil) const { return text.find(teil) != std::string::npos; }
};

inline std::string AbsatzText(const rtf::Paragraph& p) {
    std::string s;
    for (const rtf::Inline& in : p.items)
        s += in.kind == rtf::Inline::Kind::Picture ? std::string("[Bild]") : in.text;
    return s;
}

inline TDokumentText DokumentLesen(const std::string& datei) {
    TDokumentText d;
    std::string bytes;
    EXPECT_TRUE(rtl::ReadFileBytes(datei, bytes)) << datei;
    auto dok = rtf::ReadRtf(bytes);
    EXPECT_TRUE(dok.has_value()) << datei;
    if (!dok) return d;
    d.dok = std::move(*dok);
    for (const rtf::Block& b : d.dok.body) {
        if (const auto* p = std::get_if<rtf::Paragraph>(&b)) {
            d.absaetze.push_back(AbsatzText(*p));
            d.text += d.absaetze.back() + "\n";
            continue;
        }
        TTabelleText t;
        for (const rtf::Row& r : std::get<rtf::Table>(b).rows) {
            std::vector<std::string> zeile;
            for (const rtf::Cell& c : r.cells) {
                std::string zelle;
                for (std::size_t i = 0; i < c.paragraphs.size(); ++i)
                    zelle += (i ? "\n" : "") + AbsatzText(c.paragraphs[i]);
                d.text += zelle + "\n";
                zeile.push_back(std::move(zelle));
            }
            t.push_back(std::move(zeile));
        }
        d.tabellen.push_back(std::move(t));
    }
    return d;
}

inline std::string Titel(int art) {
    switch (art) {
    case tarifo::kDruckLV:
        return "Leistungsverzeichnis";
    case tarifo::kDruckAuftrag:
        return "Auftrag";
    case tarifo::kDruckLieferschein:
        return "Lieferschein";
    case tarifo::kDruckRechnung:
        return "Rechnung";
    case tarifo::kDruckGutschrift:
        return "Gutschrift";
    case tarifo::kDruckBrief:
        return "Brief";
    case tarifo::kDruckBestellung:
        return "Bestellung";
    case tarifo::kDruckQuerschnitt:
        return "Querschnittsberechnung";
    default:
        return "Angebot Nr. ";
    }
}

// The templates beside the tables and texts of the exports' program folder.
class DokumentProjekt : public ExportProjekt {
  protected:
    void SetUp() override {
        ExportProjekt::SetUp();
        for (const char* name : {tarifo::kVorlageLV, tarifo::kVorlagePreise})
            fs::copy_file(fs::path(MIVO_SUITE_DIR) / name, ordner + name, fs::copy_options::overwrite_existing);
        fs::create_directories(Projektordner());
    }

    void TearDown() override {
        // The next test starts without this one's documents, pictures and conversions.
        for (const char* name : {"/projekte", "/mivo", "/lo", "/lo_in", "/txt"})
            fs::remove_all(Wurzel() + name);
        for (const char* name : {"varoLogo.bmp", "mylogo.bmp", "chimney.bmp", "rechnr.dat", "rechnr.lck",
                                 "varokalk.ini"})
            fs::remove(ordner + name);
        ExportProjekt::TearDown();
    }

    static std::string Projektordner() { return Wurzel() + "/projekte/"; }

    // The inputs of a kind as a user with a firm of his own and 19 % VAT has them on
    // 12 March 2024.
    tarifo::TDokumentAngaben Angaben(int art) const {
        tarifo::TDokumentAngaben a;
        a.DruckArt = art;
        a.Projekt = projekt;
        a.ProjektOrdner = Projektordner();
        a.DokumentDatei = tarifo::DokumentName(art, projekt.ProjektDatei);
        a.Name1 = "Ofenbau Kern GmbH";
        a.Name2 = "Heizung und Abgastechnik";
        a.Strasse = "Lindenweg 4";
        a.Ort = "12345 Musterstadt";
        a.Telefon = "0123 4567";
        a.Telefax = "0123 4568";
        a.Mobil = "0170 1234567";
        a.Mwst = "19";
        a.Titel = Titel(art);
        a.MeldungLogoFehlt = "Datei *.bmp nicht vorhanden";
        a.LzText = "    0,00";
        a.Heute = rtl::EncodeDate(2024, 3, 12);
        a.Zahlungsziel = rtl::EncodeDate(2026, 12, 25);
        a.Hersteller = {"Varo Schornsteintechnik GmbH", "00000 4711-0", "00000 4711-99"};
        return a;
    }

    // The document built and read back; warnings are collected.
    TDokumentText Bauen(const tarifo::TDokumentAngaben& a) {
        office::TWordApplication word;
        tarifo::TDokumentRueckfragen r;
        r.Warnung = [this](const std::string& text) { warnungen.push_back(text); };
        tarifo::DokumentErzeugen(word, a, r);
        return DokumentLesen(a.ProjektOrdner + a.DokumentDatei);
    }

    std::vector<std::string> warnungen;
};

} // namespace tarifo_test
