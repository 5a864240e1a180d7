#pragma once
#include <span>

#include "ui/types.h"

namespace app {

// Text styles of the window's labels and controls.
enum class Style { None, Menu, Button, Small, Title, Subtitle, Result, Guidance, Default };

// Which handler family a control's events go to.
enum class Events { None, Menu, Action, NativeClient, ModuleSetup, DbHelp, WebSite, CloseArea, Radio, Guidance };

// One control of the stored form, as the window is created before its
// start-up layout runs.
struct StoredControl {
  const char* name;
  ui::Kind kind;
  int tag;
  ui::Rect place;
  bool visible;
  const char* text;
  Style style;
  ui::Align align;
  ui::Cursor cursor;
  const ui::Picture* picture;
  bool autoSize;
  bool stretch;
  Events events;
};

// Every control of Frm_Start in creation order.
std::span<const StoredControl> StoredControls();

ui::Font FontOf(Style style);

}  // namespace app
