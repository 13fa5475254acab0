#include "enemies/walkers/KindBattle.h"

#include "assets/BoardTemplates.h"
#include "assets/BoomTemplates.h"
#include "assets/EffectTemplates.h"
#include "assets/WalkerTemplates.h"

namespace rootmire::test {

KindBattle::KindBattle(TestApp& app) : EnemyBattle(app) {
  _holder = engine::GameObject::Create("Templates");
  _holder->SetActive(false);
  _registry = engine::GameObject::Create("TemplateRegistry")->AddComponent<TemplateRegistry>();
  TemplateRegistry::Templates& templates = _registry->templates;
  BoardTemplates::FillRegistry(templates, _holder->transform());
  BoomTemplates::FillRegistry(templates, _holder->transform());
  EffectTemplates::FillRegistry(templates, _holder->transform());
  // The burn look and the kinds' effects; the kinds themselves come when first spawned.
  WalkerTemplates::FillEffects(templates, _holder->transform());
  // The score a level starts with, so that losses show.
  GameLogic::AddPoints(CONST::START_VALUE, "LEVEL START");
  // Without a level its own steps would end the battle once the field is clear.
  _timeline = engine::GameObject::Create("Enemies")->AddComponent<Enemies>();
  _timeline->SetEnabled(false);
}

BaseEnemy* KindBattle::Spawn(int slot) {
  auto& table = _registry->templates.enemyTemplates;
  const auto index = static_cast<std::size_t>(slot);
  if (table.size() <= index) table.resize(index + 1);
  if (!table[index]) table[index] = WalkerTemplates::Build(slot, _holder->transform());
  return _timeline->NewEnemy(static_cast<ENEMY_TYPE>(slot), 1);
}

}  // namespace rootmire::test
