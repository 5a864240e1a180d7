#pragma once
#include <string>

#include "actions/web_page_opener.h"
#include "app/launcher_state.h"
#include "app/services.h"
#include "ui/form.h"

namespace app {

// The launcher's main window "Frm_Start": its stored form and its handlers.
class TFrm_Start {
 public:
  // Builds the stored form (every control with its stored properties).
  TFrm_Start(LauncherState& state, Services& services);

  ui::Form& Form() { return form_; }
  LauncherState& State() { return state_; }

  // The creation handler; the caller runs it through Form().Dispatch once
  // the host is attached (auto-sized labels need the text measurer).
  void FormCreate();
  // The close handler (the form's onClose).
  void FormClose();

  // Start-up layout: places, hides and stacks every control.
  void ApplyStartupLayout();

  // Menu and hover.
  void lbl_menu1Click(ui::Control& sender);
  void lbl_menu1MouseEnter(ui::Control& sender);
  void lbl_menu1MouseLeave(ui::Control& sender);
  void lbl_DbHelpMouseEnter(ui::Control& sender);
  void lbl_DbHelpMouseLeave(ui::Control& sender);

  // Guidance panel.
  enum class Placement { Standard, Manual };
  void ResetGuidancePanel();
  void FillGuidancePanel(int page);
  void ApplyGuidanceHighlights();
  void HighlightText(const std::string& word, ui::Color color, bool bold);
  void ShowGuidancePanel(Placement placement);
  void rhCommentEnter(ui::Control& sender);

  // Actions.
  void lbl_buttonClick(ui::Control& sender);
  void lbl_button_1Click(ui::Control& sender);
  void lblSetup1Click(ui::Control& sender);
  void lbl_DbHelpClick(ui::Control& sender);
  void Label12Click(ui::Control& sender);
  void Label13Click(ui::Control& sender);
  void rbLocalDBClick(ui::Control& sender);

 private:
  void BuildStoredForm();
  void BindHandlers();

  LauncherState& state_;
  Services& services_;
  ui::Form form_;
  actions::WebPageOpener opener_;
};

}  // namespace app
