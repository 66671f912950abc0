#include "base/progress.h"

int DefaultProgress(int /*line*/, int /*total*/) { return 1; }
