#pragma once

#include <memory>

#include "engine/Object.h"
#include "plants/BasePlant.h"

namespace engine {
class Mesh;
class SkinnedMeshRenderer;
}  // namespace engine

namespace rootmire {

// The corn: one straight cob per load. At the top level every third cob is super; the head shows
// the super cob from the end of the reload before it.
class Corn : public BasePlant {
 public:
  // The head's texture coordinates that map the cob.
  static constexpr int COB_FIRST_UV = 55;
  static constexpr int COB_UV_COUNT = 6;

  // Set in the template: the head, whose cob shows the super look.
  engine::Ref<engine::SkinnedMeshRenderer> head;

  PLANT_TYPE type() const override { return PLANT_TYPE::CORN; }
  void AfterUpgrade() override;
  // Straight into the reload's loops: no first clip, no sound.
  void StartReload() override;

  int ammoNumber() const { return _ammoNumber; }
  bool isSuper() const { return _isSuper; }

 protected:
  void Init() override;
  BaseAmmo* MakeShot() override;
  void RotateHead() override;
  // Entering RELOAD_END moves the super cycle on.
  void PhaseStarted() override;
  void ShowAim() override;

 private:
  void ShowSuperLook(bool super);

  int _ammoNumber = 0;
  bool _isSuper = false;
  std::shared_ptr<engine::Mesh> _mesh;
};

}  // namespace rootmire
