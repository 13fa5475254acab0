#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine::coretest {

// A fresh application for each test (its creation resets the run state, the store included),
// stepped at a fixed 1/60 s, with warnings and errors captured so that tests can check them.
class CoreTest : public ::testing::Test {
 protected:
  static constexpr float STEP = 1.0f / 60.0f;

  CoreTest() : app(std::make_unique<Application>()) {
    SetLogToStderr(false);
    SetLogSink([this](LogLevel level, std::string_view message) {
      if (level != LogLevel::INFO) problems.emplace_back(message);
    });
  }

  ~CoreTest() override {
    app.reset();
    SetLogSink({});
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app->Step(STEP);
  }

  // The journal without the calls every frame brings (Update, LateUpdate, OnPostRender).
  std::vector<std::string> Lifecycle() const {
    std::vector<std::string> result;
    for (const std::string& entry : journal) {
      if (!entry.ends_with(":Update") && !entry.ends_with(":LateUpdate") &&
          !entry.ends_with(":OnPostRender")) {
        result.push_back(entry);
      }
    }
    return result;
  }

  std::vector<std::string> journal;   // what the probes saw; outlives the application
  std::vector<std::string> problems;  // warnings and errors, in order
  std::unique_ptr<Application> app;
};

// Writes every engine callback it receives into a shared journal as "tag:Callback"; hooks
// let a test act from inside a callback. Copyable, so that Instantiate can copy it.
class Probe : public Behaviour {
 public:
  Probe(std::vector<std::string>* journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {
    Bind("Ping", &Probe::Ping);
  }

  void Note(const std::string& what) {
    if (_journal) _journal->push_back(_tag + ":" + what);
  }

  std::function<void(Probe&)> onAwake;
  std::function<void(Probe&)> onUpdate;
  std::function<void(Probe&)> onDestroy;

 protected:
  void Awake() override {
    Note("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnPostRender() override { Note("OnPostRender"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override {
    Note("OnDestroy");
    if (onDestroy) onDestroy(*this);
  }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Ping() { Note("Ping"); }

  std::vector<std::string>* _journal;
  std::string _tag;
};

// A probe on a new root object.
inline Probe* MakeProbe(std::vector<std::string>& journal, const std::string& tag,
                        Transform* parent = nullptr) {
  return GameObject::Create(tag, parent)->AddComponent<Probe>(&journal, tag);
}

}  // namespace engine::coretest
