#include "ui/visuals/UV2Offset.h"

#include "engine/Render.h"
#include "engine/Time.h"

namespace rootmire {

void UV2Offset::Start() {
  if (mat) _offset = mat->mainTextureOffset;
}

void UV2Offset::Update() {
  for (_pending += engine::Time::deltaTime; _pending >= FIXED_STEP; _pending -= FIXED_STEP) FixedStep();
}

void UV2Offset::FixedStep() {
  if (++i <= count) return;
  i = 0;
  _offset += speed;
  if (_offset.y < 0) _offset.y = WRAP_Y;
  if (_offset.x > 1) _offset.x -= 1;
  if (mat) mat->mainTextureOffset = _offset;
}

}  // namespace rootmire
