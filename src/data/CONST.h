#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/ACHIEVEMENT.h"
#include "data/BOSS_TYPE.h"
#include "data/UPGRADE_ENTITY.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Reset.h"

namespace rootmire {

struct ScreenMetrics;

// The game's tuning in one place: every number the battle, the player state and the menus share.
// The named values are compile-time constants; the tables are filled once, before any code runs;
// only the four board values follow the screen and are written by the menu framework.
class CONST {
 public:
  CONST() = delete;

  // Level structure: the campaign's three locations of thirty levels, and a fourth that holds only
  // the King's level. Tables by level number (level + 30 x location) cover all four.
  static constexpr int LEVEL_COUNT = 30;
  static constexpr int LOCATION_COUNT = 3;
  static constexpr int ALL_LOCATION_COUNT = LOCATION_COUNT + 1;
  static constexpr int LEVEL_NUMBER_COUNT = LEVEL_COUNT * ALL_LOCATION_COUNT;
  static constexpr float LEVEL_STUFF_SCALE = 3.2f;
  static constexpr int PLANT_COUNT = 3;
  // The board: columns 0..11 grow to the right, rows 0..7 downward.
  static constexpr int BOARD_COLUMNS = 12;
  static constexpr int BOARD_ROWS = 8;
  static constexpr int FERTILIZER_HEALTH = 3;
  // The two beds, 0 the upper and 1 the lower, and their points when both are full.
  static constexpr int BED_COUNT = 2;
  static constexpr int ALL_BED_POINTS = BED_COUNT * FERTILIZER_HEALTH;

  // Plant kinds.
  static constexpr int SUNFLOWER_CHARGE_COUNT = 4;
  static constexpr int SUNFLOWER_AMMO_PER_SHOOT = 5;
  static constexpr int SUNFLOWER_AMMO_COUNT = 3;
  static constexpr int SUNFLOWER_AMMO_MAX_SPEED = 20;
  static constexpr int SUNFLOWER_DISPERSION = 2;
  static constexpr float SUNFLOWER_PERIOD = 0.13f;
  static constexpr float SUNFLOWER_DAMAGE = 0.41f;
  static constexpr float SUNFLOWER_DAMAGE_2 = 0.61f;
  static constexpr int SUNFLOWER_SECOND_DAMAGE_MUL = 1;
  static constexpr int PEAS_CHARGE_COUNT = 4;
  static constexpr int PEAS_AMMO_PER_SHOOT = 5;
  static constexpr int PEAS_AMMO_COUNT = 3;
  static constexpr int PEAS_AMMO_MAX_SPEED = 15;
  static constexpr float PEAS_DISPERSION = 3.5f;
  static constexpr float PEAS_PERIOD = 0.13f;
  static constexpr float PEAS_DAMAGE = 0.61f;
  static constexpr float PEAS_DAMAGE_2 = 0.81f;
  static constexpr float PEAS_SECOND_DAMAGE_MUL = 0.75f;
  static constexpr int TOMATO_CHARGE_COUNT = 10;
  static constexpr int TOMATO_AMMO_COUNT = 2;
  static constexpr float TOMATO_AMMO_RADIUS = 0.25f;
  static constexpr float TOMATO_DAMAGE = 2.01f;
  static constexpr float TOMATO_DAMAGE_2 = 3.01f;
  static constexpr float TOMATO_DAMAGE_RADIUS = 1.2f;
  static constexpr float TOMATO_PERIOD = 0.4f;
  static constexpr int CUCUMBER_CHARGE_COUNT = 10;
  static constexpr int CUCUMBER_AMMO_COUNT = 2;
  static constexpr float CUCUMBER_AMMO_RADIUS = 0.25f;
  static constexpr float CUCUMBER_DAMAGE = 1.51f;
  static constexpr float CUCUMBER_DAMAGE_2 = 2.01f;
  static constexpr float CUCUMBER_DAMAGE_RADIUS = 1.3f;
  static constexpr float CUCUMBER_PERIOD = 0.4f;
  static constexpr int CUCUMBER_AMMO_MAX_SPEED = 20;
  static constexpr float CUCUMBER_POISON_TIME_MUL = 1.35f;
  static constexpr int PUMPKIN_CHARGE_COUNT = 11;
  static constexpr float PUMPKIN_DAMAGE = 4.01f;
  static constexpr float PUMPKIN_DAMAGE_2 = 6.01f;
  static constexpr float PUMPKIN_DAMAGE_RADIUS = 1.4f;
  static constexpr int PUMPKIN_VISIBLE_COUNT = 8;
  static constexpr int PUMPKIN_SUPER_NUMBER = 3;
  static constexpr float PUMPKIN_SUPER_DAMAGE_RADIUS_COEF = 1.5f;
  static constexpr int PUMPKIN_SUPER_DAMAGE_COEF = 2;
  static constexpr int CORN_CHARGE_COUNT = 10;
  static constexpr int CORN_AMMO_COUNT = 1;
  static constexpr int CORN_AMMO_MAX_SPEED = 10;
  static constexpr float CORN_PERIOD = 0.3f;
  static constexpr float CORN_AMMO_RADIUS = 0.25f;
  static constexpr float CORN_DAMAGE = 4.1f;
  static constexpr float CORN_DAMAGE_2 = 6.1f;
  static constexpr float CORN_DAMAGE_RADIUS = 1.4f;
  static constexpr int CORN_SUPER_NUMBER = 3;
  static constexpr float CORN_SUPER_DAMAGE_RADIUS_COEF = 1.5f;
  static constexpr int CORN_SUPER_DAMAGE_COEF = 2;
  static constexpr int PEPPER_CHARGE_COUNT = 11;
  static constexpr int PEPPER_AMMO_COUNT = 2;
  static constexpr float PEPPER_AMMO_RADIUS = 0.25f;
  static constexpr float PEPPER_DAMAGE = 4.01f;
  static constexpr float PEPPER_DAMAGE_2 = 6.01f;
  static constexpr float PEPPER_DAMAGE_RADIUS = 1.2f;
  static constexpr float PEPPER_PERIOD = 0.3f;
  static constexpr bool TOMATO_AMMO_SHELF_COLLIDE = false;
  static constexpr float SUNFLOWER_ADD_DAMAGE = 0.21f;
  static constexpr float TOMATO_ADD_DAMAGE = 1.01f;
  static constexpr float CORN_ADD_DAMAGE = 1.01f;
  static constexpr float PEAS_ADD_DAMAGE = 0.21f;
  static constexpr float CUCUMBER_ADD_DAMAGE = 1.01f;
  static constexpr float PUMPKIN_ADD_DAMAGE = 1.01f;
  static constexpr float PEPPER_ADD_DAMAGE = 1.01f;
  static constexpr int SUNFLOWER_SAVING_CHARGE_COUNT = 2;
  static constexpr int PEAS_SAVING_CHARGE_COUNT = 2;
  static constexpr int TOMATO_SAVING_CHARGE_COUNT = 4;
  static constexpr int CUCUMBER_SAVING_CHARGE_COUNT = 4;
  static constexpr int PUMPKIN_SAVING_CHARGE_COUNT = 4;
  static constexpr int CORN_SAVING_CHARGE_COUNT = 4;
  static constexpr int PEPPER_SAVING_CHARGE_COUNT = 4;

