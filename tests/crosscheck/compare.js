// Compares the almanac's festival days and Sabbath portions (the dump of
// almanac_grid_dump days FIRST LAST on stdin) with @hebcal/core's diaspora
// calendar. Prints every disagreement and exits 1 if there is one.
'use strict';
const {specialSabbaths, problemLog, readDays, expectedYear, differingDays, compareSabbaths, finish} =
  require('./common');

// Our day texts, as the keys both sides are compared by.
const ourKeys = {
  'EVE OF+ROSH HASHANA': 'erev-rh', 'ROSH HASHANA': 'rh', 'FAST OF+GEDALYA': 'gedaliah',
  'KOL NIDRE': 'erev-yk', 'YOM KIPPUR+(YIZKOR)': 'yk', 'EVE OF+SUKKOTH': 'erev-sukkot',
  'SUKKOTH': 'sukkot', 'HOL HAMOED': 'chm', 'HOSHANA RABA': 'hoshana-raba',
  'SHMINI ATZERET+(YIZKOR)': 'shmini', 'SIMCHAT TORAH': 'simchat', 'R. CHODESH': 'rc',
  'EVE OF+CHANUKAH': 'erev-chanukah', 'CHANUKAH': 'chanukah', 'CHANUKAH+R. CHODESH': 'chanukah rc',
  'FAST OF+TEVET': 'tevet', 'TU BISHVAT': 'tubishvat', 'FAST OF+ESTHER': 'esther', 'PURIM': 'purim',
  'FIRST SEDER': 'erev-pesach', 'PESACH': 'pesach', 'PESACH+(YIZKOR)': 'pesach',
  'LAG BAOMER': 'lagbaomer', 'EVE OF+SHAVUOT': 'erev-shavuot', 'SHAVUOT': 'shavuot',
  'SHAVUOT+(YIZKOR)': 'shavuot', 'FAST OF+TAMMUZ': 'tammuz', 'ECHA NIGHT': 'erev-tishabav',
  "TISHA B'AV": 'tishabav', "YOM HATZMA'UT": 'atzmaut',
};

// The independent calendar's event texts, as the same keys.
const rules = [
  [/^Erev Rosh Hashana$/, 'erev-rh'], [/^Rosh Hashana( \d+| II)$/, 'rh'],
  [/^Tzom Gedaliah$/, 'gedaliah'], [/^Erev Yom Kippur$/, 'erev-yk'], [/^Yom Kippur$/, 'yk'],
  [/^Erev Sukkot$/, 'erev-sukkot'], [/^Sukkot I{1,2}$/, 'sukkot'], [/^Sukkot .*CH''M/, 'chm'],
  [/Hoshana Raba/, 'hoshana-raba'], [/^Shmini Atzeret$/, 'shmini'], [/^Simchat Torah$/, 'simchat'],
  [/^Rosh Chodesh /, 'rc'], [/^Chanukah: 1 Candle$/, 'erev-chanukah'],
  [/^Chanukah: (\d Candles|8th Day)$/, 'chanukah'], [/^Asara B'Tevet$/, 'tevet'],
  [/^Tu BiShvat$/, 'tubishvat'], [/^Ta'anit Esther$/, 'esther'], [/^Purim$/, 'purim'],
  [/^Erev Pesach$/, 'erev-pesach'], [/^Pesach (I|II|VII|VIII)$/, 'pesach'], [/^Pesach .*CH''M/, 'chm'],
  [/^Lag BaOmer$/, 'lagbaomer'], [/^Erev Shavuot$/, 'erev-shavuot'], [/^Shavuot I{1,2}$/, 'shavuot'],
  [/^Tzom Tammuz$/, 'tammuz'], [/^Erev Tish'a B'Av$/, 'erev-tishabav'], [/^Tish'a B'Av( \(observed\))?$/, 'tishabav'],
  [/^Yom HaAtzma'ut$/, 'atzmaut'],
];

// Independence Day is shown from the calendar of 1949 on (spring 1950, 5710);
// the independent calendar also lists 5708 and 5709.
const knownDifferences = new Set(['1948-05-13', '1949-05-04']);

function main() {
  const {report, count} = problemLog();
  const {ours, years} = readDays(ourKeys, report);
  for (const [hebrewYear, our] of ours) {
    const want = expectedYear(hebrewYear, {il: false, rules, specials: specialSabbaths});
    for (const {iso, text} of differingDays(hebrewYear, our.days, want.days)) {
      if (knownDifferences.has(iso)) console.log(`known: ${text}`);
      else report(text);
    }
    compareSabbaths(hebrewYear, our.sabbaths, want.sabbaths, report);
  }
  finish(`${years} years compared, ${count()} disagreements`, years, count());
}

main();
