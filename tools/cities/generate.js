#!/usr/bin/env node
// Writes the compiled-in city table, places/city_table.h:
//   node tools/cities/generate.js places/city_table.h
// (after `npm ci` in tools/cities). The same inputs give the same bytes.
//
// The cities: every city of the city-timezones data package (populated
// places with their IANA zones: every capital and the larger towns of every
// country), plus community_cities.json, cities with Jewish
// communities and capitals the package lacks (each takes the zone of the
// nearest city of its country in the package unless it names its own), and
// other names under which a city is known.
// Each city carries its population (the package's, rounded; 0 where it has
// none, as for the community cities): a name that several cities share
// names the most populous of them.
// Names are looked up folded: see fold() below; the C++ side folds a typed
// name with the table of letters this script writes, so both fold alike.
'use strict';
const fs = require('fs');
const path = require('path');

const packageCities = require('city-timezones/data/cityMap.json');
const packageVersion = require('city-timezones/package.json').version;
const community = JSON.parse(fs.readFileSync(path.join(__dirname, 'community_cities.json'), 'utf8'));

// Letters folded to ASCII beyond what dropping accents does.
const specialLetters = {
  'ø': 'o', 'Ø': 'o', 'æ': 'ae', 'Æ': 'ae', 'œ': 'oe', 'Œ': 'oe', 'ð': 'd', 'Ð': 'd',
  'đ': 'd', 'Đ': 'd', 'ß': 'ss', 'ł': 'l', 'Ł': 'l', 'þ': 'th', 'Þ': 'th', 'ı': 'i',
  'ħ': 'h', 'Ħ': 'h', 'ŧ': 't', 'Ŧ': 't', 'ŀ': 'l', 'Ŀ': 'l', 'ŉ': 'n', 'ſ': 's',
  '\u2010': '-', '\u2011': '-', '\u2012': '-', '\u2013': '-', '\u2014': '-',
  '\u2018': "'", '\u2019': "'",
};

// One character folded: accents dropped, special letters spelled in ASCII,
// lower case. A character that does not fold to ASCII stays as it is.
function foldChar(ch) {
  const spelled = specialLetters[ch] ?? ch.normalize('NFD').replace(/[\u0300-\u036f]/g, '');
  return /^[\x20-\x7e]+$/.test(spelled) ? spelled.toLowerCase() : ch;
}

