/*
 * Builds the "Gameplay" set and resolves its maps and actions into raw pointers, which the four
 * map structs hand out through a pointer back to the wrapper. Callbacks run through a table() that
 * pairs each action with a receiver method; MapCallbacks subscribes the receiver to all three
 * phases and keeps the ids needed to undo it. Each map has its own list of receivers. All the map
 * and action pointers lead into asset_, so receivers have to be removed before Dispose(), and
 * nothing here may be used after it.
 */
#include "game/input/input_gameplay.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game {

namespace {

InputActionMap& need_map(engine::input::InputActionAsset& asset, std::string_view name) {
  InputActionMap* map = asset.find_map(name);
  if (!map) throw std::runtime_error("the action set has no map \"" + std::string(name) + "\"");
  return *map;
}

// The message gives both names, for example: the map "Celular" has no action "Voltar". That points
// straight at the entry missing from build_asset().
InputAction* need(InputActionMap& map, std::string_view name) {
  InputAction* action = map.find_action(name);
  if (!action) throw std::runtime_error("the map \"" + map.name() + "\" has no action \"" + std::string(name) + "\"");
  return action;
}

}  // namespace

// Ignores a null receiver and one already listed, so no handler runs twice for one event. A
// receiver that was only unregistered is still listed and is ignored too; it has to go through
// remove() before it can be added again. The template bodies are in this source, so only code here
// can instantiate them implicitly.
template <typename Receiver>
void MapCallbacks<Receiver>::add(Receiver* receiver, const std::vector<Entry>& table) {
  if (!receiver) return;
  for (const Registered& r : registered_)
    if (r.receiver == receiver) return;
  Registered r{receiver, {}};
  for (const Entry& e : table) {
    // Captures the receiver as a raw pointer, so it must stay alive until it is unregistered. The
    // handler points to a virtual interface method, and the call reaches the receiver's override.
    auto call = [receiver, handler = e.handler](const InputActionContext& c) { (receiver->*handler)(c); };
    // One handler serves all three phases and gets only the context to tell them apart. The ids
    // are stored in the order of the Subscription fields. A Vehicle receiver with 11 entries ends
    // up with 33 subscriptions.
    r.subscriptions.push_back(
        {e.action, e.action->started.add(call), e.action->performed.add(call), e.action->canceled.add(call)});
  }
  registered_.push_back(std::move(r));
}

// Removes the subscriptions by their stored ids but leaves the entry in registered_. Because
// nothing is erased, set() can call this while looping over the same vector.
template <typename Receiver>
void MapCallbacks<Receiver>::unregister(Receiver* receiver) {
  for (Registered& r : registered_) {
    if (r.receiver != receiver) continue;
    for (const Subscription& s : r.subscriptions) {
      s.action->started.remove(s.started);
      s.action->performed.remove(s.performed);
      s.action->canceled.remove(s.canceled);
    }
    // Emptying the list keeps a later unregister() or remove() from removing the same ids a second
    // time.
    r.subscriptions.clear();
  }
}

// Unsubscribes first, because erasing the entry would lose the ids and leave the handlers attached
// to the actions. A receiver that is not listed changes nothing.
template <typename Receiver>
void MapCallbacks<Receiver>::remove(Receiver* receiver) {
  unregister(receiver);
  std::erase_if(registered_, [receiver](const Registered& r) { return r.receiver == receiver; });
}

// Replaces all receivers: with A and B listed, set(C) leaves only C. Passing null clears the map's
// receivers, since add() then returns at once.
template <typename Receiver>
void MapCallbacks<Receiver>::set(Receiver* receiver, const std::vector<Entry>& table) {
  for (Registered& r : registered_) unregister(r.receiver);
  registered_.clear();
  add(receiver, table);
}

