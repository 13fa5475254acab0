/*
 * Exercises the social and score service through a fake network, a steppable clock and in-memory
 * notifications. The fixture lets the service run its first frame and records the states it
 * announces; tests then force a state, add known users or set the fake reply, call the service and
 * step frames or seconds to let its routines finish. Login state, known users and pending requests
 * are shared by the calls, so tests often repeat a call to show that nothing was left behind. The
 * last group pauses and resumes the app to see which notifications are planned and cancelled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "data/ACHIEVEMENT.h"
#include "data/LocalizedTexts.h"
#include "data/Tovrek_Progress.h"
#include "data/Upgrade.h"
#include "engine/Clock.h"
#include "engine/Prefs.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/platform/LocalNotifications.h"
#include "services/RequestsServer.h"
#include "services/Tovrek_Platform.h"
#include "support/FakePlatform.h"
#include "support/ResourceFolder.h"
#include "support/TestApp.h"

namespace rootmire::test {
namespace {

using STATE = RequestsServer::STATE;
using engine::platform::StoredNotifications;

// The service after its first frame, with every state it announces recorded.
class RequestsServerTest : public ::testing::Test {
 protected:
  // Subscribes before the first frame, or the CONNECTING announced in that frame would be missed.
  RequestsServerTest() {
    server->onChangeState.Subscribe([this](STATE state) { told.push_back(state); });
    test.StepFrames(1);
  }

  // Known users as a login would make them: the player first, then friends with one score each.
  void KnowUsers(const std::vector<int>& friendScores) {
    // The player has id 1, a picture and no score sheet; having none must be handled like having
    // no points.
    server->userDatas().push_back({1, {"me", std::nullopt, me}});
    for (std::size_t i = 0; i < friendScores.size(); ++i) {
      RequestsServer::ScoreGrid grid{};
      // The score belongs to location 0, level 4, the level the score table test asks for.
      grid[0][4] = friendScores[i];
      // Friend ids start at 2, so "friend 0" has id 2 and stands at index 1 of the list.
      server->userDatas().push_back(
          {static_cast<RequestsServer::UserId>(i + 2), {"friend " + std::to_string(i), grid, nullptr}});
    }
  }

  // Must stay the first member: the service and the fake network below are taken from the running
  // app.
  TestApp test;
  RequestsServer* server = RequestsServer::Instance();
  FakeNetwork& network = *test.platform().network;
  std::vector<STATE> told;
  RequestsServer::Picture me = std::make_shared<engine::Texture>("avatar", 1, 1);
};

TEST_F(RequestsServerTest, TheLoginStaysConnecting) {
  EXPECT_EQ(server->state(), STATE::CONNECTING);
  EXPECT_EQ(told, std::vector{STATE::CONNECTING});
  // None of these asks may restart a login under way, and none may announce the state again.
  server->Toggle();
  server->Login(false, false);
  server->Login(true, true);
  EXPECT_EQ(server->state(), STATE::CONNECTING);
  EXPECT_EQ(told.size(), 1u);
}

TEST_F(RequestsServerTest, TheStateMovesAsTheSocialButtonAndTheBattleAsk) {
  struct Case {
    const char* name;
    STATE from;
    void (*ask)(RequestsServer&);
    STATE to;
  };
  // Login's second argument decides what happens while online: false connects again, true leaves
  // the state alone. A successful login leads to CONNECTING, not straight to ONLINE.
  const Case cases[] = {
      {"toggle offline", STATE::OFFLINE, [](RequestsServer& s) { s.Toggle(); }, STATE::CONNECTING},
      {"toggle online", STATE::ONLINE, [](RequestsServer& s) { s.Toggle(); }, STATE::OFFLINE},
      {"login offline", STATE::OFFLINE, [](RequestsServer& s) { s.Login(false, true); }, STATE::CONNECTING},
      {"login online", STATE::ONLINE, [](RequestsServer& s) { s.Login(false, false); }, STATE::CONNECTING},
      {"login online, checked", STATE::ONLINE, [](RequestsServer& s) { s.Login(false, true); },
       STATE::ONLINE},
      {"login success", STATE::OFFLINE, [](RequestsServer& s) { s.OnLoginSuccess(); }, STATE::CONNECTING},
      {"login failed", STATE::CONNECTING, [](RequestsServer& s) { s.OnLoginFailed("denied"); },
       STATE::OFFLINE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Forces the starting state, so a case does not depend on where the one before it ended.
    server->SetState(c.from);
    c.ask(*server);
    EXPECT_EQ(server->state(), c.to);
  }
}

TEST_F(RequestsServerTest, ChecksAndPostsAreRefusedAndNothingStaysPending) {
  std::vector<bool> answers;
  const RequestsServer::Callback record = [&answers](bool value) { answers.push_back(value); };

  EXPECT_FALSE(server->CheckLike(record));
  EXPECT_FALSE(server->FaceBookWallPost("Done! %username%", "https://example.org/a.png", "", record));
  EXPECT_TRUE(answers.empty());        // a like check or a post is never answered
  EXPECT_EQ(server->fbMessage(), "");  // refused while connecting, so nothing is kept
  // The second round shows that the first kept nothing. A refused post reports through its return
  // value, while a refused follow check calls back with false, so two rounds give two answers.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(server->TwitterWallPost("Done!\n#Rootmire", "polkan.png", "", record));
    server->CheckTwitterFollow(record);
  }
  EXPECT_EQ(answers, (std::vector{false, false}));
  EXPECT_EQ(server->state(), STATE::CONNECTING);
}

TEST_F(RequestsServerTest, AnOfflinePostIsKeptWithTheUserNameMarkedUntilALogoutRefusesIt) {
  const ResourceFolder resources("requests-server-post");
  // Written before Init runs, so that the edition's values are there to be read.
  resources.Write("edition.json", R"({"prefix": "mirel", "fbAppId": "fb-app"})");
  ASSERT_TRUE(Tovrek_Platform::Init());
  std::vector<bool> answers;
  const RequestsServer::Callback record = [&answers](bool value) { answers.push_back(value); };
  server->SetState(STATE::OFFLINE);

  // False here does not mean dropped: the post is kept and a login is started for it.
  EXPECT_FALSE(server->FaceBookWallPost("%username% did it, %username%!", "a.png", "", record));
  EXPECT_EQ(server->fbMessage(), "# did it, #!");
  EXPECT_EQ(server->state(), STATE::CONNECTING);
  // Going offline by hand leaves the kept post in place, which is what makes the next post a
  // second one.
  server->SetState(STATE::OFFLINE);
  EXPECT_FALSE(server->FaceBookWallPost("again", "a.png", "", record));
  EXPECT_EQ(server->state(), STATE::OFFLINE) << "refused: one post at a time";
  EXPECT_EQ(server->fbMessage(), "# did it, #!");
  server->SetState(STATE::ONLINE);
  server->Logout();
  // One answer for two posts: the logout fails the kept one, and the refused one never called
  // back.
  EXPECT_EQ(answers, std::vector{false});
  EXPECT_EQ(server->fbMessage(), "");
}

// With the microblog's key a post or follow check is kept and holds back the next ones until the
// answer, or the time-out in its place, since nothing answers the microblog in this build.
TEST_F(RequestsServerTest, AMicroblogRequestWaitsForItsAnswerOrItsTimeOut) {
  const ResourceFolder resources("requests-server-microblog");
  resources.Write("edition.json", R"({"prefix": "mirel", "twKey": "tw-key"})");
  ASSERT_TRUE(Tovrek_Platform::Init());
  std::vector<bool> answers;
  const RequestsServer::Callback record = [&answers](bool value) { answers.push_back(value); };

  server->CheckTwitterFollow(record);
  EXPECT_EQ(answers, std::vector{false}) << "no internet: refused at once";
  // With a network the check is kept, so the number of answers stays at 1 after the next call.
  network.reachability = engine::platform::NetworkReachability::ReachableViaLocalAreaNetwork;
  server->CheckTwitterFollow(record);
  EXPECT_EQ(answers.size(), 1u) << "kept";
  server->CheckTwitterFollow(record);
  EXPECT_FALSE(server->TwitterWallPost("Done!", "a.png", "", record));
  EXPECT_EQ(answers, (std::vector{false, false})) << "one microblog request at a time";

  EXPECT_FALSE(server->twWasInit()) << "the service starts without holding the frame";
  // The extra 0.05 seconds carry the clock past the start delay, so the check does not hang on
  // exact frame rounding.
  test.StepSeconds(RequestsServer::MICROBLOG_START_SECONDS + 0.05f);
  EXPECT_TRUE(server->twWasInit());
  // Together with the start delay already stepped, this is longer than the answer time, so the
  // waiting check fails with false.
  test.StepSeconds(RequestsServer::MICROBLOG_ANSWER_SECONDS);
  EXPECT_EQ(answers, (std::vector{false, false, false})) << "the time-out fails the follow check";

  // Accepted because the time-out freed the place held by the follow check.
  EXPECT_TRUE(server->TwitterWallPost("Done!\n#Rootmire", "a.png", "page", record));
  EXPECT_EQ(server->twMessage(), "Done!\n#Rootmire");
  server->TwitterWallPostResult(true);
  // Steps beyond the answer time to show that the result also stopped the time-out; a leftover one
  // would add a fifth answer.
  test.StepSeconds(RequestsServer::MICROBLOG_ANSWER_SECONDS + 1);
  EXPECT_EQ(answers, (std::vector{false, false, false, true})) << "answered once, and not timed out after";
  // Nothing is waiting any more, so the missing callback is the reason for this refusal.
  EXPECT_FALSE(server->TwitterWallPost("Done!", "a.png", "", nullptr));
}

TEST_F(RequestsServerTest, TheMicroblogsStepsKeepThePostAndLoadItsPictureFromTheResources) {
  // Called directly, without an edition file or a reachable network: the message is kept at once,
  // while the start still takes its delay.
  server->_loginAndPublishScoreTwitter("Best score", "polkan.png", "page");
  EXPECT_EQ(server->twMessage(), "Best score");
  EXPECT_FALSE(server->twWasInit());
  test.StepSeconds(RequestsServer::MICROBLOG_START_SECONDS + 0.05f);
  EXPECT_TRUE(server->twWasInit());

  // A handle other than 0 means the routine was started.
  EXPECT_NE(server->StartRoutine(server->_twPostMessage()), 0u);
  // The bare picture name is resolved below the resource root's raw folder, and the file is then
  // fetched through the same network layer as a web address.
  const std::string picture = engine::Resources::Root() + "/raw/polkan.png";
  EXPECT_EQ(server->twImage(), picture);
  ASSERT_EQ(network.sent.size(), 1u);
  EXPECT_EQ(network.sent[0].url, picture);
}

// The steps that nothing connected in this build would reach do nothing at all.
TEST_F(RequestsServerTest, TheEmptyStepsChangeNothing) {
  KnowUsers({300});
  struct Case {
    const char* name;
    void (*step)(RequestsServer&);
  };
  // The lambdas capture nothing, so they convert to the plain function pointers in Case.
  const Case cases[] = {
      {"CheckLike()", [](RequestsServer& s) { s.CheckLike(); }},
      {"CheckPermissions", [](RequestsServer& s) { s.CheckPermissions(true); }},
      {"FacebookInviteFriends", [](RequestsServer& s) { s.FacebookInviteFriends(); }},
      {"OnReauthorizationSuccess", [](RequestsServer& s) { s.OnReauthorizationSuccess(); }},
      {"OnDialogFailedEvent", [](RequestsServer& s) { s.OnDialogFailedEvent("cancelled"); }},
      {"_twitterLogin", [](RequestsServer& s) { s._twitterLogin(); }},
      {"_checkFollow", [](RequestsServer& s) { s._checkFollow(); }},
  };
  for (const STATE state : {STATE::OFFLINE, STATE::ONLINE}) {
    server->SetState(state);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // SetState may itself announce a change, so earlier announcements are cleared before the
      // step is judged.
      told.clear();
      test.log().Clear();
      c.step(*server);
      // A frame is stepped so that a routine the step might have started would show its effect.
      test.StepFrames(1);
      EXPECT_EQ(server->state(), state);
      EXPECT_TRUE(told.empty());
      // The player and one friend from KnowUsers must still be there.
      EXPECT_EQ(server->userDatas().size(), 2u);
      EXPECT_TRUE(network.sent.empty());
      EXPECT_FALSE(server->twWasInit());
      EXPECT_TRUE(test.log().lines().empty());
    }
  }
}

TEST_F(RequestsServerTest, TheAvatarIsTheDefaultUntilAUserIsKnown) {
  server->defaultAvatar = std::make_shared<engine::Texture>("avatar", 1, 1);
  EXPECT_EQ(server->GetPlayerAvatar(), server->defaultAvatar);
  // An empty friend list still adds the player, whose own picture then replaces the default.
  KnowUsers({});
  EXPECT_EQ(server->GetPlayerAvatar(), me);
  server->SetState(STATE::ONLINE);
  server->Logout();
  EXPECT_TRUE(server->userDatas().empty());
  EXPECT_EQ(server->state(), STATE::OFFLINE);
}

TEST(RequestsServerRecords, ScoresAreReadByLocationAndLevel) {
  struct Case {
    const char* json;
    int location, level, points;
  };
  // The grid has 3 locations of 30 levels, so "2-29" is the last cell and "2-30", "3-0" and "-1-0"
  // fall outside. Whole numbers too large for an int are held at its limits, while texts,
  // fractions and null are skipped. The smallest int is written as a subtraction because its
  // digits alone do not fit an int.
  const Case cases[] = {
      {R"({"1-7": 300})", 1, 7, 300},
      {R"({"01-07": 300})", 1, 7, 300},
      {R"({"2-29": 5, "2-30": 9, "3-0": 9, "-1-0": 9})", 2, 29, 5},
      {R"({"0-0": 99999999999999})", 0, 0, 2147483647},
      {R"({"0-0": 18446744073709551615})", 0, 0, 2147483647},
      {R"({"0-0": -99999999999999})", 0, 0, -2147483647 - 1},
      {R"({"0-0": 1e30, "0-1": "12", "0-2": 1.5, "0-3": null})", 0, 0, 0},
      {R"({"0-x": 4, "a-1": 4, "01": 4, "": 4})", 0, 1, 0},
      {R"([1, 2])", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const RequestsServer::ScoreGrid grid = RequestsServer::ParseScores(nlohmann::json::parse(c.json));
    // Counts the filled cells, so a value written to a wrong place is noticed as well: the "2-29"
    // case must fill one cell although it names four.
    int total = 0;
    for (const auto& row : grid) {
      for (int points : row) total += points != 0 ? 1 : 0;
    }
    EXPECT_EQ(grid[static_cast<std::size_t>(c.location)][static_cast<std::size_t>(c.level)], c.points);
    EXPECT_EQ(total, c.points != 0 ? 1 : 0);
  }
}

TEST(RequestsServerRecords, RequestsCarryTheirMembersInFieldOrder) {
  // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold, so it comes out
  // unchanged only if ids stay integers. The scores are given out of order and must come out
  // sorted by key.
  RequestsServer::RequestData scores{42, {7, 9007199254740993}, {{"01-07", 300}, {"00-01", 1500}}};
  EXPECT_EQ(RequestsServer::ToJson(scores),
            R"({"fbid":42,"friends":[7,9007199254740993],"scores":{"00-01":1500,"01-07":300}})");
  EXPECT_EQ(RequestsServer::ToJson(RequestsServer::RequestInviteData{42, {}}), R"({"fbid":42,"invites":[]})");
  // Both parts are padded to two digits, which makes the text order of the keys match the order of
  // the levels.
  EXPECT_EQ(RequestsServer::LevelKey(1, 7), "01-07");
  EXPECT_EQ(RequestsServer::LevelKey(2, 29), "02-29");
}

TEST_F(RequestsServerTest, ARepliesFriendsScoresReachKnownUsersOnly) {
  KnowUsers({10});
  // Friend 2 is known and goes from 10 to 700. Id 77 is unknown and must not add a user, "x" is no
  // id, and the 5 under "3" is no score object.
  server->ParseResponse(R"({"friends": {"2": {"0-4": 700}, "77": {"0-4": 900}, "x": {"0-4": 1}, "3": 5}})");
  EXPECT_EQ((*server->userDatas()[1].second.scores)[0][4], 700);
  EXPECT_EQ(server->userDatas().size(), 2u);
  EXPECT_EQ(told.back(), STATE::CONNECTING);
}

TEST_F(RequestsServerTest, AcceptedInvitationsGiveBackLivesWithinTheirNumber) {
  struct Case {
    const char* reply;
    int lives;
  };
  // Lives start at 1 and stop at 5. 4611686018427387904 is 2^62, whose low 32 bits are zero, so
  // cutting it to an int before limiting it would give no lives. 99999999999999999999 fits no
  // 64-bit integer, so the parser makes it a floating-point number and, like 2.0, it does not
  // count.
  const Case cases[] = {
      {R"({"invited": 2})", 3},
      {R"({"invited": 0})", 1},
      {R"({"invited": -3})", 1},
      {R"({"invited": 18446744073709551615})", 5},
      {R"({"invited": 99999999999999999999})", 1},
      {R"({"invited": 4611686018427387904})", 5},
      {R"({"invited": "2"})", 1},
      {R"({"invited": 2.0})", 1},
      {"not json", 1},
      {R"({"invited": 2)", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    Upgrade::SetMaxLifes();
    // Four of the five lives are spent, which leaves room to see both a partial gain and the
    // limit.
    for (int i = 0; i < 4; ++i) Upgrade::SpendLife();
    ASSERT_EQ(Upgrade::GetLifes(), 1);
    const std::size_t before = told.size();

    server->ParseResponse(c.reply);
    EXPECT_EQ(Upgrade::GetLifes(), c.lives);
    // Each reply, even an unreadable one, announces a state exactly once.
    EXPECT_EQ(told.size(), before + 1);
  }
}

TEST_F(RequestsServerTest, ALevelsTableKeepsTheBestTwoTheOneAboveThePlayerAndThePlayer) {
  // Eight users sorted: the player (0 points here) stands at position 6 of 8.
  KnowUsers({900, 800, 700, 600, 500, 400, 0});
  // Index 6 is "friend 5", since the player takes index 0. Without its sheet its 400 points no
  // longer count; with them the player would stand at place 7 instead of 6.
  server->userDatas()[6].second.scores.reset();
  const RequestsServer::TableOfScores table = server->GetScores(0, 4);
  std::vector<std::string> names;
  std::vector<int> places;
  for (const auto& item : table) {
    // The table has a fixed number of slots, and those without a user stay empty.
    if (!item) continue;
    names.push_back(item->name);
    places.push_back(item->place);
  }
  // Places 1 and 2 are the best two, place 5 is the user just above the player, and places 3 and 4
  // are left out.
  EXPECT_EQ(names, (std::vector<std::string>{"friend 0", "friend 1", "friend 4", "me"}));
  EXPECT_EQ(places, (std::vector{1, 2, 5, 6}));
  EXPECT_FALSE(table[4].has_value());
  EXPECT_FALSE(server->GetScores(-1, 4)[0].has_value());
  EXPECT_EQ(server->GetScores(5, 40)[0]->name, "me");  // outside the grid only the player counts
}

TEST_F(RequestsServerTest, PlacesAreTheHighestLevelEachFriendReached) {
  // The second friend has 0 points and so has reached no level; neither that friend nor the player
  // gets a place.
  KnowUsers({900, 0});
  (*server->userDatas()[1].second.scores)[2][10] = 1;
  const std::vector<RequestsServer::ScoreItem> places = server->GetPlaces();
  ASSERT_EQ(places.size(), 1u);
  // A place counts levels across locations: 2 * 30 + 10 = 70. The single point there outranks the
  // 900 at level 4, because the position counts and not the points.
  EXPECT_EQ(places[0].place, 70);
  EXPECT_EQ(places[0].name, "friend 0");
}

TEST_F(RequestsServerTest, AScoreRequestGoesOnlyToAnHttpsServer) {
  // Stored under unpadded numbers, yet sent as "01-07" in the request checked at the end.
  engine::Prefs::SetInt("points_1_7", 300);
  struct Case {
    const char* name;
    const char* url;
    bool sent;
  };
  // The https case has to stay last: the request list is cleared for each case, and the checks
  // after the loop read the request that this one leaves.
  const Case cases[] = {
      {"plain http", "http://scores.example.org/api", false},
      {"no server", "", false},
      {"not an address", "scores", false},
      {"https", "https://scores.example.org/api", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    network.sent.clear();
    server->url = c.url;
    server->GetScores(1, {2, 3});
    test.StepFrames(1);
    ASSERT_EQ(network.sent.size(), c.sent ? 1u : 0u);
  }
  const engine::platform::WebRequest& request = network.sent[0];
  EXPECT_EQ(request.method, engine::platform::WebRequest::METHOD::POST);
  ASSERT_EQ(request.fields.size(), 1u);
  EXPECT_EQ(request.fields[0].first, "cmd");
  EXPECT_EQ(request.fields[0].second, R"({"fbid":1,"friends":[2,3],"scores":{"01-07":300}})");
}

TEST_F(RequestsServerTest, OnlyTheServersOwnHttpsReplyIsRead) {
  server->url = "https://scores.example.org/api";
  network.replyError = "";
  network.replyText = R"({"invited": 1})";
  struct Case {
    const char* from;
    bool read;
  };
  // The scheme and the host decide, not the path: the host is compared without regard to case, and
  // a reply that came from plain http or from another host is dropped.
  const Case cases[] = {
      {"https://scores.example.org/api", true},
      {"https://SCORES.example.org/other", true},
      {"http://scores.example.org/api", false},
      {"https://elsewhere.example.org/api", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    Upgrade::SetMaxLifes();
    // Leaves 4 of 5 lives, so a reply that is read shows as 5 and an ignored one as 4.
    Upgrade::SpendLife();
    network.replyUrl = c.from;
    // The vector type is spelled out because a bare {} would also fit an int and choose the
    // overload that takes a location and a level.
    server->GetScores(1, std::vector<RequestsServer::UserId>{});
    server->GetScores(1, std::vector<RequestsServer::UserId>{});  // one request at a time
    // Gives the routine frames to send the request and to deal with its reply before the lives are
    // read.
    test.StepFrames(2);
    EXPECT_EQ(Upgrade::GetLifes(), c.read ? 5 : 4);
  }
  // Each request ended, so the next case's was not refused as still on its way.
  EXPECT_EQ(network.sent.size(), 4u);
}

TEST_F(RequestsServerTest, TheInvitationDialogsAnswerInvitesTheNamedFriends) {
  server->url = "https://scores.example.org/api";
  // The pieces are taken one by one: "broken" has no value and "x" is no number, so both are
  // skipped and the ids 7 and 9 remain.
  server->OnDialogCompletedWithUrlEvent("fbconnect://success?request=55&to[0]=7&broken&to[1]=x&to[2]=9");
  EXPECT_TRUE(network.sent.empty());  // no user is known yet
  KnowUsers({});
  // Each address fails on one point: a foreign scheme, no request entry, or no query at all.
  for (const char* ignored : {"https://example.org?request=1&to[0]=7", "fbconnect://success?other=1&to[0]=7",
                              "fbconnect://success"}) {
    server->OnDialogCompletedWithUrlEvent(ignored);
  }
  EXPECT_TRUE(network.sent.empty());
  // The same address as at the start now gets through, because the player's id is known and can be
  // sent as the fbid.
  server->OnDialogCompletedWithUrlEvent("fbconnect://success?request=55&to[0]=7&broken&to[1]=x&to[2]=9");
  ASSERT_EQ(network.sent.size(), 1u);
  EXPECT_EQ(network.sent[0].fields[0].second, R"({"fbid":1,"invites":[7,9]})");
}

TEST_F(RequestsServerTest, TheInternetCheckAsksForTheNetworksPublicPicture) {
  std::vector<bool> answers;
  // The fake fails the first request and lets the second succeed, so the answers must come in the
  // order false, true.
  for (const char* error : {"refused", ""}) {
    network.replyError = error;
    server->CheckInternet([&answers](bool value) { answers.push_back(value); });
    test.StepFrames(1);
  }
  EXPECT_EQ(answers, (std::vector{false, true}));
  ASSERT_EQ(network.sent.size(), 2u);
  EXPECT_EQ(network.sent[0].method, engine::platform::WebRequest::METHOD::GET);
  EXPECT_EQ(network.sent[0].url, RequestsServer::SOCIAL_PICTURE_ADDRESS);
  EXPECT_NE(network.sent[0].url.find("?redirect=false"), std::string::npos);
}

// The notifications kept by the desktop's service in memory.
class NotificationsTest : public RequestsServerTest {
 protected:
  // Runs after the base constructor, so the service has already had its first frame. The plain
  // pointer is taken before the move, because ownership passes to LocalNotifications; it is valid
  // only while this service stays installed.
  NotificationsTest() {
    auto service = std::make_unique<StoredNotifications>("");
    planned = service.get();
    engine::platform::LocalNotifications::Install(std::move(service));
  }

  static bool Stored(std::string_view key) { return engine::Prefs::HasKey(key); }
  std::vector<engine::DateTime> DueMoments() const {
    std::vector<engine::DateTime> due;
    for (const StoredNotifications::Entry& entry : planned->entries()) due.push_back(entry.due);
    return due;
  }
  // The expected due moments: 1, 3, 7, 15 and 30 days after leaving, each day counted as 86400
  // seconds.
  static std::vector<engine::DateTime> RemindersFrom(engine::DateTime now) {
    std::vector<engine::DateTime> due;
    for (const double days : {1, 3, 7, 15, 30}) due.push_back(now.AddSeconds(days * 24 * 60 * 60));
    return due;
  }

  StoredNotifications* planned = nullptr;
};

TEST_F(NotificationsTest, WithFullLivesOnlyTheRemindersArePlanned) {
  // Read before the pause and compared exactly, which works because the clock stands still between
  // the two.
  const engine::DateTime now = engine::Clock::UtcNow();
  test.app().Pause(true);

  EXPECT_EQ(DueMoments(), RemindersFrom(now));
  EXPECT_FALSE(Stored(RequestsServer::LIFE_NOTIFY_KEY));
  // The five ids are joined with bars under one key, from which a later return or start can cancel
  // them.
  EXPECT_EQ(engine::Prefs::GetString(RequestsServer::NOTIFY_KEY), "1|2|3|4|5");
  for (const StoredNotifications::Entry& entry : planned->entries()) {
    EXPECT_EQ(entry.title, "Rootmire");
    EXPECT_EQ(entry.subtitle, entry.tickerText);
    // The text is drawn among three, so any of them is accepted.
    EXPECT_TRUE(entry.subtitle == LocalizedTexts::GetValue(TEXT_ID::PUSH_0) ||
                entry.subtitle == LocalizedTexts::GetValue(TEXT_ID::PUSH_1) ||
                entry.subtitle == LocalizedTexts::GetValue(TEXT_ID::PUSH_2));
  }
}

// The reminders of several departures, in the order they were planned.
std::vector<std::string> RemindersOfDepartures(TestApp& test, StoredNotifications& planned, int departures) {
  std::vector<std::string> texts;
  for (int i = 0; i < departures; ++i) {
    test.app().Pause(true);
    for (const StoredNotifications::Entry& entry : planned.entries()) texts.push_back(entry.subtitle);
    // Returning cancels what was planned, so the next departure adds its own five texts and not
    // the earlier ones again.
    test.app().Pause(false);
  }
  return texts;
}

TEST_F(NotificationsTest, EachReminderDrawsAmongTheThreeTextsAlsoOnceTheTomatoIsFreed) {
  // Eight departures make 40 draws. If the three texts are equally likely, the chance that a given
  // one never appears is (2/3)^40, less than one in a million.
  constexpr int DEPARTURES = 8;
  Tovrek_Progress::UnlockAchievement(ACHIEVEMENT::TOMATO);  // his level won, his cage broken
  const std::vector<std::string> texts = RemindersOfDepartures(test, *planned, DEPARTURES);
  ASSERT_EQ(texts.size(), static_cast<std::size_t>(5 * DEPARTURES));
  for (const TEXT_ID reminder : {TEXT_ID::PUSH_0, TEXT_ID::PUSH_1, TEXT_ID::PUSH_2})
    EXPECT_NE(std::find(texts.begin(), texts.end(), LocalizedTexts::GetValue(reminder)), texts.end());
}

TEST_F(NotificationsTest, MissingLivesAreAnnouncedWhenTheTimerFillsThem) {
  Upgrade::SpendLife();
  // A life takes 40 minutes to come back: 2400 seconds less the 900 that have passed leaves the
  // 1500 expected below.
  engine::Clock::Advance(15 * 60);  // four lives, the fifth due in 25 minutes
  ASSERT_EQ(Upgrade::GetLifes(), 4);
  const engine::DateTime now = engine::Clock::UtcNow();

  test.app().Pause(true);
  // The lives notification is planned first and the five reminders follow, so it is found at index
  // 0.
  ASSERT_EQ(planned->entries().size(), 6u);
  const StoredNotifications::Entry& lives = planned->entries()[0];
  EXPECT_EQ(lives.due, now.AddSeconds(1500));
  EXPECT_TRUE(lives.subtitle == LocalizedTexts::GetValue(TEXT_ID::PUSH_LIFE_0) ||
              lives.subtitle == LocalizedTexts::GetValue(TEXT_ID::PUSH_LIFE_1) ||
              lives.subtitle == LocalizedTexts::GetValue(TEXT_ID::PUSH_LIFE_2));
  // Its id has a key of its own, apart from the list of reminder ids.
  EXPECT_EQ(engine::Prefs::GetInt(RequestsServer::LIFE_NOTIFY_KEY), lives.id);
}

TEST_F(NotificationsTest, LeavingPlansOnceAndReturningCancelsEverything) {
  Upgrade::SpendLife();
  test.app().Pause(true);
  // Quitting after a pause is a second departure without a return; the count must stay at 6 and
  // not become 12.
  test.app().Quit();
  EXPECT_EQ(planned->entries().size(), 6u);

  // This entry's id is in neither stored key, yet the return must clear it along with the
  // service's own.
  planned->ScheduleLocalNotification(60, "Rootmire", "not ours to name", "", "");
  test.app().Pause(false);
  EXPECT_TRUE(planned->entries().empty());
  EXPECT_FALSE(Stored(RequestsServer::LIFE_NOTIFY_KEY));
  EXPECT_FALSE(Stored(RequestsServer::NOTIFY_KEY));
  EXPECT_TRUE(test.log().Contains("RemoveNotifications"));

  test.app().Pause(true);
  ASSERT_EQ(planned->entries().size(), 6u);
  // Start1 has to clear the plan as well, since a new run may begin with no resume before it.
  server->Start1();
  EXPECT_TRUE(planned->entries().empty());
  EXPECT_FALSE(Stored(RequestsServer::NOTIFY_KEY));
}

TEST_F(NotificationsTest, TheStoredIdsOfAnEarlierRunAreCancelledAtTheStart) {
  planned->ScheduleLocalNotification(60, "Rootmire", "a", "", "");
  planned->ScheduleLocalNotification(60, "Rootmire", "b", "", "");
  // Empty pieces and "x" must be skipped without stopping the walk, so that id 2 behind them is
  // still reached.
  engine::Prefs::SetString(RequestsServer::NOTIFY_KEY, "|1||x|2|");
  server->RemoveNotifications();
  EXPECT_TRUE(planned->entries().empty());
  EXPECT_TRUE(test.log().Contains("Notification 1 cancelled"));
  EXPECT_TRUE(test.log().Contains("Notification 2 cancelled"));
  EXPECT_FALSE(Stored(RequestsServer::NOTIFY_KEY));
}

}  // namespace
}  // namespace rootmire::test
