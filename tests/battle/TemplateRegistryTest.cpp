/*
 * Checks the static getters of TemplateRegistry against the life of the registry component behind
 * them: empty answers before one exists, its templates while it lives, and empty answers again
 * once its object is destroyed. Entry is checked apart, as the guarded way to index a table.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/Fertilizer.h"
#include "battle/TemplateRegistry.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using engine::GameObject;

TEST(TemplateRegistryTest, WithoutARegistryEveryGetterAnswersEmpty) {
  const test::TestApp app;
  EXPECT_EQ(TemplateRegistry::instance(), nullptr);
  EXPECT_TRUE(TemplateRegistry::enemyTemplates().empty());
  EXPECT_TRUE(TemplateRegistry::fertelizerEffect().empty());
  EXPECT_FALSE(TemplateRegistry::fertilizerTemplate());
  EXPECT_EQ(TemplateRegistry::mat(), nullptr);
  EXPECT_EQ(TemplateRegistry::burnTexture(), nullptr);
  EXPECT_FALSE(TemplateRegistry::burnFX());
  // Also matLine, which no step reads: outside a battle it answers null rather than failing.
  EXPECT_EQ(TemplateRegistry::matLine(), nullptr);
}

TEST(TemplateRegistryTest, TheGettersReadTheLiveRegistryUntilItIsDestroyed) {
  const test::TestApp app;
  GameObject* scene = GameObject::Create("Registry");
  auto* registry = scene->AddComponent<TemplateRegistry>();
  GameObject* bed = GameObject::Create("Bed");
  // Switched off first, so the Fertilizer is added to an object that is already inactive.
  bed->SetActive(false);
  registry->templates.fertilizerTemplate = bed->AddComponent<Fertilizer>();
  registry->templates.fertelizerEffect = {GameObject::Create("Restored"), GameObject::Create("Hit")};
  registry->templates.mat = std::make_shared<engine::Material>();

  EXPECT_EQ(TemplateRegistry::instance(), registry);
  EXPECT_EQ(TemplateRegistry::fertilizerTemplate().get(), bed->GetComponent<Fertilizer>());
  EXPECT_EQ(TemplateRegistry::fertelizerEffect().size(), 2u);
  EXPECT_EQ(TemplateRegistry::mat(), registry->templates.mat);

  // No step runs between this and the checks, so the getters must answer empty at once. The bed
  // and the effects are separate objects; only the registry's own object goes.
  engine::DestroyImmediate(scene);
  EXPECT_EQ(TemplateRegistry::instance(), nullptr);
  EXPECT_TRUE(TemplateRegistry::fertelizerEffect().empty());
  EXPECT_EQ(TemplateRegistry::mat(), nullptr);
}

TEST(TemplateRegistryTest, EntryNeverReadsOutsideATable) {
  test::TestApp app;
  auto* registry = GameObject::Create("Registry")->AddComponent<TemplateRegistry>();
  GameObject* hit = GameObject::Create("Hit");
  // The null stands inside the table, so index 0 tests an empty entry rather than a bad index.
  registry->templates.fertelizerEffect = {nullptr, hit};
  const auto& effects = TemplateRegistry::fertelizerEffect();

  EXPECT_EQ(TemplateRegistry::Entry(effects, 1, "fertelizerEffect"), hit);
  struct Case {
    int index;
    const char* message;
  };
  // Just below the table, just past its two entries, and in range but null: each answers null and
  // logs an error. The log gathers over the loop, so the index in each message keeps an earlier
  // case from satisfying a later one.
  for (const Case c : {Case{-1, "no fertelizerEffect entry -1"}, Case{2, "no fertelizerEffect entry 2"},
                       Case{0, "no fertelizerEffect entry 0"}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(TemplateRegistry::Entry(effects, c.index, "fertelizerEffect"), nullptr);
    EXPECT_TRUE(app.log().Contains(engine::LogLevel::ERROR, c.message));
  }
}

}  // namespace
}  // namespace rootmire
