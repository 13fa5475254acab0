/*
 * Keeps the login state, turns progress and invitations into score-server requests, and plans
 * local notifications for the time the game is away. A command goes from ToJson through
 * SendCommand to the network, a routine waits for the answer, and ParseResponse writes the
 * friends' grids into _userDatas, which GetPlaces and the table of GetScores then read. The first
 * entry of _userDatas is the player, and several methods rely on that order. Posts and checks each
 * have one callback slot, and a filled slot means the request is pending until it is answered. The
 * planned notifications' ids live in Prefs, so AddNotifications and RemoveNotifications work
 * together across runs.
 */
#include "services/RequestsServer.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>
#include <vector>

#include "data/LevelInPlay.h"
#include "data/LocalizedTexts.h"
#include "data/Tovrek_Progress.h"
#include "data/Upgrade.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Network.h"
#include "engine/platform/WebAddress.h"
#include "services/Tovrek_Platform.h"

namespace rootmire {

namespace {

using engine::platform::LocalNotifications;
using engine::platform::Network;
using engine::platform::WebAddress;
using engine::platform::WebRequest;

// The form field that carries a score-server command.
constexpr const char* COMMAND_FIELD = "cmd";
// Where the invitation dialog sends the player when invitations were sent.
constexpr std::string_view DIALOG_SUCCESS_ADDRESS = "fbconnect://success";
constexpr std::string_view INVITE_REQUEST_PARAMETER = "request";
// A post's message names the player where the network would put the user's name.
constexpr std::string_view USER_NAME_MARK = "%username%";
constexpr std::string_view USER_NAME_STAND_IN = "#";
constexpr char NOTIFY_ID_SEPARATOR = '|';
constexpr int TEXT_CHOICES = 3;  // each notification picks one of three texts
constexpr double SECONDS_PER_DAY = 24.0 * 60 * 60;
constexpr int TABLE_ROWS = 4;  // rows shown of a level's friends' table
// Counted from 0, so this is the last of the TABLE_ROWS rows; the two constants have to change
// together.
constexpr int PLAYER_ROW = 3;  // the player's row when it stands lower in the list

// An integral JSON number, clamped into [low, high]; empty for any other type.
std::optional<std::int64_t> ClampedInteger(const nlohmann::json& value, std::int64_t low, std::int64_t high) {
  // The unsigned test comes first because is_number_integer is also true for unsigned numbers, and
  // a value above the signed range would turn negative in the cast. Comparing with high while
  // still unsigned prevents that: with an int range, 3000000000 gives 2147483647. A fraction such
  // as 2.5 is not integral and gives an empty result.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    return number > static_cast<std::uint64_t>(high) ? high
                                                     : std::max(static_cast<std::int64_t>(number), low);
  }
  if (value.is_number_integer()) return std::clamp(value.get<std::int64_t>(), low, high);
  return std::nullopt;
}

// Text that was put in is not searched again, since each search continues behind the mark just
// replaced: "Hi %username%!" with "#" gives "Hi #!". The mark must not be empty, or the search
// would find it at the same place again and the loop would not end.
std::string ReplaceAll(std::string_view text, std::string_view mark, std::string_view by) {
  std::string result;
  std::size_t from = 0;
  for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, from)) {
    result.append(text.substr(from, at - from)).append(by);
    from = at + mark.size();
  }
  return result.append(text.substr(from));
}

// The three texts of a kind must have consecutive TEXT_ID values starting at first, because the
// choice is added to its number.
const std::string& PickText(TEXT_ID first) {
  const int choice = engine::Random::Range(0, TEXT_CHOICES);
  return LocalizedTexts::GetValue(static_cast<TEXT_ID>(static_cast<int>(first) + choice));
}

}  // namespace

void RequestsServer::SetState(STATE value) {
  if (_state == value) return;
  _state = value;
  Notify();
}

void RequestsServer::Start() {
  RemoveNotifications();
  if (_state == STATE::OFFLINE) SetState(STATE::CONNECTING);
}

void RequestsServer::OnApplicationPause(bool paused) {
  if (paused) {
    AddNotifications();
  } else {
    RemoveNotifications();
  }
}

// A quit that follows a pause finds the ids stored by the pause, so only what is still missing
// gets planned.
void RequestsServer::OnApplicationQuit() {
  AddNotifications();
}

