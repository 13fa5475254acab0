#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../RenderFixture.h"
#include "engine/Render.h"
#include "engine/backend/SdlWindowBackend.h"
#include "support/Environment.h"
#include "support/LogCapture.h"

namespace engine::rendertest {
namespace {

// Where no display answers, SDL would open its offscreen window and the game would run unseen.
TEST(SdlWindowBackendTest, SaysThatNoDisplayCouldBeOpenedWhereNoneAnswers) {
  // A machine with graphics devices may show a window on its console instead.
  if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "SDL may draw on this machine's console";
  const rootmire::test::Environment noDisplay{
      {"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"SDL_VIDEODRIVER", nullptr}};
  const rootmire::test::LogCapture log;
  EXPECT_EQ(SdlWindowBackend::Open({}), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "No display could be opened"));
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "video driver offscreen"));
}

// Asked for by name, SDL's offscreen window opens; where no graphics processor renders, or
// SDL_RENDER_DRIVER asks for software, the software canvas draws its frames.
class SdlWindowBackendFrameTest : public RenderTest {};

TEST_F(SdlWindowBackendFrameTest, AWindowAskedForDrawsWithTheCanvasWhereNothingAccelerates) {
  const struct {
    const char* renderDriver;
    const char* chosen;
  } cases[] = {{"software", "the software canvas, as SDL_RENDER_DRIVER asks"},
               {nullptr, "the software canvas"}};
  Camera* camera = MakeCamera();
  camera->backgroundColor = {0, 0, 1};
  MakeSquare("square", {}, {1, 0, 0}, 2);
  for (const auto& c : cases) {
    // A machine with graphics devices may render on them.
    if (!c.renderDriver && std::filesystem::exists("/dev/dri")) continue;
    const rootmire::test::Environment offscreen{{"SDL_VIDEODRIVER", "offscreen"},
                                                {"SDL_RENDER_DRIVER", c.renderDriver}};
    const rootmire::test::LogCapture log;
    std::unique_ptr<SdlWindowBackend> window = SdlWindowBackend::Open({.width = 160, .height = 90});
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(log.Contains(std::string("Video driver offscreen; drawing with ") + c.chosen));
    window->Attach(test.app());
    window->RequestCapture();
    test.StepFrames(1);
    ASSERT_NE(window->capturedFrame(), nullptr);
    EXPECT_EQ(window->capturedFrame()->GetPixel(2, 2), Texture::PackColor({0, 0, 1}));
    EXPECT_EQ(window->capturedFrame()->GetPixel(80, 45), Texture::PackColor({1, 0, 0}));
  }
}

}  // namespace
}  // namespace engine::rendertest
