#pragma once
#include <string>

#include "ui/types.h"

namespace ui {

// Extent of a one-line text in a font, in pixels; sizes auto-sized labels.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual Size Measure(const Font& font, const std::string& text) = 0;
};

}  // namespace ui
