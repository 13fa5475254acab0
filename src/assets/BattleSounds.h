#pragma once

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

namespace rootmire {

// The bosses' calls.
enum class BOSS_CALL : int {
  HORN = 0,   // the captain's call for air support
  LAUGH = 1,  // a special or a variation
  GROAN = 2,  // a flinch
  SHOUT = 3,  // a cry or a jump
  THROW = 4,  // a throw or a misfire's fizzle
  STAMP = 5,  // the king's stamp
  DEATH = 6,  // a boss's end
  BOOM = 7,   // the cannon's shot
  CLINK = 8,  // a crack of the cage
};

// Placeholder sounds, synthesised once per run: the level's music and its two jingles, the
// timeline's ambient calls, power-up chime and wave horn, the menus' click and the plants' calls.
class BattleSounds {
 public:
  static std::shared_ptr<engine::AudioClip> LevelLoop();
  static std::shared_ptr<engine::AudioClip> WinJingle();
  static std::shared_ptr<engine::AudioClip> LossJingle();
  // The menus' button click, short and high.
  static std::shared_ptr<engine::AudioClip> Click();
  // In the timeline's order: seven ambient calls, the untouchable chime, the wave horn.
  static std::vector<std::shared_ptr<engine::AudioClip>> TimelineSounds();

  // The plants and their control: the peas' volley, a reload starting, the pumpkin's jump and
  // landing, the sign under a finger that cannot aim, the earthquake, a bed's coins at a win.
  static std::shared_ptr<engine::AudioClip> PeasVolley();
  static std::shared_ptr<engine::AudioClip> PlantReload();
  static std::shared_ptr<engine::AudioClip> JumpStart();
  static std::shared_ptr<engine::AudioClip> JumpEnd();
  static std::shared_ptr<engine::AudioClip> NoCursor();
  static std::shared_ptr<engine::AudioClip> Earthquake();
  static std::shared_ptr<engine::AudioClip> BedReward();
  static std::shared_ptr<engine::AudioClip> BossCall(BOSS_CALL call);

  // The fliers: a bird's screech as it dives, its trill as it starts to hover and its squawk when
  // it falls; a plane's engine cough as it drops, and its crash.
  static std::shared_ptr<engine::AudioClip> BirdDive();
  static std::shared_ptr<engine::AudioClip> BirdHover();
  static std::shared_ptr<engine::AudioClip> BirdDeath();
  static std::shared_ptr<engine::AudioClip> PlaneDrop();
  static std::shared_ptr<engine::AudioClip> PlaneCrash();
  // The frog: its jump, the tongue's lash, its chewing and the spit.
  static std::shared_ptr<engine::AudioClip> FrogJump();
  static std::shared_ptr<engine::AudioClip> FrogTongue();
  static std::shared_ptr<engine::AudioClip> FrogChew();
  static std::shared_ptr<engine::AudioClip> FrogSpit();

  // The end-of-level screen: a star filling up, and the new-best stamp.
  static std::shared_ptr<engine::AudioClip> StarChime();
  static std::shared_ptr<engine::AudioClip> Stamp();
};

}  // namespace rootmire
