// Compares the page of Daf Yomi of every day (the dump of daf_yomi_dump daf
// FIRST LAST on stdin) with @hebcal/learning's DafYomi: the English name and
// page as it writes them, and the Hebrew without its vowels and its word for
// page. Every day from the first dumped one on must be there. Prints every
// disagreement and exits 1 if there is one.
'use strict';
const {DafYomi} = require('@hebcal/learning');
const {problemLog, finish} = require('./common');
const {plainHebrew} = require('./hebrew_text');

function main() {
  const {report, count} = problemLog();
  const lines = require('fs').readFileSync(0, 'utf8').split('\n').filter(Boolean);
  let expected = null;
  const cycles = new Set();
  for (const line of lines) {
    const [iso, cycle, english, hebrew] = line.split('\t');
    const [y, m, d] = iso.split('-').map(Number);
    const date = new Date(y, m - 1, d, 12);
    if (expected && date.toDateString() !== expected.toDateString()) report(`${iso}: a day is missing before it`);
    expected = new Date(y, m - 1, d + 1, 12);
    cycles.add(cycle);
    const theirs = new DafYomi(date);
    if (english !== theirs.render('en')) report(`${iso}: ours ${english}, hebcal ${theirs.render('en')}`);
    const theirHebrew = plainHebrew(theirs.render('he')).replace(' דף ', ' ');
    if (hebrew !== theirHebrew) report(`${iso}: ours ${hebrew}, hebcal ${theirHebrew}`);
  }
  const day = (line) => (line || '').split('\t')[0];
  finish(`${lines.length} days of ${cycles.size} cycles compared, ${day(lines[0])}..${day(lines[lines.length - 1])}: ` +
    `${count()} disagreements`, lines.length, count());
}

main();
