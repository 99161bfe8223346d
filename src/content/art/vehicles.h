#pragma once
// The player's vehicles as models: a tree of named parts (the painted body, glass, interior, the steering wheel or
// handlebar, lamps that light up, hinged doors, wheel slots) and the named points that the rules need (wheel
// centres, seats, cameras, the exhaust, the fuel cap). One builder makes each vehicle for every scene that shows it.
//
// Vehicle space: metres, x right, y up, z forward; the vehicle stands on y = 0 on its tyres, centred on x = 0, its
// wheelbase centred on z = 0. Every part's pose is given in its parent part's space, as the engine's objects take
// it: position, then Euler angles in degrees (applied z, then x, then y), then scale.

#include <string>
#include <string_view>
#include <vector>

#include "content/art/model.h"
#include "engine/scene/object.h"

namespace content::art {

using engine::Color;
using engine::Mat4;
using engine::Vec3;

/// The four categories of player vehicle.
enum class VehicleCategory { car, motorbike, bus, truck };

/// Every vehicle model, in catalogue order within each category.
enum class VehicleKind {
  scooter,      ///< A small city scooter with a step-through floor.
  street_bike,  ///< A naked street bike.
  dirt_bike,    ///< A tall trail bike on knobbly tyres.
  compact,      ///< A small family car; variant 0 a three-door hatchback, 1 a four-door saloon.
  coupe,        ///< A low two-door sports coupe.
  pickup,       ///< A small two-seat pickup with an open bed.
  city_bus,     ///< A twelve-metre city bus, its doors on the right.
  minibus,      ///< A minibus with a driver's door and a passenger door on the right.
  box_truck,    ///< A two-axle delivery truck with a box body.
  tipper,       ///< A three-axle tipper truck.
};

/// How many body variants a vehicle has (1 for most).
int variant_count(VehicleKind kind);
/// The category that a vehicle belongs to.
VehicleCategory category_of(VehicleKind kind);
/// The vehicles of a category, in catalogue order (with each variant of a vehicle as its own entry).
struct VehicleEntry {
  VehicleKind kind;
  int variant = 0;
};
std::vector<VehicleEntry> vehicles_of(VehicleCategory category);

/// The names of the parts and points that every vehicle of a kind carries. Wheels, seats and doors are listed in
/// the model's tables below, with their own names.
namespace vehicle_parts {
inline constexpr const char* kBody = "Body";    ///< The painted shell and its trim; on a bike, the part that leans.
inline constexpr const char* kGlass = "Glass";  ///< Windscreen and fixed windows (doors carry their own).
inline constexpr const char* kInterior = "Interior";  ///< Seats, dashboard, floor.
/// Turns about its own z axis (the column, pointing back at the driver) by the steering.
inline constexpr const char* kSteeringWheel = "SteeringWheel";
/// A bike's front end: bars, fork, headlamp; turns about its own y axis (the steering head) by the steering.
inline constexpr const char* kHandlebar = "Handlebar";
inline constexpr const char* kGripLeft = "GripLeft";    ///< Bikes: where the rider's left hand holds the bar.
inline constexpr const char* kGripRight = "GripRight";  ///< Bikes: the throttle grip.
/// The headlamps' lit glow; switch it on and off as a whole. Its children are the lamps' points, facing forward.
inline constexpr const char* kHeadlights = "Headlights";
inline constexpr const char* kHeadlightLeft = "HeadlightLeft";    ///< Cars, buses, trucks.
inline constexpr const char* kHeadlightRight = "HeadlightRight";  ///< Cars, buses, trucks.
inline constexpr const char* kHeadlight = "Headlight";            ///< Bikes: the single lamp.
/// The rear lamps' lit glow, each its own part facing backward; bikes carry one `kBrakeLight`.
inline constexpr const char* kBrakeLightLeft = "BrakeLightLeft";
inline constexpr const char* kBrakeLightRight = "BrakeLightRight";
inline constexpr const char* kBrakeLight = "BrakeLight";
inline constexpr const char* kReverseLightLeft = "ReverseLightLeft";  ///< Cars, buses, trucks.
inline constexpr const char* kReverseLightRight = "ReverseLightRight";
/// Behind and above the vehicle, looking at it: where the chase camera starts.
inline constexpr const char* kChaseCamera = "ChaseCamera";
/// The driver's (or rider's) eyes, looking forward.
inline constexpr const char* kInteriorCamera = "InteriorCamera";
inline constexpr const char* kExhaust = "Exhaust";  ///< The tailpipe's mouth, facing the way the gas leaves.
inline constexpr const char* kFuelCap = "FuelCap";  ///< On the filler, facing out of the body.
inline constexpr const char* kShadow = "Shadow";    ///< The soft blob under the vehicle.
/// The part that holds a car's wheel model inside each wheel part (what the workshop swaps).
inline constexpr const char* kWheelModel = "Roda";
}  // namespace vehicle_parts

/// One object of a vehicle's model.
struct VehiclePart {
  std::string name;    ///< The object's name; unique within the vehicle.
  std::string parent;  ///< The part it hangs from; empty for the vehicle's root.
  Vec3 position{0};    ///< Metres, in the parent's space.
  Vec3 euler{0};       ///< Degrees, in the parent's space.
  Vec3 scale{1};
  Model model;  ///< What it draws; none for a bare point (seats, cameras, wheel slots, lamps' points).
};

/// A wheel and where it sits.
struct WheelMount {
  std::string part;    ///< The wheel's part: it spins about its x axis. Cars: "WheelFrontLeft" and so on.
  std::string axle;    ///< Bikes: the part that rides the suspension ("AxleFront", "AxleBack"); cars: empty.
  Vec3 centre{0};      ///< Metres, in vehicle space, at rest.
  float radius = 0;    ///< Metres, to the tread: the centre stands this high above the ground.
  float width = 0;     ///< Metres, across the tread.
  int axle_index = 0;  ///< 0 front, 1 back, 2 a third axle (posed only).
  bool right = false;  ///< On the +x side; a right wheel wears its model mirrored (scale -1 in x).
  bool steers = false;
};

/// A seat, its door and the points a character uses to get in.
struct SeatMount {
  std::string sit;    ///< The point on the cushion under the hips, facing forward ("SitPos0", ...).
  std::string stand;  ///< On the ground beside the door, facing the vehicle ("StandPos0", ...).
  std::string door;   ///< Its door part; empty for a bike or a seat without one.
};

/// A door hinged on its own origin (its front edge). Closed, its rotation is the identity; open, it has turned
/// about its y axis by `open_angle` degrees for a door on the left side, which swings out to the left, and by
/// -`open_angle` for one on the right.
struct DoorMount {
  std::string part;
  bool swings_left = true;  ///< On the left side, swinging out to the left.
  float open_angle = 65;    ///< Degrees, positive.
};

/// A vehicle's model: its parts in tree order, and the tables that name its wheels, seats and doors.
struct VehicleModel {
  VehicleKind kind = VehicleKind::compact;
  int variant = 0;
  std::string name;  ///< "Hatch", "Scooter" ...: also the mesh names' prefix.
  /// The one material that the workshop repaints; its name is the vehicle's own ("Hatch Paint"), so that each
  /// vehicle keeps its own saved colour. Every painted panel, doors included, draws with it.
  Material paint;
  std::vector<VehiclePart> parts;  ///< Parents before children; the first is kBody.
  std::vector<WheelMount> wheels;  ///< Front axle first; on each axle left before right.
  std::vector<SeatMount> seats;    ///< The driver's first.
  std::vector<DoorMount> doors;
  int standard_wheel = 0;  ///< Cars: the wheel pack model it leaves the factory with.
  Vec3 size{0};            ///< Metres: width, height and length of the body.

  /// The part of this name, or null.
  const VehiclePart* part(std::string_view name) const;
  /// Where a part stands in vehicle space (its parents' poses applied).
  Mat4 pose_of(std::string_view name) const;
  int triangle_count() const;
};

/// The model of a vehicle; a variant outside the vehicle's range gives variant 0.
VehicleModel vehicle_model(VehicleKind kind, int variant = 0);

/// Makes an object for every part under `root` (named and posed as the parts, drawing their models), so that
/// `root.find("Body/Handlebar/GripLeft")` finds the point. Returns the object of each part, in the model's order.
std::vector<engine::Object*> spawn_vehicle(const VehicleModel& model, engine::Object& root);

}  // namespace content::art
