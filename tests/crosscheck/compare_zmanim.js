// Compares the day's times, the fasts' bounds and the weekday Chanukah
// lighting from zmanim_dump with @hebcal/core (its Zmanim class, and the fast,
// Chanukah and Yom Kippur havdala events of its calendar with candle
// lighting) at the same coordinates and height. Prints, per place and time,
// the largest difference before and after rounding to the minute and the days
// without a time; fails when a time is more than a minute off after each
// side's rounding to the nearest minute, more than two seconds off before it
// (the same formulae: the rest is the reference's cutting to whole seconds),
// or present on one side only. Run with TZ=UTC (run.sh's caller sets it).
'use strict';
const {GeoLocation, Location, Zmanim, HebrewCalendar, HDate, FastDayEvent, flags} = require('@hebcal/core');
const {isoOf} = require('./common.js');

const minuteMs = 60 * 1000;
const rawLimitMs = 2 * 1000;

// Each time of the day as the reference computes it.
const referenceTimes = {
  'dawn': (z) => z.alotHaShachar(),
  'misheyakir': (z) => z.misheyakir(),
  'sunrise': (z) => z.sunrise(),
  'shema-mga': (z) => z.sofZmanShmaMGA16Point1(),
  'shema-gra': (z) => z.sofZmanShma(),
  'shacharit-mga': (z) => z.sofZmanTfillaMGA16Point1(),
  'shacharit-gra': (z) => z.sofZmanTfilla(),
  'midday': (z) => z.chatzot(),
  'mincha-gedola': (z) => z.minchaGedola(),
  'mincha-ketana': (z) => z.minchaKetana(),
  'plag-hamincha': (z) => z.plagHaMincha(),
  'sunset': (z) => z.sunset(),
  'nightfall': (z) => z.tzeit(8.5),
};

const msOf = (date) => (date === undefined || date === null || isNaN(date.getTime()) ? null : date.getTime());
const roundedMinute = (ms) => Math.round(ms / minuteMs) * minuteMs;

// The dump: place name -> {latitude, longitude, elevation, values: "iso|key" -> ms or null}.
const places = new Map();
for (const line of require('fs').readFileSync(0, 'utf8').split('\n').filter(Boolean)) {
  const [name, lat, lon, elev, iso, key, value] = line.split(',');
  if (!places.has(name)) {
    places.set(name, {latitude: Number(lat), longitude: Number(lon), elevation: Number(elev), values: new Map()});
  }
  places.get(name).values.set(`${iso}|${key}`, value === '-' ? null : Number(value));
}

const stats = new Map();
let failures = 0;
let shown = 0;
function compare(place, iso, kind, ours, theirs, theirsRounded) {
  const statKey = `${place}|${kind}`;
  if (!stats.has(statKey)) stats.set(statKey, {place, kind, raw: 0, rawOn: '', minutes: 0, minuteApart: 0, compared: 0, none: 0, oneSided: 0});
  const s = stats.get(statKey);
  const fail = (text) => {
    failures++;
    if (++shown <= 50) console.log(`${place} ${iso} ${kind}: ${text}`);
  };
  if (ours === undefined) return fail('missing from the dump');
  if ((ours === null) !== (theirs === null)) {
    s.oneSided++;
    return fail(`ours ${ours === null ? 'none' : new Date(ours).toISOString()}, theirs ${theirs === null ? 'none' : new Date(theirs).toISOString()}`);
  }
  if (ours === null) { s.none++; return; }
  s.compared++;
  const minutes = Math.abs(roundedMinute(ours) - (theirsRounded ? theirs : roundedMinute(theirs))) / minuteMs;
  s.minutes = Math.max(s.minutes, minutes);
  if (minutes > 0) s.minuteApart++;
  if (minutes > 1) fail(`${minutes} minutes off after rounding`);
  if (theirsRounded) return;
  const raw = Math.abs(ours - theirs);
  if (raw > s.raw) { s.raw = raw; s.rawOn = iso; }
  if (raw > rawLimitMs) fail(`${raw} ms off`);
}