// The asset is built before the body runs, and every lookup searches it by exact name. If one
// throws, the asset is destroyed with the unfinished object. The Vehicle map's "Mirar" and "Fire"
// have no member and are not checked here.
InputGameplay::InputGameplay() : asset_(build_asset()) {
  m_Vehicle = &need_map(*asset_, "Vehicle");
  m_Vehicle_musicacarro = need(*m_Vehicle, "musica carro");
  m_Vehicle_VolanteDirecao = need(*m_Vehicle, "Volante Direcao");
  m_Vehicle_PauseStart = need(*m_Vehicle, "Pause/Start");
  m_Vehicle__1pessoa = need(*m_Vehicle, "1 pessoa");
  m_Vehicle_BotaoaçãoY = need(*m_Vehicle, "Botao ação Y");
  m_Vehicle_Freio = need(*m_Vehicle, "Freio");
  m_Vehicle_CameraMovement = need(*m_Vehicle, "Camera Movement");
  m_Vehicle_Acelerador = need(*m_Vehicle, "Acelerador");
  m_Vehicle_Graumoto = need(*m_Vehicle, "Grau moto");
  m_Vehicle_FreiodeMao = need(*m_Vehicle, "Freio de Mao");
  m_Vehicle_ZoomCamera = need(*m_Vehicle, "ZoomCamera");

  m_Character = &need_map(*asset_, "Character");
  m_Character_BotaopularX = need(*m_Character, "Botao pular X");
  m_Character_AgaixarB = need(*m_Character, "Agaixar B");
  m_Character_BotaocorrerA = need(*m_Character, "Botao correr A");
  m_Character_BotaoaçãoY = need(*m_Character, "Botao ação Y");
  m_Character__1pessoa = need(*m_Character, "1 pessoa");
  m_Character_Mirar = need(*m_Character, "Mirar");
  m_Character_Fire = need(*m_Character, "Fire");
  m_Character_inventarioarmas = need(*m_Character, "inventario/armas");
  m_Character_celular = need(*m_Character, "celular");
  m_Character_PauseStart = need(*m_Character, "Pause/Start");
  m_Character_CameraMovement = need(*m_Character, "Camera Movement");
  m_Character_Movement = need(*m_Character, "Movement");

  m_Celular = &need_map(*asset_, "Celular");
  m_Celular_selecionar = need(*m_Celular, "selecionar");
  m_Celular_Voltar = need(*m_Celular, "Voltar");
  m_Celular_MoveUI = need(*m_Celular, "Move UI");

  m_UI = &need_map(*asset_, "UI");
  m_UI_Navigate = need(*m_UI, "Navigate");
  m_UI_Submit = need(*m_UI, "Submit");
  m_UI_Cancel = need(*m_UI, "Cancel");
  m_UI_Point = need(*m_UI, "Point");
  m_UI_Click = need(*m_UI, "Click");
  m_UI_ScrollWheel = need(*m_UI, "ScrollWheel");
  m_UI_MiddleClick = need(*m_UI, "MiddleClick");
  m_UI_RightClick = need(*m_UI, "RightClick");
  m_UI_TrackedDevicePosition = need(*m_UI, "TrackedDevicePosition");
  m_UI_TrackedDeviceOrientation = need(*m_UI, "TrackedDeviceOrientation");
}

// Only asset_ is reset; the map and action pointers and the stored subscriptions keep their old
// values and dangle. A second call does nothing.
void InputGameplay::Dispose() { asset_.reset(); }

// The pointers stay owned by the asset. As built, the list has 38 entries, 13 from Vehicle, 12
// from Character, 3 from Celular and 10 from UI, so it includes the two Vehicle actions without an
// accessor.
std::vector<InputAction*> InputGameplay::actions() const {
  std::vector<InputAction*> out;
  for (const auto& map : asset_->maps())
    for (const auto& a : map->actions()) out.push_back(a.get());
  return out;
}

// Returns copies, so changing an element does not rebind anything in the asset.
std::vector<engine::input::InputBinding> InputGameplay::bindings() const {
  std::vector<engine::input::InputBinding> out;
  for (const auto& map : asset_->maps()) out.insert(out.end(), map->bindings().begin(), map->bindings().end());
  return out;
}

// By default a missing action gives null, which the caller has to check.
// FindAction("Vehicle/Mirar") reaches an action that VehicleActions does not offer.
InputAction* InputGameplay::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
  InputAction* action = asset_->find_action(nameOrId);
  if (!action && throwIfNotFound)
    throw std::runtime_error("the action set has no action \"" + std::string(nameOrId) + "\"");
  return action;
}

