// Every civil day from 1 January 1584 to 28 February 2100 to its Hebrew date
// with @hebcal/core, an independent calendar: prints the best CPU time of
// seven passes in milliseconds, for bench/peers.sh.
//   node hebcal_core_range.mjs <folder holding node_modules/@hebcal/core>
import {createRequire} from 'node:module';

const require = createRequire(process.argv[2] + '/');
const {HDate} = require('@hebcal/core');

const days = [];
for (let year = 1584; year <= 2100; ++year) {
  for (let month = 0; month < (year === 2100 ? 2 : 12); ++month) {
    const length = new Date(Date.UTC(year, month + 1, 0)).getUTCDate();
    for (let day = 1; day <= length; ++day) days.push([year, month, day]);
  }
}

let best = Infinity;
let sink = 0;
for (let pass = 0; pass < 7; ++pass) {
  const start = process.cpuUsage();
  for (const [year, month, day] of days) {
    const date = new Date(year, month, day);
    date.setFullYear(year);
    const hebrew = new HDate(date);
    sink += hebrew.getFullYear() + hebrew.getMonth() + hebrew.getDate();
  }
  const used = process.cpuUsage(start);
  best = Math.min(best, (used.user + used.system) / 1000);
}
if (sink === 0) throw new Error('no dates converted');
console.log(best.toFixed(2));
