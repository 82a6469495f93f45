// The test's window in the page: one statement at a time from the engine, answered with the
// five options and OK, the totals at the end. The texts of the test all come from the engine.
import loadEngine from './engine.js';
import { showMessage, showHelp, anyDialogOpen } from './dialogs.js';
import { listenForKeys } from './keys.js';

const engine = await loadEngine();
const run = new engine.TestRun();

const page = {
  window: document.getElementById('window'),
  closed: document.getElementById('closed'),
  form: document.getElementById('test'),
  heading: document.getElementById('heading'),
  statement: document.getElementById('statement'),
  options: document.getElementById('options'),
  totals: [0, 1, 2].map((block) => document.getElementById(`total-${block}`)),
  ok: document.getElementById('ok'),
  newTest: document.getElementById('new-test'),
  help: document.getElementById('help-button'),
  exit: document.getElementById('exit'),
  startAgain: document.getElementById('start-again'),
  announcer: document.getElementById('announcer'),
};

// The options' positions are their points, as in the engine's scale.
const radios = [];
for (let points = 0; points <= engine.MaxPoints; ++points) {
  const label = document.createElement('label');
  label.className = 'option';
  const radio = document.createElement('input');
  radio.type = 'radio';
  radio.name = 'answer';
  radio.value = String(points);
  const text = document.createElement('span');
  text.textContent = engine.option(points);
  label.append(radio, text);
  page.options.append(label);
  radios.push(radio);
}

function choice() {
  const checked = radios.findIndex((radio) => radio.checked);
  return checked >= 0 ? checked : engine.NoChoice;
}

// Tab reaches the options only once one is chosen, as in the window; then the chosen one.
function updateOptionsInTabOrder() {
  const chosen = choice() !== engine.NoChoice;
  for (const radio of radios) {
    radio.tabIndex = chosen ? 0 : -1;
  }
}

function choose(points) {
  radios[points].checked = true;
  radios[points].focus();
  updateOptionsInTabOrder();
}

// An option left focused after its check is cleared would take the next digit unheard, so
// the focus goes to the new statement instead, which a screen reader then reads.
function clearChoice() {
  const optionFocused = radios.includes(document.activeElement);
  for (const radio of radios) {
    radio.checked = false;
  }
  updateOptionsInTabOrder();
  if (optionFocused) {
    page.statement.focus();
  }
  return optionFocused;
}

// The statement on screen: the current one, or the last one once the test is over.
function shownIndex() {
  return run.finished() ? engine.StatementCount : run.currentIndex();
}

function showStatement() {
  const shown = shownIndex();
  page.heading.textContent = engine.headingOf(shown);
  page.statement.textContent = engine.statement(shown);
}

function showTotals() {
  const over = run.finished();
  page.totals.forEach((field, block) => {
    field.textContent = over ? String(run.total(block)) : '';
  });
}

function updateDisplay() {
  showStatement();
  showTotals();
  page.ok.hidden = run.finished();
}

// Said to a screen reader after an answer: the statement where the focus stayed, since nothing
// else would read it; where the focus moved to the statement, which is read as it gets it, only
// the block's heading, and that where a block begins, since the heading is new then.
let announced = false;

function announceStatement(focusMoved) {
  announced = true;
  const shown = shownIndex();
  const blockStarts = (shown - 1) % engine.BlockSize === 0;
  const heading = blockStarts ? engine.headingOf(shown) : '';
  const statement = focusMoved ? '' : engine.statement(shown);
  page.announcer.textContent = [heading, statement].filter(Boolean).join('. ');
}

function announceTotals() {
  announced = true;
  const names = ['Вата', 'Питта', 'Капха'];
  const parts = names.map((name, block) => `${name}: ${run.total(block)}`);
  page.announcer.textContent = `Общий итог. ${parts.join(', ')}.`;
}

async function confirm() {
  if (run.finished() || anyDialogOpen()) {
    return;
  }
  switch (run.answer(choice())) {
    case engine.Outcome.NoChoice:
      await showMessage('error');
      return;
    case engine.Outcome.Next:
      updateDisplay();
      announceStatement(clearChoice());
      return;
    case engine.Outcome.Finished:
      // The totals are on screen before the message; OK goes once it is dismissed.
      showTotals();
      await showMessage('information', () => {
        updateDisplay();
        return page.newTest;
      });
      announceTotals();
      return;
  }
}

function newTest() {
  run.start();
  page.window.hidden = false;
  page.closed.hidden = true;
  updateDisplay();
  announceStatement(clearChoice());
}

// A page cannot close the tab it did not open: the answers go, and a page says so.
function exit() {
  run.start();
  clearChoice();
  updateDisplay();
  page.window.hidden = true;
  page.closed.hidden = false;
  page.startAgain.focus();
}

page.form.addEventListener('submit', (event) => {
  event.preventDefault();
  confirm();
});
page.options.addEventListener('change', updateOptionsInTabOrder);
page.newTest.addEventListener('click', newTest);
page.help.addEventListener('click', () => showHelp());
page.exit.addEventListener('click', exit);
page.startAgain.addEventListener('click', () => {
  newTest();
  page.ok.focus();
});

listenForKeys({
  choose: (points) => {
    if (points <= engine.MaxPoints && !page.window.hidden) {
      choose(points);
    }
  },
  confirm: () => page.ok.click(),
  buttons: { newTest: page.newTest, help: page.help, exit: page.exit },
  active: () => !page.window.hidden && !anyDialogOpen(),
});

updateOptionsInTabOrder();
updateDisplay();
document.documentElement.dataset.ready = 'true';
// The first statement is read out as the window's is when it opens, after what a screen reader
// says of the page itself; unless the user has already moved on.
setTimeout(() => {
  if (!announced && !page.window.hidden) {
    announceStatement(false);
  }
}, 1000);