  // Plant reload.
  static constexpr float NO_AMMO_TIME = 0.5f;
  static constexpr int RELOAD_TIME = 10;

  // Earthquake and airstrike.
  static constexpr float EARTHQUAKE_RADIUS = 0.415f;
  static constexpr int EARTHQUAKE_DAMAGE = 5;
  static constexpr float EARTHQUAKE_DAMAGE_RADIUS = 0.5f;
  static constexpr int EARTHQUAKE_COUNT = 6;
  static constexpr float EARTHQUAKE_PERIOD = 0.2f;
  static constexpr int EARTHQUAKE_VELOCITY = 8;
  static constexpr float EARTHQUAKE_DISPERSION = 0.2f;
  static constexpr int EARTHQUAKE_THRESHOLD = 2;
  static constexpr int ANNIHILATION_WAVE_COUNT = 1;
  static constexpr int ANNIHILATION_COUNT = 9;
  static constexpr float ANNIHILATION_PERIOD = 0.5f;

  // Frog.
  static constexpr int FROG_VISIBLE_COUNT = 5;
  static constexpr int FROG_CHEW_COUNT = 1;
  static constexpr int FROG_SPEED = 15;
  static constexpr int FROG_RADIUS = 2;
  static constexpr int FROG_HEALTH = 110;

  // Bonuses, parachutes and effects.
  static constexpr int BONUS_VISIBLE_TIME = 7;
  static constexpr int BONUS_FROG_START_SPEED = 6;
  static constexpr float PARACHUTE_SPEED = 1.8f;
  static constexpr float AEROBOMB_DAMAGE = 12.1f;
  static constexpr int AEROBOMB_DAMAGE_RADIUS = 3;
  static constexpr int EFFECT_SLOWDOWN_TIME = 6;
  static constexpr int EFFECT_SLOWDOWN_AMMO_TIME = 4;
  static constexpr float EFFECT_SLOWDOWN_COEF = 0.5f;
  static constexpr int EFFECT_FREEZE_TIME = 8;
  static constexpr int EFFECT_FREEZE_AMMO_TIME = 3;
  static constexpr int EFFECT_POISON_TIME = 10;
  static constexpr float EFFECT_POISON_DAMAGE = 0.51f;
  static constexpr int EFFECT_POISON_AMMO_TIME = 3;
  static constexpr float PARACHUTE_ENEMY_SPEED = 0.5f;
  static constexpr int COINS_SILVER = 10;
  static constexpr int COINS_GOLD = 20;

