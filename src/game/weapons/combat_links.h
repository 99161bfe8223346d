#pragma once
// What the weapons ask of the rest of the game, without knowing its classes: the phone in the hand, the vehicle
// grips of the occupied seat, bodies that react to shots, police cars, and bodies whose own brain aims their gun.
// The phone, the seats and the city's people and police implement these.

#include "engine/scene/object.h"

namespace game {

/// The first component of the object that speaks the link T, or null.
template <typename T>
T* find_link(const engine::Object& o) {
  for (auto& c : o.components())
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

/// The phone action as the weapons' hand targets see it.
class PhoneHands {
 public:
  virtual ~PhoneHands() = default;
  /// The phone is in the hand (isPhoneOn).
  virtual bool phone_on() const = 0;
  /// Where the hand holds the phone and the head looks (PhoneIKTarget), or null.
  virtual engine::Object* phone_hand_target() const = 0;
};

/// The vehicle entry of an avatar as the weapons see it: the grips, the shell and the view of the vehicle whose
/// seat it occupies.
class SeatHands {
 public:
  virtual ~SeatHands() = default;
  /// The occupied seat's vehicle grips (IKTargetLeft, IKTargetRight), or null: no seat, or a vehicle without one.
  virtual engine::Object* left_grip() const = 0;
  virtual engine::Object* right_grip() const = 0;
  /// The vehicle whose seat is occupied, or null: its own shell lets its occupant's shots and aim pass.
  virtual engine::Object* seat_vehicle() const = 0;
  /// The camera the occupant looks through, the vehicle's view shown at the moment, or null.
  virtual engine::Object* seat_view() const = 0;
};

/// A body's brain that hears shots land near it: police raise the wanted level, everyone else runs.
class ShotWitness {
 public:
  virtual ~ShotWitness() = default;
  /// The body is a police officer.
  virtual bool police() const = 0;
  /// Sets the forced flight (ForcarCorrida).
  virtual void flee() = 0;
};

/// Marks a police car's driver: a shot into that car calls the police.
class PoliceCarMark {
 public:
  virtual ~PoliceCarMark() = default;
};

/// A body whose own brain aims and fires the gun it holds (a pedestrian or an officer).
class GunHolderBrain {
 public:
  virtual ~GunHolderBrain() = default;
  /// What the brain aims at, or null.
  virtual engine::Object* target() const = 0;
};

}  // namespace game
