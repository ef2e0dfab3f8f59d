// Compares the Israel almanac's festival days, national days and Sabbath
// portions (the dump of almanac_heb_dump days FIRST LAST on stdin) with
// @hebcal/core's Israel calendar (il: true). Prints every disagreement and
// exits 1 if one is not explained by the national-day rules listed below.
'use strict';
const {HebrewCalendar, HDate} = require('@hebcal/core');

// Our day texts (UTF-8, visual order, two names joined by "+"), as the keys
// both sides are compared by.
const ourKeys = {
  'ברע+הנשה שאר': 'erev-rh', 'הנשה שאר': 'rh', 'םוצ+ה\'ילדג': 'gedaliah', 'ירדנ לכ': 'erev-yk',
  'םירופכה םוי': 'yk', 'ברע+תוכוס': 'erev-sukkot', 'תוכוס': 'sukkot', 'דעומה לוח': 'chm',
  'הבר אנעשוה': 'hoshana-raba', 'תרצע ינימש+הרות תחמש-': 'shmini', 'שדוח שאר': 'rc',
  'ברע+הכונח': 'erev-chanukah', 'הכונח': 'chanukah', 'הכונח+שדוח שאר': 'chanukah rc',
  'םוצ+תבטב \'י': 'tevet', 'טבשב ו~ט': 'tubishvat', 'רתסא תינעת': 'esther', 'םירופ': 'purim',
  'םירופ ןשוש': 'shushan', 'רדסה ליל': 'erev-pesach', 'חספ': 'pesach', 'חספ לש \'ז': 'pesach7',
  'רמועב ג~ל': 'lagbaomer', 'ברע+תועובש': 'erev-shavuot', 'תועובש': 'shavuot',
  'םוצ+זומתב ז~י': 'tammuz', '\'הכיא` ליל': 'erev-tishabav', 'באב העשת': 'tishabav',
  'הרובגהו האושה םוי': 'shoah', 'ןורכיזה םוי': 'zikaron', 'תואמצעה םוי': 'atzmaut',
  'םילשורי םוי': 'yerushalayim',
};

