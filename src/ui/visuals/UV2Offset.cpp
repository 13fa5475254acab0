/*
 * Scrolls a texture in steps, starting from the offset the material already has.
 */
#include "ui/visuals/UV2Offset.h"

#include "engine/Render.h"

namespace rootmire {

void UV2Offset::Start() {
  if (mat) _offset = mat->mainTextureOffset;
}

void UV2Offset::FixedUpdate() {
  // With count 10, ten calls return here and the eleventh moves the offset.
  if (++i <= count) return;
  i = 0;
  _offset += speed;
  if (_offset.y < 0) _offset.y = WRAP_Y;
  if (_offset.x > 1) _offset.x -= 1;
  if (mat) mat->mainTextureOffset = _offset;
}

}  // namespace rootmire