// A negative index means not searched yet. On the first KeyboardScheme() call the name is found at
// position 2, which is written back through the reference; later calls index directly. A failed
// search throws and leaves -1, so the next call tries again.
const engine::input::ControlScheme& InputGameplay::scheme(int& cached_index, std::string_view name) const {
  if (cached_index < 0) {
    const auto& schemes = asset_->control_schemes;
    auto it = std::find_if(schemes.begin(), schemes.end(), [&](const auto& s) { return s.name == name; });
    if (it == schemes.end()) throw std::runtime_error("the action set has no scheme \"" + std::string(name) + "\"");
    cached_index = static_cast<int>(it - schemes.begin());
  }
  return asset_->control_schemes[cached_index];
}

// Each scheme needs an index of its own: once an index is set the name is no longer looked at, so
// a shared one would return the wrong scheme.
const engine::input::ControlScheme& InputGameplay::GamepadScheme() { return scheme(m_GamepadSchemeIndex, "Gamepad"); }
const engine::input::ControlScheme& InputGameplay::TouchScheme() { return scheme(m_TouchSchemeIndex, "Touch"); }
const engine::input::ControlScheme& InputGameplay::KeyboardScheme() {
  return scheme(m_KeyboardSchemeIndex, "Keyboard");
}

// Vehicle

InputAction& VehicleActions::musicacarro() const { return *m_Wrapper->m_Vehicle_musicacarro; }
// The accessors dereference without a check, relying on the constructor having thrown for anything
// missing.
InputAction& VehicleActions::VolanteDirecao() const { return *m_Wrapper->m_Vehicle_VolanteDirecao; }
InputAction& VehicleActions::PauseStart() const { return *m_Wrapper->m_Vehicle_PauseStart; }
InputAction& VehicleActions::_1pessoa() const { return *m_Wrapper->m_Vehicle__1pessoa; }
InputAction& VehicleActions::BotaoaçãoY() const { return *m_Wrapper->m_Vehicle_BotaoaçãoY; }
InputAction& VehicleActions::Freio() const { return *m_Wrapper->m_Vehicle_Freio; }
InputAction& VehicleActions::CameraMovement() const { return *m_Wrapper->m_Vehicle_CameraMovement; }
InputAction& VehicleActions::Acelerador() const { return *m_Wrapper->m_Vehicle_Acelerador; }
InputAction& VehicleActions::Graumoto() const { return *m_Wrapper->m_Vehicle_Graumoto; }
InputAction& VehicleActions::FreiodeMao() const { return *m_Wrapper->m_Vehicle_FreiodeMao; }
InputAction& VehicleActions::ZoomCamera() const { return *m_Wrapper->m_Vehicle_ZoomCamera; }
InputActionMap& VehicleActions::Get() const { return *m_Wrapper->m_Vehicle; }
// Acts on this wrapper's own asset; a set made separately by build_asset() keeps its own enabled
// state.
void VehicleActions::Enable() const { Get().enable(); }
void VehicleActions::Disable() const { Get().disable(); }
bool VehicleActions::enabled() const { return Get().enabled(); }

namespace {
// Action and method are matched by hand: a row left out still compiles, and that method is then
// never called. The table can be a temporary because add() copies the pointers it needs.
std::vector<MapCallbacks<IVehicleActions>::Entry> table(const VehicleActions& m) {
  using I = IVehicleActions;
  return {{&m.musicacarro(), &I::OnMusicacarro},
          {&m.VolanteDirecao(), &I::OnVolanteDirecao},
          {&m.PauseStart(), &I::OnPauseStart},
          {&m._1pessoa(), &I::On_1pessoa},
          {&m.BotaoaçãoY(), &I::OnBotaoaçãoY},
          {&m.Freio(), &I::OnFreio},
          {&m.CameraMovement(), &I::OnCameraMovement},
          {&m.Acelerador(), &I::OnAcelerador},
          {&m.Graumoto(), &I::OnGraumoto},
          {&m.FreiodeMao(), &I::OnFreiodeMao},
          {&m.ZoomCamera(), &I::OnZoomCamera}};
}
}  // namespace

