#!/usr/bin/env python3
"""A local server of rate documents for the tests, on 127.0.0.1 (HTTP, or HTTPS with --tls).

Usage: rate_server.py FOLDER [--tls CERT KEY]

Prints the port it listens on as its first line, then one line per request ("GET /path"), and
one when a client closes the connection of an endless answer ("CLOSED /path").
Paths:
    /NAME               the file NAME of FOLDER (404 when there is none)
    /slow/NAME          the same, one second later
    /stall              accepts the request and never answers
    /endless            a 200 answer whose body never ends
    /garbage            a 200 answer of binary bytes
    /status/CODE        an empty answer with that status
    /redirect?to=URL    a 302 redirect to URL
    /gzip/NAME          the file NAME gzip-compressed (Content-Encoding: gzip), whatever was asked
    /cut/NAME           the file's Content-Length, then only its first half, then the end
    /chunked/NAME       the file in the chunked transfer coding (HTTP/1.1), a trailer after it
    /header-flood       a 200 status line, then header lines without end
    /continue-flood     "100 Continue" answers without end
    /encoding           the request's Accept-Encoding header as the body ("none" without one)
    /counted            a daily XML of 28 June 2024 whose GBP rate tells the requests apart: 0.8 followed
                        by the request's number (from 1) in four digits, 0.80001, 0.80002 ...; answered
                        after a random 0 to 30 ms, so that programs asking at once finish in any order
It runs until it is terminated.
"""
import gzip
import http.server
import os
import random
import ssl
import sys
import threading
import time
import urllib.parse

GARBAGE = bytes(range(256)) * 4

COUNTED = ("<?xml version=\"1.0\"?><gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\"><Cube><Cube time='2024-06-28'>"
           "<Cube currency='GBP' rate='0.8{:04d}'/><Cube currency='CHF' rate='0.9634'/></Cube></Cube>"
           "</gesmes:Envelope>")


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # a client that goes away mid-answer is what some tests do


class Handler(http.server.BaseHTTPRequestHandler):
    folder = "."
    printing = threading.Lock()
    counted = 0
    counting = threading.Lock()

    def log_message(self, format, *args):
        pass

    def answer(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def serve_file(self, name):
        path = os.path.join(self.folder, os.path.basename(name))
        if not name or not os.path.isfile(path):
            self.answer(404, b"not found")
            return
        with open(path, "rb") as f:
            self.answer(200, f.read())

    def do_GET(self):
        # One line per request, whole, however many requests come at once.
        with Handler.printing:
            print(f"GET {self.path}", flush=True)
        url = urllib.parse.urlsplit(self.path)
        if url.path == "/stall":
            time.sleep(3600)
        elif url.path == "/endless":
            self.send_response(200)
            self.end_headers()
            chunk = b"0123456789," * 6000
            try:
                while True:
                    self.wfile.write(chunk)
            except OSError:  # the client closed the connection
                print(f"CLOSED {self.path}", flush=True)
        elif url.path.startswith("/gzip/"):
            path = os.path.join(self.folder, os.path.basename(url.path))
            with open(path, "rb") as f:
                self.answer(200, gzip.compress(f.read()), headers=[("Content-Encoding", "gzip")])
        elif url.path.startswith("/cut/"):
            path = os.path.join(self.folder, os.path.basename(url.path))
            with open(path, "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body[: len(body) // 2])
            self.wfile.flush()
            self.close_connection = True
        elif url.path in ("/header-flood", "/continue-flood"):
            flood = url.path == "/header-flood"
            try:
                if flood:
                    self.wfile.write(b"HTTP/1.1 200 OK\r\n")
                line = b"X-Flood: " + b"x" * 60 + b"\r\n" if flood else b"HTTP/1.1 100 Continue\r\n\r\n"
                while True:
                    self.wfile.write(line * 200)
            except OSError:  # the client closed the connection
                print(f"CLOSED {self.path}", flush=True)
        elif url.path.startswith("/chunked/"):
            path = os.path.join(self.folder, os.path.basename(url.path))
            with open(path, "rb") as f:
                body = f.read()
            chunks = b"".join(b"%x%s\r\n%s\r\n" % (len(part), b";part=1" if i == 0 else b"", part)
                              for i, part in enumerate(body[at:at + 100] for at in range(0, len(body), 100)))
            self.wfile.write(b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
                             chunks + b"0\r\nX-Trailer: end\r\n\r\n")
            self.close_connection = True
        elif url.path == "/encoding":
            self.answer(200, (self.headers.get("Accept-Encoding") or "none").encode())
        elif url.path == "/counted":
            with Handler.counting:
                Handler.counted += 1
                number = Handler.counted
            time.sleep(random.uniform(0, 0.03))
            self.answer(200, COUNTED.format(number).encode())
        elif url.path == "/garbage":
            self.answer(200, GARBAGE)
        elif url.path.startswith("/status/"):
            self.answer(int(url.path.rsplit("/", 1)[1]))
        elif url.path == "/redirect":
            target = urllib.parse.parse_qs(url.query)["to"][0]
            self.answer(302, headers=[("Location", target)])
        elif url.path.startswith("/slow/"):
            time.sleep(1.0)
            self.serve_file(url.path[len("/slow/"):])
        else:
            self.serve_file(url.path[1:])


def main():
    if len(sys.argv) not in (2, 5) or (len(sys.argv) == 5 and sys.argv[2] != "--tls"):
        sys.exit(__doc__)
    Handler.folder = sys.argv[1]
    server = Server(("127.0.0.1", 0), Handler)
    if len(sys.argv) == 5:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(sys.argv[3], sys.argv[4])
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
