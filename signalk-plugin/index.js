'use strict'
// signalk-lexo: the names of the Lexo naming dictionary for a Signal K
// server. lang/<language>.json is the export `lexo signalk --json` writes
// from that language's pack; the plugin sends its meta (names, display
// units, member names, enumeration labels) through the server's plugin
// interface and serves the export at /plugins/lexo/names?lang=xx.

const fs = require('fs')
const path = require('path')

const LANG_DIR = path.join(__dirname, 'lang')

function loadExports () {
  const packs = {}
  for (const file of fs.readdirSync(LANG_DIR).sort()) {
    if (file.endsWith('.json')) {
      packs[path.basename(file, '.json')] = JSON.parse(fs.readFileSync(path.join(LANG_DIR, file), 'utf8'))
    }
  }
  return packs
}

// The meta of a row's path and of its magnetic twin in a list of meta
// entries (for a member, its entry under the object's properties).
function entriesOf (meta, row) {
  const found = []
  for (const p of [row.path, row.magneticPath]) {
    if (!p) continue
    const member = row.member && p.startsWith(row.valuePath + '.') ? p.slice(row.valuePath.length + 1) : null
    const entry = meta.find((m) => m.path === (member ? row.valuePath : p))
    if (!entry) continue
    if (member) {
      if (entry.value.properties && entry.value.properties[member]) found.push(entry.value.properties[member])
    } else {
      found.push(entry.value)
    }
  }
  return found
}

// The target unit of the unit chosen for a row's unit group (unit group
// number -> unit number), or undefined.
function chosenTarget (pack, row, units) {
  const chosen = (units || {})[String(row.unitGroup)]
  const group = pack.unitGroups.find((g) => g.group === row.unitGroup)
  const unit = group && group.units.find((u) => u.unit === Number(chosen))
  return row.category && unit ? unit.targetUnit : undefined
}

// The deltas of a language's export, with the display units asking for the
// units chosen.
function deltasFor (pack, units) {
  const deltas = JSON.parse(JSON.stringify(pack.baseDeltas))
  for (const delta of deltas) {
    for (const update of delta.updates) {
      for (const row of pack.paths) {
        const target = chosenTarget(pack, row, units)
        if (!target) continue
        for (const meta of entriesOf(update.meta, row)) {
          meta.displayUnits = { category: row.category, targetUnit: target }
        }
      }
    }
  }
  return deltas
}

// The paths with a device's * ("electrical.batteries.*.voltage"): a pattern
// for each, and its meta with the unit chosen.
function templatesFor (pack, units) {
  return (pack.templates || []).map((template) => {
    const value = JSON.parse(JSON.stringify(template.value))
    const row = pack.paths.find((r) => r.path === template.path)
    const target = row && chosenTarget(pack, row, units)
    if (target) value.displayUnits = { category: row.category, targetUnit: target }
    const pattern = template.path.split('*').map((part) => part.replace(/[.+?^${}()|[\]\\]/g, '\\$&'))
    return { pattern: new RegExp('^' + pattern.join('[^.]+') + '$'), value }
  })
}

module.exports = function (app) {
  const packs = loadExports()
  const languages = Object.keys(packs)
  const fallback = packs.en ? 'en' : languages[0]

  const plugin = {
    id: 'lexo',
    name: 'Lexo names',
    description: 'Localized names, display units and labels of Signal K paths'
  }

  plugin.schema = function () {
    const reference = packs[fallback]
    const unitProperties = {}
    for (const group of reference ? reference.unitGroups : []) {
      unitProperties[String(group.group)] = {
        type: 'number',
        title: group.name,
        default: group.defaultUnit,
        enum: group.units.map((u) => u.unit),
        enumNames: group.units.map((u) => `${u.longName} (${u.shortName})`)
      }
    }
    return {
      type: 'object',
      properties: {
        language: {
          type: 'string',
          title: 'Language of the names',
          default: fallback,
          enum: languages
        },
        units: {
          type: 'object',
          title: 'Display unit of each unit group',
          properties: unitProperties
        }
      }
    }
  }

  plugin.start = function (options) {
    const config = options || {}
    let language = config.language || fallback
    if (!packs[language]) {
      app.setPluginError(`no names in "${language}" (bundled: ${languages.join(', ')}); using ${fallback}`)
      language = fallback
    }
    for (const delta of deltasFor(packs[language], config.units)) {
      app.handleMessage(plugin.id, delta)
    }
    // Each device's path is named when its first value comes in.
    const templates = templatesFor(packs[language], config.units)
    const named = new Set()
    if (templates.length > 0 && typeof app.registerDeltaInputHandler === 'function') {
      app.registerDeltaInputHandler((delta, next) => {
        const meta = []
        for (const update of delta.updates || []) {
          for (const { path } of update.values || []) {
            if (typeof path !== 'string' || named.has(path)) continue
            const template = templates.find((t) => t.pattern.test(path))
            if (template) {
              named.add(path)
              meta.push({ path, value: template.value })
            }
          }
        }
        next(delta)
        if (meta.length > 0) {
          app.handleMessage(plugin.id, { context: 'vessels.self', updates: [{ $source: 'lexo', meta }] })
        }
      })
    }
    app.setPluginStatus(`Names in ${language} for ${packs[language].paths.length} paths`)
  }

  plugin.stop = function () {}

  plugin.registerWithRouter = function (router) {
    router.get('/names', (req, res) => {
      const language = req.query.lang || fallback
      if (!Object.prototype.hasOwnProperty.call(packs, language)) {
        res.status(404).json({
          error: `no names in "${language}"`,
          languages
        })
        return
      }
      res.json(packs[language])
    })
  }

  return plugin
}

