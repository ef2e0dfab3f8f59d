// Compares the day's hours in the almanac's calendar files (day_hours_dump.sh:
// the day's times, the fasts' bounds and the Chanukah lights of each place)
// with @hebcal/core over every day of the civil year YEAR (the environment's
// DAY_HOURS_YEAR, 2026 unless set): its Zmanim at the same coordinates and
// height, in the same zone, and the fast, Chanukah and Yom Kippur havdala
// events of its calendar. Each time must be within a minute of the
// reference's rounded to the nearest minute (the almanac rounds its own), and
// a day must lack a time on both sides or on neither. The almanac's candle
// lighting and havdala keep the sea-level horizon, and its havdala is asked
// by minutes (50), so the Sabbath's Chanukah lights are compared with a
// calendar reckoned the same way. The firstborn's fast is none of the
// almanac's days and is left out. Prints per place and kind the largest
// difference and the days without a time.
'use strict';
const {GeoLocation, Location, Zmanim, HebrewCalendar, FastDayEvent, flags} = require('@hebcal/core');

const year = Number(process.env.DAY_HOURS_YEAR || 2026);
const minuteMs = 60 * 1000;

// The almanac's words of a time, and the reference's reckoning of it.
const times = {
  'DAWN': (z) => z.alotHaShachar(),
  'MISHEYAKIR': (z) => z.misheyakir(),
  'SUNRISE': (z) => z.sunrise(),
  'LATEST SHEMA (MGA)': (z) => z.sofZmanShmaMGA16Point1(),
  'LATEST SHEMA (GRA)': (z) => z.sofZmanShma(),
  'LATEST SHACHARIT (MGA)': (z) => z.sofZmanTfillaMGA16Point1(),
  'LATEST SHACHARIT (GRA)': (z) => z.sofZmanTfilla(),
  'MIDDAY': (z) => z.chatzot(),
  'MINCHA GEDOLA': (z) => z.minchaGedola(),
  'MINCHA KETANA': (z) => z.minchaKetana(),
  'PLAG HAMINCHA': (z) => z.plagHaMincha(),
  'SUNSET': (z) => z.sunset(),
  'NIGHTFALL': (z) => z.tzeit(8.5),
};

const msOf = (date) => (date === undefined || date === null || isNaN(date.getTime()) ? null : date.getTime());
const isoOf = (date) =>
  `${date.getFullYear()}-${String(date.getMonth() + 1).padStart(2, '0')}-${String(date.getDate()).padStart(2, '0')}`;
const compact = (iso) => iso.replaceAll('-', '');

// The dump: place -> {latitude, longitude, elevation, zone, events: "YYYYMMDD|name" -> [ms]}, where the
// date is that of the event's day (its UID's) and the name the words of its summary without the time.
function readDump() {
  const places = new Map();
  let place = null;
  let event = null;
  const text = require('fs').readFileSync(0, 'utf8').replace(/\r\n[ \t]/g, '');
  for (const line of text.split(/\r?\n/)) {
    if (line.startsWith('=== ')) {
      const [name, latitude, longitude, elevation, zone] = line.slice(4).split(',');
      if (!places.has(name)) {
        places.set(name, {latitude: Number(latitude), longitude: Number(longitude), elevation: Number(elevation), zone,
          events: new Map()});
      }
      place = places.get(name);
    } else if (line === 'BEGIN:VEVENT') {
      event = {};
    } else if (line === 'END:VEVENT') {
      const at = /^(\d{4})(\d\d)(\d\d)T(\d\d)(\d\d)(\d\d)Z$/.exec(event.DTSTART || '');
      if (at && ['zman', 'fast-begins', 'fast-ends', 'chanukah-candles'].includes(event.CATEGORIES)) {
        const name = event.CATEGORIES === 'zman' ? event.SUMMARY.replace(/ \d\d:\d\d$/, '') : event.CATEGORIES;
        const key = `${event.UID.slice(0, 8)}|${name}`;
        const ms = Date.UTC(+at[1], at[2] - 1, +at[3], +at[4], +at[5], +at[6]);
        if (!place.events.has(key)) place.events.set(key, []);
        place.events.get(key).push(ms);
      }
      event = null;
    } else if (event) {
      const colon = line.indexOf(':');
      event[line.slice(0, colon).split(';')[0]] = line.slice(colon + 1).replace(/\\([\\;,])/g, '$1');
    }
  }
  return places;
}

