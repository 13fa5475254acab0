// The game's sounds, one by one and as a player hears them in a busy battle: the mix never
// clips, keeps little energy above 8 kHz, and the player's shots and the walkers' deaths are heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "assets/BattleBackgrounds.h"
#include "assets/BattleMusic.h"
#include "assets/BattleSounds.h"
#include "battle/AeroBase.h"
#include "battle/AeroEnemy.h"
#include "battle/BattleTestScene.h"
#include "battle/Bonus.h"
#include "battle/Boom.h"
#include "battle/Enemies.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "battle/PlantControl.h"
#include "battle/TemplateRegistry.h"
#include "data/PLANT_TYPE.h"
#include "data/StringExt.h"
#include "enemies/BaseEnemy.h"
#include "enemies/BirdEnemy.h"
#include "enemies/GorillaEnemy.h"
#include "enemies/bosses/Captain.h"
#include "enemies/bosses/DefaultBoss.h"
#include "enemies/bosses/Dracula.h"
#include "enemies/bosses/Grenadorn.h"
#include "enemies/bosses/KingBoss.h"
#include "enemies/walkers/Kamikaze.h"
#include "enemies/walkers/Pyrotechnist.h"
#include "enemies/walkers/PyrotechnistRocket.h"
#include "enemies/walkers/Quorlan.h"
#include "enemies/walkers/Slurvane.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Synth.h"
#include "plants/BasePlant.h"
#include "plants/Frog.h"
#include "plants/Peas.h"
#include "plants/Pumpkin.h"
#include "plants/ammo/BaseAmmo.h"
#include "support/ScriptedPlayer.h"
#include "support/SoundMeasure.h"
#include "support/TestApp.h"
#include "ui/battle/WinLoseMenu.h"