void VehicleActions::AddCallbacks(IVehicleActions* instance) const {
  m_Wrapper->m_VehicleActionsCallbackInterfaces.add(instance, table(*this));
}
// Stops the calls but keeps the receiver listed, so AddCallbacks() will not revive it;
// RemoveCallbacks() forgets it completely.
void VehicleActions::UnregisterCallbacks(IVehicleActions* instance) const {
  m_Wrapper->m_VehicleActionsCallbackInterfaces.unregister(instance);
}
void VehicleActions::RemoveCallbacks(IVehicleActions* instance) const {
  m_Wrapper->m_VehicleActionsCallbackInterfaces.remove(instance);
}
void VehicleActions::SetCallbacks(IVehicleActions* instance) const {
  m_Wrapper->m_VehicleActionsCallbackInterfaces.set(instance, table(*this));
}

// Character

InputAction& CharacterActions::BotaopularX() const { return *m_Wrapper->m_Character_BotaopularX; }
InputAction& CharacterActions::AgaixarB() const { return *m_Wrapper->m_Character_AgaixarB; }
InputAction& CharacterActions::BotaocorrerA() const { return *m_Wrapper->m_Character_BotaocorrerA; }
InputAction& CharacterActions::BotaoaçãoY() const { return *m_Wrapper->m_Character_BotaoaçãoY; }
InputAction& CharacterActions::_1pessoa() const { return *m_Wrapper->m_Character__1pessoa; }
InputAction& CharacterActions::Mirar() const { return *m_Wrapper->m_Character_Mirar; }
InputAction& CharacterActions::Fire() const { return *m_Wrapper->m_Character_Fire; }
InputAction& CharacterActions::inventarioarmas() const { return *m_Wrapper->m_Character_inventarioarmas; }
InputAction& CharacterActions::celular() const { return *m_Wrapper->m_Character_celular; }
InputAction& CharacterActions::PauseStart() const { return *m_Wrapper->m_Character_PauseStart; }
InputAction& CharacterActions::CameraMovement() const { return *m_Wrapper->m_Character_CameraMovement; }
InputAction& CharacterActions::Movement() const { return *m_Wrapper->m_Character_Movement; }
InputActionMap& CharacterActions::Get() const { return *m_Wrapper->m_Character; }
void CharacterActions::Enable() const { Get().enable(); }
void CharacterActions::Disable() const { Get().disable(); }
bool CharacterActions::enabled() const { return Get().enabled(); }

namespace {
std::vector<MapCallbacks<ICharacterActions>::Entry> table(const CharacterActions& m) {
  using I = ICharacterActions;
  return {{&m.BotaopularX(), &I::OnBotaopularX},
          {&m.AgaixarB(), &I::OnAgaixarB},
          {&m.BotaocorrerA(), &I::OnBotaocorrerA},
          {&m.BotaoaçãoY(), &I::OnBotaoaçãoY},
          {&m._1pessoa(), &I::On_1pessoa},
          {&m.Mirar(), &I::OnMirar},
          {&m.Fire(), &I::OnFire},
          {&m.inventarioarmas(), &I::OnInventarioarmas},
          {&m.celular(), &I::OnCelular},
          {&m.PauseStart(), &I::OnPauseStart},
          {&m.CameraMovement(), &I::OnCameraMovement},
          {&m.Movement(), &I::OnMovement}};
}
}  // namespace

void CharacterActions::AddCallbacks(ICharacterActions* instance) const {
  m_Wrapper->m_CharacterActionsCallbackInterfaces.add(instance, table(*this));
}
void CharacterActions::UnregisterCallbacks(ICharacterActions* instance) const {
  m_Wrapper->m_CharacterActionsCallbackInterfaces.unregister(instance);
}
void CharacterActions::RemoveCallbacks(ICharacterActions* instance) const {
  m_Wrapper->m_CharacterActionsCallbackInterfaces.remove(instance);
}
// SetCallbacks(nullptr) leaves this map without receivers, whereas AddCallbacks(nullptr) changes
// nothing.
void CharacterActions::SetCallbacks(ICharacterActions* instance) const {
  m_Wrapper->m_CharacterActionsCallbackInterfaces.set(instance, table(*this));
}

// Celular

InputAction& CelularActions::selecionar() const { return *m_Wrapper->m_Celular_selecionar; }
InputAction& CelularActions::Voltar() const { return *m_Wrapper->m_Celular_Voltar; }
InputAction& CelularActions::MoveUI() const { return *m_Wrapper->m_Celular_MoveUI; }
InputActionMap& CelularActions::Get() const { return *m_Wrapper->m_Celular; }
void CelularActions::Enable() const { Get().enable(); }
void CelularActions::Disable() const { Get().disable(); }
bool CelularActions::enabled() const { return Get().enabled(); }