void RequestsServer::Toggle() {
  if (_state == STATE::OFFLINE) {
    SetState(STATE::CONNECTING);
  } else if (_state == STATE::ONLINE) {
    Logout();
  }
}

void RequestsServer::Login(bool /*force*/, bool checkState) {
  if (_state == STATE::OFFLINE || (_state == STATE::ONLINE && !checkState)) SetState(STATE::CONNECTING);
}

void RequestsServer::Logout() {
  _userDatas.clear();  // and with them their avatars
  _fbMessage.clear();
  _fbImage.clear();
  _fbLink.clear();
  // The slot is emptied before its callback runs, so a callback that comes back into this class
  // does not find its own request still pending and cannot be answered twice. The state changes
  // last, so listeners see the users and the post already gone.
  if (const Callback post = std::exchange(_faceBookWallPostCallback, nullptr)) post(false);
  if (const Callback like = std::exchange(_faceBookLikeCallback, nullptr)) like(false);
  SetState(STATE::OFFLINE);
}

RequestsServer::Picture RequestsServer::GetPlayerAvatar() const {
  return _userDatas.empty() ? defaultAvatar : _userDatas.front().second.avatar;
}

bool RequestsServer::CheckLike(Callback callback) {
  if (!callback || Tovrek_Platform::fbAppId().empty() || _faceBookLikeCallback) return false;
  if (_state == STATE::CONNECTING) return false;
  // Stored before SetState, whose listeners run inside that call: one that asks again finds this
  // check pending and is refused.
  _faceBookLikeCallback = std::move(callback);
  if (_state == STATE::ONLINE) return true;
  SetState(STATE::CONNECTING);
  return false;
}

void RequestsServer::CheckTwitterFollow(Callback callback) {
  if (!callback) return;
  // A refusal is answered through the callback before this method returns, whereas TwitterWallPost
  // reports one only by its return value and leaves the callback uncalled.
  if (Tovrek_Platform::twKey().empty() || !Network::IsReachable() || MicroblogPending()) {
    callback(false);
    return;
  }
  _followCallback = std::move(callback);
  AwaitMicroblog();
}

bool RequestsServer::FaceBookWallPost(const std::string& msg, const std::string& image,
                                      const std::string& link, Callback callback) {
  if (!callback || Tovrek_Platform::fbAppId().empty() || _faceBookWallPostCallback ||
      _state == STATE::CONNECTING) {
    return false;
  }
  _fbMessage = ReplaceAll(msg, USER_NAME_MARK, USER_NAME_STAND_IN);
  _fbImage = image;
  _fbLink = link;
  _faceBookWallPostCallback = std::move(callback);
  if (_state == STATE::OFFLINE) SetState(STATE::CONNECTING);
  return false;
}

bool RequestsServer::TwitterWallPost(const std::string& msg, const std::string& image,
                                     const std::string& link, Callback callback) {
  if (!callback || Tovrek_Platform::twKey().empty() || MicroblogPending()) return false;
  _twMsg = msg;
  _twImage = image;
  _twLink = link;
  _twitterCallback = std::move(callback);
  AwaitMicroblog();
  return true;
}

void RequestsServer::TwitterWallPostResult(bool value) {
  // The time-out is stopped before the callbacks run, so it cannot fire later and fail a request
  // that was started after this answer.
  StopRoutine(std::exchange(_microblogWait, 0));
  if (const Callback post = std::exchange(_twitterCallback, nullptr)) post(value);
  if (const Callback follow = std::exchange(_followCallback, nullptr)) follow(value);
}

void RequestsServer::AwaitMicroblog() {
  if (!_twWasInit) StartRoutine(_twitterInit());
  // One handle is enough because posts and follow checks refuse to start while either is pending.
  // The time-out starts together with the service's start, so its 10 seconds include the 0.5
  // seconds that the start takes.
  _microblogWait = StartRoutine(MicroblogTimeOut());
}

engine::Routine RequestsServer::MicroblogTimeOut() {
  // Nothing answers the microblog in this build: the request fails instead of holding every
  // later one back for the rest of the run.
  co_await engine::RealSeconds{MICROBLOG_ANSWER_SECONDS};
  // This routine is ending by itself. With the handle cleared, TwitterWallPostResult below does
  // not try to stop the very routine that is calling it.
  _microblogWait = 0;
  engine::LogWarning("RequestsServer: the microblog did not answer");
  TwitterWallPostResult(false);
}

