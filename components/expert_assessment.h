// Reasons why a project needs an expert assessment: codes 100100..100999 of the message
// list, joined into a list "code[,parameter];...".
#pragma once

#include <string>

namespace ofenix {

void P_GutachtenGruende(std::string& Liste);    // empty when no reason applies
void P_GutachtenGruendeText(std::string& Text); // the texts joined by "////"

} // namespace ofenix
