#include "level_harness.h"
