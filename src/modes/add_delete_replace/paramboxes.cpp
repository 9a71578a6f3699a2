// The parameter boxes of the add, delete and replace tabs: typing rules, checks and spinners.

#include "app/frename.h"

void FRename::connectParamBoxHandlers() {}