  // Bosses.
  static constexpr float BOSS_RETIRE_FACTOR = 0.35f;
  static constexpr int BOSS_HEALTH_TOMATO = 18;
  static constexpr int BOSS_HEALTH_PUMPKIN = 40;
  static constexpr int BOSS_HEALTH_EGGPLANT = 100;
  static constexpr int BOSS_HEALTH_PEAS = 90;
  static constexpr int BOSS_HEALTH_CUCUMBER = 90;
  static constexpr int BOSS_HEALTH_CORN = 100;
  static constexpr int BOSS_HEALTH_PEPPER = 110;
  static constexpr int BOSS_HEALTH_DEFAULT = 190;
  static constexpr int DRACULA_HEALTH = 50;
  static constexpr int DRACULA_IDLE_MIN = 6;
  static constexpr int DRACULA_IDLE_MAX = 11;
  static constexpr int GRENADORN_HEALTH = 220;
  static constexpr int GRENADORN_RELOAD_MIN = 8;
  static constexpr int GRENADORN_RELOAD_MAX = 12;
  static constexpr int GRENADORN_SPECIAL = 8;
  static constexpr float SLURVANE_MOVE_SPEED = 0.1f;
  static constexpr int SLURVANE_HEALTH = 145;
  static constexpr int SLURVANE_IDLE_COUNT = 6;
  static constexpr float SLURVANE_SPECIAL_CHANSE = 0.2f;
  static constexpr int KING_HEALTH = 280;
  static constexpr int KING_IDLE_MIN = 2;
  static constexpr int KING_IDLE_MAX = 5;
  static constexpr int KING_SPECIAL = 3;
  static constexpr int KING_AIM_COUNT = 4;
  static constexpr int KING_DEATH_LOOP_COUNT = 2;
  static constexpr float KING_WOUND_PERCENT = 0.15f;
  static constexpr float KING_MISS_PERCENT = 0.05f;
  static constexpr float KING_SHOT_CHANCE = 0.6f;
  static constexpr int INTRO_KING_IDLE_MIN = 1;
  static constexpr int INTRO_KING_IDLE_MAX = 3;
  static constexpr int INTRO_KING_SPECIAL = 1;
  static constexpr int INTRO_KING_AIM_COUNT = 2;
  static constexpr int INTRO_KING_DEATH_LOOP_COUNT = 2;
  static constexpr float INTRO_KING_WOUND_PERCENT = 0.05f;
  static constexpr float INTRO_KING_MISS_PERCENT = 0.05f;
  static constexpr float INTRO_KING_SHOT_CHANCE = 0.9f;

  // Score points.
  static constexpr int START_VALUE = 18000;
  static constexpr int FERTILIZER_POINTS = 1000;
  static constexpr int BONUS_POINTS = 0;
  static constexpr int SUNFLOWER_SHOT_AMMO_POINTS = 15;
  static constexpr int TOMATO_SHOT_AMMO_POINTS = 65;
  static constexpr int PUMPKIN_SHOT_AMMO_POINTS = 200;
  static constexpr int PEAS_SHOT_AMMO_POINTS = 20;
  static constexpr int CUCUMBER_SHOT_AMMO_POINTS = 65;
  static constexpr int CORN_SHOT_AMMO_POINTS = 200;
  static constexpr int PEPPER_SHOT_AMMO_POINTS = 100;
  static constexpr int BOMB_SHOT_AMMO_POINTS = 75;
  static constexpr int INFANTRY_DEATH_POINTS = 80;
  static constexpr int HEAVY_INFANTRY_DEATH_POINTS = 80;
  static constexpr int KAMIKAZE_DEATH_POINTS = 167;
  static constexpr int GRAVEDIGGER_DEATH_POINTS = 160;
  static constexpr int SENIOR_GRAVEDIGGER_DEATH_POINTS = 210;
  static constexpr int PLATE_DEATH_POINTS = 50;
  static constexpr int PYROTECHNIST_DEATH_POINTS = 268;
  static constexpr int ROCKET_DEATH_POINTS = 50;
  static constexpr int QUORLAN_DEATH_POINTS = 387;
  static constexpr int PILOT_DEATH_POINTS = 117;
  static constexpr int SKARVOLD_DEATH_POINTS = 170;
  static constexpr int DESCENT_DEATH_POINTS = 80;
  static constexpr int ELUSIVE_DEATH_POINTS = 217;
  static constexpr int INTELLIGENT_DEATH_POINTS = 178;
  static constexpr int STURDLY_FELLOW_DEATH_POINTS = 268;
  static constexpr int GORILLA_DEATH_POINTS = 275;
  static constexpr int BIG_GORILLA_DEATH_POINTS = 358;
  static constexpr int CAPTAIN_DEATH_POINTS = 4000;
  static constexpr int DRACULA_DEATH_POINTS = 5000;
  static constexpr int GRENADORN_DEATH_POINTS = 6000;
  static constexpr int SLURVANE_CAPTAIN_DEATH_POINTS = 5500;
  static constexpr int KING_DEATH_POINTS = 7000;
  static constexpr int PLANT_DEATH_POINTS = 500;
  static constexpr int CARROT_DEATH_POINTS = 100;
  static constexpr int CARROT_REACH_POINTS = 400;
  static constexpr int INTERACTIVE_POINTS = 50;
  static constexpr int FROG_EAT_POINTS = 0;

