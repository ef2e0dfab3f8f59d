// What the comparisons of both almanac editions with @hebcal/core share:
// reading the "days" listing of a dump program, the independent calendar's
// days and Sabbaths of a Hebrew year, and setting the two side by side.
'use strict';
const {HebrewCalendar, HDate} = require('@hebcal/core');

// The special Sabbaths both editions mark, as the hundreds digit of a portion code.
const specialSabbaths = {'Shabbat Shuva': 1, 'Shabbat Shirah': 2, 'Shabbat Shekalim': 3, 'Shabbat Zachor': 4,
  'Shabbat Parah': 5, 'Shabbat HaChodesh': 6, 'Shabbat HaGadol': 7};

// Portions as the almanac numbers them: 1 Ha'azinu, 2 Bereshit .. 53 Vayeilech.
const ourPortion = (num) => (num === 53 ? 1 : num + 1);

function isoOf(date) {
  return `${date.getFullYear()}-${String(date.getMonth() + 1).padStart(2, '0')}-${String(date.getDate()).padStart(2, '0')}`;
}

// Prints the first 200 disagreements and counts them all.
function problemLog() {
  let count = 0;
  return {report: (text) => { if (++count <= 200) console.log(text); }, count: () => count};
}

// The almanac's side from the listing on stdin: hebrew year -> {days: iso ->
// keys, sabbaths: iso -> {nums, special} or {festival: true}}, and the number
// of civil years it ends. ourKeys maps a day's text to its space-separated keys.
function readDays(ourKeys, report) {
  const lines = require('fs').readFileSync(0, 'utf8').split('\n').filter(Boolean);
  const ours = new Map();
  let years = 0;
  let current = null;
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
      // "-": a festival Sabbath; a shown portion 0 would be a Sabbath without its portion.
      if (rest[0] === '-') { current.sabbaths.set(a, {festival: true}); continue; }
      const nums = rest[0] === '0' ? [] : rest[0].split('+').map(Number);
      current.sabbaths.set(a, {nums, special: Number(rest[1])});
    } else {
      report(`${a}: unknown line ${line}`);
    }
  }
  return {ours, years};
}

// The independent calendar's side of a Hebrew year, shaped as readDays shapes
// ours. il: the Israel calendar; rules: [pattern, key] pairs that name the
// events compared; specials: the special Sabbaths by their event texts.
function expectedYear(hebrewYear, {il, rules, specials}) {
  const keyOf = (desc) => (rules.find(([re]) => re.test(desc)) || [])[1];
  const days = new Map();
  const specialOn = new Map();
  const add = (iso, key) => days.set(iso, [...(days.get(iso) || []), key]);
  const first = new HDate(1, 'Tishrei', hebrewYear);
  const next = new HDate(1, 'Tishrei', hebrewYear + 1);
  for (const ev of HebrewCalendar.calendar({year: hebrewYear, isHebrewYear: true, il})) {
    // The calendar of a year also lists the eve before its first day.
    if (ev.getDate().deltaDays(first) < 0 || ev.getDate().deltaDays(next) >= 0) continue;
    const iso = isoOf(ev.getDate().greg());
    const desc = ev.getDesc();
    if (specials[desc]) specialOn.set(iso, specials[desc]);
    const key = keyOf(desc);
    if (key) add(iso, key);
  }
  const sabbaths = new Map();
  const sedra = HebrewCalendar.getSedra(hebrewYear, il);
  let day = first;
  while (day.getDay() !== 6) day = day.next();
  for (; day.deltaDays(next) < 0; day = day.add(7)) {
    const found = sedra.lookup(day);
    const iso = isoOf(day.greg());
    if (found.chag) { sabbaths.set(iso, {festival: true}); continue; }
    sabbaths.set(iso, {nums: [].concat(found.num).map(ourPortion), special: specialOn.get(iso) || 0});
  }
  return {days, sabbaths};
}

// The dates on which the two sides' day keys differ, in date order, each with
// the line that tells it.
function differingDays(hebrewYear, ours, theirs) {
  const dates = new Set([...ours.keys(), ...theirs.keys()]);
  const found = [];
  for (const iso of [...dates].sort()) {
    const a = (ours.get(iso) || []).slice().sort().join(',');
    const b = (theirs.get(iso) || []).slice().sort().join(',');
    if (a !== b) found.push({iso, text: `${iso} (${hebrewYear}): almanac [${a}] hebcal [${b}]`});
  }
  return found;
}

function compareSabbaths(hebrewYear, ours, theirs, report) {
  const dates = new Set([...ours.keys(), ...theirs.keys()]);
  for (const iso of [...dates].sort()) {
    const a = JSON.stringify(ours.get(iso) || null);
    const b = JSON.stringify(theirs.get(iso) || null);
    if (a !== b) report(`${iso} (${hebrewYear}) Sabbath: almanac ${a} hebcal ${b}`);
  }
}

// Ends the run: passes only when years were compared and none disagreed.
function finish(summary, years, problems) {
  console.log(summary);
  process.exit(problems === 0 && years > 0 ? 0 : 1);
}

module.exports = {specialSabbaths, isoOf, problemLog, readDays, expectedYear, differingDays, compareSabbaths, finish};
