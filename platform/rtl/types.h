// Basic runtime types shared by the platform layers.
#pragma once

namespace rtl {

// Days since 1899-12-30; the fraction is the time of day.
using TDateTime = double;

} // namespace rtl