  // Enemies and allies.
  static constexpr float FLY_ENEMY_MOVE_SPEED = 0.5f;
  static constexpr float FLY_ENEMY_HEALTH = 0.5f;
  static constexpr int FLY_ENEMY_DAMAGE = 1;
  static constexpr float FLY_ENEMY_RADIUS = 0.5f;
  static constexpr float WALK_ENEMY_MOVE_SPEED = 0.5f;
  static constexpr int WALK_ENEMY_HEALTH = 1;
  static constexpr float WALK_ENEMY_DAMAGE = 0.25f;
  static constexpr int TARGET_ENEMY_LIFE_TIME = 15;
  static constexpr int TARGET_ENEMY_RESPAWN_TIME = 1;
  static constexpr int TARGET_ENEMY_MIN_COUNT = 1;
  static constexpr int TARGET_ENEMY_MAX_COUNT = 5;
  static constexpr float JUMP_ENEMY_SPEED_DISPERSION = 0.15f;
  static constexpr float INFANTRY_MOVE_SPEED = 0.4f;
  static constexpr float INFANTRY_HEALTH = 2.5f;
  static constexpr int INFANTRY_DAMAGE = 1;
  static constexpr float HEAVY_INFANTRY_MOVE_SPEED = 0.5f;
  static constexpr float HEAVY_INFANTRY_HEALTH = 3.5f;
  static constexpr int HEAVY_INFANTRY_DAMAGE = 1;
  static constexpr float KAMIKAZE_MOVE_SPEED = 0.7f;
  static constexpr float KAMIKAZE_HEALTH = 4.5f;
  static constexpr int KAMIKAZE_DAMAGE = 1;
  static constexpr float GRAVEDIGGER_MOVE_SPEED = 0.6f;
  static constexpr int GRAVEDIGGER_HEALTH = 7;
  static constexpr int GRAVEDIGGER_DAMAGE = 1;
  static constexpr float SENIOR_GRAVEDIGGER_MOVE_SPEED = 0.5f;
  static constexpr float SENIOR_GRAVEDIGGER_HEALTH = 7.5f;
  static constexpr int SENIOR_GRAVEDIGGER_DAMAGE = 1;
  static constexpr int PLATE_HEALTH = 8;
  static constexpr float PYROTECHNIST_MOVE_SPEED = 0.6f;
  static constexpr int PYROTECHNIST_HEALTH = 10;
  static constexpr int PYROTECHNIST_DAMAGE = 1;
  static constexpr int PYROTECHNIST_WICK_TIME_MIN = 10;
  static constexpr int PYROTECHNIST_WICK_TIME_MAX = 18;
  static constexpr int PYROTECHNIST_WICK_TIME = 2;
  static constexpr int PYROTECHNIST_ROCKET_STAY_TIME = 6;
  static constexpr int PYROTECHNIST_ROCKET_FLY_TIME = 2;
  static constexpr int PYROTECHNIST_ROCKET_HEALTH = 3;
  static constexpr float PYROTECHNIST_ROCKET_DAMAGE = 5.1f;
  static constexpr float PYROTECHNIST_ROCKET_DAMAGE_RADIUS = 1.3f;
  static constexpr float QUORLAN_MOVE_SPEED = 0.5f;
  static constexpr int QUORLAN_HEALTH = 13;
  static constexpr float QUORLAN_HEALTH_SPECIAL = 0.5f;
  static constexpr int KAMIKAZE_WICK_TIME_MIN = 5;
  static constexpr int KAMIKAZE_WICK_TIME_MAX = 20;
  static constexpr float KAMIKAZE_WICK_TIME = 2.5f;
  static constexpr float KAMIKAZE_WICK_TIME_SCALE = 0.75f;
  static constexpr float KAMIKAZE_WICK_RADIUS = 0.4f;
  static constexpr float KAMIKAZE_WICK_DAMAGE = 4.1f;
  static constexpr int KAMIKAZE_WICK_DAMAGE_RADIUS = 2;
  static constexpr float DESCENT_FALL_SPEED = 0.5f;
  static constexpr int DESCENT_COUNT_MIN = 1;
  static constexpr int DESCENT_COUNT_MAX = 6;
  static constexpr float FLY_SPEED_DISPERSION = 0.2f;
  static constexpr float PILOT_MOVE_SPEED = 0.7f;
  static constexpr float GOOD_PILOT_MOVE_SPEED = 1.4f;
  static constexpr int PILOT_HEALTH = 5;
  static constexpr float SKARVOLD_MOVE_SPEED = 0.7f;
  static constexpr float GOOD_SKARVOLD_MOVE_SPEED = 1.2f;
  static constexpr int SKARVOLD_HEALTH = 8;
  static constexpr float SKARVOLD_DAMAGE = 5.1f;
  static constexpr float SKARVOLD_DAMAGE_RADIUS = 1.3f;
  static constexpr float PILOT_AMMO_RADIUS = 0.25f;
  static constexpr int PILOT_AMMO_DAMAGE = 3;
  static constexpr float PILOT_AMMO_DAMAGE_RADIUS = 1.3f;
  static constexpr int SKARVOLD_AMMO_DAMAGE = 5;
  static constexpr float SKARVOLD_AMMO_DAMAGE_RADIUS = 1.8f;
  static constexpr float CARROT_MOVE_SPEED = 1.5f;
  static constexpr int CARROT_HEALTH = 7;
  static constexpr float CARROT_DAMAGE_RADIUS = 1.3f;
  static constexpr float CARROT_DAMAGE = 5.1f;
  static constexpr int BIRD_ATTACK_SPEED = 2;
  static constexpr float INTELLIGENT_SPEED = 1.4f;
  static constexpr int INTELLIGENT_HEALTH = 3;
  static constexpr float ELUSIVE_SPEED = 1.2f;
  static constexpr int ELUSIVE_HEALTH = 6;
  static constexpr float STURDLY_FELLOW_SPEED = 0.6f;
  static constexpr int STURDLY_FELLOW_HEALTH = 10;
  static constexpr float STURDLY_FELLOW_CHANSE = 0.5f;
  static constexpr int STURDLY_FELLOW_SPECIAL_LOOP = 3;
  static constexpr float STURDLY_FELLOW_DAMAGE = 5.1f;
  static constexpr int STURDLY_FELLOW_DAMAGE_RADIUS = 1;
  static constexpr int GORILLA_MOVE_COUNT = 4;
  static constexpr int GORILLA_BIG_MOVE_COUNT = 3;
  static constexpr int GORILLA_HEALTH = 9;
  static constexpr int GORILLA_BIG_HEALTH = 10;
  static constexpr int GORILLA_SPECIAL_LOOP_COUNT = 5;
  static constexpr float CARROT_BOMBER_MOVE_SPEED = 1.75f;
  static constexpr float CARROT_BOMBER_HEALTH = 10.5f;

