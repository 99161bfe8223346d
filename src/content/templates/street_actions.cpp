#include "content/templates/street_actions.h"

#include <memory>

#include "content/art/materials.h"
#include "content/art/mesh_builder.h"
#include "content/art/render_bridge.h"
#include "content/art/shape.h"
#include "content/art/street_sounds.h"
#include "content/templates/guns.h"
#include "content/templates/key_poses.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "game/character/action_melee.h"
#include "game/character/action_phone.h"
#include "game/character/controller.h"
#include "game/character/foot_step.h"
#include "game/character/weapon_actions.h"
#include "game/weapons/gun_store.h"
#include "game/weapons/weapon_control.h"

namespace content::templates {

namespace {

using engine::Vec3;

constexpr Vec3 kPhoneSize{0.072f, 0.15f, 0.009f};  // metres
constexpr float kSelfieFieldOfView = 70;           // degrees: head and shoulders at arm's length
constexpr float kBackFieldOfView = 60;

/// A dark slab with a lit screen on its front (-z) and a lens on its back.
art::Model phone_model() {
  art::MeshBuilder b("celular");
  int paint = b.material(art::materials::paint()), light = b.material(art::materials::light());
  b.add(art::box(kPhoneSize, 0.006f, 2), engine::Mat4(1), engine::Color::rgb(0x1c1f24), paint);
  b.add(art::box({kPhoneSize.x - 0.008f, kPhoneSize.y - 0.014f, 0.001f}), art::place({0, 0, -kPhoneSize.z / 2}),
        engine::Color::rgb(0x3a7bd5), light);
  b.add(art::cylinder(0.007f, 0.002f, 10), art::place({0.022f, 0.058f, kPhoneSize.z / 2}, {90, 0, 0}),
        engine::Color::rgb(0x0a0a0c), paint);
  return b.build();
}

engine::Object& pose_under(engine::Object& parent, const char* name, Vec3 at, Vec3 euler_degrees = {}) {
  engine::Object& o = engine::world().create(name, &parent);
  o.set_local_position(at);
  o.set_local_euler(euler_degrees);
  return o;
}

// The phone is held from the chest, so that it stays before the eyes whatever the hands' own turn: low and tipped
// back to read, up before the face to photograph.
void add_phone(engine::Object& root, float height) {
  engine::Object* chest = root.find("chest");
  if (!chest) return;
  const float s = height / kReferenceHeight;
  auto& phone = root.add<game::Action_Phone>();
  phone.PhoneHoldPos = &pose_under(*chest, "PhoneHoldPos", Vec3(0.06f, -0.04f, 0.3f) * s, {45, 0, 0});
  phone.PhoneCameraPos = &pose_under(*chest, "PhoneCameraPos", Vec3(0, 0.2f, 0.38f) * s);
  static const art::Model model = phone_model();
  engine::Object& body = art::spawn(model, "Celular", chest);
  phone.PhoneObject = &body;
  // The right hand grips the phone's lower end, wherever the phone is held; the eyes follow it too.
  phone.PhoneIKTarget = &pose_under(body, "Empunhadura", {0.012f, -0.06f, 0.02f});
  // The lenses: the back one looks out of the phone's back (+z), the selfie one out of the screen at the face.
  phone.BackCamPos = &pose_under(body, "BackCamPos", {0.022f, 0.058f, 0.01f});
  phone.SelfiCamPos = &pose_under(body, "SelfiCamPos", {0, 0.062f, -0.01f}, {0, 180, 0});
  engine::Object& lens = engine::world().create("CameraCelular", &body);
  auto& camera = lens.add<engine::Camera>();
  camera.depth = 5;  // over the on-foot camera: the screen shows what the phone sees
  camera.near_clip = 0.05f;
  camera.field_of_view = kBackFieldOfView;
  phone.CameraObject = &lens;
  body.set_active(false);
  lens.set_active(false);
}

/// Keeps the selfie lens wider than the back one.
class PhoneLens final : public engine::Component {
 public:
  engine::Ref<game::Action_Phone> phone;
  engine::Ref<engine::Camera> camera;

