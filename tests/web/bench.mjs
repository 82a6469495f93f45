// The web edition's figures: the size of each file the page loads, raw and compressed as a web
// server would send it, against the 150 KB budget; and, from Chromium's performance trace, the
// time from a key press to the next statement painted; and Lighthouse's four scores with its
// mobile preset. node bench.mjs SITE
import { readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import lighthouse from 'lighthouse';
import { launch } from './lib/browser.js';
import { serveSite } from './lib/site.js';

const siteDir = process.argv[2];
const BUDGET = 150 * 1024;
const ROUNDS = 60;

const site = await serveSite(siteDir);
const { browser, close } = await launch('chromium');
try {
  // What a first visit loads, as the browser itself records it.
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  const loaded = [];
  page.on('requestfinished', (request) => loaded.push(new URL(request.url()).pathname));
  await page.goto(site.url, { waitUntil: 'networkidle0' });
  await page.waitForSelector('html[data-ready="true"]');

  let raw = 0;
  let gzip = 0;
  let brotli = 0;
  console.log('file                         raw    gzip  brotli (bytes)');
  for (const name of [...new Set(loaded)].sort()) {
    const file = path.join(siteDir, name === '/' ? 'index.html' : name);
    const data = readFileSync(file);
    const sizes = [statSync(file).size, gzipSync(data, { level: 9 }).length,
      brotliCompressSync(data, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length];
    raw += sizes[0];
    gzip += sizes[1];
    brotli += sizes[2];
    console.log(`${name.padEnd(26)} ${sizes.map((size) => String(size).padStart(7)).join(' ')}`);
  }
  console.log(`${'first load, total'.padEnd(26)} ${[raw, gzip, brotli].map((size) => String(size).padStart(7)).join(' ')}`);
  console.log(`compressed (gzip) ${(gzip / 1024).toFixed(1)} KB of a ${BUDGET / 1024} KB budget: ` +
    (gzip <= BUDGET ? 'within' : 'OVER'));

  // Each round: a digit chooses, Enter answers; the time runs from Enter's keydown to the end
  // of the first paint after it on the page's main thread.
  await page.tracing.start({ categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'] });
  for (let i = 0; i < ROUNDS; ++i) {
    await page.keyboard.press(String(i % 5));
    await page.keyboard.press('Enter');
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 20))));
  }
  const trace = JSON.parse(Buffer.from(await page.tracing.stop()).toString("utf8"));
  const events = trace.traceEvents.sort((a, b) => a.ts - b.ts);
  const presses = events.filter((e) => e.name === 'EventDispatch' && e.args?.data?.type === 'keydown');
  const enters = presses.filter((_, i) => i % 2 === 1);
  const paints = events.filter((e) => e.name === 'Paint' || e.name === 'PrePaint' || e.name === 'Commit');
  const latencies = [];
  for (const enter of enters) {
    const paint = paints.find((e) => e.ts > enter.ts && e.name !== 'PrePaint');
    if (paint) {
      latencies.push((paint.ts + (paint.dur ?? 0) - enter.ts) / 1000);
    }
  }
  latencies.sort((a, b) => a - b);
  const at = (q) => latencies[Math.min(latencies.length - 1, Math.floor(q * latencies.length))];
  console.log(`key press to next statement painted, ${latencies.length} of ${ROUNDS} presses: ` +
    `median ${at(0.5).toFixed(2)} ms, 95th percentile ${at(0.95).toFixed(2)} ms, ` +
    `worst ${latencies.at(-1).toFixed(2)} ms (one frame: 16.7 ms)`);
  const statement = await page.$eval('#statement', (p) => p.textContent);
  if (!statement.startsWith(`${ROUNDS + 1}. `)) {
    throw new Error(`the answers did not all go in: now at "${statement}"`);
  }
  await page.close();

  // Served as `make run-web` serves it: compressed with gzip, as a static host sends it, and
  // with no caching headers.
  const port = Number(new URL(browser.wsEndpoint()).port);
  const { lhr } = await lighthouse(site.url, { port, output: 'json', logLevel: 'error' });
  console.log(`Lighthouse ${lhr.lighthouseVersion}, ${lhr.configSettings.formFactor}: ` +
    Object.values(lhr.categories).map((c) => `${c.title} ${Math.round(c.score * 100)}`).join(', '));
  process.exitCode = gzip <= BUDGET ? 0 : 1;
} finally {
  await close();
  await site.close();
}
