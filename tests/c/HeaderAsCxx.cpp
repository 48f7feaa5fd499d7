// lexo/c.h compiled as C++: the extern "C" guards and every declaration clean
// under every warning.
#include "lexo/c.h"

int LexoCHeaderAsCxx() { return lexo_data_first() == LEXO_DATA_TYPE_END ? 1 : 0; }
