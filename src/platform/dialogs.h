#pragma once
#include <string>

namespace platform {

// Modal message boxes owned by the main window; each returns when closed.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // One OK button, the application title as caption, no icon.
  virtual void ShowMessage(const std::string& text) = 0;
  // The standard information box: information icon, one OK button.
  virtual void ShowInformation(const std::string& text) = 0;
  // The error box for an error that escaped a handler: error icon, one OK
  // button, application title as caption. The text is shown as given.
  virtual void ShowError(const std::string& text) = 0;
};

}  // namespace platform
