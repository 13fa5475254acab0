#pragma once

#include <vector>

#include "assets/Tableau.h"

namespace engine::ui {
class RectTransform;
}

namespace rootmire {

// The cut-scenes' pictures, each with its caption, shown one after the other: the introductory
// one tells, after the first battle, who comes for the garden, who guards it and the road to
// their king; the final one, after the king's battle, his fall and the garden growing again. The
// pictures are the battle's own figures on its skies, painted when the cut-scene is built and
// kept in the art cache.
class CutsceneArt {
 public:
  // The slides of a cut-scene under parent, named "Slide0", "Slide1" ... in showing order, each a
  // picture over a sky with its caption below; the first one shown. Answers how many there are.
  static int MakeSlides(engine::ui::RectTransform* parent, bool intro);
  // The pictures of a cut-scene, in showing order.
  static std::vector<Tableau::Composition> Pictures(bool intro);
};

}  // namespace rootmire
