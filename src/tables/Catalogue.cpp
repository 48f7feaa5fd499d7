/*
 * Holds a constant table that gives each data kind its group and internal name, and maps a kind to
 * the identifiers of its long and short display names. The table is checked while compiling: its
 * kinds must run in step with the number range and the list of unused numbers in the header, so a
 * bad edit stops the build. Callers walk the rows between the begin and end pointers. The name
 * identifiers are computed from the kind alone and don't consult the table.
 */
#include "tables/Catalogue.h"

namespace lexo {
namespace tables {
namespace {

// The catalogue: data kind, group, internal name; ascending by kind.
constexpr CatalogueRow kCatalogue[] = {
    {1, 1, "Lat"},
    {2, 2, "Lon"},
    {3, 3, "VitFond"},
    {4, 4, "CapFond"},
    {5, 3, "VitSurf"},
    {6, 4, "CapSurf"},
    {7, 5, "Immersion"},
    {8, 5, "Prof"},
    {9, 3, "VitVentApp"},
    {10, 18, "AngleVentApp"},
    {11, 3, "VitVentVrai"},
    {12, 18, "AngleVentVrai"},
    {13, 8, "TempFond"},
    {14, 8, "TempSurf"},
    {15, 8, "TempAir"},
    {16, 9, "Pression"},
    {17, 26, "TheVMG"},
    {18, 4, "DirVent"},
    {19, 10, "VoltBat"},
    {20, 18, "AngleBarre"},
    {21, 14, "Gite"},
    {22, 6, "Log"},
    {23, 3, "VitDerive"},
    {24, 4, "AngleDerive"},
    {25, 14, "Magneto"},
    {26, 10, "EchoSondeurE1"},
    {27, 10, "EchoSondeurE2"},
    {28, 21, "DeviationCompas"},
    {29, 7, "ChalutOuv1"},
    {30, 7, "ChalutOuv2"},
    {31, 7, "ChalutEcart1"},
    {32, 7, "ChalutEcart2"},
    {33, 14, "ChalutRoulis"},
    {34, 14, "ChalutTangage"},
    {35, 14, "ChalutOrtho"},
    {36, 14, "ChalutDeb"},
    {37, 15, "ChalutCapteurPrise"},
    {39, 25, "ChalutType"},
    {40, 5, "ChalutDistCordes"},
    {41, 5, "ChalutHauteurCordeB"},
    {42, 3, "ChalutVitEauX"},
    {43, 3, "ChalutVitEauY"},
    {44, 3, "ChalutVitEau"},
    {45, 4, "ChalutAngleEau"},
    {46, 11, "ChalutTensionFune"},
    {50, 18, "ChalutGisDAP"},
    {51, 7, "ChalutDistObDAP"},
    {52, 5, "ChalutImmersionDAP"},
    {53, 7, "ChalutDistHorDAP"},
    {54, 5, "ChalutAltDAP"},
    {55, 5, "ChalutElevDAP"},
    {56, 7, "ChalutLongFuneDAP"},
    {57, 14, "ChalutVitFilDAP"},
    {58, 25, "NatureDetresse"},
    {59, 12, "DateGMT"},
    {60, 15, "QualDrague"},
    {61, 11, "Humidite"},
    {62, 25, "QualGPS"},
    {63, 7, "DistBanc"},
    {64, 4, "CapVersBanc"},
    {65, 5, "ProfBanc"},
    {66, 12, "DateLocale"},
    {67, 15, "NombreSat"},
    {68, 14, "HDOP"},
    {69, 14, "VDOP"},
    {70, 14, "PDOP"},
    {71, 4, "AngleCourant"},
    {72, 3, "VitCourant"},
    {73, 21, "DeclinaisonTerrestre"},
    {74, 26, "VMGMax"},
    {75, 11, "RendementVMG"},
    {76, 4, "TheCMG"},
    {77, 4, "CMGMax"},
    {78, 4, "AngleOptimumGainVent"},
    {79, 4, "CapProchainBord"},
    {80, 3, "VitesseCible"},
    {81, 6, "DistanceVersTarget"},
    {82, 4, "CapVersTarget"},
    {83, 7, "LargeurMobile"},
    {84, 7, "LongueurMobile"},
    {85, 6, "CPATarget"},
    {86, 30, "TCPATarget"},
    {87, 13, "TempsEcoule"},
    {88, 6, "Distance"},
    {89, 13, "TempsPourAller"},
    {90, 16, "Consommation"},
    {91, 12, "HeureDepart"},
    {92, 12, "HeureArriveeEstimee"},
    {93, 17, "Nom"},
    {94, 17, "Commentaire"},
    {95, 7, "EstimPrecisionGPS"},
    {96, 7, "CercleProbableErreur"},
    {97, 6, "LogTotal"},
    {98, 13, "TempsPourAllerTotal"},
    {99, 6, "DistanceTotal"},
    {100, 19, "ConsommationTotal"},
    {101, 26, "TheVMC"},
    {102, 26, "VMCMax"},
    {103, 11, "RendementVMC"},
    {104, 7, "OffsetGPSProue"},
    {105, 7, "OffsetGPSPoupe"},
    {106, 7, "OffsetGPSBabord"},
    {107, 7, "OffsetGPSTribord"},
    {108, 11, "RendementPolaire"},
    {109, 25, "TypeBateau"},
    {110, 25, "StatutNavigation"},
    {111, 15, "NumeroIMO"},
    {112, 4, "CapASuivre"},
    {113, 17, "Destination"},
    {114, 19, "ConsommationCumulee"},
    {115, 17, "NomDUnPointPTF"},
    {116, 17, "CommentaireDUnPointPTF"},
    {117, 17, "NomTarget"},
    {118, 17, "CommentaireLigneLgb"},
    {119, 17, "NomWaypoint"},
    {120, 15, "NumeroTarget"},
    {121, 25, "PrecisionPosition"},
    {122, 17, "IndicatifAppel"},
    {123, 25, "TypeTarget"},
    {124, 3, "VitFondMoyenne"},
    {125, 4, "CapFondMoyen"},
    {126, 15, "TirantDEau"},
    {127, 5, "Altitude"},
    {128, 22, "PenteDuSol"},
    {129, 24, "VitesseGiration"},
    {130, 25, "StatutTarget"},
    {131, 6, "DistanceTroncon"},
    {132, 13, "TempsTroncon"},
    {133, 27, "SurfZone"},
    {134, 28, "FuseauHoraire"},
    {135, 29, "TargetDeReference"},
    {136, 15, "NumeroMMSI"},
    {137, 25, "StatutDangerTarget"},
    {138, 25, "TypeAcquisitionTarget"},
    {139, 15, "PersonnesABord"},
    {140, 17, "NomBateau"},
    {141, 15, "NumeroMMSIDestinataire"},
    {142, 25, "CanalAIS"},
    {143, 14, "ConcentrationChlorophylle"},
    {144, 31, "Salinite"},
};

// Must stay constexpr, because the compile-time walk below calls it. The linear scan costs nothing
// at run time when used there.
constexpr bool IsUnusedType(int kind) {
  for (int unused : kUnusedTypes) {
    if (unused == kind) return true;
  }
  return false;
}

// Ascending kinds, and every number of the range either a row or unused.
constexpr bool CoversTheNumberSpace() {
  // The next number a row must carry. Before each row, unused numbers are stepped over: after kind
  // 46 it goes from 47 to 50, so the row for 50 matches.
  int expected = kFirstType;
  for (const CatalogueRow& row : kCatalogue) {
    while (IsUnusedType(expected)) ++expected;
    // Catches a gap, a duplicate, a row out of order and a row for an unused number alike, since
    // each leaves the row's kind different from the expected number.
    if (row.kind != expected) return false;
    ++expected;
  }
  while (IsUnusedType(expected)) ++expected;
  // After the row for 144 the expected number is 145; a smaller value would mean that rows are
  // missing at the end.
  return expected == kLastType + 1;
}

// The array takes its length from its initializers, so this ties it to the header's count: 144
// numbers less 4 unused gives 140 rows. It also fails if a number is listed twice as unused, which
// the walk alone would accept.
static_assert(sizeof(kCatalogue) / sizeof(kCatalogue[0]) == kCatalogueSize, "one row per used number");
static_assert(CoversTheNumberSpace(), "rows ascend over the number space, skipping only the unused numbers");

}  // namespace

// Rows are packed, so a row's position is not its kind: kind 37 is at index 36, but kind 39 at
// index 37. Search by the kind field instead of indexing.
const CatalogueRow* CatalogueBegin() { return kCatalogue; }
// One past the last row, for use as a loop bound only; it must not be dereferenced.
const CatalogueRow* CatalogueEnd() { return kCatalogue + sizeof(kCatalogue) / sizeof(kCatalogue[0]); }

// Swaps 104 with 106 and 105 with 107, so applying it twice gives the kind back. Both name
// functions go through it, which keeps long and short names exchanged alike.
unsigned NameIdBase(int kind) {
  // The bow/stern and port/starboard GPS offsets read each other's strings.
  switch (kind) {
    case 104:
      return 106;
    case 105:
      return 107;
    case 106:
      return 104;
    case 107:
      return 105;
    default:
      // Nothing is range-checked here: an unused number such as 38 also yields an identifier.
      return static_cast<unsigned>(kind);
  }
}

// For example, kind 16 gives 20016, while kind 104 gives 20106.
unsigned LongNameId(int kind) { return 20000 + NameIdBase(kind); }
unsigned ShortNameId(int kind) { return 10000 + NameIdBase(kind); }

}  // namespace tables
}  // namespace lexo
