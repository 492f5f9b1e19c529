// The rounding of amounts (data/Zaokruzi.h), where the application's code has always found it.
#pragma once
#include "data/Zaokruzi.h"
