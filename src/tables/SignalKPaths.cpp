#include "tables/SignalKPaths.h"

namespace lexo {
namespace tables {
namespace {

// Kind, path; ascending by kind. A kind has a path only where Signal K means
// the same quantity in the same SI unit. Courses and headings are the true
// ones: the magnetic value is the same kind under the other north reference.
constexpr SignalKPathRow kPaths[] = {
    {1, ""},  // Signal K gives positions in degrees, not in the angle group's radians
    {2, ""},  // as 1
    {3, "navigation.speedOverGround"},
    {4, "navigation.courseOverGroundTrue"},
    {5, "navigation.speedThroughWater"},
    {6, "navigation.headingTrue"},
    {7, ""},                                   // immersion of gear in the water: no path
    {8, "environment.depth.belowTransducer"},  // below the transducer, as the name says; no offset added
    {9, "environment.wind.speedApparent"},
    {10, "environment.wind.angleApparent"},
    {11, "environment.wind.speedTrue"},       // over the water; the wind over the ground is another path
    {12, "environment.wind.angleTrueWater"},  // referred to the water, as the true wind speed (11)
    {13, ""},                                 // Signal K's one water temperature is the surface's (14)
    {14, "environment.water.temperature"},
    {15, "environment.outside.temperature"},
    {16, "environment.outside.pressure"},
    {17, "performance.velocityMadeGood"},  // towards the wind; towards the waypoint is the VMC (101)
    {18, "environment.wind.directionTrue"},
    {19, ""},  // electrical.batteries.<id>.voltage needs the battery's own identifier
    {20, "steering.rudderAngle"},
    {21, "navigation.attitude.roll"},                // heel is the roll angle, positive to starboard
    {22, "navigation.trip.log"},                     // since the last reset; the total log is 97
    {23, "navigation.speedThroughWaterTransverse"},  // the sideways speed through the water: the leeway speed
    {24, "navigation.leewayAngle"},                  // navigation's leeway angle, derived from the speeds through water
    {25, ""},                                        // magnetometer reading: no path
    {26, ""},                                        // echo levels of the sounder: no path
    {27, ""},                                        // as 26
    {28, "navigation.magneticDeviation"},
    {29, ""},  // 29 to 57: trawl gear sensors; Signal K has no fishing gear
    {30, ""},
    {31, ""},
    {32, ""},
    {33, ""},
    {34, ""},
    {35, ""},
    {36, ""},
    {37, ""},
    {39, ""},
    {40, ""},
    {41, ""},
    {42, ""},
    {43, ""},
    {44, ""},
    {45, ""},
    {46, ""},
    {50, ""},
    {51, ""},
    {52, ""},
    {53, ""},
    {54, ""},
    {55, ""},
    {56, ""},
    {57, ""},
    {58, ""},  // a DSC distress is one notification path per nature (notifications.fire, …), not a code
    {59, "navigation.datetime"},                   // UTC date and time, written as RFC 3339 text
    {60, ""},                                      // dredging: no path
    {61, "environment.outside.relativeHumidity"},  // outside.humidity is its deprecated name
    {62, "navigation.gnss.methodQuality"},
    {63, ""},  // 63 to 65: fish school detection; no path
    {64, ""},
    {65, ""},
    {66, ""},  // Signal K keeps time in UTC only
    {67, "navigation.gnss.satellites"},
    {68, "navigation.gnss.horizontalDilution"},
    {69, ""},  // Signal K has horizontal and position dilutions, no vertical one
    {70, "navigation.gnss.positionDilution"},
    {71, "environment.current.setTrue"},  // the current's set, referred to true north
    {72, "environment.current.drift"},    // the current's speed, its drift
    {73, "navigation.magneticVariation"},
    {74, ""},                       // upwind or downwind: Signal K has one path for each
    {75, ""},                       // no VMG ratio
    {76, ""},                       // no course made good
    {77, ""},                       // as 76
    {78, "performance.beatAngle"},  // the true wind angle of the best upwind VMG
    {79, "performance.tackTrue"},   // the true heading on the opposite tack
    {80, "performance.targetSpeed"},
    {81, ""},  // 81, 82: range and bearing of a target; no path
    {82, ""},
    {83, ""},  // 83, 84: a target's size; design.beam and design.length.overall would name the own vessel's
    {84, ""},
    {85, ""},  // 85, 86: navigation.closestApproach sits in the target's context, not relative to this vessel
    {86, ""},
    {87, ""},                            // no elapsed time
    {88, ""},                            // a distance between any two points: no path
    {89, ""},                            // no time to go
    {90, ""},                            // propulsion.<id>.fuel.rate needs the engine's own identifier
    {91, ""},                            // no departure time
    {92, "navigation.destination.eta"},  // at the destination, RFC 3339 text
    {93, ""},                            // 93, 94: the host's own names and comments
    {94, ""},
    {95, ""},  // 95, 96: no estimate of the GNSS accuracy
    {96, ""},
    {97, "navigation.log"},  // total distance travelled; the trip log is 22
    {98, ""},                // 98, 99: route totals; no path
    {99, ""},
    {100, ""},                                        // propulsion.<id>.fuel.used needs the engine's own identifier
    {101, "performance.velocityMadeGoodToWaypoint"},  // VMC: velocity made good towards the waypoint
    {102, ""},                                        // 102, 103: no path
    {103, ""},
    {104, ""},  // 104 to 107: sensors.<id>.fromBow/fromCenter need the sensor's identifier and carry no unit
    {105, ""},
    {106, ""},
    {107, ""},
    {108, "performance.polarSpeedRatio"},  // speed through water over polar speed
    {109, "design.aisShipType.id"},        // the AIS ship type number itself: the same codes
    {110, "navigation.state"},
    {111, "registrations.imo"},  // the IMO number, which Signal K writes "IMO" and the seven digits
    {112, ""},                   // no course to steer
    {113, "navigation.destination.commonName"},
    {114, ""},  // as 100
    {115, ""},  // 115 to 119: names and comments of the host's marks, lines and waypoints
    {116, ""},
    {117, ""},  // a target's name is that vessel's name, the path of the vessel name (140)
    {118, ""},
    {119, ""},
    {120, ""},                           // a target's track number: no path
    {121, ""},                           // the AIS position accuracy flag: no path
    {122, "communication.callsignVhf"},  // the VHF call sign, which AIS carries
    {123, ""},                           // the kind of target (AIS class, radar, ARPA): no path
    {124, ""},                           // 124, 125: averages over a period; Signal K carries instant values
    {125, ""},
    {126, "design.draft.current"},             // the present draught, as AIS reports it
    {127, "navigation.gnss.antennaAltitude"},  // the altitude a GNSS receiver gives: its antenna's
    {128, ""},                                 // no seabed slope
    {129, "navigation.rateOfTurn"},
    {130, ""},  // 130: target tracking; no path
    {131, ""},  // 131, 132: route legs; no path
    {132, ""},
    {133, ""},  // no zone area
    {134, ""},  // environment.time.timezoneOffset codes the zone as ±hhmm text, not a quantity
    {135, ""},  // 135, 137, 138: target tracking; no path
    {136, "mmsi"},
    {137, ""},
    {138, ""},
    {139, ""},  // no persons on board
    {140, "name"},
    {141, ""},  // the addressee of an AIS or DSC message: no path
    {142, ""},  // no AIS channel
    {143, ""},  // no chlorophyll
    {144, "environment.water.salinity"},
};

// The codes whose meaning both sides define; the navigational status codes
// 9 to 15 are undefined here, and Signal K's names for them are placeholders.
constexpr SignalKEnumRow kEnums[] = {
    {62, 0, "no GPS"},
    {62, 1, "GNSS Fix"},
    {62, 2, "DGNSS fix"},
    {62, 3, "Precise GNSS"},
    {62, 4, "RTK fixed integer"},
    {62, 5, "RTK float"},
    {62, 6, "Estimated (DR) mode"},
    {62, 7, "Manual input"},
    {62, 8, "Simulator mode"},
    {110, 0, "motoring"},
    {110, 1, "anchored"},
    {110, 2, "not under command"},
    {110, 3, "restricted manouverability"},  // sic: Signal K's spelling
    {110, 4, "constrained by draft"},
    {110, 5, "moored"},
    {110, 6, "aground"},
    {110, 7, "fishing"},
    {110, 8, "sailing"},
};

}  // namespace

const SignalKPathRow* SignalKPathsBegin() { return kPaths; }
const SignalKPathRow* SignalKPathsEnd() { return kPaths + sizeof(kPaths) / sizeof(kPaths[0]); }
const SignalKEnumRow* SignalKEnumsBegin() { return kEnums; }
const SignalKEnumRow* SignalKEnumsEnd() { return kEnums + sizeof(kEnums) / sizeof(kEnums[0]); }

}  // namespace tables
}  // namespace lexo
