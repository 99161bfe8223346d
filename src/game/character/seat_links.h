#pragma once
// The vehicle entry's part of what the controller reads from its companions.

#include <memory>

#include "engine/core/ref.h"
#include "game/character/action_car.h"
#include "game/character/avatar_links.h"

namespace game {

/// Answers the seat questions from the character's vehicle entry and passes every other one on to the links it
/// was put in front of.
class SeatLinks final : public AvatarLinks {
 public:
  SeatLinks(std::shared_ptr<AvatarLinks> others, ActionCarCore& entry) : others_(std::move(others)), entry_(entry) {}

  bool alive() const override { return others_->alive(); }
  int current_slot() const override { return others_->current_slot(); }
  void put_weapon_away() override { others_->put_weapon_away(); }
  bool taking_picture() const override { return others_->taking_picture(); }
  bool has_seat() const override { return entry_ ? static_cast<bool>(entry_->MySit) : others_->has_seat(); }
  bool door_opened() const override { return entry_ ? entry_->DoorOpened : others_->door_opened(); }
  float seat_side() const override { return entry_ ? entry_->SeatSide : others_->seat_side(); }

 private:
  std::shared_ptr<AvatarLinks> others_;
  engine::Ref<ActionCarCore> entry_;
};

}  // namespace game
