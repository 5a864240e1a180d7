#include <string>

#include "app/frm_start.h"
#include "lang/product.h"

namespace app {
namespace {

// True when name begins with prefix, ignoring letter case; a name shorter
// than the prefix never matches.
bool HasPrefix(const std::string& name, const std::string& upperPrefix) {
  return name.size() >= upperPrefix.size() && lang::UpperAscii(name.substr(0, upperPrefix.size())) == upperPrefix;
}

struct ProductPictures {
  const char* logo;
  const char* welcome;
};

}  // namespace

void TFrm_Start::ApplyStartupLayout() {
  ui::Form& f = form_;
  auto get = [&f](const char* name) -> ui::Control& { return f.Get(name); };

  // The window was drawn for an outer size of 806 x 552 with a 3-pixel frame
  // and a 29-pixel title bar: a client area of 800 x 520, which the host
  // turns into whatever outer size this system's frame needs.
  f.SetClientSize({800, 520});
  f.SetColor(ui::Color{7, 42, 98});

  ui::Control& image0 = get("Image0");
  image0.SetPosition(0, 0);
  f.SendToBack(image0);

  get("lbl_button").SetPosition(652, 436);
  get("lbl_button").Hide();
  get("lbl_button_1").SetPosition(548, 436);
  get("lbl_button_1").Hide();
  get("Label11").SetCaption("");
  get("Label11").SetPosition(479, 296);
  get("Label11").Hide();
  get("Label99").SetPosition(652, 436);
  get("Label99").Hide();

  const struct {
    const char* label;
    const char* text;
    int left;
  } setups[] = {{"lblSetup1", "TALO Module", 328}, {"lblSetup2", "TD520 Module", 463}, {"lblSetup3", "KV35 Module", 585}};
  for (const auto& s : setups) {
    get(s.label).SetCaption(s.text);
    get(s.label).SetPosition(s.left, 245);
    get(s.label).Hide();
  }
  const struct {
    const char* picture;
    int left;
  } faces[] = {{"imgSetup1", 328}, {"imgSetup2", 463}, {"imgSetup3", 585}};
  for (const auto& s : faces) {
    get(s.picture).SetAutoSize(true);
    get(s.picture).SetPosition(s.left, 240);
    get(s.picture).Hide();
  }

  get("lblResult").SetPosition(247, 435);
  get("lblResult").SetAutoSize(true);
  get("lblTitle").SetPosition(240, 65);
  get("lblTitle").SetAutoSize(true);
  ui::Control& subtitle = get("lblSubTitleComment");
  subtitle.SetPosition(310, 110);
  subtitle.SetAutoSize(false);
  subtitle.SetSize(440, 45);
  subtitle.SetWordWrap(true);

  // The product's logo and welcome art are copied in right after their
  // targets are placed; both are auto-sized from a fixed top-left corner.
  ProductPictures holders{nullptr, nullptr};
  if (state_.productName.empty()) {
    // no product: nothing to copy
  } else if (state_.productName == state_.productNames[lang::kOrvex]) {
    holders = {"imgORVEX", "imgORVEXMain"};
  } else if (state_.productName == state_.productNames[lang::kPelandis]) {
    holders = {"imgPelandis", "imgPelandisMain"};
  } else if (state_.productName == state_.productNames[lang::kMeridan]) {
    holders = {"imgPelandisNet", "imgPelandisNetMain"};
  } else if (state_.productName == state_.productNames[lang::kKv35Manager]) {
    holders = {"imgKV35", "imgKV35Main"};
  }
  ui::Control& logo = get("imgLogo");
  logo.SetAutoSize(true);
  logo.SetPosition(19, 42);
  if (holders.logo != nullptr) f.CopyPicture(get(holders.logo), logo);
  ui::Control& welcome = get("imgMainLogo");
  welcome.SetAutoSize(true);
  welcome.SetPosition(225, 46);
  if (holders.welcome != nullptr) f.CopyPicture(get(holders.welcome), welcome);

  const struct {
    const char* picture;
    int left;
  } buttons[] = {{"imgButton", 652}, {"imgButton_1", 548}};
  for (const auto& b : buttons) {
    get(b.picture).SetAutoSize(true);
    get(b.picture).SetPosition(b.left, 432);
    get(b.picture).Hide();
  }
  get("imgIcon").SetAutoSize(true);
  get("imgIcon").SetPosition(240, 85);
  get("imgIcon").Hide();

  get("pnlDBInstallCheck").SetBounds({247, 154, 506, 273});
  get("pnlDBInstallCheck").Hide();

  ui::Control& guidance = get("rhComment");
  guidance.SetBounds({249, 159, 500, 264});
  guidance.Hide();
  guidance.SetBackground(ui::kWhite);
  ui::Font arial = guidance.GetFont();
  arial.family = "Arial";
  arial.height = 13;  // 10 pt at 96 pixels per inch
  guidance.SetFont(arial);

  // Name test over the pictures, in creation order.
  for (const auto& control : f.Controls()) {
    if (control->GetKind() != ui::Kind::Picture) continue;
    if (HasPrefix(control->Name(), "IMAGE_LEFT")) control->Hide();
    if (HasPrefix(control->Name(), "IMAGE_CENTER")) {
      control->SetPosition(225, 46);
      control->Hide();
      f.BringToFront(*control);
    }
  }

  for (const char* name : {"rhComment", "lbl_DbHelp", "Label11", "imgButton", "imgButton_1", "lbl_button",
                           "lbl_button_1", "Label99", "imgIcon", "lblResult", "lblTitle", "lblSubTitleComment"}) {
    f.BringToFront(get(name));
  }

  image0.SetStretch(false);
  image0.SetAutoSize(true);
  image0.Show();

  // Each page picture shows unscaled at its picture's own size, 547 x 427.
  for (const char* name : {"Image_Center1", "Image_Center2", "Image_Center4", "Image_Center7", "Image_Center10",
                           "Image_Center10_eng", "Image_Center99"}) {
    get(name).SetStretch(false);
    get(name).SetAutoSize(true);
  }
}

}  // namespace app
