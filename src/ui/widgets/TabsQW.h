#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
}

namespace rootmire {

// Tab pages: one page shown with its button not interactable, the others hidden with
// interactable buttons.
class TabsQW : public engine::Behaviour {
 public:
  TabsQW();

  int defaultIndex = 0;
  // One button per page, in page order (spelled with three t's, as the scenes name it).
  std::vector<engine::Ref<engine::ui::Button>> butttonList;
  std::vector<engine::Ref<engine::GameObject>> list;
  bool resetOnEnable = true;

  // An index outside the pages hides every page; buttons beyond the pages are left alone.
  void Select(int index);

 protected:
  void Awake() override { Select(0); }
  void OnEnable() override;
};

}  // namespace rootmire
