// Compares what an almanac's list carries beyond the grid (the dump of
// year_content_dump.sh on stdin) with @hebcal/core and @hebcal/learning, day
// by day of each listed year: the Hebrew date of every day, the Omer's count
// on the days of its Hebrew days, the page of Daf Yomi, and every yahrzeit,
// birthday and anniversary of the dumped file (getYahrzeit and
// getBirthdayOrAnniversary of each Hebrew year the list reaches). The English
// edition's words are ours in capitals; the Hebrew edition's are compared
// without vowels. Prints every disagreement and exits 1 if there is one.
'use strict';
const {HDate, HebrewCalendar, flags} = require('@hebcal/core');
const {DafYomi} = require('@hebcal/learning');
const {isoOf, problemLog, finish} = require('./common');
const {plainHebrew} = require('./hebrew_text');

const theirMonths = ['Tishrei', 'Cheshvan', 'Kislev', 'Tevet', "Sh'vat", 'Adar', 'Adar I', 'Adar II',
  'Nisan', 'Iyyar', 'Sivan', 'Tamuz', 'Av', 'Elul'];
const ourMonths = ['TISHRI', 'CHESHVAN', 'KISLEV', 'TEVET', 'SHVAT', 'ADAR', 'ADAR I', 'ADAR II',
  'NISAN', 'IYAR', 'SIVAN', 'TAMMUZ', 'AV', 'ELUL'];
const kinds = {
  en: {Y: 'YAHRZEIT: ', S: 'YAHRZEIT: ', B: 'BIRTHDAY: ', A: 'ANNIVERSARY: '},
  he: {Y: 'יארצייט: ', S: 'יארצייט: ', B: 'יום הולדת: ', A: 'יום נישואין: '},
};

const dateOf = (iso, later = 0) => {
  const [y, m, d] = iso.split('-').map(Number);
  return new Date(y, m - 1, d + later, 12);
};

// What the independent calendars put on one civil day, in the edition's words.
function theirDay(edition, iso, omerDays) {
  const hd = new HDate(dateOf(iso));
  const daf = new DafYomi(dateOf(iso));
  const omer = omerDays.get(iso);
  if (edition === 'en') {
    const month = ourMonths[theirMonths.indexOf(hd.getMonthName())];
    const weeks = omer && omer.weeks ? `: ${omer.weeks.toUpperCase()}` : '';
    return {date: `${hd.getDate()} ${month} ${hd.getFullYear()}`, daf: `DAF YOMI: ${daf.render('en').toUpperCase()}`,
      omer: omer ? `OMER DAY ${omer.day}${weeks}` : null};
  }
  return {date: plainHebrew(hd.renderGematriya(true)),
    daf: `דף יומי: ${plainHebrew(daf.render('he')).replace(' דף ', ' ')}`,
    omer: omer ? plainHebrew(omer.hebrew) : null};
}

// The Omer of a Hebrew year: iso -> {day, weeks, hebrew}.
const omerYears = new Map();
function omerOf(hebrewYear) {
  if (!omerYears.has(hebrewYear)) {
    const days = new Map();
    for (const ev of HebrewCalendar.calendar({year: hebrewYear, isHebrewYear: true, omer: true, noHolidays: true})) {
      if (!(ev.getFlags() & flags.OMER_COUNT)) continue;
      const weeks = (ev.getTodayIs('en').match(/which is (.*) of the Omer/) || [])[1] || '';
      days.set(isoOf(ev.getDate().greg()), {day: ev.omer, weeks, hebrew: ev.getTodayIs('he')});
    }
    omerYears.set(hebrewYear, days);
  }
  return omerYears.get(hebrewYear);
}

