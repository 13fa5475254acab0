#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

namespace rootmire {

// Every sound of the game but its music, each fit for its event.
enum class SOUND : int {
  // the player's shots, the pumpkin's jump and the plants' other calls
  PEAS_VOLLEY = 0,
  SUNFLOWER_SHOT = 1,
  TOMATO_SHOT = 2,
  CUCUMBER_SHOT = 3,
  CORN_SHOT = 4,
  PEPPER_SHOT = 5,
  PUMPKIN_JUMP = 6,
  PUMPKIN_LAND = 7,
  PLANT_RELOAD = 8,
  NO_CURSOR = 9,
  PLANT_LANDING = 10,
  // what the shots do: hits, bursts and the burning ground
  PEA_HIT = 11,
  SEED_HIT = 12,
  CUCUMBER_HIT = 13,
  BOOM_FIRE = 14,
  BOOM_SPLAT = 15,
  BOOM_GREEN = 16,
  BOOM_DUST = 17,
  BLAST = 18,
  FIRE = 19,
  // rewards and the player's help
  BED_REWARD = 20,
  PICKUP = 21,
  BOX_OPEN = 22,
  BED_RESTORED = 23,
  EARTHQUAKE = 24,
  UNTOUCHABLE = 25,
  // the walkers
  WALKER_DEATH = 26,
  WALKER_ATTACK = 27,
  CARROT_HOME = 28,
  KAMIKAZE_FUSE = 29,
  QUORLAN_ROAR = 30,
  ROCKET_LAUNCH = 31,
  ROCKET_WICK = 32,
  ROCKET_BURST = 33,
  ROCKET_PLANT = 34,
  GORILLA_LANDING = 35,
  GORILLA_DRUMS = 36,
  SLURVANE_LANDING = 37,
  SLURVANE_SPECIAL = 38,
  // the fliers
  BIRD_DIVE = 39,
  BIRD_HOVER = 40,
  BIRD_DEATH = 41,
  PLANE_DROP = 42,
  PLANE_CRASH = 43,
  // the bosses
  CAPTAIN_HORN = 44,
  CAPTAIN_LAUGH = 45,
  CAPTAIN_GROAN = 46,
  KING_CRY = 47,
  KING_JUMP = 48,
  KING_FLINCH = 49,
  KING_THROW = 50,
  KING_MISS = 51,
  KING_STAMP = 52,
  KING_DEATH = 53,
  KING_LAST_DEATH = 54,
  VAMPIRE_LAUGH = 55,
  VAMPIRE_HISS = 56,
  VAMPIRE_FLINCH = 57,
  VAMPIRE_BATS = 58,
  CANNON_CHUCKLE = 59,
  CANNON_FIZZLE = 60,
  CANNON_SHOUT = 61,
  CANNON_BOOM = 62,
  BOSS_DEATH = 63,
  CAGE_OPEN = 64,
  CAGE_CRACK = 65,
  // the frog
  FROG_JUMP = 66,
  FROG_TONGUE = 67,
  FROG_CHEW = 68,
  FROG_SPIT = 69,
  // the timeline: birdsong between the waves and the horn of a wave
  AMBIENT_0 = 70,
  AMBIENT_1 = 71,
  AMBIENT_2 = 72,
  AMBIENT_3 = 73,
  AMBIENT_4 = 74,
  AMBIENT_5 = 75,
  AMBIENT_6 = 76,
  WAVE_HORN = 77,
  // the menus and the end of a level
  CLICK = 78,
  STAR_CHIME = 79,
  STAMP = 80,
  COUNT = 81,
};

// The sounds, synthesised once per run when first asked for (and kept in the art cache). Their
// levels are set for the mix: the player's shots, hits and rewards stand clear of the music, the
// enemies' calls below a death, and no sound peaks above -6 dBFS.
class BattleSounds {
 public:
  // Null for a value outside the table.
  static std::shared_ptr<engine::AudioClip> Get(SOUND sound);
  static std::vector<std::shared_ptr<engine::AudioClip>> Get(std::initializer_list<SOUND> sounds);
  // In the timeline's order: seven ambient calls, the untouchable chime, the wave horn.
  static std::vector<std::shared_ptr<engine::AudioClip>> TimelineSounds();
};

}  // namespace rootmire
