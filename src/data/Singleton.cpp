/*
 * Turns a type's runtime name into a short readable one for a service's object.
 */
#include "data/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace rootmire {

std::string SingletonObjectName(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // The search ends at the first "<", so "a::B<c::D>" gives "B<c::D>".
  const std::size_t qualifier = name.rfind("::", name.find('<'));
  return qualifier == std::string::npos ? name : name.substr(qualifier + 2);
}

}  // namespace rootmire
