// Compares the Israel almanac's festival days, national days and Sabbath
// portions (the dump of almanac_heb_dump days FIRST LAST on stdin) with
// @hebcal/core's Israel calendar (il: true). Prints every disagreement and
// exits 1 if one is not explained by the national-day rules listed below.
'use strict';
const {HDate} = require('@hebcal/core');
const {specialSabbaths, problemLog, readDays, expectedYear, differingDays, compareSabbaths, finish} =
  require('./common');

// Our day texts (UTF-8, visual order, two names joined by "+"), as the keys
// both sides are compared by.
const ourKeys = {
  'ברע+הנשה שאר': 'erev-rh', 'הנשה שאר': 'rh', 'םוצ+ה\'ילדג': 'gedaliah', 'ירדנ לכ': 'erev-yk',
  'םירופכה םוי': 'yk', 'ברע+תוכוס': 'erev-sukkot', 'תוכוס': 'sukkot', 'דעומה לוח': 'chm',
  'הבר אנעשוה': 'hoshana-raba', 'תרצע ינימש+הרות תחמש-': 'shmini', 'שדוח שאר': 'rc',
  'ברע+הכונח': 'erev-chanukah', 'הכונח': 'chanukah', 'הכונח+שדוח שאר': 'chanukah rc',
  'םוצ+תבטב \'י': 'tevet', 'טבשב ו~ט': 'tubishvat', 'רתסא תינעת': 'esther', 'םירופ': 'purim',
  'םירופ ןשוש': 'shushan', 'רדסה ליל': 'erev-pesach', 'חספ': 'pesach', 'חספ לש \'ז': 'pesach7',
  'רמועב ג~ל': 'lagbaomer', 'ברע+תועובש': 'erev-shavuot', 'תועובש': 'shavuot',
  'םוצ+זומתב ז~י': 'tammuz', '\'הכיא` ליל': 'erev-tishabav', 'באב העשת': 'tishabav',
  'הרובגהו האושה םוי': 'shoah', 'ןורכיזה םוי': 'zikaron', 'תואמצעה םוי': 'atzmaut',
  'םילשורי םוי': 'yerushalayim',
};

// The independent calendar's event texts, as the same keys.
const rules = [
  [/^Erev Rosh Hashana$/, 'erev-rh'], [/^Rosh Hashana( \d+| II)$/, 'rh'],
  [/^Tzom Gedaliah$/, 'gedaliah'], [/^Erev Yom Kippur$/, 'erev-yk'], [/^Yom Kippur$/, 'yk'],
  [/^Erev Sukkot$/, 'erev-sukkot'], [/^Sukkot I$/, 'sukkot'], [/^Sukkot .*CH''M/, 'chm'],
  [/Hoshana Raba/, 'hoshana-raba'], [/^Shmini Atzeret$/, 'shmini'],
  [/^Rosh Chodesh /, 'rc'], [/^Chanukah: 1 Candle$/, 'erev-chanukah'],
  [/^Chanukah: (\d Candles|8th Day)$/, 'chanukah'], [/^Asara B'Tevet$/, 'tevet'],
  [/^Tu BiShvat$/, 'tubishvat'], [/^Ta'anit Esther$/, 'esther'], [/^Purim$/, 'purim'],
  [/^Shushan Purim$/, 'shushan'], [/^Erev Pesach$/, 'erev-pesach'], [/^Pesach I$/, 'pesach'],
  [/^Pesach .*CH''M/, 'chm'], [/^Pesach VII$/, 'pesach7'], [/^Lag BaOmer$/, 'lagbaomer'],
  [/^Erev Shavuot$/, 'erev-shavuot'], [/^Shavuot$/, 'shavuot'], [/^Tzom Tammuz$/, 'tammuz'],
  [/^Erev Tish'a B'Av$/, 'erev-tishabav'], [/^Tish'a B'Av( \(observed\))?$/, 'tishabav'],
  [/^Yom HaShoah$/, 'shoah'], [/^Yom HaZikaron$/, 'zikaron'], [/^Yom HaAtzma'ut$/, 'atzmaut'],
  [/^Yom Yerushalayim$/, 'yerushalayim'],
];

// This edition also marks the Sabbaths of Chazon and Nachamu.
const specials = {...specialSabbaths, 'Shabbat Chazon': 8, 'Shabbat Nachamu': 9};

const nationalDays = new Set(['shoah', 'zikaron', 'atzmaut', 'yerushalayim']);

// Where the almanac knowingly differs from the independent calendar on a
// national day: the first year it shows each day, and the law of 5757 that
// moved Holocaust Day from a Sunday 27 Nisan to the Monday, which the
// independent calendar applies to every year.
function explained(key, hebrewYear, ours, theirs) {
  const weekday = (iso) => new Date(iso + 'T12:00:00Z').getUTCDay();  // 0 Sunday
  switch (key) {
    case 'atzmaut':  // first shown in the calendar of 1948 (5709)
      return hebrewYear === 5708 && ours.length === 0 ? 'Independence Day first shown in 5709' : null;
    case 'zikaron':  // first shown in the calendar of 1949 (5710)
      return (hebrewYear === 5708 || hebrewYear === 5709) && ours.length === 0
        ? 'Memorial Day first shown in 5710' : null;
    case 'shoah':
      if (hebrewYear === 5710 && theirs.length === 0) return 'Holocaust Day shown from 5710, hebcal from 5711';
      if (hebrewYear < 5757 && ours.length === 1 && theirs.length === 1 && weekday(ours[0]) === 0 &&
          weekday(theirs[0]) === 1 && new HDate(new Date(ours[0] + 'T12:00:00')).getDate() === 27)
        return 'Holocaust Day on Sunday 27 Nisan before the law of 5757';
      return null;
    case 'yerushalayim':  // first shown in the calendar of 1967 (5728)
      return hebrewYear === 5727 && ours.length === 0 ? 'Jerusalem Day first shown in 5728' : null;
    default:
      return null;
  }
}

function main() {
  const {report, count} = problemLog();
  let known = 0;
  const {ours, years} = readDays(ourKeys, report);
  for (const [hebrewYear, our] of ours) {
    const want = expectedYear(hebrewYear, {il: true, rules, specials});
    // Religious days date by date, national days by year.
    const national = new Map();  // key -> {ours: [iso], theirs: [iso]}
    const split = (map, side) => {
      const rest = new Map();
      for (const [iso, keys] of map) {
        for (const key of keys) {
          if (!nationalDays.has(key)) { rest.set(iso, [...(rest.get(iso) || []), key]); continue; }
          if (!national.has(key)) national.set(key, {ours: [], theirs: []});
          national.get(key)[side].push(iso);
        }
      }
      return rest;
    };
    const ourDays = split(our.days, 'ours');
    const theirDays = split(want.days, 'theirs');
    for (const {text} of differingDays(hebrewYear, ourDays, theirDays)) report(text);
    for (const [key, {ours: o, theirs: t}] of national) {
      if (o.join() === t.join()) continue;
      const why = explained(key, hebrewYear, o, t);
      if (why) {
        known++;
        console.log(`known: ${hebrewYear} ${key}: almanac [${o}] hebcal [${t}]: ${why}`);
      } else {
        report(`${hebrewYear} ${key}: almanac [${o}] hebcal [${t}]`);
      }
    }
    compareSabbaths(hebrewYear, our.sabbaths, want.sabbaths, report);
  }
  finish(`${years} years compared, ${known} known national-day differences, ${count()} disagreements`, years, count());
}

main();
