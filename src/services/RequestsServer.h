#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/CONST.h"
#include "data/Singleton.h"
#include "data/StringExt.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace engine {
class Texture;
}
namespace engine::platform {
struct WebRequest;
}

namespace rootmire {

// The social and score-server client, and the planner of the local notifications.
//
// No social network or microblog is connected in this build. The login state moves from
// offline to connecting on the first frame and stays there: no user becomes known, the social
// button stays disabled, and like checks and social-network posts are refused. Microblog posts
// and follow checks are refused without the microblog's key; with one they wait for an answer
// that nothing gives, so each ends as a failure after MICROBLOG_ANSWER_SECONDS. The friends'
// score records are formed and read as the score server speaks them; no request is sent, since
// no login makes the player and the friends known.
//
// While the game is away (paused or quitting) it plans a notification for the moment the lives
// are full and reminders after 1, 3, 7, 15 and 30 days; they are cancelled when it starts or
// returns. Their ids are stored, so nothing is planned twice and a later run can cancel them.
class RequestsServer : public Singleton<RequestsServer> {
 public:
  // The main menu compares the numbers.
  enum class STATE { ONLINE = 0, CONNECTING = 1, OFFLINE = 2 };

  using Picture = std::shared_ptr<engine::Texture>;
  using UserId = std::int64_t;
  using Callback = std::function<void(bool)>;
  // Best points by location 0..2 and level 0..29.
  using ScoreGrid = std::array<std::array<int, CONST::LEVEL_COUNT>, CONST::LOCATION_COUNT>;

  struct UserData {
    std::string name;
    std::optional<ScoreGrid> scores;
    Picture avatar;
  };
  struct ScoreItem {
    int place = 0;
    std::string name;
    int score = 0;
    Picture avatar;
  };
  // The score request: the player, the friends and the player's best points by level key.
  struct RequestData {
    UserId fbid = 0;
    std::vector<UserId> friends;
    std::map<std::string, int> scores;
  };
  struct RequestInviteData {
    UserId fbid = 0;
    std::vector<UserId> invites;
  };
  // Known users in the order they became known; the first one is the player.
  using UserDatas = std::vector<std::pair<UserId, UserData>>;
  using TableOfScores = std::array<std::optional<ScoreItem>, 5>;

  // The stored ids of the planned notifications.
  static constexpr std::string_view LIFE_NOTIFY_KEY = "LifeNotifyId";
  static constexpr std::string_view NOTIFY_KEY = "NotifyId";
  static constexpr std::string_view NOTIFICATION_TITLE = "Rootmire";
  // The most lives a reply can give back.
  static constexpr int MAX_INVITED = CONST::MAX_LIFE_COUNT;
  // How long the microblog's service takes to start, and how long a microblog post or follow
  // check waits for its answer before it counts as failed (real time: a pause does not hold it).
  static constexpr float MICROBLOG_START_SECONDS = 0.5f;
  static constexpr float MICROBLOG_ANSWER_SECONDS = 10;
  // The public picture that the internet check asks the social network for.
  static constexpr std::string_view SOCIAL_PICTURE_ADDRESS =
      "https://graph.facebook.com/facebook/picture?redirect=false";

  // Set on the scene object: the friends' score server (only an https address is used) and the
  // avatar shown while no user is known.
  std::string url;
  Picture defaultAvatar;

  STATE state() const { return _state; }
  // A different state is stored and the listeners are told; the same state does nothing.
  void SetState(STATE value);
  // Told of every state change and of every score reply.
  engine::Event<STATE> onChangeState;

  // The social button: offline logs in, online logs out, connecting waits.
  void Toggle();
  // Offline, or online when checkState is false, becomes connecting; force is not used.
  void Login(bool force, bool checkState);
  // Forgets the users, answers the pending social-network post and like check with false and
  // goes offline.
  void Logout();
  // The player's picture; the default one while no user is known.
  Picture GetPlayerAvatar() const;

  // The like check: false, keeping nothing, without a callback, without the network's id, while
  // one is pending or while connecting; otherwise the callback is kept (for an answer from the
  // network) and the answer is true only when online. Offline starts connecting.
  bool CheckLike(Callback callback);
  // The form of the like check that asks nothing.
  void CheckLike() {}
  // The follow check: false at once without the microblog's key, without internet or while a
  // microblog post or follow check is pending; otherwise kept until the answer or the time-out.
  void CheckTwitterFollow(Callback callback);
  // The social-network post: always false. Offline keeps the post, with "#" for every
  // "%username%" of its message, and its callback (answered by a logout) and starts connecting;
  // it is refused without a callback, without the network's id, while a post is pending or while
  // connecting.
  bool FaceBookWallPost(const std::string& msg, const std::string& image, const std::string& link,
                        Callback callback);
  // The pending social-network post's message.
  const std::string& fbMessage() const { return _fbMessage; }
  // The microblog post: refused (false, nothing kept) without a callback, without the microblog's
  // key or while a microblog post or follow check is pending; otherwise kept until the answer or
  // the time-out, and true.
  bool TwitterWallPost(const std::string& msg, const std::string& image, const std::string& link,
                       Callback callback);
  // The microblog's answer: the pending post's callback, then the pending follow check's, are
  // answered with value and forgotten.
  void TwitterWallPostResult(bool value);
  // The pending microblog post, and whether the microblog's service was started.
  const std::string& twMessage() const { return _twMsg; }
  const std::string& twImage() const { return _twImage; }
  bool twWasInit() const { return _twWasInit; }

