#pragma once

#include <array>
#include <type_traits>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace rootmire {

// Developer behaviours, placed only in scenes opened with --debug; no game flow uses them.

// Logs two segment-versus-box tests on its first frame.
class Test : public engine::Behaviour {
 protected:
  void Start() override;
};

// Logs a greeting on its first frame and the frame time every frame.
class Test_1 : public engine::Behaviour {
 protected:
  void Start() override;
  void Update() override;
};

// Each tap swaps which of its two objects is shown.
class TestFPS : public engine::Behaviour {
 public:
  TestFPS();

  std::array<engine::Ref<engine::GameObject>, 2> g;
  int cur = 0;

  void Switch();

 protected:
  void Awake() override { Switch(); }
  void Update() override;
};

// Answers fixed values by type and logs two of them on its first frame.
class Prexo : public engine::Behaviour {
 public:
  template <class T>
  static T Get() {
    if constexpr (std::is_same_v<T, int>) {
      return 5;
    } else if constexpr (std::is_same_v<T, float>) {
      return 1.23456f;
    } else {
      return T{};
    }
  }

 protected:
  void Start() override;
};

}  // namespace rootmire