  // Economy.
  static constexpr int REWARDED_VIDEO_PERIOD = 1;
  static constexpr int REWARDED_VIDEO_COUNT = 50;
  static constexpr int PRICE_FB_LIKE = 400;
  static constexpr int PRICE_TW_LIKE = 400;
  static constexpr int MEDAL_INIT_COUNT = 2;
  static constexpr int RECHARGE_PRICE = 2;
  static constexpr int CONTINUE_PRICE = 1;
  static constexpr int PRICE_VIDEO = 100;

  // Difficulty.
  static constexpr int MIN_COMPLEXITY = 0;
  static constexpr int MAX_COMPLEXITY = 2;
  static constexpr int COMPLEXITY_START_LEVEL = 10;

  // Power-ups and tutorials.
  static constexpr int SECOND_TUTORIAL_TIME = 20;
  static constexpr float SECOND_TUTORIAL_HEALTH = 0.05f;
  static constexpr int TOMATO_TUTORIAL_TIME = 12;
  static constexpr int SPEC_FLASH_TIME = 4;
  static constexpr int SPEC_FLASH_PERIOD = 12;
  static constexpr int FIRS_AID_LEVEL_NUMBER = 16;
  static constexpr int UNTOUCHABLE_LEVEL_NUMBER = 12;
  static constexpr int UNTOUCHABLE_ENEMY_NUMBER = 32;
  static constexpr int ANNIHILATION_LEVEL_NUMBER = 23;
  static constexpr int ANNIHILATION_ENEMY_NUMBER = 22;
  static constexpr int TUTORIAL_SUNFLOWER_LEVEL_NUMBER = 0;
  static constexpr int TUTORIAL_RELEASE_LEVEL_NUMBER = 1;
  static constexpr int TUTORIAL_TOMATO_LEVEL_NUMBER = 2;
  static constexpr int TUTORIAL_CARROT_LEVEL_NUMBER = 3;
  static constexpr int TUTORIAL_UPGRADE_LEVEL_NUMBER = 4;
  static constexpr int TUTORIAL_PUMPKIN_LEVEL_NUMBER = 6;
  static constexpr int TUTORIAL_BOMBER_LEVEL_NUMBER = 7;
  static constexpr int TUTORIAL_KAMIKAZE_1_LEVEL_NUMBER = 11;
  static constexpr int TUTORIAL_KAMIKAZE_2_LEVEL_NUMBER = 13;
  static constexpr int TUTORIAL_SKARVOLD_LEVEL_NUMBER = 19;
  static constexpr int TUTORIAL_PARACHUTE_LEVEL_NUMBER = 18;
  static constexpr int TUTORIAL_BIRD_DAMAGE_LEVEL_NUMBER = 68;
  static constexpr int TUTORIAL_FROG_LEVEL_NUMBER = 65;
  static constexpr int TUTORIAL_PYROTECHNIST_LEVEL_NUMBER = 41;
  static constexpr int TUTORIAL_GOURMET_LEVEL_NUMBER = -4;
  static constexpr int TUTORIAL_SHAKE_LEVEL_NUMBER = 63;

