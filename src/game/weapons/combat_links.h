#pragma once
// What the weapons ask of the rest of the game, without knowing its classes: the phone in the hand, the vehicle
// grips of the occupied seat, bodies that react to shots, police cars, and bodies whose own brain aims their gun.
// The phone, the seats and the city's people and police implement these.

namespace engine {
class Object;
}

namespace game {

/// The phone action as the weapons' hand targets see it.
class PhoneHands {
 public:
  virtual ~PhoneHands() = default;
  virtual bool isPhoneOn() const = 0;
  /// Where the hand holds the phone (and the head looks), or null.
  virtual engine::Object* PhoneIKTarget() const = 0;
};

/// The vehicle entry of an avatar as the weapons see it: the grips of the vehicle whose seat it occupies.
class SeatHands {
 public:
  virtual ~SeatHands() = default;
  /// The occupied seat's vehicle grips, or null (no seat, or a vehicle without that grip).
  virtual engine::Object* IKTargetLeft() const = 0;
  virtual engine::Object* IKTargetRight() const = 0;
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