engine::Routine RequestsServer::_twitterInit() {
  co_await engine::RealSeconds{MICROBLOG_START_SECONDS};
  _twWasInit = true;
}

engine::Routine RequestsServer::_twPostMessage() {
  // Turns the picture's name into its full path under raw/, and twImage() returns that path from
  // here on.
  _twImage = engine::Resources::Root() + "/raw/" + _twImage;
  WebRequest request;
  request.url = _twImage;
  // The callback is empty because only the end of the request matters here; neither its content
  // nor its error is looked at.
  co_await WaitForRequest(Network::Get().Send(std::move(request)), [](const WebRequest&) {});
}

void RequestsServer::_loginAndPublishScoreTwitter(const std::string& msg, const std::string& image,
                                                  const std::string& link) {
  _twMsg = msg;
  _twImage = image;
  _twLink = link;
  if (!_twWasInit) StartRoutine(_twitterInit());
}

// A linear search, since the list is kept in the order users became known. The pointer leads into
// the vector and is valid only until users are added or removed.
RequestsServer::UserData* RequestsServer::FindUser(UserId id) {
  const auto found = std::find_if(_userDatas.begin(), _userDatas.end(),
                                  [id](const auto& entry) { return entry.first == id; });
  return found == _userDatas.end() ? nullptr : &found->second;
}

// The fixed width makes the text order of the keys in RequestData::scores the same as the level
// order: "01-07" comes before "01-10". ParseScores splits the same form at the hyphen.
std::string RequestsServer::LevelKey(int location, int level) {
  return engine::text::TwoDigits(location) + "-" + engine::text::TwoDigits(level);
}

std::string RequestsServer::ToJson(const RequestData& data) {
  nlohmann::ordered_json json;
  json["fbid"] = data.fbid;
  json["friends"] = data.friends;
  // Created before the loop so that a player without points sends "scores":{} and the member is
  // not left out. With one result the whole text is
  // {"fbid":5,"friends":[7,8],"scores":{"01-07":1200}}.
  json["scores"] = nlohmann::ordered_json::object();
  for (const auto& [key, points] : data.scores) json["scores"][key] = points;
  return json.dump();
}

std::string RequestsServer::ToJson(const RequestInviteData& data) {
  nlohmann::ordered_json json;
  json["fbid"] = data.fbid;
  json["invites"] = data.invites;
  return json.dump();
}

void RequestsServer::GetScores(UserId meId, const std::vector<UserId>& friendIds) {
  if (_isGetting) return;
  // Held until the done callback given to SendCommand clears it. Every way out of SendCommand has
  // to run done, or all later score requests would be dropped here.
  _isGetting = true;
  RequestData data{meId, friendIds, {}};
  for (int location = 0; location < CONST::LOCATION_COUNT; ++location) {
    for (int level = 0; level < CONST::LEVEL_COUNT; ++level) {
      const int points = Tovrek_Progress::GetLevelPoints(location, level);
      // Levels without points are left out of the request.
      if (points > 0) data.scores[LevelKey(location, level)] = points;
    }
  }
  SendCommand(
      ToJson(data), [this](const std::string& body) { ParseResponse(body); }, [this] { _isGetting = false; });
}

// The reply takes the same path as a score reply, so one answer may carry friends' scores and
// accepted invitations together. No flag is held here, so an invitation can go out while a score
// request is still waiting.
void RequestsServer::InviteFriends(UserId meId, const std::vector<UserId>& friends) {
  SendCommand(
      ToJson(RequestInviteData{meId, friends}), [this](const std::string& body) { ParseResponse(body); },
      [] {});
}

void RequestsServer::SendCommand(const std::string& command, Reply reply, std::function<void()> done) {
  const std::optional<WebAddress> server = WebAddress::Parse(url);
  if (!server || !server->secure()) {
    engine::LogWarning("RequestsServer: no score request without an https server");
    done();
    return;
  }
  WebRequest request;
  request.method = WebRequest::METHOD::POST;
  request.url = url;
  request.fields = {{COMMAND_FIELD, command}};
  // The host is copied into the answer because url is a public member that may change before the
  // reply comes. The reply handler is moved in, but done is copied, since it is needed again below
  // if the routine does not start.
  auto answer = [host = server->host, reply = std::move(reply), done](const WebRequest& sent) {
    // Only the server asked may answer: the reply's address is checked, not assumed.
    const std::optional<WebAddress> from = WebAddress::Parse(sent.responseUrl);
    // A redirect to another host or to plain http shows in the response address, and the body is
    // then dropped.
    const bool trusted = from && from->secure() && from->host == host;
    if (sent.error.empty() && !trusted)
      engine::LogWarning("RequestsServer: a reply from elsewhere was ignored");
    if (sent.error.empty() && trusted) reply(sent.text);
    done();
  };
  // A zero handle is taken to mean that no routine waits, so the answer would not run; done is
  // called here to release whatever the caller holds, such as _isGetting.
  if (StartRoutine(WaitForRequest(Network::Get().Send(std::move(request)), std::move(answer))) == 0) done();
}

