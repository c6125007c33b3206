#pragma once
// A matcher header that uses Qt: the include check must refuse it.

#include <QString>
