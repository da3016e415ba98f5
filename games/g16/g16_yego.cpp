#include "games/g16/g16_yego.h"
