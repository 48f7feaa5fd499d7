#include "tables/KindUnitGroups.h"

namespace lexo {
namespace tables {
namespace {

// Kind, unit group; ascending by kind. Names, dates, labelled codes, counts,
// identifiers and dilutions of precision have no unit.
constexpr KindUnitGroupRow kKindUnitGroups[] = {
    {1, 10001},    // Lat: angle
    {2, 10001},    // Lon: angle
    {3, 10007},    // VitFond: speed
    {4, 10001},    // CapFond: angle
    {5, 10007},    // VitSurf: speed
    {6, 10001},    // CapSurf: angle
    {7, 10003},    // Immersion: depth
    {8, 10003},    // Prof: depth
    {9, 10007},    // VitVentApp: speed
    {10, 10001},   // AngleVentApp: angle
    {11, 10007},   // VitVentVrai: speed
    {12, 10001},   // AngleVentVrai: angle
    {13, 10008},   // TempFond: temperature
    {14, 10008},   // TempSurf: temperature
    {15, 10008},   // TempAir: temperature
    {16, 10006},   // Pression: pressure
    {17, 10007},   // TheVMG: speed
    {18, 10001},   // DirVent: angle
    {19, 10014},   // VoltBat: voltage
    {20, 10001},   // AngleBarre: angle
    {21, 10001},   // Gite: angle
    {22, 10002},   // Log: long distance
    {23, 10007},   // VitDerive: speed
    {24, 10001},   // AngleDerive: angle
    {25, 10000},   // Magneto: no unit (no unit of magnetic field)
    {26, 10014},   // EchoSondeurE1: voltage (echo level, read as a voltage)
    {27, 10014},   // EchoSondeurE2: voltage (echo level, read as a voltage)
    {28, 10001},   // DeviationCompas: angle
    {29, 10004},   // ChalutOuv1: short distance
    {30, 10004},   // ChalutOuv2: short distance
    {31, 10004},   // ChalutEcart1: short distance
    {32, 10004},   // ChalutEcart2: short distance
    {33, 10001},   // ChalutRoulis: angle
    {34, 10001},   // ChalutTangage: angle
    {35, 10001},   // ChalutOrtho: angle
    {36, 10000},   // ChalutDeb: no unit (no unit of water flow through a net)
    {37, 10000},   // ChalutCapteurPrise: no unit
    {39, 10000},   // ChalutType: no unit
    {40, 10003},   // ChalutDistCordes: depth
    {41, 10003},   // ChalutHauteurCordeB: depth
    {42, 10007},   // ChalutVitEauX: speed
    {43, 10007},   // ChalutVitEauY: speed
    {44, 10007},   // ChalutVitEau: speed
    {45, 10001},   // ChalutAngleEau: angle
    {46, 10000},   // ChalutTensionFune: no unit (no unit of force)
    {50, 10001},   // ChalutGisDAP: angle
    {51, 10004},   // ChalutDistObDAP: short distance
    {52, 10003},   // ChalutImmersionDAP: depth
    {53, 10004},   // ChalutDistHorDAP: short distance
    {54, 10003},   // ChalutAltDAP: depth
    {55, 10003},   // ChalutElevDAP: depth
    {56, 10004},   // ChalutLongFuneDAP: short distance
    {57, 10007},   // ChalutVitFilDAP: speed
    {58, 10000},   // NatureDetresse: no unit
    {59, 10000},   // DateGMT: no unit
    {60, 10000},   // QualDrague: no unit
    {61, 10013},   // Humidite: percentage
    {62, 10000},   // QualGPS: no unit
    {63, 10004},   // DistBanc: short distance
    {64, 10001},   // CapVersBanc: angle
    {65, 10003},   // ProfBanc: depth
    {66, 10000},   // DateLocale: no unit
    {67, 10000},   // NombreSat: no unit
    {68, 10000},   // HDOP: no unit
    {69, 10000},   // VDOP: no unit
    {70, 10000},   // PDOP: no unit
    {71, 10001},   // AngleCourant: angle
    {72, 10007},   // VitCourant: speed
    {73, 10001},   // DeclinaisonTerrestre: angle
    {74, 10007},   // VMGMax: speed
    {75, 10013},   // RendementVMG: percentage
    {76, 10001},   // TheCMG: angle
    {77, 10001},   // CMGMax: angle
    {78, 10001},   // AngleOptimumGainVent: angle
    {79, 10001},   // CapProchainBord: angle
    {80, 10007},   // VitesseCible: speed
    {81, 10002},   // DistanceVersTarget: long distance
    {82, 10001},   // CapVersTarget: angle
    {83, 10004},   // LargeurMobile: short distance
    {84, 10004},   // LongueurMobile: short distance
    {85, 10002},   // CPATarget: long distance
    {86, 10012},   // TCPATarget: duration
    {87, 10012},   // TempsEcoule: duration
    {88, 10002},   // Distance: long distance
    {89, 10012},   // TempsPourAller: duration
    {90, 10010},   // Consommation: fuel flow
    {91, 10000},   // HeureDepart: no unit
    {92, 10000},   // HeureArriveeEstimee: no unit
    {93, 10000},   // Nom: no unit
    {94, 10000},   // Commentaire: no unit
    {95, 10004},   // EstimPrecisionGPS: short distance
    {96, 10004},   // CercleProbableErreur: short distance
    {97, 10002},   // LogTotal: long distance
    {98, 10012},   // TempsPourAllerTotal: duration
    {99, 10002},   // DistanceTotal: long distance
    {100, 10009},  // ConsommationTotal: volume
    {101, 10007},  // TheVMC: speed
    {102, 10007},  // VMCMax: speed
    {103, 10013},  // RendementVMC: percentage
    {104, 10004},  // OffsetGPSProue: short distance
    {105, 10004},  // OffsetGPSPoupe: short distance
    {106, 10004},  // OffsetGPSBabord: short distance
    {107, 10004},  // OffsetGPSTribord: short distance
    {108, 10013},  // RendementPolaire: percentage
    {109, 10000},  // TypeBateau: no unit
    {110, 10000},  // StatutNavigation: no unit
    {111, 10000},  // NumeroIMO: no unit
    {112, 10001},  // CapASuivre: angle
    {113, 10000},  // Destination: no unit
    {114, 10009},  // ConsommationCumulee: volume
    {115, 10000},  // NomDUnPointPTF: no unit
    {116, 10000},  // CommentaireDUnPointPTF: no unit
    {117, 10000},  // NomTarget: no unit
    {118, 10000},  // CommentaireLigneLgb: no unit
    {119, 10000},  // NomWaypoint: no unit
    {120, 10000},  // NumeroTarget: no unit
    {121, 10000},  // PrecisionPosition: no unit
    {122, 10000},  // IndicatifAppel: no unit
    {123, 10000},  // TypeTarget: no unit
    {124, 10007},  // VitFondMoyenne: speed
    {125, 10001},  // CapFondMoyen: angle
    {126, 10003},  // TirantDEau: depth (measured down from the surface, as depths)
    {127, 10003},  // Altitude: depth (a height, in the units of depths)
    {128, 10015},  // PenteDuSol: gradient
    {129, 10016},  // VitesseGiration: rate of turn
    {130, 10000},  // StatutTarget: no unit
    {131, 10002},  // DistanceTroncon: long distance
    {132, 10012},  // TempsTroncon: duration
    {133, 10005},  // SurfZone: area
    {134, 10000},  // FuseauHoraire: no unit (a zone, not a duration)
    {135, 10000},  // TargetDeReference: no unit
    {136, 10000},  // NumeroMMSI: no unit
    {137, 10000},  // StatutDangerTarget: no unit
    {138, 10000},  // TypeAcquisitionTarget: no unit
    {139, 10000},  // PersonnesABord: no unit
    {140, 10000},  // NomBateau: no unit
    {141, 10000},  // NumeroMMSIDestinataire: no unit
    {142, 10000},  // CanalAIS: no unit
    {143, 10017},  // ConcentrationChlorophylle: concentration
    {144, 10013},  // Salinite: percentage (a mass fraction)
};

}  // namespace

const KindUnitGroupRow* KindUnitGroupsBegin() { return kKindUnitGroups; }
const KindUnitGroupRow* KindUnitGroupsEnd() {
  return kKindUnitGroups + sizeof(kKindUnitGroups) / sizeof(kKindUnitGroups[0]);
}

}  // namespace tables
}  // namespace lexo
