#include "tables/UnitConversions.h"

namespace lexo {
namespace tables {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMile = 1609.344;            // international (statute) mile, m
constexpr double kUsGallon = 3.785411784e-3;  // m3
constexpr double kImperialGallon = 4.54609e-3;
constexpr double kMmHg = 133.322387415;  // Pa

// Unit, base unit, numerator, denominator, origin (value, base value);
// ascending by unit.
constexpr UnitConversionRow kConversions[] = {
    {2, "rad", kPi, 180, 0, 0},                 // degree
    {3, "rad", kPi, 180 * 60, 0, 0},            // minute of arc
    {4, "rad", kPi, 180 * 3600, 0, 0},          // second of arc
    {5, "rad", 1, 1, 0, 0},                     // radian
    {6, "m", 1, 100, 0, 0},                     // centimetre
    {7, "m", 1, 1, 0, 0},                       // metre
    {8, "m", 1000, 1, 0, 0},                    // kilometre
    {9, "m", kMile, 1, 0, 0},                   // statute mile
    {10, "m", 1852, 1, 0, 0},                   // nautical mile
    {11, "m", 1.8288, 1, 0, 0},                 // fathom (6 ft)
    {12, "m", 0.0254, 1, 0, 0},                 // inch
    {13, "m", 0.3048, 1, 0, 0},                 // foot
    {15, "m2", 1, 1, 0, 0},                     // square metre
    {16, "m2", 1e6, 1, 0, 0},                   // square kilometre
    {17, "m2", 2589988.110336, 1, 0, 0},        // square statute mile (1609.344²)
    {18, "m2", 3429904, 1, 0, 0},               // square nautical mile (1852²)
    {19, "m2", 0.09290304, 1, 0, 0},            // square foot (0.3048²)
    {20, "m2", 1e4, 1, 0, 0},                   // hectare
    {21, "m2", 100, 1, 0, 0},                   // are
    {24, "Pa", 100, 1, 0, 0},                   // millibar
    {25, "Pa", 1e5, 1, 0, 0},                   // bar
    {26, "Pa", 1, 1, 0, 0},                     // pascal
    {27, "Pa", kMmHg * 25.4, 1, 0, 0},          // inch of mercury: 25.4 mm of mercury
    {28, "Pa", kMmHg, 1, 0, 0},                 // millimetre of mercury
    {29, "m/s", 1852, 3600, 0, 0},              // knot
    {30, "m/s", 1, 1, 0, 0},                    // metre per second
    {31, "m/s", 1000, 3600, 0, 0},              // kilometre per hour
    {32, "m/s", kMile, 3600, 0, 0},             // mile per hour
    {33, "K", 1, 1, 0, 273.15},                 // degree Celsius
    {34, "K", 5, 9, 32, 273.15},                // degree Fahrenheit
    {35, "m3", 1, 1000, 0, 0},                  // litre
    {36, "m3", kUsGallon, 1, 0, 0},             // US gallon
    {37, "m3", kImperialGallon, 1, 0, 0},       // imperial gallon
    {38, "m3/s", 1, 1000 * 3600, 0, 0},         // litre per hour
    {39, "m3/s", kUsGallon, 3600, 0, 0},        // US gallon per hour
    {40, "m3/s", kImperialGallon, 3600, 0, 0},  // imperial gallon per hour
    {41, "V/s", 1, 3600, 0, 0},                 // volt per hour
    {42, "s", 1, 1, 0, 0},                      // second
    {43, "s", 60, 1, 0, 0},                     // minute
    {44, "s", 3600, 1, 0, 0},                   // hour
    {45, "s", 86400, 1, 0, 0},                  // day
    {48, "ratio", 1, 100, 0, 0},                // percent
    {49, "V", 1, 1, 0, 0},                      // volt
    {50, "rad/s", kPi, 180 * 60, 0, 0},         // degree per minute
    {52, "kg/m3", 1, 1e6, 0, 0},                // milligram per cubic metre
    {53, "kg/m3", 1, 1000, 0, 0},               // gram per cubic metre
    {54, "kg/m3", 1, 1000, 0, 0},               // milligram per litre
    {55, "kg/m3", 1, 1, 0, 0},                  // gram per litre
};

constexpr UnitRatioRow kRatios[] = {
    {27, 28, 25.4},  // an inch of mercury is 25.4 millimetres of mercury
};

}  // namespace

const UnitRatioRow* UnitRatiosBegin() { return kRatios; }
const UnitRatioRow* UnitRatiosEnd() { return kRatios + sizeof(kRatios) / sizeof(kRatios[0]); }

const UnitConversionRow* UnitConversionsBegin() { return kConversions; }
const UnitConversionRow* UnitConversionsEnd() { return kConversions + sizeof(kConversions) / sizeof(kConversions[0]); }

}  // namespace tables
}  // namespace lexo
