// The sample article catalogue of the price tool: five product systems in three nominal
// widths each, about a hundred articles with invented names, numbers and prices. It is
// written as the two master tables and as the price and working tables that the price
// regeneration would make of them.
#pragma once

#include <string>
#include <vector>

namespace tarifodata {

struct KatalogSystem {
    int nummer = 0;          // system number 1 to 30
    std::vector<int> weiten; // nominal widths in mm, in the order of the width list
};

// The systems with articles, each with its widths.
const std::vector<KatalogSystem>& KatalogSysteme();

// Writes "0Artikel.dbf", "0SysArti.dbf", every "read_<s>_<w>.dbf" of the catalogue and
// its "write_" copy, and the empty list tables of systems 13 to 15, into the folder.
// Raises db::EDatabaseError when a table cannot be written.
void KatalogSchreiben(const std::string& ordner);

// "Gpack.dbf", the chimney builder's parts table: per system with configurator and per
// width the rows of the articles the configurator chooses from, in catalogue order.
void TeileTabelleSchreiben(const std::string& ordner);

// The dimension drawings of the catalogue's articles below "MassTab" of the folder, one
// per kind of article of a system, named as the master table's JPG field says.
void MassBilderSchreiben(const std::string& ordner);

} // namespace tarifodata