function main() {
  const {report, count} = problemLog();
  const lines = require('fs').readFileSync(0, 'utf8').split('\n').filter(Boolean);
  const edition = (lines.shift() || '').split(' ')[1];
  if (!kinds[edition]) report(`no MODE en or he first`);
  const fileAt = lines.indexOf('FILE');
  const entries = lines.slice(fileAt + 1).map((line) => {
    const [iso, ...rest] = line.split(' ');
    const afterSunset = rest[0] === 'after-sunset';
    const kind = afterSunset ? rest[1] : rest[0];
    return {iso, afterSunset, kind, name: rest.slice(afterSunset ? 2 : 1).join(' ')};
  });
  // Each year's list, and the grid's own lines of it (the list without the options).
  const years = [];
  let into = null;
  for (const line of lines.slice(0, fileAt)) {
    if (line.startsWith('YEAR ')) {
      years.push({year: line.slice(5), days: new Map(), grid: new Map()});
      into = years[years.length - 1].days;
    } else if (line === 'GRID') {
      into = years[years.length - 1].grid;
    } else {
      const [iso, text] = line.split('\t');
      into.set(iso, [...(into.get(iso) || []), text]);
    }
  }
  let days = 0;
  let anniversaries = 0;
  for (const {year, days: listed, grid} of years) {
    // Ours without the grid's lines, which stay as they are, in their order.
    const ours = new Map();
    for (const [iso, texts] of listed) {
      const own = grid.get(iso) || [];
      const rest = texts.filter((text) => !own.includes(text));
      if (texts.filter((text) => own.includes(text)).join('|') !== own.join('|')) {
        report(`${year} ${iso}: the grid's lines changed: ${own.join(' | ')}`);
      }
      ours.set(iso, rest);
    }
    for (const iso of grid.keys()) if (!listed.has(iso)) report(`${year} ${iso}: the grid's lines are missing`);
    const isos = [...ours.keys()];
    const first = isos[0];
    const last = isos[isos.length - 1];
    // Every day from the first to the last is listed.
    const hebrewYears = new Set();
    const expected = new Map();
    const want = (iso, text) => expected.set(iso, [...(expected.get(iso) || []), text]);
    for (let day = dateOf(first); isoOf(day) <= last; day = new Date(day.getFullYear(), day.getMonth(), day.getDate() + 1, 12)) {
      const iso = isoOf(day);
      const hebrewYear = new HDate(day).getFullYear();
      hebrewYears.add(hebrewYear);
      const their = theirDay(edition, iso, omerOf(hebrewYear));
      want(iso, their.date);
      if (their.omer) want(iso, their.omer);
      want(iso, their.daf);
    }
    for (const entry of entries) {
      const died = dateOf(entry.iso, entry.afterSunset ? 1 : 0);
      const find = entry.kind === 'yahrzeit' ? HebrewCalendar.getYahrzeit : HebrewCalendar.getBirthdayOrAnniversary;
      for (const hebrewYear of hebrewYears) {
        const found = find(hebrewYear, died);
        if (!found) continue;
        const iso = isoOf(found.greg());
        if (iso < first || iso > last) continue;
        want(iso, kinds[edition][entry.name[0]] + entry.name);
      }
    }
    for (const [iso, theirs] of expected) {
      // What one side has and the other lacks.
      const mine = [...(ours.get(iso) || [])];
      const onlyTheirs = theirs.filter((text) => {
        const at = mine.indexOf(text);
        if (at < 0) return true;
        mine.splice(at, 1);
        return false;
      });
      if (mine.length || onlyTheirs.length) {
        report(`${year} ${iso}: only ours ${mine.join(' | ') || '-'}; only hebcal's ${onlyTheirs.join(' | ') || '-'}`);
      }
      days++;
      anniversaries += theirs.filter((t) => /: [YSBA] /.test(t)).length;
    }
    for (const iso of isos) if (!expected.has(iso)) report(`${year} ${iso}: listed outside ${first}..${last}`);
  }
  finish(`${years.length} years (${edition}) of ${days} days compared, with ${anniversaries} anniversaries of ` +
    `${entries.length} lines: ${count()} disagreements`, days, count());
}

main();
