/*
 * Builds the main window from the stored control table and connects each control's events to
 * handlers chosen by the row's event group. The constructor runs BuildStoredForm and then
 * BindHandlers over the same table, so every name BindHandlers looks up already exists. Most
 * handlers only forward to the actions functions, passing the shared LauncherState and Services.
 * Only the web-site area and the close area are handled here.
 */
#include "app/frm_start.h"

#include "actions/environment_check.h"
#include "actions/install_actions.h"
#include "app/settings.h"
#include "app/stored_form.h"

namespace app {

TFrm_Start::TFrm_Start(LauncherState& state, Services& services)
    : state_(state), services_(services), form_("Frm_Start"), opener_(services.browser) {
  // This must run before BindHandlers, because binding finds each control by name with form_.Get.
  BuildStoredForm();
  BindHandlers();
}

void TFrm_Start::BuildStoredForm() {
  for (const StoredControl& stored : StoredControls()) {
    ui::Control& c = form_.Add(stored.name, stored.kind);
    c.SetTag(stored.tag);
    c.SetFont(FontOf(stored.style));
    c.SetAlignment(stored.align);
    c.SetCursor(stored.cursor);
    c.SetStretch(stored.stretch);
    if (stored.picture != nullptr) c.SetPicture(*stored.picture);
    c.SetBounds(stored.place);
    c.SetAutoSize(stored.autoSize);
    // Only rich-text and radio-button rows get a stored background. The start-up layout later
    // replaces rhComment's grey with white, and the guidance reset sets it to the system window
    // colour.
    if (stored.kind == ui::Kind::RichText) {
      c.SetBackground(ui::Color{237, 237, 237});
    } else if (stored.kind == ui::Kind::RadioButton) {
      c.SetBackground(ui::kWhite);
    }
    c.SetCaption(stored.text);
    c.SetVisible(stored.visible);
  }
}

void TFrm_Start::BindHandlers() {
  for (const StoredControl& stored : StoredControls()) {
    ui::Control& c = form_.Get(stored.name);
    switch (stored.events) {
      case Events::Menu:
        // Every menu label shares these three handlers, and the handlers tell pages apart by the
        // sender's Tag.
        c.onClick = [this](ui::Control& s) { lbl_menu1Click(s); };
        c.onMouseEnter = [this](ui::Control& s) { lbl_menu1MouseEnter(s); };
        c.onMouseLeave = [this](ui::Control& s) { lbl_menu1MouseLeave(s); };
        break;
      case Events::Action: c.onClick = [this](ui::Control& s) { lbl_buttonClick(s); }; break;
      case Events::NativeClient: c.onClick = [this](ui::Control& s) { lbl_button_1Click(s); }; break;
      case Events::ModuleSetup: c.onClick = [this](ui::Control& s) { lblSetup1Click(s); }; break;
      case Events::DbHelp:
        c.onClick = [this](ui::Control& s) { lbl_DbHelpClick(s); };
        c.onMouseEnter = [this](ui::Control& s) { lbl_DbHelpMouseEnter(s); };
        c.onMouseLeave = [this](ui::Control& s) { lbl_DbHelpMouseLeave(s); };
        break;
      case Events::WebSite: c.onClick = [this](ui::Control& s) { Label12Click(s); }; break;
      case Events::CloseArea: c.onClick = [this](ui::Control& s) { Label13Click(s); }; break;
      case Events::Radio: c.onClick = [this](ui::Control& s) { rbLocalDBClick(s); }; break;
      // The guidance panel reacts to gaining focus, not to clicks; see rhCommentEnter.
      case Events::Guidance: c.onFocus = [this](ui::Control& s) { rhCommentEnter(s); }; break;
      case Events::None: break;
    }
  }
  form_.onClose = [this] { FormClose(); };
}

// The sender is ignored here. lbl_button, Label99 and Label11 all share this handler, and the
// action is picked from which page picture is visible.
void TFrm_Start::lbl_buttonClick(ui::Control&) { actions::lbl_buttonClick(form_, state_, services_); }

void TFrm_Start::lbl_button_1Click(ui::Control&) { actions::lbl_button_1Click(state_, services_); }

void TFrm_Start::lblSetup1Click(ui::Control& sender) { actions::lblSetup1Click(sender, state_, services_); }

void TFrm_Start::lbl_DbHelpClick(ui::Control&) { actions::lbl_DbHelpClick(state_, services_); }

void TFrm_Start::Label12Click(ui::Control&) { opener_.OpenWebPage(settings::makerWebSite); }

void TFrm_Start::Label13Click(ui::Control&) { form_.Close(); }

void TFrm_Start::rbLocalDBClick(ui::Control& sender) { actions::rbLocalDBClick(state_, sender); }

}  // namespace app