  // The score request with the player's best points, one at a time. Sent only to an https
  // server, since it names the player and the friends.
  void GetScores(UserId meId, const std::vector<UserId>& friendIds);
  void InviteFriends(UserId meId, const std::vector<UserId>& friends);
  // Reads a reply: the friends' scores of known users, and the accepted invitations, each of
  // which gives back a life (at most MAX_INVITED). The listeners are told in every case.
  void ParseResponse(const std::string& data);
  // One friend's scores from the reply's member ("location-level": points); an all-zero grid for
  // anything but an object.
  static ScoreGrid ParseScores(const nlohmann::json& map);
  // For every friend with a score, the highest level index reached (in place), for the map.
  std::vector<ScoreItem> GetPlaces() const;
  // The friends' table of one level: the best four, with the player and the one above.
  TableOfScores GetScores(int locationNumber, int levelNumber) const;
  // The social network's permissions and its dialog that invites friends; none is connected.
  void CheckPermissions(bool /*force*/) {}
  void FacebookInviteFriends() {}
  // Asks the network for a public address; the callback tells whether the answer came.
  void CheckInternet(Callback callback);
  UserDatas& userDatas() { return _userDatas; }

  // The score request's and the invitation's JSON, members in field order.
  static std::string ToJson(const RequestData& data);
  static std::string ToJson(const RequestInviteData& data);
  // The key of a level in the score request: location and level in two digits ("01-07").
  static std::string LevelKey(int location, int level);

  // Handlers of the social network's events; nothing raises them in this build.
  void OnLoginSuccess();
  void OnLoginFailed(const std::string& error);
  void OnReauthorizationSuccess() {}
  void OnReauthorizationFailed(const std::string& error);
  // The invitation dialog's answer: "<success address>?request=<id>&to[0]=<id>&...".
  void OnDialogCompletedWithUrlEvent(const std::string& dialogUrl);
  void OnDialogFailedEvent(const std::string& /*error*/) {}

  // The microblog's steps; nothing calls them in this build. Its start waits in a routine, and
  // the post's picture (a file of the resources' raw/ folder) is loaded by one, so that no frame
  // waits for either.
  engine::Routine _twitterInit();
  void _twitterLogin() {}
  engine::Routine _twPostMessage();
  void _checkFollow() {}
  // Keeps the post and starts the microblog's service if it has not started.
  void _loginAndPublishScoreTwitter(const std::string& msg, const std::string& image,
                                    const std::string& link);

  // Plans what is missing: the lives-full notification while lives are missing, and the
  // reminders.
  void AddNotifications();
  // Cancels everything planned, also what the stored ids do not name.
  void RemoveNotifications();
  // The same; nothing calls it.
  void Start1() { RemoveNotifications(); }

 protected:
  // The first frame: what an earlier run planned is cancelled, then the login starts.
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  using Reply = std::function<void(const std::string& body)>;

  void Notify() { onChangeState(_state); }
  UserData* FindUser(UserId id);
  // Posts the command to the score server and hands a trusted reply's body on; done runs in
  // every case, after the reply when there is one.
  void SendCommand(const std::string& command, Reply reply, std::function<void()> done);
  engine::Routine WaitForRequest(std::shared_ptr<const engine::platform::WebRequest> request,
                                 std::function<void(const engine::platform::WebRequest&)> callback);
  bool MicroblogPending() const { return _twitterCallback || _followCallback; }
  // Starts the microblog's service if it has not started and the time-out of what is pending.
  void AwaitMicroblog();
  engine::Routine MicroblogTimeOut();

  static std::optional<int> _notifyLifeId();
  static void _notifyLifeId(std::optional<int> value);
  static std::optional<std::vector<int>> _notifyId();
  static void _notifyId(const std::optional<std::vector<int>>& value);

  bool _isGetting = false;
  UserDatas _userDatas;
  STATE _state = STATE::OFFLINE;
  Callback _faceBookLikeCallback;
  // The pending social-network post.
  std::string _fbMessage;
  std::string _fbImage;
  std::string _fbLink;
  Callback _faceBookWallPostCallback;
  bool _twWasInit = false;
  // The pending microblog post.
  std::string _twMsg;
  std::string _twImage;
  std::string _twLink;
  Callback _twitterCallback;
  Callback _followCallback;
  // The time-out of the pending microblog post or follow check.
  engine::RoutineHandle _microblogWait = 0;
};

inline constexpr EnumEntry<RequestsServer::STATE> REQUESTS_SERVER_STATE_NAMES[] = {
    {RequestsServer::STATE::ONLINE, "ONLINE"},
    {RequestsServer::STATE::CONNECTING, "CONNECTING"},
    {RequestsServer::STATE::OFFLINE, "OFFLINE"},
};

constexpr std::span<const EnumEntry<RequestsServer::STATE>> EnumTable(RequestsServer::STATE) {
  return REQUESTS_SERVER_STATE_NAMES;
}

}  // namespace rootmire