for (const [name, place] of places) {
  const useElevation = place.elevation > 0;
  const gloc = new GeoLocation(name, place.latitude, place.longitude, place.elevation, 'UTC');
  const isos = [...new Set([...place.values.keys()].map((k) => k.split('|')[0]))].sort();
  for (const iso of isos) {
    const [y, m, d] = iso.split('-').map(Number);
    const zmanim = new Zmanim(gloc, new Date(y, m - 1, d), useElevation);
    for (const [key, theirs] of Object.entries(referenceTimes)) {
      compare(name, iso, key, place.values.get(`${iso}|${key}`), msOf(theirs(zmanim)), false);
    }
  }

  // The reference's calendar for the same civil year: its fast days, its
  // Chanukah nights and Yom Kippur's havdala, each compared with the dump's
  // line for that day (events carry times rounded to the minute).
  const year = Number(isos[0].slice(0, 4));
  const location = new Location(place.latitude, place.longitude, false, 'UTC', name, undefined, undefined, place.elevation);
  const events = HebrewCalendar.calendar({start: new Date(year, 0, 1), end: new Date(year, 11, 31), location,
    candlelighting: true, useElevation, noModern: true});
  const ours = (date, key) => place.values.get(`${isoOf(date)}|${key}`);
  const nextDay = (date) => new Date(date.getFullYear(), date.getMonth(), date.getDate() + 1);
  for (const ev of events) {
    const date = ev.getDate().greg();
    if (ev instanceof FastDayEvent) {
      const desc = ev.getDesc();
      const begins = msOf(ev.startEvent && ev.startEvent.eventTime);
      const ends = msOf(ev.endEvent && ev.endEvent.eventTime);
      if (desc === "Erev Tish'a B'Av") {
        compare(name, isoOf(date), 'tishabav-begins', ours(nextDay(date), 'tishabav-begins'), begins, true);
      } else if (desc.startsWith("Tish'a B'Av")) {
        compare(name, isoOf(date), 'tishabav-ends', ours(date, 'tishabav-ends'), ends, true);
      } else {
        const kind = desc === "Ta'anit Bechorot" ? 'firstborn' : 'minor';
        compare(name, isoOf(date), `${kind}-begins`, ours(date, `${kind}-begins`), begins, true);
        compare(name, isoOf(date), `${kind}-ends`, ours(date, `${kind}-ends`), ends, true);
      }
    } else if (ev.getDesc() === 'Havdalah' && ev.linkedEvent && ev.linkedEvent.getDesc() === 'Yom Kippur') {
      compare(name, isoOf(date), 'yomkippur-ends', ours(date, 'yomkippur-ends'), msOf(ev.eventTime), true);
    } else if (ev.getFlags() & flags.CHANUKAH_CANDLES && date.getDay() !== 5 && date.getDay() !== 6) {
      compare(name, isoOf(date), 'chanukah', ours(date, 'chanukah'), msOf(ev.eventTime), true);
    }
  }
}

console.log('place          time            max |diff| (s)  on          rounded: max min  days apart  days  without  one-sided');
for (const s of stats.values()) {
  console.log(`${s.place.padEnd(14)} ${s.kind.padEnd(15)} ${s.compared && s.kind in referenceTimes ? (s.raw / 1000).toFixed(3).padStart(14) : '-'.padStart(14)}  ` +
              `${s.rawOn.padEnd(10)}  ${String(s.minutes).padStart(16)}  ${String(s.minuteApart).padStart(10)}  ${String(s.compared + s.none).padStart(4)}  ` +
              `${String(s.none).padStart(7)}  ${String(s.oneSided).padStart(9)}`);
}
if (failures > 0) {
  console.log(`${failures} times more than a minute (rounded) or two seconds (exact) off, or present on one side only`);
  process.exit(1);
}
