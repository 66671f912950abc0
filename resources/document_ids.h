// The ids of resources/document.rc.
#pragma once

#include "platform/kernel/win_types.h"

inline constexpr UINT kSavePromptText = 104;  // "Sie haben die aktuelle Datei bearbeitet. ..."
inline constexpr UINT kOpenTitleText = 105;
inline constexpr UINT kSaveTitleText = 106;
inline constexpr UINT kOverwriteText = 135;
inline constexpr UINT kFileOperationText = 312;  // the watch box caption
// The title's steps.
inline constexpr UINT kOriginalText = 110;  // " (Original)"
inline constexpr UINT kStepText = 111;      // " (Schritt %d)"
// The offer of a result that a killed run left unsaved.
inline constexpr UINT kUnsavedResultText = 29200;  // the document name
