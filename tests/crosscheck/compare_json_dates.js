// Compares the days of the almanac's JSON documents (files named on the
// command line) with @hebcal/core: each day's weekday and Hebrew date (day,
// month in our names, year, and its Hebrew words without the vowels).
// Prints every disagreement and exits 1 if there is one.
'use strict';
const fs = require('fs');
const {HDate} = require('@hebcal/core');
const {problemLog, finish} = require('./common');
const {plainHebrew} = require('./hebrew_text');

// The independent calendar's month names, and ours in the same order.
const theirMonths = ['Tishrei', 'Cheshvan', 'Kislev', 'Tevet', "Sh'vat", 'Adar', 'Adar I', 'Adar II',
  'Nisan', 'Iyyar', 'Sivan', 'Tamuz', 'Av', 'Elul'];
const ourMonths = ['Tishri', 'Cheshvan', 'Kislev', 'Tevet', 'Shvat', 'Adar', 'Adar I', 'Adar II',
  'Nisan', 'Iyar', 'Sivan', 'Tammuz', 'Av', 'Elul'];

function main() {
  const {report, count} = problemLog();
  let days = 0;
  for (const file of process.argv.slice(2)) {
    const json = JSON.parse(fs.readFileSync(file, 'utf8'));
    for (const day of json.days) {
      days++;
      const [y, m, d] = day.date.split('-').map(Number);
      const civil = new Date(y, m - 1, d, 12);
      const hd = new HDate(civil);
      const ours = day.hebrewDate;
      const where = `${file} ${day.date}`;
      if (day.weekday !== civil.getDay() + 1) report(`${where}: weekday ${day.weekday}, not ${civil.getDay() + 1}`);
      const month = ourMonths[theirMonths.indexOf(hd.getMonthName())];
      if (ours.day !== hd.getDate() || ours.month !== month || ours.year !== hd.getFullYear())
        report(`${where}: ${ours.day} ${ours.month} ${ours.year}, hebcal ${hd.getDate()} ${month} ${hd.getFullYear()}`);
      if (ours.text !== `${hd.getDate()} ${month} ${hd.getFullYear()}`) report(`${where}: text "${ours.text}"`);
      const hebrew = plainHebrew(hd.renderGematriya(true));
      if (ours.hebrew !== hebrew) report(`${where}: "${ours.hebrew}", hebcal "${hebrew}"`);
    }
  }
  finish(`${days} days of JSON compared`, days, count());
}

main();