// Both parameters are taken by value so that they live in the coroutine's frame while it is
// suspended. References would point to the caller's objects, which may be gone when the request
// ends.
engine::Routine RequestsServer::WaitForRequest(std::shared_ptr<const WebRequest> request,
                                               std::function<void(const WebRequest&)> callback) {
  const engine::platform::WebRequest* pending = request.get();  // kept alive by the parameter
  co_await engine::WaitUntil{[pending] { return pending->isDone; }};
  callback(*request);
}

void RequestsServer::ParseResponse(const std::string& data) {
  // The last argument turns exceptions off: unreadable text gives a discarded value, which is not
  // an object, so a bad body skips all the reading and goes straight to Notify.
  const nlohmann::json reply = nlohmann::json::parse(data, nullptr, false);
  if (reply.is_object()) {
    if (const auto friends = reply.find("friends"); friends != reply.end() && friends->is_object()) {
      for (const auto& [key, value] : friends->items()) {
        const std::optional<std::int64_t> id = engine::text::ParseInt64(key);
        if (!id) continue;
        const ScoreGrid grid = ParseScores(value);
        // The whole grid is replaced, not merged, so levels missing from this reply become 0.
        // Users that are not in _userDatas are passed over; a reply does not add any.
        if (UserData* user = FindUser(*id)) user->scores = grid;
      }
    }
    if (const auto invited = reply.find("invited"); invited != reply.end()) {
      // A reply cannot give back more lives than there are, nor take any.
      if (const auto count = ClampedInteger(*invited, 0, MAX_INVITED)) {
        // With the clamp, -2 arrives here as 0 and a count that is too large as MAX_INVITED; a
        // count that is not an integer does not get here.
        Upgrade::UnSpendLife(static_cast<int>(*count), false);
      }
    }
  }
  // The state itself has not changed, so listeners can receive the same value again and should
  // take it as a sign to read the scores anew.
  Notify();
}

RequestsServer::ScoreGrid RequestsServer::ParseScores(const nlohmann::json& map) {
  ScoreGrid grid{};
  if (!map.is_object()) return grid;
  for (const auto& [key, value] : map.items()) {
    const std::vector<std::string> pieces = engine::text::Split(key, '-');
    // Pieces after the second are ignored. A bad key or value skips only its own entry, and the
    // rest of the object is still read.
    if (pieces.size() < 2) continue;
    const std::optional<int> location = engine::text::ParseInt(pieces[0]);
    const std::optional<int> level = engine::text::ParseInt(pieces[1]);
    const std::optional<std::int64_t> points = ClampedInteger(value, INT_MIN, INT_MAX);
    // Both indexes come from the reply, so they are checked before they are used on the fixed-size
    // grid.
    if (!location || !level || !points || *location < 0 || *location >= CONST::LOCATION_COUNT || *level < 0 ||
        *level >= CONST::LEVEL_COUNT) {
      continue;
    }
    grid[static_cast<std::size_t>(*location)][static_cast<std::size_t>(*level)] = static_cast<int>(*points);
  }
  return grid;
}

std::vector<RequestsServer::ScoreItem> RequestsServer::GetPlaces() const {
  std::vector<ScoreItem> places;
  // Index 0 is the player, who is not one of the friends.
  for (std::size_t i = 1; i < _userDatas.size(); ++i) {
    const UserData& user = _userDatas[i].second;
    if (!user.scores) continue;
    // Searches from the top and stops at the first level with points, so gaps below do not matter:
    // with points on levels 4 and 9 of this running count, place becomes 9. A friend whose grid is
    // all zero gets no entry.
    for (int n = LevelInPlay::LAST_REGULAR_LEVEL; n >= 0; --n) {
      if ((*user.scores)[static_cast<std::size_t>(LevelInPlay::LocationOf(n))]
                        [static_cast<std::size_t>(LevelInPlay::LevelOf(n))] > 0) {
        places.push_back({n, user.name, 0, user.avatar});
        break;
      }
    }
  }
  return places;
}

