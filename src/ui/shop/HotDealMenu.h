#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "framework/BaseMenu.h"
#include "ui/shop/Parts.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace rootmire {

class Discount;
class WaitMenu;
struct OfferItem;

// The popup of one time-limited offer: a banner for its kind, its items with their pictures and
// labels, the saving, the time left counting down, and a buy button that takes the offer. The
// map's offer icons and the shop's sales tab lead here.
class HotDealMenu : public BaseMenu {
 public:
  // One item view: the plant picture in three layers (the object of [0] stands for all three),
  // or a coin or power-up picture, and the label.
  struct Slot {
    engine::Ref<engine::GameObject> slotObject;
    std::array<engine::Ref<engine::ui::Image>, 3> plantIcons;
    engine::Ref<engine::ui::Image> coinOrPowerupIcon;
    engine::Ref<engine::ui::Text> description;

    // -1 stands for no picture of that kind; an empty description keeps the label.
    void Setup(int coinIndex, int powerupIndex, int plantIndex, int plantValue,
               const HotDealMenu& hotDealMenu, std::string_view description) const;
  };
  // Views 0 and 1 list the items; the lower row counts them: view 2 for one item, 3 and 4 for two.
  static constexpr std::size_t SLOT_COUNT = 5;
  static constexpr engine::Vector2 ONE_ITEM_WINDOW{1300, 908};
  static constexpr engine::Vector2 TWO_ITEM_WINDOW{1300, 1120};

  HotDealMenu();

  std::array<Slot, SLOT_COUNT> slots;
  engine::Ref<engine::ui::RectTransform> window;
  engine::Ref<engine::ui::Text> price;
  engine::Ref<engine::ui::Text> timer;
  engine::Ref<engine::ui::Image> banner;
  engine::Ref<engine::ui::Text> caption;
  engine::Ref<engine::ui::Text> discountValue;
  // By power-up id; the coin pictures at 1 to 3; the rank art by level; the plants by their
  // description; the banners by offer kind.
  Parts::Sprites powerupsSprites;
  Parts::Sprites coinsSprites;
  Parts::Sprites backPlantIconSprites;
  Parts::Sprites frontPlantIconSprites;
  Parts::Sprites plantIconSprites;
  Parts::Sprites bannerSprites;
  // Shown once the offer was granted.
  engine::Ref<BaseMenu> successMenu;
  // Tells the player when the offer is no longer there to take.
  engine::Ref<WaitMenu> waitMenu;

  // Fills the popup with offer index of the list, and opens it over backMenu when one is given.
  // callback runs on the back action. An index outside the list shows no offer.
  void Show(int index, BaseMenu* backMenu, std::function<void()> callback);
  // Fills without opening: the scene's buttons open it.
  void Show(int index);
  // Takes the offer: the success popup when it was granted, the "no longer available" message
  // when it was taken or dropped meanwhile.
  void Buy();
  // The back rule; when it lets the popup act, the popup closes and then the callback runs once.
  void ClickBackButton() override;

  // The time left as the popup shows it: hours and minutes from an hour on, minutes and seconds
  // below; 00:00 once over (or not yet started).
  static std::string TimeLeft(const Discount& offer);

 protected:
  void Tick() override;

 private:
  void Fill(const Discount& offer);
  void ShowItem(std::size_t view, const OfferItem& item, bool withCount) const;
  void ShowNoOffer();
  void RefreshShop() const;

  std::shared_ptr<Discount> _discount;
  std::function<void()> _callback;
};

}  // namespace rootmire
