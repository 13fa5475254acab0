/*
 * Sets up the battle that walker tests run in and drives it frame by frame. The constructor comes
 * first: it measures the board, starts the level controller and creates the beds that Bed,
 * EmptyBed and the walkers' attacks work on. Board then rebuilds the shelves and the move graph,
 * and walkers are built on top of that. StepUntil is the only loop that advances time here;
 * Reached and TraceCells are conditions run through it.
 */
#include "enemies/EnemyBattle.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Object.h"

namespace rootmire::test {

// Works on a copy, so the shared clip table stays whole for other tests.
std::vector<ClipLength> ClipsWithout(JUMP_ENEMY_ANIM missing) {
  std::vector<ClipLength> clips = QUICK_CLIPS;
  std::erase_if(clips, [missing](const ClipLength& clip) { return clip.clip == missing; });
  return clips;
}

void AddEffectVisuals(BaseEnemy& enemy) {
  engine::Transform* holder = enemy.transform();
  enemy.slowdownObject = engine::GameObject::Create("Slow", holder);
  enemy.freezeObject = engine::GameObject::Create("Freeze", holder)->AddComponent<engine::ParticleEmitter>();
  enemy.freezeDestroyObject =
      engine::GameObject::Create("FreezeBreak", holder)->AddComponent<engine::ParticleEmitter>();
  engine::GameObject* poison = engine::GameObject::Create("Poison", holder);
  poison->AddComponent<engine::ParticleEmitter>();
  enemy.poisonObject = poison;
}

EnemyBattle::EnemyBattle(TestApp& app) : _app(app) {
  TestApp::MeasureBoard();
  _logic = engine::GameObject::Create("Logic")->AddComponent<GameLogic>();
  // Play from the first frame on; without level texts the level start leaves the phase alone.
  _logic->StartLevel();
  for (int i = 0; i < CONST::BED_COUNT; ++i)
    engine::GameObject::Create("Bed" + std::to_string(i))->AddComponent<Fertilizer>();
}

void EnemyBattle::Board(std::initializer_list<std::array<int, 3>> shelves) {
  Shelf::Clear();
  Node::Clear();
  // The shelves must all be in place before the graph is analysed, and the old shelves and nodes
  // gone before new ones are added.
  for (const auto& [x, y, width] : shelves) Shelf::Add(Shelf::Create(x, y, width));
  Node::Analyze();
}

Fertilizer& EnemyBattle::Bed(int index) {
  return *Fertilizer::all().items().at(static_cast<std::size_t>(index));
}

void EnemyBattle::EmptyBed(int index) {
  while (Bed(index).GetHealth() > 0) Bed(index).ApplyDamage(1);
}

engine::Animation* EnemyBattle::AddClips(engine::GameObject& object, const std::vector<ClipLength>& clips) {
  auto* animation = object.AddComponent<engine::Animation>();
  animation->playAutomatically = false;
  for (const ClipLength& clip : clips) {
    animation->AddClip(std::make_shared<engine::AnimationClip>(std::string(JumpEnemy::ClipName(clip.clip)),
                                                               clip.length, engine::WrapMode::LOOP));
  }
  return animation;
}

TestWalker* EnemyBattle::Walker(const WalkerSetup& setup) {
  return Make<TestWalker>(setup.clips, setup.effects, [&](TestWalker& walker) {
    walker.startHealth = setup.health;
    walker.forcedTarget = setup.target;
    walker.walksRight = setup.walksRight;
    walker.priority = setup.priority;
  });
}

// The limit is cut down to whole frames plus one, so even zero seconds allows a frame. The
// condition is asked before each frame, so nothing is stepped if it already holds, and once more
// at the end: a condition with side effects runs again after it has answered true.
bool EnemyBattle::StepUntil(const std::function<bool()>& done, float seconds) {
  const int frames = static_cast<int>(seconds / TestApp::STEP) + 1;
  for (int i = 0; i < frames && !done(); ++i) _app.StepFrames(1);
  return done();
}

bool EnemyBattle::Reached(const engine::Ref<JumpEnemy>& walker, JUMP_ENEMY_PHASE phase, float seconds) {
  return StepUntil([&] { return walker && walker->phase() == phase; }, seconds);
}

std::vector<std::pair<int, int>> EnemyBattle::TraceCells(const JumpEnemy& walker,
                                                         const std::function<bool()>& done, float seconds) {
  // The reference turns empty once the walker is destroyed, which ends the trace instead of
  // reading a dead object.
  const engine::Ref<const JumpEnemy> watched(&walker);
  std::vector<std::pair<int, int>> cells;
  const auto note = [&] {
    if (!watched || !watched->currentNode()) return;
    const std::pair cell{watched->currentNode()->x, watched->currentNode()->y};
    // Only repeats in a row are dropped; a cell the walker comes back to later is listed again.
    if (cells.empty() || cells.back() != cell) cells.push_back(cell);
  };
  note();
  StepUntil(
      [&] {
        note();
        return !watched || done();
      },
      seconds);
  return cells;
}

}  // namespace rootmire::test
