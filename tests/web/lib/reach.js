// Brings a fresh page to each state the layout and rules checks look at.
import { answerByKeys, answersOf, closeDialogWith } from './window.js';

export const STATES = {
  start: async () => {},
  'a choice made': async (page) => { await page.keyboard.press('3'); },
  'the error message': async (page) => {
    await page.click('#ok');
    await page.waitForSelector('#error[open]');
  },
  'the help': async (page) => {
    await page.click('#help-button');
    await page.waitForSelector('#help[open]');
  },
  'the end message': async (page) => {
    await answerByKeys(page, answersOf((i) => i % 5));
    await page.waitForSelector('#information[open]');
  },
  'the end': async (page) => {
    await answerByKeys(page, answersOf((i) => i % 5));
    await page.waitForSelector('#information[open]');
    await closeDialogWith(page, 'Enter');
  },
  'the closed page': async (page) => { await page.click('#exit'); },
};
