#pragma once
// A form host that writes down what the toolkit model told it, one line
// per call, so tests can check which notifications arrived and in what
// order.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

namespace uitest {

class RecordingHost : public ui::FormHost {
 public:
  void ControlChanged(ui::Control& control) override { calls.push_back("changed " + control.Name()); }
  void FormChanged() override { calls.push_back("form"); }
  std::uintptr_t NativeHandleOf(ui::Control& control) override {
    calls.push_back("handle " + control.Name());
    return 0x1234;
  }
  void FocusMoved(ui::Control& control) override { calls.push_back("focus " + control.Name()); }
  void CloseRequested() override { calls.push_back("close"); }

  std::vector<std::string> calls;
};

}  // namespace uitest