namespace rootmire {
namespace {

namespace measure = test::SoundMeasure;

constexpr float EFFECT_CEILING_DB = -6;
// Under the music as it now stands, the busiest battle keeps clear of the limiter's ceiling.
constexpr float MIX_CEILING_DB = -2;
constexpr double HIGH_HZ = 8000;
constexpr double MIX_HIGH_SHARE = 0.05;
// Enough of a clip's energy where it plays that a player picks it out of the battle.
constexpr double HEARD = 0.5;

std::span<const float> Samples(const std::shared_ptr<engine::AudioClip>& clip) {
  return clip->samples;
}

TEST(BattleSounds, EverySoundIsItsOwnQuietEnoughAndStartsAndEndsInSilence) {
  test::TestApp app;
  std::set<std::string> names;
  for (int i = 0; i < static_cast<int>(SOUND::COUNT); ++i) {
    const std::shared_ptr<engine::AudioClip> clip = BattleSounds::Get(static_cast<SOUND>(i));
    ASSERT_NE(clip, nullptr) << i;
    EXPECT_TRUE(names.insert(clip->name).second) << clip->name;
    ASSERT_FALSE(clip->samples.empty()) << clip->name;
    EXPECT_NEAR(static_cast<float>(clip->samples.size()), clip->length * engine::AudioClip::SAMPLE_RATE, 1)
        << clip->name;
    EXPECT_LE(measure::Decibels(measure::Peak(Samples(clip))), EFFECT_CEILING_DB + 0.01f) << clip->name;
    EXPECT_LT(std::abs(clip->samples.front()), 1e-3f) << clip->name;
    EXPECT_LT(std::abs(clip->samples.back()), 1e-3f) << clip->name;
    EXPECT_LT(measure::EnergyAbove(Samples(clip), HIGH_HZ), 0.1) << clip->name;
  }
  EXPECT_EQ(BattleSounds::Get(SOUND::COUNT), nullptr);
  EXPECT_TRUE(app.log().Contains(engine::LogLevel::ERROR, "BattleSounds: no sound"));
}

// The walkers' blows and the fuses come often: they stay under a death and keep their hiss down.
TEST(BattleSounds, TheEnemiesAttacksAndFusesAreTamedBelowADeath) {
  test::TestApp app;
  const float death = measure::Peak(Samples(BattleSounds::Get(SOUND::WALKER_DEATH)));
  for (SOUND sound : {SOUND::WALKER_ATTACK, SOUND::KAMIKAZE_FUSE, SOUND::ROCKET_WICK}) {
    const std::shared_ptr<engine::AudioClip> clip = BattleSounds::Get(sound);
    EXPECT_LE(measure::Peak(Samples(clip)), death) << clip->name;
    EXPECT_LT(measure::EnergyAbove(Samples(clip), HIGH_HZ), 0.02) << clip->name;
  }
}

// The burst plants fire often; their shots sit well above the music's register, not in its tune.
TEST(BattleSounds, TheBurstPlantsShotsSitAboveTheMusic) {
  test::TestApp app;
  app.audio().Listen();
  const std::shared_ptr<engine::AudioClip> music = BattleMusic::Loop(0);
  engine::Audio::Prepare(*music);
  const double register_ = measure::Centroid(Samples(music));
  for (SOUND sound : {SOUND::PEAS_VOLLEY, SOUND::SUNFLOWER_SHOT}) {
    const std::shared_ptr<engine::AudioClip> clip = BattleSounds::Get(sound);
    EXPECT_GT(measure::Centroid(Samples(clip)), 2 * register_) << clip->name;
  }
}

// ---- levels in the mix ----

// The loudest of the battles' music loops, as played: its RMS is where an effect must stand out.
float LoudestMusic() {
  float loudest = 0;
  for (int backdrop = 0; backdrop < BattleBackgrounds::COUNT; ++backdrop) {
    const std::shared_ptr<engine::AudioClip> loop = BattleMusic::Loop(backdrop);
    engine::Audio::Prepare(*loop);
    loudest = std::max(loudest, engine::synth::Rms(loop->samples));
  }
  return loudest;
}

// How a sound stands against the music's RMS: what the player does and what it does stand clear
// over it; the small cues that warn of a blow, a reload's end and a lit fuse are heard under it,
// not masked.
struct Standing {
  SOUND sound;
  float least;  // dB over the music
};
constexpr float CLEAR = 6;
constexpr float UNMASKED = -3;
constexpr std::array<Standing, 19> STANDINGS{{{SOUND::PEAS_VOLLEY, CLEAR},
                                              {SOUND::SUNFLOWER_SHOT, CLEAR},
                                              {SOUND::TOMATO_SHOT, CLEAR},
                                              {SOUND::CUCUMBER_SHOT, CLEAR},
                                              {SOUND::CORN_SHOT, CLEAR},
                                              {SOUND::PEPPER_SHOT, CLEAR},
                                              {SOUND::PUMPKIN_JUMP, CLEAR},
                                              {SOUND::PEA_HIT, CLEAR},
                                              {SOUND::SEED_HIT, CLEAR},
                                              {SOUND::CUCUMBER_HIT, CLEAR},
                                              {SOUND::BOOM_FIRE, CLEAR},
                                              {SOUND::BOOM_SPLAT, CLEAR},
                                              {SOUND::BOOM_GREEN, CLEAR},
                                              {SOUND::BOOM_DUST, CLEAR},
                                              {SOUND::WALKER_DEATH, CLEAR},
                                              {SOUND::BIRD_DEATH, CLEAR},
                                              {SOUND::WALKER_ATTACK, UNMASKED},
                                              {SOUND::PLANT_RELOAD, UNMASKED},
                                              {SOUND::KAMIKAZE_FUSE, UNMASKED}}};

float RmsDecibels(const std::shared_ptr<engine::AudioClip>& clip) {
  return measure::Decibels(engine::synth::Rms(clip->samples));
}

TEST(BattleSounds, ShotsHitsAndDeathsStandOverTheMusicAndTheWarningsAreHeard) {
  test::TestApp app;
  app.audio().Listen();
  const float music = measure::Decibels(LoudestMusic());
  for (const Standing s : STANDINGS) {
    const std::shared_ptr<engine::AudioClip> clip = BattleSounds::Get(s.sound);
    const float over = RmsDecibels(clip) - music;
    EXPECT_GE(over, s.least) << clip->name << " stands " << over << " dB over the music";
  }
}

// The RMS of the loudest stretch of count samples that starts anywhere in a loop, those that run on
// into its start included.
float LoudestStretch(const std::vector<float>& loop, std::size_t count) {
  double sum = 0;
  for (std::size_t i = 0; i < count; ++i)
    sum += static_cast<double>(loop[i % loop.size()]) * loop[i % loop.size()];
  double loudest = sum;
  for (std::size_t from = 1; from < loop.size(); ++from) {
    const float leaving = loop[from - 1];
    const float coming = loop[(from + count - 1) % loop.size()];
    sum += static_cast<double>(coming) * coming - static_cast<double>(leaving) * leaving;
    loudest = std::max(loudest, sum);
  }
  return static_cast<float>(std::sqrt(std::max(loudest, 0.0) / static_cast<double>(count)));
}

// A shot may land anywhere in the music: the shots and hits of the plants of the King's last
// battle, the corn's and its fire blast among them, stand clear of the loudest stretch of every
// loop, the loud bars of his march included.
TEST(BattleSounds, TheKingsLastBattlesShotsAndHitsStandClearOfTheLoudestBarsOfEveryLoop) {
  test::TestApp app;
  app.audio().Listen();
  for (int backdrop = 0; backdrop < BattleBackgrounds::COUNT; ++backdrop) {
    const std::shared_ptr<engine::AudioClip> loop = BattleMusic::Loop(backdrop);
    engine::Audio::Prepare(*loop);
    for (SOUND sound :
         {SOUND::PEAS_VOLLEY, SOUND::PEA_HIT, SOUND::CORN_SHOT, SOUND::BOOM_FIRE, SOUND::PEPPER_SHOT}) {
      const std::shared_ptr<engine::AudioClip> clip = BattleSounds::Get(sound);
      const float over =
          RmsDecibels(clip) - measure::Decibels(LoudestStretch(loop->samples, clip->samples.size()));
      EXPECT_GE(over, CLEAR) << clip->name << " stands " << over << " dB over the loudest bars of "
                             << loop->name;
    }
  }
}

// Two sounds are alike wherever in time one holds the other: a boom heard a second late and
// inverted in a longer clip is the boom still; beside a sound unlike it, its likeness is the root of
// its share of the clip's energy.
TEST(BattleSounds, TheLikenessOfTwoSoundsIsFoundAtAnyLag) {
  test::TestApp app;
  const std::vector<float>& boom = BattleSounds::Get(SOUND::BOOM_FIRE)->samples;
  const std::size_t late = boom.size() + engine::AudioClip::SAMPLE_RATE / 2;
  std::vector<float> clip(late + 2 * boom.size(), 0.0f);
  for (std::size_t i = 0; i < boom.size(); ++i) clip[late + i] = -boom[i];
  EXPECT_NEAR(measure::Likeness(boom, clip), 1, 1e-6);
  EXPECT_NEAR(measure::Likeness(clip, boom), 1, 1e-6);
  // As much energy again of a chime, before the boom: the boom is half of the clip.
  const std::vector<float>& chime = BattleSounds::Get(SOUND::STAR_CHIME)->samples;
  const double scale = engine::synth::Rms(boom) / engine::synth::Rms(chime) *
                       std::sqrt(static_cast<double>(boom.size()) / static_cast<double>(chime.size()));
  for (std::size_t i = 0; i < chime.size(); ++i) clip[i] += static_cast<float>(scale * chime[i]);
  EXPECT_NEAR(measure::Likeness(boom, clip), std::sqrt(0.5), 0.05);
}

// Birdsong is one event in seven calls; every other sound is its event's own.
bool Birdsong(SOUND sound) {
  return sound >= SOUND::AMBIENT_0 && sound <= SOUND::AMBIENT_6;
}

TEST(BattleSounds, NoTwoEventsSoundAlike) {
  test::TestApp app;
  constexpr double MOST_ALIKE = 0.6;
  for (int i = 0; i < static_cast<int>(SOUND::COUNT); ++i) {
    const std::shared_ptr<engine::AudioClip> a = BattleSounds::Get(static_cast<SOUND>(i));
    for (int j = i + 1; j < static_cast<int>(SOUND::COUNT); ++j) {
      if (Birdsong(static_cast<SOUND>(i)) && Birdsong(static_cast<SOUND>(j))) continue;
      const std::shared_ptr<engine::AudioClip> b = BattleSounds::Get(static_cast<SOUND>(j));
      EXPECT_LT(measure::Likeness(a->samples, b->samples), MOST_ALIKE) << a->name << " and " << b->name;
    }
  }
}

// ---- a player's ears ----

// Walkers, fliers and planes one after another for over a minute, on a board of many shelves.
std::string BusyLevel(const std::string& plants) {
  std::string text =
      "PLANTS\n" + plants +
      "\nBONUS_CHANCES\n1 1 1 1 1 1 1 0.5 1 0 0 0 1 1\n"
      "SHELF_POSITIONS\n9 1 3\n5 1 3\n2 2 2\n7 2 2\n10 3 2\n4 3 3\n8 4 2\n2 4 2\n6 5 3\n10 5 2\n"
      "3 6 3\n8 6 3\nENEMY_APPEARANCE\n";
  constexpr std::array<const char*, 10> KINDS{"INFANTRY",     "KAMIKAZE",     "HEAVY_INFANTRY", "INTELLIGENT",
                                              "GRAVEDIGGER",  "SKARVOLD",     "QUORLAN",        "ELUSIVE",
                                              "PYROTECHNIST", "STURDY_FELLOW"};
  constexpr int ENTRIES = 70;
  for (int i = 0; i < ENTRIES; ++i)
    text += std::string(KINDS[static_cast<std::size_t>(i) % KINDS.size()]) + " 1 0 False 0.8\n";
  return text;
}

// Each plant's shot as a player hears it: its volley, its shot leaving, the pumpkin's jump.
SOUND ShotOf(PLANT_TYPE plant) {
  switch (plant) {
    case PLANT_TYPE::PEAS:
      return SOUND::PEAS_VOLLEY;
    case PLANT_TYPE::SUNFLOWER_AG:
      return SOUND::SUNFLOWER_SHOT;
    case PLANT_TYPE::TOMATO:
      return SOUND::TOMATO_SHOT;
    case PLANT_TYPE::CUCUMBER:
      return SOUND::CUCUMBER_SHOT;
    case PLANT_TYPE::CORN:
      return SOUND::CORN_SHOT;
    case PLANT_TYPE::PEPPER:
      return SOUND::PEPPER_SHOT;
    default:
      return SOUND::PUMPKIN_JUMP;
  }
}

// A battle fought by the scripted player while the headless output mixes what plays.
class ListeningBattle : public ::testing::Test {
 protected:
  void Fight(int n, const std::vector<PLANT_TYPE>& plants, float seconds) {
    std::string names;
    for (PLANT_TYPE plant : plants) names += std::string(names.empty() ? "" : " ") + EnumName(plant);
    app.audio().Listen();
    ASSERT_NE(test::OpenBattle(app, n, BusyLevel(names)), nullptr);
    test::ScriptedPlayer player(app);
    player.PlayToEnd(seconds);
  }

