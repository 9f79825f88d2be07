#pragma once
#include "entry/sub/Deep.h"
#include "../entry/Rows.h"
