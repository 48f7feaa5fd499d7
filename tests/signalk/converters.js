// Runs the Signal K server's own converters, as the pinned server carries
// them, on a few NMEA 0183 sentences and NMEA 2000 PGNs, and prints every
// value they emit as one JSON array of {input, context, path, value}.
// NMEA 2000 messages go the server's way: encoded to the wire by canboatjs,
// parsed back by it, mapped by n2k-signalk. AIS payloads are armoured here
// from their fields, so that every navigational status can be sent.
//
//   node converters.js NPM_DIR

'use strict';

const path = require('path');

const npm = path.resolve(process.argv[2]);
const need = (name) => require(path.join(npm, 'node_modules', name));
const Nmea0183 = need('@signalk/nmea0183-signalk');
const { N2kMapper } = need('@signalk/n2k-signalk');
const canboat = need('@canboat/canboatjs');

// --- NMEA 0183 ---

function withChecksum(body) {
  let sum = 0;
  for (const c of body.slice(1)) sum ^= c.charCodeAt(0);
  return `${body}*${sum.toString(16).toUpperCase().padStart(2, '0')}`;
}

// AIS: fields [bits, value] armoured into 6-bit payload characters; text
// fields in the AIS 6-bit alphabet, padded with '@'.
function aisText(text, length) {
  const alphabet = '@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_ !"#$%&\'()*+,-./0123456789:;<=>?';
  const padded = text.toUpperCase().padEnd(length, '@').slice(0, length);
  return [...padded].map((c) => [6, alphabet.indexOf(c)]);
}

function aisPayload(fields) {
  let bits = '';
  for (const [width, value] of fields.flat(Infinity).reduce((pairs, v, i, all) => {
    if (i % 2 === 0) pairs.push([v, all[i + 1]]);
    return pairs;
  }, [])) {
    const n = BigInt.asUintN(width, BigInt(value));
    bits += n.toString(2).padStart(width, '0');
  }
  const fill = (6 - (bits.length % 6)) % 6;
  bits += '0'.repeat(fill);
  let payload = '';
  for (let i = 0; i < bits.length; i += 6) {
    let v = parseInt(bits.slice(i, i + 6), 2);
    v += v < 40 ? 48 : 56;
    payload += String.fromCharCode(v);
  }
  return { payload, fill };
}

function vdm(fields, sequence) {
  const { payload, fill } = aisPayload(fields);
  const parts = [];
  for (let i = 0; i < payload.length; i += 60) parts.push(payload.slice(i, i + 60));
  return parts.map((part, i) =>
    withChecksum(`!AIVDM,${parts.length},${i + 1},${parts.length > 1 ? sequence : ''},A,${part},` +
                 `${i === parts.length - 1 ? fill : 0}`));
}

// A position report (message 1) of a vessel with a navigational status.
function positionReport(mmsi, status) {
  return vdm([[6, 1], [2, 0], [30, mmsi], [4, status], [8, 0], [10, 55], [1, 1], [28, Math.round(4.25 * 600000)],
              [27, Math.round(52.5 * 600000)], [12, 845], [9, 84], [6, 30], [2, 0], [3, 0], [1, 0], [19, 0]]);
}

// Static and voyage data (message 5).
function staticReport(mmsi) {
  return vdm([[6, 5], [2, 0], [30, mmsi], [2, 0], [30, 9134270], aisText('PDHV', 7), aisText('EVER DIADEM', 20),
              [8, 70], [9, 225], [9, 70], [6, 1], [6, 31], [4, 1], [4, 5], [5, 15], [5, 14], [6, 0], [8, 122],
              aisText('NEW YORK', 20), [1, 0], [1, 0]], 3);
}

const sentences = [
  '$IIHDG,181.5,,,1.2,E',
  '$IIHDM,180.3,M',
  '$IIHDT,182.7,T',
  '$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,A',
  '$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,',
  '$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W,A',
  '$WIMDA,29.9150,I,1.0130,B,21.0,C,17.0,C,65.0,,10.0,C,270.0,T,265.0,M,10.0,N,5.1,M',
  '$IIMWV,045.0,R,12.5,N,A',
  '$IIMWV,050.0,T,10.5,N,A',
  '$SDDBT,0036.1,f,0011.0,M,0006.0,F',
  '$IIVHW,182.7,T,180.3,M,06.1,N,11.3,K',
  '$IIVLW,1024.5,N,12.3,N',
  '$IIRSA,5.0,A,,V',
].map(withChecksum);
// AIS: every navigational status a vessel sends, and its static data.
for (let status = 0; status <= 15; ++status) sentences.push(...positionReport(244000000 + status, status));
sentences.push(...staticReport(244000001));

// --- NMEA 2000 ---

