#pragma once
#include "../../forms/Grid.h"
#include "../Rows.h"
#include "model/Years.h"
#include <window/Box.h>
