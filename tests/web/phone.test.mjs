// On a phone: one column without horizontal scrolling, text of at least 16 px, every target at
// least 44 x 44 px, no text cut or overlapping, and the test answered by touch.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { STATES } from './lib/reach.js';
import { useSession } from './lib/session.js';
import { state } from './lib/window.js';

const session = useSession();

const SCREENS = [
  { name: 'phone 360 x 740', viewport: { width: 360, height: 740, isMobile: true, hasTouch: true, deviceScaleFactor: 2 } },
  { name: 'phone 320 x 568', viewport: { width: 320, height: 568, isMobile: true, hasTouch: true, deviceScaleFactor: 2 } },
  { name: 'phone 480 x 800', viewport: { width: 480, height: 800, isMobile: true, hasTouch: true, deviceScaleFactor: 2 } },
  { name: 'phone on its side, 740 x 360', viewport: { width: 740, height: 360, isMobile: true, hasTouch: true, deviceScaleFactor: 2 } },
  { name: 'tablet 1024 x 768', viewport: { width: 1024, height: 768, isMobile: true, hasTouch: true, deviceScaleFactor: 2 } },
  // A browser's larger text setting scales the root font size, which the phone layout follows.
  { name: 'phone 360 x 740, text at 200 %', textScale: 2, viewport: { width: 360, height: 740, isMobile: true, hasTouch: true, deviceScaleFactor: 2 } },
];

// What is wrong with the layout as shown, as a list of readable findings; empty when all is well.
function layoutFaults() {
  const faults = [];
  const root = document.documentElement;
  if (root.scrollWidth > window.innerWidth) {
    faults.push(`scrolls sideways: ${root.scrollWidth} > ${window.innerWidth}`);
  }
  const openDialog = document.querySelector('dialog[open]');
  const scope = openDialog ?? document.body;
  const visible = (element) => element.getClientRects().length > 0 &&
    getComputedStyle(element).visibility !== 'hidden' && !element.closest('.announcer');
  const name = (element) => `${element.tagName.toLowerCase()}#${element.id || ''}` +
    `"${element.textContent.trim().slice(0, 24)}"`;

  const targets = [...scope.querySelectorAll('button, label.option')].filter(visible);
  for (const target of targets) {
    const box = target.getBoundingClientRect();
    if (box.width < 44 || box.height < 44) {
      faults.push(`small target ${name(target)}: ${box.width} x ${box.height}`);
    }
    if (box.right > window.innerWidth + 0.5 || box.left < -0.5) {
      faults.push(`target off screen ${name(target)}`);
    }
  }
  for (let i = 0; i < targets.length; ++i) {
    for (let j = i + 1; j < targets.length; ++j) {
      const a = targets[i].getBoundingClientRect();
      const b = targets[j].getBoundingClientRect();
      if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) {
        faults.push(`overlap ${name(targets[i])} and ${name(targets[j])}`);
      }
    }
  }
  const walker = document.createTreeWalker(scope, NodeFilter.SHOW_TEXT);
  for (let text = walker.nextNode(); text; text = walker.nextNode()) {
    const holder = text.parentElement;
    if (!text.textContent.trim() || !visible(holder)) {
      continue;
    }
    const size = parseFloat(getComputedStyle(holder).fontSize);
    if (size < 16) {
      faults.push(`small text ${name(holder)}: ${size}px`);
    }
    if (holder.scrollWidth > holder.clientWidth + 1 && getComputedStyle(holder).overflowX !== 'auto') {
      faults.push(`cut text ${name(holder)}`);
    }
  }
  return faults;
}

describe('phone layout', () => {
  for (const screen of SCREENS) {
    for (const [stateName, reach] of Object.entries(STATES)) {
      test(`${screen.name}, ${stateName}`, async () => {
        const page = await session.open({ viewport: screen.viewport });
        if (screen.textScale) {
          await page.evaluate((scale) => {
            document.documentElement.style.fontSize = `${16 * scale}px`;
          }, screen.textScale);
        }
        await reach(page);
        assert.deepEqual(await page.evaluate(layoutFaults), []);
        await page.close();
      });
    }
  }

  test('one column: heading, statement, options, OK, then the other buttons', async () => {
    const page = await session.open({ viewport: SCREENS[0].viewport });
    const order = await page.evaluate(() => ['heading', 'statement', 'options', 'ok', 'new-test']
      .map((id) => document.getElementById(id).getBoundingClientRect())
      .map((box) => ({ top: Math.round(box.top), bottom: Math.round(box.bottom), left: Math.round(box.left) })));
    for (let i = 1; i < order.length; ++i) {
      assert.ok(order[i].top >= order[i - 1].bottom, `item ${i} below item ${i - 1}`);
    }
    assert.equal(new Set(order.map((box) => box.left)).size, 1, 'one left edge');
    await page.close();
  });

  test('a test answered by touch', async () => {
    const page = await session.open({ viewport: SCREENS[0].viewport });
    await page.tap('#ok');
    await page.waitForSelector('#error[open]');
    await page.tap('#error button');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    for (let i = 0; i < 3; ++i) {
      await page.tap('.option:nth-of-type(5)');
      await page.tap('#ok');
    }
    const now = await state(page);
    assert.match(now.statement, /^4\. /);
    assert.equal(now.chosen, null);
    await page.tap('#help-button');
    await page.tap('#help button');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    await page.tap('#new-test');
    assert.match((await state(page)).statement, /^1\. /);
    await page.close();
  });
});

describe('desktop layout', () => {
  // The browser's zoom at 200 % on a 1280 x 800 screen leaves 640 x 400 CSS pixels; the window's
  // layout must still fit across.
  const screens = [
    { name: '1280 x 800', viewport: { width: 1280, height: 800 } },
    { name: 'zoom 200 %', viewport: { width: 640, height: 400 } },
  ];
  for (const screen of screens) {
    test(`${screen.name}: the window's places and no sideways scroll`, async () => {
      const page = await session.open({ viewport: screen.viewport });
      const layout = await page.evaluate(() => {
        const box = (id) => document.getElementById(id).getBoundingClientRect();
        const window = box('window');
        const at = (id) => ({ x: Math.round(box(id).left - window.left), y: Math.round(box(id).top - window.top),
          w: Math.round(box(id).width), h: Math.round(box(id).height) });
        return { window: { w: window.width, h: window.height }, ok: at('ok'), newTest: at('new-test'),
          help: at('help-button'), exit: at('exit'), options: at('options'), statement: at('statement'),
          scrolls: document.documentElement.scrollWidth > innerWidth };
      });
      assert.equal(layout.scrolls, false);
      assert.equal(layout.window.w, 592);
      assert.ok(Math.abs(layout.window.h - 338) <= 4, `height ${layout.window.h}`);
      // The window's own places: OK at (11, 278) and the three at the bottom right, 95 x 30
      // each, in the order New test, Help, Exit.
      for (const button of [layout.ok, layout.newTest, layout.help, layout.exit]) {
        assert.equal(button.w, 95);
        assert.equal(button.h, 30);
      }
      assert.deepEqual([layout.ok.x, layout.ok.y], [11, 278]);
      assert.deepEqual([layout.newTest.x, layout.help.x, layout.exit.x], [286, 385, 484]);
      assert.deepEqual([layout.newTest.y, layout.help.y, layout.exit.y], [296, 296, 296]);
      assert.deepEqual([layout.statement.x, layout.statement.y, layout.statement.w], [12, 68, 569]);
      assert.deepEqual([layout.options.x, layout.options.y, layout.options.w], [12, 155, 385]);
      await page.close();
    });
  }
});