function hebcalKey(desc) {
  const rules = [
    [/^Erev Rosh Hashana$/, 'erev-rh'], [/^Rosh Hashana( \d+| II)$/, 'rh'],
    [/^Tzom Gedaliah$/, 'gedaliah'], [/^Erev Yom Kippur$/, 'erev-yk'], [/^Yom Kippur$/, 'yk'],
    [/^Erev Sukkot$/, 'erev-sukkot'], [/^Sukkot I$/, 'sukkot'], [/^Sukkot .*CH''M/, 'chm'],
    [/Hoshana Raba/, 'hoshana-raba'], [/^Shmini Atzeret$/, 'shmini'],
    [/^Rosh Chodesh /, 'rc'], [/^Chanukah: 1 Candle$/, 'erev-chanukah'],
    [/^Chanukah: (\d Candles|8th Day)$/, 'chanukah'], [/^Asara B'Tevet$/, 'tevet'],
    [/^Tu BiShvat$/, 'tubishvat'], [/^Ta'anit Esther$/, 'esther'], [/^Purim$/, 'purim'],
    [/^Shushan Purim$/, 'shushan'], [/^Erev Pesach$/, 'erev-pesach'], [/^Pesach I$/, 'pesach'],
    [/^Pesach .*CH''M/, 'chm'], [/^Pesach VII$/, 'pesach7'], [/^Lag BaOmer$/, 'lagbaomer'],
    [/^Erev Shavuot$/, 'erev-shavuot'], [/^Shavuot$/, 'shavuot'], [/^Tzom Tammuz$/, 'tammuz'],
    [/^Erev Tish'a B'Av$/, 'erev-tishabav'], [/^Tish'a B'Av( \(observed\))?$/, 'tishabav'],
    [/^Yom HaShoah$/, 'shoah'], [/^Yom HaZikaron$/, 'zikaron'], [/^Yom HaAtzma'ut$/, 'atzmaut'],
    [/^Yom Yerushalayim$/, 'yerushalayim'],
  ];
  for (const [re, key] of rules) if (re.test(desc)) return key;
  return null;
}

const specialNames = {'Shabbat Shuva': 1, 'Shabbat Shirah': 2, 'Shabbat Shekalim': 3, 'Shabbat Zachor': 4,
  'Shabbat Parah': 5, 'Shabbat HaChodesh': 6, 'Shabbat HaGadol': 7, 'Shabbat Chazon': 8, 'Shabbat Nachamu': 9};

const nationalDays = new Set(['shoah', 'zikaron', 'atzmaut', 'yerushalayim']);

// Where the almanac knowingly differs from the independent calendar on a
// national day: the first year it shows each day, and the law of 5757 that
// moved Holocaust Day from a Sunday 27 Nisan to the Monday, which the
// independent calendar applies to every year.
function explained(key, hebrewYear, ours, theirs) {
  const weekday = (iso) => new Date(iso + 'T12:00:00Z').getUTCDay();  // 0 Sunday
  switch (key) {
    case 'atzmaut':  // first shown in the calendar of 1948 (5709)
      return hebrewYear === 5708 && ours.length === 0 ? 'Independence Day first shown in 5709' : null;
    case 'zikaron':  // first shown in the calendar of 1949 (5710)
      return (hebrewYear === 5708 || hebrewYear === 5709) && ours.length === 0
        ? 'Memorial Day first shown in 5710' : null;
    case 'shoah':
      if (hebrewYear === 5710 && theirs.length === 0) return 'Holocaust Day shown from 5710, hebcal from 5711';
      if (hebrewYear < 5757 && ours.length === 1 && theirs.length === 1 && weekday(ours[0]) === 0 &&
          weekday(theirs[0]) === 1 && new HDate(new Date(ours[0] + 'T12:00:00')).getDate() === 27)
        return 'Holocaust Day on Sunday 27 Nisan before the law of 5757';
      return null;
    case 'yerushalayim':  // first shown in the calendar of 1967 (5728)
      return hebrewYear === 5727 && ours.length === 0 ? 'Jerusalem Day first shown in 5728' : null;
    default:
      return null;
  }
}

// Portions as the almanac numbers them: 1 Ha'azinu, 2 Bereshit .. 53 Vayeilech.
const ourPortion = (num) => (num === 53 ? 1 : num + 1);

function isoOf(date) {
  return `${date.getFullYear()}-${String(date.getMonth() + 1).padStart(2, '0')}-${String(date.getDate()).padStart(2, '0')}`;
}

function expectedYear(hebrewYear) {
  const days = new Map();  // iso -> keys
  const specials = new Map();
  const add = (iso, key) => days.set(iso, [...(days.get(iso) || []), key]);
  const first = new HDate(1, 'Tishrei', hebrewYear);
  const next = new HDate(1, 'Tishrei', hebrewYear + 1);
  for (const ev of HebrewCalendar.calendar({year: hebrewYear, isHebrewYear: true, il: true})) {
    // The calendar of a year also lists the eve before its first day.
    if (ev.getDate().deltaDays(first) < 0 || ev.getDate().deltaDays(next) >= 0) continue;
    const iso = isoOf(ev.getDate().greg());
    const desc = ev.getDesc();
    if (specialNames[desc]) specials.set(iso, specialNames[desc]);
    const key = hebcalKey(desc);
    if (key) add(iso, key);
  }
  const sabbaths = new Map();  // iso -> {nums, special}
  const sedra = HebrewCalendar.getSedra(hebrewYear, true);
  let day = new HDate(1, 'Tishrei', hebrewYear);
  while (day.getDay() !== 6) day = day.next();
  for (; day.deltaDays(next) < 0; day = day.add(7)) {
    const found = sedra.lookup(day);
    const iso = isoOf(day.greg());
    if (found.chag) { sabbaths.set(iso, {festival: true}); continue; }
    sabbaths.set(iso, {nums: [].concat(found.num).map(ourPortion), special: specials.get(iso) || 0});
  }
  return {days, sabbaths};
}

function main() {
  const lines = require('fs').readFileSync(0, 'utf8').split('\n').filter(Boolean);
  const ours = new Map();  // hebrew year -> {days, sabbaths}
  let problems = 0;
  let known = 0;
  let years = 0;
  let current = null;
  const report = (text) => { if (++problems <= 200) console.log(text); };
  for (const line of lines) {
    const [kind, a, ...rest] = line.split(' ');
    if (kind === 'E') {
      years++;
      current = null;
      if (rest[0] !== String(Number(rest[1]) + 1)) report(`${a}: portion counter ${rest[0]} after ${rest[1]} entries`);
      continue;
    }
    if (!current) {
      const hebrewYear = new HDate(new Date(a + 'T12:00:00')).getFullYear();
      current = {hebrewYear, days: new Map(), sabbaths: new Map()};
      ours.set(hebrewYear, current);
    }
    if (kind === 'D') {
      const names = rest.join(' ');
      const key = ourKeys[names];
      if (!key) { report(`${a}: unknown text ${names}`); continue; }
      current.days.set(a, key.split(' '));
    } else if (kind === 'S') {
      // "-": a festival Sabbath; a shown code of 0 would be a Sabbath without its portion.
      if (rest[0] === '-') { current.sabbaths.set(a, {festival: true}); continue; }
      const code = Number(rest[0]);
      const q = code % 100;
      const nums = code === 0 ? [] : (code > 1000 ? [q, q + 1] : [q]);
      current.sabbaths.set(a, {nums, special: Math.floor((code % 1000) / 100)});
    }
  }
  for (const [hebrewYear, our] of ours) {
    const want = expectedYear(hebrewYear);
    // Religious days date by date, national days by year.
    const national = new Map();  // key -> {ours: [iso], theirs: [iso]}
    const split = (map, side) => {
      const rest = new Map();
      for (const [iso, keys] of map) {
        for (const key of keys) {
          if (!nationalDays.has(key)) { rest.set(iso, [...(rest.get(iso) || []), key]); continue; }
          if (!national.has(key)) national.set(key, {ours: [], theirs: []});
          national.get(key)[side].push(iso);
        }
      }
      return rest;
    };
    const ourDays = split(our.days, 'ours');
    const theirDays = split(want.days, 'theirs');
    const dates = new Set([...ourDays.keys(), ...theirDays.keys()]);
    for (const iso of [...dates].sort()) {
      const a = (ourDays.get(iso) || []).slice().sort().join(',');
      const b = (theirDays.get(iso) || []).slice().sort().join(',');
      if (a !== b) report(`${iso} (${hebrewYear}): almanac [${a}] hebcal [${b}]`);
    }
    for (const [key, {ours: o, theirs: t}] of national) {
      if (o.join() === t.join()) continue;
      const why = explained(key, hebrewYear, o, t);
      if (why) {
        known++;
        console.log(`known: ${hebrewYear} ${key}: almanac [${o}] hebcal [${t}]: ${why}`);
      } else {
        report(`${hebrewYear} ${key}: almanac [${o}] hebcal [${t}]`);
      }
    }
    const sabbathDates = new Set([...our.sabbaths.keys(), ...want.sabbaths.keys()]);
    for (const iso of [...sabbathDates].sort()) {
      const a = JSON.stringify(our.sabbaths.get(iso) || null);
      const b = JSON.stringify(want.sabbaths.get(iso) || null);
      if (a !== b) report(`${iso} (${hebrewYear}) Sabbath: almanac ${a} hebcal ${b}`);
    }
  }
  console.log(`${years} years compared, ${known} known national-day differences, ${problems} disagreements`);
  process.exit(problems === 0 && years > 0 ? 0 : 1);
}

main();
