/*
 * Gives the rest of the battle static access to the templates held by the one live registry
 * object. Awake publishes that object, and the accessors reach its table through pointers to
 * members, so a missing registry yields null or an empty list instead of a crash. Single entries
 * are returned by value, lists by reference. ShowEffect builds on the same accessors to place a
 * copy of an effect.
 */
#include "battle/TemplateRegistry.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

using Templates = TemplateRegistry::Templates;

// A field of the live registry's table, or the field's empty value without a registry.
template <class Field>
Field Read(Field Templates::*field) {
  const TemplateRegistry* registry = TemplateRegistry::instance();
  // Field{} is a null Ref or shared_ptr for the entries read here, so callers must test the result
  // before using it.
  return registry ? registry->templates.*field : Field{};
}

template <class T>
const std::vector<engine::Ref<T>>& ReadList(std::vector<engine::Ref<T>> Templates::*field) {
  // Static because a reference to it is returned; a local list would be gone by the time the
  // caller reads it. Each element type T has its own.
  static const std::vector<engine::Ref<T>> none;
  const TemplateRegistry* registry = TemplateRegistry::instance();
  // The caller gets the registry's own list, not a copy, so the reference must not be kept beyond
  // the registry's life.
  return registry ? registry->templates.*field : none;
}

}  // namespace

void TemplateRegistry::Awake() {
  // The last registry to awake wins and replaces an earlier one.
  _this = this;
}

void TemplateRegistry::OnDestroy() {
  // The test matters when a new registry awakes before the old one is destroyed: the old one then
  // leaves the new pointer alone.
  if (_this == this) _this = nullptr;
}

engine::GameObject* TemplateRegistry::Effect(EFFECT_SLOT slot) {
  return Entry(fertelizerEffect(), slot, "fertelizerEffect");
}

engine::GameObject* TemplateRegistry::ShowEffect(EFFECT_SLOT slot, engine::Vector3 position,
                                                 engine::Transform* parent) {
  engine::GameObject* effect = Effect(slot);
  // Callers get null when the slot has no effect, so the result must be checked before use.
  if (!effect) return nullptr;
  engine::GameObject* copy = engine::Instantiate(effect, parent);
  copy->transform()->SetPosition(position);
  // Activation comes last, so the copy is already at its position when it becomes active.
  copy->SetActive(true);
  return copy;
}

void TemplateRegistry::LogMissing(std::string_view tableName, int index) {
  // The name is turned into a std::string first because a string_view cannot be joined to a string
  // with + in C++17 or C++20.
  engine::LogError("TemplateRegistry: no " + std::string(tableName) + " entry " + std::to_string(index));
}

// clang-format off
const std::vector<engine::Ref<BasePlant>>& TemplateRegistry::plantTemplates() { return ReadList(&Templates::plantTemplates); }
engine::Ref<Fertilizer> TemplateRegistry::fertilizerTemplate() { return Read(&Templates::fertilizerTemplate); }
const std::vector<engine::Ref<BaseEnemy>>& TemplateRegistry::enemyTemplates() { return ReadList(&Templates::enemyTemplates); }
const std::vector<engine::Ref<GoodPilotBase>>& TemplateRegistry::goodPilotBase() { return ReadList(&Templates::goodPilotBase); }
const std::vector<engine::Ref<DefaultBoss>>& TemplateRegistry::bossTemplates() { return ReadList(&Templates::bossTemplates); }
const std::vector<engine::Ref<Parachute>>& TemplateRegistry::aeroTemplates() { return ReadList(&Templates::aeroTemplates); }
// The pointer is copied but the material is not: a change made through it shows wherever the same
// material is used.
std::shared_ptr<engine::Material> TemplateRegistry::mat() { return Read(&Templates::mat); }
std::shared_ptr<engine::Material> TemplateRegistry::burnShader() { return Read(&Templates::burnShader); }
std::shared_ptr<engine::Texture> TemplateRegistry::burnTexture() { return Read(&Templates::burnTexture); }
engine::Ref<engine::ParticleEmitter> TemplateRegistry::burnFX() { return Read(&Templates::burnFX); }
const std::vector<engine::Ref<Boom>>& TemplateRegistry::boom() { return ReadList(&Templates::boom); }
engine::Ref<engine::GameObject> TemplateRegistry::slow() { return Read(&Templates::slow); }
// Effect picks its entry from this list by EFFECT_SLOT, so the order of the list must match that
// enumeration.
const std::vector<engine::Ref<engine::GameObject>>& TemplateRegistry::fertelizerEffect() { return ReadList(&Templates::fertelizerEffect); }
engine::Ref<Frog> TemplateRegistry::frog() { return Read(&Templates::frog); }
engine::Ref<ComicsText> TemplateRegistry::comicsTextTemplate() { return Read(&Templates::comicsTextTemplate); }
const std::vector<engine::Ref<BubleText>>& TemplateRegistry::bubleTexts() { return ReadList(&Templates::bubleTexts); }
// PointText::Create copies this template and logs a warning when it is null.
engine::Ref<PointText> TemplateRegistry::pointText() { return Read(&Templates::pointText); }
std::shared_ptr<engine::Material> TemplateRegistry::matLine() { return Read(&Templates::matLine); }
engine::Ref<engine::GameObject> TemplateRegistry::freeze() { return Read(&Templates::freeze); }
std::shared_ptr<engine::Material> TemplateRegistry::bubleMaterial() { return Read(&Templates::bubleMaterial); }
std::shared_ptr<engine::Material> TemplateRegistry::textMaterial() { return Read(&Templates::textMaterial); }
// clang-format on

}  // namespace rootmire
