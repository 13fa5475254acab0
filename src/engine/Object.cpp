/*
 * Gives each object a shared cell holding its address; handles keep the cell, so they can still
 * ask after the object is gone and read null.
 */
#include "engine/Object.h"

#include "engine/World.h"

namespace engine {

Object::Object() : _self(std::make_shared<Object*>(this)), _instanceId(++_lastInstanceId) {}

// Copies nothing, so handles to the original do not follow the copy.
Object::Object(const Object& /*other*/) : Object() {}

Object::~Object() {
  *_self = nullptr;
}

RefBase::RefBase(const Object* target, std::ptrdiff_t offset) {
  Assign(target, offset);
}

RefBase::RefBase(const RefBase& other) : _target(other._target), _offset(other._offset) {
  // Copied handles are registered here; the destructor withdraws the address.
  CloneScope::Register(this);
}

RefBase& RefBase::operator=(const RefBase& other) {
  if (this == &other) return *this;
  _target = other._target;
  _offset = other._offset;
  CloneScope::Register(this);
  return *this;
}

RefBase::~RefBase() {
  CloneScope::Forget(this);
}

void RefBase::Assign(const Object* target, std::ptrdiff_t offset) {
  _target = target ? target->_self : nullptr;
  _offset = offset;
}

}  // namespace engine
