// Compares the year facts of the Israel almanac (almanac_heb_dump facts FIRST
// LAST on stdin) with @hebcal/core: the weekdays of Rosh Hashana and of the
// first day of Pesach, the length of the year, the leap years of the 19-year
// cycle, the year of the blessing of the sun that opens the 28-year cycle, and
// the sabbatical year 5782 that fixes the 7-year cycle. Exits 1 on a disagreement.
'use strict';
const {HDate, HebrewCalendar} = require('@hebcal/core');

const leapPlaces = new Set([3, 6, 8, 11, 14, 17, 19]);
const knownSabbaticalYear = 5782;

function main() {
  const lines = require('fs').readFileSync(0, 'utf8').split('\n').filter((l) => l.startsWith('F '));
  let problems = 0;
  const report = (text) => { if (++problems <= 200) console.log(text); };
  for (const line of lines) {
    const [, civil, h, rh, pesach, length, lunar, solar, sabbatical] = line.split(' ').map(Number);
    const check = (what, ours, theirs) => {
      if (ours !== theirs) report(`${civil} (${h}): ${what} ${ours}, expected ${theirs}`);
    };
    check('Hebrew year', h, new HDate(new Date(civil, 11, 31)).getFullYear());
    check('Rosh Hashana weekday', rh, new HDate(1, 'Tishrei', h).getDay() + 1);
    check('Pesach weekday', pesach, new HDate(15, 'Nisan', h).getDay() + 1);
    check('length', length, HDate.daysInYear(h));
    check('leap year by the 19-year place', leapPlaces.has(lunar), HDate.isLeapYear(h));
    const blessing = HebrewCalendar.calendar({year: h, isHebrewYear: true, il: true})
      .some((ev) => ev.getDesc() === 'Birkat Hachamah');
    check('first year of the solar cycle', solar === 1, blessing);
    check('place in the sabbatical cycle', sabbatical, ((h - knownSabbaticalYear) % 7 + 7) % 7 || 7);
    if (lunar < 1 || lunar > 19 || solar < 1 || solar > 28) report(`${civil} (${h}): places ${lunar} ${solar} out of range`);
  }
  console.log(`${lines.length} years of facts compared, ${problems} disagreements`);
  process.exit(problems === 0 && lines.length > 0 ? 0 : 1);
}

main();
