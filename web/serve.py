"""Serves the browser edition's folder on the loopback address only.

Python's own file server, with the type of each file the site needs stated,
so that a machine whose type table lacks .wasm still streams the module. As a
school's server is told to (docs/web-server.md), it sends a file's
precompressed copy (.br, .gz) to a browser that takes it, unless the copy is
older than the file; it lets the service worker take the folder's address
without its slash as well. With TULVENES_SERVE_LOG set, it appends a line per
answer to that file: the path, the status and the bytes sent (headers and body).
"""
import functools
import http.server
import os
import re
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".json": "application/json",
        ".webmanifest": "application/manifest+json",
    }
    log_path = os.environ.get("TULVENES_SERVE_LOG")

    def setup(self):
        super().setup()
        self.encoding = None

    def translate_path(self, path):
        real = super().translate_path(path)
        self.encoding = None
        if not os.path.isfile(real):
            return real
        accept = self.headers.get("Accept-Encoding", "")
        for name, ext in (("br", ".br"), ("gzip", ".gz")):
            copy = real + ext
            if (re.search(rf"(^|[ ,]){name}($|[ ,;])", accept) and os.path.isfile(copy)
                    and os.path.getmtime(copy) >= os.path.getmtime(real)):
                self.encoding = name
                return copy
        return real

    def guess_type(self, path):
        if self.encoding:
            path = os.path.splitext(path)[0]
        return super().guess_type(path)

    def end_headers(self):
        # A rebuilt site shows at the next load, not after a cache's whim.
        self.send_header("Cache-Control", "no-cache")
        if self.encoding:
            self.send_header("Content-Encoding", self.encoding)
        self.send_header("Vary", "Accept-Encoding")
        if self.path.split("?")[0].endswith("/sw.js"):
            folder = self.path.split("?")[0].rsplit("/", 1)[0]
            self.send_header("Service-Worker-Allowed", folder or "/")
        super().end_headers()

    def flush_headers(self):
        self.sent += sum(len(h) for h in getattr(self, "_headers_buffer", []))
        super().flush_headers()

    def copyfile(self, source, outputfile):
        while chunk := source.read(64 * 1024):
            outputfile.write(chunk)
            self.sent += len(chunk)

    def log_request(self, code="-", size="-"):
        self.code = code

    def handle_one_request(self):
        self.sent = 0
        self.code = None
        super().handle_one_request()
        if self.log_path and self.code is not None and getattr(self, "path", None):
            with open(self.log_path, "a") as log:
                log.write(f"{self.path} {int(self.code)} {self.sent}\n")

    def log_message(self, *args):
        pass


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", port), functools.partial(Handler, directory=root))
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
