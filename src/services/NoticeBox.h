#pragma once

#include <string>

namespace rootmire {

// A box that shows a message with only an ok button and hides itself once it is pressed. The
// screens implement it (WaitMenu), so that a service announces what it did without knowing them.
class NoticeBox {
 public:
  virtual void ShowNotice(const std::string& caption, const std::string& text) = 0;

 protected:
  ~NoticeBox() = default;
};

}  // namespace rootmire
