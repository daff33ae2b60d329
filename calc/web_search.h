// The dimensioning search of the web automatic mode: connecting piece, collector and
// chimney sizes from the order's size lists, tried until a combination passes.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ofenix {

bool f_OptimierungStarten();
bool f_DimensionierungDreiTeile();
bool f_DimensionierungZweiTeile();
int f_SammlerDurchmesser(int n, int d); // mm
// The size b steps above the smallest size of Liste not below a, kept inside the list.
int f_GroesseAbStufe(int a, std::span<const int> Liste, int b);
void P_GroessenListeZerlegen(std::string_view Text, int& Anzahl, std::vector<std::string>& Liste);
// The value of Schluessel in a list "key,x/y|...": x and y, empty when absent.
void P_GroessenWertSuchen(std::string_view Liste, std::string_view Schluessel, std::string& x,
                          std::string& y);

} // namespace ofenix
