/*
 * Turns a look into a live, animated person under a root object. The rig's bones become scene
 * objects first, because the skin renderer takes them as its bone list and the humanoid map, which
 * the animator receives by copy, is filled while they are made. The bone names matter beyond this
 * code: the ragdoll and hit boxes look bones up by name after the person is built.
 */
#include "content/templates/character.h"

#include <vector>

#include "content/art/models.h"
#include "content/art/render_bridge.h"
#include "content/templates/avatar_animator.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace content::templates {

namespace {

// Which role each rig bone plays, by the rig's names.
engine::HumanBone role_of(const std::string& name) {
  static const std::pair<const char*, engine::HumanBone> roles[] = {
      {"hips", engine::HumanBone::hips},
      {"spine", engine::HumanBone::spine},
      {"chest", engine::HumanBone::chest},
      {"neck", engine::HumanBone::neck},
      {"head", engine::HumanBone::head},
      {"left_shoulder", engine::HumanBone::left_shoulder},
      {"left_arm", engine::HumanBone::left_upper_arm},
      {"left_forearm", engine::HumanBone::left_lower_arm},
      {"left_hand", engine::HumanBone::left_hand},
      {"right_shoulder", engine::HumanBone::right_shoulder},
      {"right_arm", engine::HumanBone::right_upper_arm},
      {"right_forearm", engine::HumanBone::right_lower_arm},
      {"right_hand", engine::HumanBone::right_hand},
      {"left_thigh", engine::HumanBone::left_upper_leg},
      {"left_shin", engine::HumanBone::left_lower_leg},
      {"left_foot", engine::HumanBone::left_foot},
      {"right_thigh", engine::HumanBone::right_upper_leg},
      {"right_shin", engine::HumanBone::right_lower_leg},
      {"right_foot", engine::HumanBone::right_foot},
  };
  for (const auto& [rig_name, role] : roles)
    if (name == rig_name) return role;
  // The enum's `count` stands for "no role"; a bone with an unlisted name still gets its object
  // and its place in the skin's list.
  return engine::HumanBone::count;
}

// Fills `humanoid` as it goes and returns the bones in rig order.
std::vector<engine::Object*> make_bones(engine::Object& root, const art::Rig& rig, engine::Humanoid& humanoid) {
  std::vector<engine::Object*> bones;
  for (const art::Bone& b : rig.bones) {
    // A parent must come before its children in the rig, since its index is looked up among the
    // bones made so far; a negative index hangs the bone on `root`.
    engine::Object* parent = b.parent >= 0 ? bones[b.parent] : &root;
    engine::Object& bone = engine::world().create(b.name, parent);
    bone.set_local_position(b.local_position);
    bones.push_back(&bone);
    engine::HumanBone role = role_of(b.name);
    if (role != engine::HumanBone::count) humanoid.set_bone(role, &bone);
  }
  return bones;
}

}  // namespace

void build_character(engine::Object& root, const art::HumanoidLook& look,
                     std::shared_ptr<const engine::AnimatorController> controller) {
  art::Humanoid made = art::humanoid(look);
  engine::Humanoid humanoid;
  std::vector<engine::Object*> bones = make_bones(root, made.rig, humanoid);

  engine::Object& skin = engine::world().create("Body", &root);
  auto& renderer = skin.add<engine::SkinnedMeshRenderer>();
  renderer.mesh = made.model.mesh;
  for (const art::Material& m : made.model.materials) renderer.materials.push_back(art::shared_material(m));
  for (engine::Object* bone : bones) renderer.bones.push_back(bone);

  engine::Object& shadow = art::spawn(art::blob_shadow(0.7f, 0.7f), "Shadow", &root);
  // The shadow is itself a drawn mesh, so it must not cast one of its own.
  if (auto* r = shadow.get<engine::MeshRenderer>()) r->cast_shadows = false;

  auto& animator = root.add<engine::Animator>();
  animator.humanoid = humanoid;
  animator.apply_root_motion = true;
  // The fallback controller is made for this look's height, so a 1.82 m body gets one for 1.82 m.
  animator.set_controller(controller ? std::move(controller) : avatar_controller(look.height));
}

engine::TemplateBuilder character_template(art::HumanoidLook look) {
  // The look is captured by value, so the builder can run long after the argument is gone.
  return [look](engine::Object& root) { build_character(root, look); };
}

}  // namespace content::templates
