#pragma once
#include "app/Start.h"
#include "writer/Record.h"