  // How well the clip is heard at its best play: its correlation with the mix where it starts.
  double Heard(SOUND sound) {
    const std::shared_ptr<engine::AudioClip> clip = BattleSounds::Get(sound);
    const std::vector<float>& mix = app.audio().mixed();
    double best = 0;
    for (const engine::AudioRecorder::Play& play : app.audio().plays) {
      if (play.clip == clip->name) best = std::max(best, measure::Presence(mix, play.sample, clip->samples));
    }
    return best;
  }

  // Every play of a sound the standings name, at the volume it played at, against the music's
  // loop at its own (a location's backdrop plays the loop of its number): over the loop's average
  // and over the stretch of it that sounds with the play, whichever is louder.
  void ExpectStandingsAsPlayed(int location, int least) {
    const std::vector<engine::AudioRecorder::Play>& plays = app.audio().plays;
    const auto loop = std::find_if(plays.begin(), plays.end(), [](const auto& play) { return play.loop; });
    ASSERT_NE(loop, plays.end()) << "no music";
    const std::shared_ptr<engine::AudioClip> music = BattleMusic::Loop(location);
    ASSERT_EQ(loop->clip, music->name);
    const float loopDb = measure::Decibels(loop->volume);
    const float averageDb = RmsDecibels(music) + loopDb;
    int checked = 0;
    for (const Standing s : STANDINGS) {
      const std::shared_ptr<engine::AudioClip> clip = BattleSounds::Get(s.sound);
      for (const engine::AudioRecorder::Play& play : plays) {
        if (play.clip != clip->name) continue;
        ++checked;
        float musicDb = averageDb;
        if (play.sample >= loop->sample) {
          const std::vector<float> under =
              LoopStretch(music->samples, play.sample - loop->sample, clip->samples.size());
          musicDb = std::max(musicDb, measure::Decibels(engine::synth::Rms(under)) + loopDb);
        }
        const float over = RmsDecibels(clip) + measure::Decibels(play.volume) - musicDb;
        EXPECT_GE(over, s.least) << clip->name << " played " << over << " dB over the music at "
                                 << static_cast<float>(play.sample) / engine::AudioClip::SAMPLE_RATE << " s";
      }
    }
    EXPECT_GE(checked, least);
  }

