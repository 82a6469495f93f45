// Nothing stored, nothing sent: after a whole test, the help, a new test and Exit every storage
// the page could use is empty, the browser records no request after load and none to another
// origin, the page's policy refuses nothing it does, and the test works with the network gone.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { useSession } from './lib/session.js';
import { answerByKeys, answersOf, closeDialogWith, state } from './lib/window.js';

const session = useSession();
const browserName = process.env.AYURTEST_BROWSER || 'chromium';

// Everything a user does in a visit.
async function wholeVisit(page) {
  await page.click('#ok');
  await closeDialogWith(page, 'Enter');
  await page.click('#help-button');
  await page.click('#help-text a[href="#result"]');
  await closeDialogWith(page, 'Escape');
  await answerByKeys(page, answersOf((i) => i % 5));
  await closeDialogWith(page, 'Enter');
  assert.notDeepEqual((await state(page)).totals, ['', '', '']);
  await page.click('#new-test');
  await answerByKeys(page, [1, 2, 3]);
  await page.click('#exit');
  await page.click('#start-again');
}

async function storage(page) {
  return page.evaluate(async () => ({
    cookies: document.cookie,
    localStorage: localStorage.length,
    sessionStorage: sessionStorage.length,
    indexedDB: indexedDB.databases ? (await indexedDB.databases()).length : 0,
    caches: globalThis.caches ? (await caches.keys()).length : 0,
    serviceWorker: navigator.serviceWorker
      ? (await navigator.serviceWorker.getRegistrations()).length : 0,
  }));
}

describe('nothing stored, nothing sent', () => {
  test('a whole visit leaves every storage empty and asks for nothing after load', async () => {
    const page = await session.open();
    const origin = new URL(session.site.url).origin;
    // What the page loads: everything asked for while it opened, the icon and the manifest the
    // browser fetches after the page's load included, once all of it has come.
    await page.waitForNetworkIdle({ idleTime: 500 });
    const requested = [];
    // A data: address is no request to anywhere; Firefox loads one of its own for a font.
    page.on('request', (request) => {
      if (!request.url().startsWith('data:')) {
        requested.push(request.url());
      }
    });
    const loaded = await page.evaluate(() => performance.getEntriesByType('resource').map((r) => r.name));
    assert.ok(loaded.every((url) => url.startsWith(origin)), loaded.join(' '));
    // What the page asks for early is the very response later used, not fetched a second time.
    const preloaded = await page.evaluate(() => [...document.querySelectorAll(
      'link[rel="preload"], link[rel="modulepreload"]')].map((link) => link.href));
    assert.ok(preloaded.length > 0);
    for (const url of preloaded) {
      assert.equal(loaded.filter((name) => name === url).length, 1, `${url} in ${loaded.join(' ')}`);
    }
    await wholeVisit(page);
    assert.deepEqual(requested, []);
    assert.deepEqual(await page.evaluate(() => performance.getEntriesByType('resource').length),
      loaded.length);
    assert.deepEqual(await storage(page), { cookies: '', localStorage: 0, sessionStorage: 0,
      indexedDB: 0, caches: 0, serviceWorker: 0 });
    await page.close();
  });

  if (browserName === 'chromium') {
    test('the policy refuses nothing the page does, and inline script is refused', async () => {
      const page = await session.browser.newPage();
      await page.evaluateOnNewDocument(() => {
        window.refused = [];
        document.addEventListener('securitypolicyviolation',
          (event) => window.refused.push(`${event.violatedDirective} ${event.blockedURI}`));
      });
      await page.goto(session.site.url, { waitUntil: 'load' });
      await page.waitForSelector('html[data-ready="true"]');
      await wholeVisit(page);
      assert.deepEqual(await page.evaluate(() => window.refused), []);
      await page.evaluate(() => {
        const script = document.createElement('script');
        script.textContent = 'window.ran = true;';
        document.body.append(script);
      });
      assert.equal(await page.evaluate(() => window.ran), undefined);
      assert.equal((await page.evaluate(() => window.refused)).length, 1);
      await page.close();
    });

    test('the whole test works with the network gone after load', async () => {
      const page = await session.open();
      await page.setOfflineMode(true);
      await wholeVisit(page);
      assert.match((await state(page)).statement, /^1\. /);
      await page.close();
    });
  }
});
