#include <model/Years.h>
#include <writer/Record.h>