  // The count samples of a loop from its sample from on, running on into its start.
  static std::vector<float> LoopStretch(const std::vector<float>& loop, std::size_t from, std::size_t count) {
    std::vector<float> stretch(count);
    for (std::size_t i = 0; i < count; ++i) stretch[i] = loop[(from + i) % loop.size()];
    return stretch;
  }

  test::TestApp app;
};

TEST_F(ListeningBattle,
       AMinuteOfABusyBattleNeverClipsStaysSoftAboveAndEveryShotAndDeathIsHeardClearOfTheMusic) {
  constexpr float MINUTE = 60;
  const std::vector<PLANT_TYPE> plants{PLANT_TYPE::PEAS, PLANT_TYPE::TOMATO, PLANT_TYPE::CORN};
  Fight(0, plants, MINUTE);

  const std::vector<float>& mix = app.audio().mixed();
  ASSERT_GE(mix.size(), static_cast<std::size_t>(MINUTE * engine::AudioClip::SAMPLE_RATE));
  EXPECT_FALSE(GameLogic::isEnd());  // still a battle all along
  EXPECT_GT(app.audio().Count("walker_death"), 10);
  EXPECT_TRUE(std::none_of(mix.begin(), mix.end(), [](float sample) { return std::abs(sample) >= 1; }));
  EXPECT_LT(measure::Decibels(measure::Peak(mix)), MIX_CEILING_DB);
  EXPECT_LT(measure::EnergyAbove(mix, HIGH_HZ), MIX_HIGH_SHARE);
  for (PLANT_TYPE plant : plants) EXPECT_GT(Heard(ShotOf(plant)), HEARD) << EnumName(plant);
  EXPECT_GT(Heard(SOUND::WALKER_DEATH), HEARD);
  constexpr int MANY = 100;  // shots, hits and deaths
  ExpectStandingsAsPlayed(0, MANY);
}

// The King's battles play the spring garden's brass march. Over a whole turn of it, its loud bars
// too, every shot, hit and death of a battle fought with the plants of his last one, the corn and
// its fire blast among them, plays clear of it.
TEST_F(ListeningBattle, TheKingsMusicLeavesEveryShotHitAndDeathClearInItsLoudBarsToo) {
  constexpr int KINGS_LOCATION = 3;  // the fourth, whose first level is his
  constexpr float LOOP_AND_MORE = 60;
  const std::vector<PLANT_TYPE> plants{PLANT_TYPE::PEAS, PLANT_TYPE::CORN, PLANT_TYPE::PEPPER};
  Fight(GameLogic::LevelLocationNumber(0, KINGS_LOCATION), plants, LOOP_AND_MORE);
  EXPECT_GE(app.audio().Count("corn_shot"), 10);
  EXPECT_GE(app.audio().Count("boom_fire"), 10);
  constexpr int MANY = 100;
  ExpectStandingsAsPlayed(KINGS_LOCATION, MANY);
}

// The plants the minute above does not field, a short battle each.
class OtherPlants : public ListeningBattle, public ::testing::WithParamInterface<std::vector<PLANT_TYPE>> {};

TEST_P(OtherPlants, FireShotsThatAreHeardClearOfTheMusic) {
  constexpr float SECONDS = 25;
  Fight(GameLogic::LevelLocationNumber(0, 2), GetParam(), SECONDS);
  for (PLANT_TYPE plant : GetParam()) EXPECT_GT(Heard(ShotOf(plant)), HEARD) << EnumName(plant);
  constexpr int SOME = 10;
  ExpectStandingsAsPlayed(2, SOME);
}

INSTANTIATE_TEST_SUITE_P(BattleSounds, OtherPlants,
                         ::testing::Values(std::vector<PLANT_TYPE>{PLANT_TYPE::SUNFLOWER_AG,
                                                                   PLANT_TYPE::CUCUMBER, PLANT_TYPE::PEPPER},
                                           std::vector<PLANT_TYPE>{PLANT_TYPE::PUMPKIN}),
                         [](const ::testing::TestParamInfo<std::vector<PLANT_TYPE>>& set) {
                           std::string name;
                           for (PLANT_TYPE plant : set.param) name += EnumName(plant);
                           return name;
                         });

// ---- every event its own sound ----

// The sound fields of the battle's templates and scene, by their owner: each field holds a clip a
// player hears, and no owner plays one clip for two of its events.
class SoundFields {
 public:
  void Add(const std::string& owner, const char* field, const std::shared_ptr<engine::AudioClip>& clip) {
    const std::string where = owner + "." + field;
    ++_count;
    if (!clip) {
      ADD_FAILURE() << where << " has no clip";
      return;
    }
    EXPECT_GT(measure::Decibels(measure::Peak(Samples(clip))), AUDIBLE_DB) << where << ": " << clip->name;
    EXPECT_TRUE(_names[owner].insert(clip->name).second) << where << " repeats " << clip->name;
  }
  void Add(const std::string& owner, const char* field, const engine::AudioSource* source) {
    Add(owner, field, source ? source->clip : nullptr);
  }
  void Add(const std::string& owner, const char* field,
           const std::vector<std::shared_ptr<engine::AudioClip>>& clips, std::size_t count) {
    EXPECT_EQ(clips.size(), count) << owner << "." << field;
    for (const auto& clip : clips) Add(owner, field, clip);
  }
  int count() const { return _count; }

