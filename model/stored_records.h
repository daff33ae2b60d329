// Records stored whole, each as its schema item followed by its value item: address files,
// soot-fire files and the component files of appliances and flue sections.
#pragma once

#include "model/address_records.h"
#include "model/check_records.h"
#include "model/flue_section_records.h"
#include "model/heat_generator_records.h"

#include <string>
#include <string_view>

namespace ofenix {

// The readers return false, leaving the record as it was, when the stored form is damaged
// or holds no record.
std::string f_AdresseDaten(const TAdresse& r);
bool P_AdresseAusDaten(TAdresse& r, std::string_view daten);

std::string f_RuBEDaten(const TRuBE& r);
bool P_RuBEAusDaten(TRuBE& r, std::string_view daten);

std::string f_TempWerzDaten(const TTempWerz& r);
bool P_TempWerzAusDaten(TTempWerz& r, std::string_view daten);

std::string f_TempAKManDaten(const TTempAKMan& r);
bool P_TempAKManAusDaten(TTempAKMan& r, std::string_view daten);

} // namespace ofenix