const stats = new Map();
let failures = 0;
// The days from `date` to the date a zone's clock shows at the solar noon
// of `date` at a longitude: 1 at Apia, whose clock keeps the date of the
// other side of the date line.
function dateShift(date, longitude, zone) {
  const noon = Date.UTC(date.getFullYear(), date.getMonth(), date.getDate(), 12) - longitude * 240 * 1000;
  const local = new Intl.DateTimeFormat('en-CA', {timeZone: zone}).format(new Date(noon));
  const [y, m, d] = local.split('-').map(Number);
  return Math.round((Date.UTC(y, m - 1, d) - Date.UTC(date.getFullYear(), date.getMonth(), date.getDate())) / 86400000);
}
const daysAfter = (date, n) => new Date(date.getFullYear(), date.getMonth(), date.getDate() + n);

function compare(place, iso, kind, ours, theirs) {
  const key = `${place}|${kind}`;
  if (!stats.has(key)) stats.set(key, {place, kind, most: 0, apart: 0, compared: 0, none: 0});
  const s = stats.get(key);
  const fail = (text) => { if (++failures <= 50) console.log(`${place} ${iso} ${kind}: ${text}`); };
  ours = [...new Set(ours)];  // a day both years show, once
  if (ours.length > 1) return fail(`${ours.length} times`);
  const mine = ours.length ? ours[0] : null;
  if ((mine === null) !== (theirs === null)) {
    return fail(`ours ${mine === null ? 'none' : new Date(mine).toISOString()}, ` +
                `theirs ${theirs === null ? 'none' : new Date(theirs).toISOString()}`);
  }
  if (mine === null) { s.none++; return; }
  s.compared++;
  const minutes = Math.abs(mine - Math.round(theirs / minuteMs) * minuteMs) / minuteMs;
  s.most = Math.max(s.most, minutes);
  if (minutes > 0) s.apart++;
  if (minutes > 1) fail(`${minutes} minutes off (ours ${new Date(mine).toISOString()}, theirs ${new Date(theirs).toISOString()})`);
}

