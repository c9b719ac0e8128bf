"""A receiver of analytics packets on a free loopback port. It shares no code with the game's encoder.

Usage: collector.py FORMAT_FILE STRING_MASK

It prints its port, then answers each line of its input with one line of JSON that holds all it has accepted:
{"rows": [{"table": ..., "values": {key: text}}], "faults": [...], "packets": n}. The lines "refuse" and
"accept" also choose how later packets are answered. It ends with its input.
"""

import http.server
import io
import json
import struct
import sys
import threading
import zlib

HEADER = "<HBBHI"
NUMBERS = {"byte": "<b", "short": "<h", "int": "<i", "int64": "<q"}
PUBLIC_TABLE = "quorvelin2_public"
PRODUCT = 66


def read_format(path):
    tables = {}
    with open(path, encoding="utf-8") as lines:
        for line in filter(str.strip, lines):
            (name, index), *keys = (token.split(":", 1) for token in line.split())
            tables[int(index)] = name, keys
    return tables


def require(condition, fault):
    if not condition:
        raise ValueError(fault)


def take(stream, size):
    data = stream.read(size)
    require(len(data) == size, "the packet ends too early")
    return data


def unpack(stream, layout):
    return struct.unpack(layout, take(stream, struct.calcsize(layout)))


def read_value(stream, kind, mask):
    if kind in NUMBERS:
        return str(unpack(stream, NUMBERS[kind])[0])
    data = take(stream, unpack(stream, "<H")[0])
    return data.hex() if kind == "binary" else bytes(byte ^ mask for byte in data).decode()


def read_record(stream, tables, mask):
    (index,) = unpack(stream, "<H")
    require(index in tables, f"no table has the index {index}")
    name, keys = tables[index]
    flags = [key for key, kind in keys if kind == "bit"]
    block = int.from_bytes(take(stream, (len(flags) + 7) // 8), "little")
    values = {key: str(block >> place & 1) for place, key in enumerate(flags)}
    values.update((key, read_value(stream, kind, mask)) for key, kind in keys if kind != "bit")
    return {"table": name, "values": values}


def read_packet(packet, tables, mask):
    stream = io.BytesIO(packet)
    size, version, product, count, checksum = unpack(stream, HEADER)
    require(size == len(packet), "wrong size")
    require((version, product) == (1, PRODUCT), "wrong version or product")
    require(checksum == zlib.crc32(packet[stream.tell():]), "wrong checksum")
    rows = [read_record(stream, tables, mask) for _ in range(count)]
    require(not stream.read(), "bytes after the last record")
    require(count > 1 and rows[0]["table"] == PUBLIC_TABLE, "no public record, or nothing else")
    return rows


class Collector(http.server.HTTPServer):
    request_queue_size = 128

    def __init__(self, tables, mask):
        super().__init__(("127.0.0.1", 0), Upload)
        self.tables = tables
        self.mask = mask
        self.lock = threading.Lock()
        self.accepting = True
        self.seen = {"rows": [], "faults": [], "packets": 0}

    def receive(self, path, packet):
        with self.lock:
            self.seen["packets"] += 1
            try:
                require(path == "/c/", "wrong path")
                rows = read_packet(packet, self.tables, self.mask)
            except ValueError as fault:
                self.seen["faults"].append(str(fault))
                return False
            if self.accepting:
                self.seen["rows"] += rows
            return self.accepting

    def obey(self, command):
        with self.lock:
            self.accepting = {"accept": True, "refuse": False}.get(command, self.accepting)
            return json.dumps(self.seen)


class Upload(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        packet = self.rfile.read(int(self.headers["Content-Length"]))
        answer = b"[common]\r\nresult=%d\r\n" % self.server.receive(self.path, packet)
        self.send_response(200)
        self.send_header("Content-Length", str(len(answer)))
        self.end_headers()
        self.wfile.write(answer)

    def log_message(self, *_):
        pass


def main():
    collector = Collector(read_format(sys.argv[1]), int(sys.argv[2]))
    threading.Thread(target=collector.serve_forever, daemon=True).start()
    print(collector.server_port, flush=True)
    for command in sys.stdin:
        print(collector.obey(command.strip()), flush=True)


if __name__ == "__main__":
    main()