  // Offers.
  static constexpr bool UNIQUE_WIN = false;
  static constexpr int SHOP_OFFER_WIN_COUNT = 3;
  static constexpr int SHOP_OFFER_LOSE_COUNT = 2;
  static constexpr int SHOP_OFFER_START_LEVEL = 10;
  static constexpr int DISCOUNT_MAX_COUNT = 2;
  static constexpr float DISCOUNT_PARTIAL_TIME_MIN = 1.0f;
  static constexpr float DISCOUNT_PARTIAL_TIME_MAX = 2.0f;
  static constexpr float DISCOUNT_COMPLETE_TIME_MIN = 3.0f;
  static constexpr float DISCOUNT_COMPLETE_TIME_MAX = 5.0f;
  static constexpr float DISCOUNT_GROUP_TIME_MIN = 6.0f;
  static constexpr float DISCOUNT_GROUP_TIME_MAX = 9.0f;
  static constexpr float DISCOUNT_PACK_TIME_MIN = 3.0f;
  static constexpr float DISCOUNT_PACK_TIME_MAX = 5.0f;
  static constexpr int DISCOUNT_PACK_FIST_AID = 11;
  static constexpr int DISCOUNT_PACK_SLOWDOWN = 15;
  static constexpr int DISCOUNT_PACK_ANNIHILATION = 9;
  static constexpr float DISCOUNT_COINS_TIME_MIN = 5.0f;
  static constexpr float DISCOUNT_COINS_TIME_MAX = 8.0f;
  static constexpr float DISCOUNT_TRIGGER_TIME = 24.0f;
  static constexpr int DISCOUNT_TRIGGER_UNIQUE_WIN = 14;

  // Introductory level.
  static constexpr int INTRO_FERTILIZER_COUNT = 2;
  static constexpr int INTRO_ANNIHILATION_BAG_COUNT = 2;
  static constexpr bool INTRO_SKIP_BUTTON = true;
  static constexpr int INTRO_TIME_TO_FADE = 8;
  static constexpr int INTRO_FADE_TIME = 1;

  // Interface.
  static constexpr float CHANGE_PLANT_ARROW_TIME = 0.3f;
  static constexpr float OPEN_LEVEL_ANIM_TIME = 2.75f;
  static constexpr float WIN_STAR_TIME = 0.6f;
  static constexpr int AUDIO_FADE_TIME = 2;
  static constexpr bool SHOW_ENEMY_LIFE = false;

  // Gravity of ballistic flights, points of the power-ups, lives and the timings of a level.
  static constexpr engine::Vector3 GRAVITY{0.0f, -9.81f, 0.0f};
  static constexpr float FERTILIZER_EXTRA_MUL = 2.0f;
  static constexpr float AERO_BONUS_TAP_RADIUS = 0.6f;
  static constexpr int FIRST_AID_POINTS = 1000;
  static constexpr int SLOWDOWN_POINTS = 100;
  static constexpr int ANNIHILATION_POINTS = 150;
  static constexpr float STAR_TRESHOLD = 0.15f;
  static constexpr int MAX_LIFE_COUNT = 5;
  static constexpr int ADD_LIFE_MINUTES_COUNT = 40;
  static constexpr float FREE_ROUND_TIME = 10.0f;
  static constexpr float ADDITIONAL_LIFE_TIME = 3.0f;
  static constexpr bool ADDITIONAL_LIFE_ALL = false;
  static constexpr float END_LEVEL_DELAY = 4.0f;
  static constexpr float TEMP_UPGRADE_TIME = 15.0f;

