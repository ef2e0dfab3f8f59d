// How far the almanac's sunsets for the shipped locations are from the NOAA
// solar calculator, in local standard time, over a common year.
// Usage: lupar_sunsets data/lupar | node sunset_accuracy.mjs [year] [limit]
// With a limit (minutes), exits with 1 when any day is off by more.
import {GeoLocation, NOAACalculator} from '@hebcal/noaa';
import {Temporal} from 'temporal-polyfill';
import {readFileSync} from 'node:fs';

const year = Number(process.argv[2] ?? 2025);
const limit = process.argv[3] === undefined ? Infinity : Number(process.argv[3]);
let beyondLimit = 0;
const rows = readFileSync(0, 'utf8').trim().split('\n').map((line) => line.split(','));
const byPlace = new Map();
for (const [name, latitude, longitude, offset, day, minutes] of rows) {
  if (!byPlace.has(name)) byPlace.set(name, []);
  byPlace.get(name).push({latitude: +latitude, longitude: +longitude, offset: +offset, day: +day, minutes: +minutes});
}

const clock = (m) => `${Math.floor(m / 60)}:${String(m % 60).padStart(2, '0')}`;
console.log(`year ${year}; almanac minus NOAA sea-level sunset, rounded to the minute, standard time`);
console.log('place          min  max  mean |d|  days |d|<=1  <=2  Sep 23  worst day');
for (const [name, days] of byPlace) {
  let low = Infinity, high = -Infinity, sum = 0, within1 = 0, within2 = 0, worst = null, september23 = null;
  for (const d of days) {
    const date = Temporal.PlainDate.from({year, month: 1, day: 1}).add({days: d.day - 1});
    const place = new GeoLocation(name, d.latitude, d.longitude, 0, 'UTC');
    const sunset = new NOAACalculator(place, date).getSeaLevelSunset();
    const midnight = date.toZonedDateTime('UTC').epochMilliseconds;
    const localMinutes = (sunset.epochMilliseconds - midnight) / 60000 + d.offset * 60;
    const noaa = Math.round(localMinutes - 12 * 60);
    const diff = d.minutes - noaa;
    low = Math.min(low, diff); high = Math.max(high, diff); sum += Math.abs(diff);
    if (Math.abs(diff) <= 1) within1++;
    if (Math.abs(diff) <= 2) within2++;
    if (d.day === 266) september23 = diff;
    if (Math.abs(diff) > limit) beyondLimit++;
    if (!worst || Math.abs(diff) > Math.abs(worst.diff)) worst = {date, diff, ours: d.minutes, noaa};
  }
  console.log(`${name.padEnd(14)} ${String(low).padStart(3)}  ${String(high).padStart(3)}  ${(sum / days.length).toFixed(2).padStart(8)}` +
              `  ${String(within1).padStart(10)}  ${String(within2).padStart(3)}  ${String(september23).padStart(6)}  ${worst.date.toString()} ${clock(worst.ours)} vs ${clock(worst.noaa)}`);
}
if (beyondLimit > 0) {
  console.log(`${beyondLimit} sunsets off by more than ${limit} minutes`);
  process.exit(1);
}
