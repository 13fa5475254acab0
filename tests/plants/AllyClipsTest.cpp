// The clip rules the frog and the ally planes share, on a player that lacks one of its two clips.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string_view>

#include "battle/GameLogic.h"
#include "engine/Animation.h"
#include "engine/AnimationClip.h"
#include "engine/GameObject.h"
#include "plants/AllyClips.h"
#include "plants/PlantBattle.h"

namespace rootmire {
namespace {

using MISSING = AllyClips::MISSING_CLIP;

constexpr std::array<std::string_view, 2> NAMES = {"here", "gone"};
constexpr int HERE = 0, GONE = 1;

struct MissingCase {
  const char* name;
  MISSING rule;
  int current;  // after the missing clip was asked for
  int asked;    // its "NO ANIMATION" lines once a pause has come and gone
};

TEST(AllyClips, AMissingClipIsAskedForAgainAfterAPauseOnlyWhereItStaysTheCurrentOne) {
  test::TestApp app;
  test::PlantBattle battle(app);
  engine::GameObject* object = engine::GameObject::Create("Ally");
  auto* anim = object->AddComponent<engine::Animation>();
  anim->playAutomatically = false;
  anim->AddClip(std::make_shared<engine::AnimationClip>("here", 0.5f, engine::WrapMode::LOOP));
  const MissingCase cases[] = {{"the frog's rule", MISSING::CURRENT, GONE, 2},
                               {"the planes'", MISSING::NONE, -1, 1}};
  for (const MissingCase& c : cases) {
    SCOPED_TRACE(c.name);
    app.log().Clear();
    AllyClips clips(NAMES, c.rule);
    clips.Read(anim);
    clips.Play(anim, HERE, 0, false);
    EXPECT_EQ(clips.Play(anim, GONE, 0, false), 0);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(clips.current(), c.current);
    GameLogic::Pause();
    EXPECT_TRUE(clips.Hold(anim));
    GameLogic::UnPause();
    EXPECT_FALSE(clips.Hold(anim));
    EXPECT_EQ(app.log().Count("NO ANIMATION: gone"), c.asked);
    EXPECT_EQ(clips.current(), c.current);
    EXPECT_FALSE(anim->isPlaying()) << "no other clip replays";
  }
}

}  // namespace
}  // namespace rootmire
