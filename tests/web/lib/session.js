// One browser and one served site for a whole check file, and a page on them at a given size and
// colour scheme, opened once the engine has loaded.
import { after, before } from 'node:test';
import { launch } from './browser.js';
import { serveSite } from './site.js';

export const DESKTOP = { width: 1280, height: 800 };
export const PHONE = { width: 360, height: 740, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

export function useSession(browserName = process.env.AYURTEST_BROWSER || 'chromium') {
  const siteDir = process.env.AYURTEST_WEB_SITE;
  if (!siteDir) {
    throw new Error('AYURTEST_WEB_SITE names the built site to check');
  }
  const session = {};
  before(async () => {
    session.site = await serveSite(siteDir);
    session.launched = await launch(browserName);
    session.browser = session.launched.browser;
  });
  after(async () => {
    await session.launched?.close();
    await session.site?.close();
  });
  session.open = async ({ viewport = DESKTOP, scheme = 'light' } = {}) => {
    const page = await session.browser.newPage();
    await page.setViewport(viewport);
    if (browserName === 'chromium') {
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    }
    await page.goto(session.site.url, { waitUntil: 'load' });
    await page.waitForSelector('html[data-ready="true"]');
    return page;
  };
  return session;
}