  // Board values: zero (MAX_ANGLE 80) until the first menu measures the screen.
  static inline engine::Vector2 CELL_SIZE{};
  static inline float CELL_RADIUS = 0.0f;
  static inline float CHARACTER_SIZE_MULTIPLIER = 0.0f;
  static inline float MAX_ANGLE = 80.0f;
  // Writes the four board values; the menu framework calls it once per run.
  static void SetBoardMetrics(const ScreenMetrics& metrics);

  // Level numbers on which a power-up starts switched off (none in this edition).
  static const std::array<int, 0> FIRS_AID_INACTIVE_LEVEL_NUMBERS;
  static const std::array<int, 0> UNTOUCHABLE_INACTIVE_LEVEL_NUMBERS;
  static const std::array<int, 0> ANNIHILATION_INACTIVE_LEVEL_NUMBERS;

  // Blink curve of a bonus pickup over its visible time: points (time share, alpha).
  static const std::array<float, 9> BONUS_FLASH_TIMES;
  static const std::array<float, 9> BONUS_FLASH_VALUES;
  // Parachuted target boxes, by box number (ENEMY_TYPE BOX_PEPPER .. BOX_CORN, type - 21).
  static const std::array<float, 6> PARASHUTE_ENEMY_HEALTH;
  static const std::array<float, 6> PARASHUTE_ENEMY_POINTS;
  static const std::array<float, 6> PARASHUTE_ENEMY_PENALTY;
  static const std::array<int, 6> PARASHUTE_BOX_POINTS;
  // Days after which each reminder notification comes.
  static const std::array<float, 5> NOTIFICATION_PERIOD;
  // Coins paid per achievement, by ACHIEVEMENT value.
  static const std::array<int, 32> COINS_ACHIEVEMENT;
  // The achievements in the order a list of them is shown.
  static const std::array<ACHIEVEMENT, 32> ACHIEVEMENT_ORDER;
  // Element UPGRADE_ENTITY + PRICE_PLANT_STRIDE x current level: coins of the next step. The
  // element after each level's plants prices a purchase for all of them: PRICE_PLANT_ALL the
  // upgrade of all plants, PRICE_PLANT_ADD_DAMAGE the extra damage.
  static const std::array<int, 16> PRICE_PLANT;
  static constexpr int PRICE_PLANT_STRIDE = 8;
  static constexpr int PRICE_PLANT_ALL = 7;
  static constexpr int PRICE_PLANT_ADD_DAMAGE = PRICE_PLANT_ALL + PRICE_PLANT_STRIDE;
  // Power-up purchases: [0..5] first aid, untouchable, airstrike (1 and 3 each), [6] the pack,
  // [8] opening the next location early.
  static const std::array<int, 9> PRICE_SPEC;
  // Charges added by a PRICE_SPEC purchase: index purchase + 7 x power-up (0 airstrike,
  // 1 untouchable, 2 first aid).
  static const std::array<int, 21> POWERUP_ADD_COUNT;
  static const std::array<int, 5> PRICE_COINS;
  static const std::array<int, 3> MEDAL_PRICE;
  // Points for the kills of one explosion, by kill count capped at 5.
  static const std::array<int, 6> KILL_POINTS;
  // Charges of each power-up in the offered pack, by power-up id.
  static const std::array<int, 3> DISCOUNT_PACK_POWERUP_COUNT;
  // Level number on which each plant (by UPGRADE_ENTITY) is lent at the top level; -1 none.
  static const std::array<int, 7> TEMP_UPGRADE_LEVEL;
  // The plant lent at the top level on level number n; none for every other level, also for a
  // negative n, which never matches the table's -1 entries.
  static std::optional<UPGRADE_ENTITY> TempUpgradeEntity(int n);
  // Stars needed to open each location.
  static const std::array<int, ALL_LOCATION_COUNT> LOCATION_START_PRICE;
  // Lost bed points a location tolerates before the difficulty drops.
  static const std::array<int, ALL_LOCATION_COUNT> LOCATION_BAGS;
  // Level numbers played at difficulty 0 whatever the player's difficulty.
  static const std::array<int, 10> COMPLEXITY_IGNORE_LEVELS;
  // Speed factors by difficulty + 2.
  static const std::array<float, 5> JUMP_SPEED_MUL;
  static const std::array<float, 5> FLY_SPEED_MUL;
  static const std::array<float, 5> OTHER_SPEED_MUL;

