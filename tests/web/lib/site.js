// Serves a built site on 127.0.0.1 at a free port with web/serve.py, as `make run-web` does, so
// that the checks see the page as a user of that command would.
import { spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const SERVER = fileURLToPath(new URL('../../../web/serve.py', import.meta.url));

export async function serveSite(siteDir) {
  const server = spawn('python3', ['-u', SERVER, siteDir], { stdio: ['ignore', 'pipe', 'pipe'] });
  const url = await new Promise((resolve, reject) => {
    let said = '';
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const port = /port (\d+)/.exec(said);
      if (port) {
        resolve(`http://127.0.0.1:${port[1]}/`);
      }
    });
    server.on('exit', (code) => reject(new Error(`the server ended with ${code}: ${said}`)));
  });
  server.stderr.resume();
  return {
    url,
    close: () => new Promise((resolve) => {
      server.once('exit', resolve);
      server.kill();
    }),
  };
}
