// Compares the yahrzeits and birthdays of every dumped day (the dump of
// year_words_dump anniversaries FIRST LAST on stdin) with @hebcal/core's
// HebrewCalendar.getYahrzeit and getBirthdayOrAnniversary in each Hebrew
// year the dump names. Prints every disagreement and exits 1 if there is one.
'use strict';
const {HebrewCalendar} = require('@hebcal/core');
const {isoOf, problemLog, finish} = require('./common');

function main() {
  const {report, count} = problemLog();
  const lines = require('fs').readFileSync(0, 'utf8').split('\n').filter(Boolean);
  const [kind, first, last] = (lines.shift() || '').split(' ');
  if (kind !== 'H') report(`no line of years first: ${kind}`);
  const years = [];
  for (let year = Number(first); year <= Number(last); year++) years.push(year);
  const origins = new Set();
  let compared = 0;
  for (const line of lines) {
    const [which, iso, ...ours] = line.split(' ');
    const [y, m, d] = iso.split('-').map(Number);
    const date = new Date(y, m - 1, d, 12);
    const find = which === 'Y' ? HebrewCalendar.getYahrzeit : which === 'B' ? HebrewCalendar.getBirthdayOrAnniversary : null;
    if (!find || ours.length !== years.length) {
      report(`unknown line ${line}`);
      continue;
    }
    origins.add(iso);
    years.forEach((year, i) => {
      const found = find(year, date);
      const theirs = found ? isoOf(found.greg()) : '-';
      compared++;
      if (ours[i] !== theirs) report(`${which === 'Y' ? 'yahrzeit' : 'birthday'} of ${iso} in ${year}: ours ${ours[i]}, hebcal ${theirs}`);
    });
  }
  finish(`${origins.size} days of death and of birth in ${years.length} years (${first}..${last}): ${compared} anniversaries ` +
    `compared, ${count()} disagreements`, origins.size, count());
}

main();
