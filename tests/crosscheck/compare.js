// Compares the almanac's festival days and Sabbath portions (the dump of
// almanac_grid_dump days FIRST LAST on stdin) with @hebcal/core's diaspora
// calendar. Prints every disagreement and exits 1 if there is one.
'use strict';
const {HebrewCalendar, HDate, flags} = require('@hebcal/core');

// Our day texts, as the keys both sides are compared by.
const ourKeys = {
  'EVE OF+ROSH HASHANA': 'erev-rh', 'ROSH HASHANA': 'rh', 'FAST OF+GEDALYA': 'gedaliah',
  'KOL NIDRE': 'erev-yk', 'YOM KIPPUR+(YIZKOR)': 'yk', 'EVE OF+SUKKOTH': 'erev-sukkot',
  'SUKKOTH': 'sukkot', 'HOL HAMOED': 'chm', 'HOSHANA RABA': 'hoshana-raba',
  'SHMINI ATZERET+(YIZKOR)': 'shmini', 'SIMCHAT TORAH': 'simchat', 'R. CHODESH': 'rc',
  'EVE OF+CHANUKAH': 'erev-chanukah', 'CHANUKAH': 'chanukah', 'CHANUKAH+R. CHODESH': 'chanukah rc',
  'FAST OF+TEVET': 'tevet', 'TU BISHVAT': 'tubishvat', 'FAST OF+ESTHER': 'esther', 'PURIM': 'purim',
  'FIRST SEDER': 'erev-pesach', 'PESACH': 'pesach', 'PESACH+(YIZKOR)': 'pesach',
  'LAG BAOMER': 'lagbaomer', 'EVE OF+SHAVUOT': 'erev-shavuot', 'SHAVUOT': 'shavuot',
  'SHAVUOT+(YIZKOR)': 'shavuot', 'FAST OF+TAMMUZ': 'tammuz', 'ECHA NIGHT': 'erev-tishabav',
  "TISHA B'AV": 'tishabav', "YOM HATZMA'UT": 'atzmaut',
};

