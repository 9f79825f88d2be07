#include "model/../writer/Record.h"
