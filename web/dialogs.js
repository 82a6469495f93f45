// The page's modal dialogs: the two messages and the help. Each takes the focus when it opens
// and gives it back when it closes, as the window's message boxes do.

export function anyDialogOpen() {
  return document.querySelector('dialog[open]') !== null;
}

function shown(element) {
  return element instanceof HTMLElement && element !== document.body &&
    element.isConnected && element.getClientRects().length > 0;
}

// Opens dialog `id` and resolves once it is closed. `afterClose` may change the page before the
// focus goes back, and names where the focus goes if what had it is no longer shown.
function openModal(dialog, focusInside, afterClose) {
  const returnTo = document.activeElement;
  dialog.showModal();
  focusInside?.focus();
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      const fallback = afterClose?.();
      if (shown(returnTo)) {
        returnTo.focus();
      } else {
        fallback?.focus();
      }
      resolve();
    }, { once: true });
  });
}

export function showMessage(id, afterClose) {
  const dialog = document.getElementById(id);
  return openModal(dialog, dialog.querySelector('button'), afterClose);
}

// The help opens at its top with its text focused, so that the arrow keys scroll it and a
// screen reader starts reading there; Escape closes it, as a dialog's cancel.
export function showHelp() {
  const dialog = document.getElementById('help');
  const text = document.getElementById('help-text');
  text.scrollTop = 0;
  return openModal(dialog, text);
}
