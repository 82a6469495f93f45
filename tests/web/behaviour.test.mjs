// The page behaves as the window does: refusing OK without a choice, totals after the last
// statement, a new test at any moment, the help, Exit, and where the focus goes at each step.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { useSession } from './lib/session.js';
import {
  answerByClicks, answerByKeys, answersOf, closeDialogWith, expectedTotals, openDialog, state,
} from './lib/window.js';

const session = useSession();
const FIRST_HEADING = 'ТИП ТЕЛА ВАТА';

async function startState(page) {
  const start = await state(page);
  assert.equal(start.heading, FIRST_HEADING);
  assert.match(start.statement, /^1\. /);
  return start;
}

describe('refusing OK without a choice', () => {
  // How the user presses OK, and where the focus must be again once the message is gone.
  const ways = [
    { name: 'a click on OK', press: (page) => page.click('#ok'), focus: 'ok' },
    { name: 'Enter on OK', press: async (page) => { await page.focus('#ok'); await page.keyboard.press('Enter'); }, focus: 'ok' },
    { name: 'Enter with no control focused', press: (page) => page.keyboard.press('Enter'), focus: 'body' },
  ];
  for (const { name, press, focus } of ways) {
    for (const answeredBefore of [0, 5]) {
      test(`${name}, after ${answeredBefore} answers`, async () => {
        const page = await session.open();
        await answerByKeys(page, answersOf(() => 3).slice(0, answeredBefore));
        if (focus === 'body') {
          await page.evaluate(() => document.activeElement.blur());
        }
        const before = await state(page);
        await press(page);
        await page.waitForSelector('#error[open]');
        assert.deepEqual(await openDialog(page),
          { id: 'error', title: 'Error', text: 'Не выбран ответ!' });
        assert.equal((await state(page)).focus, 'error button');
        await closeDialogWith(page, 'Enter');
        assert.deepEqual(await state(page), { ...before, focus });
        await page.close();
      });
    }
  }
});

describe('a whole test', () => {
  const patterns = [
    { name: 'all 0', rate: () => 0 },
    { name: 'all 4', rate: () => 4 },
    { name: 'all 2', rate: () => 2 },
    { name: 'mixed', rate: (i) => (i * 7 + 3) % 5 },
  ];
  const ways = [
    { name: 'by keys', answer: answerByKeys, focusAtEnd: 'option-' },
    { name: 'by clicks', answer: answerByClicks, focusAtEnd: 'new-test' },
  ];
  // Firefox takes a key or click over WebDriver BiDi about three times slower: there the mixed
  // pattern, which alone tells the blocks apart, stands for the table.
  const checked = (process.env.AYURTEST_BROWSER ?? 'chromium') === 'firefox'
    ? patterns.filter((pattern) => pattern.name === 'mixed') : patterns;
  for (const pattern of checked) {
    for (const way of ways) {
      test(`${pattern.name} ${way.name}`, async () => {
        const page = await session.open();
        const answers = answersOf(pattern.rate);
        await way.answer(page, answers.slice(0, -1));
        const last = await state(page);
        assert.match(last.statement, /^64\. /);
        assert.deepEqual(last.totals, ['', '', ''], 'no total before the end');
        await way.answer(page, answers.slice(-1));
        await page.waitForSelector('#information[open]');
        assert.deepEqual(await openDialog(page),
          { id: 'information', title: 'Information', text: 'Тест окончен.' });
        const ending = await state(page);
        assert.deepEqual(ending.totals, expectedTotals(answers), 'totals shown with the message');
        await closeDialogWith(page, 'Enter');
        const end = await state(page);
        assert.equal(end.okShown, false);
        assert.equal(end.statement, last.statement, 'the last statement stays');
        assert.deepEqual(end.totals, expectedTotals(answers));
        // By keys the last choice keeps the focus; a click's OK is gone, so New test has it.
        assert.ok(end.focus.startsWith(way.focusAtEnd), end.focus);
        // Enter and digits change nothing any more.
        await page.keyboard.press('1');
        await page.keyboard.press('Enter');
        assert.deepEqual({ ...(await state(page)), chosen: null, focus: null },
          { ...end, chosen: null, focus: null });
        await page.close();
      });
    }
  }
});

