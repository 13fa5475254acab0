#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/ENEMY_TYPE.h"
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
  // The named slots of the tables below: where the scene puts each template and where the battle
  // copies it from. The enemy kinds a level text names sit at their ENEMY_TYPE number
  // (EnemySlot); these are the slots of what no entry names by itself.
  enum class ENEMY_SLOT : int { CRATE_BOMBER = 6, CRATE_CARROT = 9, SLURVANE = 18, AIR_DROP = 21 };
  enum class BOSS_SLOT : int { CAPTAIN = 1, PLANT_BOSS = 2, GRENADORN = 3, KING = 4, DRACULA = 5 };
  enum class ALLY_SLOT : int { PILOT = 0, SKARVOLD = 1 };
  enum class AERO_SLOT : int { BOMB = 0, BOX = 1 };
  enum class BOOM_SLOT : int { FIRE = 0, SPLAT = 1, GREEN = 2, DUST = 3 };
  enum class EFFECT_SLOT : int {
    BED_RESTORED = 0,
    BED_HIT = 1,
    LANDING_DUST = 2,  // plants dropping in, the King landing, a plant boss hit
    BOX_BURST = 3,     // crates and air-dropped boxes
    BLAST = 4,         // the corn's super shot, an air bomb
    PLATE_BREAK = 5,
    PLATE_LANDING = 6,
  };

  template <class SLOT>
  requires std::is_enum_v<SLOT>
  static constexpr int Slot(SLOT slot) { return static_cast<int>(slot); }
  // The slot of enemyTemplates that an entry of type is copied from: the six box types share the
  // air drop, both crate bombers the crate bomber, every other type has the slot of its number.
  static constexpr int EnemySlot(ENEMY_TYPE type) {
    if (type >= ENEMY_TYPE::BOX_PEPPER && type <= ENEMY_TYPE::BOX_CORN) return Slot(ENEMY_SLOT::AIR_DROP);
    if (type == ENEMY_TYPE::CARROT_BOMBER_COIN || type == ENEMY_TYPE::CARROT_BOMBER_GADGET)
      return Slot(ENEMY_SLOT::CRATE_BOMBER);
    return static_cast<int>(type);
  }

  // What the scene sets, indexed as the battle expects.
  struct Templates {
    // By PLANT_TYPE (1..9).
    std::vector<engine::Ref<BasePlant>> plantTemplates;
    engine::Ref<Fertilizer> fertilizerTemplate;
    // By EnemySlot.
    std::vector<engine::Ref<BaseEnemy>> enemyTemplates;
    // By ALLY_SLOT.
    std::vector<engine::Ref<GoodPilotBase>> goodPilotBase;
    // By BOSS_SLOT; [0] unused.
    std::vector<engine::Ref<DefaultBoss>> bossTemplates;
    // By AERO_SLOT.
    std::vector<engine::Ref<Parachute>> aeroTemplates;
    // The plants' aim-line material.
    std::shared_ptr<engine::Material> mat;
    // The burning look of dying walkers. The engine has no shaders, so the burn "shader" is the
    // material the walkers copy for their burning look.
    std::shared_ptr<engine::Material> burnShader;
    std::shared_ptr<engine::Texture> burnTexture;
    engine::Ref<engine::ParticleEmitter> burnFX;
    // By explosion number, BOOM_SLOT.
    std::vector<engine::Ref<Boom>> boom;
    engine::Ref<engine::GameObject> slow;
    // The shared one-shot effects, by EFFECT_SLOT.
    std::vector<engine::Ref<engine::GameObject>> fertelizerEffect;
    engine::Ref<Frog> frog;
    engine::Ref<ComicsText> comicsTextTemplate;
    std::vector<engine::Ref<BubleText>> bubleTexts;
    engine::Ref<PointText> pointText;
    // Held for the scene; no step of the battle reads them.
    std::shared_ptr<engine::Material> matLine;
    engine::Ref<engine::GameObject> freeze;
    std::shared_ptr<engine::Material> bubleMaterial;
    std::shared_ptr<engine::Material> textMaterial;

    // Sets the entry at slot of a table, growing the table when it is shorter.
    template <class T, class SLOT>
    static void Put(std::vector<engine::Ref<T>>& table, SLOT slot, std::type_identity_t<T>* entry);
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
  static std::shared_ptr<engine::Material> matLine();
  static engine::Ref<engine::GameObject> freeze();
  static std::shared_ptr<engine::Material> bubleMaterial();
  static std::shared_ptr<engine::Material> textMaterial();

  // A switched-on copy of one-shot effect index of fertelizerEffect at a world position under
  // parent; null, with the entry's log line, when the scene has no such effect.
  static engine::GameObject* ShowEffect(EFFECT_SLOT slot, engine::Vector3 position,
                                        engine::Transform* parent);
  // The one-shot effect at slot, or null with the entry's log line.
  static engine::GameObject* Effect(EFFECT_SLOT slot);

  // The entry at index of a table, or null, with a log line naming the table, when the index
  // lies outside it or the scene left the entry empty.
  template <class T>
  static T* Entry(const std::vector<engine::Ref<T>>& table, int index, std::string_view tableName);
  template <class T, class SLOT>
  requires std::is_enum_v<SLOT>
  static T* Entry(const std::vector<engine::Ref<T>>& table, SLOT slot, std::string_view tableName) {
    return Entry(table, Slot(slot), tableName);
  }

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

template <class T, class SLOT>
void TemplateRegistry::Templates::Put(std::vector<engine::Ref<T>>& table, SLOT slot,
                                      std::type_identity_t<T>* entry) {
  const auto index = static_cast<std::size_t>(slot);
  if (table.size() <= index) table.resize(index + 1);
  table[index] = entry;
}

}  // namespace rootmire
