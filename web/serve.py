"""Serves the web edition's folder on 127.0.0.1 at a free port, as a static host serves it: the
text files and the WebAssembly compressed with gzip for a browser that accepts it, the rest as
they are. Only files inside the folder are served (Python's own handler sees to that).

Usage: python3 serve.py FOLDER   (prints "Serving HTTP on 127.0.0.1 port N ...", as http.server)
"""

import functools
import gzip
import http.server
import io
import os
import sys

COMPRESSED = {".html", ".css", ".js", ".wasm", ".svg", ".webmanifest", ".json"}
# The site is a handful of small files; nothing larger is read into memory to compress.
LARGEST = 4 * 1024 * 1024


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
    }

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if (
            "gzip" not in self.headers.get("Accept-Encoding", "")
            or os.path.splitext(path)[1] not in COMPRESSED
            or not os.path.isfile(path)
            or os.path.getsize(path) > LARGEST
        ):
            return super().send_head()
        with open(path, "rb") as source:
            body = gzip.compress(source.read(), compresslevel=9, mtime=0)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        return io.BytesIO(body)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    handler = functools.partial(Handler, directory=folder)
    http.server.test(HandlerClass=handler, port=0, bind="127.0.0.1")


if __name__ == "__main__":
    main()
