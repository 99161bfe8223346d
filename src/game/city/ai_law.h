#pragma once
// Marks a police officer on foot: while the player is wanted the officer's brain takes the player as its target,
// and at wanted level 0 it lets the player go and returns to its route.

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

class MASAIBrain;
class WantedLevelLink;

/// The police marker on an officer's body.
class AILaw final : public engine::Component {
 public:
  engine::Ref<engine::Component> Global_Script;  ///< The wanted level on the hub; speaks WantedLevelLink.
  engine::Ref<MASAIBrain> AI_Brains;
  engine::Ref<engine::Object> player;
  engine::Ref<engine::Object> icon;  ///< The officer's marker on the map, or none.

 private:
  void on_start() override;
  void on_frame() override;
  WantedLevelLink* wanted() const;
  void let_go();
};

}  // namespace game