describe('a new test', () => {
  const moments = [
    { name: 'in the middle, a choice pending', answered: 70, choose: '2' },
    { name: 'at the end', answered: 192, choose: null },
  ];
  const ways = [
    { name: 'the button', press: (page) => page.click('#new-test'), focus: 'new-test' },
    { name: 'Alt and the key of Н', press: (page) => page.keyboard.down('Alt').then(() => page.keyboard.press('KeyY')).then(() => page.keyboard.up('Alt')), focus: null },
  ];
  for (const moment of moments) {
    for (const way of ways) {
      test(`${moment.name}, by ${way.name}`, async () => {
        const page = await session.open();
        const start = await startState(page);
        await answerByKeys(page, answersOf(() => 1).slice(0, moment.answered));
        if (moment.answered === 192) {
          await closeDialogWith(page, 'Enter');
        }
        if (moment.choose) {
          await page.keyboard.press(moment.choose);
        }
        const focusBefore = (await state(page)).focus;
        await way.press(page);
        const now = await state(page);
        assert.deepEqual({ ...now, focus: null }, { ...start, focus: null });
        // The choice's focus goes with its check: to the statement, which is then read out.
        const expected = way.focus ?? (focusBefore.startsWith('option-') ? 'statement' : focusBefore);
        assert.equal(now.focus, expected);
        await page.close();
      });
    }
  }
});

