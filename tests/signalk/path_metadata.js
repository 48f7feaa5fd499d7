// Prints what @signalk/path-metadata, the metadata registry of the pinned
// server, gives for each path named on stdin (a JSON array): a JSON object
// path -> {units, enum, properties} or null.
//
//   node path_metadata.js NPM_DIR < paths.json

'use strict';

const path = require('path');
const registry = require(path.join(path.resolve(process.argv[2]), 'node_modules', '@signalk', 'path-metadata'));

const paths = JSON.parse(require('fs').readFileSync(0, 'utf8'));
const out = {};
for (const p of paths) {
  const meta = registry.getMetadata(`vessels.self.${p}`);
  out[p] = meta ? {units: meta.units, enum: meta.enum, properties: meta.properties} : null;
}
process.stdout.write(JSON.stringify(out) + '\n');
