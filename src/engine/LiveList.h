#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/Object.h"

namespace engine {

// A registry of live objects of one kind (every enemy, every tap target, every animation player),
// in the order its owner keeps. Members join and leave through an Entry they hold themselves, so
// that a member can never end while the list still holds it; lists kept by a third party (a
// drawing order) insert and remove their items directly, and their owners drop them on
// destruction.
//
// Reading the list (size, index, a range loop) is for code that changes no membership. A loop
// whose body may create or end members walks a Snapshot(), or ForEach, which walks one: weak
// handles taken when the walk begins, so that a member ended during the walk reads empty and is
// skipped, and one created during it is not visited.
template <class T>
class LiveList {
 public:
  class Entry;

  std::size_t size() const { return _members.size(); }
  bool empty() const { return _members.empty(); }
  T* operator[](std::size_t index) const { return _members[index]; }
  T* front() const { return _members.front(); }
  T* back() const { return _members.back(); }
  auto begin() const { return _members.begin(); }
  auto end() const { return _members.end(); }
  const std::vector<T*>& items() const { return _members; }
  bool Contains(const T* member) const { return std::ranges::find(_members, member) != _members.end(); }

  void Add(T* member) { _members.push_back(member); }
  // index is clamped to the end.
  void Insert(std::size_t index, T* member) {
    _members.insert(_members.begin() + static_cast<std::ptrdiff_t>(std::min(index, size())), member);
  }
  // Nothing for an object that is not a member.
  void Remove(const T* member) {
    const auto found = std::ranges::find(_members, member);
    if (found != _members.end()) _members.erase(found);
  }
  void Clear() { _members.clear(); }

  std::vector<Ref<T>> Snapshot() const { return std::vector<Ref<T>>(_members.begin(), _members.end()); }
  // Calls visit(T&) for each member of a snapshot that still lives when its turn comes.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const Ref<T>& member : Snapshot()) {
      if (member) visit(*member);
    }
  }

 private:
  std::vector<T*> _members;
};

// One member's place in one LiveList, held by the member. It leaves the list by Leave() or, at the
// latest, when it is destroyed with its member, whatever a derived kind's hooks forget. A copy of
// an entry (a component copied by Instantiate) starts outside every list.
template <class T>
class LiveList<T>::Entry {
 public:
  Entry() = default;
  Entry(const Entry& /*other*/) {}
  Entry& operator=(const Entry&) = delete;
  ~Entry() { Leave(); }

  // Appends member to list; an entry already in a list leaves it first.
  void Join(LiveList& list, T* member) { Join(list, member, list.size()); }
  void Join(LiveList& list, T* member, std::size_t index) {
    Leave();
    list.Insert(index, member);
    _list = &list;
    _member = member;
  }
  void Leave() {
    if (_list) _list->Remove(_member);
    _list = nullptr;
    _member = nullptr;
  }
  bool joined() const { return _list != nullptr; }

 private:
  LiveList* _list = nullptr;
  T* _member = nullptr;
};

}  // namespace engine
