#pragma once
#include <writer/Record.h>
