// axe-core's WCAG 2.1 A and AA rules find nothing in any state of the page, light or dark, at
// desktop and phone sizes.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';
import { STATES } from './lib/reach.js';
import { DESKTOP, PHONE, useSession } from './lib/session.js';

const session = useSession();
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Through the browser's own evaluation, which the page's policy does not govern, so that the
// page needs no exception for the checker.
async function violations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const result = await window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
      resultTypes: ['violations'],
    });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

describe('WCAG 2.1 AA rules', () => {
  for (const scheme of ['light', 'dark']) {
    for (const [sizeName, viewport] of [['desktop', DESKTOP], ['phone', PHONE]]) {
      for (const [stateName, reach] of Object.entries(STATES)) {
        test(`${scheme}, ${sizeName}, ${stateName}`, async () => {
          const page = await session.open({ viewport, scheme });
          await reach(page);
          assert.deepEqual(await violations(page), []);
          await page.close();
        });
      }
    }
  }

  test('the checker finds a fault when there is one', async () => {
    const page = await session.open();
    await page.evaluate(() => { document.getElementById('ok').style.color = '#eee'; });
    assert.ok((await violations(page)).some((v) => v.startsWith('color-contrast')));
    await page.close();
  });
});