// A negative location gives an empty table, while another place outside the grid lists at most the
// player, since every friend then counts as 0 points.
RequestsServer::TableOfScores RequestsServer::GetScores(int locationNumber, int levelNumber) const {
  const bool onGrid = locationNumber >= 0 && locationNumber < CONST::LOCATION_COUNT && levelNumber >= 0 &&
                      levelNumber < CONST::LEVEL_COUNT;
  std::vector<ScoreItem> items;
  for (std::size_t i = 0; locationNumber >= 0 && i < _userDatas.size(); ++i) {
    const UserData& user = _userDatas[i].second;
    // The player's points come from the local progress, not from a reply, and the row is listed
    // even with 0 points; friends need more than 0.
    if (i == 0) {
      items.push_back(
          {0, user.name, Tovrek_Progress::GetLevelPoints(locationNumber, levelNumber), user.avatar});
      continue;
    }
    const int points =
        onGrid && user.scores
            ? (*user.scores)[static_cast<std::size_t>(locationNumber)][static_cast<std::size_t>(levelNumber)]
            : 0;
    if (points > 0) items.push_back({0, user.name, points, user.avatar});
  }
  // Stable, so equal scores stay in the order of _userDatas and the player stands above friends
  // with the same points.
  std::stable_sort(items.begin(), items.end(),
                   [](const ScoreItem& a, const ScoreItem& b) { return a.score > b.score; });
  // Places are given before any rows are removed, so the remaining rows show their true rank in
  // the full list.
  for (std::size_t i = 0; i < items.size(); ++i) items[i].place = static_cast<int>(i) + 1;
  // Far down the list the player's row follows the best two and the one just above it.
  const Picture player = GetPlayerAvatar();
  const auto me = std::find_if(items.begin(), items.end(),
                               [&player](const ScoreItem& item) { return item.avatar == player; });
  // Erasing from index 2 up to, but not including, the row above the player moves the player to
  // index 3. With the player at index 6, indexes 2 to 4 go and the places 1, 2, 6 and 7 remain. At
  // index 3 or higher up, nothing needs to go.
  if (me != items.end() && me - items.begin() > PLAYER_ROW) items.erase(items.begin() + 2, me - 1);
  TableOfScores table;
  // The array has five elements and at most four are filled; the others stay empty, which also
  // marks the missing rows of a short list.
  for (std::size_t i = 0; i < items.size() && i < TABLE_ROWS; ++i) table[i] = items[i];
  return table;
}

void RequestsServer::CheckInternet(Callback callback) {
  WebRequest request;
  request.url = SOCIAL_PICTURE_ADDRESS;
  // Any answer without an error counts as internet; its content is not read. The callback is
  // copied, because the path below calls it when no routine starts.
  auto answer = [callback](const WebRequest& sent) { callback(sent.error.empty()); };
  if (StartRoutine(WaitForRequest(Network::Get().Send(std::move(request)), std::move(answer))) == 0)
    callback(false);
}

void RequestsServer::OnLoginSuccess() {
  SetState(STATE::CONNECTING);
}

void RequestsServer::OnLoginFailed(const std::string& error) {
  engine::LogWarning("RequestsServer: login failed: " + error);
  // Going through Logout answers a waiting post or like check with false, so neither blocks later
  // ones.
  Logout();
}

void RequestsServer::OnReauthorizationFailed(const std::string& error) {
  engine::LogWarning("RequestsServer: reauthorization failed: " + error);
  Logout();
}

void RequestsServer::OnDialogCompletedWithUrlEvent(const std::string& dialogUrl) {
  const std::vector<std::string> parts = engine::text::Split(dialogUrl, '?');
  if (parts.size() != 2 || parts[0] != DIALOG_SUCCESS_ADDRESS) return;
  const std::vector<std::string> parameters = engine::text::Split(parts[1], '&');
  // Compares only the name before the equals sign; a parameter without one is compared whole.
  if (parameters[0].substr(0, parameters[0].find('=')) != INVITE_REQUEST_PARAMETER) return;
  std::vector<UserId> invited;
  // Starts at 1 because the first parameter is the request's own id, not a friend. For
  // "request=9&to[0]=12&to[1]=34" the list becomes 12 and 34; the names of these parameters are
  // not checked, and values that are not numbers are skipped.
  for (std::size_t i = 1; i < parameters.size(); ++i) {
    const std::size_t equals = parameters[i].find('=');
    if (equals == std::string::npos) continue;
    if (const auto id = engine::text::ParseInt64(std::string_view(parameters[i]).substr(equals + 1))) {
      invited.push_back(*id);
    }
  }
  // The invitation is sent in the player's name, so without a known player nothing goes out.
  if (!_userDatas.empty()) InviteFriends(_userDatas.front().first, invited);
}

