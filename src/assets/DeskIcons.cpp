#include "assets/DeskIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "assets/ArtCache.h"
#include "assets/MapArt.h"
#include "assets/Painter.h"
#include "assets/ShopArt.h"
#include "assets/Tableau.h"
#include "battle/Bonus.h"
#include "battle/Parachute.h"
#include "battle/PowerupButton.h"
#include "content/Briefing.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/Transform.h"
#include "engine/backend/SoftwareCanvas.h"
#include "engine/uikit/Sprite.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::Vector2;
using D = DESK_OBJECT;

// The figures stand in a square of SPAN cells, feet at FEET, and are drawn large, so that the
// icon, framed to what they cover, is shrunk from them and never magnified.
constexpr float SPAN = 5;
constexpr float CELL_PIXELS = 160;
constexpr int SIDE = static_cast<int>(SPAN * CELL_PIXELS);
constexpr Vector2 FEET{SPAN / 2, 1.0f};
constexpr Vector2 MIDDLE{SPAN / 2, SPAN / 2};
constexpr float MARGIN = 0.06f;      // of the icon's side, all round
constexpr float SHOWN_ALPHA = 0.1f;  // what covers less is left out of the frame
// A pickup and a power-up as large as a walker.
constexpr float PICKUP_SIZE = 3 * Bonus::SIZE;
constexpr Vector2 POWERUP_SIZE{2, 2};
constexpr Color FOG_TINT{0.95f, 0.97f, 0.98f};  // the haze, as thick as a cloud

// Hides the part named name of a figure for this picture (its rest pose brings it back).
void Hide(engine::GameObject& figure, std::string_view name) {
  if (engine::Transform* part = Cast::Part(figure, name)) part->SetLocalScale(engine::Vector3::zero());
}

// A walker in mid-stride; a gorilla without the liana it swings on.
void Walker(Tableau& t, ENEMY_TYPE type) {
  t.Draw(t.cast().Enemy(type), {.at = FEET, .clip = "mov", .time = Tableau::WALKING},
         [](engine::GameObject& walker) { Hide(walker, "Liana"); });
}

// A plant as a new player has it.
void Plant(Tableau& t, PLANT_TYPE type, Vector2 at = FEET, float size = 1) {
  t.Plant(type, {.at = at, .size = size, .clip = "idle"}, Tableau::GROWTH::NEW);
}

// A bird or a plane in flight.
void Flier(Tableau& t, ENEMY_TYPE type, Vector2 at = MIDDLE, float size = 1) {
  t.Draw(t.cast().Enemy(type), {.at = at, .size = size, .clip = "mov"});
}

void Pickup(Tableau& t, BONUS_TYPE type, Vector2 at = MIDDLE, float size = PICKUP_SIZE) {
  t.Draw(t.cast().Pickup(type), {.at = at, .size = size});
}

// A power-up's picture, as its button in battle shows it.
void Powerup(Tableau& t, int id) {
  t.Sprite(ShopArt::Powerups()[static_cast<std::size_t>(id)], MIDDLE, POWERUP_SIZE);
}

void Boss(Tableau& t, BOSS_TYPE type) {
  t.Draw(t.cast().Boss(type), {.at = FEET});
}

// The cage of a rescue level with its captive behind the bars, grown to fill it so that the
// captives tell the cages apart.
constexpr float CAPTIVE_SIZE = 1.4f;
void Caged(Tableau& t, PLANT_TYPE plant) {
  if (plant == PLANT_TYPE::NONE) {
    t.Draw(t.cast().Frog(), {.at = FEET + Vector2{0, 0.15f}, .size = CAPTIVE_SIZE});
  } else {
    Plant(t, plant, FEET + Vector2{0, 0.65f}, CAPTIVE_SIZE);
  }
  t.Draw(t.cast().Cage(), {.at = FEET});
}

// The frog reaching for a walker with its tongue.
void Catch(Tableau& t) {
  const Vector2 walker = FEET + Vector2{0.55f, 0};
  t.Frog(FEET - Vector2{0.45f, 0}, walker + Vector2{-0.1f, 0.6f});
  t.Knocked(ENEMY_TYPE::INFANTRY, walker, -10);
}