describe('the help', () => {
  const ways = [
    { name: 'the button', press: (page) => page.click('#help-button') },
    { name: 'Alt and the key of С', press: async (page) => { await page.focus('#ok'); await page.keyboard.down('Alt'); await page.keyboard.press('KeyC'); await page.keyboard.up('Alt'); } },
  ];
  for (const { name, press } of ways) {
    test(`opens by ${name}, is read from its top and closes with Escape`, async () => {
      const page = await session.open();
      await answerByKeys(page, [4, 4]);
      await page.keyboard.press('3');
      const before = await state(page);
      await press(page);
      await page.waitForSelector('#help[open]');
      const help = await page.evaluate(() => ({
        title: document.getElementById('help-title').textContent,
        text: document.getElementById('help-text').innerText,
        focus: document.activeElement.id,
        scrollable: document.getElementById('help-text').scrollHeight >
          document.getElementById('help-text').clientHeight,
      }));
      assert.equal(help.title, 'Аюрведический тест');
      assert.match(help.text, /Не выбран ответ!/);
      assert.match(help.text, /от 0 до 256/);
      assert.equal(help.focus, 'help-text');
      // The keys scroll the text while the test keeps its state underneath.
      if (help.scrollable) {
        await page.keyboard.press('PageDown');
        await page.waitForFunction(() => document.getElementById('help-text').scrollTop > 0,
          { timeout: 5000 });
      }
      await page.keyboard.press('2');
      await closeDialogWith(page, 'Escape');
      const after = await state(page);
      assert.deepEqual({ ...after, focus: null }, { ...before, focus: null });
      assert.equal(after.focus, name === 'the button' ? 'help-button' : 'ok');
      await page.close();
    });
  }

  test('its contents links lead within it', async () => {
    const page = await session.open();
    await page.click('#help-button');
    const links = await page.$$eval('#help-text a', (anchors) => anchors.map((a) => a.getAttribute('href')));
    assert.ok(links.length > 0);
    for (const href of links) {
      assert.match(href, /^#/);
      assert.ok(await page.$(`#help-text ${href}`), `${href} is in the help`);
    }
    await page.close();
  });
});

describe('Exit', () => {
  for (const answered of [0, 100, 192]) {
    test(`after ${answered} answers drops them and says the tab may be closed`, async () => {
      const page = await session.open();
      const start = await startState(page);
      await answerByKeys(page, answersOf(() => 4).slice(0, answered));
      if (answered === 192) {
        await closeDialogWith(page, 'Enter');
      }
      await page.click('#exit');
      const closed = await state(page);
      assert.equal(closed.closed, true);
      assert.equal(closed.focus, 'start-again');
      assert.equal(await page.$eval('#window', (main) => main.hidden), true);
      assert.match(await page.$eval('#closed', (main) => main.innerText), /вкладку можно закрыть/);
      // The keys of the test do nothing there.
      await page.keyboard.press('Escape');
      await page.keyboard.press('2');
      assert.equal((await state(page)).chosen, null);
      await page.click('#start-again');
      assert.deepEqual({ ...(await state(page)), focus: null }, { ...start, focus: null });
      assert.equal((await state(page)).focus, 'ok');
      await page.close();
    });
  }
});

describe('keys and focus', () => {
  test('Tab goes OK, New test, Exit, the chosen option, Help, and skips the options unchosen', async () => {
    const page = await session.open();
    const tabs = async (count) => {
      const seen = [];
      for (let i = 0; i < count; ++i) {
        await page.keyboard.press('Tab');
        seen.push((await state(page)).focus);
      }
      return seen;
    };
    assert.deepEqual(await tabs(4), ['ok', 'new-test', 'exit', 'help-button']);
    await page.keyboard.press('2');
    await page.focus('#ok');
    assert.deepEqual(await tabs(4), ['new-test', 'exit', 'option-2', 'help-button']);
    await page.close();
  });

  const digits = [
    { key: '0', chosen: 0 }, { key: '4', chosen: 4 }, { key: '5', chosen: null },
    { key: '9', chosen: null }, { key: 'a', chosen: null },
  ];
  for (const { key, chosen } of digits) {
    test(`the key ${key} chooses ${chosen ?? 'nothing'}`, async () => {
      const page = await session.open();
      await page.keyboard.press(key);
      const now = await state(page);
      assert.equal(now.chosen, chosen);
      assert.match(now.statement, /^1\. /);
      if (chosen !== null) {
        assert.equal(now.focus, `option-${chosen}`);
      }
      await page.close();
    });
  }

  test('after an answer the next statement is announced where the focus stays', async () => {
    const page = await session.open();
    await page.click('input[value="1"]');
    await page.click('#ok');
    let now = await state(page);
    assert.equal(now.focus, 'ok');
    assert.equal(await page.$eval('#announcer', (p) => p.textContent), now.statement);
    // Answered from the options, the focus moves to the statement, which is read as it gets it.
    await page.click('input[value="2"]');
    await page.keyboard.press('Enter');
    now = await state(page);
    assert.match(now.statement, /^3\. /);
    assert.equal(now.focus, 'statement');
    await page.close();
  });

  // Answered from the options, the focus moves to the statement, which is read as it gets it;
  // the live region adds only what that does not read.
  const blockStarts = [
    { name: 'by clicks on OK', answer: answerByClicks, said: (now) => `${now.heading}. ${now.statement}` },
    { name: 'by keys', answer: answerByKeys, said: (now) => now.heading },
  ];
  for (const { name, answer, said } of blockStarts) {
    test(`the block heading is announced with the first statement of a block, ${name}`, async () => {
      const page = await session.open();
      await answer(page, answersOf(() => 0).slice(0, 64));
      const now = await state(page);
      assert.match(now.statement, /^1\. /);
      assert.notEqual(now.heading, FIRST_HEADING);
      assert.equal(await page.$eval('#announcer', (p) => p.textContent), said(now));
      await page.close();
    });
  }

  test('the first statement is announced once the page has opened', async () => {
    const page = await session.open();
    const start = await startState(page);
    await page.waitForFunction(() => document.getElementById('announcer').textContent !== '',
      { timeout: 5000 });
    assert.equal(await page.$eval('#announcer', (p) => p.textContent),
      `${start.heading}. ${start.statement}`);
    await page.close();
  });

  test('a reload starts a new test', async () => {
    const page = await session.open();
    const start = await startState(page);
    await answerByKeys(page, [4, 4, 4]);
    await page.keyboard.press('2');
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('html[data-ready="true"]');
    assert.deepEqual(await state(page), start);
    await page.close();
  });
});
