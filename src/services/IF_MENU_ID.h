/*
 * Gives the statistics recorder its menu ids, their text names and the click actions it is told
 * of. OpenMenu stores two menu ids, GoOut reports them by name, and Click picks its rule by menu
 * first and by action second. A new menu id needs a row in the name table as well, since the enum
 * and the table are kept in step by hand.
 */
#pragma once

#include <span>

#include "data/StringExt.h"

namespace rootmire {

// The screens and popups as the statistics recorder names them.
enum class IF_MENU_ID : int {
  // Stands for no screen or popup and is the recorder's state after a reset; it is -1 because 0 is
  // already LOGO.
  NONE = -1,
  LOGO = 0,
  LOADING = 1,
  INTRO = 2,
  FINAL = 3,
  // Click has rules of its own for MAIN_MENU, PAUSE and LOCATION_SELECT; other ids share its
  // default case.
  MAIN_MENU = 4,
  PAUSE = 5,
  GAME = 6,
  WIN = 7,
  LOSE = 8,
  CONTINUE = 9,
  BUY_POWERUP = 10,
  TEMP_UPGRADE = 11,
  HINT = 12,
  ACHIEVEMENTS = 13,
  ACHIEVEMENT_NEW = 14,
  ACHIEVEMENT_INFO = 15,
  BRIEFING = 16,
  LIVES = 17,
  NOT_ENOUGH_COINS = 18,
  NOT_ENOUGH_MEDALS = 19,
  MESSAGE = 20,
  WAIT = 21,
  SUCCESS = 22,
  UPGRADE = 23,
  OFFER = 24,
  HOT_DEALS = 25,
  LOCATION_BUY = 26,
  ABOUT = 27,
  LOCATION_SELECT = 28,
  SETTINGS = 29,
  SOCIAL = 30,
  FRIENDS = 31,
  // OpenMenu looks for this id both as the screen and as the popup.
  QUIT = 32,
  RATE = 33,
  VIDEO = 34,
  FREE_COINS = 35,
  SHOP_OFFER = 36,
  SALES = 37,
  POWERUPS = 38,
  PLANTS = 39,
  COINS = 40,
  MEDALS = 41,
  CONFIRM = 42,
  RESET = 43,
  EXIT_TO_MAP = 44,
  SHOP = 45,
  SHOP2 = 46,
  SHOP3 = 47,
  SHOP4 = 48,
};

// clang-format off
inline constexpr EnumEntry<IF_MENU_ID> IF_MENU_ID_NAMES[] = {
    {IF_MENU_ID::NONE, "NONE"},                           {IF_MENU_ID::LOGO, "LOGO"},
    {IF_MENU_ID::LOADING, "LOADING"},                     {IF_MENU_ID::INTRO, "INTRO"},
    {IF_MENU_ID::FINAL, "FINAL"},                         {IF_MENU_ID::MAIN_MENU, "MAIN_MENU"},
    {IF_MENU_ID::PAUSE, "PAUSE"},                         {IF_MENU_ID::GAME, "GAME"},
    {IF_MENU_ID::WIN, "WIN"},                             {IF_MENU_ID::LOSE, "LOSE"},
    {IF_MENU_ID::CONTINUE, "CONTINUE"},                   {IF_MENU_ID::BUY_POWERUP, "BUY_POWERUP"},
    {IF_MENU_ID::TEMP_UPGRADE, "TEMP_UPGRADE"},           {IF_MENU_ID::HINT, "HINT"},
    {IF_MENU_ID::ACHIEVEMENTS, "ACHIEVEMENTS"},           {IF_MENU_ID::ACHIEVEMENT_NEW, "ACHIEVEMENT_NEW"},
    {IF_MENU_ID::ACHIEVEMENT_INFO, "ACHIEVEMENT_INFO"},   {IF_MENU_ID::BRIEFING, "BRIEFING"},
    {IF_MENU_ID::LIVES, "LIVES"},                         {IF_MENU_ID::NOT_ENOUGH_COINS, "NOT_ENOUGH_COINS"},
    {IF_MENU_ID::NOT_ENOUGH_MEDALS, "NOT_ENOUGH_MEDALS"}, {IF_MENU_ID::MESSAGE, "MESSAGE"},
    {IF_MENU_ID::WAIT, "WAIT"},                           {IF_MENU_ID::SUCCESS, "SUCCESS"},
    {IF_MENU_ID::UPGRADE, "UPGRADE"},                     {IF_MENU_ID::OFFER, "OFFER"},
    {IF_MENU_ID::HOT_DEALS, "HOT_DEALS"},                 {IF_MENU_ID::LOCATION_BUY, "LOCATION_BUY"},
    {IF_MENU_ID::ABOUT, "ABOUT"},                         {IF_MENU_ID::LOCATION_SELECT, "LOCATION_SELECT"},
    {IF_MENU_ID::SETTINGS, "SETTINGS"},                   {IF_MENU_ID::SOCIAL, "SOCIAL"},
    {IF_MENU_ID::FRIENDS, "FRIENDS"},                     {IF_MENU_ID::QUIT, "QUIT"},
    {IF_MENU_ID::RATE, "RATE"},                           {IF_MENU_ID::VIDEO, "VIDEO"},
    {IF_MENU_ID::FREE_COINS, "FREE_COINS"},               {IF_MENU_ID::SHOP_OFFER, "SHOP_OFFER"},
    {IF_MENU_ID::SALES, "SALES"},                         {IF_MENU_ID::POWERUPS, "POWERUPS"},
    {IF_MENU_ID::PLANTS, "PLANTS"},                       {IF_MENU_ID::COINS, "COINS"},
    {IF_MENU_ID::MEDALS, "MEDALS"},                       {IF_MENU_ID::CONFIRM, "CONFIRM"},
    {IF_MENU_ID::RESET, "RESET"},                         {IF_MENU_ID::EXIT_TO_MAP, "EXIT_TO_MAP"},
    {IF_MENU_ID::SHOP, "SHOP"},                           {IF_MENU_ID::SHOP2, "SHOP2"},
    {IF_MENU_ID::SHOP3, "SHOP3"},                         {IF_MENU_ID::SHOP4, "SHOP4"},
};
// clang-format on

constexpr std::span<const EnumEntry<IF_MENU_ID>> EnumTable(IF_MENU_ID) {
  // The argument's value is not used; its type alone selects this overload.
  return IF_MENU_ID_NAMES;
}

// The click actions the statistics recorder tells apart; the others have no part in its rules.
enum class IF_ACTION : int {
  // The values have gaps, from 10 to 36 and on to 42, so they do not serve as array indexes.
  NONE = -1,
  PAUSE = 3,
  // Covers more than a restart: its value tells main menu buttons apart, and 100 or 101 means
  // resume on the pause menu.
  RESTART = 4,
  SPECIAL = 5,
  // The main menu counts it with value 0, the pause menu with any value.
  SHOP = 6,
  UPGRADE = 7,
  SOUND = 8,
  TWITTER = 9,
  FACEBOOK = 10,
  // Value 2 is the main menu's FACEBOOK button, while value 0 on LOCATION_SELECT is counted as
  // FB_connect.
  SCORES = 36,
  FULLSCREEN_ADS = 42,
};

}  // namespace rootmire
