#pragma once

#include "battle/TemplateRegistry.h"

namespace engine {
class Transform;
}

namespace rootmire {

// The battle's pop-up effects: the comic word, an outlined picture of the word that pops in,
// rises a little and shrinks away; the speech bubbles, a line in a white rounded box with a tail;
// the score text; the slowdown look, a quad playing a sheet of four frames.
class FogAnim;

class EffectTemplates {
 public:
  // How long the word's pop animation lasts; it holds its last pose after that.
  static constexpr float POP_LENGTH = 1.05f;
  static constexpr int BUBBLE_COUNT = 5;

  // Fills the effect entries of templates with inactive prototypes hung under holder.
  static void FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder);
  // The battle's fog object covering a view of viewWidth by viewHeight, hidden until shown.
  static FogAnim* MakeFog(float viewWidth, float viewHeight);
};

}  // namespace rootmire
