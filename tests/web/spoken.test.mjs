// What Orca says while the page is used by keys in Chromium: the statement, the option chosen,
// the next statement, both messages with their titles, and the totals. Run by screen_reader.sh,
// which starts the desktop, the accessibility bus and Orca, logging its speech.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, statSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { launch } from './lib/browser.js';
import { serveSite } from './lib/site.js';
import { answersOf, state } from './lib/window.js';

const log = process.env.AYURTEST_ORCA_LOG;
let mark = 0;
let stepStart = 0;

function spoken(from = mark) {
  return readFileSync(log, 'utf8').slice(from).split('\n')
    .filter((line) => line.includes('SPEECH OUTPUT:'))
    .map((line) => line.replace(/^.*SPEECH OUTPUT: /, '').replace(/\{'established'.*$/, ''));
}

// Starts a step: what is expected next must be said after this point.
function step() {
  mark = statSync(log).size;
  stepStart = mark;
}

// Waits for `text` in what was said since the step, in order: the mark moves past it.
async function said(text, seconds = 10) {
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    // Orca's debug lines quote texts too; only a speech line counts.
    const content = readFileSync(log, 'utf8');
    for (let at = content.indexOf(text, mark); at >= 0; at = content.indexOf(text, at + 1)) {
      const line = content.lastIndexOf('SPEECH OUTPUT:', at);
      if (line >= mark && !content.slice(line, at).includes('\n')) {
        mark = at + text.length;
        return;
      }
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.fail(`Orca did not say "${text}"; since the step it said:\n` +
    spoken(stepStart).slice(-30).join('\n'));
}

// Keys through the X server, as a person types them: Orca hears them too, and a key stops what
// it was reading, as it does for a person.
const KEYS = { Enter: 'Return', Tab: 'Tab' };
function press(key) {
  execFileSync('xdotool', ['key', '--clearmodifiers', KEYS[key] ?? key]);
}

// Waits until Orca has caught up: its log still for `still` ms, at most half a minute.
async function quiet(still = 2000) {
  const deadline = Date.now() + 30000;
  let size = -1;
  while (Date.now() < deadline && statSync(log).size !== size) {
    size = statSync(log).size;
    await new Promise((resolve) => setTimeout(resolve, still));
  }
}

// A statement as speech has it: its words without the number it starts with.
const words = (statement) => statement.replace(/^\d+\.\s*/, '').slice(0, 30);

let site;
let launched;
let page;
before(async () => {
  site = await serveSite(process.env.AYURTEST_WEB_SITE);
  step();
  launched = await launch('chromium', { shown: true, url: site.url });
  [page] = await launched.browser.pages();
  await page.waitForSelector('html[data-ready="true"]');
});
after(async () => {
  await launched?.close();
  await site?.close();
});

test('a test by keys, heard', async () => {
  // Orca reads a page as it loads: the statement among it.
  await said(words((await state(page)).statement), 20);

  // In a web page Orca takes letters and digits for its own navigation until told to pass them
  // on: the Orca key (Insert) and A, twice, keep it passing them whatever gets the focus.
  step();
  execFileSync('xdotool', ['keydown', 'Insert', 'key', 'a', 'key', 'a', 'keyup', 'Insert']);
  await said('sticky');

  step();
  press('2');
  await said('Эта характеристика подходит вам лишь отчасти');

  step();
  press('Enter');
  await said(words((await state(page)).statement));

  step();
  press('Tab');
  await said('OK');
  step();
  press('Enter');
  await page.waitForSelector('#error[open]');
  await said('Error');
  await said('Не выбран ответ!');
  step();
  press('Enter');
  await said('OK');

  // The rest of the test in one go inside the page, so that Orca gets one change of the page to
  // go through rather than hundreds; then the last answer heard.
  await page.evaluate((answers) => {
    for (const points of answers) {
      document.querySelector(`input[name="answer"][value="${points}"]`).click();
      document.getElementById('ok').click();
    }
  }, answersOf((i) => i % 5).slice(1, -1));
  assert.match((await state(page)).statement, /^64\. /);
  await quiet();
  step();
  press('2');
  press('Enter');
  await said('Information');
  await said('Тест окончен.');
  const totals = (await state(page)).totals;
  step();
  press('Enter');
  await said(`Вата: ${totals[0]}, Питта: ${totals[1]}, Капха: ${totals[2]}`);
});