const pgns = [
  {pgn: 127250, fields: {sid: 1, heading: 3.1, deviation: 0.01, variation: 0.02, reference: 'Magnetic'}},
  {pgn: 127250, fields: {sid: 2, heading: 3.2, reference: 'True'}},
  {pgn: 129026, fields: {sid: 1, cogReference: 'Magnetic', cog: 1.2, sog: 3.1}},
  {pgn: 129026, fields: {sid: 2, cogReference: 'True', cog: 1.25, sog: 3.1}},
  {pgn: 127508, fields: {instance: 1, voltage: 12.6, current: 3.2, temperature: 293.15, sid: 1}},
  {pgn: 127489, fields: {instance: 'Single Engine or Dual Engine Port', oilPressure: 300000, oilTemperature: 350,
                         temperature: 360, alternatorPotential: 14.2, fuelRate: 12.5, totalEngineHours: 36000,
                         coolantPressure: 100000, fuelPressure: 200000, engineLoad: 50, engineTorque: 40}},
  {pgn: 127488, fields: {instance: 'Dual Engine Starboard', speed: 1800}},
  {pgn: 130313, fields: {sid: 1, instance: 0, source: 'Outside', actualHumidity: 65}},
  {pgn: 130316, fields: {sid: 1, instance: 0, source: 'Sea Temperature', temperature: 288.15}},
  {pgn: 130316, fields: {sid: 1, instance: 0, source: 'Outside Temperature', temperature: 291.15}},
  {pgn: 127257, fields: {sid: 1, yaw: 0.01, pitch: 0.02, roll: 0.1}},
  {pgn: 128267, fields: {sid: 1, depth: 11.2, offset: 0.5}},
  {pgn: 130306, fields: {sid: 1, windSpeed: 6.4, windAngle: 0.78, reference: 'Apparent'}},
  {pgn: 130306, fields: {sid: 1, windSpeed: 5.4, windAngle: 0.9, reference: 'True (boat referenced)'}},
  {pgn: 130306, fields: {sid: 1, windSpeed: 5.4, windAngle: 4.7, reference: 'Magnetic (ground referenced to Magnetic North)'}},
  {pgn: 129284, fields: {sid: 1, distanceToWaypoint: 1852, courseBearingReference: 'True', perpendicularCrossed: 'No',
                         arrivalCircleEntered: 'No', calculationType: 'Great Circle', etaTime: '12:30:00',
                         etaDate: '2024.06.01', bearingOriginToDestinationWaypoint: 1.0,
                         bearingPositionToDestinationWaypoint: 1.1, originWaypointNumber: 1,
                         destinationWaypointNumber: 2, destinationLatitude: 52.6, destinationLongitude: 4.3,
                         waypointClosingVelocity: 2.5}},
  {pgn: 127237, fields: {headingReference: 'Magnetic', headingToSteerCourse: 1.5, steeringMode: 'Heading Control'}},
  {pgn: 127237, fields: {headingReference: 'True', headingToSteerCourse: 1.55, steeringMode: 'Heading Control'}},
];
for (const method of ['no GNSS', 'GNSS fix', 'DGNSS fix', 'Precise GNSS', 'RTK Fixed Integer', 'RTK float',
                      'Estimated (DR) mode', 'Manual Input', 'Simulate mode']) {
  pgns.push({pgn: 129029, fields: {sid: 1, date: '2024.06.01', time: '12:00:00', latitude: 52.5, longitude: 4.25,
                                   altitude: 10, gnssType: 'GPS', method, integrity: 'No integrity checking',
                                   numberOfSvs: 8, hdop: 1.1, pdop: 1.8, geoidalSeparation: 0,
                                   referenceStations: 0}});
}
for (const navStatus of ['Under way using engine', 'At anchor', 'Not under command', 'Restricted maneuverability',
                         'Constrained by her draught', 'Moored', 'Aground', 'Engaged in Fishing', 'Under way sailing',
                         'Hazardous material - High Speed', 'Hazardous material - Wing in Ground', 'AIS-SART']) {
  pgns.push({pgn: 129038, fields: {messageId: 'Scheduled Class A position report', repeatIndicator: 'Initial',
                                   userId: 245000001, longitude: 4.25, latitude: 52.5, positionAccuracy: 'High',
                                   raim: 'in use', timeStamp: 30, cog: 1.5, sog: 3, heading: 1.5, rateOfTurn: 0,
                                   navStatus}});
}
pgns.push({pgn: 129794, fields: {messageId: 'Static and voyage related data', repeatIndicator: 'Initial',
                                 userId: 245000001, imoNumber: 9134270, callsign: 'PDHV', name: 'EVER DIADEM',
                                 typeOfShip: 'Cargo ship', length: 295, beam: 32, positionReferenceFromStarboard: 16,
                                 positionReferenceFromBow: 225, etaDate: '2024.06.01', etaTime: '12:30:00', draft: 12.2,
                                 destination: 'NEW YORK', aisVersionIndicator: 'ITU-R M.1371-1',
                                 gnssType: 'GPS', dte: 'Available'}});

// --- Run ---

const values = [];
const collect = (input, delta) => {
  if (!delta || !Array.isArray(delta.updates)) return;
  for (const update of delta.updates) {
    for (const v of update.values || []) {
      values.push({input, context: delta.context || 'vessels.self', path: v.path, value: v.value});
    }
  }
};

const nmea = new Nmea0183({validateChecksum: true});
for (const sentence of sentences) collect(sentence, nmea.parse(sentence));

const fromPgn = new canboat.FromPgn({useCamel: true, checkForInvalidFields: false});
const mapper = new N2kMapper({});
for (const message of pgns) {
  const wire = canboat.pgnToActisenseSerialFormat({prio: 2, src: 3, dst: 255, ...message});
  const parsed = fromPgn.parseString(wire);
  if (!parsed) throw new Error(`canboatjs cannot read back PGN ${message.pgn}: ${wire}`);
  collect(`PGN ${message.pgn} ${JSON.stringify(message.fields)}`, mapper.toDelta(parsed));
}

process.stdout.write(JSON.stringify(values, null, 1) + '\n');