// What the desk object is: the figures of the thing it names.
void Compose(Tableau& t, D desk) {
  switch (desk) {
    case D::BONUS_AEROBOMB:
      return t.Draw(t.cast().AirDrop(true), {.at = FEET, .size = Parachute::SIZE});
    case D::BONUS_BOX:
      return t.Draw(t.cast().AirDrop(false), {.at = FEET, .size = Parachute::SIZE});
    case D::BONUS_COINS_GOLD:
      return Pickup(t, BONUS_TYPE::COIN_GOLD);
    case D::BONUS_COINS_SILVER:
      return Pickup(t, BONUS_TYPE::COIN_SILVER);
    case D::BONUS_EARTHQUAKE:
      return Pickup(t, BONUS_TYPE::EARTHQUAKE);
    case D::BONUS_FREEZING:
      return Pickup(t, BONUS_TYPE::FROZE);
    case D::BONUS_FROG:
      return t.Draw(t.cast().Frog(), {.at = FEET});
    case D::BONUS_POISON:
      return Pickup(t, BONUS_TYPE::POISON);
    case D::BONUS_SEEDS_HEALTH:
      // A bed, whole, and the pickup that mends it.
      t.Bed(FEET);
      return Pickup(t, BONUS_TYPE::HEALTH, FEET + Vector2{0.5f, 0.55f}, 2 * Bonus::SIZE);
    case D::BONUS_SLOWDOWN:
      return Pickup(t, BONUS_TYPE::SLOW);
    case D::BUSTER_HELP:
      return Powerup(t, PowerupButton::FIRS_AID);
    case D::BUSTER_SLOWDOWN:
      return Powerup(t, PowerupButton::UNTOUCHABLE);
    case D::BUSTER_TOTAL_DESTROY:
      return Powerup(t, PowerupButton::ANNIHILATION);
    case D::ENEMY_BIRD_BLUE:
      return Flier(t, ENEMY_TYPE::INTELLIGENT);
    case D::ENEMY_BIRD_RED:
      return Flier(t, ENEMY_TYPE::ELUSIVE);
    case D::ENEMY_BIRD_YELLOW:
      return Flier(t, ENEMY_TYPE::STURDY_FELLOW);
    case D::ENEMY_GORILLA_DARK:
      return Walker(t, ENEMY_TYPE::GORILLA);
    case D::ENEMY_GORILLA_YELLOW:
      return Walker(t, ENEMY_TYPE::GORILLA_BIG);
    case D::ENEMY_GRAVEDIGGER:
      return Walker(t, ENEMY_TYPE::GRAVEDIGGER);
    case D::ENEMY_INFANTRYMAN:
      return Walker(t, ENEMY_TYPE::HEAVY_INFANTRY);
    case D::ENEMY_QUORLAN:
      return Walker(t, ENEMY_TYPE::QUORLAN);
    case D::ENEMY_KAMIKAZE:
      return t.LitKamikaze(FEET);
    case D::ENEMY_PILOT:
      return Flier(t, ENEMY_TYPE::PILOT);
    case D::ENEMY_PYROTECHNIST:
      return Walker(t, ENEMY_TYPE::PYROTECHNIST);
    case D::ENEMY_SKARVOLD:
      return Flier(t, ENEMY_TYPE::SKARVOLD);
    case D::ENEMY_SENIOR_GRAVEDIGGER:
      return Walker(t, ENEMY_TYPE::SENIOR_GRAVEDIGGER);
    case D::MECHANICS_AIRSTRIKE:
      // A threat from the sky: planes, one behind the other.
      Flier(t, ENEMY_TYPE::SKARVOLD, MIDDLE + Vector2{0.7f, 0.6f}, 0.8f);
      return Flier(t, ENEMY_TYPE::PILOT, MIDDLE + Vector2{-0.4f, -0.3f});
    case D::MECHANICS_BODYGUARD:
      // A carrot on its way home, under the player's shield.
      Walker(t, ENEMY_TYPE::CARROT);
      return t.Sprite(ShopArt::Powerups()[PowerupButton::UNTOUCHABLE], FEET + Vector2{0.75f, 0.6f},
                      POWERUP_SIZE / 2);
    case D::MECHANICS_FOG:
      // A walker coming out of the haze, its head above it.
      Walker(t, ENEMY_TYPE::INFANTRY);
      t.Picture(MapArt::Cloud(), FEET + Vector2{0.1f, 0.2f}, {1.8f, 0.8f}, {0, 0, 1, 1}, FOG_TINT);
      return t.Picture(MapArt::Cloud(), FEET + Vector2{-0.4f, 0.5f}, {1.1f, 0.55f}, {0, 0, 1, 1}, FOG_TINT);
    case D::MECHANICS_GOURMET:
      t.Draw(t.cast().Frog(), {.at = FEET});
      return Pickup(t, BONUS_TYPE::COIN_GOLD, FEET + Vector2{0.9f, 1.1f}, 2 * Bonus::SIZE);
    case D::MECHANICS_JIHAD:
      t.Blast(FEET + Vector2{0.5f, 0.9f}, 0.7f, TemplateRegistry::BOOM_SLOT::FIRE);
      return t.LitKamikaze(FEET);
    case D::MECHANICS_KID_HUNGRY:
      return Catch(t);
    case D::MECHANICS_RELEASE_CORN:
      return Caged(t, PLANT_TYPE::CORN);
    case D::MECHANICS_RELEASE_CUCUMBER:
      return Caged(t, PLANT_TYPE::CUCUMBER);
    case D::MECHANICS_RELEASE_EGGPLAN:
      return Caged(t, PLANT_TYPE::EGGPLANT);
    case D::MECHANICS_RELEASE_PEPPER:
      return Caged(t, PLANT_TYPE::PEPPER);
    case D::MECHANICS_RELEASE_PUMPKIN:
      return Caged(t, PLANT_TYPE::PUMPKIN);
    case D::MECHANICS_RELEASE_TOMATOS:
      return Caged(t, PLANT_TYPE::TOMATO);
    case D::MECHANICS_RELEASE_FROG:
      return Caged(t, PLANT_TYPE::NONE);
    case D::MECHANICS_RELEASE_PEAS:
      return Caged(t, PLANT_TYPE::PEAS);
    case D::MECHANICS_SUPERWEAPON:
      return Walker(t, ENEMY_TYPE::CARROT_BOMB);
    case D::PLANT_CORN:
      return Plant(t, PLANT_TYPE::CORN);
    case D::PLANT_CUCUMBER:
      return Plant(t, PLANT_TYPE::CUCUMBER);
    case D::PLANT_PEAS:
      return Plant(t, PLANT_TYPE::PEAS);
    case D::PLANT_PEPPER:
      return Plant(t, PLANT_TYPE::PEPPER);
    case D::PLANT_PUMPKIN:
      return Plant(t, PLANT_TYPE::PUMPKIN);
    case D::PLANT_TOMATOS:
      return Plant(t, PLANT_TYPE::TOMATO);
    case D::BOSS_CAPTAIN:
      return Boss(t, BOSS_TYPE::DEFAULT);
    case D::BOSS_DRAKULA:
      return Boss(t, BOSS_TYPE::DRACULA);
    case D::BOSS_SLURVANE:
      return Boss(t, BOSS_TYPE::SLURVANE);
    case D::BOSS_KING:
      return Boss(t, BOSS_TYPE::KING);
    case D::BOSS_GRENADORN:
      return Boss(t, BOSS_TYPE::GRENADORN);
    default:
      return;
  }
}

