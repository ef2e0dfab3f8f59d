// Compares the molad of every month and the Sabbaths that announce the new
// months (the dump of molad_dump molad FIRST LAST on stdin) with
// @hebcal/core's Molad class and its Shabbat Mevarchim events. Prints every
// disagreement and exits 1 if there is one.
'use strict';
const {HDate, HebrewCalendar, Molad, flags} = require('@hebcal/core');
const {problemLog, finish} = require('./common');

// The independent calendar's month names, in the order of our month numbers.
const monthNames = [null, 'Tishrei', 'Cheshvan', 'Kislev', 'Tevet', "Sh'vat", 'Adar', 'Adar I', 'Adar II',
  'Nisan', 'Iyyar', 'Sivan', 'Tamuz', 'Av', 'Elul'];

// Its month number (1 = Nisan .. 7 = Tishrei .. 13 = Adar II) of the month at
// `place` (1 = Tishri) of a year.
function theirMonth(hebrewYear, place) {
  const month = place + 6;
  const count = HDate.monthsInYear(hebrewYear);
  return month > count ? month - count : month;
}

function isoOf(hdate) {
  const d = hdate.greg();
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
}

// The independent calendar's Mevarchim Sabbaths of a Hebrew year: iso -> month name.
function theirSabbaths(hebrewYear) {
  const first = new HDate(1, 'Tishrei', hebrewYear);
  const next = new HDate(1, 'Tishrei', hebrewYear + 1);
  const found = new Map();
  for (const ev of HebrewCalendar.calendar({year: hebrewYear, isHebrewYear: true, shabbatMevarchim: true,
    noHolidays: true})) {
    if (!(ev.getFlags() & flags.SHABBAT_MEVARCHIM)) continue;
    if (ev.getDate().deltaDays(first) < 0 || ev.getDate().deltaDays(next) >= 0) continue;
    found.set(isoOf(ev.getDate()), ev.getDesc().replace(/^Shabbat Mevarchim Chodesh /, ''));
  }
  return found;
}

function main() {
  const {report, count} = problemLog();
  const lines = require('fs').readFileSync(0, 'utf8').split('\n').filter(Boolean);
  const years = new Map();  // hebrew year -> {months: count, sabbaths: iso -> name}
  const yearOf = (y) => {
    if (!years.has(y)) years.set(y, {months: 0, sabbaths: new Map()});
    return years.get(y);
  };
  let moladot = 0;
  let sabbaths = 0;
  for (const line of lines) {
    const f = line.split(' ');
    if (f[0] === 'M') {
      const [hebrewYear, place, name, weekday, hour, minute, chalakim] = f.slice(1).map(Number);
      yearOf(hebrewYear).months++;
      moladot++;
      const month = theirMonth(hebrewYear, place);
      const theirName = HDate.getMonthName(month, hebrewYear);
      if (theirName !== monthNames[name]) report(`${hebrewYear} month ${place}: ours ${monthNames[name]}, hebcal ${theirName}`);
      const m = new Molad(hebrewYear, month);
      const ours = [weekday - 1, hour, minute, chalakim].join(' ');
      const theirs = [m.getDow(), m.getHour(), m.getMinutes(), m.getChalakim()].join(' ');
      if (ours !== theirs) report(`${hebrewYear} molad ${theirName}: ours [${ours}] hebcal [${theirs}]`);
    } else if (f[0] === 'B') {
      const [iso, hebrewYear, , name] = [f[1], ...f.slice(2).map(Number)];
      yearOf(hebrewYear).sabbaths.set(iso, monthNames[name]);
      sabbaths++;
    } else {
      report(`unknown line ${line}`);
    }
  }
  for (const [hebrewYear, ours] of years) {
    const want = HDate.monthsInYear(hebrewYear);
    if (ours.months !== want) report(`${hebrewYear}: ${ours.months} moladot, the year has ${want} months`);
    const theirs = theirSabbaths(hebrewYear);
    for (const iso of [...new Set([...ours.sabbaths.keys(), ...theirs.keys()])].sort()) {
      const a = ours.sabbaths.get(iso) || '-';
      const b = theirs.get(iso) || '-';
      if (a !== b) report(`${iso} (${hebrewYear}) Shabbat Mevarchim: ours ${a}, hebcal ${b}`);
    }
  }
  finish(`${years.size} years compared: ${moladot} moladot, ${sabbaths} Mevarchim Sabbaths, ${count()} disagreements`,
    years.size, count());
}

main();
