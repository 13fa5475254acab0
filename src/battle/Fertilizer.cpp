#include "battle/Fertilizer.h"

#include <algorithm>

namespace rootmire {

int Fertilizer::GetCount() {
  int count = 0;
  for (const Fertilizer* bed : _all) count += bed->GetHealth();
  return count;
}

void Fertilizer::Awake() {
  _all.push_back(this);
}

void Fertilizer::OnDestroy() {
  std::erase(_all, this);
}

}  // namespace rootmire
