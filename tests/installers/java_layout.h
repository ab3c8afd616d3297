// The Java of the installer tests' machine, laid out as the Wine tests lay runtimes out: stub
// runtimes printing stored banners, registered in the JavaSoft keys of their registry views,
// nothing on the search path.
#pragma once

#include <string>

#include "wine_machine.h"

namespace ravel::e2e {

struct JavaLayout {
  std::string jre64;  // Java(TM) 11.0.2, 64-bit, registered in the 64-bit view
  std::string jre32;  // Java(TM) 11.0.2, 32-bit, registered in the 32-bit view
  std::string kit8;   // Java(TM) 8u281 kit, 64-bit, registered in the 64-bit view
};

// Lays the runtimes out on a machine just Reset: both Java 11 runtimes and the kit, or the kit
// alone.
JavaLayout LayOutJava(WineMachine& machine, bool withJava11);

// What uninstalling the 64-bit runtime leaves: neither its folder nor its registration.
void RemoveJre64(WineMachine& machine, const JavaLayout& java);

}  // namespace ravel::e2e
