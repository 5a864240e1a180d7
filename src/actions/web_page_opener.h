#pragma once
#include <memory>
#include <string>

#include "platform/browser.h"

namespace actions {

// Shows a web page in Internet Explorer: starts the browser program when it
// is there, otherwise drives the browser's automation object, which it
// holds for the rest of the run.
class WebPageOpener {
 public:
  explicit WebPageOpener(platform::BrowserPrimitives& primitives);
  void OpenWebPage(const std::string& url);

 private:
  platform::BrowserPrimitives& primitives_;
  std::unique_ptr<platform::BrowserAutomation> held_;
};

}  // namespace actions