function hebcalKey(desc) {
  const rules = [
    [/^Erev Rosh Hashana$/, 'erev-rh'], [/^Rosh Hashana( \d+| II)$/, 'rh'],
    [/^Tzom Gedaliah$/, 'gedaliah'], [/^Erev Yom Kippur$/, 'erev-yk'], [/^Yom Kippur$/, 'yk'],
    [/^Erev Sukkot$/, 'erev-sukkot'], [/^Sukkot I{1,2}$/, 'sukkot'], [/^Sukkot .*CH''M/, 'chm'],
    [/Hoshana Raba/, 'hoshana-raba'], [/^Shmini Atzeret$/, 'shmini'], [/^Simchat Torah$/, 'simchat'],
    [/^Rosh Chodesh /, 'rc'], [/^Chanukah: 1 Candle$/, 'erev-chanukah'],
    [/^Chanukah: (\d Candles|8th Day)$/, 'chanukah'], [/^Asara B'Tevet$/, 'tevet'],
    [/^Tu BiShvat$/, 'tubishvat'], [/^Ta'anit Esther$/, 'esther'], [/^Purim$/, 'purim'],
    [/^Erev Pesach$/, 'erev-pesach'], [/^Pesach (I|II|VII|VIII)$/, 'pesach'], [/^Pesach .*CH''M/, 'chm'],
    [/^Lag BaOmer$/, 'lagbaomer'], [/^Erev Shavuot$/, 'erev-shavuot'], [/^Shavuot I{1,2}$/, 'shavuot'],
    [/^Tzom Tammuz$/, 'tammuz'], [/^Erev Tish'a B'Av$/, 'erev-tishabav'], [/^Tish'a B'Av( \(observed\))?$/, 'tishabav'],
    [/^Yom HaAtzma'ut$/, 'atzmaut'],
  ];
  for (const [re, key] of rules) if (re.test(desc)) return key;
  return null;
}

const specialNames = {'Shabbat Shuva': 1, 'Shabbat Shirah': 2, 'Shabbat Shekalim': 3, 'Shabbat Zachor': 4,
  'Shabbat Parah': 5, 'Shabbat HaChodesh': 6, 'Shabbat HaGadol': 7};

// Independence Day is shown from the calendar of 1949 on (spring 1950, 5710);
// the independent calendar also lists 5708 and 5709.
const knownDifferences = new Set(['1948-05-13', '1949-05-04']);

// Portions as the almanac numbers them: 1 Ha'azinu, 2 Bereshit .. 53 Vayeilech.
const ourPortion = (num) => (num === 53 ? 1 : num + 1);

function isoOf(date) {
  return `${date.getFullYear()}-${String(date.getMonth() + 1).padStart(2, '0')}-${String(date.getDate()).padStart(2, '0')}`;
}

function expectedYear(hebrewYear) {
  const days = new Map();  // iso -> sorted keys
  const specials = new Map();
  const add = (iso, key) => days.set(iso, [...(days.get(iso) || []), key]);
  const first = new HDate(1, 'Tishrei', hebrewYear);
  const next = new HDate(1, 'Tishrei', hebrewYear + 1);
  for (const ev of HebrewCalendar.calendar({year: hebrewYear, isHebrewYear: true, il: false})) {
    // The calendar of a year also lists the eve before its first day.
    if (ev.getDate().deltaDays(first) < 0 || ev.getDate().deltaDays(next) >= 0) continue;
    const iso = isoOf(ev.getDate().greg());
    const desc = ev.getDesc();
    if (specialNames[desc]) specials.set(iso, specialNames[desc]);
    const key = hebcalKey(desc);
    if (key) add(iso, key);
  }
  const sabbaths = new Map();  // iso -> {portions: [..], special}
  const sedra = HebrewCalendar.getSedra(hebrewYear, false);
  let day = new HDate(1, 'Tishrei', hebrewYear);
  const end = new HDate(1, 'Tishrei', hebrewYear + 1);
  while (day.getDay() !== 6) day = day.next();
  for (; day.deltaDays(end) < 0; day = day.add(7)) {
    const found = sedra.lookup(day);
    const iso = isoOf(day.greg());
    const nums = found.chag ? [] : [].concat(found.num).map(ourPortion);
    sabbaths.set(iso, {nums, special: found.chag ? 0 : (specials.get(iso) || 0)});
  }
  return {days, sabbaths};
}

function main() {
  const lines = require('fs').readFileSync(0, 'utf8').split('\n').filter(Boolean);
  const ours = new Map();  // hebrew year -> {days, sabbaths}
  let problems = 0;
  let years = 0;
  let current = null;
  const report = (text) => { if (++problems <= 200) console.log(text); };
  for (const line of lines) {
    const [kind, a, ...rest] = line.split(' ');
    if (kind === 'E') { years++; current = null; continue; }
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
      const code = Number(rest[0]);
      const q = code % 100;
      const nums = code === 0 ? [] : (code > 1000 ? [q, q + 1] : [q]);
      current.sabbaths.set(a, {nums, special: Math.floor((code % 1000) / 100)});
    }
  }
  for (const [hebrewYear, our] of ours) {
    const want = expectedYear(hebrewYear);
    const dates = new Set([...our.days.keys(), ...want.days.keys()]);
    for (const iso of [...dates].sort()) {
      const a = (our.days.get(iso) || []).slice().sort().join(',');
      const b = (want.days.get(iso) || []).slice().sort().join(',');
      if (a === b) continue;
      if (knownDifferences.has(iso)) console.log(`known: ${iso} (${hebrewYear}): almanac [${a}] hebcal [${b}]`);
      else report(`${iso} (${hebrewYear}): almanac [${a}] hebcal [${b}]`);
    }
    const sabbathDates = new Set([...our.sabbaths.keys(), ...want.sabbaths.keys()]);
    for (const iso of [...sabbathDates].sort()) {
      const a = JSON.stringify(our.sabbaths.get(iso) || null);
      const b = JSON.stringify(want.sabbaths.get(iso) || null);
      if (a !== b) report(`${iso} (${hebrewYear}) Sabbath: almanac ${a} hebcal ${b}`);
    }
  }
  console.log(`${years} years compared, ${problems} disagreements`);
  process.exit(problems === 0 && years > 0 ? 0 : 1);
}

main();