namespace {
// The overload is picked by the struct type, so each map's calls get their own rows.
std::vector<MapCallbacks<ICelularActions>::Entry> table(const CelularActions& m) {
  using I = ICelularActions;
  return {{&m.selecionar(), &I::OnSelecionar}, {&m.Voltar(), &I::OnVoltar}, {&m.MoveUI(), &I::OnMoveUI}};
}
}  // namespace

void CelularActions::AddCallbacks(ICelularActions* instance) const {
  m_Wrapper->m_CelularActionsCallbackInterfaces.add(instance, table(*this));
}
void CelularActions::UnregisterCallbacks(ICelularActions* instance) const {
  m_Wrapper->m_CelularActionsCallbackInterfaces.unregister(instance);
}
// Affects the Celular list alone; an object that also receives another map's actions has to be
// removed there separately.
void CelularActions::RemoveCallbacks(ICelularActions* instance) const {
  m_Wrapper->m_CelularActionsCallbackInterfaces.remove(instance);
}
void CelularActions::SetCallbacks(ICelularActions* instance) const {
  m_Wrapper->m_CelularActionsCallbackInterfaces.set(instance, table(*this));
}

// UI

InputAction& UIActions::Navigate() const { return *m_Wrapper->m_UI_Navigate; }
InputAction& UIActions::Submit() const { return *m_Wrapper->m_UI_Submit; }
InputAction& UIActions::Cancel() const { return *m_Wrapper->m_UI_Cancel; }
InputAction& UIActions::Point() const { return *m_Wrapper->m_UI_Point; }
InputAction& UIActions::Click() const { return *m_Wrapper->m_UI_Click; }
InputAction& UIActions::ScrollWheel() const { return *m_Wrapper->m_UI_ScrollWheel; }
InputAction& UIActions::MiddleClick() const { return *m_Wrapper->m_UI_MiddleClick; }
InputAction& UIActions::RightClick() const { return *m_Wrapper->m_UI_RightClick; }
InputAction& UIActions::TrackedDevicePosition() const { return *m_Wrapper->m_UI_TrackedDevicePosition; }
InputAction& UIActions::TrackedDeviceOrientation() const { return *m_Wrapper->m_UI_TrackedDeviceOrientation; }
InputActionMap& UIActions::Get() const { return *m_Wrapper->m_UI; }
void UIActions::Enable() const { Get().enable(); }
void UIActions::Disable() const { Get().disable(); }
bool UIActions::enabled() const { return Get().enabled(); }

namespace {
// Covers all ten methods of IUIActions. An action added to the UI map needs an accessor, an
// interface method and a row here before receivers hear it.
std::vector<MapCallbacks<IUIActions>::Entry> table(const UIActions& m) {
  using I = IUIActions;
  return {{&m.Navigate(), &I::OnNavigate},
          {&m.Submit(), &I::OnSubmit},
          {&m.Cancel(), &I::OnCancel},
          {&m.Point(), &I::OnPoint},
          {&m.Click(), &I::OnClick},
          {&m.ScrollWheel(), &I::OnScrollWheel},
          {&m.MiddleClick(), &I::OnMiddleClick},
          {&m.RightClick(), &I::OnRightClick},
          {&m.TrackedDevicePosition(), &I::OnTrackedDevicePosition},
          {&m.TrackedDeviceOrientation(), &I::OnTrackedDeviceOrientation}};
}
}  // namespace

// The wrapper keeps the raw pointer, so a receiver has to be removed before it is destroyed.
void UIActions::AddCallbacks(IUIActions* instance) const {
  m_Wrapper->m_UIActionsCallbackInterfaces.add(instance, table(*this));
}
void UIActions::UnregisterCallbacks(IUIActions* instance) const {
  m_Wrapper->m_UIActionsCallbackInterfaces.unregister(instance);
}
void UIActions::RemoveCallbacks(IUIActions* instance) const {
  m_Wrapper->m_UIActionsCallbackInterfaces.remove(instance);
}
void UIActions::SetCallbacks(IUIActions* instance) const {
  m_Wrapper->m_UIActionsCallbackInterfaces.set(instance, table(*this));
}

}  // namespace game
