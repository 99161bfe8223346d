#pragma once
// Apartments for sale in the town: the apartment with its saved ownership, the sale sign outside that buys it on
// the interact button, and the doors that fade the screen and move the character between the street and the
// interior.

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace game {

class GlobalObjects;
class HubCore;

/// What the single-player apartment and its networked twin share: the sale data, whether it is owned and whether
/// the character is inside; it shows the interior only while the character is in and the owner-only objects only
/// while it is owned. Ownership is saved as 1 under the apartment's name, so both modes see the same purchase.
class ApartmentInfoCore : public engine::Component {
 public:
  std::string ApartmentName;         ///< Shown on the sale panel; also the key of the saved ownership.
  std::string ApartmentDescription;  ///< The sale panel's text.
  int ApartmentCost = 0;             ///< Money units.
  bool IniciaJaComprada = false;     ///< Owned from the start, without a purchase.
  bool PurchasedApartment = false;
  bool PlayerInApartment = false;
  engine::Ref<engine::Object> ApartmentInterior;  ///< Shown only while the character is inside.
  engine::Ref<engine::Object> ExclusiveTriggers;  ///< The owner's objects (the doors in), shown only while owned.

  /// Shows the interior exactly while the character is inside.
  void EntrarSair();
  /// Marks the apartment owned and shows the owner's objects; the sale saves the purchase.
  void Comprar();
  bool owned() const { return IniciaJaComprada || PurchasedApartment; }
  /// The saved ownership of an apartment of that name: 1 once bought; missing reads 0.
  static bool saved_as_owned(const std::string& name);
  static void save_as_owned(const std::string& name);

 protected:
  void on_load() override;
};

/// An apartment of a single-player map.
class ApartmentInfo final : public ApartmentInfoCore {
 public:
  engine::Ref<GlobalObjects> GlobalMan;  ///< The scene's hub, found when the apartment wakes.

 private:
  void on_load() override;
};

/// What the single-player sale sign and its networked twin share. Its trigger volume shows the hub's sale panel
/// to the player who walks in, and buys on the interact button when the balance is more than the price; the sign
/// is gone once the apartment is owned.
class ApartmentSaleCore : public engine::Component {
 public:
  engine::Ref<ApartmentInfoCore> Apartment_Inf;

 protected:
  void on_start() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_stay(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  /// The hub whose player, panel and money the sign uses, or null.
  virtual HubCore* hub() const = 0;
  /// The heads-up display's interact pulse is on.
  virtual bool interact_pulse() const = 0;

 private:
  bool is_player(const engine::Collider& other) const;
  void buy(HubCore& hub, ApartmentInfoCore& apartment);
};

/// The sale sign of a single-player apartment.
class ApartmentSale final : public ApartmentSaleCore {
 private:
  HubCore* hub() const override;
  bool interact_pulse() const override;
};

/// What the single-player door and its networked twin share. A character that walks into the door's volume has the
/// screen faded and, a second later, is moved to the door's arrival point, inside or out, and the interior is
/// switched on or off with it.
class ApartmentTeleportCore : public engine::Component {
 public:
  static constexpr float kTeleportDelaySeconds = 1;

  engine::Ref<ApartmentInfoCore> Apartment_Set;
  bool Inside = false;                     ///< The door leads in.
  engine::Ref<engine::Object> GoTo;        ///< Where the character arrives, facing the way it will walk.
  engine::Ref<engine::Collider> TheTouch;  ///< The character that entered last.

  /// Moves the character that entered last to the arrival point and switches the interior.
  void Teleport();

 protected:
  void on_trigger_enter(engine::Collider& other) override;

  /// The collider's object is a character that the door moves.
  virtual bool is_character(const engine::Collider& other) const = 0;
  /// Starts the screen's fade for that character.
  virtual void fade_for(const engine::Collider& other) = 0;
};

/// A door of a single-player apartment: it moves the character carrying the on-foot controller.
class ApartmentTeleport final : public ApartmentTeleportCore {
 private:
  bool is_character(const engine::Collider& other) const override;
  void fade_for(const engine::Collider& other) override;
};

}  // namespace game
