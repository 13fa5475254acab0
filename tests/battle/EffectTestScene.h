#pragma once

#include <gtest/gtest.h>

#include "assets/EffectTemplates.h"
#include "battle/Enemies.h"
#include "battle/TemplateRegistry.h"
#include "engine/GameObject.h"
#include "support/TestApp.h"

namespace rootmire::test {

// The registry with the game's effect templates and a stopped timeline, whose object is the
// container the effects go under.
class EffectTestScene : public ::testing::Test {
 protected:
  EffectTestScene() {
    TestApp::MeasureBoard();
    engine::GameObject* templates = engine::GameObject::Create("Templates");
    templates->SetActive(false);
    auto* registry = engine::GameObject::Create("Registry")->AddComponent<TemplateRegistry>();
    EffectTemplates::FillRegistry(registry->templates, templates->transform());
    timeline = engine::GameObject::Create("Enemies")->AddComponent<Enemies>();
    timeline->SetEnabled(false);
    app.StepFrames(1);
  }

  TestApp app;
  Enemies* timeline = nullptr;
};

}  // namespace rootmire::test
