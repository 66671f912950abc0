// The scan dialog's identification when it opens on a link that is not open: the scanner is
// asked who it is, and the settings are brought onto its bed and within its limits.
#pragma once

#include "platform/kernel/win_types.h"

// ScanConnect (identify only); on success the watch box is closed, the quick-scan area becomes
// the whole bed, the resolutions and the full-scan area are kept within the scanner's, and the
// settings within its limits. FALSE (after the connection's message) when it failed.
BOOL IdentifyForDialog();
