#pragma once

namespace engine {
class MeshRenderer;
}

namespace rootmire {

// The battle scene (GameScenes::BATTLE), loaded on top of a location's backdrop: the camera, the level
// controller with the level texts, the board, the timeline, the template registry filled with
// the board's and the walkers' templates, the plant control, the display and the fade.
class BattleScene {
 public:
  // The screen's short side in world units: the board's eight rows fill it.
  static constexpr float VIEW_HEIGHT = 6.4f;
  static constexpr float CAMERA_DEPTH = -10;

  // Registers the battle scene and the backdrops.
  static void Register();
  static void Build();
  // Starts the battle of level number n (level + 30 x location, -31 the introductory level) as
  // the briefing does: sets the level number and loads the location's backdrop, which loads the
  // battle on top. The board's cell size is measured from the screen first when no menu has done
  // it. False, with a log line, for a number that names no level.
  static bool Open(int levelLocationNumber);
  // A sheet facing the camera at depth on a new object, overfill times the view's height and as
  // wide as the screen's shape wants, with a plain material of its own; mesh and texture
  // coordinates are left to the caller.
  static engine::MeshRenderer* CoverView(const char* objectName, const char* meshName, float depth,
                                         float overfill);
};

}  // namespace rootmire
