// How the almanac's havdala times compare with the NOAA solar calculator:
// per place, over a common year, the almanac's interval
// havdala - sunset against NOAA's interval from sea-level sunset to the sun's
// centre 7.085 degrees below the horizon (zenith 97.085), in minutes; and the
// printed havdala against NOAA's moment itself, in local standard time.
// Where the sun never sinks 7.085 degrees (far north around June 21), NOAA's
// moment is taken as the sun's lowest point, 12 hours after its transit, and
// those days are counted apart.
// Usage: lupar_sunsets data/lupar [places] | node havdala_intervals.mjs [year] [southOf]
// With southOf (degrees), exits with 1 when a place south of that latitude
// has a day whose interval is shorter than NOAA's (havdala too early).
import {GeoLocation, NOAACalculator} from '@hebcal/noaa';
import {Temporal} from 'temporal-polyfill';
import {readFileSync} from 'node:fs';

const year = Number(process.argv[2] ?? 2025);
const southOf = process.argv[3] === undefined ? null : Number(process.argv[3]);
let early = 0;
const rows = readFileSync(0, 'utf8').trim().split('\n').map((line) => line.split(','));
const byPlace = new Map();
for (const [name, latitude, longitude, offset, day, sunset, havdala] of rows) {
  if (!byPlace.has(name)) byPlace.set(name, []);
  byPlace.get(name).push({latitude: +latitude, longitude: +longitude, offset: +offset, day: +day,
                          sunset: +sunset, havdala: +havdala});
}

const minutesOf = (instant, midnight, offset) => (instant.epochMilliseconds - midnight) / 60000 + offset * 60 - 12 * 60;
const stats = () => ({low: Infinity, high: -Infinity, sum: 0, n: 0});
const add = (s, x) => { s.low = Math.min(s.low, x); s.high = Math.max(s.high, x); s.sum += x; s.n++; };
const show = (s) => `${s.low.toFixed(1).padStart(6)} ${(s.sum / s.n).toFixed(1).padStart(6)} ${s.high.toFixed(1).padStart(6)}`;

console.log(`year ${year}; minutes; interval = almanac (havdala - sunset) - NOAA (sunset -> 7.085 below); ` +
            'moment = printed havdala - NOAA 7.085 below, standard time');
console.log('place          lat     interval min/mean/max   moment min/mean/max   almanac interval   NOAA interval  lowest-point days');
for (const [name, days] of byPlace) {
  const interval = stats(), moment = stats(), ours = stats(), theirs = stats();
  let lowestPointDays = 0;
  for (const d of days) {
    const date = Temporal.PlainDate.from({year, month: 1, day: 1}).add({days: d.day - 1});
    const place = new GeoLocation(name, d.latitude, d.longitude, 0, 'UTC');
    const calculator = new NOAACalculator(place, date);
    const midnight = date.toZonedDateTime('UTC').epochMilliseconds;
    const sunset = minutesOf(calculator.getSeaLevelSunset(), midnight, d.offset);
    const below = calculator.getSunsetOffsetByDegrees(90 + 7.085);
    let target;
    if (below === null) {
      target = minutesOf(calculator.getSunTransit(), midnight, d.offset) + 12 * 60;
      lowestPointDays++;
    } else {
      target = minutesOf(below, midnight, d.offset);
      if (target < sunset) target += 24 * 60;
    }
    const difference = (d.havdala - d.sunset) - (target - sunset);
    add(interval, difference);
    add(moment, d.havdala - target);
    add(ours, d.havdala - d.sunset);
    add(theirs, target - sunset);
    if (southOf !== null && d.latitude < southOf && difference < 0) early++;
  }
  console.log(`${name.padEnd(14)} ${days[0].latitude.toFixed(2).padStart(6)}  ${show(interval)}   ${show(moment)}` +
              `   ${show(ours)}   ${show(theirs)}  ${String(lowestPointDays).padStart(4)}`);
}
if (early > 0) {
  console.log(`${early} days with a havdala interval shorter than NOAA's south of ${southOf} degrees`);
  process.exit(1);
}
