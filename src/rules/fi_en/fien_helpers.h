// The Finnish-to-English rule helpers are declared in rules/fi_en/helpers/fien_helpers.h.
#pragma once

#include "rules/fi_en/helpers/fien_helpers.h"
