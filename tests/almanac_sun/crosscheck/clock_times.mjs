// The printed candle and havdala times of the shipped locations against the
// NOAA solar calculator at the same coordinates, in the clock time of each
// location's zone: printed minus NOAA, for candles (sunset less the
// location's candle minutes) and havdala (the sun at the location's
// depression below the horizon), and how many are an hour or more off.
// Usage: luach_clock_times lupar luset YEAR | node clock_times.mjs [limit]
// With a limit (minutes), exits with 1 when any time is off by more.
import {GeoLocation, NOAACalculator} from '@hebcal/noaa';
import {Temporal} from 'temporal-polyfill';
import {readFileSync} from 'node:fs';

const limit = process.argv[2] === undefined ? Infinity : Number(process.argv[2]);
const rows = readFileSync(0, 'utf8').trim().split('\n').map((line) => line.split(','));
const byPlace = new Map();
for (const [name, latitude, longitude, zone, date, kind, minutes, candle, degrees] of rows) {
  if (!byPlace.has(name)) byPlace.set(name, []);
  byPlace.get(name).push({latitude: +latitude, longitude: +longitude, zone, date: Temporal.PlainDate.from(date),
                          kind, minutes: +minutes, candle: +candle, degrees: +degrees});
}

const afterNoon = (zdt) => zdt.hour * 60 + zdt.minute + zdt.second / 60 - 12 * 60;
const stats = () => ({low: Infinity, high: -Infinity, sum: 0, count: 0, hourOff: 0, beyond: 0});
const add = (s, diff) => {
  s.low = Math.min(s.low, diff); s.high = Math.max(s.high, diff); s.sum += diff; s.count++;
  if (Math.abs(diff) >= 30) s.hourOff++;
  if (Math.abs(diff) > limit) s.beyond++;
};
const show = (s) => `${s.low.toFixed(1).padStart(5)} ${(s.sum / s.count).toFixed(1).padStart(5)} ${s.high.toFixed(1).padStart(5)} ${String(s.hourOff).padStart(4)}`;

const first = rows[0][4], last = rows[rows.length - 1][4];
console.log(`Fridays and Sabbaths ${first} to ${last}; printed minus NOAA in minutes, clock time of the zone`);
console.log('place          zone                           candles  min  mean   max hour havdalas  min  mean   max hour');
let beyond = 0, hourOff = 0;
for (const [name, days] of byPlace) {
  const candle = stats(), havdala = stats();
  for (const d of days) {
    // Standard time where the location has no zone: the zone of its longitude.
    const zone = d.zone === '-' ? 'UTC' : d.zone;
    const place = new GeoLocation(name, d.latitude, d.longitude, 0, zone);
    const noaa = new NOAACalculator(place, d.date);
    if (d.kind === 'candle') {
      add(candle, d.minutes - (afterNoon(noaa.getSeaLevelSunset()) - d.candle));
    } else {
      const time = noaa.getSunsetOffsetByDegrees(90 + d.degrees);
      if (time) add(havdala, d.minutes - afterNoon(time));
    }
  }
  beyond += candle.beyond + havdala.beyond;
  hourOff += candle.hourOff + havdala.hourOff;
  console.log(`${name.padEnd(14)} ${days[0].zone.padEnd(30)} ${String(candle.count).padStart(4)} ${show(candle)} ${String(havdala.count).padStart(4)} ${show(havdala)}`);
}
console.log(`${hourOff} times an hour or more off`);
if (beyond > 0 || hourOff > 0) {
  console.log(`${beyond} times off by more than ${limit} minutes`);
  process.exit(1);
}
