// Screenshots of the page at desktop and phone sizes, light and dark, in the states people look
// at: node screenshots.mjs SITE OUT.
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { launch } from './lib/browser.js';
import { serveSite } from './lib/site.js';
import { STATES } from './lib/reach.js';

const [siteDir, outDir] = process.argv.slice(2);
const SIZES = {
  desktop: { width: 1280, height: 800 },
  phone: { width: 360, height: 740, isMobile: true, hasTouch: true, deviceScaleFactor: 1 },
};
const SHOWN = ['start', 'a choice made', 'the error message', 'the help', 'the end message', 'the end',
  'the closed page'];

mkdirSync(outDir, { recursive: true });
const site = await serveSite(siteDir);
const { browser, close } = await launch('chromium');
try {
  for (const [sizeName, viewport] of Object.entries(SIZES)) {
    for (const scheme of ['light', 'dark']) {
      for (const stateName of SHOWN) {
        const page = await browser.newPage();
        await page.setViewport(viewport);
        await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
        await page.goto(site.url, { waitUntil: 'load' });
        await page.waitForSelector('html[data-ready="true"]');
        await STATES[stateName](page);
        const file = path.join(outDir, `${sizeName}-${scheme}-${stateName.replaceAll(' ', '-')}.png`);
        await page.screenshot({ path: file, fullPage: sizeName === 'phone' && !stateName.includes('message') && stateName !== 'the help' });
        console.log(file);
        await page.close();
      }
    }
  }
} finally {
  await close();
  await site.close();
}
