// The engine in the page gives what the native engine gives: the same texts, and the same
// outcomes and totals for the same answers.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { before, describe, test } from 'node:test';

const nodeBuild = process.env.AYURTEST_WEB_NODE;  // the folder with engine.cjs and engine.wasm
const nativeRun = process.env.AYURTEST_NATIVE_RUN;  // the native helper
if (!nodeBuild || !nativeRun) {
  throw new Error('AYURTEST_WEB_NODE and AYURTEST_NATIVE_RUN name the two engines to compare');
}

let engine;
before(async () => {
  const load = createRequire(import.meta.url)(path.join(nodeBuild, 'engine.cjs'));
  engine = await load({ wasmBinary: readFileSync(path.join(nodeBuild, 'engine.wasm')) });
});

const native = (argument) => execFileSync(nativeRun, [argument], { encoding: 'utf8' });

// The same report as the native helper's, from the bindings.
function wasmRun(answers) {
  const run = new engine.TestRun();
  const letters = new Map([[engine.Outcome.NoChoice, '-'], [engine.Outcome.Next, 'N'],
    [engine.Outcome.Finished, 'F']]);
  let outcomes = '';
  for (const answer of answers) {
    const choice = /[0-4]/.test(answer) ? Number(answer) : engine.NoChoice;
    outcomes += letters.get(run.answer(choice));
  }
  const report = `outcomes ${outcomes}\ntotals ${[0, 1, 2].map((b) => run.total(b)).join(' ')}\n` +
    `index ${run.currentIndex()}\nfinished ${run.finished() ? 1 : 0}\n`;
  run.delete();
  return report;
}

const all = (points) => String(points).repeat(192);
const cases = [
  { name: 'all 0', answers: all(0), totals: '0 0 0' },
  { name: 'all 4', answers: all(4), totals: '256 256 256' },
  { name: 'all 2', answers: all(2), totals: '128 128 128' },
  // Vata 4, Pitta 0, Kapha 1 for each statement: a block's total is its own only.
  { name: 'a rating per block', answers: '4'.repeat(64) + '0'.repeat(64) + '1'.repeat(64),
    totals: '256 0 64' },
  { name: 'mixed', answers: Array.from({ length: 192 }, (_, i) => (i * 7 + 3) % 5).join('') },
  { name: 'refusals between answers', answers: 'x3x' + '2'.repeat(10) + '9' },
  { name: 'answers after the end', answers: all(1) + '4x3' },
  { name: 'none', answers: '' },
];

describe('bindings against the native engine', () => {
  for (const { name, answers, totals } of cases) {
    test(name, () => {
      const report = wasmRun(answers);
      assert.equal(report, native(answers));
      if (totals) {
        assert.match(report, new RegExp(`^totals ${totals}$`, 'm'));
      }
    });
  }

  test('every text of the bank', () => {
    const texts = engineTexts();
    assert.equal(`${texts.join('\n')}\n`, native('--texts'));
    assert.equal(new Set(texts.slice(0, 192)).size, 192);
  });

  test('a heading belongs to the block of its statement', () => {
    assert.equal(engine.headingOf(64), engine.headingOf(1));
    assert.notEqual(engine.headingOf(65), engine.headingOf(64));
    assert.notEqual(engine.headingOf(129), engine.headingOf(128));
    assert.equal(engine.headingOf(192), engine.headingOf(129));
  });
});

// Every text the engine gives: the statements in order, the three headings, the five options.
function engineTexts() {
  const texts = [];
  for (let i = 1; i <= engine.StatementCount; ++i) {
    texts.push(engine.statement(i));
  }
  for (const first of [1, 65, 129]) {
    texts.push(engine.headingOf(first));
  }
  for (let points = 0; points <= engine.MaxPoints; ++points) {
    texts.push(engine.option(points));
  }
  return texts;
}

// The page shows the engine's texts only as the engine gives them: none is copied into its own
// files, where it would go stale when the bank changes.
test('the page\'s own files hold none of the engine\'s texts', () => {
  const webDir = fileURLToPath(new URL('../../web/', import.meta.url));
  const own = readdirSync(webDir).filter((name) => /\.(html|js|css|webmanifest)$/.test(name))
    .map((name) => [name, readFileSync(path.join(webDir, name), 'utf8')]);
  assert.ok(own.some(([name]) => name === 'index.html'));
  const texts = engineTexts();
  for (const [name, content] of own) {
    for (const text of texts) {
      assert.ok(!content.includes(text), `${name} holds "${text}"`);
    }
  }
});
