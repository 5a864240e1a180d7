/*
 * Switches the window between menu pages and handles hover colouring of the menu. A menu click
 * reads the page number from the sender's Tag and hides every page control. It then refills the
 * titles and the guidance panel, and shows the controls, guidance placement and page picture that
 * page uses. Page 1 is gated by canInstallDatabase for both clicks and hover. Page 8 opens a
 * reader download page in the browser instead of showing a picture.
 */
#include <string>

#include "app/frm_start.h"
#include "actions/disc_files.h"
#include "app/settings.h"
#include "lang/catalogue.h"
#include "lang/product.h"

namespace app {
namespace {

constexpr ui::Color kHoverColor{255, 125, 125};

// Controls a page may show; every admitted menu click hides them all first.
constexpr const char* kPageControls[] = {
    "lbl_button", "imgButton", "lbl_button_1", "imgButton_1", "Label99",   "lblResult", "lbl_DbHelp", "Label11",
    "pnlDBInstallCheck", "imgIcon", "lblSetup1", "lblSetup2", "lblSetup3", "imgSetup1", "imgSetup2", "imgSetup3",
    "rbLocalDB", "rbRemoteDB"};

// Menu label of each page with a label of its own (page 8 is Label8).
const char* MenuLabelOf(int page) {
  // An unlisted tag gives nullptr, which the hover handlers skip.
  switch (page) {
    case 99: return "lbl_menu99";
    case 1: return "lbl_menu1";
    case 2: return "lbl_menu2";
    case 4: return "lbl_menu4";
    case 7: return "lbl_menu7";
    case 10: return "lbl_menu10";
    default: return nullptr;
  }
}

}  // namespace

void TFrm_Start::lbl_menu1Click(ui::Control& sender) {
  const int page = sender.Tag();
  ui::Form& f = form_;
  auto text = [this](const std::string& key) { return lang::LookupText(state_, state_.uiLanguage, form_.Name(), key); };

  ui::Control& mainLogo = f.Get("imgMainLogo");
  mainLogo.Hide();
  // This is read before anything else changes; page 10 builds its module file paths from it.
  const std::string startDirectory = services_.files.CurrentDirectory();

  // The database engine page stays locked until a check has said yes.
  if (page == 1 && !state_.canInstallDatabase) {
    // The welcome logo hidden just above is shown again, so a refused click leaves the window as
    // it was.
    services_.dialogs.ShowInformation(text("msg_1"));
    mainLogo.Show();
    return;
  }

  // The check library's view is hidden on every admitted click; page 99 shows it again below.
  services_.checkLibrary.Hide();
  for (const char* name : kPageControls) f.Get(name).Hide();
  f.Get("lblResult").SetCaption("");

  ResetGuidancePanel();

  ui::Control& title = f.Get("lblTitle");
  // Catalogue keys are the prefix plus the page number; for example, page 2 reads "lblTitle_2" and
  // "lblSubTitleComment_2".
  title.SetCaption(text("lblTitle_" + std::to_string(page)));
  title.Show();
  ui::Control& subtitle = f.Get("lblSubTitleComment");
  subtitle.SetCaption(text("lblSubTitleComment_" + std::to_string(page)));
  subtitle.Show();
  // 110 is the default top. Page 99, and pages 1 and 2 in Korean, move it up to 100.
  subtitle.SetTop(110);

  FillGuidancePanel(page);
  ApplyGuidanceHighlights();

  const bool korean = state_.uiLanguage == "KOREAN";
  const bool meridan = state_.productName == state_.productNames[lang::kMeridan];
  switch (page) {
    case 99: {
      for (const char* name : {"imgButton", "Label99", "imgIcon", "lblResult", "lbl_DbHelp"}) f.Get(name).Show();
      subtitle.SetTop(100);
      if (meridan) {
        f.Get("rbLocalDB").Show();
        f.Get("rbRemoteDB").Show();
        f.SelectRadio(f.Get("rbLocalDB"));
      }
      ui::Control& panel = f.Get("pnlDBInstallCheck");
      panel.Show();
      // Without an attached host there is no native handle, so 0 is passed as the parent.
      const platform::NativeHandle parent = f.Host() != nullptr ? f.Host()->NativeHandleOf(panel) : 0;
      services_.checkLibrary.Show(parent, state_.uiLanguage);
      break;
    }
    case 1:
      f.Get("lbl_button").Show();
      if (meridan) {
        f.Get("lbl_button_1").Show();
        f.Get("imgButton_1").Show();
      }
      for (const char* name : {"lbl_DbHelp", "imgButton", "imgIcon"}) f.Get(name).Show();
      ShowGuidancePanel(Placement::Standard);
      if (korean) subtitle.SetTop(100);
      break;
    case 2:
    case 4:
      for (const char* name : {"lbl_button", "imgButton", "imgIcon"}) f.Get(name).Show();
      ShowGuidancePanel(Placement::Standard);
      if (page == 2 && korean) subtitle.SetTop(100);
      break;
    case 7:
      f.Get("Label11").Show();
      f.Get("imgIcon").Show();
      ShowGuidancePanel(Placement::Manual);
      break;
    case 8:
      mainLogo.Show();
      break;
    case 10:
      mainLogo.Show();
      f.Get("imgIcon").Show();
      for (int k = 1; k <= 3; ++k) {
        // Module k uses entry k - 1; for example, k = 3 reads moduleSetupFiles[2].
        const std::string& file = state_.moduleSetupFiles[static_cast<std::size_t>(k - 1)];
        // An empty entry names the folder itself, never a file.
        if (file.empty() || !services_.files.FileExists(startDirectory + std::string(actions::disc_files::moduleFolder) + file)) {
          continue;
        }
        ui::Control& face = f.Get("imgSetup" + std::to_string(k));
        face.Show();
        // Each module face and caption is raised above the page pictures, which creation order
        // would otherwise keep above them.
        f.BringToFront(face);
        ui::Control& caption = f.Get("lblSetup" + std::to_string(k));
        caption.Show();
        f.BringToFront(caption);
      }
      break;
    default:
      break;
  }

  if (page == 8) {
    // There is no Image_Center8, so page 8 shows no page picture, and the loop below hides every
    // page picture.
    opener_.OpenWebPage(korean ? settings::readerDownloadKorean : settings::readerDownloadInternational);
  } else if (page == 10) {
    f.Get(korean ? "Image_Center10" : "Image_Center10_eng").Show();
  } else if (ui::Control* picture = f.Find("Image_Center" + std::to_string(page))) {
    picture->Show();
  }

  // Hide every other page picture: the two characters after the prefix
  // must spell the page number, so Image_Center10_eng belongs to page 10.
  const std::string number = std::to_string(page);
  for (const auto& control : f.Controls()) {
    if (control->GetKind() != ui::Kind::Picture) continue;
    const std::string upper = lang::UpperAscii(control->Name());
    if (upper.rfind("IMAGE_CENTER", 0) != 0) continue;
    // Example: for page 1, "IMAGE_CENTER1" gives "1" and stays, while "IMAGE_CENTER10" gives "10"
    // and is hidden. For page 10, both Image_Center10 and Image_Center10_eng give "10", so the
    // loop leaves both alone.
    if (upper.substr(12, 2) != number) control->Hide();
  }
}

void TFrm_Start::lbl_menu1MouseEnter(ui::Control& sender) {
  const int page = sender.Tag();
  // The locked page ignores hover, matching the click gate.
  if (page == 1 && !state_.canInstallDatabase) return;
  if (page == 8) {
    form_.Get("Image_Left8").Show();
  } else if (const char* label = MenuLabelOf(page)) {
    form_.Get(label).SetFontColor(kHoverColor);
  }
}

void TFrm_Start::lbl_menu1MouseLeave(ui::Control& sender) {
  const int page = sender.Tag();
  if (page == 1 && !state_.canInstallDatabase) return;
  if (page == 8) {
    form_.Get("Image_Left8").Hide();
  } else if (const char* label = MenuLabelOf(page)) {
    // Leaving restores the white of the Menu style.
    form_.Get(label).SetFontColor(ui::kWhite);
  }
}

void TFrm_Start::lbl_DbHelpMouseEnter(ui::Control&) { form_.Get("lbl_DbHelp").SetFontColor(kHoverColor); }

void TFrm_Start::lbl_DbHelpMouseLeave(ui::Control&) { form_.Get("lbl_DbHelp").SetFontColor(ui::kBlack); }

}  // namespace app