const places = readDump();
for (const [name, place] of places) {
  const high = place.elevation > 0;
  const ours = (iso, kind) => place.events.get(`${compact(iso)}|${kind}`) || [];
  const taken = new Set();  // the almanac's fast and Chanukah events compared
  const oursOnce = (iso, kind) => { taken.add(`${compact(iso)}|${kind}`); return ours(iso, kind); };
  const gloc = new GeoLocation(name, place.latitude, place.longitude, place.elevation, place.zone);
  // The reference reckons a date's times on the solar day of that date at the
  // longitude, which the clock may call the next date (Apia): each is
  // compared on the date the clock gives it.
  const shift = dateShift(new Date(year, 6, 1), place.longitude, place.zone);
  for (let day = new Date(year, 0, 1 - shift); isoOf(daysAfter(day, shift)) <= `${year}-12-31`; day = daysAfter(day, 1)) {
    const zmanim = new Zmanim(gloc, day, high);
    const iso = isoOf(daysAfter(day, shift));
    for (const [words, reckoning] of Object.entries(times)) compare(name, iso, words, ours(iso, words), msOf(reckoning(zmanim)));
  }
  // Its calendar's fasts and lights are then those of the next morning and
  // evening; there they are reckoned by its rules from its Zmanim of the
  // solar day the clock calls their date.
  const solar = (date, elevation) => new Zmanim(gloc, daysAfter(date, -shift), elevation);
  const minutesAfter = (date, minutes) => (date ? new Date(date.getTime() + minutes * minuteMs) : date);
  const fastBounds = (ev, date) => shift === 0 ? [ev.startEvent && ev.startEvent.eventTime, ev.endEvent && ev.endEvent.eventTime]
    : [solar(date, high).alotHaShachar(), ev.endEvent ? solar(date, high).tzeit(7.083) : null];
  const eveSunset = (eve) => solar(eve, high).sunset();
  const lights = (ev, date) => {
    if (shift === 0) return ev.eventTime;
    const z = solar(date, false);
    if (date.getDay() === 5) return minutesAfter(z.sunset(), -18);
    if (date.getDay() === 6) return minutesAfter(z.sunset(), 50);
    return minutesAfter(z.tzeit(7.083), -13.5);
  };

  // The reference's calendar: its fasts with the height, its Chanukah lights
  // at sea level with havdala by minutes.
  const location = new Location(place.latitude, place.longitude, false, place.zone, `${name} (check)`, undefined,
    undefined, place.elevation);
  const span = {start: new Date(year, 0, 1), end: new Date(year, 11, 31), location, candlelighting: true, noModern: true};
  for (const ev of HebrewCalendar.calendar({...span, useElevation: high})) {
    const date = ev.getDate().greg();
    const iso = isoOf(date);
    const desc = ev.getDesc();
    if (ev instanceof FastDayEvent) {
      const [beginsAt, endsAt] = fastBounds(ev, date);
      const begins = msOf(desc === "Erev Tish'a B'Av" && shift !== 0 ? eveSunset(date) : beginsAt);
      const ends = msOf(desc.startsWith("Tish'a B'Av") && shift !== 0 ? solar(date, high).tzeit(7.083) : endsAt);
      if (desc === "Ta'anit Bechorot") continue;
      if (desc === "Erev Tish'a B'Av") {
        compare(name, iso, 'fast-begins', oursOnce(iso, 'fast-begins'), begins);
      } else if (desc.startsWith("Tish'a B'Av")) {
        compare(name, iso, 'fast-ends', oursOnce(iso, 'fast-ends'), ends);
      } else {
        compare(name, iso, 'fast-begins', oursOnce(iso, 'fast-begins'), begins);
        compare(name, iso, 'fast-ends', oursOnce(iso, 'fast-ends'), ends);
      }
    } else if (desc === 'Havdalah' && ev.linkedEvent && ev.linkedEvent.getDesc() === 'Yom Kippur') {
      compare(name, iso, 'fast-ends', oursOnce(iso, 'fast-ends'),
              msOf(shift === 0 ? ev.eventTime : solar(date, high).tzeit(8.5)));
      // Yom Kippur begins at the eve's sunset.
      const eve = daysAfter(date, -1);
      compare(name, isoOf(eve), 'fast-begins', oursOnce(isoOf(eve), 'fast-begins'), msOf(eveSunset(eve)));
    }
  }
  // The lights of a weekday evening from the calendar above, those on the
  // Sabbath's edges from one reckoned as the almanac was asked.
  const chanukah = (events, sabbath) => events.filter((ev) => (ev.getFlags() & flags.CHANUKAH_CANDLES) &&
    /Candle/.test(ev.getDesc()) && [5, 6].includes(ev.getDate().greg().getDay()) === sabbath);
  for (const ev of [...chanukah(HebrewCalendar.calendar({...span, useElevation: high}), false),
                    ...chanukah(HebrewCalendar.calendar({...span, havdalahMins: 50}), true)]) {
    const date = ev.getDate().greg();
    compare(name, isoOf(date), 'chanukah-candles', oursOnce(isoOf(date), 'chanukah-candles'), msOf(lights(ev, date)));
  }
  // No fast or Chanukah time of the almanac's in the year that the reference lacks.
  for (const [key, moments] of place.events) {
    const [day, kind] = key.split('|');
    if (kind === kind.toUpperCase() || !day.startsWith(String(year)) || taken.has(key)) continue;
    if (++failures <= 50) console.log(`${name} ${day} ${kind}: ours ${new Date(moments[0]).toISOString()}, theirs none`);
  }
}

console.log('place          time                     days  without  max |min|  days a minute apart');
for (const s of stats.values()) {
  console.log(`${s.place.padEnd(14)} ${s.kind.padEnd(24)} ${String(s.compared + s.none).padStart(4)}  ` +
              `${String(s.none).padStart(7)}  ${String(s.most).padStart(8)}  ${String(s.apart).padStart(19)}`);
}
if (failures > 0) {
  console.log(`${failures} times more than a minute off, or present on one side only`);
  process.exit(1);
}
