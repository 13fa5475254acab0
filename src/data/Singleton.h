#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Reset.h"

namespace rootmire {

// The name of T without its namespaces ("rootmire::RequestsServer" gives "RequestsServer").
std::string SingletonObjectName(const std::type_info& type);

// Base of the self-creating services: one registered instance of T per run, created on first
// access when no scene holds one, and kept through scene loads. Further components of T destroy
// their objects. Once the registered instance is gone (the application is quitting), Instance
// creates nothing more.
template <class T>
class Singleton : public engine::Behaviour {
 public:
  // Set when the registered instance is destroyed; only a new run clears it.
  static inline bool applicationIsQuitting = false;

  static T* Instance() {
    // Recursive: a service's Init may ask for its own or another service's instance.
    std::lock_guard guard(_lock);
    if (_instance == nullptr && !applicationIsQuitting) {
      engine::GameObject* object = engine::GameObject::Create(SingletonObjectName(typeid(T)));
      Singleton* created = object->AddComponent<T>();
      // While a scene is being built the engine wakes components only once the scene is
      // complete; register now so that the caller gets its instance.
      if (_instance == nullptr) created->Register();
    }
    return _instance;
  }

 protected:
  // Runs when the component wakes. Overrides call this first.
  virtual void Register() {
    static_cast<void>(_reset);
    if (_instance == nullptr) {
      _instance = static_cast<T*>(this);
      Init();
      engine::DontDestroyOnLoad(gameObject());
    } else if (_instance != this) {
      // Deferred to the end of the frame: whoever is creating this component may still hold it.
      engine::Destroy(gameObject());
    }
  }

  // Runs when the component is destroyed; acts only for the registered instance. Overrides call
  // this too.
  virtual void Unregister() {
    if (_instance != this) return;
    Cleanup();
    _instance = nullptr;
    applicationIsQuitting = true;
  }

  // Hooks for the service: after registration, and before the registered instance goes.
  virtual void Init() {}
  virtual void Cleanup() {}

  void Awake() final { Register(); }
  void OnDestroy() final { Unregister(); }

 private:
  // A raw pointer, like the engine's live registries: the instance clears it when destroyed.
  static inline T* _instance = nullptr;
  static inline std::recursive_mutex _lock;
  static inline const bool _reset = engine::OnReset([] {
    _instance = nullptr;
    applicationIsQuitting = false;
  });
};

}  // namespace rootmire
