#include "games/g08/g08_def.h"

g08_def::g08_def() : FirstSeriesDef(*games::module_tables("g08")) {}
