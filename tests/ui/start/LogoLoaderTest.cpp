/*
 * Runs the logo screen through simulated time and checks its fades, its reaction to taps, the
 * start of loading and the camera set-up. The checks fit a clock, time(), that runs down for each
 * logo: from 4 to 3 it fades in, from 3 to 1 it is fully shown, from 1 to 0 it fades out. The
 * first logo starts at 3 unless fadeInFirst is set, and the last one ends in loading instead of
 * fading out. MakeLoader builds the screen, and Alpha() and Loading() read the outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "support/TestApp.h"
#include "ui/start/LogoLoader.h"

namespace rootmire::test {
namespace {

class LogoLoaderTest : public ::testing::Test {
 protected:
  LogoLoaderTest() {
    // The scene's callback does nothing; its name alone tells Loading() that the switch has
    // happened.
    engine::SceneRegistry::Register("logo_test_menu", 1, [] {});
  }

  LogoLoader* MakeLoader(bool fadeInFirst = false) {
    engine::GameObject* cameraObject = engine::GameObject::Create("camera");
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 3.84f;
    engine::GameObject* object = engine::GameObject::Create("logo");
    // The object stays inactive while it is wired, because activation already runs the loader's
    // set-up: the last test finds the camera resized with no frame stepped.
    object->SetActive(false);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterial = std::make_shared<engine::Material>();
    indicator = engine::GameObject::Create("loading");
    auto* loader = object->AddComponent<LogoLoader>();
    loader->logos = {std::make_shared<engine::Texture>("first", 4, 4),
                     std::make_shared<engine::Texture>("second", 4, 4)};
    loader->colors = {engine::Color::Hex(0x101010), engine::Color::Hex(0x202020)};
    loader->ortoCamera = camera;
    loader->chamoline = indicator;
    loader->fadeInFirst = fadeInFirst;
    object->SetActive(true);
    // Taken from the renderer after activation, so that Alpha() reads the material being faded.
    material = renderer->material();
    return loader;
  }

  bool Loading() const { return engine::SceneManager::GetActiveScene().name == "logo_test_menu"; }
  float Alpha() const { return material->color.a; }

  TestApp test;
  engine::Camera* camera = nullptr;
  engine::GameObject* indicator = nullptr;
  engine::Material* material = nullptr;
};

TEST_F(LogoLoaderTest, ShowsTheFirstLogoThenFadesInTheLastAndLoads) {
  LogoLoader* loader = MakeLoader();
  EXPECT_FALSE(indicator->activeSelf());
  test.StepSeconds(1.9f);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_EQ(material->mainTexture->name(), "first");
  test.StepSeconds(0.6f);  // 2.5 s: half way out
  EXPECT_NEAR(Alpha(), 0.5f, 0.03f);
  test.StepSeconds(1);  // 3.5 s: half way into the last logo
  EXPECT_EQ(material->mainTexture->name(), "second");
  EXPECT_NEAR(Alpha(), 0.5f, 0.03f);
  EXPECT_EQ(camera->backgroundColor, engine::Color::Hex(0x202020));
  EXPECT_FALSE(indicator->activeSelf());
  // Loading starts once it is fully shown, at 4 s.
  const engine::Ref<LogoLoader> running = loader;
  while (running->enabled()) test.StepFrames(1);
  // The loader disables itself when it starts loading, which ends the loop above. The new scene is
  // not active in that same frame, so the indicator is seen first and the scene two frames later.
  EXPECT_NEAR(engine::Time::time, 4, 0.05f);
  EXPECT_TRUE(indicator->activeSelf());
  EXPECT_FALSE(Loading());
  test.StepFrames(2);
  EXPECT_TRUE(Loading());
}

TEST_F(LogoLoaderTest, ATapDuringTheFadeInWaitsForTheShortestShowing) {
  LogoLoader* loader = MakeLoader(true);
  test.StepSeconds(0.2f);
  // The button is down for a single frame at 0.2 s, so the loader has to remember the tap until
  // 0.5 s.
  engine::Input::InjectMouseButton(0, true);
  test.StepFrames(1);
  engine::Input::InjectMouseButton(0, false);
  test.StepSeconds(0.25f);  // 0.47 s: still too soon
  EXPECT_GT(loader->time(), 3.5f);
  test.StepSeconds(0.07f);  // from 0.5 s on: the fade-out starts from the alpha reached
  EXPECT_LT(loader->time(), 1);
  // While fading out, the alpha equals the clock. Jumping from about 3.5 to about 0.5 therefore
  // keeps the brightness already reached, with no flash to full.
  EXPECT_NEAR(Alpha(), loader->time(), 0.02f);
}

TEST_F(LogoLoaderTest, ATapWhileShownStartsTheFadeOutAtOnce) {
  LogoLoader* loader = MakeLoader();
  test.StepSeconds(0.6f);
  test.Tap({100, 100});
  test.StepFrames(1);
  EXPECT_LE(loader->time(), 1);
  EXPECT_LT(Alpha(), 1);
}

TEST_F(LogoLoaderTest, TheLastLogoCannotBeSkipped) {
  LogoLoader* loader = MakeLoader();
  // 3.2 s is 0.2 s into the second logo, with the clock near 3.8; a tap that counted would have
  // thrown it to 1 or below.
  test.StepSeconds(3.2f);
  test.Tap({100, 100});
  EXPECT_EQ(loader->curTexture(), 1);
  EXPECT_GT(loader->time(), 3);
  EXPECT_TRUE(loader->enabled());
}

TEST(LogoLoaderScreen, TheViewKeepsTheLogosWidthAndTheDeviceSide) {
  struct Case {
    int width, height;
    engine::DeviceOrientation device;
    // The expected half height of the view. At 4:3, 3.84 gives a half width of 5.12; at 16:9 the
    // same width needs 5.12 / 1.7778 = 2.88, which is 3.84 * 0.75.
    float size;
    engine::Screen::ORIENTATION orientation;
  };
  const std::vector<Case> cases{
      {1920, 1080, engine::DeviceOrientation::LANDSCAPE_RIGHT, 3.84f * 0.75f,
       engine::Screen::ORIENTATION::LANDSCAPE_RIGHT},
      {1024, 768, engine::DeviceOrientation::PORTRAIT, 3.84f, engine::Screen::ORIENTATION::LANDSCAPE_LEFT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    TestApp test;
    engine::Screen::width = c.width;
    engine::Screen::height = c.height;
    // Starts from portrait so that a landscape result must come from the loader, even where the
    // device itself reports portrait.
    engine::Screen::orientation = engine::Screen::ORIENTATION::PORTRAIT;
    engine::Input::InjectDeviceOrientation(c.device);
    engine::GameObject* cameraObject = engine::GameObject::Create("camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 3.84f;
    engine::GameObject* object = engine::GameObject::Create("logo");
    object->SetActive(false);
    object->AddComponent<LogoLoader>()->ortoCamera = camera;
    object->SetActive(true);
    EXPECT_NEAR(camera->orthographicSize, c.size, 1e-5f);
    EXPECT_EQ(engine::Screen::orientation, c.orientation);
  }
}

}  // namespace
}  // namespace rootmire::test
