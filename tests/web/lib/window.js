// What the page shows and where its focus is, read the way a check compares it, and the ways
// a user answers: by keys or by clicks.

export const STATEMENTS = 192;

// Everything a check compares after a step.
export async function state(page) {
  return page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    const focused = document.activeElement;
    const describe = (element) => {
      if (!element || element === document.body) {
        return 'body';
      }
      if (element.name === 'answer') {
        return `option-${element.value}`;
      }
      return element.id || element.closest('dialog')?.id + ' ' + element.tagName.toLowerCase();
    };
    const chosen = document.querySelector('input[name="answer"]:checked');
    return {
      heading: text('heading'),
      statement: text('statement'),
      totals: [0, 1, 2].map((block) => text(`total-${block}`)),
      chosen: chosen ? Number(chosen.value) : null,
      okShown: !document.getElementById('ok').hidden,
      dialog: document.querySelector('dialog[open]')?.id ?? null,
      closed: !document.getElementById('closed').hidden,
      focus: describe(focused),
    };
  });
}

// The open dialog's title and message, as a screen reader gets them from its labels.
export async function openDialog(page) {
  return page.evaluate(() => {
    const dialog = document.querySelector('dialog[open]');
    if (!dialog) {
      return null;
    }
    const byIds = (attribute) => (dialog.getAttribute(attribute) ?? '').split(' ')
      .filter(Boolean).map((id) => document.getElementById(id).textContent.trim()).join(' ');
    return { id: dialog.id, title: byIds('aria-labelledby'), text: byIds('aria-describedby') };
  });
}

// Returns once the page has handled the dialog's closing, not only once the dialog is shut: a
// dialog loses its `open` at once, and its close event, on which the page acts, comes after.
export async function closeDialogWith(page, key) {
  await page.evaluate(() => {
    const dialog = document.querySelector('dialog[open]');
    window.dialogHandled = !dialog;
    // Listeners run in the order they were added: this one after the page's own.
    dialog?.addEventListener('close', () => { window.dialogHandled = true; }, { once: true });
  });
  await page.keyboard.press(key);
  await page.waitForFunction(() => window.dialogHandled);
}

// The answers a pattern gives statement 1..192.
export function answersOf(pattern) {
  return Array.from({ length: STATEMENTS }, (_, i) => pattern(i + 1));
}

export async function answerByKeys(page, answers) {
  for (const points of answers) {
    await page.keyboard.press(String(points));
    await page.keyboard.press('Enter');
  }
}

export async function answerByClicks(page, answers) {
  for (const points of answers) {
    await page.click(`input[name="answer"][value="${points}"]`);
    await page.click('#ok');
  }
}

// The totals the engine's blocks give for the answers: statements 1-64, 65-128, 129-192.
export function expectedTotals(answers) {
  const totals = [0, 0, 0];
  answers.forEach((points, i) => { totals[Math.floor(i / 64)] += points; });
  return totals.map(String);
}
