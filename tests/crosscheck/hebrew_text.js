// Hebrew text of the independent calendar as ours is written: without the
// vowel points and cantillation marks, and without commas.
'use strict';

function plainHebrew(text) {
  return text.replace(/[\u0591-\u05C7]/g, '').replace(/,/g, '');
}

module.exports = {plainHebrew};
