#include "actions/web_page_opener.h"

#include "app/settings.h"

namespace actions {

WebPageOpener::WebPageOpener(platform::BrowserPrimitives& primitives) : primitives_(primitives) {}

void WebPageOpener::OpenWebPage(const std::string& url) {
  const std::string browser = app::settings::browserPath;
  if (primitives_.FileExists(browser)) {
    primitives_.StartProcess("\"" + browser + "\" " + url);
    return;
  }

  if (held_) {
    platform::NativeHandle window = primitives_.FindTopLevelWindow("IEFrame");
    if (window != 0) {
      held_->Navigate(url);
      primitives_.SetForeground(window);
      return;
    }
    // The user closed the browser we drove: its automation object is dead,
    // so let it go and bring up a fresh browser rather than show nothing.
    held_.reset();
  }

  // Held only once created; a failed creation leaves nothing behind, and
  // the next opening tries again.
  held_ = primitives_.CreateAutomation();
  held_->SetVisible(true);
  held_->Navigate(url);
}

}  // namespace actions
