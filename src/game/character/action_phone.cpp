/*
 * Drives the phone from its flags: each frame runs either the open or the closed step, then tells
 * the animator which pose to take. The steps set the hub's screen, the model, the camera and the
 * controller's InMenu again every time, so other code needs only to change a flag and the next
 * frame carries it out.
 */
#include "game/character/action_phone.h"

#include "engine/animation/animator.h"
#include "engine/input/legacy_input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/character/on_foot_control.h"
#include "game/shell/global_objects.h"

namespace game {

namespace {

void show(const engine::Ref<engine::Object>& o, bool on) {
  if (o) o->set_active(on);
}

void copy_local_pose(engine::Object& to, const engine::Object& from) {
  to.set_local_position(from.local_position());
  to.set_local_rotation(from.local_rotation());
}

}  // namespace

void ActionPhoneCore::m_PhoneBack() {
  if (!isPhoneOn) return;
  HubCore* h = hub();
  if (h && h->HomePage && h->HomePage->active()) {
    // Clearing the flag is enough: the next frame's closed step hides everything and resets the
    // picture flags.
    isPhoneOn = false;
    return;
  }
  if (h) h->GoBack();
  TakingPicture = false;
}

void ActionPhoneCore::TurnOnPhone() { show(PhoneObject, true); }

void ActionPhoneCore::on_frame() {
  if (isPhoneOn)
    step_open();
  else
    step_closed();
  // The arm's pose follows the phone: held up to read it, or out in front to photograph.
  if (auto* anim = get<engine::Animator>()) anim->set_bool("PhoneOn", isPhoneOn);
}

void ActionPhoneCore::place_camera() {
  if (!CameraObject) return;
  CameraObject->set_active(true);
  const engine::Ref<engine::Object>& lens = Selfie ? SelfiCamPos : BackCamPos;
  // The pose copied is local, so the camera matches the lens only while both hang under the same
  // parent.
  if (lens) copy_local_pose(*CameraObject, *lens);
}

void ActionPhoneCore::step_open() {
  if (TakingPicture) {
    hold_phone(true);
    place_camera();
    // Read after the camera is placed, so a switch shows on the next frame.
    if (engine::input::get_button_down("PhoneCamSwitch")) Selfie = !Selfie;
  } else {
    show(CameraObject, false);
    hold_phone(false);
  }
  if (OnFootControl* c = controller()) c->InMenu = true;
  if (HubCore* h = hub()) show(h->PhoneUI, true);
  show_phone_model();
}

void ActionPhoneCore::step_closed() {
  // A show still waiting from the open step would otherwise bring the model up after the phone had
  // closed.
  cancel_calls("TurnOnPhone");
  if (OnFootControl* c = controller()) c->InMenu = false;
  if (HubCore* h = hub()) show(h->PhoneUI, false);
  show(PhoneObject, false);
  show(CameraObject, false);
  TakingPicture = false;
  Selfie = false;
}

void Action_Phone::on_start() {
  CTRL_Script = get<OnFootControl>();
  if (engine::Object* manager = engine::world().find_with_tag("GlobalManager"))
    Global_Script = manager->get<GlobalObjects>();
}

void Action_Phone::hold_phone(bool photographing) {
  const engine::Ref<engine::Object>& pose = photographing ? PhoneCameraPos : PhoneHoldPos;
  if (!PhoneObject || !pose) return;
  // The model must share the pose's parent before the local pose is copied, or the same numbers
  // would put it elsewhere.
  if (PhoneObject->parent() != pose->parent()) PhoneObject->set_parent(pose->parent(), false);
  copy_local_pose(*PhoneObject, *pose);
}

void Action_Phone::show_phone_model() {
  // Asked again every frame while open, so the model shows half a second after the phone opened.
  call_after("TurnOnPhone", kShowPhoneSeconds, [this] { TurnOnPhone(); });
}

}  // namespace game
