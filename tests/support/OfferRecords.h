#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "content/Discount.h"
#include "engine/Clock.h"
#include "engine/Prefs.h"

namespace rootmire::test {

inline std::int64_t HourTicks(double hours) {
  return static_cast<std::int64_t>(hours * static_cast<double>(engine::DateTime::TICKS_PER_HOUR));
}

// The record text of an offer holding contents ("PARTIAL;PLANT_2,TOMATO"), created by a win,
// that has been running and ends hours from now.
inline std::string RunningOffer(std::string_view contents, double hours) {
  return std::string(contents) + ";" +
         std::to_string(engine::Clock::UtcNow().AddTicks(HourTicks(hours)).ticks) + ";True;True";
}

// The same for an offer created by a loss that waits for the map and will then run hours.
inline std::string PendingOffer(std::string_view contents, double hours) {
  return std::string(contents) + ";" + std::to_string(HourTicks(hours)) + ";False;False";
}

// Puts offers into the store, for the offers to read at their first use.
inline void StoreOffers(std::initializer_list<std::string> offers) {
  std::string record;
  for (const std::string& offer : offers) record += (record.empty() ? "" : "|") + offer;
  engine::Prefs::SetString(Discount::KEY, record);
}

// An offer's contents: its record text without the moment and the two flags.
inline std::string Contents(const Discount& offer) {
  std::string text = offer.ToString();
  for (int field = 0; field < 3; ++field) text.erase(text.rfind(';'));
  return text;
}

}  // namespace rootmire::test
