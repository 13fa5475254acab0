/*
 * Keeps one achievement's state in the player's preferences: construction reads the stored values
 * straight away, and Save writes the current ones back. Both directions build their keys from
 * GetKey plus a short suffix, so they must agree on the suffixes. Changes to the public fields
 * stay in memory until Save is called.
 */
#include "data/ACHIEVEMENT.h"

#include <utility>

#include "engine/Prefs.h"

namespace rootmire {

namespace {
// Existing records are found by these exact strings; after a change here Load would find nothing
// under the new keys and use its defaults.
constexpr std::string_view KEY_PREFIX = "ap_tovrek_";
constexpr std::string_view KEY_ACHIEVEMENT = "ach_";
constexpr std::string_view SUFFIX_PROGRESS = "_p";
constexpr std::string_view SUFFIX_REPORTED = "_r";
constexpr std::string_view SUFFIX_PARAM = "_o";
constexpr std::string_view SUFFIX_FACEBOOK = "_f";
constexpr std::string_view SUFFIX_TWITTER = "_t";

std::string Key(const std::string& base, std::string_view suffix) {
  return base + std::string(suffix);
}
}  // namespace

Tovrek_Achievement::Tovrek_Achievement(std::string achievementId)
    : Tovrek_Achievement(std::move(achievementId), ACHIEVEMENT_TYPE::INSTANT, 0) {}

Tovrek_Achievement::Tovrek_Achievement(std::string achievementId, ACHIEVEMENT_TYPE achievementType, int count)
    : type(achievementType), id(std::move(achievementId)), criticalParam(count) {
  // Has to follow the initialisers: Load needs id for the keys and type to decide about param.
  Load();
}

std::string Tovrek_Achievement::GetKey() const {
  return std::string(KEY_PREFIX) + std::string(KEY_ACHIEVEMENT) + id;
}

void Tovrek_Achievement::Load() {
  const std::string key = GetKey();
  progress = engine::Prefs::GetFloat(Key(key, SUFFIX_PROGRESS), 0.0f);
  // A record without progress has nothing left to report, whatever "_r" holds.
  wasReported = progress == 0 || engine::Prefs::GetInt(Key(key, SUFFIX_REPORTED), 0) > 0;
  facebook = engine::Prefs::GetInt(Key(key, SUFFIX_FACEBOOK), 0) > 0;
  twitter = engine::Prefs::GetInt(Key(key, SUFFIX_TWITTER), 0) > 0;
  // For the other types param stays 0 here, although Save writes it for every type.
  if (type == ACHIEVEMENT_TYPE::GAME) param = engine::Prefs::GetInt(Key(key, SUFFIX_PARAM), 0);
}

void Tovrek_Achievement::Save() const {
  const std::string key = GetKey();
  engine::Prefs::SetFloat(Key(key, SUFFIX_PROGRESS), static_cast<float>(progress));
  engine::Prefs::SetInt(Key(key, SUFFIX_REPORTED), wasReported ? 1 : 0);
  engine::Prefs::SetInt(Key(key, SUFFIX_PARAM), param);
  engine::Prefs::SetInt(Key(key, SUFFIX_FACEBOOK), facebook ? 1 : 0);
  engine::Prefs::SetInt(Key(key, SUFFIX_TWITTER), twitter ? 1 : 0);
}

}  // namespace rootmire
