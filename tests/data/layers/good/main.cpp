#include "qt/Window.h"
#include "writer/Record.h"
