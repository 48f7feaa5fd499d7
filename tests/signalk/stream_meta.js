// Connects to a Signal K server's WebSocket stream with sendMeta=all and
// prints, as one JSON object, the meta the stream carries for each path,
// once every path named is seen (or after the time-out, with what came).
//
//   node stream_meta.js URL SECONDS PATH...
const [url, seconds, ...wanted] = process.argv.slice(2)
const meta = {}
const socket = new WebSocket(url)
const done = () => {
  process.stdout.write(JSON.stringify(meta) + '\n')
  socket.close()
  process.exit(0)
}
setTimeout(done, Number(seconds) * 1000)
socket.onmessage = (event) => {
  const message = JSON.parse(event.data)
  for (const update of message.updates || []) {
    for (const entry of update.meta || []) {
      meta[entry.path] = { ...(meta[entry.path] || {}), ...entry.value }
    }
  }
  if (wanted.every((path) => path in meta)) done()
}
socket.onerror = (event) => {
  process.stderr.write(`stream error: ${event.message || event.type}\n`)
  process.exit(1)
}