// Whether a pixel covers enough to be framed: its alpha byte reaches SHOWN_ALPHA.
constexpr std::uint32_t SHOWN_BYTE = static_cast<std::uint32_t>(SHOWN_ALPHA * 255) + 1;
bool Shows(std::uint32_t pixel) {
  return pixel >> 24 >= SHOWN_BYTE;
}

// The rectangle of picture's pixels that show, in pixels from its top-left; empty when none does.
// The picture is large and mostly clear: a row is first counted whole, in a loop the compiler
// runs several pixels at a time, and only a row that shows is searched from both ends.
Painter::Region Shown(const engine::Texture& picture) {
  const int width = picture.width();
  int x0 = width, y0 = picture.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < picture.height(); ++y) {
    const auto row = picture.pixels().begin() + static_cast<std::ptrdiff_t>(y) * width;
    const auto end = row + width;
    int shown = 0;
    for (auto pixel = row; pixel != end; ++pixel) shown += Shows(*pixel) ? 1 : 0;
    if (shown == 0) continue;
    const auto first = std::find_if(row, end, Shows);
    const auto last = std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first), Shows);
    x0 = std::min(x0, static_cast<int>(first - row));
    x1 = std::max(x1, static_cast<int>(last.base() - row) - 1);
    y0 = std::min(y0, y);
    y1 = y;
  }
  return {x0, y0, std::max(0, x1 - x0 + 1), std::max(0, y1 - y0 + 1)};
}

// The picture's pixel (or -1 past its edge) of each sample along one side of the icon: footprint
// samples a pixel, spread evenly over it.
std::vector<int> SampleLine(int pixels, int footprint, float from, float scale, int limit) {
  std::vector<int> line(static_cast<std::size_t>(pixels * footprint));
  for (int i = 0; i < pixels; ++i) {
    for (int s = 0; s < footprint; ++s) {
      const auto at = static_cast<int>(from + (static_cast<float>(i) + (s + 0.5f) / footprint) / scale);
      line[static_cast<std::size_t>(i * footprint + s)] = at >= 0 && at < limit ? at : -1;
    }
  }
  return line;
}