 private:
  void after_frame() override {
    if (phone && camera) camera->field_of_view = phone->Selfie ? kSelfieFieldOfView : kBackFieldOfView;
  }
};

engine::ParticleSystem& dust(engine::Object& foot) {
  engine::Object& o = engine::world().create("Poeira", &foot);
  o.set_local_euler({-90, 0, 0});  // the cone opens upwards
  auto& p = o.add<engine::ParticleSystem>();
  p.looping = false;
  p.play_on_start = false;
  p.rate = 0;
  p.start_lifetime = 0.7f;
  p.start_speed = 0.35f;
  p.start_size = 0.22f;
  p.start_color = engine::Color{0.82f, 0.76f, 0.64f, 0.45f};
  p.color_over_life = {{0, engine::Color{1, 1, 1, 1}}, {1, engine::Color{1, 1, 1, 0}}};
  p.size_over_life = {{0, 0.5f}, {1, 1.6f}};
  p.cone_angle = 60;
  p.drag = 2;
  return p;
}

void add_feet(engine::Object& root, float height) {
  game::FootStep::set_up_layers();
  const float s = height / kReferenceHeight;
  for (const char* name : {"left_foot", "right_foot"}) {
    engine::Object* foot = root.find(name);
    if (!foot) continue;
    engine::Object& sole = engine::world().create("Sola", foot);
    sole.set_layer(game::FootStep::kFeetLayer);
    sole.set_local_position(Vec3(0, -0.045f, 0.04f) * s);
    auto& trigger = sole.add<engine::SphereCollider>();
    trigger.is_trigger = true;
    trigger.radius = 0.055f * s;
    auto& step = sole.add<game::FootStep>();
    step.dustEffect = &dust(sole);
    step.ImpactSFX = art::footstep_sound();
    step.AudioLevel = 0.5f;
  }
}

/// Dropping the gun in hand, the aim's compass at the shoulders with its blocking probe, and the loadout that
/// brings back the guns bought.
void add_gun_actions(engine::Object& root, float height) {
  auto* weapons = root.get<game::WeaponControl>();
  if (!weapons) return;
  root.add<game::Action_DropWeapon>();
  engine::Object& aim = engine::world().create("Bussola", &root);
  aim.set_local_position(Vec3(0, 1.42f, 0) * (height / kReferenceHeight));
  auto& compass = aim.add<game::CompassDirectioninf>();
  compass.CTRL_S = root.get<game::Controller>();
  compass.Weap_Script = weapons;
  compass.Phone_Script = root.get<game::Action_Phone>();
  compass.AimBlockracker = &pose_under(aim, "AimBlockracker", {0, 0, 0.35f});
  compass.AimTrackDistance = 0.7f;
  auto& loadout = root.add<game::LoadArmas>();
  for (const GunRow& gun : gun_table()) {
    std::vector<std::string>* list[] = {nullptr,          &loadout.Pistol, &loadout.Heavy,    &loadout.SMG,
                                        &loadout.Assault, &loadout.Sniper, &loadout.Launchers};
    if (gun.SlotID >= 1 && gun.SlotID <= 6) list[gun.SlotID]->push_back(gun.template_name);
  }
}

}  // namespace

void add_street_actions(engine::Object& root, float height) {
  add_phone(root, height);
  if (auto* phone = root.get<game::Action_Phone>()) {
    auto& lens = root.add<PhoneLens>();
    lens.phone = phone;
    lens.camera = phone->CameraObject->get<engine::Camera>();
    auto* controller = root.get<game::Controller>();
    if (controller) controller->links = std::make_shared<game::PhoneLinks>(controller->links, *phone);
  }
  root.add<game::Action_Melee>();
  add_feet(root, height);
  add_gun_actions(root, height);
}

}  // namespace content::templates
