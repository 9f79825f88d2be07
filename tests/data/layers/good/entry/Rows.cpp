#include "entry/Rows.h"
#include "Rows.h"
#include <fmt/format.h>
#include "../model/Years.h"
#include "sub/Deep.h"
#  include   <forms/Grid.h>
// #include "writer/Record.h" is a comment
#include <vector>
