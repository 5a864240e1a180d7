#pragma once
#include <memory>
#include <string>

#include "platform/native_handle.h"

namespace platform {

// Internet Explorer's automation object, reached late-bound. Failures throw
// std::runtime_error carrying the automation error's message.
class BrowserAutomation {
 public:
  virtual ~BrowserAutomation() = default;
  virtual void SetVisible(bool visible) = 0;
  virtual void Navigate(const std::string& url) = 0;
};

// The primitives the web page opener is built on.
class BrowserPrimitives {
 public:
  virtual ~BrowserPrimitives() = default;
  virtual bool FileExists(const std::string& path) = 0;
  // Starts a program from a command line, shown normally; no result.
  virtual void StartProcess(const std::string& commandLine) = 0;
  // Creates "InternetExplorer.Application"; throws when it cannot.
  virtual std::unique_ptr<BrowserAutomation> CreateAutomation() = 0;
  // First top-level window of the class; 0 when there is none.
  virtual NativeHandle FindTopLevelWindow(const std::string& className) = 0;
  virtual void SetForeground(NativeHandle window) = 0;
};

}  // namespace platform
