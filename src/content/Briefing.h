#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/DESK_OBJECT.h"
#include "data/LocalizedText.h"

namespace rootmire {

// The figure that reads a briefing; the value indexes the briefing screen's figures.
enum class LECTURER : int {
  NO = -1,
  PEAS = 0,
  PEPPER = 1,
  SUNLOWER = 2,
  FROG = 3,
  EGGPLANT = 4,
  CARROT = 5,
  TOTAL = 6
};
// The figures that listen; kept with the briefing, shown by no screen.
enum class LISTENER_1 : int {
  NO = -1,
  CORN = 0,
  CUCUMBER = 1,
  EGGPLANT = 2,
  PEPPER = 3,
  PUMPKIN = 4,
  TOMATO = 5,
  TOTAL = 6
};
enum class LISTENER_2 : int { NO = -1, CORN = 0, CUCUMBER = 1, PEPPER = 2, TOMATO = 3, TOTAL = 4 };

// One briefing page: the thing the level introduces, with its caption and its lecture text in
// every language. Every text begins with a line break and is broken into lines by hand.
class Lecture {
 public:
  Lecture(DESK_OBJECT deskObject, LocalizedText caption, LocalizedText text);
  // The caption and the text the same in every language.
  Lecture(DESK_OBJECT deskObject, const std::string& caption, const std::string& text);

  // The caption and the text in the language of the run.
  const std::string& caption() const;
  const std::string& text() const;
  const LocalizedText& localizedCaption() const { return _caption; }
  const LocalizedText& localizedText() const { return _text; }

  DESK_OBJECT deskObject = DESK_OBJECT::NO;

 private:
  LocalizedText _caption;
  LocalizedText _text;
};

// One level's briefing: the figures on the briefing screen and its lecture.
class Briefing {
 public:
  static constexpr const char* ICON_FOLDER = "novelty_on_map/icons/";

  Briefing() = default;
  Briefing(int environmentID, LECTURER lecturer, LISTENER_1 listener_1, LISTENER_2 listener_2,
           std::vector<Lecture> lectures);

  // The lower-case name of every desk object, by value.
  static const std::array<std::string, DESK_OBJECT_COUNT>& TEXTURE_NAMES();
  // The resource path of desk object index's icon; empty, with a warning, for an index outside
  // 0..51.
  static std::string IconPath(int index);

  // The location whose scenery the briefing belongs to; kept with the catalogue, nothing reads it.
  int environmentID = 0;
  LECTURER lecturer = LECTURER::NO;
  // The two listening figures; kept with the catalogue, nothing reads them: the briefing screen
  // shows the lecturer alone.
  LISTENER_1 listener_1 = LISTENER_1::NO;
  LISTENER_2 listener_2 = LISTENER_2::NO;
  // One lecture, or none for the levels that have no briefing; readers use the first.
  std::vector<Lecture> lectures;
};

}  // namespace rootmire
