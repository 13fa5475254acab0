#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "enemies/bosses/DefaultBoss.h"

namespace rootmire {

// The captain's sounds, by their place in its template's list.
enum class CAPTAIN_SOUND : int { AIR_SUPPORT = 0, SPECIAL = 1, DAMAGE = 2 };

// The captain's clips.
enum class BOSS_ENEMY_ANIM : int {
  NO = -1,
  IDLE = 0,
  DAMAGE = 1,
  PILOT = 2,
  SPECIAL = 3,
  DEATH = 4,
  RETIRE = 5,
  ALL = 6
};

// The captain, the boss of DEFAULT levels: it idles, shows a special every 15 s of idling,
// flinches at every tenth of its health lost, waves for air support when planes are sent,
// changes its look at three damage stages and ends with a death or retreat clip, after which the
// level is won. Its texture is a 2 by 2 sheet of the four stages.
class Captain : public DefaultBoss {
 public:
  static constexpr int CLIP_COUNT = static_cast<int>(BOSS_ENEMY_ANIM::ALL);
  // The health band of the damage reaction.
  static constexpr float step = 0.1f;
  static constexpr float SPECIAL_PERIOD = 15;
  static constexpr int STAGE_COUNT = 3;
  // Set in the template: 0 air support, 1 special, 2 damage reaction.
  std::vector<std::shared_ptr<engine::AudioClip>> sounds;

  static std::string_view ClipName(BOSS_ENEMY_ANIM clip);
  // The live captain waves for air support unless a one-shot clip runs; nothing without one.
  static void AirHelp();
  static Captain* instance() { return _this; }

  std::string_view GetType() const override { return EnemyClass::CAPTAIN; }
  std::span<const std::string_view> animName() const override { return _animName; }
  void ApplyDamage(float value, bool burn = false) override;
  // The half-health look of the base does not apply: the stages change it.
  void ChangeState() override {}

  int damageStage() const { return _dmg; }
  float clipTimeLeft() const { return _time_; }
  float idleTime() const { return _timeIdle; }

 protected:
  void Init() override;
  void Register() override;
  void Unregister() override;
  void PhaseUpdate() override;
  void Death() override;
  int BubbleCount() const override { return LanguageBubbleCount(); }

 private:
  // Starts a clip from its beginning; answers its length.
  float Play(BOSS_ENEMY_ANIM clip);
  void PlaySound(CAPTAIN_SOUND sound);

  static const std::array<std::string_view, CLIP_COUNT> _animName;
  static constexpr std::array<float, STAGE_COUNT> _percent{0.75f, 0.5f, 0.25f};
  // The texture moves by these at stages 1, 2 and 3: through the quarters (0, 0), (0.5, 0),
  // (0, 0.5) and (0.5, 0.5).
  static constexpr std::array<engine::Vector2, STAGE_COUNT> STAGE_SHIFTS{
      engine::Vector2{0.5f, 0}, engine::Vector2{-0.5f, 0.5f}, engine::Vector2{0.5f, 0}};

  int _dmg = 0;
  float _time_ = 0;
  float _timeIdle = 0;

  static inline Captain* _this = nullptr;
  static inline const bool _reset = engine::OnReset([] { _this = nullptr; });
};

}  // namespace rootmire
