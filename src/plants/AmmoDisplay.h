#pragma once

namespace rootmire {

// What a plant shows of its load under itself: the shots left of its load and the reload's
// countdown. The battle's screen implements it (AmmoInfo), so that the plant drives its display
// without knowing the screens.
class AmmoDisplay {
 public:
  // count loaded shots of total, and no reload fill; SetInfo(0, 0) hides the whole display.
  virtual void SetInfo(int count, int total) = 0;
  // The reload fill at value, 1 just started down to 0 done.
  virtual void Reload(float value) = 0;

 protected:
  ~AmmoDisplay() = default;
};

}  // namespace rootmire
