// Compares the Hebrew date and the Omer of every civil day (the dump of
// year_words_dump days FIRST LAST on stdin) with @hebcal/core: the date
// itself, its words in English (our month names for theirs) and in Hebrew
// (without the vowels), and the Omer's day, its English and its Hebrew count
// against the independent calendar's Omer events. Prints every disagreement
// and exits 1 if there is one.
'use strict';
const {HDate, HebrewCalendar, flags} = require('@hebcal/core');
const {isoOf, problemLog, finish} = require('./common');
const {plainHebrew} = require('./hebrew_text');

// The independent calendar's month names, in the order of our month numbers,
// and ours.
const theirMonths = [null, 'Tishrei', 'Cheshvan', 'Kislev', 'Tevet', "Sh'vat", 'Adar', 'Adar I', 'Adar II',
  'Nisan', 'Iyyar', 'Sivan', 'Tamuz', 'Av', 'Elul'];
const ourMonths = [null, 'Tishri', 'Cheshvan', 'Kislev', 'Tevet', 'Shvat', 'Adar', 'Adar I', 'Adar II',
  'Nisan', 'Iyar', 'Sivan', 'Tammuz', 'Av', 'Elul'];

// The Omer events of a Hebrew year: iso -> {day, english, weeks, hebrew}.
const omerYears = new Map();
function omerOf(hebrewYear, iso) {
  if (!omerYears.has(hebrewYear)) {
    const days = new Map();
    for (const ev of HebrewCalendar.calendar({year: hebrewYear, isHebrewYear: true, omer: true, noHolidays: true})) {
      if (!(ev.getFlags() & flags.OMER_COUNT)) continue;
      // "Today is 12 days, which is 1 week and 5 days of the Omer": the weeks and days.
      const weeks = (ev.getTodayIs('en').match(/which is (.*) of the Omer/) || [])[1] || '';
      days.set(isoOf(ev.getDate().greg()), {day: ev.omer, english: ev.render('en'), weeks,
        hebrew: plainHebrew(ev.getTodayIs('he'))});
    }
    omerYears.set(hebrewYear, days);
  }
  return omerYears.get(hebrewYear).get(iso);
}

function main() {
  const {report, count} = problemLog();
  const lines = require('fs').readFileSync(0, 'utf8').split('\n').filter(Boolean);
  let omerDays = 0;
  for (const line of lines) {
    const [iso, year, month, day, english, hebrew, omer, omerEnglish, omerHebrew] = line.split('\t');
    const [y, m, d] = iso.split('-').map(Number);
    const hd = new HDate(new Date(y, m - 1, d, 12));
    const ours = `${day} ${theirMonths[Number(month)]} ${year}`;
    const theirs = `${hd.getDate()} ${hd.getMonthName()} ${hd.getFullYear()}`;
    if (ours !== theirs) report(`${iso}: ours ${ours}, hebcal ${theirs}`);
    const wantEnglish = `${hd.getDate()} ${ourMonths[theirMonths.indexOf(hd.getMonthName())]} ${hd.getFullYear()}`;
    if (english !== wantEnglish) report(`${iso}: ours "${english}", hebcal's date in our names "${wantEnglish}"`);
    const wantHebrew = plainHebrew(hd.renderGematriya(true));
    if (hebrew !== wantHebrew) report(`${iso}: ours "${hebrew}", hebcal "${wantHebrew}"`);

    const theirOmer = omerOf(hd.getFullYear(), iso);
    if (Number(omer) !== (theirOmer ? theirOmer.day : 0)) {
      report(`${iso}: Omer day ours ${omer}, hebcal ${theirOmer ? theirOmer.day : 0}`);
      continue;
    }
    if (!theirOmer) continue;
    omerDays++;
    const [ordinal, weeks = ''] = omerEnglish.split(': ');
    if (ordinal !== theirOmer.english || weeks !== theirOmer.weeks) {
      report(`${iso}: ours "${omerEnglish}", hebcal "${theirOmer.english}" counting "${theirOmer.weeks}"`);
    }
    if (omerHebrew !== theirOmer.hebrew) report(`${iso}: ours "${omerHebrew}", hebcal "${theirOmer.hebrew}"`);
  }
  const day = (line) => (line || '').split('\t')[0];
  finish(`${lines.length} days compared, ${day(lines[0])}..${day(lines[lines.length - 1])}, ` +
    `${omerDays} of them days of the Omer: ${count()} disagreements`, lines.length, count());
}

main();
