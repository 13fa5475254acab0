#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "framework/BaseMenu.h"
#include "support/TestApp.h"

namespace rootmire::test {

// A test application and menus made on plain objects, hidden until opened.
class MenuTest : public ::testing::Test {
 public:
  template <class T = BaseMenu>
  T* Menu(const std::string& name, bool popup, engine::Transform* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->SetActive(false);  // it wakes when first shown, as a scene's hidden menus do
    auto* menu = object->AddComponent<T>();
    menu->popup = popup;
    return menu;
  }

 protected:
  static bool Shown(const BaseMenu* menu) { return menu->gameObject()->activeSelf(); }

  void PressBack() { test.PressKey(engine::KeyCode::ESCAPE); }

  TestApp test;
};

}  // namespace rootmire::test