  // Coin rewards by location x 30 + level: the first win pays the plain tables (per bed point
  // left and for the level), every later win the _ANOTHER ones.
  static const std::array<int, LEVEL_NUMBER_COUNT> COINS_FERTILIZER;
  static const std::array<int, LEVEL_NUMBER_COUNT> COINS_FERTILIZER_ANOTHER;
  static const std::array<int, LEVEL_NUMBER_COUNT> COINS_LEVEL;
  static const std::array<int, LEVEL_NUMBER_COUNT> COINS_LEVEL_ANOTHER;

  // Best score needed for one, two and three stars: [location][level][star].
  static const std::array<std::array<std::array<int, 3>, LEVEL_COUNT>, ALL_LOCATION_COUNT> STAR_PRICE;

  // Plant gadget tables, read at gadget level - 1.
  static const std::array<float, 3> SUNFLOWER_SECRET_ADD_DAMAGE;
  static const std::array<float, 3> PEAS_SECRET_ADD_DAMAGE;
  static const std::array<float, 3> TOMATO_SECRET_ADD_DAMAGE;
  static const std::array<float, 3> CUCUMBER_SECRET_ADD_DAMAGE;
  static const std::array<float, 3> PUMPKIN_SECRET_ADD_DAMAGE;
  static const std::array<float, 3> CORN_SECRET_ADD_DAMAGE;
  static const std::array<float, 3> PEPPER_SECRET_ADD_DAMAGE;
  static const std::array<int, 3> SUNFLOWER_SECRET_SAVING_CHARGE_COUNT;
  static const std::array<int, 3> PEAS_SECRET_SAVING_CHARGE_COUNT;
  static const std::array<int, 3> TOMATO_SECRET_SAVING_CHARGE_COUNT;
  static const std::array<int, 3> CUCUMBER_SECRET_SAVING_CHARGE_COUNT;
  static const std::array<int, 3> PUMPKIN_SECRET_SAVING_CHARGE_COUNT;
  static const std::array<int, 3> CORN_SECRET_SAVING_CHARGE_COUNT;
  static const std::array<int, 3> PEPPER_SECRET_SAVING_CHARGE_COUNT;
  static const std::array<int, 3> SUNFLOWER_SECRET_ADD_AMMO;
  static const std::array<int, 3> PEAS_SECRET_ADD_AMMO;
  static const std::array<int, 3> TOMATO_SECRET_ADD_AMMO;
  static const std::array<int, 3> CUCUMBER_SECRET_ADD_AMMO;
  static const std::array<int, 3> PUMPKIN_SECRET_ADD_AMMO;
  static const std::array<int, 3> CORN_SECRET_ADD_AMMO;
  static const std::array<int, 3> PEPPER_SECRET_ADD_AMMO;

  // The one checked way to read a table at an index computed at run time: out of range it logs
  // and answers the element type's zero.
  template <class T, std::size_t N>
  static T At(const std::array<T, N>& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) {
      engine::LogError("CONST: table index out of range: " + std::to_string(index));
      return T{};
    }
    return table[static_cast<std::size_t>(index)];
  }

  // The coins of entity's step up from level (0 or 1); 0, with a log line, outside the table.
  static int PlantPrice(int entity, int level) {
    return At(PRICE_PLANT, entity + PRICE_PLANT_STRIDE * level);
  }
  static int PlantPrice(UPGRADE_ENTITY entity, int level) {
    return PlantPrice(static_cast<int>(entity), level);
  }

  // Default health of a boss kind; NONE, SECRET and unknown values get the captain's 190.
  static float BOSS_HEALTH(BOSS_TYPE boss);
  // The level is won only by killing this boss. NONE asks whether any boss must die there.
  static bool MUST_BOSS_DIE(BOSS_TYPE boss, int location, int level);
  // The boss leaves the field instead of dying. NONE asks whether any boss retires there.
  static bool MUST_BOSS_RETIRE(BOSS_TYPE boss, int location, int level);

 private:
  static inline const bool _reset = engine::OnReset([] {
    CELL_SIZE = {};
    CELL_RADIUS = 0.0f;
    CHARACTER_SIZE_MULTIPLIER = 0.0f;
    MAX_ANGLE = 80.0f;
  });
};

// Text helpers for stored keys.
class GemtrixExtensions {
 public:
  GemtrixExtensions() = delete;
  // |value| in decimal, left-padded with '0' to the length of format, '-' in front when negative.
  static std::string ToStringMy(int value, std::string_view format);
};

}  // namespace rootmire
