// The window's keys in the page: the digits 0 to 4 choose, Enter confirms where the focus is on
// no control of its own, and Alt with the key of a button's underlined letter presses it.

// By key position, as on the desktop, so that Alt+Н works on a Latin layout too.
const ACCELERATORS = { KeyY: 'newTest', KeyC: 'help', KeyD: 'exit' };

function isControl(element) {
  return element instanceof HTMLElement &&
    element.matches('button, input, select, textarea, a[href], [contenteditable="true"]');
}

export function listenForKeys({ choose, confirm, buttons, active }) {
  document.addEventListener('keydown', (event) => {
    if (!active() || event.isComposing || event.ctrlKey || event.metaKey) {
      return;
    }
    if (event.altKey) {
      const button = buttons[ACCELERATORS[event.code]];
      if (button && !event.shiftKey) {
        event.preventDefault();
        button.click();
      }
      return;
    }
    // The typed character decides, not the key: some layouts need Shift for the digits.
    if (/^[0-9]$/.test(event.key)) {
      event.preventDefault();
      choose(Number(event.key));
      return;
    }
    if (event.key === 'Enter' && !isControl(event.target)) {
      event.preventDefault();
      confirm();
    }
  });
}
