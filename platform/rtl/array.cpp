#include "platform/rtl/array.h"
