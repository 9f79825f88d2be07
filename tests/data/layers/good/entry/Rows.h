#pragma once
#include <model/Years.h>
#include "forms/Grid.h"  // the grid; its rows
