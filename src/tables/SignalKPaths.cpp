#include "tables/SignalKPaths.h"

namespace lexo {
namespace tables {
namespace {

constexpr unsigned L = kSignalKLeaf;
constexpr unsigned M = kSignalKMember;
constexpr unsigned T = kSignalKTarget;
constexpr unsigned D = kSignalKDegrees;

// Kind, path, magnetic path, shape; ascending by kind. A kind has a path
// only where Signal K means the same quantity in the same SI unit (degrees
// for the position). Courses and headings are the true ones, with their
// magnetic twin beside them.
constexpr SignalKPathRow kPaths[] = {
    {1, "navigation.position.latitude", "", M | D},  // the one angle Signal K carries in degrees
    {2, "navigation.position.longitude", "", M | D},
    {3, "navigation.speedOverGround", "", L},
    {4, "navigation.courseOverGroundTrue", "navigation.courseOverGroundMagnetic", L},
    {5, "navigation.speedThroughWater", "", L},
    {6, "navigation.headingTrue", "navigation.headingMagnetic", L},  // headingCompass is before deviation: not 6
    {7, "", "", L},                                                  // immersion of gear in the water: no path
    {8, "environment.depth.belowTransducer", "", L},  // below the transducer, as the name says; no offset added
    {9, "environment.wind.speedApparent", "", L},
    {10, "environment.wind.angleApparent", "", L},
    {11, "environment.wind.speedTrue", "", L},       // over the water; the wind over the ground is another path
    {12, "environment.wind.angleTrueWater", "", L},  // referred to the water, as the true wind speed (11)
    {13, "", "", L},                                 // Signal K's one water temperature is the surface's (14)
    {14, "environment.water.temperature", "", L},
    {15, "environment.outside.temperature", "", L},
    {16, "environment.outside.pressure", "", L},
    {17, "performance.velocityMadeGood", "", L},  // towards the wind; towards the waypoint is the VMC (101)
    {18, "environment.wind.directionTrue", "environment.wind.directionMagnetic", L},
    {19, "electrical.batteries.*.voltage", "", L},  // * is the battery's own identifier
    {20, "steering.rudderAngle", "", L},
    {21, "navigation.attitude.roll", "", M},                // heel is the roll angle, positive to starboard
    {22, "navigation.trip.log", "", L},                     // since the last reset; the total log is 97
    {23, "navigation.speedThroughWaterTransverse", "", L},  // the sideways speed through the water: the leeway speed
    {24, "navigation.leewayAngle", "", L},  // navigation's leeway angle, derived from the speeds through water
    {25, "", "", L},                        // magnetometer reading: no path
    {26, "", "", L},                        // echo levels of the sounder: no path
    {27, "", "", L},                        // as 26
    {28, "navigation.magneticDeviation", "", L},
    {29, "", "", L},  // 29 to 57: trawl gear sensors; Signal K has no fishing gear
    {30, "", "", L},
    {31, "", "", L},
    {32, "", "", L},
    {33, "", "", L},
    {34, "", "", L},
    {35, "", "", L},
    {36, "", "", L},
    {37, "", "", L},
    {39, "", "", L},
    {40, "", "", L},
    {41, "", "", L},
    {42, "", "", L},
    {43, "", "", L},
    {44, "", "", L},
    {45, "", "", L},
    {46, "", "", L},
    {50, "", "", L},
    {51, "", "", L},
    {52, "", "", L},
    {53, "", "", L},
    {54, "", "", L},
    {55, "", "", L},
    {56, "", "", L},
    {57, "", "", L},
    {58, "", "", L},  // a DSC distress is one notification path per nature (notifications.fire, …), not a code
    {59, "navigation.datetime", "", L},                   // UTC date and time, written as RFC 3339 text
    {60, "", "", L},                                      // dredging: no path
    {61, "environment.outside.relativeHumidity", "", L},  // read also as the deprecated outside.humidity
    {62, "navigation.gnss.methodQuality", "", L},
    {63, "", "", L},  // 63 to 65: fish school detection; no path
    {64, "", "", L},
    {65, "", "", L},
    {66, "", "", L},  // Signal K keeps time in UTC only
    {67, "navigation.gnss.satellites", "", L},
    {68, "navigation.gnss.horizontalDilution", "", L},
    {69, "", "", L},  // Signal K has horizontal and position dilutions, no vertical one
    {70, "navigation.gnss.positionDilution", "", L},
    {71, "environment.current.setTrue", "environment.current.setMagnetic", M},  // the current's set
    {72, "environment.current.drift", "", M},                                   // the current's speed, its drift
    {73, "navigation.magneticVariation", "", L},
    {74, "", "", L},                                              // upwind or downwind: Signal K has one path for each
    {75, "", "", L},                                              // no VMG ratio
    {76, "", "", L},                                              // no course made good
    {77, "", "", L},                                              // as 76
    {78, "performance.beatAngle", "", L},                         // the true wind angle of the best upwind VMG
    {79, "performance.tackTrue", "performance.tackMagnetic", L},  // the heading on the opposite tack
    {80, "performance.targetSpeed", "", L},
    {81, "", "", L},  // 81, 82: range and bearing of a target; no path
    {82, "", "", L},
    {83, "design.beam", "", T},  // 83, 84: a target's size, as its AIS static data gives it
    {84, "design.length.overall", "", M | T},
    {85, "navigation.closestApproach.distance", "", M | T},  // 85, 86: from this vessel, kept in the target's context
    {86, "navigation.closestApproach.timeTo", "", M | T},
    {87, "", "", L},                                       // no elapsed time
    {88, "", "", L},                                       // a distance between any two points: no path
    {89, "navigation.course.calcValues.timeToGo", "", L},  // to the next point, as the server's course computes it
    {90, "propulsion.*.fuel.rate", "", L},                 // * is the engine's own identifier
    {91, "", "", L},                                       // no departure time
    {92, "navigation.destination.eta", "", L},  // at the destination, RFC 3339 text; pairs with 113 as AIS sends both
    {93, "", "", L},                            // 93, 94: the host's own names and comments
    {94, "", "", L},
    {95, "", "", L},  // 95, 96: no estimate of the GNSS accuracy
    {96, "", "", L},
    {97, "navigation.log", "", L},                               // total distance travelled; the trip log is 22
    {98, "navigation.course.calcValues.route.timeToGo", "", L},  // to the route's last point
    {99, "", "", L},   // the route's length or what remains of it: no one path means it
    {100, "", "", L},  // all engines together: propulsion.*.fuel.used is one engine's, since a reset (114)
    {101, "performance.velocityMadeGoodToWaypoint", "", L},  // VMC: velocity made good towards the waypoint
    {102, "", "", L},                                        // 102, 103: no path
    {103, "", "", L},
    {104, "sensors.gps.fromBow", "", L},  // the server's own vessel data names the GPS sensor "gps"
    {105, "", "", L},                     // 105 to 107: derived from the length, the beam and fromCenter, not a path
    {106, "", "", L},
    {107, "", "", L},
    {108, "performance.polarSpeedRatio", "", L},  // speed through water over polar speed
    {109, "design.aisShipType.id", "", M},        // the AIS ship type number itself: the same codes
    {110, "navigation.state", "", L},
    {111, "registrations.imo", "", L},  // the IMO number, which Signal K writes "IMO" and the seven digits
    {112, "steering.autopilot.target.headingTrue", "steering.autopilot.target.headingMagnetic", L},
    {113, "navigation.destination.commonName", "", L},
    {114, "propulsion.*.fuel.used", "", L},  // one engine's fuel used since the last reset
    {115, "", "", L},  // 115, 116, 118, 119: names and comments of the host's marks, lines, waypoints
    {116, "", "", L},
    {117, "name", "", T},  // the vessel name (140) in the target's context
    {118, "", "", L},
    {119, "", "", L},
    {120, "", "", L},                           // a target's track number: no path
    {121, "", "", L},                           // the AIS position accuracy flag: no path
    {122, "communication.callsignVhf", "", L},  // the VHF call sign, which AIS carries
    {123, "", "", L},  // AIS class, base station, radar or ARPA: sensors.ais.class codes only AIS
    {124, "", "", L},  // 124, 125: averages over a period; Signal K carries instant values
    {125, "", "", L},
    {126, "design.draft.current", "", M},             // the present draught, as AIS reports it; read also maximum
    {127, "navigation.gnss.antennaAltitude", "", L},  // the altitude a GNSS receiver gives: its antenna's
    {128, "", "", L},                                 // no seabed slope
    {129, "navigation.rateOfTurn", "", L},
    {130, "", "", L},  // 130: target tracking; no path
    {131, "", "", L},  // 131, 132: route legs; no path
    {132, "", "", L},
    {133, "", "", L},  // no zone area
    {134, "", "", L},  // a zone; timezoneOffset is a number coded (-)hhmm, timezoneRegion a name
    {135, "", "", L},  // 135, 137, 138: target tracking; no path
    {136, "mmsi", "", L},
    {137, "", "", L},
    {138, "", "", L},
    {139, "", "", L},  // no persons on board
    {140, "name", "", L},
    {141, "", "", L},  // the addressee of an AIS or DSC message: no path
    {142, "", "", L},  // no AIS channel
    {143, "", "", L},  // no chlorophyll
    {144, "environment.water.salinity", "", L},
};

// Path, kind: the paths that the server's converters and course
// computation write for a mapped quantity besides its own path.
constexpr SignalKAliasRow kAliases[] = {
    {"environment.outside.humidity", 61},                         // the deprecated name, still sent (MDA, 130313)
    {"performance.leeway", 24},                                   // the leeway angle from heel and speed
    {"design.draft.maximum", 126},                                // the AIS static draught of 129794
    {"navigation.courseGreatCircle.nextPoint.timeToGo", 89},      // from the NMEA 2000 navigation data
    {"navigation.courseRhumbline.nextPoint.timeToGo", 89},        // from a rhumb line course
    {"navigation.course.calcValues.estimatedTimeOfArrival", 92},  // at the next point of the course
    {"navigation.courseGreatCircle.nextPoint.estimatedTimeOfArrival", 92},
    {"navigation.courseRhumbline.nextPoint.estimatedTimeOfArrival", 92},
    {"navigation.course.calcValues.velocityMadeGood", 101},            // the VMC of the server's course
    {"navigation.courseGreatCircle.nextPoint.velocityMadeGood", 101},  // 129284
    {"navigation.courseRhumbline.nextPoint.velocityMadeGood", 101},    // RMB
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

// The strings that the server's converters send for a code besides the
// value above: NMEA 2000's own spellings, and AIS's names of the codes that
// the enumeration leaves as placeholders.
constexpr SignalKEnumRow kEnumAliases[] = {
    {62, 7, "Manual Input"},
    {110, 9, "hazardous material high speed"},
    {110, 10, "hazardous material wing in ground"},
    {110, 14, "ais-sart"},
    {110, 15, "default"},
};

}  // namespace

const SignalKPathRow* SignalKPathsBegin() { return kPaths; }
const SignalKPathRow* SignalKPathsEnd() { return kPaths + sizeof(kPaths) / sizeof(kPaths[0]); }
const SignalKAliasRow* SignalKAliasesBegin() { return kAliases; }
const SignalKAliasRow* SignalKAliasesEnd() { return kAliases + sizeof(kAliases) / sizeof(kAliases[0]); }
const SignalKEnumRow* SignalKEnumsBegin() { return kEnums; }
const SignalKEnumRow* SignalKEnumsEnd() { return kEnums + sizeof(kEnums) / sizeof(kEnums[0]); }
const SignalKEnumRow* SignalKEnumAliasesBegin() { return kEnumAliases; }
const SignalKEnumRow* SignalKEnumAliasesEnd() { return kEnumAliases + sizeof(kEnumAliases) / sizeof(kEnumAliases[0]); }

}  // namespace tables
}  // namespace lexo