void RequestsServer::AddNotifications() {
  engine::Log("AddNotifications");
  LocalNotifications& service = LocalNotifications::Get();
  const std::string title(NOTIFICATION_TITLE);
  // Called without an argument, _notifyLifeId reads the stored id, and with one it stores it. An
  // id already stored means this notification is planned, so a second call adds none.
  if (Upgrade::GetLifes() < CONST::MAX_LIFE_COUNT && !_notifyLifeId()) {
    const std::string& text = PickText(TEXT_ID::PUSH_LIFE_0);
    const auto seconds =
        static_cast<std::int64_t>(Upgrade::maxLifesTime().SecondsSince(engine::Clock::UtcNow()));
    _notifyLifeId(service.ScheduleLocalNotification(seconds, title, text, text, ""));
  }
  if (!_notifyId()) {
    std::vector<int> ids;
    for (const float days : CONST::NOTIFICATION_PERIOD) {
      const std::string& text = PickText(TEXT_ID::PUSH_0);
      // The periods are in days and the service takes whole seconds from now: 3 days become
      // 259200.
      const auto seconds = static_cast<std::int64_t>(days * SECONDS_PER_DAY);
      ids.push_back(service.ScheduleLocalNotification(seconds, title, text, text, ""));
    }
    _notifyId(ids);
  }
}

void RequestsServer::RemoveNotifications() {
  engine::Log("RemoveNotifications");
  LocalNotifications& service = LocalNotifications::Get();
  if (const std::optional<int> id = _notifyLifeId()) {
    service.CancelLocalNotification(*id);
    // Clearing the stored id matters as much as cancelling: AddNotifications plans nothing while
    // one is stored.
    _notifyLifeId(std::nullopt);
  }
  if (const std::optional<std::vector<int>> ids = _notifyId()) {
    for (const int id : *ids) service.CancelLocalNotification(id);
    _notifyId(std::nullopt);
  }
  service.CancelAllLocalNotifications();
}

std::optional<int> RequestsServer::_notifyLifeId() {
  // The key's presence decides, not its value, so an id of 0 still counts as a planned
  // notification.
  if (!engine::Prefs::HasKey(LIFE_NOTIFY_KEY)) return std::nullopt;
  return engine::Prefs::GetInt(LIFE_NOTIFY_KEY);
}

void RequestsServer::_notifyLifeId(std::optional<int> value) {
  if (value) {
    engine::Prefs::SetInt(LIFE_NOTIFY_KEY, *value);
  } else {
    engine::Prefs::DeleteKey(LIFE_NOTIFY_KEY);
  }
}

std::optional<std::vector<int>> RequestsServer::_notifyId() {
  if (!engine::Prefs::HasKey(NOTIFY_KEY)) return std::nullopt;
  std::vector<int> ids;
  for (const std::string& piece :
       engine::text::Split(engine::Prefs::GetString(NOTIFY_KEY), NOTIFY_ID_SEPARATOR)) {
    // Pieces that are not numbers are dropped. If none can be read, the result is an empty list
    // and not an empty optional, so the reminders still count as planned until RemoveNotifications
    // clears the key.
    if (const std::optional<int> id = engine::text::ParseInt(piece)) ids.push_back(*id);
  }
  return ids;
}

void RequestsServer::_notifyId(const std::optional<std::vector<int>>& value) {
  // An empty list is stored as no key at all, so the next AddNotifications tries again.
  if (!value || value->empty()) {
    engine::Prefs::DeleteKey(NOTIFY_KEY);
    return;
  }
  std::string text;
  for (const int id : *value) {
    // The separator goes only between ids, so 4, 5 and 9 are stored as "4|5|9" and split back into
    // the same three.
    if (!text.empty()) text += NOTIFY_ID_SEPARATOR;
    text += std::to_string(id);
  }
  engine::Prefs::SetString(NOTIFY_KEY, text);
}

}  // namespace rootmire
