// Compares the sun's moments from solar_moments with @hebcal/core's Zmanim
// (sea-level sunset, and tzeit at a depression) at the same coordinates:
// prints the largest difference per place and kind, and fails when any day
// is more than two seconds off, or when one side has a moment and the other
// none, between 60 S and 66 N. Run with TZ=UTC (run.sh's caller sets it).
'use strict';
const {Location, Zmanim} = require('@hebcal/core');

const lines = require('fs').readFileSync(0, 'utf8').split('\n').filter(Boolean);
// The same formulae: two seconds leave room for rounding only (the promise
// to users is a minute).
const limitMs = 2 * 1000;
const stats = new Map();
let failures = 0;
const zmanimOf = new Map();
for (const line of lines) {
  const [name, lat, lon, iso, kind, ours] = line.split(',');
  const latitude = Number(lat), longitude = Number(lon);
  const key = `${name}|${iso}`;
  if (!zmanimOf.has(key)) {
    const [y, m, d] = iso.split('-').map(Number);
    const place = new Location(latitude, longitude, false, 'UTC', name);
    zmanimOf.clear();
    zmanimOf.set(key, new Zmanim(place, new Date(y, m - 1, d), false));
  }
  const zmanim = zmanimOf.get(key);
  const theirs = kind === 'sunset' ? zmanim.seaLevelSunset() : zmanim.tzeit(Number(kind));
  const theirMs = theirs === null || isNaN(theirs.getTime()) ? null : theirs.getTime();
  const ourMs = ours === 'up' || ours === 'down' ? null : Number(ours);
  const checked = latitude >= -60 && latitude <= 66;
  const statKey = `${name}|${kind}`;
  if (!stats.has(statKey)) stats.set(statKey, {name, kind, max: 0, worst: '', none: 0, mismatched: 0, checked});
  const s = stats.get(statKey);
  if ((ourMs === null) !== (theirMs === null)) {
    s.mismatched++;
    if (checked) failures++;
    if (s.mismatched <= 3) console.log(`${name} ${iso} ${kind}: ours ${ours}, theirs ${theirMs}`);
    continue;
  }
  if (ourMs === null) { s.none++; continue; }
  const diff = Math.abs(ourMs - theirMs);
  if (diff > s.max) { s.max = diff; s.worst = iso; }
  if (diff > limitMs && checked) failures++;
}
console.log('place          kind     max |difference| (s)  on          days without  one-sided');
for (const s of stats.values()) {
  console.log(`${s.name.padEnd(14)} ${s.kind.padEnd(8)} ${(s.max / 1000).toFixed(3).padStart(20)}  ${s.worst.padEnd(10)}  ` +
              `${String(s.none).padStart(12)}  ${String(s.mismatched).padStart(9)}${s.checked ? '' : '  (not checked)'}`);
}
if (failures > 0) {
  console.log(`${failures} moments more than two seconds off or present on one side only`);
  process.exit(1);
}
