#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reset.h"

namespace engine {
class GameObject;
class Material;
class ParticleEmitter;
class Texture;
class Transform;
}  // namespace engine

namespace rootmire {

class BaseEnemy;
class BasePlant;
class Boom;
class BubleText;
class ComicsText;
class DefaultBoss;
class Fertilizer;
class Frog;
class GoodPilotBase;
class Parachute;
class PointText;

// The battle scene's table of object templates and shared render assets: the scene fills it and
// the battle copies its actors and effects from it. Every getter answers empty or null while no
// registry exists (no battle scene is loaded). Entries are read by index through Entry, which
// never reads outside a table.
class TemplateRegistry : public engine::Behaviour {
 public:
  // What the scene sets, indexed as the battle expects.
  struct Templates {
    // By PLANT_TYPE (1..9).
    std::vector<engine::Ref<BasePlant>> plantTemplates;
    engine::Ref<Fertilizer> fertilizerTemplate;
    // By ENEMY_TYPE number; 6 the crate bomber, 9 the crate it drops, 18 the walking boss, 21 the
    // air-dropped box of all six box types.
    std::vector<engine::Ref<BaseEnemy>> enemyTemplates;
    // [0] the ally pilot, [1] the ally Skarvold.
    std::vector<engine::Ref<GoodPilotBase>> goodPilotBase;
    // [1] DEFAULT, [2] the plant boss, [3] GRENADORN, [4] KING, [5] DRACULA; [0] unused.
    std::vector<engine::Ref<DefaultBoss>> bossTemplates;
    // [0] a parachuted bomb, [1] a parachuted bonus box.
    std::vector<engine::Ref<Parachute>> aeroTemplates;
    // The plants' aim-line material.
    std::shared_ptr<engine::Material> mat;
    // The burning look of dying walkers. The engine has no shaders, so the burn "shader" is the
    // material the walkers copy for their burning look.
    std::shared_ptr<engine::Material> burnShader;
    std::shared_ptr<engine::Texture> burnTexture;
    engine::Ref<engine::ParticleEmitter> burnFX;
    // By explosion number.
    std::vector<engine::Ref<Boom>> boom;
    engine::Ref<engine::GameObject> slow;
    // One-shot effects: [0] bed restored, [1] bed hit, [2] landing dust, [3] box burst, [4] blast,
    // [5] and [6] grave-plate effects.
    std::vector<engine::Ref<engine::GameObject>> fertelizerEffect;
    engine::Ref<Frog> frog;
    engine::Ref<ComicsText> comicsTextTemplate;
    std::vector<engine::Ref<BubleText>> bubleTexts;
    engine::Ref<PointText> pointText;
  };

  Templates templates;

  static TemplateRegistry* instance() { return _this; }

  static const std::vector<engine::Ref<BasePlant>>& plantTemplates();
  static engine::Ref<Fertilizer> fertilizerTemplate();
  static const std::vector<engine::Ref<BaseEnemy>>& enemyTemplates();
  static const std::vector<engine::Ref<GoodPilotBase>>& goodPilotBase();
  static const std::vector<engine::Ref<DefaultBoss>>& bossTemplates();
  static const std::vector<engine::Ref<Parachute>>& aeroTemplates();
  static std::shared_ptr<engine::Material> mat();
  static std::shared_ptr<engine::Material> burnShader();
  static std::shared_ptr<engine::Texture> burnTexture();
  static engine::Ref<engine::ParticleEmitter> burnFX();
  static const std::vector<engine::Ref<Boom>>& boom();
  static engine::Ref<engine::GameObject> slow();
  static const std::vector<engine::Ref<engine::GameObject>>& fertelizerEffect();
  static engine::Ref<Frog> frog();
  static engine::Ref<ComicsText> comicsTextTemplate();
  static const std::vector<engine::Ref<BubleText>>& bubleTexts();
  static engine::Ref<PointText> pointText();

  // A switched-on copy of one-shot effect index of fertelizerEffect at a world position under
  // parent; null, with the entry's log line, when the scene has no such effect.
  static engine::GameObject* ShowEffect(int index, engine::Vector3 position, engine::Transform* parent);

  // The entry at index of a table, or null, with a log line naming the table, when the index
  // lies outside it or the scene left the entry empty.
  template <class T>
  static T* Entry(const std::vector<engine::Ref<T>>& table, int index, std::string_view tableName);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static void LogMissing(std::string_view tableName, int index);

  static inline TemplateRegistry* _this = nullptr;
  static inline const bool _reset = engine::OnReset([] { _this = nullptr; });
};

template <class T>
T* TemplateRegistry::Entry(const std::vector<engine::Ref<T>>& table, int index, std::string_view tableName) {
  if (index < 0 || static_cast<std::size_t>(index) >= table.size() ||
      !table[static_cast<std::size_t>(index)]) {
    LogMissing(tableName, index);
    return nullptr;
  }
  return table[static_cast<std::size_t>(index)].get();
}

}  // namespace rootmire
