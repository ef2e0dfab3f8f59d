// Compares the printed Israel calendars (almanac_heb_dump pages FIRST LAST on
// stdin, UTF-8) with @hebcal/core's dates: the Hebrew day numeral of every
// cell, its absence after the next Rosh Hashana, and the Hebrew month names
// of every heading (those of the page's days, the later month first). Prints
// every disagreement and exits 1 if there is one.
'use strict';
const {HDate} = require('@hebcal/core');

const monthNames = {
  'Tishrei': 'ירשת', 'Cheshvan': 'ןושח', 'Kislev': 'ולסכ', 'Tevet': 'תבט', "Sh'vat": 'טבש', 'Adar': 'רדא',
  'Adar I': "'א רדא", 'Adar II': "'ב רדא", 'Nisan': 'ןסינ', 'Iyyar': 'רייא', 'Sivan': 'ןויס', 'Tamuz': 'זומת',
  'Av': 'בא', 'Elul': 'לולא',
};
const civilMonths = ['JANUARY', 'FEBRUARY', 'MARCH', 'APRIL', 'MAY', 'JUNE', 'JULY', 'AUGUST', 'SEPTEMBER',
  'OCTOBER', 'NOVEMBER', 'DECEMBER'];
const letterValues = {'א': 1, 'ב': 2, 'ג': 3, 'ד': 4, 'ה': 5, 'ו': 6, 'ז': 7, 'ח': 8, 'ט': 9, 'י': 10,
  'כ': 20, 'ל': 30};

// The three characters of a day numeral: " 'ה" or "ו~ט"; the sum of its letters.
function numeralValue(text) {
  let value = 0;
  for (const ch of text) {
    if (ch === ' ' || ch === "'" || ch === '~') continue;
    if (!(ch in letterValues)) return NaN;
    value += letterValues[ch];
  }
  return value;
}

const hebrewMonthName = (hd) => monthNames[hd.getMonthName()];

function main() {
  const lines = require('fs').readFileSync(0, 'utf8').split('\n');
  let problems = 0;
  let cellsSeen = 0;
  let headings = 0;
  let years = 0;
  const report = (text) => { if (++problems <= 200) console.log(text); };
  let calendarYear = 0;
  let nextRoshHashana = null;  // Date of the Rosh Hashana after the calendar's
  let year = 0;
  let month = 0;
  for (let i = 0; i < lines.length; i++) {
    const line = lines[i];
    if (line.startsWith('= ')) {
      calendarYear = Number(line.slice(2));
      years++;
      const hebrewYear = new HDate(new Date(calendarYear, 11, 31)).getFullYear();
      nextRoshHashana = new HDate(1, 'Tishrei', hebrewYear + 1).greg();
      continue;
    }
    const heading = /^ +(\d{4}) +([A-Z]+) \/ (.+?)  +\S/.exec(line);
    if (heading && line.length === 77) {
      year = Number(heading[1]);
      month = civilMonths.indexOf(heading[2]) + 1;
      headings++;
      // The Hebrew months of the page's days up to the next Rosh Hashana, the
      // later one first.
      const want = [];
      for (let day = 1; day <= new Date(year, month, 0).getDate(); day++) {
        const date = new Date(year, month - 1, day);
        if (date > nextRoshHashana) break;
        const name = hebrewMonthName(new HDate(date));
        if (want[0] !== name) want.unshift(name);
      }
      if (heading[3] !== want.join(' - '))
        report(`${calendarYear}: heading of ${year}-${month}: [${heading[3]}], expected [${want.join(' - ')}]`);
      continue;
    }
    if (i === 0 || !lines[i - 1].startsWith('├')) continue;
    for (let d = 1; d <= 7; d++) {
      const civil = line.slice(11 * d - 10, 11 * d - 8).trim();
      if (civil === '') continue;
      const numeral = d === 7 ? line.slice(75, 78) : line.slice(11 * d - 3, 11 * d);
      const date = new Date(year, month - 1, Number(civil));
      if (date.getDay() + 1 !== d) report(`${calendarYear}: ${year}-${month}-${civil} stands in column ${d}`);
      cellsSeen++;
      const afterTheYear = date > nextRoshHashana;
      if (afterTheYear) {
        if (numeral.trim() !== '') report(`${calendarYear}: ${year}-${month}-${civil}: day numeral ${numeral} after the year`);
        continue;
      }
      const want = new HDate(date).getDate();
      if (numeralValue(numeral) !== want)
        report(`${calendarYear}: ${year}-${month}-${civil}: day numeral [${numeral}], expected ${want}`);
    }
  }
  console.log(`${years} printed years, ${headings} headings and ${cellsSeen} cells compared, ${problems} disagreements`);
  process.exit(problems === 0 && years > 0 ? 0 : 1);
}

main();
