/*
 * Builds a TFrm_Start on FakeServices with a fixed text measurer and routes the form's errors into
 * the dialog fake. Its helpers drive the form only through its dispatcher: Create runs FormCreate,
 * Click and ClickPage fire menu handlers, and the visibility helpers report which named controls
 * show.
 */
#pragma once
// A launcher window built on fakes, started the way the program starts it.
#include <set>
#include <string>
#include <vector>

#include "app/frm_start.h"
#include "app/settings.h"
#include "codec/setting_codec.h"
#include "fake_services.h"

namespace testing_launcher {

// Members are built in declaration order, so fx, measurer and state must come before frm, which
// takes state and fx.services in its initializer.
struct Launcher {
  fakes::FakeServices fx;
  fakes::FakeTextMeasurer measurer;
  app::LauncherState state;
  app::TFrm_Start frm{state, fx.services};

  Launcher() {
    frm.Form().SetMeasurer(&measurer);
    // Form errors become Error records in fx.dialogs.shown, where tests can assert them.
    frm.Form().SetErrorReporter([this](const std::string& text) { fx.dialogs.ShowError(text); });
    fx.files.exeFolder = "D:\\Disc";
    fx.files.currentDirectory = "D:\\Disc";
  }

  // Writes the product setting the way a disc carries it.
  void SetProduct(const std::string& product) {
    // The path is exeFolder plus setup.ini, and the value is stored encoded with the settings key,
    // so the form must decode it to see the product.
    fx.ini.Set("D:\\Disc\\setup.ini", "type", "machinename", codec::EncodeSetting(product, app::settings::settingKey));
  }
  void SetLanguage(const std::string& englishName) { fx.locale.name = englishName; }

  void Create() { frm.Form().Dispatch([this] { frm.FormCreate(); }); }

  ui::Form& form() { return frm.Form(); }
  ui::Control& get(const std::string& name) { return frm.Form().Get(name); }

  // A menu click as the user makes it: through the dispatcher.
  void Click(const std::string& name) {
    ui::Control& c = get(name);
    // The handler receives the clicked control itself as its argument, as a real click would pass
    // it.
    frm.Form().Dispatch([&c] { c.onClick(c); });
  }
  void ClickPage(int page) {
    for (const auto& c : form().Controls()) {
      // rfind(prefix, 0) == 0 is a prefix test. The first matching control wins, and a page with
      // no such control throws logic_error.
      if (c->Tag() == page && c->onClick && (c->Name().rfind("lbl_menu", 0) == 0 || c->Name() == "Label8")) {
        Click(c->Name());
        return;
      }
    }
    throw std::logic_error("no menu entry for page " + std::to_string(page));
  }

  std::set<std::string> VisibleAmong(const std::vector<std::string>& names) {
    std::set<std::string> out;
    for (const auto& n : names) {
      if (get(n).Visible()) out.insert(n);
    }
    return out;
  }
  std::set<std::string> VisiblePagePictures() {
    return VisibleAmong({"Image_Center1", "Image_Center2", "Image_Center4", "Image_Center7", "Image_Center99",
                         "Image_Center10", "Image_Center10_eng"});
  }
};

}  // namespace testing_launcher
