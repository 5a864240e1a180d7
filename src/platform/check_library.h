#pragma once
#include <string>

#include "platform/native_handle.h"

namespace platform {

// The environment-check library CV_DBInstallCheck.dll.
class CheckLibrary {
 public:
  virtual ~CheckLibrary() = default;
  // GetDBInstallCheck: draw the check display as a child of parent.
  virtual void Show(NativeHandle parent, const std::string& language) = 0;
  // GetDBCheckProcess: run the check for a database kind; the text belongs
  // to the library and may be null.
  virtual const char* Run(int databaseKind) = 0;
  // HideDBInstallCheck: hide the display; nothing when none was drawn.
  virtual void Hide() = 0;
};

}  // namespace platform