// A name folded for lookup: characters folded, "-" as a blank, "'", "`" and
// "." left out, blanks collapsed and trimmed. places/cities.cpp does the
// same to what the user types.
function fold(name) {
  let out = '';
  for (const ch of name) out += foldChar(ch);
  return out.replace(/-/g, ' ').replace(/['`.]/g, '').replace(/ +/g, ' ').trim();
}

const isAscii = (s) => /^[\x20-\x7e]*$/.test(s);

function distanceSquared(a, b) {
  const dLat = a.lat - b.lat;
  const dLng = (a.lng - b.lng) * Math.cos((a.lat * Math.PI) / 180);
  return dLat * dLat + dLng * dLng;
}

// Countries the package codes -99 or leaves blank: Kosovo has the
// user-assigned code XK, Somaliland is counted with Somalia.
const missingCodes = { KOS: 'XK', SOL: 'SO' };
const countryCode = (c) => {
  const code = typeof c.iso2 === 'string' && c.iso2.length === 2 ? c.iso2 : missingCodes[c.iso3];
  if (!code) throw new Error(`${c.city}: no country code`);
  return code;
};

// A few research stations have no zone: they are left out.
const cities = packageCities.filter((c) => typeof c.timezone === 'string' && c.timezone !== '').map((c) => ({
  name: c.city, country: countryCode(c), region: c.province, lat: c.lat, lng: c.lng, zone: c.timezone,
  population: Math.max(0, Math.round(c.pop)), keys: [fold(c.city), fold(c.city_ascii)],
}));
for (const [name, country, region, lat, lng, zone] of community.cities) {
  const here = { lat, lng };
  const sameCountry = cities.filter((c) => c.country === country);
  if (!zone && sameCountry.length === 0) throw new Error(`${name}: no city of ${country} to take a zone from`);
  const nearest = () => sameCountry.reduce((a, b) => (distanceSquared(a, here) <= distanceSquared(b, here) ? a : b));
  cities.push({ name, country, region, lat, lng, zone: zone ?? nearest().zone, population: 0, keys: [fold(name)] });
}
for (const [other, name, country] of community.otherNames) {
  const city = cities.find((c) => c.name === name && c.country === country);
  if (!city) throw new Error(`${other}: no city ${name}, ${country}`);
  city.keys.push(fold(other));
}

// A stable order: by folded name, then country, region and name.
const order = (a, b) => (a < b ? -1 : a > b ? 1 : 0);
cities.sort((a, b) => order(a.keys[0], b.keys[0]) || order(a.country, b.country) ||
                      order(a.region, b.region) || order(a.name, b.name) || a.lat - b.lat || a.lng - b.lng);

const names = [];
cities.forEach((c, index) => {
  for (const key of new Set(c.keys)) {
    if (key === '' || !isAscii(key)) continue;
    names.push({ key, index });
  }
});
names.sort((a, b) => order(a.key, b.key) || a.index - b.index);
const longestName = Math.max(...names.map((n) => n.key.length));

// The folding of every letter a name can hold that folds to something else.
const folds = [];
for (const [from, to] of [[0xc0, 0x24f], [0x1e00, 0x1eff], [0x2010, 0x2019]]) {
  for (let cp = from; cp <= to; ++cp) {
    const ch = String.fromCodePoint(cp);
    const folded = foldChar(ch);
    if (folded !== ch && folded !== '') folds.push([cp, folded]);
  }
}

const quote = (s) => JSON.stringify(s);  // valid C++ for these strings: no control characters
const number = (x) => {
  const text = String(x);
  return /[.e]/.test(text) ? text : `${text}.0`;
};
for (const c of cities) {
  for (const field of [c.name, c.region, c.zone, c.country]) {
    if (/[\x00-\x1f"\\]/.test(field)) throw new Error(`unexpected character in ${quote(field)}`);
  }
}

const lines = [];
lines.push('// Generated by tools/cities/generate.js from the city-timezones data package');
lines.push(`// (version ${packageVersion}) and tools/cities/community_cities.json; do not edit.`);
lines.push(`// ${cities.length} cities under ${names.length} folded names.`);
lines.push('#pragma once');
lines.push('');
lines.push('#include "places/city_row.h"');
lines.push('');
lines.push('namespace places::table {');
lines.push('');
lines.push('// Name, country (ISO 3166 code), region, latitude (north), longitude (east), zone, population.');
lines.push('inline constexpr CityRow kCities[] = {');
for (const c of cities) {
  lines.push(`    {${quote(c.name)}, ${quote(c.country)}, ${quote(c.region)}, ${number(c.lat)}, ${number(c.lng)}, ${quote(c.zone)}, ${c.population}},`);
}
lines.push('};');
lines.push('');
lines.push('// Every folded name of a city, sorted, with the index of its city in kCities.');
lines.push('inline constexpr CityName kNames[] = {');
for (const n of names) lines.push(`    {${quote(n.key)}, ${n.index}},`);
lines.push('};');
lines.push('');
lines.push('// The length of the longest folded name: no longer name can match.');
lines.push(`inline constexpr std::size_t kLongestName = ${longestName};`);
lines.push('');
lines.push('// Letters (code points, sorted) and what they fold to.');
lines.push('inline constexpr LetterFold kLetterFolds[] = {');
for (const [cp, folded] of folds) lines.push(`    {0x${cp.toString(16).toUpperCase()}, ${quote(folded)}},`);
lines.push('};');
lines.push('');
lines.push('}  // namespace places::table');
const text = lines.join('\n') + '\n';

const out = process.argv[2];
if (!out) {
  process.stdout.write(text);
} else {
  fs.writeFileSync(out, text);
}
