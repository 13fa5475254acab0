/*
 * Checks the backend that draws without a window: it draws on request, captures the frame at the
 * screen's size, and saves and reads pictures. A case places squares before the camera, asks for a
 * capture, steps one frame and then reads pixels of the captured picture. The request has to come
 * before the step, since frames nobody asked for are not drawn. The last case shows that
 * Texture::Load finds pictures through the attached backend.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../RenderFixture.h"
#include "engine/Font.h"
#include "engine/Graphics.h"
#include "engine/Render.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/ImageFile.h"
#include "support/ResourceFolder.h"

namespace engine::rendertest {
namespace {

constexpr int WIDTH = 160;
constexpr int HEIGHT = 90;

// A small offscreen screen: 9 pixels per unit with the default camera.
class HeadlessBackendTest : public RenderTest {
 protected:
  // The base class is built first, so its app is there to attach to, and the backend is destroyed
  // before that app.
  HeadlessBackendTest() : backend(WIDTH, HEIGHT) {
    backend.Attach(test.app());
    camera = MakeCamera();
    camera->backgroundColor = {0, 0, 1};
  }

  // Needs a captured frame: the pointer is null until a requested capture has been drawn.
  std::uint32_t CapturedPixel(int x, int y) { return backend.capturedFrame()->GetPixel(x, y); }

  HeadlessBackend backend;
  Camera* camera = nullptr;
};

TEST_F(HeadlessBackendTest, DrawsNothingUntilAFrameIsAskedFor) {
  MakeSquare("square", {}, {1, 0, 0});
  Graphics::DrawQuad(nullptr, {}, {});
  test.StepFrames(2);
  EXPECT_EQ(backend.capturedFrame(), nullptr);
  EXPECT_EQ(Graphics::queuedCount(), 0u);  // the quads of undrawn frames are dropped
  // The font is there for pictures painted before a frame is drawn, but made no glyph.
  EXPECT_NE(Font::source(), nullptr);
  // Each pixel size has its own count of atlases, so the whole range is walked to show that none
  // was made.
  for (int size = Font::MIN_PIXEL_SIZE; size <= Font::MAX_PIXEL_SIZE; ++size)
    EXPECT_EQ(Font::AtlasCount(size), 0);
}

TEST_F(HeadlessBackendTest, CapturesTheNextFrameAtTheScreenSize) {
  MakeSquare("square", {}, {1, 0, 0}, 2);
  backend.RequestCapture();
  test.StepFrames(1);
  ASSERT_NE(backend.capturedFrame(), nullptr);
  EXPECT_EQ(backend.capturedFrame()->width(), WIDTH);
  EXPECT_EQ(backend.capturedFrame()->height(), HEIGHT);
  // At 9 pixels per unit the square of 2 units covers about 18 pixels around the centre at (80,
  // 45), so (2, 2) shows the background.
  EXPECT_EQ(CapturedPixel(2, 2), Texture::PackColor({0, 0, 1}));
  EXPECT_EQ(CapturedPixel(WIDTH / 2, HEIGHT / 2), Texture::PackColor({1, 0, 0}));
  EXPECT_EQ(Screen::width, WIDTH);
}

// Frames that draw alike are drawn once; a texture marked changed draws anew.
TEST_F(HeadlessBackendTest, ATextureShowsItsChangesOnceMarkedChanged) {
  auto texture = std::make_shared<Texture>("changing", 1, 1);
  texture->SetPixel(0, 0, Texture::PackColor({0, 1, 0}));
  MakeSquare("square", {}, Color::white(), 2)->material()->mainTexture = texture;
  // The first frame has to be drawn; the next two draw the same things and must still hand out the
  // right picture.
  for (int frame = 0; frame < 3; ++frame) {
    backend.RequestCapture();
    test.StepFrames(1);
    EXPECT_EQ(CapturedPixel(WIDTH / 2, HEIGHT / 2), Texture::PackColor({0, 1, 0}));
  }
  texture->SetPixel(0, 0, Texture::PackColor({1, 1, 0}));
  // The square and the camera stand as before, so the mark is what sets this frame apart from the
  // last three.
  texture->MarkChanged();
  backend.RequestCapture();
  test.StepFrames(1);
  EXPECT_EQ(CapturedPixel(WIDTH / 2, HEIGHT / 2), Texture::PackColor({1, 1, 0}));
}

TEST_F(HeadlessBackendTest, BlendModesMixWithWhatIsBehind) {
  // Red at alpha 0.5 over full blue: ALPHA takes half of each, ADDITIVE adds 0.5 red and keeps the
  // blue, and OPAQUE replaces the blue whatever the alpha.
  const struct {
    BLEND_MODE blend;
    Color expected;
  } cases[] = {
      {BLEND_MODE::ALPHA, {0.5f, 0, 0.5f}},
      {BLEND_MODE::ADDITIVE, {0.5f, 0, 1}},
      {BLEND_MODE::OPAQUE, {1, 0, 0, 0.5f}},
  };
  for (const auto& c : cases) {
    MeshRenderer* square = MakeSquare("square", {}, {1, 0, 0, 0.5f}, 2);
    square->material()->blend = c.blend;
    backend.RequestCapture();
    test.StepFrames(1);
    const Color drawn = Texture::UnpackColor(CapturedPixel(WIDTH / 2, HEIGHT / 2));
    // 0.02 is about five steps of 255, enough for 0.5, which no byte holds exactly.
    EXPECT_NEAR(drawn.r, c.expected.r, 0.02f) << static_cast<int>(c.blend);
    EXPECT_NEAR(drawn.b, c.expected.b, 0.02f) << static_cast<int>(c.blend);
    // The square goes at once, so that the next case blends with the blue background and not with
    // this square.
    DestroyImmediate(square->gameObject());
  }
}

TEST_F(HeadlessBackendTest, SavesTheCaptureAsAPngThatReadsBack) {
  MakeSquare("square", {}, {1, 0, 0}, 2);
  EXPECT_FALSE(backend.SaveCapture("unused.png"));  // nothing captured yet
  backend.RequestCapture();
  test.StepFrames(1);
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "rootmire_capture_test.png";
  ASSERT_TRUE(backend.SaveCapture(file.string()));
  const std::shared_ptr<Texture> read = LoadPng(file.string(), "read");
  // The file goes before the checks, so a failed read leaves nothing behind; the picture read is
  // already in memory. PNG loses nothing, so the pixels must match exactly.
  std::filesystem::remove(file);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->pixels(), backend.capturedFrame()->pixels());
}

// The engine's core reads no file format: Texture::Load reads a picture through the backend's.
TEST_F(HeadlessBackendTest, LetsTextureLoadReadThePicturesOfTheResources) {
  const rootmire::test::ResourceFolder resources("backend-pictures");
  // One clear pixel beside an opaque one, so that the alpha has to survive the file too.
  Texture painted("painted", 2, 1);
  painted.SetPixel(1, 0, Texture::PackColor({1, 0, 0}));
  std::filesystem::create_directories(resources.path() / "maps");
  ASSERT_TRUE(SavePng(painted, (resources.path() / "maps" / "map_05.png").string()));
  // The path is given without the file's .png ending, and the texture takes this path as its name.
  const std::shared_ptr<Texture> read = Texture::Load("maps/map_05");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->name(), "maps/map_05");
  EXPECT_EQ(read->pixels(), painted.pixels());
  // The registry is static: a texture left in it could answer for the same path in a later test,
  // after the folder is gone.
  Texture::ClearRegistry();
}

}  // namespace
}  // namespace engine::rendertest
