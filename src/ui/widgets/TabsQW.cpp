/*
 * Select sets every page and button anew, so it needs no record of the page shown before.
 */
#include "ui/widgets/TabsQW.h"

#include "engine/GameObject.h"
#include "engine/uikit/Button.h"

namespace rootmire {

TabsQW::TabsQW() {
  Bind("Select", &TabsQW::Select);
}

void TabsQW::Select(int index) {
  for (std::size_t k = 0; k < list.size(); ++k) {
    const bool selected = static_cast<int>(k) == index;
    if (list[k]) list[k]->SetActive(selected);
    if (k < butttonList.size() && butttonList[k]) butttonList[k]->SetInteractable(!selected);
  }
}

// Without resetOnEnable, the page shown last stays when the object is enabled again.
void TabsQW::OnEnable() {
  if (resetOnEnable) Select(defaultIndex);
}

}  // namespace rootmire
