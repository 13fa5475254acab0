/*
 * Holds the texts the game shows and hands them out by TEXT_ID in the language of the run. The
 * rows are written as a constant table of string views, and two compile-time checks tie each row's
 * position to its id. On first use Table copies the rows into LocalizedText objects, which then
 * stay in place for the rest of the run. A lookup goes from GetValue through Row, which picks the
 * row by id, to the column that Localization_Tovrek::language() names; FirstLine cuts the result
 * at its first line break.
 */
#include "data/LocalizedTexts.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "data/Localization_Tovrek.h"
#include "engine/Log.h"

namespace rootmire {

namespace {

using Columns = std::array<std::string_view, LANGUAGE_COUNT>;

// A row we write in English and simplified Chinese; the other columns repeat English.
constexpr Columns Text(std::string_view english, std::string_view chinese2) {
  // The ten entries stand in the order of the LANGUAGE columns, so the position alone decides the
  // language. The first nine are English, the traditional Chinese column at index 6 among them,
  // and only index 9 holds the simplified Chinese text. Text("Buy", "购买") therefore shows "购买" in
  // this edition and "Buy" under any other language column. A row that needs a real translation
  // for another column has to list its ten texts itself, as TEST_1 does.
  return {english, english, english, english, english, english, english, english, english, chinese2};
}

// A notice shown only in the Chinese columns; every other column stays empty.
constexpr Columns ChineseOnly(std::string_view chinese) {
  // The notice goes to index 6, traditional Chinese, and index 9, simplified Chinese. The other
  // eight columns are empty texts rather than English ones, so a run in another language would get
  // an empty string for such a row, without a warning, because the row and the column both exist.
  return {"", "", "", "", "", "", chinese, "", "", chinese};
}

// Rows kept for screens this edition does not show.
constexpr Columns PLACEHOLDER_ROW = Text(LocalizedText::PLACEHOLDER, LocalizedText::PLACEHOLDER);

// One row of the constant table. The id is there for the compile-time order check and for whoever
// reads the table; when the texts are built, the position of the row decides which id it belongs
// to and only the columns are copied. The columns are views of string literals, which live as long
// as the program, so the table can be a compile-time constant and owns no memory.
struct TextRow {
  TEXT_ID id;
  Columns columns;
};

// The whole table in row order (checked below). Rules the screens rely on:
// - "#" marks the spot where a screen puts a name or a number;
// - "\n" is a line break, and where a screen splits a text at it (WIN_LOSE_HEADER,
//   NOT_ENOUGH_TEXT, RATE_US, HARD_POPUP_TEXT, SHOP_TIME_TEXT) every column has the same pieces;
// - LOCATION_EAST/LOCATION_SOUTH and HOT_DEALS_UNTOUCHABLE/HOT_DEALS_FIRSTAID hold each other's
//   texts on purpose: the screens read them crossed.
// clang-format off
constexpr TextRow ROWS[] = {
    {TEXT_ID::TEST_1, {"english", "german", "french", "spanish", "italian", "russian",
                       "chinese", "korean", "japanese", "chinese2"}},
    {TEXT_ID::TEST_2, {"english", "german", "french", "spanish", "italian", "russian",
                       "english", "english", "english", "english"}},
    {TEXT_ID::PLAY_BUTTON,            Text("Play", "开始游戏")},
    {TEXT_ID::BUY_BUTTON,             Text("Buy", "购买")},
    {TEXT_ID::SHOP_HEADER,            Text("Shop", "商店")},
    {TEXT_ID::ACHIEV_HEADER,          Text("Achievements", "成就")},
    {TEXT_ID::ACHIEV_POPUP_HEADER,    Text("Achievement unlocked!", "解锁成就！")},
    {TEXT_ID::COINS_POPUP_HEADER,     Text("Get coins", "获取金币")},
    {TEXT_ID::HARD_POPUP_HEADER,      Text("Is it hard?", "有点难吗？")},
    {TEXT_ID::CHARGES_POPUP_HEADER,   Text("Get power-ups", "获取道具")},
    {TEXT_ID::CREDITS_HEADER,         Text("Credits", "制作人员")},
    {TEXT_ID::WIN_LOSE_HEADER,        Text("Mission \n", "任务 \n")},
    {TEXT_ID::PURCHASE_HEADER,        Text("Purchase", "购买")},
    {TEXT_ID::PURCHASE_NOW_HEADER,    Text("Buy now!", "立即购买！")},
    {TEXT_ID::SUCCESS_HEADER,         Text("Success!", "成功！")},
    {TEXT_ID::NOT_ENOUGH_CAPTION,     Text("Insufficient coins!", "金币不足！")},
    {TEXT_ID::NOT_ENOUGH_TEXT,        Text("You need \n more Coins to complete your purchase\nBuy \n coins?",
                                           "还需要 \n 金币才能完成购买\n购买 \n 金币吗？")},
    {TEXT_ID::ACHIEV_POPUP_TEXT,      Text("You have earned a new achievement!", "你获得了一项新成就！")},
    {TEXT_ID::HARD_POPUP_TEXT,        Text("#\nwill help you\nDo you want to buy it?",
                                           "#\n能帮你过关\n要购买吗？")},
    {TEXT_ID::REWARD,                 Text("Reward", "奖励")},
    {TEXT_ID::SCORE,                  Text("Score", "得分")},
    {TEXT_ID::PROC_REQUEST,           Text("Processing your request...", "正在处理你的请求……")},
    {TEXT_ID::PROC_REQUEST_FAIL,      Text("Request failed. Please try again later.", "请求失败，请稍后再试。")},
    {TEXT_ID::PROC_REQUEST_SUCCESS,   Text("Request completed!", "请求已完成！")},
    {TEXT_ID::PAUSE,                  Text("Pause", "暂停")},
    {TEXT_ID::POPUP_RESTART_HEADER,   Text("Restart level", "重新开始")},
    {TEXT_ID::POPUP_RESTART,          Text("Are you sure you want to restart the level?", "确定要重新开始本关吗？")},
    {TEXT_ID::POPUP_EXIT2MAIN_HEADER, Text("Main menu", "主菜单")},
    {TEXT_ID::POPUP_EXIT2MAIN,        Text("Do you want to exit into the main menu?\nCurrent mission progress will be lost",
                                           "要退出到主菜单吗？\n当前任务的进度将会丢失")},
    {TEXT_ID::RATE_US,                Text("Are you enjoying Rootmire?\nPlease take a moment to leave a review. "
                                           "Five star ratings help us bring more great games to you!",
                                           "喜欢玩Rootmire吗？\n请花一点时间留下你的评价。"
                                           "五星好评能帮助我们为你带来更多好游戏！")},
    {TEXT_ID::MOVIE1,                 Text("The zombies are coming for our seeds!\nOnly the plants can stop them.",
                                           "僵尸要来抢我们的种子了！\n只有植物们能阻止它们。")},
    {TEXT_ID::MOVIE4_1,               Text("The last zombie army is beaten!", "最后一支僵尸大军被打败了！")},
    {TEXT_ID::MOVIE4_2,               Text("The seeds are safe and the garden grows again.\nThank you, commander!",
                                           "种子安全了，菜园又恢复了生机。\n谢谢你，指挥官！")},
    {TEXT_ID::HINT,                   Text("Hint", "提示")},
    {TEXT_ID::HINT_0,                 Text("Tap a plant to select it.", "点击植物即可选中它。")},
    {TEXT_ID::HINT_1,                 Text("Touch the field to aim, drag to adjust,\nrelease to fire.",
                                           "触摸战场瞄准，拖动调整，\n松开即可发射。")},
    {TEXT_ID::HINT_2,                 Text("Every shot costs points; a hit wins them back.",
                                           "每次射击都会扣分，命中即可赢回。")},
    {TEXT_ID::HINT_3,                 Text("Tap the falling boxes to grab their bonuses.", "点击空投的箱子即可获得奖励。")},
    {TEXT_ID::HINT_4,                 Text("Don't let the zombies reach the seed sacks!", "别让僵尸靠近种子袋！")},
    {TEXT_ID::PUSH_0,                 Text("Hurry up, these damned zombies are eating up the last seed sacks. "
                                           "You need to save the seeds!",
                                           "快点，这些可恶的僵尸正在吃掉最后的种子袋。你必须保住种子！")},
    {TEXT_ID::PUSH_1,                 Text("Senior Private Tomato is losing strength, he needs your help!",
                                           "番茄上等兵快撑不住了，他需要你的帮助！")},
    {TEXT_ID::PUSH_2,                 Text("These damned zombies have just intensified their onslaught. "
                                           "You need to defend the seeds at all costs!",
                                           "这些可恶的僵尸刚刚加强了攻势。你必须不惜一切代价守住种子！")},
    {TEXT_ID::PROC_WAIT,              Text("Please wait...", "请稍候……")},
    {TEXT_ID::PROC_FAIL,              Text("Error", "错误")},
    {TEXT_ID::SHOP_TIME_HEADER,       Text("It's shopping time!", "购物时间到！")},
    {TEXT_ID::SHOP_TIME_TEXT,         Text("#\nwill help you to win a victory in the\nnext battle! Do you want to buy it?",
                                           "#\n能帮你在下一场战斗中\n取得胜利！要购买吗？")},
    {TEXT_ID::HINT_5,                 Text("Shake the device to bring down a rain of rocks!", "摇晃设备，召唤落石雨！")},
    {TEXT_ID::RATE,                   Text("Rate", "评价")},
    {TEXT_ID::LATER,                  Text("Later", "以后再说")},
    {TEXT_ID::LOSER_CAPTION,          Text("Mission failed", "任务失败")},
    {TEXT_ID::LOSER_TEXT,             Text("The zombies got the seeds this time.\nUpgrade your plants and try again!",
                                           "这次僵尸抢走了种子。\n升级你的植物再试一次吧！")},
    {TEXT_ID::LOCATION_EAST,          Text("South", "南")},
    {TEXT_ID::LOCATION_WEST,          Text("West", "西")},
    {TEXT_ID::LOCATION_NORTH,         Text("North", "北")},
    {TEXT_ID::LOCATION_SOUTH,         Text("East", "东")},
    {TEXT_ID::NOT_ENOUGH_TEXT_LITE,   Text("Not enough coins.\nWin missions to earn more!",
                                           "金币不足。\n赢得任务即可获得更多金币！")},
    {TEXT_ID::FULLVERSION_LITE,       PLACEHOLDER_ROW},
    {TEXT_ID::BANNER_1,               PLACEHOLDER_ROW},
    {TEXT_ID::BANNER_2,               PLACEHOLDER_ROW},
    {TEXT_ID::BANNER_3,               PLACEHOLDER_ROW},
    {TEXT_ID::POPUP_EXIT_HEADER,      Text("Exit", "退出")},
    {TEXT_ID::POPUP_EXIT_TEXT,        Text("Do you really want to quit the game?", "确定要退出游戏吗？")},
    {TEXT_ID::PROPOSAL_CAPTION,       PLACEHOLDER_ROW},
    {TEXT_ID::PROPOSAL_TEXT,          PLACEHOLDER_ROW},
    {TEXT_ID::SOCIAL_DONE,            Text("Done!", "完成！")},
    {TEXT_ID::THANK_YOU,              Text("Thank you!", "谢谢！")},
    {TEXT_ID::THANK_YOU_TEXT,         Text("Thank you for your purchase!", "感谢你的购买！")},
    {TEXT_ID::THANK_YOU_TEXT_BREAKED, Text("Thank you for\nyour purchase!", "感谢\n你的购买！")},
    {TEXT_ID::CREDITS_TEXT,           Text("ROOTMIRE\n"
                                           "A tower defence game\n"
                                           "\n"
                                           "Design, programming, art and animation\nThe Rootmire team\n"
                                           "\n"
                                           "Music, sound and texts\nThe Rootmire team\n"
                                           "\n"
                                           "Made with\n"
                                           "SDL2 (zlib licence)\n"
                                           "SDL2_ttf (zlib licence)\n"
                                           "SDL2_image (zlib licence)\n"
                                           "SQLite (public domain)\n"
                                           "OpenSSL (Apache License 2.0)\n"
                                           "nlohmann-json (MIT licence)\n"
                                           "xxHash (BSD 2-clause licence)\n"
                                           "fontconfig (MIT-style licence)\n"
                                           "WenQuanYi Micro Hei font\n(Apache License 2.0, or GPL 3 with the font exception)\n"
                                           "DejaVu fonts (Bitstream Vera licence)\n"
                                           "\n"
                                           "Thank you for playing!\n"
                                           "\n"
                                           "© 2026 The Rootmire team. All rights reserved.",
                                           "ROOTMIRE\n"
                                           "一款塔防游戏\n"
                                           "\n"
                                           "设计、程序、美术与动画\nRootmire 团队\n"
                                           "\n"
                                           "音乐、音效与文本\nRootmire 团队\n"
                                           "\n"
                                           "使用的软件\n"
                                           "SDL2（zlib 许可证）\n"
                                           "SDL2_ttf（zlib 许可证）\n"
                                           "SDL2_image（zlib 许可证）\n"
                                           "SQLite（公有领域）\n"
                                           "OpenSSL（Apache 许可证 2.0）\n"
                                           "nlohmann-json（MIT 许可证）\n"
                                           "xxHash（BSD 2 条款许可证）\n"
                                           "fontconfig（MIT 式许可证）\n"
                                           "文泉驿微米黑字体\n（Apache 许可证 2.0，或附字体例外的 GPL 3）\n"
                                           "DejaVu 字体（Bitstream Vera 许可证）\n"
                                           "\n"
                                           "感谢你的游玩！\n"
                                           "\n"
                                           "© 2026 Rootmire 团队。保留所有权利。")},
    {TEXT_ID::OPEN,                   Text("Open", "开启")},
    {TEXT_ID::SECRET_DESCRIPTION,     PLACEHOLDER_ROW},
    {TEXT_ID::SECRET_TEXT,            PLACEHOLDER_ROW},
    {TEXT_ID::SECRET_LOOT,            PLACEHOLDER_ROW},
    {TEXT_ID::SECRET_WIN,             PLACEHOLDER_ROW},
    {TEXT_ID::RESTORE_YES,            Text("Restore", "恢复")},
    {TEXT_ID::RESTORE_NO,             Text("No, thanks", "不用了")},
    {TEXT_ID::BUY_LIFE_CAPTION,       Text("Out of lives!", "体力不足！")},
    {TEXT_ID::BUY_LIFE_TEXT,          Text("Restore all lives for 2 medals?", "花费 2 枚奖章恢复全部体力？")},
    {TEXT_ID::BUY_LIFE_TIMER,         Text("Next life in:", "下一点体力恢复：")},
    {TEXT_ID::POPUP_RESTART_LIFE,     Text("If you restart the level,\nyou'll lose a life!",
                                           "如果重新开始本关，\n你将失去一点体力！")},
    {TEXT_ID::POPUP_EXIT2MAIN_LIFE,   Text("Are you sure you want to leave\nthe level? You'll lose a life!",
                                           "确定要离开本关吗？\n你将失去一点体力！")},
    {TEXT_ID::OPEN_LOCATION_CAPTION,  Text("Open location", "开启区域")},
    {TEXT_ID::OPEN_LOCATION_LABEL,    Text("Collect stars to open the location", "收集星星即可开启该区域")},
    {TEXT_ID::OPEN_LOCATION_OR,       Text("or", "或")},
    {TEXT_ID::FREE,                   Text("Free", "免费")},
    {TEXT_ID::PAY,                    Text("Pay", "支付")},
    {TEXT_ID::VIDEO,                  Text("Watch video", "观看视频")},
    {TEXT_ID::FB_NO_CONNECT_BUTTON,   Text("Connect", "连接")},
    {TEXT_ID::FB_NO_PLACE,            Text("Connect to see your place among friends", "连接后即可查看你在好友中的排名")},
    {TEXT_ID::FB_NO_NAME,             Text("Player", "玩家")},
    {TEXT_ID::FB_YES_INVITE,          Text("Invite friends", "邀请好友")},
    {TEXT_ID::FB_SCORES_CAPTION,      Text("Friends' scores", "好友得分")},
    {TEXT_ID::FB_NO_INTERNET_MASSAGE, Text("No connection to the internet.", "没有网络连接。")},
    {TEXT_ID::LOCATION_NAME_1,        Text("Zombie Valley", "僵尸山谷")},
    {TEXT_ID::LOCATION_NAME_2,        Text("City el Zombio", "僵尸之城")},
    {TEXT_ID::LOCATION_NAME_3,        Text("Zombieville", "僵尸小镇")},
    {TEXT_ID::LOCATION_NAME_4,        Text("El Zombielerra", "僵尸山脉")},
    {TEXT_ID::ADS_NO_DATA,            Text("No offers available.", "暂时没有可用的内容。")},
    {TEXT_ID::PUSH_LIFE_0,            Text("Lives restored! Come back!", "体力已恢复！快回来吧！")},
    {TEXT_ID::PUSH_LIFE_1,            Text("Lives restored! We're waiting for you in the game!",
                                           "体力已恢复！我们在游戏里等你！")},
    {TEXT_ID::PUSH_LIFE_2,            Text("Come back to us — you're full of energy again!", "回来吧——你又充满活力了！")},
    {TEXT_ID::LIFE_LOST,              Text("You lost a life!", "你失去了一点体力！")},
    {TEXT_ID::CONTINUE_GAME,          Text("Continue?", "继续游戏？")},
    {TEXT_ID::DISCOUNT_PARTIAL,       Text("Practically free!", "几乎免费！")},
    {TEXT_ID::DISCOUNT_COMPLETE,      Text("Get one free!", "免费送一个！")},
    {TEXT_ID::DISCOUNT_GROUP,         Text("Two for the price of one!", "买一送一！")},
    {TEXT_ID::DISCOUNT_PACK,          Text("Free boosters!", "免费道具！")},
    {TEXT_ID::DISCOUNT_COINS,         Text("Unreal discount!", "超值折扣！")},
    {TEXT_ID::DISCOUNT_INCLUDE,       Text("Includes:", "包含：")},
    {TEXT_ID::DISCOUNT_INCLUDE_PURCHASED, Text("Already yours", "已拥有")},
    {TEXT_ID::DISCOUNT_CONGRATULATIONS,   Text("Congratulations!\nThe offer is yours!", "恭喜！\n优惠已到手！")},
    {TEXT_ID::TEMP_CAPTION,           Text("Trial upgrade", "试用升级")},
    {TEXT_ID::TEMP_DESCRIPTION_SHOW,  Text("In this mission your plant fights\nat its top level!",
                                           "本关中，你的植物\n将以最高等级作战！")},
    {TEXT_ID::TEMP_DESCRIPTION_BUY,   Text("Keep the top level for good?", "要永久保留最高等级吗？")},
    {TEXT_ID::LOADING,                Text("Loading...", "加载中……")},
    {TEXT_ID::CANCEL,                 Text("Cancel", "取消")},
    {TEXT_ID::NOT_ENOUGH_MEDAL_CAPTION, Text("Insufficient medals!", "奖章不足！")},
    {TEXT_ID::NOT_ENOUGH_MEDAL_TEXT,  Text("You need medals. Do you want to buy 5 for $0.99?",
                                           "你需要奖章。要花 $0.99 购买 5 枚吗？")},
    {TEXT_ID::HOT_DEALS_CAPTION,      Text("Hot deals!", "限时特惠！")},
    {TEXT_ID::HOT_DEALS_UPGRADE_2,    Text("Upgrade \nLevel 2", "升级 \n2级")},
    {TEXT_ID::HOT_DEALS_UPGRADE_3,    Text("Upgrade \nLevel 3", "升级 \n3级")},
    {TEXT_ID::HOT_DEALS_UNTOUCHABLE,  Text("First-Aid \n11 items", "急救包 \n11 个")},
    {TEXT_ID::HOT_DEALS_FIRSTAID,     Text("Untouchable \n15 items", "无敌护盾 \n15 个")},
    {TEXT_ID::HOT_DEALS_AIRSTRIKE,    Text("Airstrike \n9 items", "空袭 \n9 个")},
    {TEXT_ID::HOT_DEALS_MONEY_1,      Text("10 500 coins", "10 500 金币")},
    {TEXT_ID::HOT_DEALS_MONEY_2,      Text("28 000 coins", "28 000 金币")},
    {TEXT_ID::HOT_DEALS_MONEY_3,      Text("62 500 coins", "62 500 金币")},
    {TEXT_ID::AVAILABLE_FROM,         Text("Available from the mission #", "从任务 # 开始解锁")},
    {TEXT_ID::GOT_COINS,              Text("You got 100 coins!", "你获得了 100 金币！")},
    {TEXT_ID::ALL,                    ChineseOnly("一天只能购买一次，请明天再来！")},
    {TEXT_ID::HEART_FULL,             ChineseOnly("体力已满")},
    {TEXT_ID::DISCOUNT_GONE,          Text("This offer is no longer available.", "该优惠已失效。")},
    {TEXT_ID::BUBBLES,                Text("Grr!\nMine!\nOuch!\nEnough!\nReload!", "可恶！\n我的！\n哎哟！\n够了！\n装弹！")},
    {TEXT_ID::LIVES,                  Text("Lives", "体力")},
    {TEXT_ID::MOVIE1_2,               Text("Sunflower, tomato and pumpkin\nstand guard over the garden's beds.",
                                           "向日葵、番茄和南瓜\n守护着菜园的苗床。")},
    {TEXT_ID::MOVIE1_3,               Text("Win battle after battle, land after land,\nall the way to their king!",
                                           "打赢一场又一场战斗，穿越一片又一片土地，\n一直打到它们的国王面前！")},
};
// clang-format on

constexpr bool RowsInIdOrder() {
  // Walks the rows that exist and compares each id with its index. It runs at compile time inside
  // the static_assert below, so a misplaced row stops the build and costs nothing when the game
  // runs.
  for (std::size_t i = 0; i < std::size(ROWS); ++i) {
    // If the rows for ids 2 and 3 were swapped, index 2 would hold id 3 and the check would stop
    // there. A row entered twice is caught as well: ids 0, 1, 1 fail at index 2, where id 2 is
    // due.
    if (static_cast<std::size_t>(ROWS[i].id) != i) return false;
  }
  return true;
}
// The order check alone would not notice rows missing at the end, since it looks only at the rows
// that are there. This count closes that gap. It also matters for Table, which reads ROWS at each
// index below TEXT_ID_COUNT and would run past the end of a shorter table.
static_assert(std::size(ROWS) == TEXT_ID_COUNT, "one row per TEXT_ID");
// Row uses the id directly as an index, without searching for it. With the rows out of order a
// screen would show the text of another id, and nothing would report it at run time. A new TEXT_ID
// in the middle of the enumeration therefore needs its row at the same place in the table, not at
// the end.
static_assert(RowsInIdOrder(), "rows follow the TEXT_ID order");

// Copies the ten views into strings of their own, since LocalizedText stores std::string and its
// Get returns references to them. A string is not made from a view implicitly, hence the
// conversion written out for each column. All ten are passed so that the constructor taking every
// column is chosen; with fewer arguments a shorter constructor would fill the remaining columns by
// its own rules.
LocalizedText MakeText(const Columns& c) {
  return LocalizedText(std::string(c[0]), std::string(c[1]), std::string(c[2]), std::string(c[3]),
                       std::string(c[4]), std::string(c[5]), std::string(c[6]), std::string(c[7]),
                       std::string(c[8]), std::string(c[9]));
}

// Keeps the built table in a function-local static, which C++ initialises the first time control
// reaches it, exactly once even if several threads arrive together. Objects in other source files
// may ask for a text while the program is still starting, when the order of initialisation between
// files is not fixed; going through this function, they find a finished table. Later calls only
// return the reference.
const std::array<LocalizedText, TEXT_ID_COUNT>& Table() {
  static const std::array<LocalizedText, TEXT_ID_COUNT> table = [] {
    // Each element starts as a default LocalizedText, with the placeholder in every column, and
    // the loop then replaces them all. The loop has to cover the full array, since an element it
    // skipped would show the placeholder on screen.
    std::array<LocalizedText, TEXT_ID_COUNT> built;
    // The index serves both arrays at once: ROWS[i] belongs to the id with value i, so built[i] is
    // the text of that id. This relies on the two compile-time checks above.
    for (std::size_t i = 0; i < built.size(); ++i) built[i] = MakeText(ROWS[i].columns);
    // The result initialises the static table, which is const from then on. The texts do not
    // change after this point, so references to them stay valid and can be read without locking.
    return built;
  }();
  return table;
}

}  // namespace

// Bound when the program starts; Row reads the table through Table, so that a reader that comes
// sooner finds it built as well.
const std::array<LocalizedText, TEXT_ID_COUNT>& LocalizedTexts::values = Table();

const LocalizedText& LocalizedTexts::Row(TEXT_ID id) {
  // Built from an empty string on purpose: the default constructor would put the placeholder into
  // every column. It is static because the function returns a reference to it, which callers may
  // hold after the call.
  static const LocalizedText EMPTY_ROW{std::string()};
  // Must come before the table access, which does no range check of its own. An id that is refused
  // gives a warning and the empty row, so the caller gets an empty text and goes on instead of
  // stopping.
  if (!IsTextRow(id)) {
    // The id is logged as a number, since a value that is not a row need not have a name.
    engine::LogWarning("LocalizedTexts: no text row " + std::to_string(static_cast<int>(id)));
    return EMPTY_ROW;
  }
  // The cast turns the id into the position of its row without any offset, so id 0 is the first
  // row of the table.
  return Table()[static_cast<std::size_t>(id)];
}

// Joins the two choices: the id picks the row, the language of the run picks the column. For
// TEXT_ID::PAUSE the row holds "Pause" in nine columns and "暂停" in the last, and the last is
// returned. An unknown id comes back as an empty string, because the empty row is empty in every
// column. The result refers to the stored text and is not a copy, so a caller that wants to
// replace a "#" has to work on a copy.
const std::string& LocalizedTexts::GetValue(TEXT_ID id) {
  // The language is asked for at each call and not kept here. The first call may thus be the one
  // that settles the language and writes it to the log, and after a reset the next call settles it
  // again. The table needs no rebuilding for that, since it holds every column.
  return Row(id)[Localization_Tovrek::language()];
}

// Returns the part of a text before its first line break, as a new string because the piece is not
// stored anywhere by itself. The text of MOVIE4_1 has no break and comes back whole, while
// MOVIE4_2 gives only "种子安全了，菜园又恢复了生机。". An unknown id gives an empty string, after the warning
// from Row.
std::string LocalizedTexts::FirstLine(TEXT_ID id) {
  const std::string& text = GetValue(id);
  // Without a break find answers npos, and substr then takes everything to the end. The break
  // itself is left out, but blanks before it stay: "任务 \n" gives "任务 " with its trailing blank.
  // Searching byte by byte is enough for the Chinese texts, since in UTF-8 the newline byte never
  // occurs inside a longer character.
  return text.substr(0, text.find('\n'));
}

}  // namespace rootmire