 private:
  static constexpr float AUDIBLE_DB = -30;
  std::map<std::string, std::set<std::string>> _names;
  int _count = 0;
};

template <class T>
const T* Kind(const engine::Ref<BaseEnemy>& enemy) {
  return enemy ? enemy->GetComponent<T>() : nullptr;
}

TEST(BattleSounds, EverySoundFieldOfTheBattlePlaysAnAudibleClipOfItsOwn) {
  test::TestApp app;
  GameLogic* logic = test::OpenBattle(app, 0, BusyLevel("PEAS"), false);
  ASSERT_NE(logic, nullptr);
  SoundFields fields;

  for (const engine::Ref<BasePlant>& plant : TemplateRegistry::plantTemplates()) {
    if (!plant) continue;
    const std::string owner = plant->gameObject()->name;
    fields.Add(owner, "relSound", plant->relSound);
    // The peas' volley sounds on the plant, every other shot as it leaves; a hit with a look of its
    // own sounds with it.
    if (plant->GetComponent<Peas>())
      fields.Add(owner, "shot", plant->GetComponent<engine::AudioSource>());
    else if (plant->ammo)
      fields.Add(owner, "ammo", plant->ammo->GetComponent<engine::AudioSource>());
    if (plant->ammo && plant->ammo->effect)
      fields.Add(owner, "ammo.effect", plant->ammo->effect->GetComponent<engine::AudioSource>());
    if (const auto* pumpkin = plant->GetComponent<Pumpkin>()) {
      fields.Add(owner, "jumpStart", pumpkin->jumpStart);
      fields.Add(owner, "jumpEnd", pumpkin->jumpEnd);
    }
  }
  const Frog& frog = *TemplateRegistry::frog();
  for (const auto& [field, clip] :
       {std::pair{"jumpSound", frog.jumpSound}, std::pair{"attackSound", frog.attackSound},
        std::pair{"chewSound", frog.chewSound}, std::pair{"splitSound", frog.splitSound}})
    fields.Add("Frog", field, clip);
  fields.Add("Enemies", "sounds", Enemies::instance()->sounds, 9);
  PlantControl& control = *logic->plants;
  fields.Add("PlantControl", "earthquake", control.sounds[0]);
  fields.Add("PlantControl", "bed reward", control.sounds[1]);
  fields.Add("PlantControl", "noCursor", control.noCursor->GetComponent<engine::AudioSource>());

  std::vector<engine::Ref<BaseEnemy>> enemies = TemplateRegistry::enemyTemplates();
  for (const engine::Ref<DefaultBoss>& boss : TemplateRegistry::bossTemplates())
    enemies.emplace_back(boss.get());
  for (const engine::Ref<BaseEnemy>& enemy : enemies) {
    // A box dropped from the sky is heard through the burst it leaves.
    if (!enemy || Kind<AeroEnemy>(enemy)) continue;
    const std::string owner = enemy->gameObject()->name;
    fields.Add(owner, "deathSound", enemy->deathSound);
    // A boss's own calls stand in for its blows.
    if (!Kind<DefaultBoss>(enemy)) fields.Add(owner, "attackSound", enemy->attackSound);
    if (const auto* quorlan = Kind<Quorlan>(enemy)) fields.Add(owner, "specSound", quorlan->specSound);
    if (const auto* kamikaze = Kind<Kamikaze>(enemy)) fields.Add(owner, "specSound", kamikaze->specSound);
    if (const auto* pyrotechnist = Kind<Pyrotechnist>(enemy)) {
      fields.Add(owner, "spec_sounds", pyrotechnist->spec_sounds, 3);
      fields.Add(owner, "rocket.sound", pyrotechnist->rocket->sound);
    }
    if (const auto* gorilla = Kind<GorillaEnemy>(enemy)) {
      fields.Add(owner, "jumpEndSound", gorilla->jumpEndSound);
      fields.Add(owner, "specSound", gorilla->specSound);
    }
    if (const auto* slurvane = Kind<Slurvane>(enemy)) fields.Add(owner, "sounds", slurvane->sounds, 2);
    if (const auto* bird = Kind<BirdEnemy>(enemy)) fields.Add(owner, "specSound", bird->specSound);
    if (const auto* captain = Kind<Captain>(enemy)) fields.Add(owner, "sounds", captain->sounds, 3);
    if (const auto* king = Kind<KingBoss>(enemy)) fields.Add(owner, "sounds", king->sounds, 8);
    if (const auto* vampire = Kind<Dracula>(enemy)) fields.Add(owner, "sounds", vampire->sounds, 4);
    if (const auto* cannon = Kind<Grenadorn>(enemy)) {
      fields.Add(owner, "sounds", cannon->sounds, 3);
      fields.Add(owner, "boomSound", cannon->boomSound.get());
    }
  }

  for (const engine::Ref<Boom>& boom : TemplateRegistry::boom())
    fields.Add("Boom", "sound", boom->GetComponent<engine::AudioSource>());
  using SLOT = TemplateRegistry::EFFECT_SLOT;
  for (SLOT slot : {SLOT::BED_RESTORED, SLOT::LANDING_DUST, SLOT::BOX_BURST, SLOT::BLAST})
    fields.Add("effects", "sound", TemplateRegistry::Effect(slot)->GetComponent<engine::AudioSource>());
  const Aerobox& box =
      *TemplateRegistry::aeroTemplates()[TemplateRegistry::Slot(TemplateRegistry::AERO_SLOT::BOX)]
           ->gameObject()
           ->GetComponentInChildren<Aerobox>(true);
  fields.Add("Bonus", "effect",
             box.bonusTemplate->GetComponent<Bonus>()->effect->GetComponent<engine::AudioSource>());

  const WinLoseMenu& end = *logic->gameMenu->winLoseMenu;
  for (std::size_t i = 0; i < end.starFXs.size(); ++i)
    fields.Add("star " + std::to_string(i), "sound", end.starFXs[i]->GetComponent<engine::AudioSource>());
  fields.Add("WinLoseMenu", "stamp", end.stampAnim->GetComponent<engine::AudioSource>());
  EXPECT_GT(fields.count(), 100);
}

}  // namespace
}  // namespace rootmire
