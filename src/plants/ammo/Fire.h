#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/Gemtrix.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Mesh;
}

namespace rootmire {

// The pepper's burning ground: a row of flame quads, one mesh that it rewrites every tick, lit
// from the centre outward ring by ring, held, and burnt out from the centre outward. While it
// grows it burns every enemy whose box meets a strip as wide as the lit flames; at the pepper's
// top level a vertical row and strip make it a cross. It lives 26 ticks of 0.03 s, at most one
// tick per frame, standing still while the battle is paused.
class Fire : public engine::Behaviour {
 public:
  static constexpr int FRAME_COUNT = 12;
  static constexpr int CORNERS = 4;  // texture coordinates of a quad and of an atlas frame
  static constexpr int UV_COUNT = CORNERS * FRAME_COUNT;
  static constexpr int HOLD_FRAME = 7;  // a lit ring's last growing frame
  static constexpr float TIME_STEP = 0.03f;

  bool isSuper() const { return _isSuper; }
  int tick() const { return _tick; }
  bool burningOut() const { return _back; }
  const std::array<Gemtrix::Box, 2>& colliders() const { return _collider; }
  const std::vector<engine::Vector3>& vertices() const { return _vertices; }
  const std::vector<engine::Vector2>& uv() const { return _uv; }
  // The atlas frame each ring shows, ring 0 the centre.
  int RingFrame(int ring) const;

 protected:
  // The first frame: the pepper's level decides the shape, then the mesh is made.
  void Start() override;
  void Update() override;

 private:
  void Init();
  void Assign();
  void Tick();
  void PlaceQuads();
  void SetQuad(int quad, engine::Vector3 centre, float size, float angle, int frame);
  void Burn(int litRing);
  // The atlas frames' texture coordinates, four a frame.
  static std::array<engine::Vector2, UV_COUNT> FrameUvs();

  std::shared_ptr<engine::Mesh> _mesh;
  std::vector<engine::Vector3> _vertices;
  std::vector<engine::Vector2> _uv;
  bool _isSuper = false;
  int _count = 7;
  float _sizeBig = 1.5f;
  float _sizeMax = 0.5f;
  float _sizeMin = 2.0f;
  float _step = 0.5f;
  float _timeStep = TIME_STEP;
  std::array<engine::Vector2, UV_COUNT> _uvs = FrameUvs();
  float _time = 0;
  std::vector<int> _ids;
  bool _back = false;
  std::array<Gemtrix::Box, 2> _collider;
  int _tick = 0;
};

}  // namespace rootmire
