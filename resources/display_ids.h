// The ids of resources/display.rc.
#pragma once

#include "platform/kernel/win_types.h"

inline constexpr UINT kMoreColoursThanScreenText = 140;  // the question before the display adapts
inline constexpr UINT kScreenOperationText = 902;        // the watch box caption
