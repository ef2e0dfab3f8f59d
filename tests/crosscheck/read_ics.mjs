// Reads an iCalendar file of the almanac with ical.js and compares its events
// with the event list of the same run: one VEVENT per line of the list, in
// order, with its text, its date or a UTC time, and a UID of its own.
//   node read_ics.mjs FILE.ics FILE.list
import { readFileSync } from "node:fs";
import ICAL from "ical.js";

const [icsFile, listFile] = process.argv.slice(2);
const calendar = new ICAL.Component(ICAL.parse(readFileSync(icsFile, "utf8")));
const listed = readFileSync(listFile, "utf8").split("\n").filter((line) => line !== "");
const faults = [];
const fault = (text) => { if (faults.length < 10) faults.push(text); };

for (const required of ["version", "prodid"])
  if (!calendar.getFirstPropertyValue(required)) fault(`the calendar has no ${required.toUpperCase()}`);
const events = calendar.getAllSubcomponents("vevent");
if (events.length !== listed.length) fault(`${events.length} VEVENTs for ${listed.length} listed events`);
const uids = new Set();
events.forEach((component, i) => {
  const event = new ICAL.Event(component);
  const [date, text] = (listed[i] ?? "\t").split("\t");
  if (event.summary !== text) fault(`event ${i}: "${event.summary}", listed "${text}"`);
  if (uids.has(event.uid)) fault(`event ${i}: UID ${event.uid} repeated`);
  uids.add(event.uid);
  if (!component.getFirstPropertyValue("dtstamp")) fault(`event ${i}: no DTSTAMP`);
  const start = event.startDate;
  const clock = / (\d\d:\d\d)$/.exec(text);
  if (clock) {
    if (start.isDate || start.zone !== ICAL.Timezone.utcTimezone) fault(`event ${i} (${text}): not a UTC time`);
  } else {
    const day = start.toString().slice(0, 10);
    if (!start.isDate || day !== date) fault(`event ${i} (${text}): starts ${start.toString()}, listed ${date}`);
    const end = event.endDate;
    const next = start.clone();
    next.adjust(1, 0, 0, 0);
    if (!end.isDate || end.compare(next) !== 0) fault(`event ${i} (${text}): does not end the next day`);
  }
});
if (faults.length > 0) {
  console.log(faults.join("\n"));
  process.exit(1);
}
console.log(`ical.js read ${events.length} events`);
