/*
 * Builds the grid of level briefings: for each lectured level, the desk object, the lecturer, two
 * listeners and the words shown. The words are compile-time constants that the cell table points
 * to, while captions are looked up by desk object. The first call of list() walks the cells in
 * order and turns each into a Briefing holding one Lecture; a cell's position in the table is all
 * that ties it to its level. That same first call also sets the shared
 * AllBriefing::currentBriefing to 1. Both forms of Get end in one range check, which answers an
 * empty briefing for anything outside the grid.
 */
#include "content/AllBriefing.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/LevelInPlay.h"
#include "engine/Log.h"

namespace rootmire {

namespace {

using D = DESK_OBJECT;
using L = LECTURER;
using L1 = LISTENER_1;
using L2 = LISTENER_2;

// A caption or a lecture as we write it: English and simplified Chinese. The other columns
// repeat English, except the traditional Chinese column, which the game leaves empty.
struct Words {
  // Columns copies this into eight of the ten columns, so an edit here shows in each language
  // except the two Chinese ones.
  std::string_view english;
  // Goes into the last column. The traditional Chinese text is not part of Words; Build passes it
  // to Columns separately.
  std::string_view chinese2;
};

// Captions depend only on the desk object.
struct Caption {
  // The key CaptionOf searches for. The first match wins, so a second entry for the same desk
  // object would never be reached.
  D desk;
  // An empty pair, as for BOSS_KING, gives the same caption as having no entry at all; the entry
  // merely states that the blank is intended.
  Words words;
};

// clang-format off
constexpr Caption CAPTIONS[] = {
    {D::BONUS_SEEDS_HEALTH,         {"Defense", "防守"}},
    {D::MECHANICS_RELEASE_TOMATOS,  {"Rescuing", "营救"}},
    {D::MECHANICS_RELEASE_PUMPKIN,  {"Rescuing", "营救"}},
    {D::MECHANICS_RELEASE_EGGPLAN,  {"Rescuing", "营救"}},
    {D::MECHANICS_RELEASE_PEAS,     {"Rescuing", "营救"}},
    {D::MECHANICS_RELEASE_CUCUMBER, {"Rescuing", "营救"}},
    {D::MECHANICS_RELEASE_CORN,     {"Rescuing", "营救"}},
    {D::MECHANICS_RELEASE_PEPPER,   {"Rescuing", "营救"}},
    {D::MECHANICS_RELEASE_FROG,     {"Rescuing", "营救"}},
    {D::MECHANICS_BODYGUARD,        {"Bodyguard", "保护"}},
    {D::MECHANICS_AIRSTRIKE,        {"Air \nThreat", "空中威胁"}},
    {D::ENEMY_KAMIKAZE,             {"Sabotage", "破坏"}},
    {D::MECHANICS_SUPERWEAPON,      {"Super weapon", "超级武器"}},
    {D::MECHANICS_FOG,              {"Haze", "薄雾"}},
    {D::MECHANICS_KID_HUNGRY,       {"Kid \nHungry", "饥饿的儿童"}},
    {D::BOSS_CAPTAIN,               {"Captain", "上尉"}},
    {D::BOSS_DRAKULA,               {"Dracula", "德古拉"}},
    {D::BOSS_GRENADORN,             {"Grenadorn", "僵尸首领"}},
    {D::BOSS_SLURVANE,              {"Slurvane", "斯勒万"}},
    {D::BOSS_KING,                  {"", ""}},
};

// The lectures. Each begins with a line break; in English every line but the last ends with a
// blank and none is longer than 33 characters.
constexpr Words DEFENSE_INSATIABLE{"\nThe zombies are just \ninsatiable. Don't let them \nnear the seeds!",
                                   "\n僵尸就是贪得无厌。别让他们靠近种子！"};
// The same English text with the Chinese broken after its first sentence.
constexpr Words DEFENSE_INSATIABLE_BROKEN{DEFENSE_INSATIABLE.english, "\n僵尸就是贪得无厌。\n别让他们靠近种子！"};
// Texts are shared between levels. This one stands in cells (0,2), (0,25), (1,18) and (2,5),
// counted as location and level from 0, so an edit changes four briefings.
constexpr Words DEFENSE_WAVE{"\nA new wave is on its way. \nHold the line and keep \nthe seed beds whole!",
                             "\n新一波敌人正在赶来。\n守住防线，保护好苗床！"};
constexpr Words DEFENSE_SMELL{"\nThey smell fresh seeds from \nafar. Show them that this \nfield is guarded!",
                              "\n他们从远处就闻到了新鲜种子的味道。\n让他们知道这片田地有人守护！"};
constexpr Words DEFENSE_AIM{"\nThe enemy has brought \nreinforcements. Aim well \nand don't waste a shot!",
                            "\n敌人带来了增援。\n瞄准好，别浪费一发子弹！"};
constexpr Words DEFENSE_HORDE{"\nScouts report a large \nhorde moving in. Every \nseed counts - defend them!",
                              "\n侦察兵报告有一大群敌人逼近。\n每一颗种子都很重要，保护好它们！"};
constexpr Words DEFENSE_GUARD{"\nDon't let your guard down: \nthe zombies come in \nwaves and never rest.",
                              "\n不要放松警惕：\n僵尸一波接一波，从不停歇。"};
constexpr Words DEFENSE_HARVEST{"\nThe beds are our future \nharvest. Keep every zombie \naway from them!",
                                "\n苗床是我们未来的收成。\n别让任何僵尸靠近！"};
// Cell (2,25) uses this text with a line break in the traditional Chinese column, while (0,18),
// (1,11) and (2,1) use it without. That is why the break is a flag of the cell and not a part of
// Words.
constexpr Words DEFENSE_SHELVES{"\nThis time they attack \nfrom every shelf at once. \nStay sharp and hold out!",
                                "\n这次他们会从每一层同时进攻。\n保持警惕，坚持住！"};
constexpr Words DEFENSE_STAND{"\nThe harder they push, \nthe tougher we stand. \nProtect the seeds!",
                              "\n他们攻得越猛，我们守得越稳。\n保护种子！"};

// Each rescue text belongs to one cell, unlike the defense texts above. The desk object of that
// cell names the same prisoner, and both have to be changed together.
constexpr Words RESCUE_TOMATO{"\nThe zombies have caught \nprivate Tomato! Break his \ncage and set him free!",
                              "\n僵尸抓住了列兵番茄！\n打破笼子，救他出来！"};
constexpr Words RESCUE_PUMPKIN{"\nEngineer Pumpkin is locked \nin a cage. Shoot the cage \nopen and he joins us!",
                               "\n工兵南瓜被关在笼子里。\n打开笼子，他就会加入我们！"};
constexpr Words RESCUE_EGGPLANT{"\nA zombie drags a cage with \nEggplant inside. Stop him \nbefore he gets away!",
                                "\n一个僵尸拖着关着茄子的笼子。\n在他逃走之前拦住他！"};
constexpr Words RESCUE_PEAS{"\nSergeant Peas is a prisoner \nof the zombies. Free him and \nhe will fight for us!",
                            "\n豌豆中士成了僵尸的俘虏。\n救出他，他会为我们而战！"};
constexpr Words RESCUE_CUCUMBER{"\nBombardier Cucumber is \ncaged! Break the bars and \nget him back to the beds!",
                                "\n炮手黄瓜被关起来了！\n打破栅栏，把他带回苗床！"};
constexpr Words RESCUE_CORN{"\nCannoneer Corn is held \ncaptive. Free him and his \ncannon is ours!",
                            "\n炮兵玉米被俘虏了。\n救出他，他的大炮就归我们了！"};
constexpr Words RESCUE_PEPPER{"\nPepper is trapped in a \ncage. Set him free and he \nwill burn the enemy!",
                              "\n辣椒被困在笼子里。\n救出他，他会烧毁敌人！"};
constexpr Words RESCUE_FROG{"\nThe zombies have caught \nour frog! Free it and it \nwill snap up the enemy.",
                            "\n僵尸抓住了我们的青蛙！\n救出它，它会吞掉敌人。"};

// The accepted losses are plain words, not filled in from a value, so a new limit has to be
// written by hand into both languages. This text serves (0,3) and (1,2).
constexpr Words GUARD_ESCAPE{"\nCarrot squad ventured a daring \nescape! Don't let them die! \nAccepted losses - 2 soldiers.",
                             "\n胡萝卜小分队冒险逃脱了！ \n别让他们牺牲！ \n可接受伤员-2个士兵"};
// Same wording as GUARD_COVER_1 apart from the number of soldiers: this one belongs to (0,22), the
// other to (2,21). Mixing them up would announce the wrong limit. The neighbouring literals form
// one string, and the split between them adds no line break.
constexpr Words GUARD_COVER_2{"\nWe need to provide cover \nfire for the carrots' escape! \nThe mission is successful if \n"
                              "you lose no more than 2 soldiers.",
                              "\n我们需要提供掩护火力协助胡萝卜逃跑！\n不要损失超过 2 \n个士兵，任务就成功了。"};
constexpr Words GUARD_COVER_1{"\nWe need to provide cover \nfire for the carrots' escape! \nThe mission is successful if \n"
                              "you lose no more than 1 soldiers.",
                              "\n我们需要提供掩护火力协助胡萝卜逃跑！\n不要损失超过 1 \n个士兵，任务就成功了。"};
constexpr Words GUARD_BREAKOUT{"\nMore carrots are breaking \nout! Clear their way home. \nAccepted losses - 3 soldiers.",
                               "\n更多胡萝卜正在突围！\n为他们扫清回家的路。\n可接受伤员-3个士兵"};
constexpr Words GUARD_UNDER_FIRE{"\nThe carrots are heading \nhome under fire. Keep the \nzombies off them! Accepted \n"
                                 "losses - 2 soldiers.",
                                 "\n胡萝卜们正冒着炮火回家。\n别让僵尸靠近他们！\n可接受伤员-2个士兵"};

// Used by (0,7), the first cell with MECHANICS_AIRSTRIKE, so it is the one that explains tapping
// the player's own planes. The later air texts take that as known.
constexpr Words AIR_PLANES{"\nEnemy planes are coming! \nShoot them down, and tap \nour own planes: they bomb \n"
                           "the zombies below.",
                           "\n敌机来了！\n把它们击落，再点击我们自己的飞机，\n它们会轰炸下面的僵尸。"};
constexpr Words AIR_BOMBERS{"\nThe sky is full of enemy \nbombers today. Keep an eye \non the clouds!",
                            "\n今天天上满是敌人的轰炸机。\n注意云层！"};
constexpr Words AIR_PARATROOPERS{"\nParatroopers! Hit them \nwhile they are still in \nthe air.",
                                 "\n伞兵来了！\n趁他们还在空中就击中他们。"};
constexpr Words AIR_SQUADRON{"\nA whole squadron is flying \nin. Bring them down before \nthey reach the beds!",
                             "\n一整个中队正在飞来。\n在他们到达苗床之前把他们击落！"};

// Stands at (0,13), the first ENEMY_KAMIKAZE cell, and explains how to put out the wick. The next
// text, at (0,20) and (2,2), says they are back, so it has to stay behind this one.
constexpr Words SABOTAGE_WICK{"\nA saboteur with a lit wick \nis coming! Tap the wick to \nput it out in time.",
                              "\n一个点着引信的破坏者来了！\n及时点击引信把它掐灭。"};
constexpr Words SABOTAGE_BACK{"\nThe kamikazes are back. \nDon't let them reach the \nbeds with their bombs!",
                              "\n神风敢死队又回来了。\n别让他们带着炸弹冲到苗床！"};
constexpr Words SABOTAGE_BLAST{"\nWatch out for burning \nwicks: one blast can wipe \nout a whole bed.",
                               "\n小心燃烧的引信：\n一次爆炸就能毁掉整片苗床。"};
constexpr Words SABOTAGE_EVERYWHERE{"\nSaboteurs everywhere! \nPut out their wicks or \nshoot them from afar.",
                                    "\n到处都是破坏者！\n掐灭他们的引信，或者远远地击倒他们。"};

// Introduces the weapon at (1,6). The other three weapon texts speak of it as something already at
// hand and are placed in later cells.
constexpr Words WEAPON_SECRET{"\nOur carrots have built a \nsecret weapon. Use it when \nthe enemy is thickest!",
                              "\n我们的胡萝卜造出了秘密武器。\n在敌人最密集的时候使用它！"};
constexpr Words WEAPON_BOMBS{"\nThe carrot bombs are ready. \nSend them against the \nstrongest zombies!",
                             "\n胡萝卜炸弹准备好了。\n用它们对付最强的僵尸！"};
constexpr Words WEAPON_SAVE{"\nSave the super weapon for \nthe hardest moment: it \ncan turn the battle.",
                            "\n把超级武器留到最艰难的时刻：\n它能扭转战局。"};
constexpr Words WEAPON_FEAR{"\nThe zombies fear our new \nweapon. Strike hard and \nstrike at the right time!",
                            "\n僵尸害怕我们的新武器。\n在正确的时机狠狠出击！"};

// Serves both (1,10) and (2,6), each the first MECHANICS_FOG cell of its location. The Chinese
// breaks fall inside sentences and set the line width, so they need moving when the wording
// changes.
constexpr Words HAZE_SNEAK{"\nThey decided to sneak up \nunnoticed. We don't give up our \nseeds so easily! Visibility \n"
                           "reduced due to thick fog.",
                           "\n他们决定悄悄地靠近，不\n引起注意。我们不会这么\n轻易就放弃我们的种子！\n浓雾降低了能见度。"};
constexpr Words HAZE_FIELD{"\nA thick fog covers the \nfield. Shoot at what you \nsee before it comes closer!",
                           "\n浓雾笼罩了田野。\n趁敌人靠近之前，看到就射击！"};
constexpr Words HAZE_HIDES{"\nThe haze hides the zombies \nuntil the last moment. \nStay alert!",
                           "\n薄雾把僵尸藏到最后一刻。\n保持警惕！"};
constexpr Words HAZE_SWAMP{"\nFog rolls in from the \nswamp. Listen for the \nenemy and hold the beds!",
                           "\n雾气从沼泽涌来。\n留意敌人的动静，守住苗床！"};

// Explains tapping the frog and stands at (2,11), after the frog's rescue at (2,4). HUNGRY_FEED at
// (2,16) and HUNGRY_HUNT at (2,22) build on it.
constexpr Words HUNGRY_SNAP{"\nThe little frog is hungry! \nTap it and it will snap \nup the nearest zombie.",
                            "\n小青蛙饿了！\n点击它，它就会吞掉最近的僵尸。"};
constexpr Words HUNGRY_FEED{"\nFeed the frog with zombies: \nthe more it eats, the \nfewer reach our beds.",
                            "\n用僵尸喂饱青蛙：\n它吃得越多，到达苗床的敌人就越少。"};
constexpr Words HUNGRY_HUNT{"\nThe frog has a big appetite \ntoday. Let it hunt while \nyou guard the seeds.",
                            "\n青蛙今天胃口很大。\n你守护种子，让它去捕猎。"};

// The three Captain texts tell one story in order, at (0,9), (0,19) and (0,29). Swapping them in
// the cell table would put his last stand before his return, and no assert would notice.
constexpr Words CAPTAIN_LEADS{"\nThe zombie Captain leads \nthe attack himself. Beat \nhim and his army retreats!",
                              "\n僵尸上尉亲自带队进攻。\n打败他，他的军队就会撤退！"};
constexpr Words CAPTAIN_BACK{"\nThe Captain is back and \nangrier than ever. Drive \nhim off the field again!",
                             "\n上尉回来了，而且比以前更愤怒。\n再次把他赶出战场！"};
constexpr Words CAPTAIN_LAST{"\nThis is the Captain's last \nstand. Finish him off and \nfree the valley!",
                             "\n这是上尉最后的抵抗。\n彻底打败他，解放山谷！"};

// Tells the player that carrots are what defeats him. The three Dracula texts follow the pattern
// of the Captain's, at levels 9, 19 and 29 of location 1.
constexpr Words DRACULA_HERE{"\nGet ready for a tough battle: \nDracula's here! Only carrots \ncan defeat him.",
                             "\n做好艰苦战斗的准备，德古拉来了！ \n只有胡萝卜可以打败他。"};
constexpr Words DRACULA_RISEN{"\nDracula has risen again! \nOnly the carrots can hurt \nhim - protect them well!",
                              "\n德古拉又复活了！\n只有胡萝卜能伤到他，保护好它们！"};
constexpr Words DRACULA_LAST{"\nThe last night of Dracula \nhas come. Let the carrots \nend his reign for good!",
                             "\n德古拉的最后一夜来临了。\n让胡萝卜彻底结束他的统治！"};

// The Chinese text calls him 僵尸首领, the same words as in his caption; change the two together. His
// texts stand at (2,9), (2,19) and (2,29).
constexpr Words GRENADORN_CANNON{"\nGrenadorn rolls in his big \ncannon. Dodge the balls \nand strike back!",
                                 "\n僵尸首领推来了他的大炮。\n躲开炮弹，反击！"};
constexpr Words GRENADORN_LOADED{"\nGrenadorn's cannon is \nloaded again. Keep the \nbeds safe from its fire!",
                                 "\n僵尸首领的大炮又装好了弹药。\n保护苗床免受炮火攻击！"};
constexpr Words GRENADORN_FINAL{"\nThe final battle with \nGrenadorn! Everything we \nhave grown is at stake.",
                                "\n与僵尸首领的最终决战！\n我们种下的一切都在此一搏。"};

// Slurvane comes between the Grenadorn fights, at (2,14) and (2,24), so his second text can say
// that he is back.
constexpr Words SLURVANE_HEAD{"\nSlurvane walks at the \nhead of his troops. Wear \nhim down shot by shot!",
                              "\n斯勒万走在他的部队最前面。\n一枪一枪地消耗他！"};
constexpr Words SLURVANE_ARMY{"\nSlurvane is back with a \nbigger army. Don't let \nhim reach the beds!",
                              "\n斯勒万带着更大的军队回来了。\n别让他到达苗床！"};

// The fourth location's boss level: a bare line break in every column.
constexpr Words KING_NOTHING{"\n", "\n"};
// clang-format on

// One cell of the grid. A few cells hold a line break instead of the empty text in the
// traditional Chinese column.
struct Cell {
  // Does two jobs in Build: it is handed to the Lecture as its desk object and it selects the
  // caption. A cell therefore has no caption of its own.
  D desk;
  L lecturer;
  // NO is passed on to the Briefing like any other listener value; Build gives it no special
  // treatment.
  L1 listener_1;
  L2 listener_2;
  // Points to one of the constants above, which live as long as the program. Build dereferences it
  // without a check, so a new row must set it.
  const Words* text;
  // The default lets rows leave the flag out. Build reads it for the lecture text and never for
  // the caption, whose traditional Chinese column stays empty.
  bool chineseBreak = false;
};

// Also serves as the index of the row after these locations: the King's briefing goes to
// grid[3][0]. With 30 levels to a location the table needs 3 * 30 + 1 = 91 cells, which the assert
// after it enforces.
constexpr int LECTURED_LOCATIONS = 3;
// Lectured locations use their own number as environment. The King's location has index 3 but
// takes 2, the same environment as location 2.
constexpr int KING_ENVIRONMENT = 2;

// Cells (0,0) .. (2,29) in row order, then (3,0).
// clang-format off
constexpr Cell CELLS[] = {
    // Location 0.
    {D::BONUS_SEEDS_HEALTH,        L::SUNLOWER, L1::NO,      L2::NO,       &DEFENSE_INSATIABLE},
    {D::MECHANICS_RELEASE_TOMATOS, L::SUNLOWER, L1::NO,      L2::NO,       &RESCUE_TOMATO},
    {D::BONUS_SEEDS_HEALTH,        L::SUNLOWER, L1::NO,      L2::NO,       &DEFENSE_WAVE},
    {D::MECHANICS_BODYGUARD,       L::SUNLOWER, L1::NO,      L2::TOMATO,   &GUARD_ESCAPE},
    {D::BONUS_SEEDS_HEALTH,        L::SUNLOWER, L1::NO,      L2::NO,       &DEFENSE_SMELL},
    {D::MECHANICS_RELEASE_PUMPKIN, L::SUNLOWER, L1::NO,      L2::TOMATO,   &RESCUE_PUMPKIN},
    {D::BONUS_SEEDS_HEALTH,        L::SUNLOWER, L1::NO,      L2::TOMATO,   &DEFENSE_AIM},
    {D::MECHANICS_AIRSTRIKE,       L::CARROT,   L1::NO,      L2::TOMATO,   &AIR_PLANES},
    {D::BONUS_SEEDS_HEALTH,        L::SUNLOWER, L1::NO,      L2::NO,       &DEFENSE_HORDE},
    {D::BOSS_CAPTAIN,              L::SUNLOWER, L1::PUMPKIN, L2::TOMATO,   &CAPTAIN_LEADS},
    {D::MECHANICS_BODYGUARD,       L::SUNLOWER, L1::PUMPKIN, L2::TOMATO,   &GUARD_BREAKOUT},
    {D::BONUS_SEEDS_HEALTH,        L::SUNLOWER, L1::PUMPKIN, L2::TOMATO,   &DEFENSE_GUARD},
    {D::MECHANICS_AIRSTRIKE,       L::CARROT,   L1::NO,      L2::NO,       &AIR_BOMBERS},
    {D::ENEMY_KAMIKAZE,            L::EGGPLANT, L1::PUMPKIN, L2::TOMATO,   &SABOTAGE_WICK},
    {D::MECHANICS_BODYGUARD,       L::SUNLOWER, L1::PUMPKIN, L2::TOMATO,   &GUARD_UNDER_FIRE},
    {D::BONUS_SEEDS_HEALTH,        L::SUNLOWER, L1::PUMPKIN, L2::TOMATO,   &DEFENSE_HARVEST},
    {D::MECHANICS_AIRSTRIKE,       L::CARROT,   L1::PUMPKIN, L2::TOMATO,   &AIR_PARATROOPERS},
    {D::MECHANICS_RELEASE_EGGPLAN, L::SUNLOWER, L1::PUMPKIN, L2::TOMATO,   &RESCUE_EGGPLANT},
    {D::BONUS_SEEDS_HEALTH,        L::SUNLOWER, L1::PUMPKIN, L2::TOMATO,   &DEFENSE_SHELVES},
    {D::BOSS_CAPTAIN,              L::SUNLOWER, L1::PUMPKIN, L2::TOMATO,   &CAPTAIN_BACK},
    {D::ENEMY_KAMIKAZE,            L::EGGPLANT, L1::PUMPKIN, L2::TOMATO,   &SABOTAGE_BACK},
    {D::BONUS_SEEDS_HEALTH,        L::SUNLOWER, L1::PUMPKIN, L2::TOMATO,   &DEFENSE_INSATIABLE},
    {D::MECHANICS_BODYGUARD,       L::SUNLOWER, L1::PUMPKIN, L2::TOMATO,   &GUARD_COVER_2},
    {D::BONUS_SEEDS_HEALTH,        L::SUNLOWER, L1::PUMPKIN, L2::TOMATO,   &DEFENSE_STAND},
    {D::ENEMY_KAMIKAZE,            L::EGGPLANT, L1::PUMPKIN, L2::TOMATO,   &SABOTAGE_BLAST},
    {D::BONUS_SEEDS_HEALTH,        L::SUNLOWER, L1::PUMPKIN, L2::TOMATO,   &DEFENSE_WAVE},
    {D::MECHANICS_AIRSTRIKE,       L::CARROT,   L1::PUMPKIN, L2::TOMATO,   &AIR_SQUADRON},
    {D::BONUS_SEEDS_HEALTH,        L::SUNLOWER, L1::PUMPKIN, L2::TOMATO,   &DEFENSE_SMELL},
    {D::ENEMY_KAMIKAZE,            L::EGGPLANT, L1::PUMPKIN, L2::TOMATO,   &SABOTAGE_EVERYWHERE},
    {D::BOSS_CAPTAIN,              L::SUNLOWER, L1::PUMPKIN, L2::TOMATO,   &CAPTAIN_LAST},
    // Location 1.
    {D::MECHANICS_RELEASE_PEAS,     L::SUNLOWER, L1::NO,   L2::NO,         &RESCUE_PEAS},
    {D::BONUS_SEEDS_HEALTH,         L::PEAS,     L1::NO,   L2::NO,         &DEFENSE_AIM},
    {D::MECHANICS_BODYGUARD,        L::PEAS,     L1::NO,   L2::NO,         &GUARD_ESCAPE},
    {D::BONUS_SEEDS_HEALTH,         L::PEAS,     L1::NO,   L2::CUCUMBER,   &DEFENSE_HORDE},
    {D::MECHANICS_RELEASE_CUCUMBER, L::PEAS,     L1::NO,   L2::CUCUMBER,   &RESCUE_CUCUMBER},
    {D::BONUS_SEEDS_HEALTH,         L::PEAS,     L1::CORN, L2::CUCUMBER,   &DEFENSE_GUARD},
    {D::MECHANICS_SUPERWEAPON,      L::CARROT,   L1::CORN, L2::CUCUMBER,   &WEAPON_SECRET},
    {D::MECHANICS_RELEASE_CORN,     L::PEAS,     L1::CORN, L2::CUCUMBER,   &RESCUE_CORN},
    {D::BONUS_SEEDS_HEALTH,         L::PEAS,     L1::CORN, L2::CUCUMBER,   &DEFENSE_HARVEST},
    {D::BOSS_DRAKULA,               L::CARROT,   L1::CORN, L2::CUCUMBER,   &DRACULA_HERE},
    {D::MECHANICS_FOG,              L::PEAS,     L1::CORN, L2::CUCUMBER,   &HAZE_SNEAK},
    {D::BONUS_SEEDS_HEALTH,         L::PEAS,     L1::NO,   L2::NO,         &DEFENSE_SHELVES},
    {D::MECHANICS_AIRSTRIKE,        L::CARROT,   L1::CORN, L2::CUCUMBER,   &AIR_BOMBERS},
    {D::MECHANICS_FOG,              L::PEAS,     L1::NO,   L2::NO,         &HAZE_FIELD},
    {D::BONUS_SEEDS_HEALTH,         L::PEAS,     L1::CORN, L2::CUCUMBER,   &DEFENSE_STAND},
    {D::MECHANICS_SUPERWEAPON,      L::CARROT,   L1::CORN, L2::CUCUMBER,   &WEAPON_BOMBS},
    {D::BONUS_SEEDS_HEALTH,         L::PEAS,     L1::CORN, L2::CUCUMBER,   &DEFENSE_INSATIABLE},
    {D::MECHANICS_BODYGUARD,        L::PEAS,     L1::CORN, L2::CUCUMBER,   &GUARD_UNDER_FIRE},
    {D::BONUS_SEEDS_HEALTH,         L::PEAS,     L1::CORN, L2::CUCUMBER,   &DEFENSE_WAVE},
    {D::BOSS_DRAKULA,               L::CARROT,   L1::CORN, L2::CUCUMBER,   &DRACULA_RISEN},
    {D::BONUS_SEEDS_HEALTH,         L::PEAS,     L1::CORN, L2::CUCUMBER,   &DEFENSE_SMELL},
    {D::MECHANICS_FOG,              L::PEAS,     L1::NO,   L2::NO,         &HAZE_HIDES},
    {D::BONUS_SEEDS_HEALTH,         L::PEAS,     L1::CORN, L2::CUCUMBER,   &DEFENSE_AIM},
    {D::MECHANICS_SUPERWEAPON,      L::CARROT,   L1::NO,   L2::NO,         &WEAPON_SAVE},
    {D::BONUS_SEEDS_HEALTH,         L::PEAS,     L1::CORN, L2::CUCUMBER,   &DEFENSE_HORDE},
    {D::MECHANICS_FOG,              L::PEAS,     L1::CORN, L2::CUCUMBER,   &HAZE_SWAMP},
    {D::BONUS_SEEDS_HEALTH,         L::PEAS,     L1::CORN, L2::CUCUMBER,   &DEFENSE_GUARD},
    {D::MECHANICS_SUPERWEAPON,      L::CARROT,   L1::CORN, L2::CUCUMBER,   &WEAPON_FEAR},
    {D::BONUS_SEEDS_HEALTH,         L::PEAS,     L1::CORN, L2::CUCUMBER,   &DEFENSE_HARVEST},
    {D::BOSS_DRAKULA,               L::CARROT,   L1::CORN, L2::CUCUMBER,   &DRACULA_LAST},
    // Location 2.
    {D::MECHANICS_RELEASE_PEPPER, L::SUNLOWER, L1::PUMPKIN, L2::CUCUMBER, &RESCUE_PEPPER},
    {D::BONUS_SEEDS_HEALTH,       L::PEPPER,   L1::CORN,    L2::TOMATO,   &DEFENSE_SHELVES},
    {D::ENEMY_KAMIKAZE,           L::EGGPLANT, L1::NO,      L2::CUCUMBER, &SABOTAGE_BACK},
    {D::BONUS_SEEDS_HEALTH,       L::PEPPER,   L1::CORN,    L2::TOMATO,   &DEFENSE_STAND},
    {D::MECHANICS_RELEASE_FROG,   L::PEPPER,   L1::PUMPKIN, L2::TOMATO,   &RESCUE_FROG},
    {D::BONUS_SEEDS_HEALTH,       L::SUNLOWER, L1::PEPPER,  L2::CUCUMBER, &DEFENSE_WAVE},
    {D::MECHANICS_FOG,            L::PEPPER,   L1::PUMPKIN, L2::CUCUMBER, &HAZE_SNEAK},
    {D::MECHANICS_SUPERWEAPON,    L::CARROT,   L1::NO,      L2::NO,       &WEAPON_BOMBS},
    {D::BONUS_SEEDS_HEALTH,       L::PEAS,     L1::CORN,    L2::TOMATO,   &DEFENSE_INSATIABLE_BROKEN},
    {D::BOSS_GRENADORN,           L::SUNLOWER, L1::PEPPER,  L2::CUCUMBER, &GRENADORN_CANNON},
    {D::BONUS_SEEDS_HEALTH,       L::PEPPER,   L1::PEPPER,  L2::CUCUMBER, &DEFENSE_SMELL},
    {D::MECHANICS_KID_HUNGRY,     L::FROG,     L1::CORN,    L2::TOMATO,   &HUNGRY_SNAP},
    {D::ENEMY_KAMIKAZE,           L::EGGPLANT, L1::PUMPKIN, L2::TOMATO,   &SABOTAGE_EVERYWHERE},
    {D::MECHANICS_FOG,            L::SUNLOWER, L1::PEPPER,  L2::TOMATO,   &HAZE_FIELD},
    {D::BOSS_SLURVANE,            L::PEPPER,   L1::CORN,    L2::PEPPER,   &SLURVANE_HEAD, true},
    {D::BONUS_SEEDS_HEALTH,       L::PEAS,     L1::CORN,    L2::PEPPER,   &DEFENSE_AIM},
    {D::MECHANICS_KID_HUNGRY,     L::FROG,     L1::CORN,    L2::PEPPER,   &HUNGRY_FEED, true},
    {D::MECHANICS_FOG,            L::PEPPER,   L1::CORN,    L2::PEPPER,   &HAZE_SWAMP},
    {D::BONUS_SEEDS_HEALTH,       L::PEPPER,   L1::CORN,    L2::PEPPER,   &DEFENSE_HORDE},
    {D::BOSS_GRENADORN,           L::PEAS,     L1::CORN,    L2::PEPPER,   &GRENADORN_LOADED, true},
    {D::BONUS_SEEDS_HEALTH,       L::SUNLOWER, L1::CORN,    L2::PEPPER,   &DEFENSE_GUARD},
    {D::MECHANICS_BODYGUARD,      L::PEAS,     L1::CORN,    L2::PEPPER,   &GUARD_COVER_1},
    {D::MECHANICS_KID_HUNGRY,     L::FROG,     L1::CORN,    L2::PEPPER,   &HUNGRY_HUNT, true},
    {D::BONUS_SEEDS_HEALTH,       L::PEPPER,   L1::CORN,    L2::PEPPER,   &DEFENSE_HARVEST},
    {D::BOSS_SLURVANE,            L::PEAS,     L1::CORN,    L2::PEPPER,   &SLURVANE_ARMY, true},
    {D::BONUS_SEEDS_HEALTH,       L::SUNLOWER, L1::CORN,    L2::PEPPER,   &DEFENSE_SHELVES, true},
    {D::MECHANICS_AIRSTRIKE,      L::CARROT,   L1::CORN,    L2::PEPPER,   &AIR_SQUADRON},
    {D::MECHANICS_SUPERWEAPON,    L::CARROT,   L1::CORN,    L2::PEPPER,   &WEAPON_FEAR},
    {D::BONUS_SEEDS_HEALTH,       L::PEPPER,   L1::CORN,    L2::PEPPER,   &DEFENSE_STAND},
    {D::BOSS_GRENADORN,           L::PEPPER,   L1::CORN,    L2::PEPPER,   &GRENADORN_FINAL, true},
    // Location 3, level 0: the King.
    {D::BOSS_KING,                L::PEAS,     L1::CORN,    L2::PEPPER,   &KING_NOTHING, true},
};
// clang-format on

static_assert(std::size(CELLS) == LECTURED_LOCATIONS * CONST::LEVEL_COUNT + 1);

// Ten columns: English everywhere but the two Chinese ones.
LocalizedText Columns(const Words& words, std::string_view chinese) {
  // Converted once, then copied into the eight English places below.
  const std::string english(words.english);
  // The order of the arguments decides which language gets which text. The seventh is the
  // traditional Chinese column, which takes the separate parameter, and the tenth takes the
  // simplified Chinese.
  return LocalizedText(english, english, english, english, english, english, std::string(chinese), english,
                       english, std::string(words.chinese2));
}

// Searches the captions from the top; BOSS_DRAKULA, for example, gives "Dracula" and 德古拉. A plain
// scan is enough, since it runs once per cell while the grid is built. The result refers to static
// data and may be kept.
const Words& CaptionOf(D desk) {
  for (const Caption& caption : CAPTIONS) {
    if (caption.desk == desk) return caption.words;
  }
  // Returned by reference, so it has to be static; an ordinary local would be gone when the caller
  // reads it.
  static constexpr Words NONE{"", ""};
  return NONE;
}

// Makes the Briefing of one cell, with exactly one Lecture in it. The environment comes from the
// caller because a cell does not know its own location.
Briefing Build(const Cell& cell, int environment) {
  std::vector<Lecture> lectures;
  // Two column sets are built: the caption, with an empty traditional Chinese text, and the
  // lecture, where a flagged cell such as (2,14) gets a bare line break in that column instead.
  lectures.emplace_back(cell.desk, Columns(CaptionOf(cell.desk), ""),
                        Columns(*cell.text, cell.chineseBreak ? "\n" : ""));
  // The vector is moved because it is not needed again, which avoids copying the lecture and its
  // twenty strings.
  return Briefing(environment, cell.lecturer, cell.listener_1, cell.listener_2, std::move(lectures));
}

// Runs once, from the static in list(). It must not call list() or Get with a valid level itself:
// entering the initialization of that static again is undefined behaviour.
AllBriefing::Grid BuildGrid() {
  // A side effect on shared state. A value stored in currentBriefing before the grid is first used
  // is overwritten here, while later values stay, since this function does not run again.
  AllBriefing::currentBriefing = 1;
  // Starts out with default briefings. Cells not assigned below keep them, such as the King's
  // location from level 1 on.
  AllBriefing::Grid grid;
  // Counts on across the locations and is not reset: location 0 takes cells 0 to 29, location 1
  // takes 30 to 59, location 2 takes 60 to 89, and the King's cell is 90.
  std::size_t next = 0;
  // Cell (location, level) is thus CELLS[location * 30 + level]: (1,9) reads CELLS[39], Dracula's
  // first fight. A row put in the wrong place shifts the levels around it, and the size assert
  // sees a changed count but not a changed order.
  for (int location = 0; location < LECTURED_LOCATIONS; ++location) {
    // Goes through the levels in rising order and uses up one cell for each. The location number
    // is passed along as the environment.
    for (Briefing& briefing : grid[static_cast<std::size_t>(location)])
      briefing = Build(CELLS[next++], location);
  }
  // The fourth location: its boss level, then cells with no lecture (default briefings).
  grid[LECTURED_LOCATIONS][0] = Build(CELLS[next], KING_ENVIRONMENT);
  return grid;
}

}  // namespace

// The grid is built on the first call and shared from then on. That first call, whether made
// directly or through Get, is also the moment currentBriefing is set to 1.
const AllBriefing::Grid& AllBriefing::list() {
  static const Grid grid = BuildGrid();
  return grid;
}

// Answers a usable reference in every case, so callers need no null check. A level inside the grid
// that has no lecture, such as (3,1), gives its default briefing without a warning.
const Briefing& AllBriefing::Get(int location, int level) {
  // Both numbers are tested while still signed, before the casts below, where -1 would become a
  // huge index. With 30 levels, 29 is the last one accepted.
  if (location < 0 || location >= CONST::ALL_LOCATION_COUNT || level < 0 || level >= CONST::LEVEL_COUNT) {
    // Built the first time a request falls outside, and static because it is returned by
    // reference. This path does not touch list(), so a bad request neither builds the grid nor
    // resets currentBriefing.
    static const Briefing NONE;
    engine::LogWarning("AllBriefing: no briefing for location " + std::to_string(location) + ", level " +
                       std::to_string(level));
    return NONE;
  }
  // The range check above makes both indices valid for the grid. A first valid request pays for
  // building the whole of it.
  return list()[static_cast<std::size_t>(location)][static_cast<std::size_t>(level)];
}

// Takes one running number for location and level, lets LevelInPlay split it and leaves the range
// check to the other overload.
const Briefing& AllBriefing::Get(int levelLocationNumber) {
  // Turned away before LocationOf and LevelOf see a negative number. The pair (-1, -1) is sure to
  // fail the range check, so the same warning and empty briefing result; the log then shows -1
  // twice, not the number that was passed.
  if (levelLocationNumber < 0) return Get(-1, -1);
  // A number that is too large needs no test here: whatever location and level come out of the
  // split are checked by the overload called.
  return Get(LevelInPlay::LocationOf(levelLocationNumber), LevelInPlay::LevelOf(levelLocationNumber));
}

}  // namespace rootmire
