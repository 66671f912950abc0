// Inside the window layer: the window system's own resource script (platform/user/platform.rc),
// and finding a resource in it or in the program's.
#pragma once

#include <string>
#include <string_view>

#include "platform/kernel/resource_script.h"
#include "platform/kernel/win_types.h"

const ResourceScript& PlatformResources();
// The script a resource comes from: the program's for an instance, the system's for none.
const ResourceScript& ResourcesOf(HINSTANCE instance);
std::string PlatformString(unsigned id);
