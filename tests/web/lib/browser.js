// Debian's Chromium or Firefox ESR, headless, each time with a fresh profile. The machines that
// run the checks have no internet: without these switches Chromium waits on the network.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const CHROMIUM_FLAGS = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
  '--no-first-run', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--disable-default-apps', '--disable-extensions', '--mute-audio'];

export const browsers = {
  chromium: { executablePath: process.env.AYURTEST_CHROMIUM || '/usr/bin/chromium' },
  firefox: { executablePath: process.env.AYURTEST_FIREFOX || '/usr/bin/firefox-esr' },
};

// `shown`: a real window on the X display of the environment, with its accessibility tree
// open to a screen reader, instead of headless.
// `url`: the page the window opens with, so that it starts with the focus in that page.
export async function launch(name = 'chromium', { shown = false, url } = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), `ayurtest-web-${name}-`));
  const options = name === 'firefox'
    ? {
      browser: 'firefox',
      executablePath: browsers.firefox.executablePath,
      headless: true,
      args: ['--profile', profile],
      extraPrefsFirefox: { 'network.captive-portal-service.enabled': false,
        'app.update.enabled': false, 'browser.shell.checkDefaultBrowser': false },
    }
    : {
      executablePath: browsers.chromium.executablePath,
      headless: !shown,
      args: [...CHROMIUM_FLAGS.filter((flag) => !shown || flag !== '--headless'),
        `--user-data-dir=${profile}`,
        ...(shown ? ['--force-renderer-accessibility', '--window-size=1280,900',
          '--disable-features=Translate,TranslateUI', '--lang=ru'] : []),
        ...(url ? [url] : [])],
    };
  const browser = await puppeteer.launch({ ...options, protocolTimeout: 60000 });
  return {
    browser,
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
