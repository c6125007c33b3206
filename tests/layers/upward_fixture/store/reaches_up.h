#pragma once
// A store header that reaches up: the include check must refuse it.

#include "report/messages.h"