// The sum of samples, their colour channels weighted by their alpha, in whole numbers: red, green
// and blue each in a field of FIELD bits of one word, which holds the largest footprint's sum.
struct Samples {
  static constexpr int FIELD = 21;
  static constexpr std::uint64_t MASK = (std::uint64_t{1} << FIELD) - 1;
  std::uint64_t rgb = 0;
  std::uint32_t a = 0;

  void Add(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) return;  // a clear sample adds nothing, and most of the picture is clear
    const std::uint64_t spread = (pixel & 0xFFu) | std::uint64_t{pixel & 0xFF00u} << (FIELD - 8) |
                                 std::uint64_t{pixel & 0xFF0000u} << (2 * FIELD - 16);
    rgb += spread * alpha;
    a += alpha;
  }
  // Their mean, packed, from count samples: each channel rounded to the nearest byte.
  std::uint32_t Mean(std::uint32_t count) const {
    if (a == 0) return 0;
    const auto channel = [this](int field) {
      const std::uint64_t sum = rgb >> (field * FIELD) & MASK;
      return static_cast<std::uint32_t>((2 * sum + a) / (2 * std::uint64_t{a}));
    };
    const std::uint32_t alpha = (2 * a + count) / (2 * count);
    return channel(0) | channel(1) << 8 | channel(2) << 16 | alpha << 24;
  }
};
// The widest footprint, of figures that fill the whole picture, overflows no field.
constexpr int WIDEST_FOOTPRINT = static_cast<int>(SIDE / (DeskIcons::PIXELS * (1 - 2 * MARGIN))) + 1;
static_assert(std::uint64_t{WIDEST_FOOTPRINT * WIDEST_FOOTPRINT} * 255 * 255 <= Samples::MASK);

// Shrinks what shows of picture into icon, centred, its longer side filling the icon within the
// margin: each pixel averages the picture's pixels it covers, weighted by their cover.
void Frame(const engine::Texture& picture, engine::Texture& icon) {
  const Painter::Region shown = Shown(picture);
  if (shown.width == 0) return;
  const float side = static_cast<float>(icon.width());
  const float scale = side * (1 - 2 * MARGIN) / static_cast<float>(std::max(shown.width, shown.height));
  const float left = static_cast<float>(shown.x0) - (side / scale - static_cast<float>(shown.width)) / 2;
  const float top = static_cast<float>(shown.y0) - (side / scale - static_cast<float>(shown.height)) / 2;
  const int footprint = std::max(1, static_cast<int>(std::ceil(1 / scale)));
  const std::vector<int> columns = SampleLine(icon.width(), footprint, left, scale, picture.width());
  const std::vector<int> rows = SampleLine(icon.height(), footprint, top, scale, picture.height());
  const std::uint32_t* pixels = picture.pixels().data();
  std::uint32_t* out = icon.pixels().data();
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      Samples sum;
      for (int sy = 0; sy < footprint; ++sy) {
        const int py = rows[static_cast<std::size_t>(y * footprint + sy)];
        if (py < 0) continue;
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(py) * picture.width();
        for (int sx = 0; sx < footprint; ++sx) {
          const int px = columns[static_cast<std::size_t>(x * footprint + sx)];
          if (px >= 0) sum.Add(row[px]);
        }
      }
      *out++ = sum.Mean(static_cast<std::uint32_t>(footprint * footprint));
    }
  }
}

}  // namespace

void DeskIcons::Register() {
  for (int d = 0; d < DESK_OBJECT_COUNT; ++d)
    engine::Texture::RegisterPainter(Briefing::IconPath(d), [d] { return Paint(static_cast<D>(d)); });
}

std::shared_ptr<engine::Texture> DeskIcons::Paint(D desk) {
  const auto index = static_cast<int>(desk);
  if (index < 0 || index >= DESK_OBJECT_COUNT) return nullptr;
  auto icon =
      Painter::ClearTexture(Briefing::TEXTURE_NAMES()[static_cast<std::size_t>(index)], PIXELS, PIXELS);
  // One paint step: a kept icon composes nothing.
  if (!ArtCache::AlreadyPainted(*icon)) {
    Cast cast;
    Tableau tableau(cast, SIDE, SIDE, CELL_PIXELS);
    Compose(tableau, desk);
    // One canvas for every icon, kept: it is large, and what it draws is the same on any canvas.
    static engine::SoftwareCanvas canvas(SIDE, SIDE);
    Frame(*tableau.Paint(canvas), *icon);
  }
  return icon;
}

}  // namespace rootmire
