#include "battle/Boom.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battle/ComicsText.h"
#include "battle/Enemies.h"
#include "battle/GameLogic.h"
#include "battle/Gemtrix.h"
#include "battle/TemplateRegistry.h"
#include "data/ACHIEVEMENT.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "enemies/BaseEnemy.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

// From this many kills of one splash on: the top points, the comic word and the achievement.
constexpr int GODLIKE_KILLS = 5;
constexpr int QUAD_VERTICES = 4;
// The bed blast's radius in R, and its damage, which its missing splash keeps from anyone.
constexpr float BED_BLAST_RADIUS = 2;
constexpr float BED_BLAST_DAMAGE = 4.1f;

}  // namespace

int Boom::Show(engine::Vector3 pos, float radius, float damage, bool splashDamage, int boomId, bool burn,
               int& hitCount) {
  if (boomId >= 0) {
    if (Boom* original = TemplateRegistry::Entry(TemplateRegistry::boom(), boomId, "boom")) {
      engine::GameObject* copy = engine::Instantiate(original->gameObject(), Enemies::GetTransform());
      copy->transform()->SetPosition(pos);
      const float scale = radius * SCALE_PER_RADIUS;
      copy->transform()->SetLocalScale({scale, scale, scale});
      copy->GetComponent<Boom>()->radius = radius;
      copy->SetActive(true);
    }
  }
  hitCount = 0;
  return splashDamage ? MakeDamage(pos, radius, damage, burn, hitCount) : 0;
}

int Boom::Show(engine::Vector3 pos, float radius, float damage, bool splashDamage, int boomId, bool burn) {
  int hitCount = 0;
  return Show(pos, radius, damage, splashDamage, boomId, burn, hitCount);
}

void Boom::ShowBedBlast(engine::Vector3 pos) {
  Show(pos, BED_BLAST_RADIUS * CONST::CELL_RADIUS, BED_BLAST_DAMAGE, false,
       TemplateRegistry::Slot(TemplateRegistry::BOOM_SLOT::FIRE), false);
}

int Boom::MakeDamage(engine::Vector3 pos, float radius, float damage, bool burn, int& hitCount) {
  hitCount = 0;
  int kills = 0;
  const Gemtrix::Circle circle({pos.x, pos.y}, radius);
  // A dying enemy may create or end others while the splash walks; enemies made during the
  // splash are not hit by it.
  for (const engine::Ref<BaseEnemy>& enemy : BaseEnemy::all().Snapshot()) {
    if (!enemy || !enemy->IsCollision(circle).isExist() || enemy->health() <= 0) continue;
    enemy->ApplyDamage(damage, burn);
    ++hitCount;
    if (enemy && enemy->health() < 0) ++kills;
  }
  if (kills >= GODLIKE_KILLS) Tovrek_Progress::IncParam(ACHIEVEMENT::GODLIKE);
  if (kills >= GODLIKE_KILLS) ComicsText::Appearance({pos.x, pos.y}, COMICS_TEXT::GODLIKE);
  const auto points = static_cast<std::size_t>(std::min(kills, GODLIKE_KILLS));
  GameLogic::AddPoints(CONST::KILL_POINTS[points], "MULTI DEATH " + std::to_string(kills));
  return kills;
}

int Boom::MakeDamage(engine::Vector3 pos, float radius, float damage, bool burn) {
  int hitCount = 0;
  return MakeDamage(pos, radius, damage, burn, hitCount);
}

void Boom::Awake() {
  _registered.Join(_all, this);
  _meshFilter = GetComponent<engine::MeshRenderer>();
  if (_meshFilter && _meshFilter->sharedMesh)
    _meshFilter->sharedMesh = std::make_shared<engine::Mesh>(*_meshFilter->sharedMesh);
  // Drawn once before its first step: without this that frame would show the whole sheet.
  ShowFrame(frameCount() - 1);
}

void Boom::Start() {
  _time = maxTime;
  const engine::Vector3 position = transform()->position();
  transform()->SetPosition({position.x, position.y, DEPTH});
  ShowFrame(frameCount() - 1);
}

void Boom::Update() {
  if (GameLogic::isPause()) return;
  _time -= engine::Time::deltaTime;
  const float left = maxTime > 0 ? _time / maxTime : 0;
  ShowFrame(static_cast<int>(left * static_cast<float>(frameCount())));
  if (_time <= 0) engine::Destroy(gameObject());
}

void Boom::OnDestroy() {
  _registered.Leave();
}

// Frame f sits at column f mod width and row f div width, counted from the sheet's right and
// bottom edges, so that falling frame numbers play it left to right, top row first.
void Boom::ShowFrame(int frame) {
  // A long last frame would count below 0, and the first frame time would name one past the
  // sheet: either would show a cell outside it.
  if (width <= 0 || height <= 0) return;
  _frame = std::clamp(frame, 0, frameCount() - 1);
  engine::Mesh* mesh = _meshFilter ? _meshFilter->sharedMesh.get() : nullptr;
  if (!mesh) return;
  const float w = 1.0f / static_cast<float>(width);
  const float h = 1.0f / static_cast<float>(height);
  const int column = _frame % width;
  const int row = _frame / width;
  const engine::Vector2 corner{w * static_cast<float>(width - column - 1), h * static_cast<float>(row)};
  mesh->uv.resize(QUAD_VERTICES);
  mesh->uv[0] = {corner.x + w, corner.y};
  mesh->uv[1] = {corner.x + w, corner.y + h};
  mesh->uv[2] = {corner.x, corner.y + h};
  mesh->uv[3] = corner;
}

}  // namespace rootmire
